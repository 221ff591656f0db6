#include "app/distributions/evaluation/normal_ratio.h"

#include <gtest/gtest.h>

#include <numbers>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/library_calls.h"
#include "app/platform/runtime/library_loader.h"
#include "built_libraries.h"

namespace {

class RapportNormales : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

// References: ∫ |y| φ2(x·y, y) dy by composite Gauss-Legendre in long double
// over ±40 deviations (throwaway program).
struct RapportNormal {
  double x, muX, muY, sX, sY, rho, f;
};
const RapportNormal kRapports[] = {{0.5, 1, 2, 1, 1, 0, 0.71646331470369},
                                   {0.5, 1, 2, 1, 1, 0.5, 0.92914036680094},
                                   {1.3, 1, 1, 2, 0.5, 0.5, 0.22778994649794},
                                   {-0.7, 0.3, 1.5, 1, 2, -0.4, 0.19330646592304}};

TEST_F(RapportNormales, Series) {
  for (const RapportNormal& r : kRapports) {
    const auto f = DensiteRapportNormales(r.x, r.muX, r.muY, r.sX, r.sY, r.rho);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, r.f, 1e-7) << r.x;
  }
  // Mended: both means 0 is the single term j = 0, the Cauchy-type density.
  for (double x : {0.0, 2.0, -3.5}) EXPECT_NEAR(*DensiteRapportNormales(x, 0, 0, 1, 1, 0), 1 / (std::numbers::pi * (1 + x * x)), 1e-14);
  EXPECT_EQ(*DensiteRapportNormales(0.5, 1, 2, 1, 1, 1), -1);
  EXPECT_EQ(*DensiteRapportNormales(0.5, 1, 2, 0, 1, 0), -1);
  // Mended: the series had no cap; far from 0 it needs more than 5000 terms.
  EXPECT_EQ(*DensiteRapportNormales(1, 2000, 2000, 1, 1, 0), -1);
}

TEST_F(RapportNormales, ThroughTheLibrary) {
  SetNratcalcFolder(TARVO_BIN_DIR);
  for (const RapportNormal& r : kRapports) {
    const int64_t avant = NombreAppels(BibliothequeNumerique::Nratcalc, 0);
    int16_t err = 7;
    const auto f = DensiteRapportNormalesDll(r.x, r.muX / r.sX, r.muY / r.sY, r.sX, r.sY, r.rho, err);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(err, 0);
    EXPECT_EQ(NombreAppels(BibliothequeNumerique::Nratcalc, 0), avant + 1);
    // The series stops at its first term below 1e-8, which leaves some 1e-9.
    EXPECT_NEAR(*f, *DensiteRapportNormales(r.x, r.muX, r.muY, r.sX, r.sY, r.rho), 2e-9) << r.x;
  }
  int16_t err = 0;
  EXPECT_FALSE(DensiteRapportNormalesDll(1, 1, 1, 1, 1, 1.5, err).has_value());
  EXPECT_EQ(err, 1);
}

// The missing library is the window's to name: the call raises its error
// and leaves the flag alone.
TEST(RapportNormalesSansBibliotheque, MissingLibraryRaisesItsError) {
  SetNratcalcFolder("/nonexistent");
  int16_t err = 7;
  EXPECT_THROW(DensiteRapportNormalesDll(0.5, 1, 2, 1, 1, 0, err), tarvo::LibraryError);
  EXPECT_EQ(err, 7);
  SetNratcalcFolder(TARVO_BIN_DIR);
}

}  // namespace
