#include "app/planning/replication_probabilities.h"

#include <gtest/gtest.h>

#include "app/planning/tests/libraries.h"

namespace {

// Reference values from mpmath at 30 digits: the Student distribution
// function through the incomplete beta ratio, K'(x; ν1, ν2, δ) as the
// chi-square mixture of noncentral t distribution functions
// ∫ T_{ν2, δ√(u/ν1)}(x) dχ²_ν1(u), each T itself ∫ Φ(x√(w/ν2) − δ) dχ²_ν2(w);
// quantiles by findroot. They agree with the values computed in R.
constexpr double kP1 = 0.0106167727195661985, kP2 = 0.0212335454391323969;
constexpr double kPrep = 0.953822982958669, kPsrepBilateral = 0.607076343797884,
                 kPsrepUnilateral = 0.695934949613695, kPreprep = 0.66002797253354;

TEST(ReplicationProbabilities, ThreeProbabilitiesOfAStudentTestAndTheSignOfTDoesNotMatter) {
  for (double t : {2.5, -2.5}) {
    int16_t e = 0;
    EXPECT_NEAR(CalculePrep(t, 20, e), kPrep, 1e-12) << t;
    EXPECT_EQ(e, 0);
    EXPECT_NEAR(CalculePsrep(0.025, t, 20, e), kPsrepBilateral, 1e-7) << t;
    EXPECT_GE(e, 0);
    EXPECT_NEAR(CalculePsrep(0.05, t, 20, e), kPsrepUnilateral, 1e-7) << t;
    EXPECT_NEAR(CalculePreprep(0.90, t, 20, e), kPreprep, 1e-7) << t;
    EXPECT_GE(e, 0);
  }
}

TEST(ReplicationProbabilities, NoDegreesOfFreedomAlphaOrGammaGivesAFailure) {
  struct Case {
    const char* name;
    double (*f)(double, double, int16_t&);
  };
  const Case cases[] = {
      {"prep df 0", [](double t, double, int16_t& e) { return CalculePrep(t, 0, e); }},
      {"prep df -3", [](double t, double, int16_t& e) { return CalculePrep(t, -3, e); }},
      {"psrep alpha 0", [](double t, double q, int16_t& e) { return CalculePsrep(0, t, q, e); }},
      {"psrep df 0", [](double t, double, int16_t& e) { return CalculePsrep(0.025, t, 0, e); }},
      {"preprep gamma 0", [](double t, double q, int16_t& e) { return CalculePreprep(0, t, q, e); }},
      {"preprep df 0", [](double t, double, int16_t& e) { return CalculePreprep(0.9, t, 0, e); }},
  };
  for (const Case& c : cases) {
    int16_t e = 0;
    EXPECT_EQ(c.f(2.5, 20, e), 0) << c.name;
    EXPECT_LT(e, 0) << c.name;
  }
}

using E = ConversionTest;

TEST(ConvertitTest, TAndFGiveTheOtherFormsAndThePValues) {
  ConversionTest c = ConvertitTest(1, 2.5, 20);
  EXPECT_EQ(c.ecriture[1], E::Garde);
  EXPECT_EQ(c.valeur[2], 6.25);
  EXPECT_NEAR(c.valeur[3], kP2, 1e-12);
  EXPECT_NEAR(c.valeur[4], kP1, 1e-12);
  c = ConvertitTest(1, -2.5, 20);
  EXPECT_EQ(c.valeur[2], 6.25);
  EXPECT_NEAR(c.valeur[4], kP1, 1e-12);
  c = ConvertitTest(2, 6.25, 20);
  EXPECT_EQ(c.ecriture[2], E::Garde);
  EXPECT_EQ(c.t, 2.5);
  EXPECT_NEAR(c.valeur[3], kP2, 1e-12);
  c = ConvertitTest(2, 0, 20);  // F 0: t 0, p 0.5, two-tailed 1
  EXPECT_EQ(c.valeur[1], 0);
  EXPECT_EQ(c.valeur[4], 0.5);
  EXPECT_EQ(c.valeur[3], 1);
  c = ConvertitTest(1, 2.5, 0);  // no degrees of freedom: no p-values
  EXPECT_EQ(c.ecriture[3], E::Vide);
  EXPECT_EQ(c.ecriture[4], E::Vide);
}

// q_12(0.97) = 2.07644062887301 (mpmath findroot on the incomplete beta ratio).
TEST(ConvertitTest, PValuesGiveANonNegativeTAndAreMendedInPlace) {
  struct Case {
    int16_t mode;
    double X;
    E::Ecriture saisie;  // what the typed box gets
    double corrige, p1;
  };
  const Case cases[] = {
      {4, 0.03, E::Garde, 0, 0.03},    {4, -0.02, E::Valeur, 0.02, 0.02}, {4, 0.7, E::Valeur, 0.5, 0.5},
      {3, 0.06, E::Garde, 0, 0.03},    {3, 1.4, E::Valeur, 1, 0.5},       {3, -0.06, E::Valeur, 0.06, 0.03},
  };
  for (const Case& c : cases) {
    const ConversionTest r = ConvertitTest(c.mode, c.X, 12);
    const int autre = c.mode == 4 ? 3 : 4;
    EXPECT_EQ(r.ecriture[size_t(c.mode)], c.saisie) << c.mode << " " << c.X;
    if (c.saisie == E::Valeur) { EXPECT_DOUBLE_EQ(r.valeur[size_t(c.mode)], c.corrige) << c.X; }
    EXPECT_DOUBLE_EQ(r.valeur[size_t(autre)], autre == 4 ? c.p1 : 2 * c.p1) << c.X;
    EXPECT_GE(r.t, 0) << c.X;
    EXPECT_DOUBLE_EQ(r.valeur[2], r.t * r.t);
  }
  EXPECT_NEAR(ConvertitTest(4, 0.03, 12).t, 2.07644062887301, 1e-9);
  EXPECT_NEAR(ConvertitTest(4, 0.7, 12).t, 0, 1e-12);
}

}  // namespace
