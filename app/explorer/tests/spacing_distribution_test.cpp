#include "app/explorer/spacing_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

class DistributionEspacement : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string bin = TARVO_BIN_DIR;
    if (!std::filesystem::exists(bin + "/libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
    SetElemfnFolder(bin);
    SetSfcoreFolder(bin);
    InitialiseCodesDistributions();
  }
  // S = 0.1, 0.2, ..., 1.0 for samples of one value.
  static EchantillonHn Dix(bool logarithmes) {
    EchantillonHn e;
    e.n = 1;
    e.N = 10;
    e.tirages.assign(11, 0.0);
    for (int i = 1; i <= 10; ++i) e.tirages[size_t(i)] = 0.1 * i;
    e.logarithmes = logarithmes;
    e.moyenneSimulee = 0.55;
    e.limite = 5;
    return e;
  }
  static bool Debute(const std::string& ligne, const std::string& debut) { return ligne.rfind(debut, 0) == 0; }
  static std::string Ligne(const std::string& texte, const std::string& debut) {
    const size_t i = texte.find("\r\n" + debut);
    if (i == std::string::npos) return "";
    const size_t j = texte.find("\r\n", i + 2);
    return texte.substr(i + 2, j - i - 2);
  }
};

// Exact values from mpmath with the constants π = 3.14159265358979 and
// ζ(3) = 1.20205690315: n = 1, σ²/μ² = 1.885466298632869 (shown 1.88546629863287), skewness
// 2.632446187800978, kurtosis 13.08323766148581; the gamma law of S has
// 2k = 1.060745557451851 and median 0.478507083109298.
TEST_F(DistributionEspacement, LogarithmsCaseAgainstTheExactLaw) {
  const DistributionHn d = CalculeDistributionHn(Dix(true), false);
  const std::string& t = d.texte;
  EXPECT_EQ(t.rfind("\r\n10 échantillons de taille 1 - Logarithmes\r\n", 0), 0u);
  EXPECT_EQ(Ligne(t, "MOMENTS"), "MOMENTS      \tExacts          -  Approximation          -  Simulation");
  EXPECT_EQ(Ligne(t, "Moyenne"), "Moyenne      \t1.00000000000000\t0\t0.550000000000000");
  EXPECT_EQ(Ligne(t, "Variance"), "Variance     \t1.88546629863287\t0\t0.082500000000000");
  EXPECT_PRED2(Debute, Ligne(t, "Asymétrie"), "Asymétrie    \t2.632446187800");
  EXPECT_PRED2(Debute, Ligne(t, "Aplatissement"), "Aplatissement\t13.083237661485");
  EXPECT_PRED2(Debute, Ligne(t, "Approximation"), "Approximation phi-deux: Phi-deux[1.0607");
  // p = 0.5: the 5th value 0.5; 4 values of 10 lie below the fitted median.
  EXPECT_EQ(Ligne(t, "0.500"), "0.500 -> 0.47851 ¤ 0.50000\t0.40000 [-0.10000][Exact: \t0.86603]");
  EXPECT_PRED2(Debute, Ligne(t, "0.999"), "0.999 -> 10.40627 ");
  // The largest value is the upper end and falls in the last class.
  EXPECT_DOUBLE_EQ(d.haut, 1.0);
  ASSERT_EQ(d.classes.size(), 1001u);
  EXPECT_EQ(d.classes[1000], 1);
  double total = 0;
  for (double c : d.classes) total += c;
  EXPECT_EQ(total, 10);
}

