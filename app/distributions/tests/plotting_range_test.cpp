#include "app/distributions/draws/plotting_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/special/sfcore_library.h"
#include "testing/temporary_folder.h"

namespace {

struct Plage {
  double lower = -99, upper = -99, marked = -99, median = -99, q1 = -99, q3 = -99;
  int16_t medianFlag = 9, q1Flag = 9, q3Flag = 9, status = 9;
};

// A failed range gives no ends: they stay -99 here.
Plage Etendue(const std::string& code, std::vector<double> p, double O, double P, double mean, double variance,
              const std::string& transfo = "", double echelle = 1, int16_t varianceFlag = 0) {
  p.resize(5, 0);
  const std::vector<double> un{0, 1};
  auto col = [](double v) { return std::vector<double>{0, v}; };
  const std::vector<double> p1 = col(p[0]), p2 = col(p[1]), p3 = col(p[2]), p4 = col(p[3]), nc = col(p[4]),
                            position = col(0), scale = col(echelle);
  const EtendueLoi e = CalculeBornesEtQuartiles(
      {.code = code, .composantes = {un, p1, p2, p3, p4, nc, position, scale}, .transfo = transfo, .ProbaDE = 1,
       .D = -1e308, .E = 1e308, .O = O, .P = P},
      {mean, 0}, {variance, varianceFlag}, 1e-10);
  Plage r;
  r.status = e.statut;
  if (!e.Echoue()) r.lower = e.lower, r.upper = e.upper;
  r.marked = e.marked.value_or(-99);
  r.median = e.median.valeur, r.medianFlag = e.median.statut;
  r.q1 = e.q1.valeur, r.q1Flag = e.q1.statut;
  r.q3 = e.q3.valeur, r.q3Flag = e.q3.statut;
  return r;
}

class PlottingRange : public ::testing::Test {
 protected:
  void SetUp() override {
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
  }
};

TEST_F(PlottingRange, StandardNormal) {
  // Published normal quantiles: z(0.995) = 2.5758293035489, z(0.75) = 0.6744897501960817.
  const Plage r = Etendue("nor", {}, -1e308, 1e308, 0, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.lower, -2.5758293035489, 1e-4);
  EXPECT_NEAR(r.upper, 2.5758293035489, 1e-4);
  EXPECT_NEAR(r.median, 0, 1e-7);
  EXPECT_EQ(r.medianFlag, 0);
  EXPECT_EQ(r.marked, r.median);
  EXPECT_NEAR(r.q1, -0.6744897501960817, 1e-6);
  EXPECT_NEAR(r.q3, 0.6744897501960817, 1e-6);
}

TEST_F(PlottingRange, BetaNearZeroSnapsToTheSupport) {
  const Plage r = Etendue("Bet", {0.5, 5}, 0, 1, 0.5 / 5.5, 0.5 * 5 / (5.5 * 5.5 * 6.5));
  EXPECT_EQ(r.lower, 0);
  EXPECT_GT(r.upper, 0.3);
  EXPECT_LT(r.upper, 1);
}

TEST_F(PlottingRange, IntegerLaws) {
  Plage r = Etendue("1B", {0.5, 20}, 0, 20, 10, 5);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 20);
  EXPECT_EQ(r.marked, 10);
  EXPECT_EQ(r.median, 10);
  // "1B" with at most 30 trials keeps its support, however wide.
  r = Etendue("1B", {0.5, 30}, 0, 60, 15, 7.5);
  EXPECT_EQ(r.upper, 60);
  // The point law's widened ends snap back onto its support.
  r = Etendue("1Pt", {3}, 3, 3, 3, 0);
  EXPECT_EQ(r.lower, 3);
  EXPECT_EQ(r.upper, 3);
}

// The trials of a negative binomial at a fractional count s take the values
// s + k: a wide one's range starts and ends on them, and holds its bulk (mean
// s/p = 101.25, standard deviation 12.3).
TEST_F(PlottingRange, TrialsAtAFractionalCountKeepTheirValues) {
  const double s = 40.5, p = 0.4;
  const Plage r = Etendue("1BN2", {p, s}, s, 1e308, s / p, s * (1 - p) / (p * p));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lower - std::floor(r.lower), 0.5);
  EXPECT_EQ(r.upper - std::floor(r.upper), 0.5);
  EXPECT_GT(r.lower, s);
  EXPECT_LT(r.lower, 70);
  EXPECT_GT(r.upper, 135);
  EXPECT_LT(r.upper, 160);
}

