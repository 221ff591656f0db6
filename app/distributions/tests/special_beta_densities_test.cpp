#include "app/distributions/families/special_beta_densities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/distributions/special/simpson_rule.h"
#include "built_libraries.h"

namespace {

const int kN[5] = {80, 84, 40, 181, 17}, kK[5] = {3, 6, 2, 20, 0};

// ln B(a, b) in long double.
long double LnB(long double a, long double b) { return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b); }

// ln P(BetaBin(a, b; n) = m) = ln C(n, m) + ln B(m + a, n - m + b) - ln B(a, b).
long double LnBetaBin(int m, long double a, long double b, int n) {
  return std::lgamma(n + 1.0L) - std::lgamma(m + 1.0L) - std::lgamma(n - m + 1.0L) + LnB(m + a, n - m + b) - LnB(a, b);
}

// ψ by the recurrence up to 12 and the asymptotic series.
long double Psi(long double x) {
  long double r = 0;
  while (x < 12) r -= 1 / x++;
  const long double x2 = 1 / (x * x);
  return r + std::log(x) - 0.5L / x - x2 * (1.0L / 12 - x2 * (1.0L / 120 - x2 * (1.0L / 252 - x2 / 240)));
}

TEST(SpecialBetaDensities, AgainstTheGroupsSumsWrittenOut) {
  REQUIERT_BIBLIOTHEQUES();
  for (double x : {0.02, 0.08, 0.3}) {
    long double product = 1;
    for (int j = 0; j < 5; ++j) {
      long double sum = 0;
      for (int m = 0; m <= kN[j]; ++m) {
        const long double binom = std::lgamma(kN[j] + 1.0L) - std::lgamma(m + 1.0L) - std::lgamma(kN[j] - m + 1.0L) +
                                  m * std::log(static_cast<long double>(x)) + (kN[j] - m) * std::log1p(-static_cast<long double>(x));
        // group 5 has the shape k = 0: its law is all at m = 0
        const long double bb = kK[j] == 0 ? (m == 0 ? 0.0L : -INFINITY) : LnBetaBin(m, kK[j], kN[j] - kK[j] + 1.0L, kN[j]);
        sum += std::exp(binom + bb);
      }
      if (kK[j] == 0) { EXPECT_NEAR(static_cast<double>(sum), std::pow(1 - x, 17), 1e-15); }
      product *= sum;
    }
    int16_t err = 0;
    EXPECT_NEAR(DensiteBetaSpeciale(x, err) / static_cast<double>(product), 1.0, 1e-11) << x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(DensiteBetaSpeciale(0, err), 0.0);
  EXPECT_EQ(DensiteBetaSpeciale(1, err), 0.0);
  // A failure shows in the flag: the routine runs once per plotted point.
  err = 0;
  DensiteBetaSpeciale(std::nan(""), err);
  EXPECT_EQ(err, -1);
}

TEST(SpecialBetaDensities, SecondFormAgainstItsGridWrittenOut) {
  REQUIERT_BIBLIOTHEQUES();
  for (double x : {0.5, 3.0}) {
    std::vector<double> y(1001);
    const long double psi = Psi(x);
    for (int i = 1; i <= 1000; ++i) {
      const long double w = i * 0.2L / 1000;
      long double lnP = 0;
      for (int j = 0; j < 5; ++j) lnP += LnBetaBin(kK[j], w * x, (1 - w) * x, kN[j]);
      const long double J = std::sqrt(std::fabs((Psi(w * x) - psi) * (Psi((1 - w) * x) - psi) - psi * psi));
      y[i] = static_cast<double>(std::exp(lnP) * J);
    }
    int16_t err = 0;
    const double expected = IntegreSimpsonTableau(1, 1000, 999, y, err);
    EXPECT_NEAR(DensiteBetaSpeciale1(x, 0, 0, err) / expected, 1.0, 1e-10) << x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(DensiteBetaSpeciale1(0, 0, 0, err), 0.0);
  EXPECT_EQ(DensiteBetaSpeciale1(1, 0, 0, err), 0.0);
}

}  // namespace
