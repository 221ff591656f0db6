/*
 * Turns the text of a data file into the table that the window shows. FaitTableDonnees leads:
 * LitSujets splits the text, GenreColonne then classes each column by asking GenreValeur about one
 * cell after another, and the mark, type word and default name follow from that kind. The
 * remaining functions work on their own, either on the split subjects or on plain text. Nothing is
 * kept between calls, so they need no particular order.
 */
#include "app/express/data_page.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Whether the whole value is one number, and whether it has neither point nor exponent.
bool LitNombreLibre(std::string_view v, bool& entier) {
  size_t k = 0;
  if (k < v.size() && (v[k] == '+' || v[k] == '-')) ++k;
  // Counts the digits on both sides of the point together, so "5." and ".5" are numbers while "."
  // or a lone sign is not.
  size_t chiffres = 0;
  while (k < v.size() && EstChiffre(v[k])) ++k, ++chiffres;
  entier = true;
  if (k < v.size() && v[k] == '.') {
    entier = false;
    ++k;
    while (k < v.size() && EstChiffre(v[k])) ++k, ++chiffres;
  }
  if (chiffres == 0) return false;
  // An exponent makes the value real even when it is whole: "1E3" is not an integer. The letter
  // needs at least one digit after it, so "1E" is text.
  if (k < v.size() && (v[k] == 'E' || v[k] == 'e' || v[k] == 'D' || v[k] == 'd')) {
    entier = false;
    ++k;
    if (k < v.size() && (v[k] == '+' || v[k] == '-')) ++k;
    size_t exposant = 0;
    while (k < v.size() && EstChiffre(v[k])) ++k, ++exposant;
    if (exposant == 0) return false;
  }
  // Any character left over makes the whole value text: "1,5" stops at the comma and "12 a" at the
  // blank.
  return k == v.size();
}

std::string_view SansBlancs(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

}  // namespace

// A blank cell has no digit and therefore counts as text, which is enough to make its whole column
// text.
GenreObjet GenreValeur(std::string_view valeur) {
  const std::string_view v = SansBlancs(valeur);
  bool entier = false;
  if (!LitNombreLibre(v, entier)) return GenreObjet::Texte;
  if (!entier) return GenreObjet::Reel;
  // Digits only past the sign: strtoll saturates far beyond the 32-bit range.
  const long long x = std::strtoll(std::string(v).c_str(), nullptr, 10);
  // 2147483647 is still an integer, 2147483648 becomes real.
  return x >= INT32_MIN && x <= INT32_MAX ? GenreObjet::Entier : GenreObjet::Reel;
}

GenreObjet GenreColonne(const std::vector<std::vector<std::string>>& sujets, size_t colonne) {
  GenreObjet genre = GenreObjet::Entier;
  for (const auto& sujet : sujets) {
    // A subject too short to have this column is passed over, unlike a blank cell, which would
    // count as text.
    if (colonne >= sujet.size()) continue;
    const GenreObjet g = GenreValeur(sujet[colonne]);
    if (g == GenreObjet::Texte) return g;
    // The loop goes on after a real value because a later text value still overrides it.
    if (g == GenreObjet::Reel) genre = g;
  }
  return genre;
}

std::string MotGenre(GenreObjet genre, int16_t langue) {
  const bool fr = langue == 0;
  switch (genre) {
    case GenreObjet::Entier: return fr ? "Entier" : "Integer";
    case GenreObjet::Reel: return fr ? "Réel" : "Real";
    case GenreObjet::Texte: return fr ? "Texte" : "Text";
  }
  return {};
}

TableDonnees FaitTableDonnees(std::string_view texte, int16_t n,
                              const std::vector<std::string>& nomsGardes, int16_t langue) {
  TableDonnees table;
  if (n < 1) return table;
  SujetsLus lus = LitSujets(texte, n);
  table.sujets = std::move(lus.sujets);
  table.avis = std::move(lus.avis);
  for (int16_t i = 1; i <= n; ++i) {
    ColonneDonnees c;
    c.genre = GenreColonne(table.sujets, size_t(i - 1));
    // The enumerators hold the mark character itself, so a real second column gets "#2". Changing
    // their values changes the marks shown.
    c.marque = std::string(1, char(c.genre)) + std::to_string(i);
    c.type = MotGenre(c.genre, langue);
    // The kept names may be fewer than n; columns past their end fall back to the default name.
    if (size_t(i) <= nomsGardes.size()) c.nom = nomsGardes[size_t(i - 1)];
    if (c.nom.empty()) c.nom = "X" + std::to_string(i);
    if (c.genre == GenreObjet::Texte) table.alpha = true;
    table.colonnes.push_back(std::move(c));
  }
  return table;
}

std::string EntetesLignesDonnees(size_t sujets, int16_t langue) {
  std::string s = langue == 0 ? ";Objet|Type|" : ";Object|Type|";
  // Two subjects in French give ";Objet|Type||§1|§2"; the doubled bar leaves an empty item before
  // the first subject.
  for (size_t k = 1; k <= sujets; ++k) s += "|§" + std::to_string(k);
  return s;
}

std::optional<std::string> CompteObjetsCorrige(int16_t boite, std::string_view texte) {
  const double x = LitNombre(texte);
  // Only box 1 turns a zero into "1"; box 2 may stay at 0. No result means that the typed text
  // stands.
  if (boite == 1 && x == 0) return "1";
  if (x > 1000) return "1000";
  return std::nullopt;
}

std::vector<std::string> TrieValeursObjet(const std::vector<std::vector<std::string>>& sujets,
                                          size_t colonne) {
  struct Cle {
    bool texte;
    double valeur;
    std::string s;
  };
  std::vector<Cle> cles;
  for (const auto& sujet : sujets) {
    if (colonne >= sujet.size()) continue;
    const std::string& s = sujet[colonne];
    const bool nombre = EstNumerique(s);
    // Texts all get the value 0.0, so they tie on it and are ordered by their characters alone.
    cles.push_back({!nombre, nombre ? ValeurTexte(s) : 0.0, s});
  }
  std::sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) {
    return std::tie(a.texte, a.valeur, a.s) < std::tie(b.texte, b.valeur, b.s);
  });
  std::vector<std::string> valeurs;
  // Equal strings have equal keys and so stand side by side after the sort, which makes comparing
  // with the last one enough. Spellings are compared, not values: "1" and "1.0" both stay.
  for (const Cle& c : cles)
    if (valeurs.empty() || valeurs.back() != c.s) valeurs.push_back(c.s);
  return valeurs;
}

std::string NomProposeDonnees(int numeroFenetre) {
  return NomSansNom + "Zadovud" + std::to_string(numeroFenetre) + ".don";
}

std::string PremiereLigneDonnees(std::string_view texte) {
  const size_t fin = texte.find("\r\n");
  return fin == std::string_view::npos ? std::string() : std::string(texte.substr(0, fin));
}

bool DemandeConversionDonnees(std::string_view texte) {
  // Text with bare LF line ends asks the question too, as does an empty text.
  return texte.find('\t') != std::string_view::npos || texte.find("\r\n") == std::string_view::npos;
}
