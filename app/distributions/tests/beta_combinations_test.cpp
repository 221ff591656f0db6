#include "app/distributions/evaluation/beta_combinations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/integration_precision.h"
#include "built_libraries.h"

namespace {

class CombinaisonsBetas : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

double F(const char* code, double x, double P1, double P2, double P3, double P4, int16_t& err) {
  return RepartitionCombinaisonBetas(400, "i", code, "", x, P1, P2, P3, P4, 0, 1, 1e-6, err);
}

// References: integrals over X2 by composite 8-point Gauss-Legendre split at
// the kinks of the integrand (long double, integer shapes, I_t from its
// binomial sum); a throwaway program, independent of the library.
struct Reference {
  const char* code;
  double P1, P2, P3, P4, x, F, f;
};
const Reference kReferences[] = {
    {"bbd", 3, 2, 2, 4, -0.3, 0.022078795667, 0.190591380000},
    {"bbd", 3, 2, 2, 4, 0.1, 0.266368663000, 1.130976848571},
    {"bbd", 3, 2, 2, 4, 0.5, 0.794549851190, 1.135044642857},
    {"bbr", 3, 2, 4, 2, 0.5, 0.126488095238, 0.654761904762},
    {"bbr", 3, 2, 4, 2, 1.2, 0.751218645895, 0.606005862565},
    {"bbo", 3, 2, 2, 3, 0.5, 0.114305399496, 0.282193623296},
    {"bbo", 3, 2, 2, 3, 2.0, 0.423250520857, 0.141096811648},
};

TEST_F(CombinaisonsBetas, AgainstIndependentIntegrals) {
  for (const Reference& r : kReferences) {
    int16_t err = 0;
    PrecisionInfRepartition = PrecisionSupRepartition = -5;
    const double v = F(r.code, r.x, r.P1, r.P2, r.P3, r.P4, err);
    EXPECT_EQ(err, 0) << r.code << " " << r.x;
    EXPECT_NEAR(v, r.F, 1e-6) << r.code << " " << r.x;
    EXPECT_LE(PrecisionInfRepartition, v);
    EXPECT_GE(PrecisionSupRepartition, v);
    EXPECT_LT(PrecisionSupRepartition - PrecisionInfRepartition, 0.02);
    EXPECT_NEAR(DensiteCombinaisonBetas(r.code, r.x, r.P1, r.P2, r.P3, r.P4, err), r.f, 1e-11) << r.code << " " << r.x;
    EXPECT_EQ(err, 0);
  }
}

// The densities against mpmath's quad at 40 digits of the integral over X2 of
// the kernel times the Beta(P3, P4) density (split at the peaks where the
// shapes are large): shapes below 1, whose kernels are singular at the ends
// of the range, a far tail, and two sharp peaks.
TEST_F(CombinaisonsBetas, DensitiesAgainstIndependentIntegrals) {
  struct Cas {
    const char* code;
    double P1, P2, P3, P4, x, f;
  } const kCas[] = {
      {"bbd", 0.5, 0.7, 0.6, 0.4, 0.3, 0.40531167278639924388},
      {"bbd", 0.5, 0.7, 0.6, 0.4, -0.95, 0.61035378481421918095},
      {"bbd", 2, 3, 4, 5, 0.999, 5.5848167906692294939e-17},
      {"bbd", 1000, 1000, 500, 1500, 0.25, 26.976304370669767166},
      {"bbr", 0.5, 2, 3, 0.5, 0.2, 1.2734191742670261574},
      {"bbr", 0.5, 2, 3, 0.5, 5, 7.6512756479694047652e-5},
      {"bbo", 0.5, 0.5, 2, 3, 1e-3, 8.8791753820400281446},
      {"bbo", 0.5, 0.5, 2, 3, 100, 4.4549164550359823907e-4},
  };
  for (const Cas& c : kCas) {
    int16_t err = 0;
    EXPECT_NEAR(DensiteCombinaisonBetas(c.code, c.x, c.P1, c.P2, c.P3, c.P4, err), c.f, 1e-11 * c.f)
        << c.code << " " << c.P1 << " at " << c.x;
    EXPECT_EQ(err, 0);
  }
}

TEST_F(CombinaisonsBetas, SymmetryAndSupport) {
  int16_t err = 0;
  // P1 <= 1 takes the exchanged path; equal variables make the difference symmetric.
  for (double P1 : {1.0, 2.5}) {
    for (double x : {0.15, 0.6}) {
      EXPECT_NEAR(DensiteCombinaisonBetas("bbd", x, P1, 3, P1, 3, err),
                  DensiteCombinaisonBetas("bbd", -x, P1, 3, P1, 3, err), 1e-13);
      EXPECT_NEAR(F("bbd", x, P1, 3, P1, 3, err) + F("bbd", -x, P1, 3, P1, 3, err), 1, 1e-6);
    }
    for (double x : {-1.0, 1.0, 1.4}) EXPECT_EQ(DensiteCombinaisonBetas("bbd", x, P1, 3, 2, 3, err), 0);
  }
  // Two uniforms: the triangular density 1 - |x| (the exchanged path).
  EXPECT_NEAR(DensiteCombinaisonBetas("bbd", 0.3, 1, 1, 1, 1, err), 0.7, 1e-14);
  for (double x : {0.0, -0.5}) {
    EXPECT_EQ(DensiteCombinaisonBetas("bbr", x, 2, 3, 2, 3, err), 0);
    EXPECT_NEAR(F("bbr", x, 2, 3, 2, 3, err), 0, 1e-15);
  }
  EXPECT_EQ(F("bbd", -1.2, 2, 3, 2, 3, err), 0);
  EXPECT_EQ(err, 0);
}

TEST_F(CombinaisonsBetas, DegenerateDifferences) {
  int16_t e = 0;
  const double I = RepartitionBeta(0.3, 2, 3, e), J = RepartitionBeta(0.7, 2, 3, e), K = RepartitionBeta(1.3 - 1, 2, 3, e);
  struct Case {
    double P1, P2, P3, P4, x, F;
  };
  const Case cases[] = {
      {0, 4, 0, 5, 0, 0},       {0, 4, 0, 5, 0.2, 1},    {0, 4, 2, 3, -0.3, 1 - I}, {0, 4, 2, 0, -0.9, 1},
      {2, 3, 0, 4, 0.3, I},     {2, 0, 2, 3, 0.3, 1 - J}, {2, 0, 0, 3, 0.3, 0},
      {2, 3, 2, 0, -0.7, K},  // settled: X2 is the point 1, F = I_{1+x}
  };
  for (const Case& c : cases) {
    int16_t err = 5;
    EXPECT_NEAR(F("bbd", c.x, c.P1, c.P2, c.P3, c.P4, err), c.F, 1e-15) << c.P1 << c.P2 << c.P3 << c.P4 << " " << c.x;
    EXPECT_EQ(err, 0);
  }
}

TEST_F(CombinaisonsBetas, FailuresLeaveThePrecisionTerms) {
  PrecisionInfRepartition = 0.25;
  PrecisionSupRepartition = 0.75;
  int16_t err = 0;
  EXPECT_EQ(F("bbr", 0.5, 2, 3, 0, 0, err), 0);  // P3 + P4 = 0 in the moments
  EXPECT_EQ(err, -1);
  EXPECT_EQ(F("bbr", 0.5, -2, 3, 2, 3, err), -1);  // a refused shape in the integral
  EXPECT_EQ(err, -1);
  EXPECT_EQ(PrecisionInfRepartition, 0.25);
  EXPECT_EQ(PrecisionSupRepartition, 0.75);
  EXPECT_EQ(DensiteCombinaisonBetas("bbo", 0.5, 2, 3, -1, 3, err), -1);
  EXPECT_EQ(err, -1);
}

TEST_F(CombinaisonsBetas, ByCodeRetriesAFailingDifference) {
  auto parCode = [](double acc, int16_t& err) {
    int32_t pas = 0;
    const double infini = std::numeric_limits<double>::infinity();
    return ValeurEtStatut(
        CalculeRepartition(pas,
                           {std::string(Codebbd), "", 1, 0, 0, 0, 0, 0,
                            {{0, 1}, {0, 2}, {0, 3}, {0, infini}, {0, infini}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
                           0.1, 0, acc),
        err);
  };
  struct Case {
    double acc;
    int64_t essais;
  };
  // Infinite shapes P3 and P4 fail in the moments at every try. 100·1e-6 is just below
  // 1e-4 in binary, so 1e-6 makes a fourth try at 1e-3.
  for (const Case& c : {Case{1e-3, 1}, Case{1e-6, 4}, Case{1e-8, 5}, Case{1e-12, 5}}) {
    const int64_t avant = NombreCombinaisonsBetas();
    int16_t err = 0;
    parCode(c.acc, err);
    EXPECT_EQ(err, -1);
    EXPECT_EQ(NombreCombinaisonsBetas() - avant, c.essais) << c.acc;
  }
  int32_t pas = 0;
  int16_t err = 0;
  const double v = ValeurEtStatut(
      CalculeRepartition(pas,
                         {std::string(Codebbd), "", 1, 0, 0, 0, 0, 0,
                          {{0, 1}, {0, 3}, {0, 2}, {0, 2}, {0, 4}, {0, 0}, {0, 0}, {0, 1}}, 0, 1},
                         0.1, 0, 1e-6),
      err);
  EXPECT_EQ(pas, 400);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(v, 0.266368663000, 1e-6);
}

// By code every value is the smaller tail computed directly, or its
// complement: the grid's sums were some 1e-7 off in the body whatever the
// accuracy asked, and gave 1 - 1e-8 beyond the support. mpmath quad at 50
// digits of X1's Beta density against X2's regularized incomplete beta
// (conditioned on X1, where the program conditions on X2); with equal shapes
// the difference is symmetric and the ratio and the odds ratio have the law
// of their inverses, where the grid fails at shapes 1/2.
TEST_F(CombinaisonsBetas, ByCodeEveryValueFromTheSmallerTail) {
  auto parCode = [](const std::string& code, double x, double P1, double P2, double P3, double P4, double echelle,
                    int16_t& err) {
    int32_t pas = 0;
    return ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, "", 1, 0, 0, 0, 0, 0,
                            {{0, 1}, {0, P1}, {0, P2}, {0, P3}, {0, P4}, {0, 0}, {0, 0}, {0, echelle}}, 0, 1},
                           x, 0, 1e-10),
        err);
  };
  struct Cas {
    const char* code;
    double x, P1, P2, P3, P4, echelle, attendu;
  };
  for (const Cas& k : {Cas{"bbd", 0.1, 3, 2, 2, 4, 1, 0.26636866300000001},
                       Cas{"bbd", -0.5, 3, 2, 2, 4, -1, 0.20545014880952381},
                       Cas{"bbd", -0.5, 3, 2, 2, 4, 1, 0.002697172619047619}, Cas{"bbd", 1.5, 3, 2, 2, 4, 1, 1},
                       Cas{"bbr", -3, 3, 2, 2, 4, -1, 0.26974328826180678},
                       Cas{"bbo", 1, 2, 3, 4, 5, 1, 0.57575757575757576}}) {
    int16_t err = 0;
    EXPECT_NEAR(parCode(k.code, k.x, k.P1, k.P2, k.P3, k.P4, k.echelle, err), k.attendu, 1e-12 * k.attendu)
        << k.code << ' ' << k.x;
    EXPECT_EQ(err, 0) << k.code << ' ' << k.x;
  }
  struct Symetrie {
    const char* code;
    double x, inverse;
  };
  for (const Symetrie& k : {Symetrie{"bbd", -0.999, 0.999}, Symetrie{"bbr", 1e-8, 1e8}, Symetrie{"bbo", 1e-8, 1e8}}) {
    int16_t e1 = 0, e2 = 0;
    const double bas = parCode(k.code, k.x, 0.5, 0.5, 0.5, 0.5, 1, e1);
    const double haut = parCode(k.code, -k.inverse, 0.5, 0.5, 0.5, 0.5, -1, e2);
    EXPECT_EQ(e1, 0) << k.code;
    EXPECT_EQ(e2, 0) << k.code;
    EXPECT_GT(bas, 1e-5) << k.code;
    EXPECT_NEAR(bas, haut, 1e-12 * bas) << k.code;
  }
}

