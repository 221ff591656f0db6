/*
 * Converts the group texts to and from the grouped-data format, and exports them as a data file
 * with a companion file describing its columns. Building and parsing work on strings in memory,
 * while thin wrappers do the disk access and turn a vb::RuntimeError into false or a refused
 * reading. The export writes the data file first and attempts the companion only once that has
 * succeeded.
 */
#include "app/groups/group_files.h"

#include <algorithm>
#include <cctype>

#include "app/data/data_format.h"
#include "app/groups/group_raw_data.h"
#include "app/groups/group_examples.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

// With J = 2 the text starts with the line "O 2 ", followed by one quoted field per group. Line
// breaks inside a group text stay as they are, since the reader takes a quoted field up to its
// closing quote.
std::string TexteFichierDLM(int J, const std::vector<std::string>& textes) {
  std::string out = "O " + std::to_string(J) + " \r\n";
  for (std::string t : textes) {
    // The loop works on a copy of the text, so the caller's groups keep their quotes.
    std::replace(t.begin(), t.end(), '"', ' ');
    out += "\"" + t + "\"\r\n";
  }
  return out;
}

bool EcritFichierDLM(const std::string& path, int J, const std::vector<std::string>& textes) {
  try {
    return EcritTexteDonnees(path, TexteFichierDLM(J, textes));
  } catch (const vb::RuntimeError&) {
    return false;
  }
}

