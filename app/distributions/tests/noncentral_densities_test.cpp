#include "app/distributions/evaluation/noncentral_densities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/evaluation/bessel_laws.h"
#include "app/distributions/evaluation/correlation_densities.h"
#include "app/distributions/evaluation/correlation_distributions.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_beta.h"
#include "app/distributions/evaluation/noncentral_chi_square.h"
#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/families/gamma_powers.h"
#include "built_libraries.h"
#include "finite_values.h"

namespace {

// F(ν1, ν2) density written out with lgamma.
double DensiteF(double x, double n1, double n2) {
  const double a = n1 / 2, b = n2 / 2;
  return std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(n1 / n2) +
                  (a - 1) * std::log(x) - (a + b) * std::log1p(n1 * x / n2));
}
double DensiteT(double t, double n) {
  return std::exp(std::lgamma((n + 1) / 2) - std::lgamma(n / 2) - 0.5 * std::log(n * M_PI) -
                  (n + 1) / 2 * std::log1p(t * t / n));
}
// The noncentral F density as its Poisson(λ/2) mixture of scaled F densities,
// each term from lgamma in long double.
double MelangeF(double x, double n1, double n2, double l) {
  long double s = 0;
  for (int j = 0; j < 3000; ++j) {
    const long double lw = -l / 2 + j * std::log(l / 2) - std::lgamma(j + 1.0);
    const double a = n1 / 2 + j;
    // density of the noncentral term: (ν1/(ν1 + 2j))·f_F(ν1+2j, ν2)(x ν1/(ν1 + 2j))
    const double c = n1 / (n1 + 2 * j);
    s += std::exp(lw) * c * DensiteF(x * c, 2 * a, n2);
  }
  return double(s);
}

TEST(DensitePsiDeux, CentralIsTheFDensityAndTheTwoTermForm) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (double x : {0.3, 1.0, 2.7}) {
    EXPECT_NEAR(DensitePsiDeux(x, 3, 8, 0, 1e-4, err), DensiteF(x, 3, 8), 1e-13);
    EXPECT_NEAR(DensitePsiDeux(x, 8, 3, 0, 1e-4, err), DensiteF(x, 8, 3), 1e-13);
  }
  EXPECT_EQ(err, 0);
  EXPECT_EQ(DensitePsiDeux(0, 8, 3, 0, 1e-4, err), -1);
  EXPECT_EQ(err, 0);
  // ν1 = 1: the law of (√θ + T)², T Student with ν2 degrees of freedom.
  const double x = 1, th = 4, n2 = 6;
  EXPECT_NEAR(DensitePsiDeux(x, 1, n2, th, 1e-4, err),
              (DensiteT(std::sqrt(x) - std::sqrt(th), n2) + DensiteT(-std::sqrt(x) - std::sqrt(th), n2)) /
                  (2 * std::sqrt(x)),
              1e-13);
  for (double tol : {1.0, 1e-12}) {
    err = 0;
    EXPECT_EQ(DensitePsiDeux(1, 3, 8, 2, tol, err), -1);
    EXPECT_EQ(err, -1);
  }
}

TEST(DensiteFNonCentree, PoissonMixtureAndItsLimits) {
  REQUIERT_BIBLIOTHEQUES();
  for (double l : {0.5, 10.0, 60.0, 190.0}) {
    for (double x : {0.4, 2.0, 9.0}) {
      double n2 = 12;
      int16_t err = 0;
      const double ref = MelangeF(x, 4, 12, l);
      EXPECT_NEAR(DensiteFNonCentree(x, 4, n2, l, 0, 0, 0, err), ref, 1e-10 * std::max(1.0, ref))
          << l << " " << x;
      EXPECT_EQ(err, 0);
    }
  }
  int16_t err = 0;
  double n2 = 12, loc = 0, s = 0, dfa = 0, m = 0, v = 0;
  CalculeParametresApproximation("Fnc", 0.001, 4, 12, 0, 0, 250, loc, s, dfa, m, v);
  const double attendu = DensitePsiDeux((70 - loc) / s, dfa, 12, 0, 1e-4, err) / s;
  EXPECT_DOUBLE_EQ(DensiteFNonCentree(70, 4, n2, 250, loc, s, dfa, err), attendu);
  EXPECT_EQ(err, 22);
  err = 0;
  n2 = 2e6;
  int16_t e = 0;
  EXPECT_DOUBLE_EQ(DensiteFNonCentree(1.5, 4, n2, 3, 0, 0, 0, err), DensitePsiDeux(1.5, 4, 1e100, 3, 1e-4, e));
  EXPECT_EQ(err, 22);
  n2 = 12;
  EXPECT_NEAR(DensiteFNonCentree(1.5, 4, n2, 0, 0, 0, 0, err), DensiteF(1.5, 4, 12), 1e-14);
}