// Both tails out to 1e-300, against the leading terms of their expansions
// (mpmath at 30 digits, at the doubles x): F = x^a1·E[X2^a1]/(a1·B(a1, b1))
// for the ratio and the odds ratio near 0, P(X > x) = E[X1^a2]/(a2·B(a2, b2))
// x^-a2 for the ratio and E[o2^-b1]/(b1·B(a1, b1)) x^-b1 for the odds ratio
// far out, and e^(a1 + b2) (e^(b1 + a2) above) Γ·Γ/Γ over B1·B2 for the
// difference at e = 2^-50 from ±1: each neglects a relative term of order x,
// 1/x or e, below the doubles.
TEST_F(CombinaisonsBetas, DeepTailsAgainstTheirLeadingTerms) {
  struct Cas {
    const char* code;
    double x, echelle, attendu;
  };
  const double e = std::ldexp(1.0, -50);
  for (const Cas& k : {Cas{"bbr", 1e-150, 1, 1.3333333333333334e-300}, Cas{"bbr", -1e75, -1, 5.0000000000000015e-300},
                       Cas{"bbr", 1e-50, 1, 1.3333333333333334e-100}, Cas{"bbr", -1e25, -1, 4.9999999999999982e-100},
                       Cas{"bbo", 1e-150, 1, 1e-299}, Cas{"bbo", -1e75, -1, 1.4e-223},
                       Cas{"bbd", -1 + e, 1, 6.9762414018693541e-105}, Cas{"bbd", -1 + e, -1, 3.4881207009346771e-105}}) {
    int32_t pas = 0;
    int16_t err = 0;
    const double F = ValeurEtStatut(
        CalculeRepartition(pas,
                           {std::string(k.code), "", 1, 0, 0, 0, 0, 0,
                            {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 0}, {0, 0}, {0, k.echelle}}, 0, 1},
                           k.x, 0, 1e-10),
        err);
    EXPECT_EQ(err, 0) << k.code << ' ' << k.x;
    EXPECT_NEAR(F / k.attendu, 1, 1e-12) << k.code << ' ' << k.x;
  }
}

