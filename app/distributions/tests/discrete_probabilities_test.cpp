/*
 * Checks the point probabilities of integer-valued laws against fixed edge values, against
 * references computed in long double from the definitions, and by summing over a whole support.
 * Failures travel through an int16_t flag passed by reference, which the tests start at 0 and
 * compare after the calls. Two laws keep a sum per parameter set in the global CacheDensite, whose
 * construction counters show whether it was reused. That cache outlives a single test, so counters
 * are compared with a reading taken beforehand, and a test that needs an empty group clears it
 * first.
 */
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/logarithmic_series.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/point_mass.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/families/zipf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/density_cache.h"
#include "built_libraries.h"

namespace {

// One call with its expected result and flag. A tolerance of 0 demands the exact value, which
// suits the codes 0, 1 and -1.
struct Row {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
  int16_t flag;  // after a call that started at 0
};

TEST(DiscreteProbabilities, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  // Two outcomes share the value -1: a point outside the support leaves the flag at 0 ("B
  // beyond"), while a refused parameter sets it to -1 ("B p>1"). Some laws return 0 for an
  // impossible point instead, as in "HG 5" and "PTW1 2". Rows with a factor 10 test two calls at
  // once: in "Pt" a hit and a miss give 1 + 10 × (-1) = -9. "LB clears" raises the flag itself to
  // show that the log density resets it.
  const Row rows[] = {
      {"B 2 .5 4", [](int16_t& e) { return DensiteBinomiale(2, 0.5, 4, e); }, 0.375, 1e-15, 0},
      {"B p=0", [](int16_t& e) { return DensiteBinomiale(0, 0, 5, e) + 10 * DensiteBinomiale(3, 0, 5, e); }, 1, 0, 0},
      {"B p=1", [](int16_t& e) { return DensiteBinomiale(5, 1, 5, e); }, 1, 0, 0},
      {"B beyond", [](int16_t& e) { return DensiteBinomiale(6, 0.5, 5, e); }, -1, 0, 0},
      {"B p>1", [](int16_t& e) { return DensiteBinomiale(2, 1.5, 5, e); }, -1, 0, -1},
      {"P 0 2", [](int16_t& e) { return DensitePoisson(0, 2, e); }, 0.1353352832366127, 1e-16, 0},
      {"P -1", [](int16_t& e) { return DensitePoisson(-1, 2, e); }, -1, 0, 0},
      {"P λ=0", [](int16_t& e) { return DensitePoisson(1, 0, e); }, -1, 0, -1},
      {"HG 1", [](int16_t& e) { return DensiteHypergeometrique(1, 10, 3, 4, e); }, 0.5, 1e-14, 0},
      {"HG 5", [](int16_t& e) { return DensiteHypergeometrique(5, 10, 3, 4, e); }, 0, 0, 0},
      {"HGNC 5", [](int16_t& e) { return DensiteHypergeometriqueNonCentree(5, 10, 3, 4, 2, e); }, -1, 0, 0},
      {"HGNC ψ<0", [](int16_t& e) { return DensiteHypergeometriqueNonCentree(1, 10, 3, 4, -2, e); }, -1, 0, -1},
      {"Ber 1", [](int16_t& e) { return DensiteBernoulli(1, 0.3, e); }, 0.3, 0, 0},
      {"Ber 0", [](int16_t& e) { return DensiteBernoulli(0, 0.3, e); }, 0.7, 0, 0},
      {"Ber .5", [](int16_t& e) { return DensiteBernoulli(0.5, 0.3, e); }, -1, 0, 0},
      {"Pt", [](int16_t&) { return DensitePonctuelle(2, 2, 1e-9) + 10 * DensitePonctuelle(2.1, 2, 0.05); }, -9, 0, 0},
      {"G", [](int16_t& e) { return DensiteGeometrique(2, 0.5, e); }, 0.125, 0, 0},
      {"L 1 .5", [](int16_t& e) { return DensiteSerieLogarithmique(1, 0.5, e); }, 0.7213475204444817, 1e-15, 0},
      {"L 0", [](int16_t& e) { return DensiteSerieLogarithmique(0, 0.5, e); }, -1, 0, 0},
      {"Zi", [](int16_t& e) { return DensiteZipf(1, 1, 2, e); }, 2.0 / 3, 1e-15, 0},
      {"Zi beyond", [](int16_t& e) { return DensiteZipf(3, 1, 2, e); }, -1, 0, 0},
      {"BN 0", [](int16_t& e) { return DensiteBinomialeNegative(0, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN 1", [](int16_t& e) { return DensiteBinomialeNegative(1, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN2", [](int16_t& e) { return DensiteBinomialeNegativeEssais(2, 0.5, 2, e); }, 0.25, 1e-15, 0},
      {"BN p=1", [](int16_t& e) { return DensiteBinomialeNegative(1, 1, 2, e); }, -1, 0, -1},
      {"BNparB", [](int16_t& e) { return DensiteBinomialeNegativeParBinomiale(0, 0.3, 0, e); }, 1, 0, 0},
      {"BNMin 0", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(0, 0.5, 2, e); }, 0.5, 1e-15, 0},
      {"BNMin 1", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(1, 0.5, 2, e); }, 0.5, 1e-15, 0},
      {"BNMin 2", [](int16_t& e) { return DensiteBinomialeNegativeMinimale(2, 0.5, 2, e); }, -1, 0, 0},
      {"DB", [](int16_t& e) { return DensiteDifferenceBinomiales(0, 0.5, 1, 0.5, 1, e); }, 0.5, 1e-15, 0},
      {"BB3 t=0", [](int16_t& e) { return DensiteBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0, e); }, 0.2, 1e-14, 0},
      // No type 3 law exists for t != 0: refused rather than 0 everywhere.
      {"BB3 t=.5", [](int16_t& e) { return DensiteBetaBinomialeGeneraliseeType3(2, 1, 1, 4, 0.5, e); }, -1, 0, -1},
      {"PTW1 0", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(0, 5, 0, 0, e); }, 0.5, 0, 0},
      {"PTW1 5", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(5, 5, 0, 0, e); }, 0.5, 0, 0},
      {"PTW1 2", [](int16_t& e) { return DensitePlayTheWinnerRapportUn(2, 5, 0, 0, e); }, 0, 0, 0},
      {"BinC .5", [](int16_t& e) { return DensiteBinomialeContinue(0.5, 0.5, 1, e); }, 0.5, 1e-15, 0},
      {"BinC -.5", [](int16_t& e) { return DensiteBinomialeContinue(-0.5, 0.5, 2, e); }, 0.125, 1e-15, 0},
      {"BinC -1.5", [](int16_t& e) { return DensiteBinomialeContinue(-1.5, 0.5, 2, e); }, -1, 0, 0},
      {"BinC p=0", [](int16_t& e) { return DensiteBinomialeContinue(0.3, 0, 2, e); }, 0, 0, 0},
      // Between n and n + 1 the spread falls from P(n) to 0.
      {"BinC 2.25", [](int16_t& e) { return DensiteBinomialeContinue(2.25, 0.5, 2, e); }, 0.1875, 1e-15, 0},
      {"BinC 3.5", [](int16_t& e) { return DensiteBinomialeContinue(3.5, 0.5, 2, e); }, -1, 0, 0},
      // ln Γ(0) appears twice and cancels: group 5 of the special betas.
      {"LBB k=0", [](int16_t& e) { return LogDensiteBetaBinomiale(0, 0, 18, 17, e); }, 0, 0, 0},
      {"LB clears", [](int16_t& e) { e = -1; return LogDensiteBinomiale(1, 0.5, 2, e); }, std::log(0.5), 1e-15, 0},
      {"PPTW", [](int16_t&) { return PoidsPlayTheWinner(2, 1, 3, 1); }, 7.0 / 12, 2e-16, 0},
      {"PPTW 0", [](int16_t&) { return PoidsPlayTheWinner(2, 3, 4, 1) + 10 * PoidsPlayTheWinner(0, 0, 5, 0); }, 10, 0, 0},
  };
  // Each row gets its own flag, so a refusal in one row cannot hide or cause a mismatch in the
  // next.
  for (const Row& r : rows) {
    int16_t err = 0;
    const double v = r.call(err);
    EXPECT_NEAR(v, r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, r.flag) << r.name;
  }
}

