// The steps of a discrete distribution function against its probabilities:
// F(k) - F(k - 1) = p(k) over the support, and F reaches 1; and the exact
// binomial coefficients the probabilities are checked against.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>

struct PasDiscrets {
  const char* name;
  std::function<double(double, int16_t&)> F, p;
  int first, last;
};

inline void VerifiePas(std::span<const PasDiscrets> pairs) {
  for (const PasDiscrets& c : pairs) {
    int16_t err = 0;
    EXPECT_EQ(c.F(c.first - 0.5, err), 0.0) << c.name;
    double previous = 0.0;
    for (int k = c.first; k <= c.last; ++k) {
      const double F = c.F(k, err);
      EXPECT_NEAR(F - previous, c.p(k, err), 1e-13) << c.name << " " << k;
      EXPECT_LE(F, 1.0) << c.name;
      previous = F;
    }
    EXPECT_NEAR(previous, 1.0, 1e-8) << c.name;  // the unbounded tails beyond the last k
    EXPECT_EQ(err, 0) << c.name;
  }
}

// C(n, k) by the product formula in long double, 0 outside 0 <= k <= n.
inline long double CombinaisonsLongues(int n, int k) {
  if (k < 0 || k > n) return 0;
  long double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}