// The quantile by code in both tails, where the search meets the tail within
// 1e-9 relative (1e-9 over the tail's local power in x): findroot at 40
// digits on the logarithm of the tails above, by quad over X1 rescaled to its
// range (unscaled, tanh-sinh over the 8e-8 left above -1 lost 1e-6), the
// upper ones at 1 minus the double asked.
TEST_F(CombinaisonsBetas, QuantilesInBothTails) {
  struct Cas {
    const char* code;
    double P1, P2, P3, P4, p, q, relatif;
  };
  for (const Cas& k : {Cas{"bbd", 3, 2, 2, 4, 1e-6, -0.8464508726586135551569, 1e-10},
                       Cas{"bbd", 3, 2, 2, 4, 1e-50, -0.9999999220416600559272, 1e-16},
                       Cas{"bbd", 3, 2, 2, 4, 0.999999, 0.9820563638562499260388, 1e-11},
                       Cas{"bbd", 3, 2, 2, 4, 0.9999999999999999, 0.9999422748470305309268, 1e-15},
                       Cas{"bbr", 2, 3, 4, 5, 1e-8, 8.6605267814233767793e-5, 1e-11},
                       Cas{"bbr", 2, 3, 4, 5, 0.99999999, 148.99990009747095683, 5e-10},
                       Cas{"bbr", 2, 3, 4, 5, 0.9999999999999999, 14567.131576924563402, 1e-11},
                       Cas{"bbo", 2, 3, 4, 5, 1e-8, 3.162777609479509316e-5, 1e-11},
                       Cas{"bbo", 2, 3, 4, 5, 0.99999999, 2368.0255146725948949, 5e-10},
                       Cas{"bbo", 2, 3, 4, 5, 0.9999999999999999, 1080268.7770245138871, 1e-11}}) {
    const ResultatLoi Q =
        QuantileDistribution(0, {.Tdis = k.code, .P = {.P1 = k.P1, .P2 = k.P2, .P3 = k.P3, .P4 = k.P4}}, 0, k.p, 1e-10);
    EXPECT_EQ(Q.statut, 0) << k.code << ' ' << k.p;
    EXPECT_NEAR(Q.valeur, k.q, k.relatif * std::fabs(k.q)) << k.code << ' ' << k.p;
  }
}

