#include "app/distributions/special/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/special/library_calls.h"
#include "built_libraries.h"

namespace {

int64_t AppelsLnGamma() { return NombreAppels(BibliothequeNumerique::Sfcore, 7); }

// Each test case runs in a process of its own, so every cache starts empty.
TEST(LnGamma, ThreeEntryShiftRegister) {
  REQUIERT_BIBLIOTHEQUES();
  const int64_t start = AppelsLnGamma();
  // ln Γ(n) = ln (n - 1)!
  EXPECT_NEAR(LnGamma(5.0), std::log(24.0), 1e-15);
  LnGamma(6.0);
  LnGamma(7.0);
  LnGamma(8.0);  // drops 5
  EXPECT_NEAR(LnGamma(5.0), std::log(24.0), 1e-15);
  EXPECT_EQ(AppelsLnGamma() - start, 5);

  // The cache now holds 5, 8, 7: the three again in any order cost nothing.
  LnGamma(7.0);
  LnGamma(5.0);
  LnGamma(8.0);
  EXPECT_EQ(AppelsLnGamma() - start, 5);

  // A hit on entry 3 (7) does not move it up: the next miss drops it.
  LnGamma(9.0);  // cache 9, 5, 8
  LnGamma(7.0);
  EXPECT_EQ(AppelsLnGamma() - start, 7);
}

TEST(LnGamma, ThreeArgumentsAgainInAnotherOrder) {
  REQUIERT_BIBLIOTHEQUES();
  const int64_t start = AppelsLnGamma();
  for (double x : {1.5, 2.5, 3.5, 3.5, 1.5, 2.5, 2.5, 3.5, 1.5}) LnGamma(x);
  EXPECT_EQ(AppelsLnGamma() - start, 3);
  EXPECT_NEAR(LnGamma(1.5), std::log(std::sqrt(M_PI) / 2), 1e-15);  // Γ(3/2) = √π/2
}

TEST(LnGamma, NonPositiveArgumentGivesTheOverflowValueAndIsCached) {
  REQUIERT_BIBLIOTHEQUES();
  const int64_t start = AppelsLnGamma();
  EXPECT_EQ(LnGamma(0.0), 1.79e308);
  EXPECT_EQ(LnGamma(0.0), 1.79e308);
  EXPECT_EQ(LnGamma(-2.5), 1.79e308);
  EXPECT_EQ(AppelsLnGamma() - start, 2);
  // The library's status stays with the cached value; a value inside the domain has none.
  EXPECT_EQ(LnGammaResultat(0.0).status, 1);
  EXPECT_EQ(LnGammaResultat(-2.5).status, 1);
  EXPECT_EQ(AppelsLnGamma() - start, 2);
  EXPECT_EQ(LnGammaResultat(0.5).status, 0);
}

TEST(MoinsLnBeta, OneEntryAndTheLogGammaCacheBehindIt) {
  REQUIERT_BIBLIOTHEQUES();
  const int64_t start = AppelsLnGamma();
  // B(2, 3) = 1/12.
  EXPECT_NEAR(MoinsLnBeta(2.0, 3.0), std::log(12.0), 1e-14);
  EXPECT_NEAR(MoinsLnBeta(3.0, 2.0), std::log(12.0), 1e-14);  // another key, but Γ of 3, 2, 5 are cached
  EXPECT_EQ(AppelsLnGamma() - start, 3);
  EXPECT_NEAR(LnBeta(3.0, 2.0), -std::log(12.0), 1e-14);
  EXPECT_NEAR(FonctionBeta(3.0, 2.0), 1.0 / 12.0, 1e-15);
  EXPECT_EQ(AppelsLnGamma() - start, 3);
  EXPECT_LT(MoinsLnBeta(0.0, 2.0), -1e308);  // the overflow value of ln Γ(0) in the sum
}

TEST(LogCombinaisons, ShortcutsAndGeneralCase) {
  REQUIERT_BIBLIOTHEQUES();
  EXPECT_EQ(LogCombinaisons(5, 0), 0.0);
  EXPECT_EQ(LogCombinaisons(5, 5), 0.0);
  EXPECT_EQ(LogCombinaisons(0, 3), 0.0);
  EXPECT_EQ(LogCombinaisons(5, 1), std::log(5.0));
  EXPECT_EQ(LogCombinaisons(5, 4), std::log(5.0));
  EXPECT_NEAR(LogCombinaisons(10, 3), std::log(120.0), 1e-13);
}

TEST(LogRapportGamma, ShortcutsApproximationAndRefusal) {
  REQUIERT_BIBLIOTHEQUES();
  struct Row {
    double x, a, value;
    int16_t flag;
  };
  // Γ(x+1)/Γ(x) = x; Γ(x+2)/Γ(x) = x(x+1); Γ(4.5)/Γ(4) = 105√π/(16·6).
  const Row rows[] = {
      {3.5, 1.0, std::log(3.5), 0},
      {3.5, -1.0, -std::log(2.5), 0},
      {3.5, 2.0, std::log(3.5 * 4.5), 0},
      {3.5, 3.0, std::log(3.5 * 4.5 * 5.5), 0},
      {4.0, 0.5, std::log(105.0 * std::sqrt(M_PI) / 96.0), 0},
      {4.0, 1.5, std::log(4.5 * 105.0 * std::sqrt(M_PI) / 96.0), 0},
      {2e5, 0.5, 0.5 * std::log(2e5 - 0.25), 9},
      // Below x = ¼, where ½ ln(x - ¼) has no value: ln Γ(x + ½) - ln Γ(x) by mpmath.
      {0.1, 0.5, -1.8544787936649709682, 0},
      {0.25, 1.5, std::log(0.75) - 1.0847415732667820859, 0},
      {1e13, 2.5, 2.5 * std::log(1e13), 0},
      {1e9, 2.5, 0.0, -1},
  };
  for (const Row& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(LogRapportGamma(r.x, r.a, err), r.value, 1e-13 * std::max(1.0, std::fabs(r.value)))
        << r.x << " " << r.a;
    EXPECT_EQ(err, r.flag) << r.x << " " << r.a;
  }
  const int64_t start = AppelsLnGamma();
  int16_t err = 0;
  EXPECT_EQ(LogRapportGamma(1e13, 2.5, err), 2.5 * std::log(1e13));
  EXPECT_EQ(AppelsLnGamma(), start);
}

TEST(Digamma, LibraryValue) {
  REQUIERT_BIBLIOTHEQUES();
  EXPECT_NEAR(Digamma(1.0), -0.5772156649015329, 1e-15);  // -γ
  EXPECT_NEAR(Digamma(0.5), -0.5772156649015329 - 2.0 * std::log(2.0), 1e-15);
}

TEST(NombreHarmoniqueGeneralise, CacheAndRefusals) {
  REQUIERT_BIBLIOTHEQUES();
  const auto calls = [] { return NombreAppels(BibliothequeNumerique::Sfcore, 11); };
  const int64_t start = calls();
  int16_t err = 5;
  // Σ 1/k² for k = 1..10 = 1968329/1270080.
  EXPECT_NEAR(NombreHarmoniqueGeneralise(10, 2.0, err), 1968329.0 / 1270080.0, 1e-15);
  EXPECT_EQ(err, 5);  // a computed value leaves the flag
  EXPECT_NEAR(NombreHarmoniqueGeneralise(10, 2.0, err), 1.5497677311665407, 1e-15);
  EXPECT_EQ(err, 0);  // a cached one clears it
  EXPECT_EQ(calls() - start, 1);

  err = 0;
  EXPECT_EQ(NombreHarmoniqueGeneralise(100000001, 1.0, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(NombreHarmoniqueGeneralise(0, 1.0, err), -1.0);  // the library refuses n < 1
  EXPECT_EQ(err, -1);
  EXPECT_NEAR(NombreHarmoniqueGeneralise(10, 2.0, err), 1.5497677311665407, 1e-15);
  EXPECT_EQ(calls() - start, 2);  // the refusals kept the entry of (10, 2)
}

}  // namespace
