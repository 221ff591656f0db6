#include "app/distributions/evaluation/noncentral_distributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/correlation_distributions.h"
#include "app/distributions/families/library_distributions.h"
#include "app/distributions/special/library_calls.h"
#include "built_libraries.h"

namespace {

// Poisson and negative-binomial mixture sums computed with MPFR at 320 bits
// (/tmp/d19ref/ref.cpp: the incomplete beta ratio by its continued fraction,
// the incomplete gamma by mpfr_gamma_inc; terms summed until below 1e-45):
//   noncentral Beta  Σ Pois(j; λ/2) I_x(a + j, b); the F through y = ν1x/(ν1x + ν2)
//   χ'²/ν            Σ Pois(j; λ/2) P(ν/2 + j, νx/2)
//   noncentral t     Φ(−δ) + ½ Σ [p_j I_y(j + ½, ν/2) + q_j I_y(j + 1, ν/2)], y = t²/(t² + ν)
//   Psi-square       Σ NB_j(ν2/2; ν2/(ν2 + θ)) I_u(ν1/2 + j, ν2/2 + j), u = ν1x/(ν1x + ν2 + θ)
//   Lambda-square    Σ NB_j(ν2/2; ν2/(ν2 + λ)) P(χ²(ν1 + 2j) <= ν1 x)
//   Lambda-prime     P(Z + t√(χ²_ν/ν) <= x) = 1 − T'_ν(t; noncentrality x)
//   K-square         Σ NB_j(n2/2; n2/(n2 + ρ)) I_y(n1/2 + j, n3/2), y = n1x/(n1x + n3)
//   K-prime          the noncentral t series with its Poisson weights mixed over χ²(ν1).
struct Cas4 {
  double x, a, b, c, valeur;
};
struct Cas3 {
  double x, a, b, valeur;
};
struct Cas5 {
  double x, a, b, c, d, valeur;
};

constexpr Cas4 kBeta[] = {{0.3, 2, 3, 1.5, 0.23269349716923005},
                          {0.6, 1.5, 4, 6, 0.65347825152124983},
                          {0.85, 5, 2.5, 20, 0.41481518998812072},
                          {0.2, 0.7, 0.9, 0.5, 0.24570453845695028},
                          {0.5, 10, 10, 40, 0.0023510805234168712}};
constexpr Cas4 kF[] = {{1.2, 3, 10, 2, 0.41651243490954232},
                       {2.5, 5, 7, 8, 0.47103142908428108},
                       {0.4, 2, 20, 1, 0.21711820232729664},
                       {4, 10, 30, 15, 0.86828989707376236}};
constexpr Cas3 kKhiDeux[] = {{1.5, 4, 3, 0.48795643378671533},
                             {0.8, 10, 2, 0.23943579874117862},
                             {3, 2, 5, 0.49706335348290481},
                             {1.1, 30, 12, 0.19709858734204966}};
constexpr Cas3 kStudent[] = {{1.5, 10, 1, 0.66951684821535473},
                             {3, 5, 2, 0.73110984350837893},
                             {4, 8, 3.5, 0.60029685681021827}};
constexpr Cas4 kPsi[] = {{1.5, 3, 10, 2, 0.51198115636511743},
                         {0.8, 1, 6, 4, 0.14186311807109103},
                         {3, 5, 8, 6, 0.71899234398014422},
                         {1, 2, 15, 1, 0.45466959921456729}};
constexpr Cas4 kLambda[] = {{1.5, 3, 10, 2, 0.54674925731193336},
                            {0.8, 5, 6, 4, 0.17778604015302704},
                            {2.5, 2, 20, 6, 0.3512740931053443},
                            {1, 8, 4, 3, 0.34247099466454439}};
constexpr Cas3 kLambdaPrime[] = {{1.5, 10, 1, 0.69589067107712343},
                                 {2.5, 5, 2, 0.69663555939368405},
                                 {3, 8, 1.5, 0.92626219752708139}};
constexpr Cas5 kKDeux[] = {{1.5, 3, 10, 12, 2, 0.51868170167574801},
                           {0.8, 2, 6, 20, 4, 0.17929827226146555},
                           {2.5, 5, 8, 9, 6, 0.58679458425888309},
                           {1, 4, 30, 15, 1, 0.45242631566474456}};
constexpr Cas4 kKPrime[] = {{1.5, 10, 12, 1, 0.67795859716582518},
                            {2.5, 5, 8, 2, 0.65317409188192188},
                            {0.5, 20, 6, 0.7, 0.41745039112775478},
                            {3, 8, 15, 2.5, 0.6589970902342509}};

constexpr double kTol = 1e-10;

TEST(Noncentral, AgainstMixtureSums) {
  REQUIERT_BIBLIOTHEQUES();
  // At an accuracy of 1e-13 the library gives up on the noncentral Beta once
  // Σ j·term passes 5 (its rounding charge); 1e-10 keeps every row exact.
  for (const Cas4& c : kBeta) {
    double b = c.b, p = 1e-10;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionBetaNonCentree(c.x, c.a, b, c.c, p, err), c.valeur, kTol) << "Bnc " << c.x;
    EXPECT_EQ(err, 0);
  }
  for (const Cas4& c : kF) {
    double p = 1e-10;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionFNonCentree(c.x, c.a, c.b, c.c, p, err), c.valeur, kTol) << "Fnc " << c.x;
  }
  for (const Cas3& c : kKhiDeux) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKhiDeuxNonCentree(c.x, c.a, c.b, p, err), c.valeur, kTol) << "ki2nc " << c.x;
  }
  for (const Cas3& c : kStudent) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionStudentNonCentree(c.x, c.a, c.b, p, err), c.valeur, kTol) << "tnc " << c.x;
    EXPECT_NEAR(RepartitionKPrime(c.x, 1e10, c.a, c.b, p, err), c.valeur, kTol) << "Kp limit " << c.x;
  }
  for (const Cas4& c : kPsi) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionPsiDeux(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "ps2 " << c.x;
  }
  for (const Cas4& c : kLambda) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaDeux(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "L2 " << c.x;
  }
  for (const Cas3& c : kLambdaPrime) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaPrime(c.x, c.a, c.b, p, err), c.valeur, kTol) << "Lp " << c.x;
  }
  for (const Cas5& c : kKDeux) {
    double n2 = c.b, n3 = c.c, p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKDeux(c.x, c.a, n2, n3, c.d, p, err), c.valeur, kTol) << "K2 " << c.x;
  }
  for (const Cas4& c : kKPrime) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKPrime(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "Kp " << c.x;
  }
}