TEST_F(PlottingRange, PoissonOfSmallMeanStopsAtOnce) {
  int64_t avant = 0;
  for (int32_t code = 0; code < 64; ++code) avant += NombreAppels(BibliothequeNumerique::Elemfn, code);
  const Plage r = Etendue("1P", {0.002}, 0, 1e308, 0.002, 0.002);
  int64_t apres = 0;
  for (int32_t code = 0; code < 64; ++code) apres += NombreAppels(BibliothequeNumerique::Elemfn, code);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 2);  // both searches end at 0: upper = lower + 2
  EXPECT_GT(apres - avant, 0);
  EXPECT_LE(apres - avant, 10);
  // A wider Poisson law: the range holds the bulk and stops near the top.
  const Plage w = Etendue("1P", {100}, 0, 1e308, 100, 100);
  EXPECT_GT(w.lower, 60);
  EXPECT_LT(w.lower, 80);
  EXPECT_GT(w.upper, 125);
  EXPECT_LT(w.upper, 145);
}

// The play-the-winner law of 10 patients (P = 1, 3, 10, 2) has F(x) = 1 from
// x = 100 on and fails from x = 1e10 (probed). Told a standard deviation of
// 1e10, the upper search meets that failure at its first step: a failed F is
// no value to step on, so the search fails as the lower one does, and with a
// support from 0 the range is none (the ends keep what they held).
TEST_F(PlottingRange, AFailedDistributionFunctionEndsTheUpperSearch) {
  const Plage r = Etendue("1PTWC", {1, 3, 10, 2}, 0, 1e12, 5, 1e20);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.lower, -99);
  EXPECT_EQ(r.upper, -99);
  // The same law told a small spread finds a range below the failures.
  const Plage s = Etendue("1PTWC", {1, 3, 10, 2}, 0, 1e12, 5, 4);
  EXPECT_EQ(s.status, 0);
  EXPECT_GT(s.upper, s.lower);
  EXPECT_LT(s.upper, 100);
}

TEST_F(PlottingRange, EmpiricalLawsKeepTheirSupport) {
  const Plage r = Etendue("EL", {}, 2, 2, 2, 0);
  EXPECT_EQ(r.lower, 2);
  EXPECT_EQ(r.upper, 2);
}

}  // namespace

namespace {

// The fallback draws write their sample in the working folder.
class PlottingRangeDraws : public PlottingRange {
 protected:
  void SetUp() override {
    PlottingRange::SetUp();
    setenv("TARVO_WORKDIR", dossier_.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("TARVO_WORKDIR"); }
  TemporaryFolder dossier_{"tarvo-etendue"};
};

// A law that no quantile, draw or moment locates has no range, and the ends
// keep what they held: N(0, 1E308²) has its 0.5 % and 99.5 % quantiles at
// ±2.5758e308, beyond the doubles, and its variance is none; the last resort
// [0, 100 scales] held Φ(1e-306) - ½ ≈ 4e-307 of it and was drawn as a flat
// line. At a scale of 1E150 its quantiles place it: 2.5758293035489·1E150.
TEST_F(PlottingRangeDraws, ALawThatNothingLocatesHasNoRange) {
  const Plage r = Etendue("nor", {}, -1e308, 1e308, 0, 0, "", 1e308, -1);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.lower, -99);
  EXPECT_EQ(r.upper, -99);
  const Plage s = Etendue("nor", {}, -1e308, 1e308, 0, 1e300, "", 1e150);
  EXPECT_EQ(s.status, 0);
  EXPECT_NEAR(s.upper, 2.5758293035489e150, 1e-4 * 1e150);
  EXPECT_NEAR(s.lower, -2.5758293035489e150, 1e-4 * 1e150);
}

}  // namespace