namespace {

bool FinDeLigne(char c) { return c == '\r' || c == '\n'; }

// One field as the runtime's input statement reads it: quoted up to the closing
// quote, line breaks included, then past the next comma or line end; else up
// to the next comma or line end, leading blanks skipped. False at the end.
bool LitChamp(std::string_view t, size_t& p, std::string& champ) {
  while (p < t.size() && (t[p] == ' ' || t[p] == '\t' || FinDeLigne(t[p]))) ++p;
  if (p >= t.size()) return false;
  if (t[p] == '"') {
    const size_t fin = t.find('"', p + 1);
    // Without a closing quote the field takes the rest of the text, and the position moves to the
    // end so that the next call returns false.
    champ = std::string(t.substr(p + 1, (fin == std::string_view::npos ? t.size() : fin) - p - 1));
    p = fin == std::string_view::npos ? t.size() : fin + 1;
    while (p < t.size() && t[p] != ',' && !FinDeLigne(t[p])) ++p;
    // CR LF counts as one line end: this steps onto the LF and the next line steps past it.
    if (p < t.size() && t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') ++p;
    if (p < t.size()) ++p;
    return true;
  }
  const size_t debut = p;
  while (p < t.size() && t[p] != ',' && !FinDeLigne(t[p])) ++p;
  // Trailing blanks are dropped from an unquoted field, while a quoted one keeps its own. In
  // "a,,b" the middle field is returned as an empty text.
  champ = TrimRight(t.substr(debut, p - debut));
  if (p < t.size() && t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') ++p;
  if (p < t.size()) ++p;
  return true;
}

}  // namespace

LectureDLM LitTexteDLM(std::string_view texte) {
  LectureDLM r;
  size_t fin = 0;
  while (fin < texte.size() && !FinDeLigne(texte[fin])) ++fin;
  const std::string premiere = Trim(texte.substr(0, fin));
  if (premiere.empty() || std::tolower(static_cast<unsigned char>(premiere[0])) != 'o') return r;
  const std::string reste = TrimLeft(std::string_view(premiere).substr(1));
  // A single digit is read, so "O 12" gives 1. Without a digit J stays 0 and the fields are still
  // read.
  if (!reste.empty() && reste[0] >= '0' && reste[0] <= '9') r.J = reste[0] - '0';
  // No option stands for nine occasions.
  if (r.J == 9) return r;
  size_t p = fin;
  if (p < texte.size() && texte[p] == '\r') ++p;
  if (p < texte.size() && texte[p] == '\n') ++p;
  std::string champ;
  while (r.textes.size() < 8 && LitChamp(texte, p, champ)) r.textes.push_back(champ);
  // A valid first line with no field after it stays refused, although J is already set.
  if (!r.textes.empty()) r.status = 0;
  return r;
}

LectureDLM LitFichierDLM(const std::string& path) {
  try {
    return LitTexteDLM(LitTexteDonnees(path));
  } catch (const vb::RuntimeError&) {
    return {};
  }
}

namespace {

// Right-aligned in its columns; a text wider than the room left after one
// blank is written whole after that blank.
std::string Cadre(const std::string& s, size_t largeur, size_t place) {
  // place must not exceed largeur, or the subtraction below would wrap around. With 20 and 19, a
  // text of 19 characters gets one blank, and one of 20 makes the column 21 wide.
  if (s.size() > place) return " " + s;
  return std::string(largeur - s.size(), ' ') + s;
}

}  // namespace

std::string LignesDonneesGroupe(std::string_view texte, int groupe, int O) {
  const std::vector<double> x = ValeursGroupe(texte);
  std::string out;
  int sujet = 0;
  // O must be at least 1, because the loop advances by it. With 7 values and O = 3, subjects start
  // at 0 and 3, and the seventh value is left out because a third subject would need nine.
  for (size_t s = 0; s + size_t(O) <= x.size(); s += O) {
    out += Cadre(std::to_string(++sujet), 4, 4) + " " + std::to_string(groupe) + "  ";
    for (int j = 0; j < O; ++j) out += Cadre(FormateNombreLibre(x[s + j]), 20, 19);
    out += "\r\n";
  }
  return out;
}

void EcritDataExpress(SortieExpress& sortie, int G, int O, const std::string& path, const std::string& dateTitre) {
  const std::string g = std::to_string(G), o = std::to_string(O);
  sortie.EcritCleExpress("TIT", "S<G" + g + ">xO" + o + " - Quilvar" + dateTitre);
  sortie.EcritCleExpress("FIC", path);
  // The count is O + 2 because the subject number and the group digit stand before the O values on
  // each line.
  sortie.EcritCleExpress("OBJ", " " + std::to_string(O + 2));
  sortie.EcritCleExpress("ADD", "");
  sortie.EcritCleExpress("SAU", "0");
  sortie.EcritCleExpress("TRA", "0");
  sortie.EcritCleExpress("MAN", "");
  sortie.EcritCleExpress("LGN1", "G");
  // The group digit is the second item of a data line, after the subject number.
  sortie.EcritCleExpress("RGN1", "2");
  sortie.EcritCleExpress("COD1", "1>" + g);
  sortie.EcritCleExpress("LAB1", "");
  // The unused slots 2 to 8 are written too, with empty values.
  for (int i = 2; i <= 8; ++i)
    for (const char* cle : {"LGN", "RGN", "COD", "LAB"}) sortie.EcritCleExpress(cle + std::to_string(i), "");
  sortie.EcritCleExpress("GMA", "500");
  sortie.EcritCleExpress("LON1", "O");
  sortie.EcritCleExpress("OST1", "1>" + o);
  for (int i = 2; i <= 8; ++i)
    for (const char* cle : {"LON", "OST"}) sortie.EcritCleExpress(cle + std::to_string(i), "");
  // A null value marks the one entry that depends on the data: OCC receives the number of
  // occasions in the loop below.
  static const char* const kFin[][2] = {
      {"OPD", "1"},   {"DEP", "1"},    {"COV", "0"},   {"OCC", nullptr}, {"OLA", ""},   {"NSV", "variable"},
      {"NSC", ""},    {"FOR", "G? O? G.O"}, {"RAB", ""}, {"GAR", "0.90"},  {"HYP", "0"},  {"LIM", ""},
      {"DON", "0"},   {"BRE", "-1"},   {"STA", "-1"},  {"PAR", "-1"},    {"PRO", "9"},  {"DIS", "0"},
      {"SPE", "-1"},  {"ANO", "0"},    {"FRE", "0"},   {"INF", "-1"},    {"CHY", "0"},  {"CLI", "0"},
      {"CCO0", "-1"}, {"CST1", "-1"},  {"CCR1", "-1"}, {"CCV0", "-1"},   {"CCP0", "-1"}};
  // The occasion values start at the third item, so four occasions give "3>6".
  sortie.EcritCleExpress("RGO", "3>" + std::to_string(O + 2));
  for (const auto& [cle, valeur] : kFin) sortie.EcritCleExpress(cle, valeur ? valeur : o);
}

std::string FichierTemporaireGroupes(int n) { return vb::WorkingFile("!TEMPO" + std::to_string(n) + ".DLM"); }

std::string FichierAppIncid() { return vb::WorkingFile("!AppIncid.don"); }

bool EcritFichierAppIncid() {
  try {
    return EcritTexteDonnees(FichierAppIncid(), TexteAppIncid());
  } catch (const vb::RuntimeError&) {
    return false;
  }
}

bool EcritDonneesGroupes(const std::string& path, const std::vector<std::string>& textes, int O,
                         const std::string& dateTitre) {
  try {
    // The backup comes before the write and inside the same try, so a backup that throws stops the
    // export before the existing file is touched.
    CopieDeSecours(path);
    std::string lignes;
    // Groups are numbered by their position, so an empty group writes no line but still uses up
    // its number.
    for (size_t g = 0; g < textes.size(); ++g) lignes += LignesDonneesGroupe(Trim(textes[g]), int(g + 1), O);
    if (!EcritTexteDonnees(path, lignes)) return false;
  } catch (const vb::RuntimeError&) {
    return false;
  }
  // A separate try keeps a companion failure from changing the result, which by now depends on the
  // data file alone.
  try {
    const std::string express = EnleveExtension(path) + ExtensionGenre[6];
    CopieDeSecours(express);
    SortieExpress sortie;
    EcritDataExpress(sortie, int(textes.size()), O, path, dateTitre);
    sortie.Ferme(express);
  } catch (const vb::RuntimeError&) {
    // The data are saved; a companion file that cannot be written is left out.
  }
  return true;
}
