// The entries of one group window: sizes, means, standard deviations and
// coefficients of up to 8 rows, as typed, with the structure, the comparison
// and its conditions; the preset examples and the rules the window's boxes
// follow (derived coefficients, decimals, covariance texts, correlations).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kLignesGroupes = 8;
// Slots 1 to 78 of the covariance texts: 10·(i−1)+j for i ≤ j.
inline constexpr int kCasesCovariances = 78;

struct DonneesGroupes {
  // "m" one mean, "g" independent groups, "o" occasions.
  std::string Structure;
  int16_t NGrOccasions = 0;
  int16_t NombreGroupes = 0;
  int16_t NombreOccasions = 0;
  // Rows 1 to 8 at [0] to [7].
  std::array<std::string, kLignesGroupes> TextesEffectifs;
  std::array<std::string, kLignesGroupes> TextesMoyennes;
  std::array<std::string, kLignesGroupes> TextesEcartsTypes;
  std::array<std::string, kLignesGroupes> TextesCoefficients;
  std::string TextePoids;
  std::string TexteDlq;
  std::string TexteHypo;
  // 1 global, 2 linear combination, 3 equally weighted mean, 4 weighted mean.
  int16_t ChoixComparaison = 0;
  // 1 with equality of variances, 2 without; 0 counts as 1.
  int16_t ChoixEgalite = 0;
  bool NonSpecifique = false;
  // Slots 1 to 78 at [1] to [78]; empty until the panel is first confirmed.
  std::vector<std::string> TextesCovariances;
  bool CovariancesSaisies = false;
  int16_t NombreDecimales = 0;
  // The raw-data panel's title, its caption while it is shown.
  std::string TitreDonnees;
};

// Presets 1 to 10 of the means window's example list; other numbers change nothing.
void AppliqueExemple(int16_t n, DonneesGroupes& d);

// The texts of the coefficient boxes of rows 1 to NGrOccasions for the two
// kinds of mean (types 3 and 4): "1/k" for every row, or under "g" the weighted
// mean's "n_i/S" from the sizes read with LitNombre.
std::vector<std::string> CoefficientsDerives(const DonneesGroupes& d, int16_t type);

// The text the decimals box takes after a change: the number rounded (halves
// to even) within 0 to 8, "2" for a text that is not a number; an empty text
// stays empty until the box is left, then "0".
std::string DecimalesCorrigees(const std::string& text);
std::string DecimalesEnSortant(const std::string& text);

// A covariance box of 20 characters or more (trimmed) becomes its value in
// the form "0.000000000000E+000"; shorter texts are returned unchanged.
std::string RaccourcitCovariance(const std::string& text);

// The correlation text of a pair with covariance c and variances vi, vj: "/"
// when a variance is 0, their product is negative, or |r| > 1.
std::string TexteCorrelation(double c, double vi, double vj);

// The slot of the covariance of occasions i ≤ j (1 to 8), and of the variance of i.
inline int CaseCovariance(int i, int j) { return 10 * (i - 1) + j; }
inline int CaseVariance(int i) { return 11 * i - 10; }

// What the main panel shows for the entries and the visibility table.
struct Visibilites {
  bool CadreGroupes = false;      // cadreGroupes(0), EtiStructure, CadreOccasions, CadreType
  bool Ponderation = false;       // CadrePonderation
  bool Dlq = false;               // Cadredlq
  bool Covariances = false;       // CadreCov
  bool EcartsTypesActifs = false; // Cadre1(3) enabled
  bool Coefficients = false;      // Cadrevg
  bool Hypothese = false;         // CadreHypo
  bool Circularite = false;       // CadreConditions(1)
  bool Egalite = false;           // CadreConditions(2)
};
Visibilites VisibilitesGroupes(const DonneesGroupes& d);

// "S<G3>", "SxO4" (the caption of EtiStructure).
std::string TexteStructure(const std::string& structure, int16_t n);
