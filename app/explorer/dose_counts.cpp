/*
 * Reads the mean and standard deviation of one simulated column from the summary, then sorts that
 * column's draws into fine classes. The record count in the summary limits how many lines are
 * read, so the summary comes first.
 */
#include "app/explorer/dose_counts.h"

#include <algorithm>
#include <fstream>
#include <locale>
#include <sstream>

#include "app/support/numeric_helpers.h"

namespace {

constexpr int kClasses = 800;

}  // namespace

bool LitComptesDoses(const std::string& resume, const std::string& tirages, int16_t CI, ComptesDoses& out) {
  if (CI < 0 || CI > 9) return false;
  std::ifstream r(resume);
  // The simulator writes "." as the decimal point, whatever locale a host has made global.
  r.imbue(std::locale::classic());
  double M = 0, moyennes[10], ecarts[10];
  if (!(r >> M)) return false;
  for (double& v : moyennes)
    if (!(r >> v)) return false;
  for (double& v : ecarts)
    if (!(r >> v)) return false;
  // Stored before the draws file is opened, so a later failure returns false with these two
  // already replaced.
  out.moyenne = moyennes[CI];
  out.ecartType = ecarts[CI];

  std::ifstream t(tirages);
  if (!t) return false;
  std::vector<double> valeurs;
  std::string ligne;
  for (int lus = 0; lus < M && std::getline(t, ligne); ++lus) {
    std::istringstream champs(ligne);
    champs.imbue(std::locale::classic());
    double v = 0;
    // For CI = 0 two reads are needed, taking i from -2 to 0, and v then holds column 0.
    int i = -2;  // the draw number comes first, then columns 0 .. 9
    while (i < CI && champs >> v) ++i;
    if (i == CI) valeurs.push_back(v);
  }
  double bas = 0, haut = 1;
  if (CI >= 8 && !valeurs.empty()) {
    bas = *std::min_element(valeurs.begin(), valeurs.end());
    haut = *std::max_element(valeurs.begin(), valeurs.end());
  }
  const double largeur = (haut - bas) / kClasses;
  out.comptes.assign(kClasses + 1, 0.0);
  for (double v : valeurs) {
    // Ranks below 1 are raised to class 1, while those above 800 are dropped.
    const int32_t k = std::max<int32_t>(CalculeRangClasse(v - bas, largeur) + 1, 1);
    if (k <= kClasses) out.comptes[size_t(k)] += 1;
  }
  out.comptes[1] = 0;
  return true;
}
