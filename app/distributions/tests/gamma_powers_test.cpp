#include "app/distributions/families/gamma_powers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "built_libraries.h"

namespace {

struct GammaPowerRow {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

// The regularized lower incomplete gamma P(a, x) by mpfr_gamma_inc, at 512
// bits: P(a, y) is the gamma-power law at x = y^power.
TEST(GammaPowers, AgainstMultiplePrecision) {
  REQUIERT_BIBLIOTHEQUES();
  const GammaPowerRow rows[] = {
      {"Gamma", [](int16_t& e) { return RepartitionGammaPuissance(2.0, 3.0, 1.0, e); }, 0.32332358381693654},
      {"Pg", [](int16_t& e) { return RepartitionGammaPuissance(0.7, 2.5, 0.5, e); }, 0.035837273469498311},
      {"Pg inverse", [](int16_t& e) { return RepartitionGammaPuissance(1.8, 2.0, -1.0, e); }, 0.89250532114711767},
      {"Wei", [](int16_t& e) { return RepartitionGammaPuissance(1.3, 1.0, 0.5, e); }, 0.81548047600701079},
      {"khi", [](int16_t& e) { return RepartitionPuissanceKhiDeux(1.7, 3.0, 0.5, 1.0, e); }, 0.59110221140149832},
      {"kh2Inv", [](int16_t& e) { return RepartitionPuissanceKhiDeux(0.4, 5.0, -1.0, 1.0, e); }, 0.77649507112332272},
      {"scaled", [](int16_t& e) { return RepartitionPuissanceKhiDeux(3.0, 4.0, 1.0, 2.0, e); }, 0.17335853270322427},
  };
  for (const GammaPowerRow& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-12) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// Small values in either tail of the chi-square, each taken from the library
// directly: as 1 minus the other tail the inverse laws' lower tails lost every
// digit. A huge shape lost digits to ln and exp around 2x, and above 2e6
// degrees of freedom to the normal approximation (4e-9 off in the body, 1e-5
// relative in the tails, 0 below 1e-16). References: mpmath's regularized
// incomplete gamma at 40 digits, R's pgamma for the shapes of 1e6 and more.
TEST(GammaPowers, SmallTailsAndHugeShapesInRelativeTerms) {
  REQUIERT_BIBLIOTHEQUES();
  const GammaPowerRow rows[] = {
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
      // A power 1/2 whose y = (x/s)^2 underflows: the half-normal, the chi and
      // the phi law at one degree of freedom (mpmath gammainc, 40 digits).
      {"dnor 1e-300", [](int16_t& e) { return RepartitionPuissanceKhiDeux(1e-300, 1.0, 0.5, 1.0, e); },
       7.9788456080286535588e-301},
      {"khi 0.5 1e-300", [](int16_t& e) { return RepartitionPuissanceKhiDeux(1e-300, 0.5, 0.5, 1.0, e); },
       9.27729608579000844e-151},
  };
  for (const GammaPowerRow& r : rows) {
    int16_t err = -1;
    EXPECT_NEAR(r.call(err) / r.value, 1.0, 1e-12) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = -1;
  EXPECT_NEAR(RepartitionGammaPuissance(1053074.085229788, 1.05e6, 1.0, err), 1 - 0.0013614546678570598089, 1e-15);
  EXPECT_NEAR(RepartitionKhiDeuxComplement(2 * 1053074.085229788, 2.1e6, err) / 0.0013614546678570598089, 1.0, 1e-12);
  EXPECT_EQ(err, 0);
}

TEST(GammaPowers, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  const GammaPowerRow rows[] = {
      {"DGP -0.3 uniform", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-0.3, 2.0, 0.0, e); }, 0.35},
      {"DGP 0", [](int16_t& e) { return RepartitionGammaPuissanceDouble(0.0, 2.0, 1.0, e); }, 0.5},
      {"DGP -1", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-1.0, 2.0, 0.0, e); }, 0.0},
      {"DGP -2", [](int16_t& e) { return RepartitionGammaPuissanceDouble(-2.0, 1.0, 1.0, e); }, std::exp(-2.0) / 2},
  };
  for (const GammaPowerRow& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
  int16_t err = 0;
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

// Closed forms: c = 0 is the uniform law on [-1, 1]; with 2 degrees of freedom
// the scaled and the reduced chi-square densities are exponential ones.
struct LigneDensitePuissance {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

TEST(GammaPowers, DensityEdges) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneDensitePuissance rows[] = {
      {"DGP 2 c=0", [](int16_t& e) { return DensiteGammaPuissanceDouble(2, 1, 0, e); }, -1, 0},
      {"DGP .5 c=0", [](int16_t& e) { return DensiteGammaPuissanceDouble(0.5, 1, 0, e); }, 0.5, 0},
      // A -1 of the inner gamma-power density (infinite at 0) stays -1 (not
      // -0.5, -0.25 ...).
      {"DGP inner", [](int16_t& e) { return DensiteGammaPuissanceDouble(0, 0.5, 1, e); }, -1, 0},
      {"kh2 scaled inner", [](int16_t& e) { return DensiteKhiDeuxEchelle(0, 1, 2, e); }, -1, 0},
      {"kh2 reduced inner", [](int16_t& e) { return DensiteKhiDeuxReduite(0, 1, e); }, -1, 0},
      // Just above 0, where the density was refused up to 1e-13 (mpmath at 40
      // digits: x^(a-1)e^-x/Γ(a); Weibull 0.7 as 0.7x^-0.3 e^(-x^0.7); χ²(1)).
      {"gamma .01 1e-30", [](int16_t& e) { return DensiteGammaPuissance(1e-30, 0.01, 1, e); },
       5.0404727285999542134e+27, 5e15},
      {"Weibull .7 1e-20", [](int16_t& e) { return DensiteGammaPuissance(1e-20, 1, 1 / 0.7, e); },
       699999.99999999439868, 1e-9},
      {"kh2 1 1e-20", [](int16_t& e) { return DensitePuissanceKhiDeux(1e-20, 1, 1, 1, e); }, 3989422804.0143268888,
       1e-5},
      {"kh2 scaled", [](int16_t& e) { return DensiteKhiDeuxEchelle(2, 2, 1, e); }, 0.5 * std::exp(-1.0), 1e-16},
      {"kh2 reduced", [](int16_t& e) { return DensiteKhiDeuxReduite(1, 2, e); }, std::exp(-1.0), 1e-16},
  };
  for (const LigneDensitePuissance& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