// Λ'(0.3; 20, t = 0.5) has a skewness below 1e-4, where the normal law of its
// moments is off by 6e-6: the series gives it (MPFR value 0.42340750868925503)
// with flag 0, and the noncentral t through it.
TEST(Noncentral, LambdaPrimeNearlySymmetricIsTheSeries) {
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
TEST(Noncentral, StudentByCodeHoldsItsDigitsInBothTails) {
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
    const double v = RepartitionDistribution(std::string(Codetnc), 0, 0, 0, c.x, 0, c.nu, 0, 0, c.delta, 0, 1,
                                             1e-10, err);
    EXPECT_NEAR(v, c.valeur, std::max(1e-6 * c.valeur, 1e-11)) << c.x << " " << c.nu << " " << c.delta;
    EXPECT_EQ(err, 0);
  }
  // The accuracy asked reaches the value: the body point above to 1e-13.
  int16_t err = -1;
  EXPECT_NEAR(RepartitionDistribution(std::string(Codetnc), 0, 0, 0, 0.7, 0, 30, 0, 0, 0.5, 0, 1, 1e-12, err),
              0.57667528720471968919, 1e-13);
  EXPECT_EQ(err, 0);
  // At δ = 10 the series cannot carry a tenth of 1e-12 (its rounding charge):
  // the accuracy asked serves (mpmath 0.49095616908540167373).
  err = -1;
  EXPECT_NEAR(RepartitionDistribution(std::string(Codetnc), 0, 0, 0, 10, 0, 100, 0, 0, 10, 0, 1, 1e-12, err),
              0.49095616908540167373, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(Noncentral, KPrimeAtAnExactStalledSumIsNotRetried) {
  REQUIERT_BIBLIOTHEQUES();
  // The library reports status -1 (the sum stopped changing) with a value within
  // 1e-16 of the MPFR sum; the retries would lose 1.6e-10 of it.
  int16_t err = -1;
  EXPECT_NEAR(RepartitionKPrime(3, 8, 15, 2.5, 1e-13, err), 0.6589970902342509, 1e-14);
  EXPECT_EQ(err, 0);
}

double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

TEST(Noncentral, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1, e = 0;
  double b = 3, p = 1e-13;
  // A noncentrality below 1e-14 is the central law, with the Beta wrapper's flag.
  EXPECT_DOUBLE_EQ(RepartitionBetaNonCentree(0.3, 2, b, 1e-15, p, err), RepartitionBeta(0.3, 2, 3, e));
  EXPECT_EQ(err, 0);
  const int64_t appels = NombreAppels(BibliothequeNumerique::Elemfn, 2);
  EXPECT_EQ(RepartitionBetaNonCentree(0, 2, b, 1, p, err), 0);
  EXPECT_EQ(RepartitionBetaNonCentree(1, 2, b, 1, p, err), 1);
  double nu2 = 7;
  EXPECT_EQ(RepartitionFNonCentree(0, 3, nu2, 1, p, err), 0);
  EXPECT_EQ(NombreAppels(BibliothequeNumerique::Elemfn, 2), appels);
  EXPECT_EQ(RepartitionBetaNonCentree(0.3, 2, b, -1, p, err), -1);
  EXPECT_EQ(err, -1);

  // Caps and clamps written back to the caller's variables.
  b = 1e12;
  p = 5;
  RepartitionBetaNonCentree(0.3, 2, b, 1, p, err);
  EXPECT_EQ(b, 1e10);
  EXPECT_EQ(p, 1e-13);
  p = 2;
  RepartitionLambdaPrime(1, 5, 1, p, err);
  EXPECT_EQ(p, 1e-13);
  p = 0;
  RepartitionKhiDeuxNonCentree(1, 5, 1, p, err);
  EXPECT_EQ(p, 1e-13);
  double n2 = 2e10, n3 = 2e10;
  p = 1e-13;
  err = 0;
  const double k = RepartitionKDeux(1.2, 3, n2, n3, 2, p, err);
  EXPECT_EQ(n2, 1e10);
  EXPECT_EQ(n3, 1e10);
  e = 0;
  EXPECT_DOUBLE_EQ(k, RepartitionPsiDeux(1.2, 3, 1e100, 2, 1e-13, e));

  // K-square: ρ = 0 is the Beta wrapper's value; ρ = 1e-15 the same with 22.
  n2 = 5, n3 = 9;
  const double y = 3 * 1.2 / (3 * 1.2 + 9);
  err = -1;
  EXPECT_DOUBLE_EQ(RepartitionKDeux(1.2, 3, n2, n3, 0, p, err), RepartitionBeta(y, 1.5, 4.5, e));
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(RepartitionKDeux(1.2, 3, n2, n3, 1e-15, p, err), RepartitionBeta(y, 1.5, 4.5, e));
  EXPECT_EQ(err, 22);
  err = 0;
  EXPECT_EQ(RepartitionKDeux(1.2, 0, n2, n3, 1, p, err), 0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionKDeux(1e-15, 3, n2, n3, 1, p, err), 0);
  EXPECT_EQ(err, 0);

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

  // Psi-square.
  const double u = 1.7 * 4 / (1.7 * 4 + 9);
  EXPECT_DOUBLE_EQ(RepartitionPsiDeux(1.7, 4, 9, 0, 1e-13, err), RepartitionBeta(u, 2, 4.5, e));
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(RepartitionPsiDeux(1.7, 10, 3, 0, 1e-13, err), 1 - RepartitionPsiDeux(1 / 1.7, 3, 10, 0, 1e-13, e),
              1e-15);
  EXPECT_GT(RepartitionPsiDeux(1e6, 10, 3, 0, 1e-13, err), 0.999);
  EXPECT_EQ(RepartitionPsiDeux(1.7, 2e6, 9, 1, 1e-13, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_GT(RepartitionPsiDeux(1.7, 2e6, 9, 0, 1e-13, err), 0);
  EXPECT_EQ(err, 0);
  p = 1e-13;
  e = 0;
  const double chi = RepartitionKhiDeuxNonCentree(1.3, 4, 2, p, e);
  EXPECT_DOUBLE_EQ(RepartitionPsiDeux(1.3, 4, 2e9, 2, 1e-13, err), chi);
  EXPECT_EQ(err, 22);

  // Lambda-square.
  err = 0;
  EXPECT_DOUBLE_EQ(RepartitionLambdaDeux(1.3, 4, 6, 5e-15, 1e-13, err), RepartitionKhiDeux(5.2, 4, e));
  EXPECT_EQ(err, 22);
  err = -1;
  RepartitionLambdaDeux(1.3, 4, 6, 0, 1e-13, err);
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(RepartitionLambdaDeux(1.3, 4, 1e12, 2, 1e-13, err), RepartitionPsiDeux(1.3, 4, 1e100, 2, 1e-13, e));
  EXPECT_EQ(err, e);

  // Lambda-prime.
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(1.3, 1e10, 0.4, p, err), Phi(0.9));
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(0, 6, 1.5, p, err), RepartitionStudent(-1.5, 6, 0, e));
  EXPECT_DOUBLE_EQ(RepartitionLambdaPrime(0, 6, -1.5, p, err), 1 - RepartitionStudent(-1.5, 6, 0, e));

  // Noncentral chi-square.
  err = -1;
  EXPECT_DOUBLE_EQ(RepartitionKhiDeuxNonCentree(1.3, 4, 0, p, err), RepartitionKhiDeux(5.2, 4, e));
  EXPECT_EQ(err, 0);
  // Near 0 the law is computed, not cut: e^-1 P(chi2_4 <= 4e-15) and the
  // rest of the mixture (mpmath, 60 digits).
  EXPECT_NEAR(RepartitionKhiDeuxNonCentree(1e-15, 4, 2, p, err) / 7.3575888234288415269e-31, 1, 1e-12);
  EXPECT_EQ(err, 0);
}

// The noncentral chi-square by code 10 at noncentralities that its moment tails
// and its cut near 0 once decided or refused; x on the scale of chi-square / nu.
// References: the Poisson mixture of central chi-square tails summed in mpmath
// at 60 digits.
TEST(Noncentral, ChiSquareAtLargeNoncentralitiesAndInItsTails) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, nu, lambda, valeur;
  };
  const Cas cas[] = {
      {3001, 10, 30000, 0.50115149203883627599},
      {10001, 10, 100000, 0.50063075763765492722},
      {101.9, 1000, 100000, 0.92188902522754816422},
      // Below one degree of freedom the law has mass near 0.
      {6e-20, 0.3, 1, 0.00063986512394265332929},
      // Twelve standard deviations above the mean of chi-square with one degree
      // of freedom: 1 - 7.8e-6, not the moment tail's 1.
      {20, 1, 0.001, 0.9999921746696622756},
      // Far in the lower tail the value keeps its relative digits.
      {0.5, 10, 100, 2.6410586522068385516e-18},
      {0.5, 10, 1380, 6.687846650845884989e-273},
  };
  for (const Cas& c : cas) {
    double p = 1e-10;
    int16_t err = -1;
    const double v = RepartitionKhiDeuxNonCentree(c.x, c.nu, c.lambda, p, err);
    EXPECT_NEAR(v, c.valeur, std::fmin(1e-10, 1e-12 * c.valeur)) << c.x << " " << c.nu << " " << c.lambda;
    EXPECT_EQ(err, 0);
  }
}

