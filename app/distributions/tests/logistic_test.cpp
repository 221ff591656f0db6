#include "app/distributions/families/logistic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "built_libraries.h"
#include "value_rows.h"

namespace {

// The closed forms at a = b (symmetric about 0), at a = 1 (1 - (1 + e^x)^-b)
// and at a = b = 1 (1/(1 + e^-x)).
TEST(Logistic, EdgeRowsAndClosedForms) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_EQ(RepartitionLogistique(0, 2, 2, err), 0.5);
  EXPECT_NEAR(RepartitionLogistique(0, 1, 3, err), 0.875, 1e-15);
  EXPECT_EQ(RepartitionLogistique(101, 1, 1, err), 1.0);
  EXPECT_EQ(RepartitionLogistique(-800, 2, 3, err), 0.0);
  EXPECT_EQ(RepartitionLogistique(710, 2, 3, err), 1.0);
  EXPECT_NEAR(RepartitionLogistique(1.3, 1, 1, err), 1 / (1 + std::exp(-1.3)), 1e-16);
  EXPECT_EQ(err, 0);
}

// Each tail of the logistic laws from its own side. The plain law was 0 below
// -30 (e^-31 = 3.4e-14 is no 0), and above 0 the ratio V = e^x/(1 + e^x)
// rounded toward 1: lo1 with b = 1/2 at 36.8414 gave 0.9999999851, 1 - F off
// by half. References: mpmath at 40 digits, 1/(1 + e^-x) and the regularized
// incomplete beta at e^x/(1 + e^x) (its complement from the other side).
TEST(Logistic, TailsKeepTheirDigits) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  struct Case {
    double x, a, b, F;
  };
  const Case relative[] = {
      {-31, 1, 1, 3.4424771084698579519e-14},
      {-700, 1, 1, 9.8596765437597708567e-305},
      {-60, 2, 3, 4.6005888442331997795e-52},
      {-300, 2, 3, 1.5902379318025864898e-260},
  };
  for (const Case& c : relative) {
    EXPECT_NEAR(RepartitionLogistique(c.x, c.a, c.b, err) / c.F, 1.0, 1e-13) << c.x;
    EXPECT_EQ(err, 0);
  }
  EXPECT_NEAR(RepartitionLogistique(36.8414, 1, 0.5, err), 0.99999999000019255862, 2e-16);
  EXPECT_NEAR(RepartitionLogistique(12, 2, 3, err), 0.99999999999999907221, 2e-16);
  EXPECT_EQ(err, 0);
}

// Closed forms: 1/4 at 0, and Γ(4)/Γ(2)² / 2⁴ for the type (2, 2); the far tails.
TEST(Logistic, DensityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"lo 0", [](int16_t& e) { return DensiteLogistique(0, 1, 1, e); }, 0.25, 1e-16, 0},
      // Below the doubles, and a subnormal e^x/(1 + e^x)² (mpmath, 40 digits).
      {"lo 800", [](int16_t& e) { return DensiteLogistique(800, 1, 1, e); }, 0, 0, 0},
      {"lo -720", [](int16_t& e) { return DensiteLogistique(-720, 1, 1, e); }, 2.0322308024242932e-313, 2e-323, 0},
      {"lo4 0", [](int16_t& e) { return DensiteLogistique(0, 2, 2, e); }, 6.0 / 16, 1e-15, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
