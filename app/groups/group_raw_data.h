// The raw data of the group window's data panel: reading the values of one
// group's box, and the two reductions of up to 8 boxes to the summary texts
// (sizes, means, deviations, weight, degrees of freedom, covariances and the
// coefficient list), without widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values of a box in reading order: runs of digits, "+", ",", "-", ".",
// "/", "D" and "E" (after upper-casing), each read as a fraction or as its
// leading number; everything else only separates.
std::vector<double> ValeursGroupe(std::string_view texte);

// Status of a box read: 0 read, -2 the values do not fill whole subjects, -1 other failure.
struct LectureOccasions {
  int status = 0;
  int n = 0;
  // Sums of the J occasions, and the centred cross-products C(j,k) for k <= j
  // (0-based, row j holds k = 0..j).
  std::vector<double> sommes;
  std::vector<std::vector<double>> produits;
};
LectureOccasions LitDonneesOccasions(std::string_view texte, int J);

struct LectureDerivees {
  int status = 0;
  int n = 0;
  double moyenne = 0, ecartType = 0;
  // The derived value of each subject, written with 8 decimals.
  std::vector<std::string> valeurs;
};

// What a reduction writes into the summary panel. Rows are 1 to 8 at [0] to
// [7]; an empty optional leaves the box as it was.
struct ReductionDonnees {
  bool reussie = false;
  // The stop's message (501 or 3) and the title it carries.
  int16_t message = 0;
  std::string titre;
  std::vector<std::string> coefficients;  // lines of ListeCoefficients
  std::optional<std::string> poids, dlq, tcov;
  std::vector<std::optional<std::string>> fg, yg, sg;
  std::vector<std::pair<int, std::string>> covariances;  // (slot of zg, text)
  std::vector<double> v;                                 // the group coefficients as used
};

// Structures 4 to 6 (choix): groups combined with v (groups at v_i = 0 not
// read), occasions kept; ponderation weights structures 4 and 5 by sizes.
ReductionDonnees ReduitSurGroupes(const std::vector<std::string>& textes, int J, int choix,
                                  std::vector<double> v, bool ponderation);
// Structures 1 to 3: each subject reduced to sum of w_j x_j.
ReductionDonnees ReduitSurOccasions(const std::vector<std::string>& textes, const std::vector<double>& w);

// "S", "<G" G ">" when G > 1, "xO" J when J > 1.
std::string TexteStructureDonnees(int G, int J);