TEST(RacinesTrinome, ToleranceOnTheDiscriminant) {
  double r1 = 9, r2 = 9;
  // b² - 4ac = 4 - 4·(1 + 2.5e-16) ≈ -1e-15: a double root.
  EXPECT_EQ(RacinesTrinomeTolerance(1, 2, 1 + 2.5e-16, r1, r2), 0);
  EXPECT_DOUBLE_EQ(r1, -1);
  EXPECT_DOUBLE_EQ(r2, -1);
  r1 = r2 = 9;
  EXPECT_EQ(RacinesTrinomeTolerance(1, 0.2, 0.01 + 2.5e-14, r1, r2), -1);  // -1e-13
  EXPECT_EQ(r1, 9);
  EXPECT_EQ(RacinesTrinomeTolerance(2, -2, -4, r1, r2), 0);
  EXPECT_DOUBLE_EQ(r1, -1);
  EXPECT_DOUBLE_EQ(r2, 2);
}

TEST_F(CombinaisonsBetas, QuantileSearchOfTheSingleLaw) {
  // Beta(2, 1) has F(q) = q²; Beta(1, 1) is uniform.
  struct Case {
    double p, a, b, q;
  };
  for (const Case& c : {Case{0.25, 2, 1, 0.5}, Case{0.81, 2, 1, 0.9}, Case{1e-8, 2, 1, 1e-4}, Case{0.3, 1, 1, 0.3}}) {
    const double sd = std::sqrt(c.a * c.b / ((c.a + c.b) * (c.a + c.b) * (c.a + c.b + 1)));
    const ResultatLoi r = QuantileParRecherche(
        {.code = "Bet", .upper = 1, .mean = c.a / (c.a + c.b), .spread = sd, .P1 = c.a, .P2 = c.b, .accuracy = 0.001},
        c.p);
    const double q = r.valeur;
    EXPECT_EQ(r.statut, 0);
    EXPECT_NEAR(q * q * (c.b == 1 && c.a == 2) + q * (c.a == 1), c.p, c.p < 1e-6 ? 1e-13 : 1e-5) << c.p;
  }
  // p outside [0, 1], and p = 0 with the lower side open.
  DemandeQuantileCombinaison d{
      .code = "Bet", .upper = 1, .mean = 0.5, .spread = 0.2, .P1 = 2, .P2 = 2, .accuracy = 0.001};
  for (double p : {1.5, 0.0}) {
    if (p == 0) d.lower = -1e200;
    const ResultatLoi r = QuantileParRecherche(d, p);
    EXPECT_EQ(r.valeur, 1e300) << p;
    EXPECT_EQ(r.statut, -1) << p;
  }
}

}  // namespace
