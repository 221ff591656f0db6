#include "app/platform/runtime/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/tests/error_of.h"

namespace {

TEST(CheckedMath, RaisesTheRuntimeErrorNumbers) {
  EXPECT_EQ(ErrorOf([] { vb::Divide(1.0, 0.0); }), 11);
  EXPECT_EQ(ErrorOf([] { vb::Divide(0.0, 0.0); }), 6);
  EXPECT_EQ(ErrorOf([] { vb::Divide(1e300, 1e-300); }), 6);
  EXPECT_EQ(ErrorOf([] { vb::Log(0.0); }), 5);
  EXPECT_EQ(ErrorOf([] { vb::Log(-1.0); }), 5);
  EXPECT_EQ(ErrorOf([] { vb::Sqr(-1.0); }), 5);
  EXPECT_EQ(ErrorOf([] { vb::Exp(710.0); }), 6);
  EXPECT_EQ(ErrorOf([] { vb::Power(-8.0, 1.0 / 3.0); }), 5);
  EXPECT_EQ(ErrorOf([] { vb::Power(0.0, -1.0); }), 5);
  EXPECT_EQ(ErrorOf([] { vb::Power(10.0, 400.0); }), 6);
  EXPECT_EQ(ErrorOf([] { vb::Checked(1e308 * 10.0); }), 6);
}

TEST(CheckedMath, PassesOrdinaryValues) {
  EXPECT_EQ(vb::Divide(1.0, 4.0), 0.25);
  EXPECT_EQ(vb::Log(1.0), 0.0);
  EXPECT_EQ(vb::Sqr(2.25), 1.5);
  EXPECT_EQ(vb::Power(-2.0, 3.0), -8.0);
  EXPECT_EQ(vb::Exp(0.0), 1.0);
}

TEST(CheckedMath, FloatTrapReportsFlags) {
  volatile double zero = 0.0;
  volatile double big = 1e308;
  {
    vb::FloatTrap trap;
    volatile double r = 1.0 / zero;
    (void)r;
    EXPECT_EQ(ErrorOf([&] { trap.check(); }), 11);
  }
  {
    vb::FloatTrap trap;
    volatile double r = big * big;
    (void)r;
    EXPECT_EQ(ErrorOf([&] { trap.check(); }), 6);
  }
  {
    vb::FloatTrap trap;
    volatile double r = std::sqrt(-big);
    (void)r;
    EXPECT_EQ(ErrorOf([&] { trap.check(); }), 5);
  }
  {
    vb::FloatTrap trap;
    volatile double r = big / 3.0;
    (void)r;
    EXPECT_EQ(ErrorOf([&] { trap.check(); }), 0);
  }
}

TEST(RuntimeError, CarriesNumberAndText) {
  try {
    vb::Raise(53, "/tmp/x");
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(std::string(e.what()), "File not found: /tmp/x");
  }
  EXPECT_EQ(vb::ErrorText(11), "Division by zero");
}

}  // namespace