// The noncentral chi-square density, against its Bessel form
// e^(-(x+lambda)/2) (x/lambda)^(nu/4-1/2) I_(nu/2-1)(sqrt(lambda x)) / 2 in
// mpmath at 50 digits (the central density at lambda = 0), directly and as the
// Psi-square law of infinite second degrees of freedom at x / nu.
TEST(DensiteKhiDeuxNonCentree, AgreesWithTheBesselForm) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double x, nu, lambda, valeur;
  };
  const Cas cas[] = {
      {100, 100, 0, 0.028162503162595412706},
      {100010, 10, 100000, 0.00063076499640905145461},
      {30010, 10, 30000, 0.0011515368173582307602},
      {3000, 10, 1000, 1.8365866172132720052e-118},
      {1e-20, 0.3, 1, 8787975201765717.5558},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteKhiDeuxNonCentree(c.x, c.nu, c.lambda, err) / c.valeur, 1, 1e-12) << c.x;
    EXPECT_EQ(err, 0);
    const double psi = DensitePsiDeux(c.x / c.nu, c.nu, 1e100, c.lambda, 1e-5, err);
    EXPECT_NEAR(psi / (c.nu * c.valeur), 1, 1e-12);
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(DensiteKhiDeuxNonCentree(0, 1, 2, err), -1);  // unbounded at 0
  EXPECT_NEAR(DensiteKhiDeuxNonCentree(0, 2, 2, err), 0.5 * std::exp(-1.0), 1e-16);
  EXPECT_EQ(DensiteKhiDeuxNonCentree(0, 3, 2, err), 0);
  EXPECT_EQ(DensiteKhiDeuxNonCentree(-1, 3, 2, err), -1);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(DensiteKhiDeuxNonCentree(1, 0, 2, err), -1);
  EXPECT_EQ(err, -1);
}

