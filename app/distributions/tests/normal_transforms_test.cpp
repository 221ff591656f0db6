#include "app/distributions/families/normal_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/families/library_distributions.h"
#include "built_libraries.h"

namespace {

struct Row {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// Φ by MPFR's erfc and the regularized lower incomplete gamma P(a, x) by
// mpfr_gamma_inc, at 512 bits: P(a, y) is the gamma-power law at x = y^power.
TEST(NormalTransforms, AgainstMultiplePrecision) {
  REQUIERT_BIBLIOTHEQUES();
  const Row rows[] = {
      {"Lno", [](int16_t& e) { return RepartitionLognormale(2.5, 0.8, e); }, 0.87397067657923233},
      {"Lno", [](int16_t& e) { return RepartitionLognormale(0.3, 1.5, e); }, 0.21108895318071441},
      {"Lgt", [](int16_t& e) { return RepartitionLogitNormale(0.3, 0.2, 0.7, e); }, 0.067308614040588285},
      {"Lgt", [](int16_t& e) { return RepartitionLogitNormale(0.9, -0.5, 1.3, e); }, 0.98099691270984923},
      {"BS", [](int16_t& e) { return RepartitionBirnbaumSaunders(2.0, 0.5, e); }, 0.92135039647485739},
      {"BS", [](int16_t& e) { return RepartitionBirnbaumSaunders(0.4, 1.2, e); }, 0.2145976502201746},
      {"IG", [](int16_t& e) { return RepartitionInverseGaussienne(1.5, 2.0, e); }, 0.62713372954394053},
      {"IG", [](int16_t& e) { return RepartitionInverseGaussienne(0.3, 0.5, e); }, 0.32779641735979248},
      {"IG b=1000", [](int16_t& e) { return RepartitionInverseGaussienne(0.01, 0.002, e); }, 1.0},
      {"Gamma", [](int16_t& e) { return RepartitionGammaPuissance(2.0, 3.0, 1.0, e); }, 0.32332358381693654},
      {"Pg", [](int16_t& e) { return RepartitionGammaPuissance(0.7, 2.5, 0.5, e); }, 0.035837273469498311},
      {"Pg inverse", [](int16_t& e) { return RepartitionGammaPuissance(1.8, 2.0, -1.0, e); }, 0.89250532114711767},
      {"Wei", [](int16_t& e) { return RepartitionGammaPuissance(1.3, 1.0, 0.5, e); }, 0.81548047600701079},
      {"khi", [](int16_t& e) { return RepartitionPuissanceKhiDeux(1.7, 3.0, 0.5, 1.0, e); }, 0.59110221140149832},
      {"kh2Inv", [](int16_t& e) { return RepartitionPuissanceKhiDeux(0.4, 5.0, -1.0, 1.0, e); }, 0.77649507112332272},
      {"scaled", [](int16_t& e) { return RepartitionPuissanceKhiDeux(3.0, 4.0, 1.0, 2.0, e); }, 0.17335853270322427},
  };
  for (const Row& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-12) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  // The library wrappers clear a flag the caller had set; the inverse Gaussian
  // calls them with flags of its own and leaves it.
  int16_t err = -1;
  RepartitionLognormale(2.5, 0.8, err);
  EXPECT_EQ(err, 0);
  err = 7;
  RepartitionInverseGaussienne(1.5, 2.0, err);
  EXPECT_EQ(err, 7);
}

// Small values in either tail of the chi-square, each taken from the library
// directly: as 1 minus the other tail the inverse laws' lower tails lost every
// digit. A huge shape lost digits to ln and exp around 2x, and above 2e6
// degrees of freedom to the normal approximation (4e-9 off in the body, 1e-5
// relative in the tails, 0 below 1e-16). References: mpmath's regularized
// incomplete gamma and ncdf at 40 digits, R's pgamma for the shapes of 1e6
// and more.
TEST(NormalTransforms, SmallTailsAndHugeShapesInRelativeTerms) {
  REQUIERT_BIBLIOTHEQUES();
  const Row rows[] = {
      {"Gamma 1e7", [](int16_t& e) { return RepartitionGammaPuissance(9968377.223, 1e7, 1.0, e); },
       6.8560148545488402251e-24},
      {"Gamma 3.2e13", [](int16_t& e) { return RepartitionGammaPuissance(3.196372724e13, 3.196372724e13, 1.0, e); },
       0.50000002352123407157},
      {"Gamma 1.05e6", [](int16_t& e) { return RepartitionGammaPuissance(1048975.304923404, 1.05e6, 1.0, e); },
       0.1586552154967244832},
      {"Pg inverse", [](int16_t& e) { return RepartitionGammaPuissance(0.002, 3.0, -1.0, e); },
       8.9414146362243807549e-213},
      {"kh2Inv", [](int16_t& e) { return RepartitionPuissanceKhiDeux(1.0 / 300.0, 10.0, -1.0, 1.0, e); },
       1.554674754380318106e-58},
      {"Lno", [](int16_t& e) { return RepartitionLognormale(1e-30, 2.0, e); }, 1.0505503171051617103e-261},
  };
  for (const Row& r : rows) {
    int16_t err = -1;
    EXPECT_NEAR(r.call(err) / r.value, 1.0, 1e-12) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = -1;
  EXPECT_NEAR(RepartitionGammaPuissance(1053074.085229788, 1.05e6, 1.0, err), 1 - 0.0013614546678570598089, 1e-15);
  EXPECT_NEAR(RepartitionKhiDeuxComplement(2 * 1053074.085229788, 2.1e6, err) / 0.0013614546678570598089, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(RepartitionInverseGaussienne, LargeExponentStaysFinite) {
  REQUIERT_BIBLIOTHEQUES();
  // μ = 0.002: e^(2/μ) = e^1000 overflows, the product is formed in logs. The
  // library's Φ is 0 below about -8.6, so e^1000·Φ(-45) (3.3e-8 in MPFR, which
  // gives 0.9999997463703485 in all) is left out.
  int16_t err = 0;
  for (double x : {0.0005, 0.0019, 0.002, 0.0025, 0.004, 0.01}) {
    const double f = RepartitionInverseGaussienne(x, 0.002, err);
    EXPECT_TRUE(f >= 0.0 && f <= 1.0) << x;
  }
  EXPECT_NEAR(RepartitionInverseGaussienne(0.0025, 0.002, err), 0.9999997463703485, 4e-8);
  EXPECT_EQ(err, 0);
}

TEST(NormalTransforms, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t nerr = 0;
  const Row rows[] = {
      {"DGP -0.3 uniform", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-0.3, 2.0, 0.0, e); }, 0.35},
      {"DGP 0", [](int16_t& e) { return RepartitionGammaPuissanceDouble(0.0, 2.0, 1.0, e); }, 0.5},
      {"DGP -1", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-1.0, 2.0, 0.0, e); }, 0.0},
      {"DGP -2", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-2.0, 1.0, 1.0, e); }, std::exp(-2.0) / 2},
      {"FE 0", [](int16_t& e) { return RepartitionErreur(0.0, 3.0, e); }, 0.5},
      {"FE q=1", [&](int16_t& e) { return RepartitionErreur(0.8, 1.0, e) - RepartitionNormale(0.8, nerr); }, 0.0},
      {"FE q=2", [](int16_t& e) { return RepartitionErreur(1.0, 2.0, e); }, 1 - std::exp(-0.5) / 2},
      {"FE uniform", [](int16_t& e) { return RepartitionErreur(0.7, 1e-15, e); }, 0.7},
      {"QBS 0.5", [](int16_t& e) { return QuantileBirnbaumSaunders(0.5, 0.8, e); }, 1.0},
      {"Lno 0", [](int16_t& e) { return RepartitionLognormale(0.0, 1.0, e); }, 0.0},
      {"Lgt 1", [](int16_t& e) { return RepartitionLogitNormale(1.0, 0.0, 1.0, e); }, 1.0},
  };
  for (const Row& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  // Birnbaum-Saunders quantile inverts its distribution function.
  int16_t err = 0;
  const double q = QuantileBirnbaumSaunders(0.9, 0.6, err);
  EXPECT_NEAR(RepartitionBirnbaumSaunders(q, 0.6, err), 0.9, 1e-12);

  EXPECT_EQ(RepartitionErreur(0.5, -1.0, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionLognormale(2.0, 0.0, err), -1.0);  // σ = 0 divides by zero
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionGammaPuissance(2.0, 1.0, 0.0, err), -1.0);
  EXPECT_EQ(err, -1);
  // A refused chi-square is not complemented into 2 (nor halved into 0 or 1).
  for (double power : {-1.0, 1.0}) {
    err = 0;
    EXPECT_EQ(RepartitionGammaPuissance(2.0, -1.0, power, err), -1.0) << power;
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_EQ(RepartitionPuissanceKhiDeux(2.0, -3.0, power, 1.0, err), -1.0) << power;
    EXPECT_EQ(err, -1);
    err = 0;
    EXPECT_EQ(RepartitionGammaPuissanceDouble(-2.0, -1.0, power, err), -1.0) << power;
    EXPECT_EQ(err, -1);
  }
}

}  // namespace