// The central F law's lower tail: after the exchange of degrees of freedom
// (df1 > df2) it was 1 minus a ratio near 1, or 0 by the moments' exit, and
// below u = 1e-16 it was 0. References: mpmath's regularized incomplete beta
// I_u(df1/2, df2/2), u = df1 x/(df1 x + df2), at 40 digits.
TEST(Noncentral, CentralFLowerTailKeepsItsDigits) {
  REQUIERT_BIBLIOTHEQUES();
  const double cases[][4] = {
      {0.001, 10, 3, 1.0941043955274874291e-12},  {1e-10, 10, 3, 1.1140046276182323838e-47},
      {1e-10, 50, 2, 8.8817836418897580519e-216}, {1e-50, 3, 10, 1.4827020794964067056e-75},
      {1e-20, 1, 10, 7.7821676793206210123e-11},
  };
  for (const auto& c : cases) {
    int16_t err = -1;
    EXPECT_NEAR(RepartitionPsiDeux(c[0], c[1], c[2], 0, 1e-10, err) / c[3], 1.0, 1e-12) << c[0] << " " << c[1];
    EXPECT_EQ(err, 0);
  }
}

TEST(CorrelationDistributions, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0, e = 0;
  double p = 1e-13;
  const double r = 0.4, t = r * std::sqrt(12 / (1 - r * r));
  EXPECT_DOUBLE_EQ(RepartitionCorrelationSimple(r, 11, 12, 0, p, err), RepartitionStudent(t, 12, 0, e));
  EXPECT_EQ(RepartitionCorrelationSimple(-1, 11, 12, 0.3, p, err), 0);
  EXPECT_EQ(RepartitionCorrelationSimple(1, 11, 12, 0.3, p, err), 1);
  EXPECT_EQ(RepartitionCorrelationSimple(0.2, 0, 12, 0.3, p, err), -1);
  EXPECT_EQ(err, -1);
  err = 0;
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

// NaN, infinities, negative degrees of freedom or noncentralities and 1e300
// give a number (the failure value or a probability), never NaN or a hang.
TEST(Noncentral, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  const double inf = std::numeric_limits<double>::infinity();
  const double mauvais[] = {std::nan(""), inf, -inf, -1, 0, 1e300};
  const double bons[] = {0.6, 3, 5, 7, 2};
  for (int arg = 0; arg < 5; ++arg) {
    for (double v : mauvais) {
      double a[5];
      for (int i = 0; i < 5; ++i) a[i] = i == arg ? v : bons[i];
      SCOPED_TRACE(testing::Message() << "argument " << arg << " = " << v);
      double p = 1e-13, b = a[2], n2 = a[2], n3 = a[3];
      int16_t err = 0;
      const double valeurs[] = {
          RepartitionBetaNonCentree(a[0], a[1], b, a[4], p, err),
          RepartitionFNonCentree(a[0], a[1], a[2], a[4], p, err),
          RepartitionBetaDoublementNonCentree(a[0], a[1], a[2], a[3], a[4], p, err),
          RepartitionFDoublementNonCentree(a[0], a[1], a[2], a[3], a[4], p, err),
          RepartitionStudentDoublementNonCentree(a[0], a[1], a[3], a[4], p, err),
          RepartitionKDeux(a[0], a[1], n2, n3, a[4], p, err),
          RepartitionKPrime(a[0], a[1], a[2], a[4], p, err),
          RepartitionKPrimeApprochee(a[0], a[1], a[2], a[4], 0.001, err),
          RepartitionStudentNonCentree(a[0], a[1], a[4], p, err),
          RepartitionPsiDeux(a[0], a[1], a[2], a[4], p, err),
          RepartitionLambdaDeux(a[0], a[1], a[2], a[4], p, err),
          RepartitionLambdaPrime(a[0], a[1], a[4], p, err),
          RepartitionKhiDeuxNonCentree(a[0], a[1], a[4], p, err),
          RepartitionCorrelationSimple(a[0], a[1], a[2], a[4] / 10, p, err),
          RepartitionCorrelationMultiple(a[0], a[1], a[2], a[4] / 10, p, err),
          RepartitionCorrelationCarreMultiple(a[0], a[1], a[2], a[4] / 10, p, err),
      };
      for (double x : valeurs) EXPECT_TRUE(std::isfinite(x));
    }
  }
}

}  // namespace
