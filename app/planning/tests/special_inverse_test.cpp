#include "app/planning/special_inverse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/planning/tests/libraries.h"

namespace {

const QuestionIterations kNon = [] { return false; };

// mpmath findroot on 1 − T(y/b1) − T(−y/b1) = 0.95, T the noncentral t with 38
// degrees of freedom and noncentrality √10 (chi-square mixture of normal
// distribution functions), b1 = √0.1: 0.475286433583424 (R uniroot: 0.475286).
TEST(frInverseSpeciale, FiducialBayesianLimitOfTheNegligibleEffect) {
  int16_t e = 0;
  const double y = frInverseSpeciale("", "AL", 0.95, 0, 38, 0, 0, std::sqrt(10.0), std::sqrt(0.1), 1e-8, e, kNon);
  EXPECT_NEAR(y, 0.475286433583424, 1e-6);
  EXPECT_GE(e, 0);
  // The sign of parameter 5 is dropped.
  EXPECT_NEAR(frInverseSpeciale("", "AL", 0.95, 0, 38, 0, 0, -std::sqrt(10.0), std::sqrt(0.1), 1e-8, e, kNon),
              0.475286433583424, 1e-6);
}

TEST(frInverseSpeciale, EndsOfTheSearch) {
  struct Case {
    const char* code;
    double P, p5, attendu;
    int16_t erreur;  // 7: left untouched
  };
  const double r10 = std::sqrt(10.0);
  const Case cases[] = {
      {"AL", 0.95, 0, 0, 7},            // parameter 5 = 0
      {"AL", 0, r10, 1, 7},             // P = 0: the upper end √10·√0.1
      {"AL", 1, r10, 0, 7},             // P = 1: the lower end
      {"AL", 1.5, r10, 1e300, -1},      {"AL", -0.1, r10, 1e300, -1},
      {"nor", 0.5, 1, 0, 0},            // another code: the range [0, 0]
      {"nor", 0.7, 1, 0, 99},           // above G(0) = 0.5
      {"nor", 0.3, 1, 1e300, -1},       // below it: the first step divides by zero
  };
  for (const Case& c : cases) {
    int16_t e = 7;
    const double y = frInverseSpeciale("", c.code, c.P, 0, 38, 0, 0, c.p5, std::sqrt(0.1), 1e-8, e, kNon);
    EXPECT_NEAR(y, c.attendu, 1e-12) << c.code << " " << c.P;
    EXPECT_EQ(e, c.erreur) << c.code << " " << c.P;
  }
}

}  // namespace
