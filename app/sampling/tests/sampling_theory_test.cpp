/*
 * Checks the theoretical law chosen for each statistic, its parameters and labels, the class
 * probabilities and the moments, against values worked out by hand or from erfc. Demande prepares
 * a request and refills the class table in one step, and TheorieEchantillonnage then adds its
 * column to that same table. The fixture sets up the distribution codes and the two library
 * folders before each test that evaluates a law. Further tests cover the cases without a curve and
 * the parent descriptors.
 */
#include "app/sampling/sampling_theory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

// K classes centred from a by step h, with frequencies of 1/K.
std::vector<double> Classes(TableCourbes& classes, int K, double a, double h) {
  // The table and the returned abscissas must describe the same classes, so both are built here: X
  // counts from 0, the table's rows from 1.
  std::vector<double> X;
  classes.Recree(K);
  for (int j = 0; j < K; ++j) {
    X.push_back(a + j * h);
    classes(j + 1, 1) = 1.0 / K;
  }
  return X;
}

DemandeTheorie Demande(TableCourbes& classes, const std::string& code, double p1, double p2, double n,
                       int16_t statistique) {
  // For one parent of size n: S is 1/n and the degrees of freedom are n - 1. The 41 centres run
  // from 6 to 14, which suits a law centred on 10 with scale 1. Tests with two parents overwrite S
  // themselves.
  DemandeTheorie d;
  d.statistique = statistique;
  d.parents[0] = DescripteurParente(code, p1, p2);
  d.S = 1 / n;
  d.degres = n - 1;
  d.N = 10000;
  d.X = Classes(classes, 41, 6, 0.2);
  return d;
}

// The table belongs to the fixture, so each test starts with a new one; within a test it is shared
// by successive calls.
class SamplingTheory : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCodesDistributions();
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
  }
  TableCourbes classes;
};

TEST_F(SamplingTheory, MeanOfANormalParentIsExactAndItsCellsAreTheClasses) {
  // Standard deviation 2 and size 4 give a standard error of 2 / sqrt(4) = 1, the scale expected
  // below.
  const DemandeTheorie d = Demande(classes, "nor", 10, 2, 4, 1);
  const Theorie t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.loi.code, "nor");
  EXPECT_EQ(t.DisLabel, "$m");
  EXPECT_EQ(t.loi.location, 10);
  EXPECT_EQ(t.loi.scale, 1);
  EXPECT_EQ(t.CDexact, "(ici distribution exacte)");
  EXPECT_FALSE(t.CPasTheo);
  // Asserted, not expected, because the loop below reads column 2.
  ASSERT_EQ(classes.Courbes(), 2);
  // Phi((c + h/2 - 10)) - Phi((c - h/2 - 10)) at each class centre c, from erfc.
  auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
  for (int j = 1; j <= 41; ++j) {
    const double c = d.X[static_cast<size_t>(j - 1)];
    // The step is 0.2, so a cell reaches 0.1 to each side of its centre.
    EXPECT_NEAR(classes(j, 2), Phi(c + 0.1 - 10) - Phi(c - 0.1 - 10), 1e-9) << c;
    // The simulated frequencies in column 1 must come through unchanged.
    EXPECT_EQ(classes(j, 1), 1.0 / 41);
  }
  EXPECT_NEAR(t.ThM1, 10, 1e-12);
  EXPECT_NEAR(t.ThM2, 1, 1e-12);
  EXPECT_NEAR(t.ThM3, 0, 1e-12);
  EXPECT_EQ(t.ErreurthM1, 0);
  EXPECT_EQ(t.ErreurthM2, 0);

  DemandeTheorie e = Demande(classes, "nor", 10, 2, 4, 1);
  e.langue = 1;
  EXPECT_EQ(TheorieEchantillonnage(e, classes).CDexact, "(here exact distribution)");
}

