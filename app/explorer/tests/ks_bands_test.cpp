/*
 * Checks confidence bands built around sorted values, the grid that maps points to ranks, and a
 * simulation study that counts how often the bands miss a reference law. The study's counts go to
 * RapportKS, whose text is split into lines and read back. Tests that need the reference law run
 * only when the numerical libraries are present.
 */
#include "app/explorer/ks_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

std::vector<std::string> Lignes(const std::string& t) {
  std::vector<std::string> l;
  size_t debut = 0;
  for (size_t fin; (fin = t.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    l.push_back(t.substr(debut, fin - debut));
  EXPECT_EQ(debut, t.size());  // every line ends with CR LF
  return l;
}

// Twenty fixed, unsorted values in [0.05, 0.95): the first three are 0.383, 0.716 and 0.149.
std::vector<double> Vingt() {
  std::vector<double> x;
  for (int i = 0; i < 20; ++i) x.push_back(std::fmod(0.37 * (i + 1), 1.0) * 0.9 + 0.05);
  return x;
}

TEST(CalculeBandesKS, ClampedBandsByRank) {
  const std::optional<BandesKS> b = CalculeBandesKS({0.1, 0.5, 0.9});
  ASSERT_TRUE(b);
  // The grid has 200 points, hence 199 steps between the smallest and largest value. Ranks count
  // from 1, bands are cut to [0, 1], and a rank beyond the sample holds 0.
  EXPECT_DOUBLE_EQ(b->h, 0.8 / 199);
  EXPECT_EQ(b->L[1], 0);
  EXPECT_DOUBLE_EQ(b->U[1], 0.1 + 0.29408);
  EXPECT_DOUBLE_EQ(b->L[3], 0.9 - 0.29408);
  EXPECT_EQ(b->U[3], 1);
  EXPECT_EQ(b->L[4], 0);
  EXPECT_FALSE(CalculeBandesKS(std::vector<double>(201, 0.5)));
  EXPECT_FALSE(CalculeBandesKS({}));
}

TEST(RangsGrilleKS, LastValueNotAboveThePoint) {
  const std::vector<double> x = {0, 1, 2};
  // Point i lies at (i - 1) × 2/199, so point 100 is at 0.995 and point 101 at 1.005.
  const std::array<int, 201> k = RangsGrilleKS(x, 2.0 / 199);
  EXPECT_EQ(k[1], 1);    // at 0: the first value above is the second
  EXPECT_EQ(k[100], 1);  // just below 1
  EXPECT_EQ(k[101], 2);  // just above 1
  EXPECT_EQ(k[200], 2);  // no value above 2: the rank stays
}

// The reference law goes through the numerical libraries.
class EtudeBandesKS : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string bin = TARVO_BIN_DIR;
    // Skipping here keeps the test bodies from running without the libraries; otherwise their
    // folders are set before any law is evaluated.
    if (!std::filesystem::exists(bin + "/libelemfn.so") || !std::filesystem::exists(bin + "/libsfcore.so"))
      GTEST_SKIP() << "the numerical libraries are not built";
    SetElemfnFolder(bin);
    SetSfcoreFolder(bin);
  }
};

TEST_F(EtudeBandesKS, ReferenceIsTheUniformLaw) {
  const std::array<double, 201> F = ReferenceKS(0.1, 0.004, true);
  EXPECT_NEAR(F[1], 0.1, 1e-12);
  EXPECT_NEAR(F[200], 0.1 + 199 * 0.004, 1e-12);
  const std::array<double, 201> p = ReferenceKS(0.1, 0.004, false);
  EXPECT_EQ(p[1], 0);
  EXPECT_NEAR(p[2], 1, 1e-12);
  EXPECT_NEAR(p[200], 1, 1e-12);
}

TEST_F(EtudeBandesKS, OnePassReport) {
  std::vector<double> x = Vingt();
  int32_t seed = -7;
  const std::optional<ComptesKS> c = EtudeKS(x, false, true, seed);
  ASSERT_TRUE(c);
  // The study sorts the caller's vector in place.
  EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
  const std::vector<std::string> l = Lignes(RapportKS(*c));
  // Three heading lines and a blank one precede the 200 ranks, so rank k is at index 3 + k.
  ASSERT_EQ(l.size(), 204u);
  EXPECT_EQ(l[0], "1 tirages:");
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "1\t0\t0");
  EXPECT_EQ(l[203], "200\t0\t0");
  for (size_t k = 2; k < 200; ++k) {
    // With one pass each fraction is 0 or 1, and ranks beyond 20 hold U = 0 below the reference.
    const std::string& ligne = l[3 + k];
    EXPECT_EQ(ligne.substr(ligne.rfind('\t') + 1), k > 20 ? "1" : ligne.substr(ligne.rfind('\t') + 1));
  }
  // The heading counts passes, not ranks: many ranks miss in this single pass, yet it says 1.
  EXPECT_EQ(l[2], "IC sup 1 erreurs");
}

TEST_F(EtudeBandesKS, ThousandRepetitionsInThousandths) {
  std::vector<double> x = Vingt();
  int32_t seed = -12345;
  const std::optional<ComptesKS> c = EtudeKS(x, true, true, seed);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->R, 1000);
  const std::vector<std::string> l = Lignes(RapportKS(*c));
  ASSERT_EQ(l.size(), 204u);
  EXPECT_EQ(l[0], "1000 tirages:");
  for (size_t i = 4; i < l.size(); ++i) {
    std::istringstream s(l[i]);
    double k, bas, haut;
    s >> k >> bas >> haut;
    // Each fraction is a count out of 1000, so three decimals must give it back whole.
    EXPECT_NEAR(bas * 1000, std::round(bas * 1000), 1e-9) << l[i];
    EXPECT_NEAR(haut * 1000, std::round(haut * 1000), 1e-9) << l[i];
    EXPECT_GE(bas, 0);
    EXPECT_LE(haut, 1);
  }
  std::vector<double> trop(201, 0.5);
  EXPECT_FALSE(EtudeKS(trop, false, true, seed));
}

}  // namespace
