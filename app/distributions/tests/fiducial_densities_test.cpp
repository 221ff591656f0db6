/*
 * Checks five fiducial densities against difference quotients of their own distribution functions,
 * so no outside reference values are needed. A table pairs each density with its distribution
 * function at fixed parameters, and one loop tests interior points, the places 0 and 1, and a
 * point below the support. One flag per row is passed to both functions and read at the end.
 */
#include "app/distributions/evaluation/fiducial_densities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/distributions/evaluation/continuous_fiducial_distributions.h"
#include "built_libraries.h"

namespace {

TEST(FiducialDensities, AreTheDifferenceQuotientsOfTheirDistributionFunctions) {
  REQUIERT_BIBLIOTHEQUES();
  using Fn = std::function<double(double, int16_t&)>;
  struct Pair {
    const char* name;
    Fn f, F;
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
      // Only the binomial and negative binomial rows skip 2.5: PoiCF sets backwardAtOne for its
      // quotient at 1, yet its x may pass 1.
      if (x > 1 && p.backwardAtOne && std::string(p.name) != "PoiCF") continue;  // x is a probability there
      // Equality is exact, so the density must use this step and this order of operations; a
      // rearranged formula could round differently.
      EXPECT_EQ(p.f(x, err), (p.F(x + 1e-7, err) - p.F(x - 1e-7, err)) * 0.5 / 1e-7) << p.name << " " << x;
    }
    // Both points lie above 0, so F is not asked for a negative x here; the 1e-12 leaves room when
    // the density is 0.
    EXPECT_NEAR(p.f(0, err), quotient(5e-8, 1e-7), 1e-6 * std::fabs(p.f(0, err)) + 1e-12) << p.name;
    const double at1 = p.backwardAtOne ? quotient(1 - 1e-7, 1 - 5e-8) : quotient(1 - 1e-7, 1 + 1e-7);
    EXPECT_NEAR(p.f(1, err), at1, 1e-6 * std::fabs(at1) + 1e-12) << p.name;
    EXPECT_EQ(p.f(-0.1, err), -1.0) << p.name;
    EXPECT_EQ(err, 0) << p.name;
  }
  int16_t err = 0;
  EXPECT_EQ(DensiteBinomialeFiduciaire(1.0000001, 4, 6, 0.5, err), -1.0);
  // Adding 1e-7 to 1e100 leaves it unchanged, so a plain quotient would give 0 here; -1 is
  // expected, with the flag still 0.
  EXPECT_EQ(DensiteHypergeometriqueFiduciaire(1e100, 20, 7, 9, 0.5, err), -1.0);
  EXPECT_EQ(DensiteHypergeometriqueNonCentreeFiduciaire(1e100, 3, 4, 5, 6, 0.5, err), -1.0);
  EXPECT_EQ(err, 0);
}

}  // namespace
