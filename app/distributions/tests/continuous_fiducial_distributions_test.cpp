/*
 * Tests distribution functions of discrete laws extended to real arguments, and the fiducial forms
 * built on them, where the observed counts are fixed and the parameter becomes the variable. The
 * continuous forms must meet the discrete ones at the integers and join them without leaving [0,
 * 1]. The fiducial distribution functions are checked at the ends of the parameter's range and
 * against the discrete or continuous laws they derive from. Their densities are then compared with
 * difference quotients of those same functions, so a change to a distribution function or to the
 * step shows up in the last test.
 */
#include "app/distributions/evaluation/continuous_fiducial_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/distributions/families/binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/poisson.h"
#include "built_libraries.h"

namespace {

TEST(ContinuousForms, EqualTheDiscreteFunctionAtTheIntegersAndRiseFromMinusOne) {
  REQUIERT_BIBLIOTHEQUES();
  struct Pair {
    const char* name;
    std::function<double(double, int16_t&)> C, F;
    int first, last;
  };
  const Pair pairs[] = {
      {"PoiC", [](double x, int16_t& e) { return RepartitionPoissonContinue(x, 3.5, e); },
       [](double x, int16_t& e) { return RepartitionPoisson(x, 3.5, e); }, 0, 20},
      {"BinNegC", [](double x, int16_t& e) { return RepartitionBinomialeNegativeContinue(x, 0.4, 3, e); },
       [](double x, int16_t& e) { return RepartitionBinomialeNegative(x, 0.4, 3, e); }, 0, 30},
      {"BinC", [](double x, int16_t& e) { return RepartitionBinomialeContinue(x, 0.3, 12, e); },
       [](double x, int16_t& e) { return RepartitionBinomiale(x, 0.3, 12, e); }, 0, 12},
      {"HGncC", [](double x, int16_t& e) { return RepartitionHypergeometriqueContinue(x, 20, 7, 9, 2.5, e); },
       [](double x, int16_t& e) { return RepartitionHypergeometriqueNonCentree(x, 20, 7, 9, 2.5, e); }, 0, 7},
  };
  for (const Pair& p : pairs) {
    int16_t err = 0;
    // The continuous form climbs to F(0) over [-1, 0], so it has to be exactly 0 at -1 and stay
    // there below it.
    EXPECT_EQ(p.C(-1.0, err), 0.0) << p.name;
    EXPECT_EQ(p.C(-1.5, err), 0.0) << p.name;
    double previous = 0.0;
    for (int k = p.first; k <= p.last; ++k) {
      const double at = p.C(k, err);
      EXPECT_NEAR(at, p.F(k, err), 1e-14) << p.name << " " << k;
      // Here previous still holds the value at k - 1, or 0 for the start at -1, so it may be
      // updated only after this check.
      EXPECT_GE(p.C(k - 0.5, err), previous - 1e-15) << p.name << " " << k;
      previous = at;
    }
    EXPECT_EQ(err, 0) << p.name;
  }
  int16_t err = 0;
  const double lambda = 3.5;
  // Halfway between -1 and 0 the form has gained half of F(0) = exp(-3.5), about 0.0151.
  EXPECT_NEAR(RepartitionPoissonContinue(-0.5, lambda, err), 0.5 * std::exp(-lambda), 1e-16);
  // Between n - 1 and n the binomial form runs up to 1.
  EXPECT_NEAR(RepartitionBinomialeContinue(11.5, 0.3, 12, err), 1.0 - 0.5 * std::pow(0.3, 12), 1e-15);
  EXPECT_EQ(RepartitionBinomialeContinue(12, 0.3, 12, err), 1.0);
}

TEST(ContinuousForms, HypergeometricFormStaysInZeroOneOutsideTheSupport) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // N = 20, r = 7, s = 5, ψ = 2.5: support 0 .. 5, F is 1 from 5 on (below r = 7).
  EXPECT_NEAR(RepartitionHypergeometriqueContinue(5.5, 20, 7, 5, 2.5, err), 1.0, 1e-15);
  // Both neighbours, 6 and 7, lie above the largest possible count 5, so the value between them
  // must still be 1.
  EXPECT_NEAR(RepartitionHypergeometriqueContinue(6.5, 20, 7, 5, 2.5, err), 1.0, 1e-15);
  // N = 10, r = 7, s = 6: support 3 .. 6, F is 0 below 2.
  EXPECT_EQ(RepartitionHypergeometriqueContinue(1.5, 10, 7, 6, 2.5, err), 0.0);
  EXPECT_EQ(err, 0);
}