// Binomial coefficient as a running product. After step i, c is C(n - k + i, i), a whole number,
// because the multiplication comes before the division: Choose(5, 2) goes 1, 4, 4 × 5 / 2 = 10. A
// k outside 0..n gives 0, and k = 0 skips the loop and gives 1.
long double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  long double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// Exact probabilities in long double, written from the definitions.
TEST(DiscreteProbabilities, AgainstDirectSums) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  for (int n : {7, 60, 300}) {
    for (double p : {0.13, 0.5}) {
      for (int k : {0, n / 3, n}) {
        const long double ref = Choose(n, k) * std::pow((long double)p, k) * std::pow(1.0L - p, n - k);
        // Smaller references come close to the bottom of the double range, about 2.2e-308, where a
        // result loses digits and the relative check below would mean little.
        if (ref < 1e-300L) continue;
        // The ratio makes the tolerance relative. An absolute 1e-12 would accept even 0 for a
        // probability such as 0.5^300.
        EXPECT_NEAR(DensiteBinomiale(k, p, n, err) / ref, 1.0, 1e-12) << n << " " << k;
      }
    }
  }
  // Poisson, negative binomial, beta-binomial with integer shapes as products.
  for (int k : {0, 3, 40, 200}) {
    // Starts at P(0) = e^-30 and multiplies by 30/i up to k, which avoids a large power and a
    // factorial. For k = 3 the factors 30, 15 and 10 give 4500 e^-30.
    long double pois = std::exp(-30.0L);
    for (int i = 1; i <= k; ++i) pois *= 30.0L / i;
    EXPECT_NEAR(DensitePoisson(k, 30, err) / pois, 1.0, 1e-12) << k;
    // k counts the failures before the fifth success, so k = 0 gives 0.3^5 = 0.00243.
    const long double nb = Choose(k + 4, k) * std::pow(0.3L, 5) * std::pow(0.7L, k);  // r = 5
    EXPECT_NEAR(DensiteBinomialeNegative(k, 0.3, 5, err) / nb, 1.0, 1e-12) << k;
  }
  // Beta-binomial a = 2, b = 3: C(n,k) B(k+2, n-k+3)/B(2,3) with B(i,j) = (i-1)!(j-1)!/(i+j-1)!.
  auto B = [](int i, int j) { return std::exp(std::lgamma((long double)i) + std::lgamma((long double)j) - std::lgamma((long double)i + j)); };
  for (int k : {0, 5, 49}) {
    const long double bb = Choose(50, k) * B(k + 2, 50 - k + 3) / B(2, 3);
    EXPECT_NEAR(DensiteBetaBinomiale(k, 2, 3, 50, err) / bb, 1.0, 1e-12) << k;
  }
  // The difference of two binomials by brute-force convolution.
  for (double x : {-6.0, 0.0, 3.0, 10.0}) {
    // With sizes 6 and 9, x is 9i - 6j, that is 54 times the difference i/6 - j/9. For x = 3 the
    // pairs (1, 1), (3, 4) and (5, 7) contribute.
    long double ref = 0;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 9; ++j)
        if (9 * i - 6 * j == x) ref += Choose(6, i) * std::pow(0.4L, i) * std::pow(0.6L, 6 - i) * Choose(9, j) * std::pow(0.7L, j) * std::pow(0.3L, 9 - j);
    // 9i - 6j is a multiple of 3, so x = 10 cannot occur. The law must then return exactly 0, and
    // a ratio to the reference would divide by zero.
    if (ref == 0) {
      EXPECT_EQ(DensiteDifferenceBinomiales(x, 0.4, 6, 0.7, 9, err), 0.0) << x;
    } else {
      EXPECT_NEAR(DensiteDifferenceBinomiales(x, 0.4, 6, 0.7, 9, err) / ref, 1.0, 1e-12) << x;
    }
  }
  EXPECT_EQ(err, 0);
}