TEST(NoncentralDensities, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0, e = 0;
  for (double x : {-2.0, -0.3, 0.7, 3.0})
    EXPECT_NEAR(DensiteStudentNonCentree(x, -1.5, 7, 0, 0, 0, 0, err),
                DensiteStudentNonCentree(-x, 1.5, 7, 0, 0, 0, 0, e), 1e-15);
  EXPECT_DOUBLE_EQ(DensiteStudentNonCentree(0.7, 0, 7, 0, 0, 0, 0, err), DensiteT(0.7, 7));
  EXPECT_DOUBLE_EQ(DensiteKPrime(0.7, 0, 5, 7, 0, 0, 0, 0, err), DensiteT(0.7, 7));
  EXPECT_NEAR(DensiteLambdaPrime(0.7, 0, 5, 0, 1, 0, err), std::exp(-0.245) / std::sqrt(2 * M_PI), 1e-15);
  EXPECT_EQ(err, 0);

  double n2 = 1e12, n3 = 9;
  DensiteKDeux(1, 3, n2, n3, 2, 0, 0, 0, err);
  EXPECT_EQ(n2, 1e10);
  n2 = 5;
  double autre = 50;
  EXPECT_DOUBLE_EQ(DensiteKDeux(1.2, 3, n2, n3, 0, 0, 0, 0, err), DensiteKDeux(1.2, 3, autre, n3, 0, 0, 0, 0, e));
  n2 = 6;
  err = 0;
  EXPECT_EQ(DensiteLambdaDeux(0, 3, n2, 1, 0, 0, 0, err), 0);
  EXPECT_EQ(DensiteLambdaDeux(0, 2, n2, 1, 0, 0, 0, err), -1);
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(DensiteLambdaDeux(1.3, 3, n2, 0, 0, 0, 0, err), DensitePsiDeux(1.3, 3, 1e100, 0, 1e-4, e));

  // No value below the shift of the approximation: -1, the flag not marked usable.
  err = 5;
  EXPECT_EQ(DensiteApprochee(0.5, 1, 2, 4, 0, 0, err), -1);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(DensiteApprochee(0.5, 1, 2, 4, 6, 0, err), -1);
  EXPECT_EQ(err, 0);
  // Degrees of freedom 0: the normal law of the fit.
  EXPECT_NEAR(DensiteApprochee(2, 1, 2, 0, 0, 0, err), std::exp(-0.125) / std::sqrt(2 * M_PI) / 2, 1e-15);
  EXPECT_EQ(err, 22);
  EXPECT_EQ(DensiteApprochee(2, 1, 0, 0, 0, 0, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_NEAR(DensiteApprochee(3, 1, 2, 4, 0, 0, err), DensiteKhiDeuxReduite(1, 4, e) / 2, 1e-15);
  EXPECT_EQ(err, 22);
}

TEST(CorrelationDensities, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0, e = 0;
  const double r = 0.35, t = r * std::sqrt(12 / (1 - r * r)), J = std::sqrt(12.0) * std::pow(1 - r * r, -1.5);
  EXPECT_NEAR(DensiteCorrelationSimple(r, 10, 12, 0, 0, 0, 0, 0, err), DensiteT(t, 12) * J, 1e-14);
  EXPECT_EQ(DensiteCorrelationSimple(1, 10, 3, 0.2, 0, 0, 0, 0, err), 0);
  EXPECT_EQ(DensiteCorrelationSimple(1, 10, 2, 0.2, 0, 0, 0, 0, err), -1);
  EXPECT_EQ(DensiteCorrelationSimple(1.1, 10, 3, 0.2, 0, 0, 0, 0, err), -1);
  EXPECT_EQ(err, 0);
  EXPECT_DOUBLE_EQ(DensiteCorrelationMultiple(0.5, 4, 20, 0.6, err), DensiteCorrelationCarreMultiple(0.25, 4, 20, 0.36, e));
  EXPECT_EQ(DensiteCorrelationCarreMultiple(0.3, 1, 20, 0.36, err), -1);
  EXPECT_EQ(err, -1);

  for (double x : {0.4, 2.0, 5.5}) {
    err = 3;
    EXPECT_DOUBLE_EQ(DensiteBesselType1(x, 3, 0.5, 0, 0, 0, err), DensiteKhiDeuxEchelle(x, 6, 0.5, e));
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(DensiteBesselType1(x, 3, 1, 0, 0, 0, err), DensiteBesselType1(x, 3, 0, 0, 0, 0, e));
  }
  // Type 2, 1.3·S - 0.3·T with S, T χ²(3), has its value at 0 and in both
  // tails, flag 0. mpmath at 40 digits, the closed form with rates l = 1/2.6,
  // m = 1/0.6: (lm)^k/(√π Γ(k)) (|z|/(l+m))^(k-1/2) e^((m-l)z/2) K_(k-1/2)((l+m)|z|/2).
  struct Cas {
    double x, attendu;
  };
  for (const Cas& c : {Cas{0, 0.15530035953814021026}, Cas{-4, 0.00054465662165153921971},
                       Cas{12, 0.0069600794495236425224}}) {
    err = 3;
    EXPECT_NEAR(DensiteBesselType2(c.x, 3, 0.3, 0, 0, 0, err) / c.attendu, 1, 1e-12) << c.x;
    EXPECT_EQ(err, 0);
  }
}

// The Bessel laws' densities have total mass 1 and the mean of their cumulants.
TEST(CorrelationDensities, BesselDensitiesAreLawsWithTheirMean) {
  REQUIERT_BIBLIOTHEQUES();
  for (const char* code : {"Bess1", "Bess2"}) {
    SCOPED_TRACE(code);
    const bool un = std::string(code) == "Bess1";
    const double c = 0.3, n = 3;
    int16_t err = 0;
    const double m = MomentsDistribution(code, "", 0, 0, n, 0, 0, c, 0, 1).moyenne.valeur;
    const double bas = un ? 0 : -80, haut = 200;
    const int N = 200000;
    const double h = (haut - bas) / N;
    long double masse = 0, moyenne = 0;
    for (int i = 0; i <= N; ++i) {
      const double x = bas + i * h;
      double f = un ? DensiteBesselType1(x, n, c, 0, 0, 0, err) : DensiteBesselType2(x, n, c, 0, 0, 0, err);
      if (f < 0 || err == 22) f = 0;  // the end without a value
      const double w = (i == 0 || i == N) ? 1 : (i % 2 ? 4 : 2);
      masse += w * f;
      moyenne += w * x * f;
    }
    EXPECT_NEAR(double(masse * h / 3), 1, 1e-7);
    EXPECT_NEAR(double(moyenne * h / 3), m, 1e-6);
  }
}

// F(b) − F(a) of each noncentral and correlation law equals the Simpson
// integral of its density over [a, b].
TEST(NoncentralDensities, DistributionFunctionsAreIntegralsOfTheDensities) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* nom;
    std::function<double(double, int16_t&)> f, F;
    double a, b;
    double tolerance = 1e-7;
  };
  const double p0 = 1e-10;
  auto P = [p0]() { return p0; };
  const Cas cas[] = {
      {"ps2", [](double x, int16_t& e) { return DensitePsiDeux(x, 3, 10, 2, 1e-10, e); },
       [](double x, int16_t& e) { return RepartitionPsiDeux(x, 3, 10, 2, 1e-10, e); }, 0.2, 4},
      {"ki2nc", [](double x, int16_t& e) { return DensitePsiDeux(x, 4, 1e100, 3, 1e-10, e); },
       // The series' logarithms at ν2 = 1e10 (terms of 1e11 that cancel) hold about 1e-6.
       [&](double x, int16_t& e) { double p = P(); return RepartitionKhiDeuxNonCentree(x, 4, 3, p, e); }, 0.3, 3, 5e-6},
      {"Fnc", [](double x, int16_t& e) { double n2 = 10; return DensiteFNonCentree(x, 3, n2, 2, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionFNonCentree(x, 3, 10, 2, p, e); }, 0.2, 4},
      {"Bnc", [](double x, int16_t& e) { return DensiteBetaNonCentree(x, 2, 3, 1.5, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double b = 3, p = P(); return RepartitionBetaNonCentree(x, 2, b, 1.5, p, e); }, 0.1,
       0.8},
      {"K2", [](double x, int16_t& e) { double n2 = 10, n3 = 12; return DensiteKDeux(x, 3, n2, n3, 2, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double n2 = 10, n3 = 12, p = P(); return RepartitionKDeux(x, 3, n2, n3, 2, p, e); },
       0.2, 4},
      {"L2", [](double x, int16_t& e) { double n2 = 10; return DensiteLambdaDeux(x, 3, n2, 2, 0, 0, 0, e); },
       [](double x, int16_t& e) { return RepartitionLambdaDeux(x, 3, 10, 2, 1e-10, e); }, 0.2, 4},
      {"Lp", [](double x, int16_t& e) { return DensiteLambdaPrime(x, 1, 10, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionLambdaPrime(x, 10, 1, p, e); }, -1.5, 3},
      {"Kp", [](double x, int16_t& e) { return DensiteKPrime(x, 1, 10, 12, 0, 0, 0, 0, e); },
       [](double x, int16_t& e) { return RepartitionKPrime(x, 10, 12, 1, 1e-10, e); }, -1.5, 3},
      {"tnc", [](double x, int16_t& e) { return DensiteStudentNonCentree(x, 1, 10, 0, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionStudentNonCentree(x, 10, 1, p, e); }, -1.5, 3},
      {"R", [](double x, int16_t& e) { return DensiteCorrelationSimple(x, 10, 12, 0.4, 0, 0, 0, 0, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionCorrelationSimple(x, 10, 12, 0.4, p, e); }, -0.3,
       0.8},
      {"R2M", [](double x, int16_t& e) { return DensiteCorrelationCarreMultiple(x, 4, 20, 0.36, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionCorrelationCarreMultiple(x, 4, 20, 0.36, p, e); },
       0.05, 0.8},
      {"RM", [](double x, int16_t& e) { return DensiteCorrelationMultiple(x, 4, 20, 0.6, e); },
       [&](double x, int16_t& e) { double p = P(); return RepartitionCorrelationMultiple(x, 4, 20, 0.6, p, e); }, 0.2,
       0.9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    int16_t err = 0;
    const int N = 4000;
    const double h = (c.b - c.a) / N;
    long double s = 0;
    for (int i = 0; i <= N; ++i) s += ((i == 0 || i == N) ? 1 : (i % 2 ? 4 : 2)) * c.f(c.a + i * h, err);
    EXPECT_EQ(err, 0);
    int16_t e = 0;
    EXPECT_NEAR(double(s * h / 3), c.F(c.b, e) - c.F(c.a, e), c.tolerance);
  }
}

// The noncentral t and Lambda-prime densities against mpmath at 40 digits,
// mostly where the point and the noncentrality have opposite signs (the
// alternating side of their series), down to 1e-288, and at ν ≤ 0.5. The
// noncentral t is e^(-δ²/2)·ν^(ν/2)/(√π 2^((ν-1)/2) Γ(ν/2))·(ν + x²)^(-(ν+1)/2)
// ·∫ u^ν e^(-u²/2 + a·u) du with a = δx/√(ν + x²), the integral taken both as
// Γ(ν + 1) e^(a²/4) D_(-ν-1)(-a) (mpmath.pcfd) and by mpmath.quad, which agree
// to 25 digits; the Lambda-prime is φ(x)·(ν/(ν + δ²))^(ν/2)·E[e^(xδχ/√(ν+δ²))]
// for χ a chi variable with ν degrees of freedom, its expectation by mpmath.quad
// in ln u split about the peak (the first three rows of the Lambda-prime checked
// by the direct integral ∫ φ(x - δs) g(s) ds of the law's definition too).
TEST(NoncentralDensities, TKindDensitiesAgainstIndependentValues) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double nu, delta, x, attendu;
  };
  const Cas tnc[] = {
      {0.3, 0.1, -3.0, 0.022334921210610817925},     {0.3, 15.0, -1.0, 3.5222831723692156879e-52},
      {0.5, 1.0, -0.1, 0.13973996545887284261},      {0.5, 0.1, -1e6, 1.4399136716787144676e-10},
      {0.5, 10.0, -30.0, 5.0265145084754642188e-27}, {0.7, 10.0, -1e6, 4.6825406789326540025e-35},
      {1.0, 5.0, -100.0, 4.2655822201456683305e-12}, {1.0, 15.0, -5.0, 7.7387489034188265959e-54},
      {2.5, 15.0, -1000.0, 1.2531660770447557771e-63}, {5.0, 5.0, -3.0, 9.0045558262556307412e-11},
      {5.0, 10.0, -3.0, 1.4023900450227625769e-28}, {30.0, 10.0, -1e6, 4.222410798518444686e-202},
      {1000.0, 10.0, -1.0, 2.1766422605571065194e-27}, {1000.0, 0.1, -30.0, 1.3725222553195906175e-141},
      {5.0, 1.0, -1e48, 3.426060069052582904e-288},  {30.0, 1.0, -1e9, 9.5787777240544191534e-260},
      {5.0, -15.0, 2.0, 1.1126142243543400988e-55},  {1000.0, -10.0, 5.0, 2.1267329451167801847e-49},
      {5.0, 1.0, 2.0, 0.21140643469129709067},       {0.5, 1.0, 2.0, 0.10410290887386327904},
      {30.0, 5.0, 7.0, 0.091841399167375238046},
  };
  for (const Cas& c : tnc) {
    int16_t err = 0;
    const double v = DensiteStudentNonCentree(c.x, c.delta, c.nu, 0, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-11) << c.nu << " " << c.delta << " " << c.x;
  }
  const Cas lp[] = {
      {2.5, 5.0, -3.0, 1.3399193969394565234e-5},  {0.5, 1.0, -2.0, 0.024070978993106979379},
      {10.0, 20.0, -1.0, 1.2426712940159875475e-10}, {1.0, 30.0, -0.5, 0.0082028157147719501347},
      {30.0, 3.0, -5.0, 2.3570004811091812375e-13}, {0.3, 2.0, -4.0, 5.1289564278354272384e-5},
      {5.0, -5.0, 3.0, 6.0912259056598399092e-7},  {10.0, 1.5, 2.0, 0.33201490495055328426},
      // Past the series' cap, where the factor's integral takes over; the
      // same values from the direct integral.
      {0.3, 30.0, 300.0, 4.9465036452593322233e-10}, {0.3, 5.0, 100.0, 1.0624801068767597146e-28},
  };
  for (const Cas& c : lp) {
    int16_t err = 0;
    const double v = DensiteLambdaPrime(c.x, c.delta, c.nu, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-11) << c.nu << " " << c.delta << " " << c.x;
  }
}

// The K-prime density at points of the sign opposite to δ, against mpmath at
// 40 digits: t(x; ν2)·(ν1/(ν1 + δ²))^(ν1/2)·E[(1 + 2w√(Y(1-Y)))^(-(ν1+ν2+1)/2)]
// with w = |δx|/√((ν2 + x²)(ν1 + δ²)) and Y a beta((ν2+1)/2, ν1/2) variable,
// the expectation by mpmath.quad in the logit of Y; each row agrees within
// 1e-13 with the law's definition E[f(x; ν2, δS)] (f the noncentral t density
// by mpmath.pcfd, S = √(χ²(ν1)/ν1)) by mpmath.quad.
TEST(NoncentralDensities, KPrimeDensityAgainstIndependentValues) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double nu1, nu2, delta, x, attendu;
  };
  const Cas cas[] = {
      {2.5, 10, 25, -10, 4.3110294724752095103e-11}, {5, 10, 15, -100, 8.5375365849800233699e-24},
      {0.5, 0.5, 1, -100, 9.0398002384782108328e-5}, {5, 10, 25, -10, 4.6520617998001962634e-14},
      {5, 1, 15, -10, 3.7335197064162075908e-8},     {30, 3, 8, -5, 1.0257223661936834083e-12},
      {5, 10, -5, 100, 1.7901556996888990492e-21},   {5, 0.01, 1, -2, 8.7100849107420178e-4},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double v = DensiteKPrime(c.x, c.delta, c.nu1, c.nu2, 0, 0, 0, 1, err);
    EXPECT_EQ(err, 0) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
  }
}

// The correlation law near ρ = ±1, where the K-prime density and its
// distribution function meet a large noncentrality (δ = 67 at n = 10, ρ =
// .999): the density by Hotelling's form (n - 2)Γ(n - 1)(1 - ρ²)^((n-1)/2)
// (1 - r²)^((n-4)/2) ₂F₁(1/2, 1/2; n - 1/2; (1 + ρr)/2) / (√(2π) Γ(n - 1/2)
// (1 - ρr)^(n-3/2)) by mpmath at 30 digits (50 for the first row), the
// distribution function as its integral by mpmath.quad on 150 panels
// (the upper tail for a value near 1), each agreeing with a coarser grid.
TEST(CorrelationDensities, NearPlusOrMinusOneAgainstHotellingsForm) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double n, rho, r, densite;
  };
  const Cas cas[] = {
      {10, 0.999, 0.999, 555.70761022396507544},
      {10, -0.999, -0.999, 555.7076102239649},
      {3, 0.999, 0.9999, 1369.6797426782714},
      {5, -0.999, -0.999, 331.5889938606606},
      {50, 0.9999, 0.9999, 13784.506445065248},
      {50, 0.999, -0.5, 7.97317861532282e-78},
      {200, 0.999, 0.5, 4.0178865956690125e-221},
      {1000, 0.999, 0.999, 6303.881459944907},
      {1000, -0.999, -0.999, 6303.881459944907},
      {1000, 0.9999, 0.999918972717, 330.066209675793},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double v = DensiteCorrelationSimple(c.r, c.n - 1, c.n - 2, c.rho, 0, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.n << " " << c.rho << " " << c.r;
    EXPECT_NEAR(v / c.densite, 1, 1e-9) << c.n << " " << c.rho << " " << c.r;
  }
  struct CasF {
    double n, rho, r, F;
    bool superieure;
  };
  const CasF casF[] = {
      {10, 0.9, 0.999, 0.99999962553999368911, false},
      {10, 0.9, 0.999, 3.744600063108883309e-7, true},
      {10, 0.999, 0.9999, 0.9973654017699982, false},
      {50, 0.999, 0.0, 4.2065620928353549e-68, false},
  };
  for (const CasF& c : casF) {
    int16_t err = 0;
    double precision = 1e-10;
    const double v = c.superieure ? RepartitionCorrelationSimple(-c.r, c.n - 1, c.n - 2, -c.rho, precision, err)
                                  : RepartitionCorrelationSimple(c.r, c.n - 1, c.n - 2, c.rho, precision, err);
    EXPECT_EQ(err, 0) << c.n << " " << c.rho << " " << c.r;
    EXPECT_NEAR(v / c.F, 1, 1e-9) << c.n << " " << c.rho << " " << c.r;
  }
}

// The K-prime density at a large noncentrality on δ's side, where it had a
// normal or gamma-power stand-in: mpmath at 20 digits by nested quadrature of
// its definition, ∫∫ s2 φ(x·s2 - δ·s1) p1(s1) p2(s2) ds1 ds2, p the densities
// of √(χ²(ν)/ν).
TEST(NoncentralDensities, KPrimeDensityAtALargeNoncentrality) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double nu1, nu2, delta, x, attendu;
  };
  const Cas cas[] = {
      {5, 10, 30, 30, 0.0329195728152028},
      {5, 10, 30, 15, 0.0179063545473767},
      {5, 10, 40, 60, 0.00921118915912377},
      {20, 8, 50, 45, 0.0273669861897555},
  };
  for (const Cas& c : cas) {
    int16_t err = 0;
    const double v = DensiteKPrime(c.x, c.delta, c.nu1, c.nu2, 0, 0, 0, 1, err);
    EXPECT_EQ(err, 0) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
  }
}

// The noncentral t and Lambda-prime densities at a noncentrality beyond their
// series, across the degrees of freedom, the body and both tails, against
// mpmath at 40 digits: the noncentral t as E[S·φ(x·S - δ)] and the
// Lambda-prime as E[φ(x - δ·S)], S = √(χ²(ν)/ν), each by mpmath.quad in ln S
// split about the integrand's top (the same integrals reproduce the Kummer
// forms of both laws to 25 digits or more where those converge). Each row is
// checked at (x, δ) and at (-x, -δ), and with a normal fit handed in (shift 0,
// scale 1, degrees of freedom 0), which must not replace the exact value.
TEST(NoncentralDensities, TKindDensitiesAtALargeNoncentrality) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double nu, delta, x, attendu;
  };
  const Cas tnc[] = {
      {0.5, 16, 0.8, 5.0817003559233522206e-25},       {0.5, 16, 16, 0.018949216067335089669},
      {0.5, 16, 16000, 7.7055019733355361028e-7},      {0.5, 16, -16, 8.5977501916552343881e-61},
      {0.5, 40, 2, 1.92963095862538276e-39},           {0.5, 40, 40000, 3.0834710284456901502e-7},
      {0.5, 1000, 50, 1.3238170622135933045e-45},      {0.5, 1000, 1000, 3.0378063470463164449e-4},
      {0.5, 1000, 1e6, 1.2334846801374074154e-8},      {1, 25, 22.5, 0.021216561176158762171},
      {1, 25, -1, 9.6787891587009173553e-140},         {3, 16, 32, 0.011158995841229105216},
      {3, 16, 16000, 2.6215677782417688848e-13},       {3, 40, 2, 2.9478558073907598374e-146},
      {3, 1000, 50, 3.5937543830485605274e-258},       {3, 1000, 2000, 1.7809093548436598373e-4},
      {3, 1000, 1e6, 4.1459360124931914617e-15},       {100, 16, 16, 0.26369382437632497802},
      {100, 16, 16000, 4.0487562740150967007e-276},    {100, 16, -16, 6.2439021775578615675e-128},
      {100, 40, 80, 5.3038188604143185565e-15},        {100, 1000, 1000, 0.0056319374665070804284},
      {100, 1000, 2000, 4.3043633071444010495e-17},    {1e4, 16, 0.8, 2.7097635297523534286e-51},
      {1e4, 16, -16, 1.0488501997975288109e-220},      {1e4, 40, 80, 4.7809588726390458191e-267},
      {1e4, 1000, 1000, 0.05586216155018266042},       {1e6, 16, 32, 1.0952027254206535701e-56},
      {1e6, 16, -16, 1.8642652304286608097e-223},      {1e6, 1000, 1000, 0.32573493655508094428},
      {0.01, 20, 20, 4.8587774148123387742e-4},        {5, 1e8, 1e8, 1.2204152134938733159e-8},
      {1e10, 20, 20, 0.39894227640203637691},
  };
  // Many degrees of freedom at a moderate noncentrality, where the series'
  // logarithms of ν held 1e-11 at ν = 1e6.
  const Cas tncNu[] = {
      {1e4, 5, 5, 0.39868321090162260664},   {1e6, 5, 5, 0.39893968730093283287},
      {1e6, 1, 1, 0.39894208093037974582},   {1e5, 2, -1, 0.004431892729729652942},
      {1e6, 10, 12, 0.053996459897518664637},
  };
  const Cas lpNu[] = {
      {1e4, 5, 5, 0.39869317809171070961},   {1e6, 5, 5, 0.39893978703586711015},
      {1e5, 2, -1, 0.0044322694449880435721}, {1e6, 10, 12, 0.053994745793759297921},
  };
  for (const Cas& c : tncNu) {
    int16_t err = 0;
    const double v = DensiteStudentNonCentree(c.x, c.delta, c.nu, 0, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-13) << c.nu << " " << c.delta << " " << c.x;
  }
  for (const Cas& c : lpNu) {
    int16_t err = 0;
    const double v = DensiteLambdaPrime(c.x, c.delta, c.nu, 0, 0, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-13) << c.nu << " " << c.delta << " " << c.x;
  }
  const Cas lp[] = {
      {0.5, 40, 2, 0.049064186536227609864},           {0.5, 40, 80, 0.0025376141610664574917},
      {0.5, 1000, 50, 0.0017435832293737289118},       {0.5, 1000, 1000, 3.0378093848572202174e-4},
      {3, 100, 5, 1.0731156150360343228e-4},           {3, 1000, 2000, 4.1107371901468064298e-5},
      {100, 40, 2, 1.0872853158317148082e-54},         {100, 100, 200, 7.790695695990545863e-37},
      {100, 1000, 50, 2.6105999458712565095e-109},     {100, 1000, 1000, 0.0056319430967722990877},
      {1e4, 40, 2, 5.756097424727953502e-292},         {1e4, 100, 100, 0.32573510856016116615},
      {1e6, 100, 100, 0.39794864939100229594},         {1e6, 1000, 1000, 0.32573500894064384853},
      {0.01, 30, 30, 3.2428411414013376192e-4},        {1e10, 30, 30, 0.39894227142523167197},
      {0.5, 16, 32, 0.0063563924841224807213},         {0.5, 25, 50, 0.0040625324296964078849},
      {3, 16, -1, 7.5466749253401649273e-5},           {3, 16, -16, 4.9548191450346665809e-63},
      {100, 25, 50, 3.2649603418668262619e-30},        {1e4, 16, 16, 0.39641333278109691028},
  };
  for (const Cas& c : tnc) {
    for (double signe : {1.0, -1.0}) {
      for (double dfa : {1.0, 0.0}) {
        int16_t err = 0;
        const double v = DensiteStudentNonCentree(signe * c.x, signe * c.delta, c.nu, 0, dfa == 0 ? 1 : 0, dfa, 0, err);
        EXPECT_EQ(err, 0) << c.nu << " " << signe * c.delta << " " << signe * c.x;
        EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu << " " << signe * c.delta << " " << signe * c.x;
      }
    }
  }
  for (const Cas& c : lp) {
    for (double signe : {1.0, -1.0}) {
      for (double dfa : {1.0, 0.0}) {
        int16_t err = 0;
        const double v = DensiteLambdaPrime(signe * c.x, signe * c.delta, c.nu, 0, dfa == 0 ? 1 : 0, dfa, err);
        EXPECT_EQ(err, 0) << c.nu << " " << signe * c.delta << " " << signe * c.x;
        EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu << " " << signe * c.delta << " " << signe * c.x;
      }
    }
  }
  // Within the series' reach, where the fit was all but normal (the caller's
  // degrees of freedom 0): the exact value, by the same mpmath integrals.
  const Cas normales[] = {
      {1e10, 1, 1, 0.39894228038148556392},
      {1e6, 16, -1, 7.0046549307826411648e-64},
  };
  for (const Cas& c : normales) {
    int16_t err = 0;
    const double v = DensiteStudentNonCentree(c.x, c.delta, c.nu, c.delta, 1, 0, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu << " " << c.delta << " " << c.x;
  }
  const Cas normalesLp[] = {
      {1e10, 1, 1, 0.39894228039145912093},
      {1e6, 16, 16, 0.3989167505495170482},
      {1e6, 16, -1, 7.134942646307929656e-64},
  };
  for (const Cas& c : normalesLp) {
    int16_t err = 0;
    const double v = DensiteLambdaPrime(c.x, c.delta, c.nu, c.delta, 1, 0, err);
    EXPECT_EQ(err, 0) << c.nu << " " << c.delta << " " << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu << " " << c.delta << " " << c.x;
  }
}