// n = 1: E[G^j] = π/4, 2/3, 0.589048622548086, 8/15; the exponent law of Hn
// has shape 0.51613698096 and scale 0.596835667173 (mpmath findroot), whose
// median q gives exp(-q) = 0.865826269327306; the beta law of G is
// Beta(1.871903935178654, 0.511478179036175).
TEST_F(DistributionEspacement, ProductsCaseShowsLogGammaAndBeta) {
  EchantillonHn e = Dix(false);
  e.moyenneSimulee = 0.75;
  const DistributionHn d = CalculeDistributionHn(e, false);
  const std::string& t = d.texte;
  EXPECT_NE(t.find(" - Produits"), std::string::npos);
  EXPECT_EQ(Ligne(t, "MOMENTS"),
            "MOMENTS      \tExacts          -  Approximation          [Approximation Beta]          -  Simulation");
  EXPECT_EQ(Ligne(t, "Moyenne"),
            "Moyenne      \t0.785398163397448\t0\t [0]\t0.750000000000000");
  EXPECT_PRED2(Debute, Ligne(t, "Asymétrie"), "Asymétrie    \t-1.15134221252");
  EXPECT_NE(Ligne(t, "Asymétrie").find("\t\t [] \t"), std::string::npos);
  EXPECT_PRED2(Debute, Ligne(t, "Approximation"), "Approximation Log-Gamma: Log-Gamma(0.5");
  EXPECT_PRED2(Debute, Ligne(t, "  [Approximation Beta"), "  [Approximation Beta: Beta(1.8719039351786");
  EXPECT_PRED2(Debute, Ligne(t, "0.500"), "0.500 -> 0.86583");
  // G = exp(-μ S) lies in (0, 1): the upper end is the largest G, of S = 0.1.
  EXPECT_NEAR(d.haut, std::exp(-0.30685281944005469 * 0.1), 1e-15);
  EXPECT_EQ(d.classes[1000], 1);
}

TEST_F(DistributionEspacement, OlderVariantAndTheLimit) {
  EchantillonHn e = Dix(true);
  e.limite = 0.5;
  const DistributionHn d = CalculeDistributionHn(e, true);
  const std::string& t = d.texte;
  EXPECT_EQ(Ligne(t, "MOMENTS"), "MOMENTS      \tExacts  -  Approximation  -  Simulation");
  EXPECT_PRED2(Debute, Ligne(t, "Asymétrie"), "Asymétrie    \t????????????????\t");
  EXPECT_PRED2(Debute, Ligne(t, "Approximation"), "Approximation khi-deux: Phi-deux[1.0607");
  EXPECT_EQ(Ligne(t, "0.500").find("Exact"), std::string::npos);
  // Held at the limit: 0.5 is in the last class, the five above are not counted.
  EXPECT_DOUBLE_EQ(d.haut, 0.5);
  EXPECT_EQ(d.classes[1000], 1);
  double total = 0;
  for (double c : d.classes) total += c;
  EXPECT_EQ(total, 5);
}

TEST_F(DistributionEspacement, NothingSetIsAFault) {
  EchantillonHn vide;
  vide.N = 1000;
  EXPECT_THROW(CalculeDistributionHn(vide, false), std::exception);
  // A sample without a size: μ = 0.
  EchantillonHn e = Dix(true);
  e.n = 0;
  EXPECT_THROW(CalculeDistributionHn(e, false), std::exception);
}

TEST(CourbeEspacement, DensityRunningSumsAndUpperTail) {
  const std::vector<double> comptes = {7, 1, 0, 3};  // class 0 is never shown
  std::vector<double> c = comptes;
  FormeCourbeHn(c, 1, 4, 0.5);
  EXPECT_EQ(c, (std::vector<double>{7, 0.5, 0, 1.5}));
  c = comptes;
  FormeCourbeHn(c, 2, 4, 0.5);
  EXPECT_EQ(c, (std::vector<double>{7, 0.25, 0.25, 1}));
  c = comptes;
  FormeCourbeHn(c, 3, 4, 0.5);
  EXPECT_EQ(c, (std::vector<double>{7, 0.75, 0.75, 0}));
  c = comptes;
  FormeCourbeHn(c, 4, 4, 0.5);
  EXPECT_EQ(c, comptes);
}

}  // namespace
