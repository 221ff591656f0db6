#include "app/distributions/evaluation/noncentral_student.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/student.h"
#include "built_libraries.h"
#include "finite_values.h"

namespace {

// Poisson mixture sums computed with MPFR at 320 bits (/tmp/d19ref/ref.cpp: the
// incomplete beta ratio by its continued fraction, the incomplete gamma by
// mpfr_gamma_inc; terms summed until below 1e-45):
//   noncentral t     Φ(−δ) + ½ Σ [p_j I_y(j + ½, ν/2) + q_j I_y(j + 1, ν/2)], y = t²/(t² + ν)
//   Lambda-prime     P(Z + t√(χ²_ν/ν) <= x) = 1 − T'_ν(t; noncentrality x)
//   K-prime          the noncentral t series with its Poisson weights mixed over χ²(ν1).
TEST(StudentNonCentree, AgainstMixtureSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas3 {
    double x, a, b, valeur;
  };
  struct Cas4 {
    double x, a, b, c, valeur;
  };
  constexpr Cas3 kStudent[] = {{1.5, 10, 1, 0.66951684821535473},
                               {3, 5, 2, 0.73110984350837893},
                               {4, 8, 3.5, 0.60029685681021827}};
  constexpr Cas3 kLambdaPrime[] = {{1.5, 10, 1, 0.69589067107712343},
                                   {2.5, 5, 2, 0.69663555939368405},
                                   {3, 8, 1.5, 0.92626219752708139}};
  constexpr Cas4 kKPrime[] = {{1.5, 10, 12, 1, 0.67795859716582518},
                              {2.5, 5, 8, 2, 0.65317409188192188},
                              {0.5, 20, 6, 0.7, 0.41745039112775478},
                              {3, 8, 15, 2.5, 0.6589970902342509}};
  constexpr double kTol = 1e-10;
  for (const Cas3& c : kStudent) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionStudentNonCentree(c.x, c.a, c.b, p, err), c.valeur, kTol) << "tnc " << c.x;
    EXPECT_NEAR(RepartitionKPrime(c.x, 1e10, c.a, c.b, p, err), c.valeur, kTol) << "Kp limit " << c.x;
  }
  for (const Cas3& c : kLambdaPrime) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaPrime(c.x, c.a, c.b, p, err), c.valeur, kTol) << "Lp " << c.x;
  }
  for (const Cas4& c : kKPrime) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKPrime(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "Kp " << c.x;
  }
}

// Λ'(0.3; 20, t = 0.5) has a skewness below 1e-4, where the normal law of its
// moments is off by 6e-6: the series gives it (MPFR value 0.42340750868925503)
// with flag 0, and the noncentral t through it.
TEST(StudentNonCentree, LambdaPrimeNearlySymmetricIsTheSeries) {
  REQUIERT_BIBLIOTHEQUES();
  double p = 1e-13;
  int16_t err = 0;
  EXPECT_NEAR(RepartitionLambdaPrime(0.3, 20, 0.5, p, err), 0.42340750868925503, 1e-12);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionStudentNonCentree(0.5, 20, 0.3, p, err), 1 - 0.42340750868925503, 1e-12);
  EXPECT_EQ(err, 0);
}

