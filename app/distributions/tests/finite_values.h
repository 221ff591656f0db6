// NaN, infinities, -1, 0 and 1e300, put in turn in each of five arguments that
// are otherwise good, must give numbers (the failure value or a probability),
// never NaN or a hang.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

inline void VerifieValeursFinies(const std::function<std::vector<double>(const double (&a)[5])>& valeurs) {
  const double inf = std::numeric_limits<double>::infinity();
  const double mauvais[] = {std::nan(""), inf, -inf, -1, 0, 1e300};
  const double bons[] = {0.6, 3, 5, 7, 2};
  for (int arg = 0; arg < 5; ++arg) {
    for (double v : mauvais) {
      double a[5];
      for (int i = 0; i < 5; ++i) a[i] = i == arg ? v : bons[i];
      SCOPED_TRACE(testing::Message() << "argument " << arg << " = " << v);
      for (double x : valeurs(a)) EXPECT_TRUE(std::isfinite(x));
    }
  }
}
