/*
 * Checks the distribution functions of the simple, multiple and squared multiple correlation
 * coefficients against the Student law, against each other and against Fisher's z approximation. A
 * refusal leaves the flag at -1, so it is reset between groups of checks. A last test feeds the
 * three functions awkward arguments through a shared helper.
 */
#include "app/distributions/evaluation/correlation_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/distributions/families/student.h"
#include "built_libraries.h"
#include "finite_values.h"

namespace {

TEST(CorrelationDistributions, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  const auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
  int16_t err = 0, e = 0;
  double p = 1e-13;
  // With a true correlation of 0, r√(q/(1 - r²)) follows Student's law with q degrees of freedom;
  // here t = 0.4·√(12/0.84), about 1.512.
  const double r = 0.4, t = r * std::sqrt(12 / (1 - r * r));
  EXPECT_DOUBLE_EQ(RepartitionCorrelationSimple(r, 11, 12, 0, p, err), RepartitionStudent(t, 12, 0, e));
  EXPECT_EQ(RepartitionCorrelationSimple(-1, 11, 12, 0.3, p, err), 0);
  EXPECT_EQ(RepartitionCorrelationSimple(1, 11, 12, 0.3, p, err), 1);
  EXPECT_EQ(RepartitionCorrelationSimple(0.2, 0, 12, 0.3, p, err), -1);
  EXPECT_EQ(err, -1);
  err = 0;
  // R = 0.5 with 0.6 is the same event as R² = 0.25 with 0.36.
  EXPECT_DOUBLE_EQ(RepartitionCorrelationMultiple(0.5, 4, 20, 0.6, p, err),
                   RepartitionCorrelationCarreMultiple(0.25, 4, 20, 0.36, p, e));
  EXPECT_EQ(RepartitionCorrelationCarreMultiple(0.25, 1, 20, 0.36, p, err), -1);
  EXPECT_EQ(err, -1);

  // Above 10000 degrees of freedom a flag left at -1 by the K-prime routine (here
  // its moment tail, which does not touch the flag) gives Fisher's z, which clears it.
  err = -1;
  const double rho = 0.5, x = 0.7, m = 20002;
  const double mu = std::atanh(rho) - 2.5 * rho / m, sigma = 1 / std::sqrt(2.5 * (1 - rho * rho) + m - 1.5);
  EXPECT_NEAR(RepartitionCorrelationSimple(x, 20000, 20000, rho, p, err), Phi((std::atanh(x) - mu) / sigma), 1e-15);
  EXPECT_EQ(err, 0);
}

TEST(CorrelationDistributions, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  VerifieValeursFinies([](const double (&a)[5]) {
    // Both are local to the call, so nothing carries over from one set of arguments to the next.
    double p = 1e-13;
    int16_t err = 0;
    return std::vector<double>{
        RepartitionCorrelationSimple(a[0], a[1], a[2], a[4] / 10, p, err),
        RepartitionCorrelationMultiple(a[0], a[1], a[2], a[4] / 10, p, err),
        RepartitionCorrelationCarreMultiple(a[0], a[1], a[2], a[4] / 10, p, err),
    };
  });
}

}  // namespace