// The law's normalising sum depends on the parameters but not on k, so a run over k should build
// it once.
TEST(DiscreteProbabilities, NoncentralHypergeometricSumIsKeptPerParameterSet) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  const auto& g = CacheDensite.hypergeometriqueNonCentree;
  const int64_t before = g.constructions;  // other tests may have built it first
  // Fisher's law: weights C(m, k) C(N - m, n - k) ψ^k.
  long double w[5], total = 0;
  // The inner assignment stores the weight before it is added to the total. k stops at 4, the
  // smaller of 4 and 6, which is why w has five entries. The weight at 0 is C(14, 4) = 1001 and
  // the total 19953.1875, so p(0) is about 0.0502.
  for (int k = 0; k <= 4; ++k) total += w[k] = Choose(6, k) * Choose(14, 4 - k) * std::pow(2.5L, k);
  double sum = 0;
  for (int k = 0; k <= 4; ++k) {
    const double p = DensiteHypergeometriqueNonCentree(k, 20, 4, 6, 2.5, err);
    EXPECT_NEAR(p / (w[k] / total), 1.0, 1e-12) << k;
    sum += p;
  }
  EXPECT_NEAR(sum, 1.0, 1e-14);
  // Five calls with one parameter set add one construction. This holds only if the cache did not
  // already contain this set when the count was read.
  EXPECT_EQ(g.constructions, before + 1);
  DensiteHypergeometriqueNonCentree(1, 20, 4, 6, 3.0, err);
  DensiteHypergeometriqueNonCentree(1, 20, 4, 6, 2.5, err);
  // Changing ψ to 3 rebuilds the sum, and going back to 2.5 rebuilds it again, because only the
  // latest parameter set is kept.
  EXPECT_EQ(g.constructions, before + 3);
  EXPECT_EQ(err, 0);
}

