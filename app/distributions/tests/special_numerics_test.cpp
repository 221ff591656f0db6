#include "app/distributions/special/special_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/special/elemfn_library.h"

namespace {

constexpr double kPi = 3.14159265358979;  // the literal the routine works with

TEST(IntegrandeInversion, ClosedForms) {
  int16_t err = 0;
  EXPECT_EQ(IntegrandeInversionCaracteristiqueDirecte(0, 1, 2, 3, 1, 1, 1, err), 0.0);
  EXPECT_EQ(err, 0);
  // One term of shape 1 and scale 1 at t = 1: sin(pi/4) / (sqrt(2) * 1) = 1/2.
  EXPECT_NEAR(IntegrandeInversionCaracteristiqueDirecte(1, 1, 0, 0, 1, 0, 0, err), 0.5, 1e-15);
  // Shape 2, scale 1 at t = 1: sin(pi/2) / 2 = 1/2; then t = -1 is an even function's value.
  EXPECT_NEAR(IntegrandeInversionCaracteristiqueDirecte(1, 1, 0, 0, 2, 0, 0, err), 0.5, 1e-15);
  EXPECT_NEAR(IntegrandeInversionCaracteristiqueDirecte(-1, 1, 0, 0, 2, 0, 0, err), 0.5, 1e-15);
  EXPECT_EQ(err, 0);
  // Negative shapes make the denominator overflow: a fault.
  EXPECT_EQ(IntegrandeInversionCaracteristiqueDirecte(1e200, 1, 1, 1, -10, -10, -10, err), 0.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(IntegrandeInversionCaracteristiqueDirecte(std::nan(""), 1, 1, 1, 1, 1, 1, err), 0.0);
  EXPECT_EQ(err, -1);
}

TEST(RepartitionAngleStudent, FiniteSeries) {
  int16_t err = 0;
  EXPECT_NEAR(RepartitionAngleStudent(kPi / 2, 2, err), 0.5, 1e-15);
  EXPECT_EQ(RepartitionAngleStudent(kPi / 4, 1, err), 0.25);
  for (double phi : {0.3, 1.0, 2.5}) {
    EXPECT_NEAR(RepartitionAngleStudent(phi, 3, err), phi / kPi - std::sin(phi) * std::cos(phi) / kPi, 1e-15);
    // Student with 2 degrees of freedom: (1 - cos phi) / 2; with 4: (1 - cos phi (1 + sin² phi / 2)) / 2.
    EXPECT_NEAR(RepartitionAngleStudent(phi, 2, err), (1 - std::cos(phi)) / 2, 1e-15);
    const double s2 = std::sin(phi) * std::sin(phi);
    EXPECT_NEAR(RepartitionAngleStudent(phi, 4, err), (1 - std::cos(phi) * (1 + s2 / 2)) / 2, 1e-15);
    // With 5: phi/pi - sin cos / pi * (1 + 2/3 sin²).
    EXPECT_NEAR(RepartitionAngleStudent(phi, 5, err),
                phi / kPi - std::sin(phi) * std::cos(phi) / kPi * (1 + 2.0 / 3.0 * s2), 1e-15);
  }
  for (double nu : {1.0, 2.0, 7.0, 1e6}) {
    EXPECT_EQ(RepartitionAngleStudent(0, nu, err), 0.0);
    EXPECT_EQ(RepartitionAngleStudent(kPi, nu, err), 1.0);
    EXPECT_EQ(RepartitionAngleStudent(-1, nu, err), 0.0);
  }
  // Many degrees of freedom: close to the normal law at t = -sqrt(nu) cot(phi).
  const double nu = 1e6, t = 1.0, phi = std::atan2(std::sqrt(nu), -t);
  EXPECT_NEAR(RepartitionAngleStudent(phi, nu, err), 0.5 * std::erfc(-t / std::sqrt(2.0)), 1e-6);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionAngleStudent(1.0, std::nan(""), err), 0.0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionAngleStudent(1.0, 1e300, err), 0.0);
  EXPECT_EQ(err, -1);
}

TEST(RepartitionMelangeBeta, BoundsAndParameters) {
  int16_t err = 0;
  const std::vector<double> w{0, 0.5, 0.5}, a{0, 1, 0}, b{0, 1, 1};
  EXPECT_EQ(RepartitionMelangeBeta(0, 2, w, a, b, err), 0.0);
  EXPECT_EQ(RepartitionMelangeBeta(-1, 2, w, a, b, err), 0.0);
  EXPECT_EQ(RepartitionMelangeBeta(0.99999999999999, 2, w, a, b, err), 1.0);  // no component evaluated
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionMelangeBeta(0.5, 2, w, a, b, err), -1.0);  // a(2) = 0
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionMelangeBeta(0.5, 3, w, a, b, err), -1.0);  // arrays shorter than n
  EXPECT_EQ(err, 0);
}