TEST_F(SamplingTheory, LawsByStatisticAndParents) {
  // Exponential of scale 2 (mean 2, variance 4), n = 5: SE = sqrt(0.8).
  Theorie t = TheorieEchantillonnage(Demande(classes, "Exp", 0, 2, 5, 1), classes);
  // The mean of exponential samples is only approximately normal, so the law is normal but the
  // note on exactness stays empty.
  EXPECT_EQ(t.loi.code, "nor");
  EXPECT_NEAR(t.loi.location, 2, 1e-12);
  EXPECT_NEAR(t.loi.scale, 0.894427190999916, 1e-12);
  EXPECT_EQ(t.CDexact, "");

  DemandeTheorie d = Demande(classes, "nor", 0, 1, 4, 1);
  d.parents[1] = DescripteurParente("nor", 0, 1);
  // Two samples of size 4: 1/4 + 1/4 = 0.5.
  d.S = 0.5;
  t = TheorieEchantillonnage(d, classes);
  EXPECT_TRUE(t.Varegales);
  EXPECT_EQ(t.DisLabel, "$d");
  EXPECT_EQ(t.CDexact, "(ici distribution exacte)");
  d.parents[1] = DescripteurParente("nor", 0, 2);
  t = TheorieEchantillonnage(d, classes);
  EXPECT_FALSE(t.Varegales);
  EXPECT_EQ(t.CDexact, "");
  // The variances 1 and 4 average to 2.5, and unequal variances also take away the note on
  // exactness.
  EXPECT_NEAR(t.XM2, 2.5, 1e-12);
  EXPECT_NEAR(t.XM21, 1, 1e-12);
  EXPECT_NEAR(t.XM22, 4, 1e-12);

  t = TheorieEchantillonnage(Demande(classes, "nor", 0, 2, 10, 2), classes);
  EXPECT_EQ(t.loi.code, "phi");
  EXPECT_EQ(t.DisLabel, "$s");
  EXPECT_EQ(t.loi.location, 0);
  EXPECT_NEAR(t.loi.scale, 2, 1e-12);
  // The size 10 leaves 9 degrees of freedom, held in p[2]; the scale is the parent's standard
  // deviation.
  EXPECT_EQ(t.loi.p[2], 9);

  // Student t: central against the parent mean, noncentral against h = truth - 1 with SE 0.5.
  d = Demande(classes, "nor", 0, 1, 4, 3);
  t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.loi.code, "tg");
  EXPECT_TRUE(t.tcentre);
  EXPECT_EQ(t.loi.p[5], 0);
  d.hypotheseParente = false;
  d.h = 0;
  // A typed hypothesis equal to the parent mean gives the central law, just as the checked box
  // does.
  EXPECT_EQ(TheorieEchantillonnage(d, classes).loi.code, "tg");
  d.h = -1;
  t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.loi.code, "tnc");
  EXPECT_EQ(t.DisLabel, "£t");
  EXPECT_FALSE(t.tcentre);
  // The distance from the truth to h is 0 - (-1) = 1, and 1 / 0.5 = 2.
  EXPECT_NEAR(t.loi.p[5], 2, 1e-12);
  EXPECT_EQ(t.loi.p[2], 3);
  d.ms = true;
  t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.loi.code, "tnc");
  // For m/s the distance is not taken from h, which is still -1 and would give 2 again. The code
  // stays "tnc" even with a noncentrality of 0, and the scale is sqrt(S) = sqrt(1/4).
  EXPECT_EQ(t.loi.p[5], 0);
  EXPECT_NEAR(t.loi.scale, 0.5, 1e-12);

  // Lower limit at 0.95 with 9 degrees of freedom: t(0.975; 9) = 2.262157163 (published tables).
  d = Demande(classes, "nor", 0, 1, 10, 4);
  d.niveau = 0.95;
  d.texteNiveau = "0.95";
  t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.loi.code, "Lp");
  EXPECT_EQ(t.DisLabel, "$L{0.95#");
  // A two-sided level of 0.95 leads to the quantile at (1 + 0.95) / 2 = 0.975.
  EXPECT_NEAR(t.loi.p[5], 2.262157163, 1e-7);
  // The lower limit has a negative scale and the upper limit a positive one of the same size,
  // sqrt(1/10); the mark in the label changes with it.
  EXPECT_NEAR(t.loi.scale, -std::sqrt(0.1), 1e-12);
  d.statistique = 5;
  t = TheorieEchantillonnage(d, classes);
  EXPECT_EQ(t.DisLabel, "$L}0.95#");
  EXPECT_NEAR(t.loi.scale, std::sqrt(0.1), 1e-12);
}

TEST_F(SamplingTheory, NoCurveKeepsTheFrequenciesAlone) {
  DemandeTheorie d = Demande(classes, "nor", 10, 2, 4, 1);
  // A single class leaves no step from which to take cell bounds. Classes rebuilds the table too,
  // which keeps it in agreement with X.
  d.X = Classes(classes, 1, 10, 0.2);
  Theorie t = TheorieEchantillonnage(d, classes);
  EXPECT_TRUE(t.CPasTheo);
  EXPECT_EQ(classes.Courbes(), 1);
  EXPECT_EQ(classes.Points(), 1);
  EXPECT_EQ(t.ThM1, 0);

  d = Demande(classes, "nor", 10, 2, 4, 1);
  // One sample gives no histogram: the law is still set up, but no second column is written.
  d.N = 1;
  t = TheorieEchantillonnage(d, classes);
  EXPECT_TRUE(t.CPasTheo);
  EXPECT_EQ(t.loi.code, "nor");
  EXPECT_EQ(classes.Courbes(), 1);
}

TEST_F(SamplingTheory, ParentMomentsWithAScaleOfOne) {
  const MomentsLoi m = MomentsDescripteur(DescripteurParente("nor", 10, 1), 3);
  EXPECT_NEAR(m.moyenne.valeur, 10, 1e-12);
  EXPECT_NEAR(m.variance.valeur, 1, 1e-12);
  // Uniform 5 to 2 as typed (not yet exchanged): mean 3.5, variance 9/12.
  const MomentsLoi u = MomentsDescripteur(DescripteurParente("Uni", 2, 5), 3);
  EXPECT_NEAR(u.moyenne.valeur, 3.5, 1e-12);
  EXPECT_NEAR(u.variance.valeur, 0.75, 1e-12);
}

TEST(ParentDescriptor, ByFamily) {
  // The sign of the shape is dropped, and the shape goes to p[2], the scale to its own field.
  const DescripteurLoi g = DescripteurParente("Gamma", -3, 0.5);
  EXPECT_EQ(g.p[1], 1);
  EXPECT_EQ(g.p[2], 3);
  EXPECT_EQ(g.p[5], 1);
  EXPECT_EQ(g.scale, 0.5);
  // Reversed bounds are kept as given: the scale is 2 - 5 = -3.
  const DescripteurLoi u = DescripteurParente("Uni", 5, 2);
  EXPECT_EQ(u.location, 5);
  EXPECT_EQ(u.scale, -3);
  // The exponential ignores its first parameter, here 9, and takes the absolute value of the
  // second as its scale.
  const DescripteurLoi e = DescripteurParente("Exp", 9, -2);
  EXPECT_EQ(e.p[2], 1);
  EXPECT_EQ(e.location, 0);
  EXPECT_EQ(e.scale, 2);
}

}  // namespace