TEST(DiscreteProbabilities, PlayTheWinnerOnTheZeroFilledGroup) {
  REQUIERT_BIBLIOTHEQUES();
  // The call below asks for parameters that are all 0, just what the cleared group holds. A lookup
  // comparing parameters alone would take the empty group for a finished sum. Clearing it here
  // also makes the test independent of the tests run before it.
  CacheDensite.playTheWinner = {};  // as at start-up
  int16_t err = 0;
  // q = 0 and N = s = t = 0: the one configuration, probability 1.
  EXPECT_EQ(DensitePlayTheWinner(0, 0.0, 0, 0, 0, err), 1.0);
  EXPECT_EQ(err, 0);
}

TEST(DiscreteProbabilities, PlayTheWinnerSumIsKeptAndSumsToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  const auto& g = CacheDensite.playTheWinner;
  const int64_t before = g.constructions;
  double sum = 0;
  // With N = 10, s = 1 and t = 2 the support is 0 to 10 - 1 - 2 = 7. The eight calls share one
  // parameter set, hence the single construction expected below.
  for (int x = 0; x <= 7; ++x) sum += DensitePlayTheWinner(x, 1.7, 10, 1, 2, err);
  EXPECT_NEAR(sum, 1.0, 1e-14);
  EXPECT_EQ(g.constructions, before + 1);
  // θ = 1 is the beta-binomial limit.
  double limit = 0;
  for (int x = 0; x <= 7; ++x) limit += DensitePlayTheWinnerRapportUn(x, 10, 1, 2, err);
  EXPECT_NEAR(limit, 1.0, 1e-14);
  EXPECT_EQ(err, 0);
}

// Checks normalisation without a reference value: a wrong constant or a wrong support limit moves
// the sum away from 1.
TEST(DiscreteProbabilities, LawsSumToOne) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  using F = std::function<double(double)>;
  struct Law { const char* name; F p; int last; };
  // The last index must be the exact end of the support: 8 for "HG", the smaller of 8 and 11, and
  // 5 for "BNMin", one less than its 6. "DB" shifts k by 8 to cover -8 to 8; for equal sizes x is
  // the plain difference of the counts, unlike the scaled 9i - 6j for sizes 6 and 9.
  const Law laws[] = {
      {"HG", [&](double k) { return DensiteHypergeometrique(k, 30, 8, 11, err); }, 8},
      {"HGN", [&](double k) { return DensiteHypergeometriqueNegative(k, 20, 3, 7, err); }, 13},
      {"BB1", [&](double k) { return DensiteBetaBinomialeGeneraliseeType1(k, 2, 3, 9, 0.4, err); }, 9},
      {"BB2", [&](double k) { return DensiteBetaBinomialeGeneraliseeType2(k, 2, 3, 9, 0.4, err); }, 9},
      {"BNMin", [&](double k) { return DensiteBinomialeNegativeMinimale(k, 0.35, 6, err); }, 5},
      {"DB", [&](double k) { return DensiteDifferenceBinomiales(k - 8, 0.3, 8, 0.6, 8, err); }, 16},
  };
  for (const Law& l : laws) {
    double sum = 0;
    // Going past the end is not harmless for each law: "BNMin" returns -1 there, which would bring
    // its sum down to 0.
    for (int k = 0; k <= l.last; ++k) sum += l.p(k);
    EXPECT_NEAR(sum, 1.0, 1e-13) << l.name;
  }
  // The lambdas capture this one flag by reference, so it is checked once after the last law.
  EXPECT_EQ(err, 0);
}

}  // namespace