// The noncentral t by its code, as the windows ask for it, in the body and
// both tails. mpmath at 40 digits: Φ(−δ) + ½ Σ [p_j I_y(j + ½, ν/2) + q_j
// I_y(j + 1, ν/2)], y = x²/(x² + ν), for x ≥ 0 and 1 − F(−x; ν, −δ) below,
// checked against the integral of Φ(x√(s/ν) − δ) over the χ²_ν density.
TEST(StudentNonCentree, ByCodeHoldsItsDigitsInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Cas {
    double x, nu, delta, valeur;
  };
  constexpr Cas kCas[] = {
      {0.7, 30, 0.5, 0.57667528720471968919},     {-0.3, 10, 2, 0.011079064244246967836},
      {0.7, 1, 7.5, 8.0347126732997277765e-10},    {1.5, 2, 10, 4.3974721957466094225e-11},
      {0.2, 5, 1, 0.20949612110902745975},          {12, 100, 10, 0.93409494207785510602},
      {-23972694.23, 1, -3, 9.9861891803639973231e-8}, {8, 50, 3.5, 0.99979549095175900395},
      {-5, 20, 0, 3.4365142897710986567e-5},        {0.3, 3, 5, 1.3720579378330333709e-6},
      {-6, 75, -1, 3.4597352217548054799e-6},       {30, 7, 7.5, 0.99952051696196082176},
  };
  for (const Cas& c : kCas) {
    int16_t err = -1;
    const double v = ValeurEtStatut(
        RepartitionDistribution(std::string(Codetnc), 0, 0, 0, c.x, 0, c.nu, 0, 0, c.delta, 0, 1, 1e-10), err);
    EXPECT_NEAR(v, c.valeur, std::max(1e-6 * c.valeur, 1e-11)) << c.x << " " << c.nu << " " << c.delta;
    EXPECT_EQ(err, 0);
  }
  // The accuracy asked reaches the value: the body point above to 1e-13.
  int16_t err = -1;
  EXPECT_NEAR(
      ValeurEtStatut(RepartitionDistribution(std::string(Codetnc), 0, 0, 0, 0.7, 0, 30, 0, 0, 0.5, 0, 1, 1e-12), err),
      0.57667528720471968919, 1e-13);
  EXPECT_EQ(err, 0);
  // At δ = 10 the series cannot carry a tenth of 1e-12 (its rounding charge):
  // the accuracy asked serves (mpmath 0.49095616908540167373).
  err = -1;
  EXPECT_NEAR(
      ValeurEtStatut(RepartitionDistribution(std::string(Codetnc), 0, 0, 0, 10, 0, 100, 0, 0, 10, 0, 1, 1e-12), err),
      0.49095616908540167373, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(StudentNonCentree, KPrimeAtAnExactStalledSumIsNotRetried) {
  REQUIERT_BIBLIOTHEQUES();
  // The library reports status -1 (the sum stopped changing) with a value within
  // 1e-16 of the MPFR sum; the retries would lose 1.6e-10 of it.
  int16_t err = -1;
  EXPECT_NEAR(RepartitionKPrime(3, 8, 15, 2.5, 1e-13, err), 0.6589970902342509, 1e-14);
  EXPECT_EQ(err, 0);
}

TEST(StudentNonCentree, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  const auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
  int16_t err = -1, e = 0;
  // The accuracy clamp is written back to the caller's variable.
  double p = 2;
  RepartitionLambdaPrime(1, 5, 1, p, err);
  EXPECT_EQ(p, 1e-13);

  // K-prime: both degrees of freedom infinite, x = 0, δ = 0 and 1e-15.
  err = -1;
  EXPECT_DOUBLE_EQ(RepartitionKPrime(1.3, 1e10, 1e10, 0.4, 1e-13, err), Phi(0.9));
  const double t10 = RepartitionStudent(-2, 10, 0, e);
  EXPECT_DOUBLE_EQ(RepartitionKPrime(0, 10, 7, 2, 1e-13, err), t10);
  EXPECT_DOUBLE_EQ(RepartitionKPrime(0, 10, 7, -2, 1e-13, err), 1 - t10);
  err = -1;
  EXPECT_DOUBLE_EQ(RepartitionKPrime(1.3, 10, 7, 0, 1e-13, err), RepartitionStudent(1.3, 7, 0, e));
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(RepartitionKPrime(1.3, 10, 7, 1e-15, 1e-13, err), RepartitionStudent(1.3, 7, 0, e));
  EXPECT_EQ(err, 22);
  err = 0;
  EXPECT_EQ(RepartitionStudentNonCentree(2e50, 5, 1, p, err), 1);

  // Lambda-prime.
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(1.3, 1e10, 0.4, p, err), Phi(0.9));
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(0, 6, 1.5, p, err), RepartitionStudent(-1.5, 6, 0, e));
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(0, 6, -1.5, p, err), 1 - RepartitionStudent(-1.5, 6, 0, e));
}

TEST(StudentNonCentree, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  VerifieValeursFinies([](const double (&a)[5]) {
    double p = 1e-13;
    int16_t err = 0;
    return std::vector<double>{
        RepartitionStudentDoublementNonCentree(a[0], a[1], a[3], a[4], p, err),
        RepartitionKPrime(a[0], a[1], a[2], a[4], p, err),
        RepartitionKPrimeApprochee(a[0], a[1], a[2], a[4], 0.001, err),
        RepartitionStudentNonCentree(a[0], a[1], a[4], p, err),
        RepartitionLambdaPrime(a[0], a[1], a[4], p, err),
    };
  });
}

}  // namespace