TEST(FiducialForms, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionBinomialeFiduciaire(0.0, 0, 3, 1, err), 0.0);
  // The argument is just short of 1, yet the result must be exactly 1: points this close to the
  // end count as the end.
  EXPECT_EQ(RepartitionBinomialeFiduciaire(1 - 5e-15, 5, 0, 1, err), 1.0);
  // Taken from the continuous binomial's upper tail directly, to its rounding.
  EXPECT_NEAR(RepartitionBinomialeFiduciaire(0.3, 5, 5, 0, err), 1.0 - RepartitionBinomialeContinue(5, 0.3, 10, err),
              1e-15);
  EXPECT_EQ(RepartitionHypergeometriqueFiduciaire(5e-15, 20, 7, 9, 0, err), 0.0);
  EXPECT_EQ(RepartitionHypergeometriqueFiduciaire(21, 20, 7, 9, 0, err), 1.0);
  // At odds near 0 the table (N = 10, r = 7, s = 8) sits at its lowest count 5,
  // above a = 3: F in the odds is 1 there, but 0 when a = 0.
  EXPECT_NEAR(RepartitionHypergeometriqueNonCentreeFiduciaire(5e-15, 3, 4, 8, 2, 0, err), 1.0, 1e-15);
  EXPECT_EQ(RepartitionHypergeometriqueNonCentreeFiduciaire(5e-15, 0, 4, 8, 2, 0, err), 0.0);
  EXPECT_EQ(RepartitionHypergeometriqueNonCentreeFiduciaire(1e100, 3, 4, 5, 6, 0, err), 1.0);
  // For a fixed count the Poisson F falls as the mean grows, so its complement is what rises with
  // the mean as a distribution function must.
  EXPECT_NEAR(RepartitionPoissonFiduciaire(2.5, 4, 0, err), 1.0 - RepartitionPoisson(4, 2.5, err), 1e-15);
  EXPECT_EQ(RepartitionPoissonFiduciaire(-0.1, 4, 0, err), 0.0);
  EXPECT_EQ(err, 0);
  // The negative-binomial form is used without complement: it rises with p.
  double previous = 0.0;
  for (double p = 0.05; p < 1.0; p += 0.05) {
    const double F = RepartitionBinomialeNegativeFiduciaire(p, 3, 6, 0, err);
    EXPECT_GT(F, previous) << p;
    previous = F;
  }
}

TEST(FiducialDensities, AreTheDifferenceQuotientsOfTheirDistributionFunctions) {
  REQUIERT_BIBLIOTHEQUES();
  using Fn = std::function<double(double, int16_t&)>;
  struct Pair {
    const char* name;
    Fn f, F;
    // Selects the quotient used at x = 1: one-sided from the left when true, centred on 1 when
    // false.
    bool backwardAtOne;
  };
  const Pair pairs[] = {
      {"PoiCF", [](double x, int16_t& e) { return DensitePoissonFiduciaire(x, 4, 0.5, e); },
       [](double x, int16_t& e) { return RepartitionPoissonFiduciaire(x, 4, 0.5, e); }, true},
      {"BinNegF", [](double x, int16_t& e) { return DensiteBinomialeNegativeFiduciaire(x, 3, 6, 0.5, e); },
       [](double x, int16_t& e) { return RepartitionBinomialeNegativeFiduciaire(x, 3, 6, 0.5, e); }, true},
      {"BinCF", [](double x, int16_t& e) { return DensiteBinomialeFiduciaire(x, 4, 6, 0.5, e); },
       [](double x, int16_t& e) { return RepartitionBinomialeFiduciaire(x, 4, 6, 0.5, e); }, true},
      {"HGF", [](double x, int16_t& e) { return DensiteHypergeometriqueFiduciaire(x, 20, 7, 9, 0.5, e); },
       [](double x, int16_t& e) { return RepartitionHypergeometriqueFiduciaire(x, 20, 7, 9, 0.5, e); }, false},
      {"HGncF", [](double x, int16_t& e) { return DensiteHypergeometriqueNonCentreeFiduciaire(x, 3, 4, 5, 6, 0.5, e); },
       [](double x, int16_t& e) { return RepartitionHypergeometriqueNonCentreeFiduciaire(x, 3, 4, 5, 6, 0.5, e); },
       false},
  };
  for (const Pair& p : pairs) {
    int16_t err = 0;
    auto quotient = [&](double u, double v) { return (p.F(v, err) - p.F(u, err)) / (v - u); };
    for (double x : {0.3, 0.6, 2.5}) {
      // The flag is also set for the Poisson form, whose variable is a mean and may exceed 1, so
      // it is exempted by name and still tested at 2.5.
      if (x > 1 && p.backwardAtOne && std::string(p.name) != "PoiCF") continue;  // x is a probability there
      // Equality is exact, so this expression has to keep the density's step and order of
      // operations; dividing by 2e-7 instead could round differently.
      EXPECT_EQ(p.f(x, err), (p.F(x + 1e-7, err) - p.F(x - 1e-7, err)) * 0.5 / 1e-7) << p.name << " " << x;
    }
    // At 0 a centred quotient would reach below the range, so both points are taken just inside
    // it. The absolute 1e-12 keeps the bound usable when the density is near 0.
    EXPECT_NEAR(p.f(0, err), quotient(5e-8, 1e-7), 1e-6 * std::fabs(p.f(0, err)) + 1e-12) << p.name;
    const double at1 = p.backwardAtOne ? quotient(1 - 1e-7, 1 - 5e-8) : quotient(1 - 1e-7, 1 + 1e-7);
    EXPECT_NEAR(p.f(1, err), at1, 1e-6 * std::fabs(at1) + 1e-12) << p.name;
    EXPECT_EQ(p.f(-0.1, err), -1.0) << p.name;
    EXPECT_EQ(err, 0) << p.name;
  }
  int16_t err = 0;
  // Past the upper end a density answers -1 without touching the flag, as it does below 0.
  EXPECT_EQ(DensiteBinomialeFiduciaire(1.0000001, 4, 6, 0.5, err), -1.0);
  EXPECT_EQ(DensiteHypergeometriqueFiduciaire(1e100, 20, 7, 9, 0.5, err), -1.0);
  EXPECT_EQ(DensiteHypergeometriqueNonCentreeFiduciaire(1e100, 3, 4, 5, 6, 0.5, err), -1.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
