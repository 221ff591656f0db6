#include "app/distributions/evaluation/noncentral_chi_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/gamma_powers.h"
#include "built_libraries.h"
#include "finite_values.h"
#include "law_operations.h"

namespace {

// Poisson and negative-binomial mixture sums computed with MPFR at 320 bits
// (/tmp/d19ref/ref.cpp: the incomplete beta ratio by its continued fraction,
// the incomplete gamma by mpfr_gamma_inc; terms summed until below 1e-45):
//   χ'²/ν            Σ Pois(j; λ/2) P(ν/2 + j, νx/2)
//   Psi-square       Σ NB_j(ν2/2; ν2/(ν2 + θ)) I_u(ν1/2 + j, ν2/2 + j), u = ν1x/(ν1x + ν2 + θ)
//   Lambda-square    Σ NB_j(ν2/2; ν2/(ν2 + λ)) P(χ²(ν1 + 2j) <= ν1 x)
//   K-square         Σ NB_j(n2/2; n2/(n2 + ρ)) I_y(n1/2 + j, n3/2), y = n1x/(n1x + n3)
TEST(KhiDeuxNonCentree, AgainstMixtureSums) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas3 {
    double x, a, b, valeur;
  };
  struct Cas4 {
    double x, a, b, c, valeur;
  };
  struct Cas5 {
    double x, a, b, c, d, valeur;
  };
  constexpr Cas3 kKhiDeux[] = {{1.5, 4, 3, 0.48795643378671533},
                               {0.8, 10, 2, 0.23943579874117862},
                               {3, 2, 5, 0.49706335348290481},
                               {1.1, 30, 12, 0.19709858734204966}};
  constexpr Cas4 kPsi[] = {{1.5, 3, 10, 2, 0.51198115636511743},
                           {0.8, 1, 6, 4, 0.14186311807109103},
                           {3, 5, 8, 6, 0.71899234398014422},
                           {1, 2, 15, 1, 0.45466959921456729}};
  constexpr Cas4 kLambda[] = {{1.5, 3, 10, 2, 0.54674925731193336},
                              {0.8, 5, 6, 4, 0.17778604015302704},
                              {2.5, 2, 20, 6, 0.3512740931053443},
                              {1, 8, 4, 3, 0.34247099466454439}};
  constexpr Cas5 kKDeux[] = {{1.5, 3, 10, 12, 2, 0.51868170167574801},
                             {0.8, 2, 6, 20, 4, 0.17929827226146555},
                             {2.5, 5, 8, 9, 6, 0.58679458425888309},
                             {1, 4, 30, 15, 1, 0.45242631566474456}};
  constexpr double kTol = 1e-10;
  for (const Cas3& c : kKhiDeux) {
    double p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKhiDeuxNonCentree(c.x, c.a, c.b, p, err), c.valeur, kTol) << "ki2nc " << c.x;
  }
  for (const Cas4& c : kPsi) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionPsiDeux(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "ps2 " << c.x;
  }
  for (const Cas4& c : kLambda) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionLambdaDeux(c.x, c.a, c.b, c.c, 1e-13, err), c.valeur, kTol) << "L2 " << c.x;
  }
  for (const Cas5& c : kKDeux) {
    double n2 = c.b, n3 = c.c, p = 1e-13;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKDeux(c.x, c.a, n2, n3, c.d, p, err), c.valeur, kTol) << "K2 " << c.x;
  }
}

// n3 = 1: the law has no mean, and the cut-offs at 20 and 200 standard
// deviations, reading the formulas' mean of -1001, gave F = 1 over all the
// support. References: given V2, the noncentral F mixture over its Poisson
// weights; over V2 the weights are negative binomial (shape n2/2, odds rho/n2),
// F = Σ_j w_j I_y(n1/2 + j, n3/2) at y = n1 x/(n1 x + n3), by mpmath at 30
// digits; to the series' accuracy of 1e-10.
TEST(KhiDeuxNonCentree, KSquareWithoutMomentsIsNotCutOff) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas { double x, F; };
  const Cas cas[] = {
      {1e-6, 2.0121626535769571e-5}, {0.1, 0.0063628051341718117}, {1, 0.020114930047555959}};
  for (const Cas& c : cas) {
    double n2 = 1, n3 = 1, p = 1e-10;
    int16_t err = 0;
    EXPECT_NEAR(RepartitionKDeux(c.x, 1, n2, n3, 1000, p, err), c.F, 1e-10) << c.x;
    EXPECT_NEAR(QueueKDeux(c.x, 1, 1, 1, 1000, 1e-10, true, err), 1 - c.F, 1e-9) << c.x;
    EXPECT_EQ(err, 0);
  }
}

