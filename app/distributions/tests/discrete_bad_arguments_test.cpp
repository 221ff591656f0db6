// NaN, ±infinity, 0, -1 and 1e12 in every argument of the integer-valued laws,
// their continuous and fiducial forms and the M-binomial, J-Beta and Beta-based
// families: a failure, an out-of-support value or a value in range, at once;
// never NaN, infinity, a crash or a hang (the sums of the discrete laws would
// otherwise run to a far x or an unbounded count).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/distributions/evaluation/continuous_fiducial_distributions.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/beta_mbinomial.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/jbeta.h"
#include "app/distributions/families/logarithmic_series.h"
#include "app/distributions/families/logistic.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/families/zipf.h"
#include "built_libraries.h"

namespace {

// Picks the range a result is judged by in the sweep below. A Probability must be -1 or lie in [0,
// 1], and its -1 must come with a raised flag. A Density has no upper limit, and its -1 is
// accepted with or without the flag.
enum class Kind { Probability, Density };

// One row of the sweep. The length of args sets how many positions are tried, and call must read
// the same positions in the same order, because a failure is reported by its index in args.
struct Routine {
  const char* name;
  Kind kind;
  std::vector<double> args;  // valid values: x first, then the parameters
  // Indexes the vector without a bounds check, so args needs at least as many entries as the
  // highest index read here. The flag is passed by reference and is read after the call returns.
  std::function<double(const std::vector<double>&, int16_t&)> call;
};

// R2 to R6 wrap a function that takes that many values followed by the flag. The digit has to
// match the row's args: R3 with {3, 1.5, 10} calls f(3, 1.5, 10, e). Rows that fix an argument,
// convert one or pass seven values write their lambda out instead.
#define R2(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], e); }
#define R3(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], e); }
#define R4(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], v[3], e); }
#define R5(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], v[3], v[4], e); }
#define R6(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], v[3], v[4], v[5], e); }

// Replaces one argument at a time by each bad value and keeps the others valid, so a failure
// points to a single argument. A row with three arguments makes 3 × 6 = 18 calls. No clock is
// read: a sum that runs away shows as a test that does not finish.
TEST(DiscreteBadArguments, NeverANumberThatIsNotOneAndNeverLong) {
  REQUIERT_BIBLIOTHEQUES();
  const Kind P = Kind::Probability, D = Kind::Density;
  // The starting values of a row must be valid together, otherwise a refusal could come from an
  // argument other than the replaced one. A constant written inside a lambda stays at that value
  // throughout the sweep.
  const Routine routines[] = {
      {"RepartitionBinomiale", P, {3, 0.3, 10},
       [](const std::vector<double>& v, int16_t& e) { return RepartitionBinomiale(v[0], v[1], 10, e); }},
      {"RepartitionBinomialeNegative", P, {3, 0.3, 2}, R3(RepartitionBinomialeNegative)},
      {"RepartitionBinomialeNegativeEssais", P, {5, 0.3, 2}, R3(RepartitionBinomialeNegativeEssais)},
      {"RepartitionBinomialeNegativeMaximale", P, {5, 0.3, 2}, R3(RepartitionBinomialeNegativeMaximale)},
      {"RepartitionBinomialeNegativeMinimale", P, {1, 0.3, 3}, R3(RepartitionBinomialeNegativeMinimale)},
      {"RepartitionGeometrique", P, {3, 0.3}, R2(RepartitionGeometrique)},
      {"RepartitionPoisson", P, {3, 2.5}, R2(RepartitionPoisson)},
      {"RepartitionSerieLogarithmique", P, {3, 0.5}, R2(RepartitionSerieLogarithmique)},
      {"RepartitionBernoulli", P, {0.5, 0.3}, R2(RepartitionBernoulli)},
      {"RepartitionBetaBinomiale", P, {3, 2, 3, 10}, R4(RepartitionBetaBinomiale)},
      {"RepartitionBetaBinomialeGeneraliseeType1", P, {3, 2, 3, 9, 0.4}, R5(RepartitionBetaBinomialeGeneraliseeType1)},
      {"RepartitionBetaBinomialeGeneraliseeType2", P, {3, 2, 3, 9, 0.4}, R5(RepartitionBetaBinomialeGeneraliseeType2)},
      {"RepartitionBetaBinomialeNegativeEssais", P, {8, 2, 3, 3}, R4(RepartitionBetaBinomialeNegativeEssais)},
      {"RepartitionBetaBinomialeNegative", P, {5, 2, 3, 3}, R4(RepartitionBetaBinomialeNegative)},
      {"RepartitionHypergeometrique", P, {3, 30, 8, 11}, R4(RepartitionHypergeometrique)},
      {"RepartitionHypergeometriqueNegative", P, {3, 20, 3, 7}, R4(RepartitionHypergeometriqueNegative)},
      {"RepartitionDifferenceBinomiales", P, {1, 0.3, 5, 0.6, 4}, R5(RepartitionDifferenceBinomiales)},
      {"RepartitionHypergeometriqueNonCentree", P, {3, 20, 7, 9, 2.5}, R5(RepartitionHypergeometriqueNonCentree)},
      {"RepartitionMidPHypergeometriqueNonCentree", P, {3, 20, 7, 9, 2.5},
       R5(RepartitionMidPHypergeometriqueNonCentree)},
      {"RepartitionZipf", P, {3, 1.5, 10}, R3(RepartitionZipf)},
      {"RepartitionPlayTheWinner", P, {3, 0.7},
       [](const std::vector<double>& v, int16_t& e) {
         // This x is an int32_t, and converting NaN, an infinity or 1e12 to it is undefined
         // behaviour in C++. Those values are therefore replaced by 1 << 30 = 1073741824, which
         // fits and still lies far out; -infinity becomes this positive number too. Of the bad
         // values only 0 and -1 pass through the cast.
         return std::isfinite(v[0]) && std::fabs(v[0]) < 1e9 ? RepartitionPlayTheWinner(int32_t(v[0]), v[1], 14, 2, 3, e)
                                                              : RepartitionPlayTheWinner(1 << 30, v[1], 14, 2, 3, e);
       }},
      {"RepartitionPoissonContinue", P, {3.5, 2.5}, R2(RepartitionPoissonContinue)},
      {"RepartitionBinomialeNegativeContinue", P, {3.5, 0.3, 2}, R3(RepartitionBinomialeNegativeContinue)},
      {"RepartitionBinomialeContinue", P, {3.5, 0.3},
       [](const std::vector<double>& v, int16_t& e) { return RepartitionBinomialeContinue(v[0], v[1], 10, e); }},
      {"RepartitionHypergeometriqueContinue", P, {3.5, 20, 7, 9, 2.5}, R5(RepartitionHypergeometriqueContinue)},
      {"RepartitionPoissonFiduciaire", P, {2.5, 4, 0.5}, R3(RepartitionPoissonFiduciaire)},
      {"RepartitionBinomialeNegativeFiduciaire", P, {0.4, 3, 6, 0.5}, R4(RepartitionBinomialeNegativeFiduciaire)},
      {"RepartitionHypergeometriqueFiduciaire", P, {4.5, 20, 7, 9, 0.5}, R5(RepartitionHypergeometriqueFiduciaire)},
      {"RepartitionHypergeometriqueNonCentreeFiduciaire", P, {1.5, 3, 4, 5, 6, 0.5},
       R6(RepartitionHypergeometriqueNonCentreeFiduciaire)},
      {"RepartitionBetaMBinomiale", P, {0.4, 1.5, 2.5, 5},
       [](const std::vector<double>& v, int16_t& e) { return RepartitionBetaMBinomiale(v[0], v[1], v[2], v[3], 0, e); }},
      {"RepartitionBetaPuissance", P, {0.4, 2, 3, 0.5}, R4(RepartitionBetaPuissance)},
      {"RepartitionLogistique", P, {0.4, 2, 3}, R3(RepartitionLogistique)},
      {"DensiteBinomiale", D, {3, 0.3, 10}, R3(DensiteBinomiale)},
      {"DensiteBinomialeNegative", D, {3, 0.3, 2}, R3(DensiteBinomialeNegative)},
      {"DensitePoisson", D, {3, 2.5}, R2(DensitePoisson)},
      {"DensiteSerieLogarithmique", D, {3, 0.5}, R2(DensiteSerieLogarithmique)},
      {"DensiteHypergeometrique", D, {3, 30, 8, 11}, R4(DensiteHypergeometrique)},
      {"DensiteHypergeometriqueNonCentree", D, {3, 20, 7, 9, 2.5}, R5(DensiteHypergeometriqueNonCentree)},
      {"DensiteBetaBinomiale", D, {3, 2, 3, 10}, R4(DensiteBetaBinomiale)},
      {"DensiteBetaBinomialeNegative", D, {5, 2, 3, 3}, R4(DensiteBetaBinomialeNegative)},
      {"DensiteDifferenceBinomiales", D, {1, 0.3, 5, 0.6, 4}, R5(DensiteDifferenceBinomiales)},
      {"DensiteBinomialeContinue", D, {3.5, 0.3, 10}, R3(DensiteBinomialeContinue)},
      {"DensitePoissonContinue", D, {3.5, 2.5}, R2(DensitePoissonContinue)},
      {"DensitePoissonFiduciaire", D, {2.5, 4, 0.5}, R3(DensitePoissonFiduciaire)},
      {"DensiteBinomialeFiduciaire", D, {0.4, 4, 6, 0.5}, R4(DensiteBinomialeFiduciaire)},
      {"DensiteBetaMBinomiale", D, {0.4, 1.5, 2.5, 5}, R4(DensiteBetaMBinomiale)},
      {"DensiteBetaMBinomialeOrdre3", D, {0.4, 1.5, 2.5, 3}, R4(DensiteBetaMBinomialeOrdre3)},
      {"DensiteBetaMBinomialeNegative", D, {0.4, 1.5, 2.5, 1}, R4(DensiteBetaMBinomialeNegative)},
      {"DensiteJBeta", D, {0.4, 2, 3, 1, 6, 2, 2},
       [](const std::vector<double>& v, int16_t& e) { return DensiteJBeta(v[0], v[1], v[2], v[3], v[4], v[5], v[6], e); }},
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 0, -1 and 1e12 can be legitimate for some arguments, for example x = 0 for a binomial count,
  // so the sweep accepts a value in range as well as a refusal. 1e12 is finite and passes a plain
  // isfinite test, yet it is beyond the int32_t range and long to sum up to.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0.0, -1.0, 1e12};
  for (const Routine& r : routines) {
    for (size_t position = 0; position < r.args.size(); ++position) {
      for (double value : bad) {
        // A fresh copy for each value restores the argument replaced in the previous round.
        std::vector<double> args = r.args;
        args[position] = value;
        // Starts at 0 for each call, because a flag left from an earlier refusal would satisfy the
        // check on -1 below.
        int16_t err = 0;
        const double v = r.call(args, err);
        // Finiteness comes first because +infinity would satisfy v >= 0 in the density branch. The
        // limits are exact: a probability that rounds to just above 1 or just below 0 fails, while
        // a density of 6 is accepted.
        const bool sound = !std::isfinite(v)           ? false
                           : r.kind == Kind::Probability ? v == -1.0 || (v >= 0.0 && v <= 1.0)
                                                         : v == -1.0 || v >= 0.0;
        EXPECT_TRUE(sound) << r.name << " argument " << position << " = " << value << " gives " << v;
        // For a distribution function -1 means a refusal, so the flag must tell the caller.
        // Densities are left out because they also return -1 for a point outside the support,
        // where the flag stays as it was.
        if (r.kind == Kind::Probability && v == -1.0) {
          EXPECT_NE(err, 0) << r.name << " argument " << position << " = " << value;
        }
      }
    }
  }
}

}  // namespace
