/*
 * Saves and loads files made of key and value pairs. For saving, SortieExpress gathers the pairs
 * in memory and Ferme passes the whole text on in one call. For loading, LitFichierExpress checks
 * the path and size, decodes the bytes and lets LitPairesExpress cut the text, where LitChamp
 * moves one shared position from field to field. The last functions interpret single keys and
 * values and derive the path of the command file.
 */
#include "app/express/express_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/data/data_format.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

std::string TextePaireExpress(std::string_view cle, std::string_view valeur) {
  // The reader ends a quoted field at the next quote and knows no escape, so a quote inside the
  // value would cut it short. The key is written as given and must not contain one.
  return "\"" + std::string(cle) + "\",\"" + RemplaceTexte(valeur, "\"", "") + "\"\r\n";
}

void SortieExpress::EcritCleExpress(std::string_view cle, std::string_view valeur) {
  texte_ += TextePaireExpress(cle, valeur);
}

bool SortieExpress::Ferme(const std::string& path) {
  try {
    // The gathered text is not cleared, so after a failure Ferme can be called again with another
    // path.
    return EcritTexteDonnees(path, texte_);
  } catch (const vb::RuntimeError&) {
    return false;
  }
}

namespace {

bool FinDeLigne(char c) { return c == '\r' || c == '\n'; }

// One field from position p: quoted up to the next quote (then past the next
// comma or line end), else up to the next comma or line end, trimmed. False
// at the end of the text.
bool LitChamp(std::string_view t, size_t& p, std::string& champ) {
  while (p < t.size() && (t[p] == ' ' || FinDeLigne(t[p]))) ++p;
  if (p >= t.size()) return false;
  if (t[p] == '"') {
    const size_t fin = t.find('"', p + 1);
    // Without a closing quote the field takes all the remaining text.
    champ = std::string(t.substr(p + 1, (fin == std::string_view::npos ? t.size() : fin) - p - 1));
    p = fin == std::string_view::npos ? t.size() : fin + 1;
    while (p < t.size() && t[p] != ',' && !FinDeLigne(t[p])) ++p;
    // Steps over one separator only; after CR LF the LF is left for the next call, which skips
    // leading blanks and line ends.
    if (p < t.size()) ++p;
    return true;
  }
  // A comma right at p gives an empty field, which still counts as one.
  size_t fin = p;
  while (fin < t.size() && t[fin] != ',' && !FinDeLigne(t[fin])) ++fin;
  champ = Trim(t.substr(p, fin - p));
  p = fin < t.size() ? fin + 1 : fin;
  return true;
}

}  // namespace

bool LitPairesExpress(std::string_view texte, std::vector<PaireExpress>& paires) {
  size_t p = 0;
  PaireExpress paire;
  while (LitChamp(texte, p, paire.cle)) {
    // The pair is added only once both fields are read, so a key without a value never reaches the
    // list.
    if (!LitChamp(texte, p, paire.valeur)) return false;
    paires.push_back(paire);
  }
  return true;
}

LectureExpress LitFichierExpress(const std::string& path, std::vector<PaireExpress>& paires) {
  namespace fs = std::filesystem;
  // With an error code these calls report a failure instead of throwing.
  std::error_code ec;
  if (!fs::exists(path, ec)) return LectureExpress::Introuvable;
  if (!fs::is_regular_file(path, ec)) return LectureExpress::Inutilisable;
  const auto taille = fs::file_size(path, ec);
  // The size is tested before reading, so an oversized file is never loaded into memory.
  if (ec || taille > TailleMaximaleExpress) return LectureExpress::Inutilisable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return LectureExpress::Inutilisable;
  std::ostringstream octets;
  octets << in.rdbuf();
  if (in.bad()) return LectureExpress::Inutilisable;
  // Pairs are appended to what the list already holds, and some may be there even when the result
  // is Inutilisable; go by the result.
  return LitPairesExpress(vb::DecodeFileText(octets.str()), paires) ? LectureExpress::Lue
                                                                    : LectureExpress::Inutilisable;
}

std::optional<int> EtatCaseExpress(std::string_view valeur) {
  const std::string mot = LowerCase(valeur);
  if (mot == "vrai" || mot == "true") return std::nullopt;  // -1: not a state
  if (mot == "faux" || mot == "false") return 0;
  if (!EstNumerique(valeur)) return std::nullopt;
  const double v = vb::Val(valeur);
  // Other numbers give no state and are not rounded: "1.5" and "3" both yield nothing.
  if (v == 0 || v == 1 || v == 2) return int(v);
  return std::nullopt;
}

int IndexCleExpress(std::string_view cle) {
  const char c = cle.empty() ? '\0' : cle.back();
  // Only the last character counts, so the index runs from 0 to 9 and a key ending in "12" gives
  // 2.
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string SoucheExpress(std::string_view path, std::string_view extensionExpress) {
  return EnleveFin(path, extensionExpress);
}

std::string CheminCommandesExpress(std::string_view path, std::string_view extensionExpress,
                                   std::string_view extensionCommandes) {
  // With ".abc" and ".xyz" as extensions, "essai.abc" becomes "essai-XPW.XYZ".
  return SoucheExpress(path, extensionExpress) + "-XPW" + UpperCase(extensionCommandes);
}