// The K-prime density beyond a noncentrality of 15 or at many degrees of
// freedom, across the body and both tails (far out on δ's side its series and
// one-angle mean used to give -1), against mpmath at 30 digits: E[S2·λ'(x·S2)]
// over S2 = √(χ²(ν2)/ν2) by mpmath.quad in ln S2, λ' the Lambda-prime density
// by its Kummer form φ(y)(ν1/(ν1 + δ²))^(ν1/2)·(M(ν1/2, 1/2, t²/2) + √2·t
// ·Γ((ν1+1)/2)/Γ(ν1/2)·M((ν1+1)/2, 3/2, t²/2)), t = yδ/√(ν1 + δ²); the same
// integral gives the earlier rows of this file. Each row also with a normal
// fit handed in, which must not replace the exact value. The doubly
// noncentral t beyond |δ| = 15, once refused, against E[S·φ(x·S - δ)] with S²
// a noncentral χ²(ν, λ) over ν (its density by its Bessel form) by mpmath.quad
// at 40 digits.
TEST(NoncentralDensities, KPrimeAndDoublyNoncentralTBeyondTheSeries) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double nu1, nu2, delta, x, attendu;
  };
  const Cas kp[] = {
      {0.1, 30, 1000, 1e5, 1.0799197028901933366e-29},   {0.1, 30, 1000, 1e7, 1.6848921515456143035e-91},
      {0.1, 1000, 1000, 1e5, 4.135724021118057935e-157}, {0.1, 1e6, 100, 1e4, 1.2883097101356185598e-222},
      {0.1, 1e6, 1000, 1e5, 1.28194964977862091e-223},
      {0.5, 0.5, 16, 16, 0.011906499535686777609},       {0.5, 0.5, 1000, 1000, 1.9068989320298595533e-4},
      {0.5, 0.5, 16, 4.8, 0.029219536858210672759},      {0.5, 0.5, 1000, 3000, 4.9235931840592224108e-5},
      {0.5, 1e6, 16, 16, 0.019023671811288386247},       {0.5, 1e6, 1000, 300, 6.9631122761642747008e-4},
      {3, 10, 1000, 1000, 8.08244153442045306e-4},       {3, 10, 16, 48, 5.2111617392883129679e-4},
      {3, 1e4, 16, 48, 3.6832982689342070234e-6},        {3, 1e4, 1000, 3000, 5.1889577129161828403e-8},
      {30, 0.5, 16, 4.8, 0.011370655076500337537},       {30, 0.5, 1000, 300, 1.7680172996937968284e-4},
      {30, 1e6, 16, -1.6, 1.0485580606959879683e-19},    {30, 1e6, 16, 48, 6.6702856287223857708e-35},
      {30, 1e6, 1000, 300, 1.794219510248014033e-12},    {30, 1e6, 1000, 3000, 1.6458553647034930186e-41},
      // Many degrees of freedom at a moderate noncentrality, where the series'
      // logarithms of ν held 2e-11.
      {0.5, 1e6, 5, 5, 0.062091961300631165006},         {3, 1e6, 1, 1, 0.37055721189809924403},
      {3, 1e4, 5, 5, 0.17097584541525322332},            {3, 1e5, 10, 12, 0.068584880235259770632},
  };
  for (const Cas& c : kp) {
    for (double dfa : {1.0, 0.0}) {
      int16_t err = 0;
      const double v = DensiteKPrime(c.x, c.delta, c.nu1, c.nu2, 0, dfa == 0 ? 1 : 0, dfa, 1, err);
      EXPECT_EQ(err, 0) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
      EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.x;
    }
  }
  struct CasD {
    double x, nu, delta, lambda, attendu;
  };
  for (const CasD& c : {CasD{20, 5, 20, 2, 0.054149913076989667809}, CasD{-20, 5, 20, 2, 8.3991041831152750002e-101}}) {
    int16_t err = 0;
    const double v = DensiteStudentDoublementNonCentree(c.x, c.nu, c.delta, c.lambda, err);
    EXPECT_EQ(err, 0) << c.x;
    EXPECT_NEAR(v / c.attendu, 1, 1e-12) << c.x;
  }
}

