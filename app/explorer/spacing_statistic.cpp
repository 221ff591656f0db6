/*
 * Averages the logarithms of the gaps between sorted values, with 1 closing the last gap, so that
 * evenly spread values give 0.
 */
#include "app/explorer/spacing_statistic.h"

#include <cmath>

double StatistiqueHn(const std::vector<double>& u) {
  if (u.size() < 2) return 0.0;
  const std::size_t n = u.size() - 1;
  double somme = 0.0;
  for (std::size_t i = 1; i <= n + 1; ++i) {
    const double D = (i <= n ? u[i] : 1.0) - u[i - 1];
    if (!(D > 0.0)) return 0.0;
    somme += std::log(D);
  }
  const double m = static_cast<double>(n + 1);
  return -std::log(m) - somme / m;
}
