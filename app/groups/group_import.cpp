/*
 * Reads the contents of a data file of numbers in three independent ways: a preview text, a list
 * of the first objects with their values, and a split of the subjects into groups. The functions
 * take text already loaded and keep no state between calls. The preview judges the first line
 * alone, whereas the split checks every field and gives up at the first one that is not a number.
 */
#include "app/groups/group_import.h"

#include <algorithm>

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// CR, LF and CR LF each end one line. Empty lines inside the text are kept, but a final line break
// adds no empty line after it.
std::vector<std::string> Lignes(std::string_view contenu) {
  std::vector<std::string> lignes;
  std::string ligne;
  for (size_t i = 0; i < contenu.size(); ++i) {
    const char c = contenu[i];
    if (c == '\r' || c == '\n') {
      lignes.push_back(ligne);
      ligne.clear();
      if (c == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ++i;
    } else {
      ligne += c;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

std::string BlancsReduits(std::string texte) {
  for (size_t p; (p = texte.find("  ")) != std::string::npos;) texte.erase(p, 1);
  return texte;
}

// The items of DecoupeNombres, in order.
std::vector<std::string> Nombres(std::string_view texte) {
  int32_t count = 0, stray = 0;
  const std::string items = DecoupeNombres(texte, count, stray);
  std::vector<std::string> nombres;
  size_t start = 0;
  // Each item is closed by MarqueNombre, so the text between two marks is one number. Empty items
  // are skipped and anything after the last mark is ignored.
  for (size_t end; (end = items.find(MarqueNombre, start)) != std::string::npos; start = end + MarqueNombre.size())
    if (end > start) nombres.push_back(items.substr(start, end - start));
  return nombres;
}

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

ApercuImport LitApercuImport(std::string_view contenu) {
  ApercuImport a;
  const std::vector<std::string> lignes = Lignes(contenu);
  if (!lignes.empty()) {
    const std::string premiere = BlancsReduits(lignes[0]);
    int32_t count = 0, stray = 0;
    DecoupeNombres(premiere, count, stray);
    a.nombres = count;
    a.nonNumerique = stray != 0;
    a.texte = premiere;
  }
  for (size_t i = 1; i < lignes.size() && a.texte.size() <= kLongueurImport; ++i)
    a.texte += SautLigne + BlancsReduits(lignes[i]);
  // The loop above can overshoot by at most one line, which is enough to tell. A length of exactly
  // kLongueurImport is accepted.
  a.tropLong = a.texte.size() > kLongueurImport;
  return a;
}

std::vector<std::string> EntreesObjets(std::string_view texte, int n) {
  const std::vector<std::string> nombres = Nombres(texte);
  std::vector<std::string> entrees;
  // A text with fewer than n numbers gives a shorter list, not an error.
  for (int k = 1; k <= n && size_t(k) <= nombres.size(); ++k)
    entrees.push_back(std::string(MarqueNombre) + std::to_string(k) + " = " +
                      FormateNombreLibre(ConvertitFraction(nombres[size_t(k - 1)])));
  return entrees;
}

ImportGroupes ImporteGroupes(std::string_view contenu, int n, const std::vector<bool>& facteurs,
                             const std::vector<bool>& occasions) {
  ImportGroupes r;
  // A decimal comma cannot be told from a separator: refused when one shows early.
  const std::vector<std::string> lignes = Lignes(contenu);
  // Beyond the fifth line a comma is no longer refused and acts as a separator below.
  for (size_t i = 0; i < lignes.size() && i < 5; ++i)
    if (lignes[i].find(',') != std::string::npos) {
      r.status = 6;
      return r;
    }
  // Fields: separated by blanks, tabs, line breaks and commas; empty ones skipped.
  std::vector<std::string> champs;
  std::string champ;
  for (char c : contenu) {
    if (Blanc(c) || c == ',') {
      if (!champ.empty()) champs.push_back(champ);
      champ.clear();
    } else {
      champ += c;
    }
  }
  if (!champ.empty()) champs.push_back(champ);
  const bool avecFacteurs = std::find(facteurs.begin(), facteurs.end(), true) != facteurs.end();
  auto Coche = [](const std::vector<bool>& v, int k) { return k >= 1 && size_t(k) <= v.size() && v[size_t(k - 1)]; };
  // Subjects follow one another every n fields whatever the line breaks. With n = 3, factor 1 and
  // occasions 2 and 3, the fields 1 5 6 2 7 8 1 9 4 give two groups: "5 6 " and "9 4 " under value
  // 1, "7 8 " under value 2.
  for (size_t debut = 0; debut < champs.size(); debut += size_t(std::max(n, 1))) {
    // Without factors the key is a constant, so every subject falls into the same group.
    std::string cle = avecFacteurs ? "" : "1", ligne;
    for (int k = 1; k <= std::max(n, 1) && debut + size_t(k - 1) < champs.size(); ++k) {
      const std::string& texte = champs[debut + size_t(k - 1)];
      if (!EstNumerique(texte)) {
        // One bad field discards the groups already built, so a refused import returns no partial
        // data.
        r.status = 6;
        r.cles.clear();
        r.textes.clear();
        return r;
      }
      const std::string valeur = FormateNombreLibre(ValeurTexte(texte));
      // The key uses the formatted value, not the typed text, so "1" and "1.0" lead to the same
      // group.
      if (Coche(facteurs, k)) cle += " " + std::string(MarqueNombre) + std::to_string(k) + "=" + valeur;
      if (Coche(occasions, k)) ligne += valeur + " ";
    }
    ligne += SautLigne;
    // With factors ticked, the key is still empty when none of them was reached, as in a last
    // subject cut short; such a subject is dropped.
    if (cle.empty()) continue;
    auto it = std::find(r.cles.begin(), r.cles.end(), cle);
    if (it == r.cles.end()) {
      // Once eight groups exist, a subject with a new key is dropped, while later subjects of the
      // known groups are still added.
      if (r.cles.size() == 8) continue;
      r.cles.push_back(cle);
      r.textes.emplace_back();
      it = r.cles.end() - 1;
    }
    r.textes[size_t(it - r.cles.begin())] += ligne;
  }
  return r;
}
