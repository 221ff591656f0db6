#include "app/distributions/families/beta_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/distributions/special/elemfn_library.h"
#include "built_libraries.h"
#include "value_rows.h"

namespace {

bool ElemfnBuilt() { return std::filesystem::exists(std::string(TARVO_BIN_DIR) + "/libelemfn.so"); }

struct BetaCase {
  double x, a, b, value;
};

TEST(RepartitionBeta, ThroughTheLibrary) {
  if (!ElemfnBuilt()) GTEST_SKIP() << "libelemfn.so is not built";
  SetElemfnFolder(TARVO_BIN_DIR);
  // Closed forms: I_x(1,1) = x; I_x(a,1) = x^a; I_x(1,b) = 1 - (1-x)^b;
  // I_x(1/2,1/2) = (2/pi) asin(sqrt x); I_x(2,2) = 3x² - 2x³.
  const BetaCase cases[] = {
      {0.25, 1, 1, 0.25},
      {0.3, 3, 1, 0.027},
      {0.3, 1, 3, 1 - 0.343},
      {0.5, 0.5, 0.5, 0.5},
      {0.25, 0.5, 0.5, 2 / M_PI * std::asin(0.5)},
      {0.4, 2, 2, 3 * 0.16 - 2 * 0.064},
  };
  for (const auto& c : cases) {
    int16_t err = -1;  // a successful call clears the flag
    EXPECT_NEAR(RepartitionBeta(c.x, c.a, c.b, err), c.value, 1e-15) << c.x << " " << c.a << " " << c.b;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  RepartitionBeta(0.5, -1, 2, err);  // a shape <= 0: the library reports a failure
  EXPECT_EQ(err, -1);
}

// Closed forms: 6x(1 - x) for (2, 2), b(1 - x)^(b - 1) for a = 1.
TEST(Beta, DensityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"Bet 0.5", [](int16_t& e) { return DensiteBeta(0.5, 2, 2, e); }, 1.5, 1e-14, 0},
      {"Bet 0 2 2", [](int16_t& e) { return DensiteBeta(0, 2, 2, e); }, 0, 0, 0},
      {"Bet 0 .5 .5", [](int16_t& e) { return DensiteBeta(0, 0.5, 0.5, e); }, -1, 0, 0},
      {"Bet 1.5", [](int16_t& e) { return DensiteBeta(1.5, 2, 2, e); }, -1, 0, 0},
      {"Bet a=0", [](int16_t& e) { return DensiteBeta(0.3, 0, 2, e); }, 0, 0, 0},
      {"Bet refused", [](int16_t& e) { return DensiteBeta(0.3, 0, 0, e); }, -1, 0, -1},
      // At x = 0 with a = 1 the term (a - 1)·ln x is 0: the density is b.
      {"Bet 0 1 2", [](int16_t& e) { return DensiteBeta(0, 1, 2, e); }, 2, 1e-14, 0},
      {"Bet 1 3 1", [](int16_t& e) { return DensiteBeta(1, 3, 1, e); }, 3, 1e-14, 0},
      // Within 1e-13 of an end, where the density was 0 or refused (mpmath at
      // 40 digits: x^(a-1)(1 - x)^(b-1)/B(a, b)).
      {"Bet 1e-14", [](int16_t& e) { return DensiteBeta(1e-14, 1.5, 2, e); }, 3.7499999999999624978e-7, 1e-20, 0},
      {"Bet 1 - 1e-14", [](int16_t& e) { return DensiteBeta(0.99999999999999, 2, 1.5, e); },
       3.7485010544765565884e-7, 1e-20, 0},
      {"Bet 1e-20", [](int16_t& e) { return DensiteBeta(1e-20, 0.5, 0.7, e); }, 3990748524.9069800388, 1e-4, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