TEST(NoncentralDensities, BadArgumentsGiveNumbers) {
  REQUIERT_BIBLIOTHEQUES();
  VerifieValeursFinies([](const double (&a)[5]) {
    double n2 = a[2], n3 = a[3];
    int16_t err = 0;
    return std::vector<double>{
        DensiteApprochee(a[0], a[1], a[2], a[3], a[4], 0, err),
        DensitePsiDeux(a[0], a[1], a[2], a[4], 1e-4, err),
        DensiteFNonCentree(a[0], a[1], n2, a[4], 0, 1, 3, err),
        DensiteBetaNonCentree(a[0], a[1], a[2], a[4], 0, 1, 3, err),
        DensiteKDeux(a[0], a[1], n2, n3, a[4], 0, 1, 3, err),
        DensiteLambdaDeux(a[0], a[1], n2, a[4], 0, 1, 3, err),
        DensiteLambdaPrime(a[0], a[4], a[1], 0, 0, 0, err),
        DensiteKPrime(a[0], a[4], a[1], a[2], 0, 0, 0, 1, err),
        DensiteStudentNonCentree(a[0], a[4], a[1], 0, 0, 0, 0, err),
        DensiteCorrelationSimple(a[0], a[1], a[2], a[4] / 10, 0, 0, 0, 1, err),
        DensiteCorrelationCarreMultiple(a[0], a[1], a[2] * 4, a[4] / 10, err),
        DensiteCorrelationMultiple(a[0], a[1], a[2] * 4, a[4] / 10, err),
        DensiteBesselType1(a[0], a[1], a[4] / 10, 1, 2, 3, err),
        DensiteBesselType2(a[0], a[1], a[4] / 10, 1, 2, 3, err),
    };
  });
}

}  // namespace
