// Chi-square goodness of fit of a stream of draws, shared by the tests of the
// variates, the one-value draws and the sampling runs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// Wilson and Hilferty's approximation of the 0.999 quantile of chi-square.
inline double Critique999(int df) {
  const double k = df, z = 3.090232;
  return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

// Chi-square of n draws on the classes cut at the given bounds (the first and
// last open), against the distribution function F.
inline void VerifieAjustement(const std::function<double()>& tire, const std::function<double(double)>& F,
                       const std::vector<double>& bornes, int n = 100000) {
  std::vector<double> compte(bornes.size() + 1, 0.0);
  for (int i = 0; i < n; ++i) {
    const double x = tire();
    std::size_t c = 0;
    while (c < bornes.size() && x > bornes[c]) ++c;
    compte[c] += 1;
  }
  double chi2 = 0, precedent = 0;
  for (std::size_t c = 0; c <= bornes.size(); ++c) {
    const double Fc = c < bornes.size() ? F(bornes[c]) : 1.0;
    const double attendu = n * (Fc - precedent);
    ASSERT_GT(attendu, 5.0) << "class " << c;
    chi2 += (compte[c] - attendu) * (compte[c] - attendu) / attendu;
    precedent = Fc;
  }
  EXPECT_LT(chi2, Critique999(static_cast<int>(bornes.size()))) << "chi-square on " << bornes.size() + 1 << " classes";
}

inline std::vector<double> Entiers(int lo, int hi) {
  std::vector<double> b;
  for (int i = lo; i <= hi; ++i) b.push_back(i);
  return b;
}

inline std::vector<double> Grille(double lo, double hi, int n) {
  std::vector<double> b;
  for (int i = 0; i <= n; ++i) b.push_back(lo + (hi - lo) * i / n);
  return b;
}