TEST(KhiDeuxNonCentree, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = -1, e = 0;
  // Caps and clamps written back to the caller's variables.
  double p = 0;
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
TEST(KhiDeuxNonCentree, AtLargeNoncentralitiesAndInItsTails) {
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
TEST(KhiDeuxNonCentree, CentralFLowerTailKeepsItsDigits) {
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

// The Psi-square density rows, and the Psi law's at z² (2z·f(z²)), summed to
// 1e-11 where 1e-5 left them 1e-5 off. mpmath at 30 digits: the chi-square
// mixture ∫ f_W(w)·(ν1 w/ν2)·f_χ'²(ν1, θw/ν2)(x ν1 w/ν2) dw, the noncentral
// chi-square density in its Bessel form.
TEST(KhiDeuxNonCentree, PsiSquareDensityRowsToTheirSeriesAccuracy) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Cas {
    const char* code;
    double n1, n2, theta, x, valeur;
  } const kCas[] = {
      {"ps2", 3, 4, 1, 1.5, 0.25831319782209614231},
      {"ps2", 5, 100, 50, 0.1, 3.5204891575525458882e-10},
      {"ps2", 2, 7, 20, 4, 0.02987106912000816809},
      {"ps2", 10, 3, 200, 12, 0.0021010138445698224996},
      {"ps2", 4, 30, 3, 0.7, 0.3768022389064739515},
      {"psi", 3, 4, 1, 1.2, 0.64841127481787670555},
      {"psi", 2, 7, 20, 2.0, 0.11948427648003267236},
  };
  for (const Cas& c : kCas) {
    const operations_loi::Valeur d = operations_loi::D(c.code, {c.n1, c.n2, 0, 0, c.theta, 0, 1}, c.x);
    EXPECT_TRUE(d.ok) << c.code << ' ' << c.x;
    EXPECT_NEAR(d.v / c.valeur, 1, 1e-10) << c.code << ' ' << c.x;
  }
}

// Far in the lower tail, where the mixture's first beta ratios underflow (a
// first shape of 500), z² is below the doubles or x is a subnormal. mpmath at 40 digits: the
// Psi-square mixture Σ NB_j(ν2/2; ν2/(ν2 + θ)) I_y(ν1/2 + j, ν2/2 + j), y =
// ν1x/(ν1x + ν2 + θ), betainc for each ratio, at x = z² for the Psi law.
TEST(KhiDeuxNonCentree, PsiSquareBelowTheDoubles) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Cas {
    const char* code;
    double n1, n2, theta, x, valeur;
  } const kCas[] = {
      {"ps2", 1000, 0.5, 1, 0.00042458066361935872, 9.9999999999987590703e-301},
      {"ps2", 1000, 0.5, 1, 0.00047185892645495092, 9.99999999999e-281},
      {"ps2", 1000, 1, 1, 0.00066153649566931495, 1.0000039336366e-280},
      {"ps2", 1000, 7.3, 1, 0.0026029410524095291, 1.00017158739363e-300},
      {"psi", 0.5, 2, 3, 1e-200, 2.2493653007613963216e-101},
      {"psi", 1, 1, 0, 1e-200, 6.3661977236758134308e-201},
      {"psi", 1, 1, 1, 1e-155, 3.1830988618379067154e-156},
      // Σ Pois(j; λ/2)·P(ν/2 + j, x/2) by gammainc, x a subnormal (the double's own value).
      {"ki2nc", 0.5, 0, 100, 2e-313, 1.1966160430023114235e-100},
  };
  for (const Cas& c : kCas) {
    const operations_loi::Valeur f = operations_loi::F(c.code, {c.n1, c.n2, 0, 0, c.theta, 0, 1}, c.x);
    EXPECT_TRUE(f.ok) << c.code << ' ' << c.x;
    EXPECT_NEAR(f.v / c.valeur, 1, 1e-9) << c.code << ' ' << c.x;
    const operations_loi::Valeur q = operations_loi::Q(c.code, {c.n1, c.n2, 0, 0, c.theta, 0, 1}, c.valeur);
    EXPECT_TRUE(q.ok) << c.code << ' ' << c.x;
    EXPECT_NEAR(q.v / c.x, 1, 1e-9) << c.code << ' ' << c.x;
  }
  // The quantile of 1e-100 is a subnormal, the double nearest it (mpmath:
  // F there is 1e-100·(1 + 3.6e-12), at the next double up 1 + 1.6e-11).
  const operations_loi::Valeur q = operations_loi::Q("ki2nc", {0.5, 0, 0, 0, 100, 0, 1}, 1e-100);
  EXPECT_TRUE(q.ok);
  EXPECT_EQ(q.v, 9.7546279838214016e-314);
}

TEST(KhiDeuxNonCentree, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  VerifieValeursFinies([](const double (&a)[5]) {
    double p = 1e-13, n2 = a[2], n3 = a[3];
    int16_t err = 0;
    return std::vector<double>{
        RepartitionKDeux(a[0], a[1], n2, n3, a[4], p, err),
        RepartitionPsiDeux(a[0], a[1], a[2], a[4], p, err),
        RepartitionLambdaDeux(a[0], a[1], a[2], a[4], p, err),
        RepartitionKhiDeuxNonCentree(a[0], a[1], a[4], p, err),
    };
  });
}

}  // namespace