class WithElemfn : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(TARVO_BIN_DIR) + "/libelemfn.so")) {
      GTEST_SKIP() << "libelemfn.so is not built";
    }
    SetElemfnFolder(TARVO_BIN_DIR);
  }
};

TEST_F(WithElemfn, MixtureOfBetaLaws) {
  // I_x(1,1) = x, I_x(2,1) = x², I_x(1/2,1/2) = (2/pi) asin(sqrt x): closed forms.
  const double x = 0.3;
  const std::vector<double> w{0, 0.2, 0.3, 0.5}, a{0, 1, 2, 0.5}, b{0, 1, 1, 0.5};
  int16_t err = -1;
  const double expected = 0.2 * x + 0.3 * x * x + 0.5 * 2 / M_PI * std::asin(std::sqrt(x));
  EXPECT_NEAR(RepartitionMelangeBeta(x, 3, w, a, b, err), expected, 1e-14);
  EXPECT_EQ(err, 0);
  // The weights are not normalised.
  const std::vector<double> w2{0, 2.0};
  EXPECT_NEAR(RepartitionMelangeBeta(x, 1, w2, a, b, err), 2 * x, 1e-15);
  EXPECT_EQ(RepartitionMelangeBeta(std::nan(""), 1, w2, a, b, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(LitListeNombres, ReadsTypedNumbers) {
  std::vector<double> values;
  int16_t status = 0;
  std::string text = "  1,5 ";
  LitListeNombres(values, text, 1, status);
  EXPECT_EQ(text, "1 5");
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[1], 1.0);
  EXPECT_EQ(values[2], 5.0);
  EXPECT_EQ(status, 0);

  text = "1.5 2e3\r\n\t7x";
  LitListeNombres(values, text, 1, status);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[1], 1.5);
  EXPECT_EQ(values[2], 2000.0);
  EXPECT_EQ(values[3], 7.0);

  // A line ended by a line feed alone does not join its number to the next.
  values.clear();
  text = "1\n2\n\n3";
  LitListeNombres(values, text, 1, status);
  EXPECT_EQ(values, (std::vector<double>{0.0, 1.0, 2.0, 3.0}));

  values.assign({9.0, 9.0});
  text = "3";
  LitListeNombres(values, text, 0, status);
  EXPECT_EQ(values, std::vector<double>{3.0});

  values.assign({4.0});
  text = ",\r\n, ,";
  LitListeNombres(values, text, 1, status);
  EXPECT_EQ(values, std::vector<double>{4.0});
  EXPECT_EQ(status, 0);

  text = "   ";
  LitListeNombres(values, text, 1, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(text, "");
}

TEST(LitListeNombres, FaultKeepsWhatWasRead) {
  std::vector<double> values;
  int16_t status = 0;
  std::string text = "1 2 1E999 4";
  LitListeNombres(values, text, 1, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(values, (std::vector<double>{0.0, 1.0, 2.0}));

  std::string huge;
  for (int i = 0; i < 20000; ++i) huge += "1 ";
  status = 0;
  LitListeNombres(values, huge, 1, status);
  EXPECT_EQ(status, -1);  // beyond 32767 characters
  EXPECT_GT(values.size(), 16000u);
}

}  // namespace
