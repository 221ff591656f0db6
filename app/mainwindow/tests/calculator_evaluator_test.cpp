#include "app/mainwindow/calculator_evaluator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "app/distributions/special/sfcore_library.h"

namespace {

// The gamma keys call libsfcore.so from the build's folder.
bool SfcoreConstruit() {
  const std::string bin = TARVO_BIN_DIR;
  if (!std::filesystem::exists(bin + "/libsfcore.so")) return false;
  SetSfcoreFolder(bin);
  return true;
}

struct Cas {
  const char* name;
  double x, y;
  double expected;
  bool binary;
  double tolerance;
};

TEST(CalculeOperation, KeysGiveTheirValues) {
  if (!SfcoreConstruit()) GTEST_SKIP() << "libsfcore.so is not built";
  // Closed forms: B(2, 3) = 1!2!/4! = 1/12, Γ(5) = 4!, ln Γ(1/2) = ln √π.
  const Cas cases[] = {
      {"+", 3, 2, 5, true, 0},
      {"-", 4, 10, 6, true, 0},
      {"X", 4, 5, 20, true, 0},
      {"/", 5, 0, 0, true, 0},
      {"/", 4, 10, 2.5, true, 0},
      {"y^x", 3, 2, 8, true, 0},
      {"y^x", 3, -2, -8, true, 0},
      {"y^x", 0, 0, 1, true, 0},
      {"BETA(x,y)", 3, 2, 1.0 / 12, true, 1e-15},
      {"BETA(x,y)", 2, 3, 1.0 / 12, true, 1e-15},
      {"+/-", 2, 0, -2, false, 0},
      {"^2", -3, 0, 9, false, 0},
      {"\u00D6", 2.25, 0, 1.5, false, 0},
      {"1/x", 4, 0, 0.25, false, 0},
      {"Pi", 7, 0, 3.14159265358979, false, 0},
      {"LN", 1, 0, 0, false, 0},
      {"Exp", 0, 0, 1, false, 0},
      {"GAMMA(x)", 5, 0, 24, false, 24e-15},
      {"LOGGAMMA(x)", 0.5, 0, 0.5723649429247001, false, 1e-14},
      {"SIN(x)", 0, 0, 0, false, 0},
      {"COS(x)", 0, 0, 1, false, 0},
      {"TAN(x)", 0, 0, 0, false, 0},
      {"COT(x)", 1, 0, 0.6420926159343306, false, 1e-15},  // cos 1 / sin 1
      {"=", 3, 4, 0, false, 0},
      {"ln", 1, 0, 0, false, 0},  // names are compared with their case
  };
  for (const Cas& c : cases) {
    bool binary = false, error = false;
    const double r = CalculeOperation(c.name, c.x, c.y, binary, error);
    EXPECT_FALSE(error) << c.name;
    EXPECT_EQ(binary, c.binary) << c.name;
    EXPECT_NEAR(r, c.expected, c.tolerance) << c.name << " " << c.x << " " << c.y;
  }
}

TEST(CalculeOperation, FailuresSetTheFlagAndLeaveItSet) {
  if (!SfcoreConstruit()) GTEST_SKIP() << "libsfcore.so is not built";
  const double big = std::numeric_limits<double>::max();
  const Cas cases[] = {
      {"1/x", 0, 0, 0, false, 0},    {"LN", 0, 0, 0, false, 0},       {"LN", -1, 0, 0, false, 0},
      {"\u00D6", -1, 0, 0, false, 0}, {"/", 0, 5, 0, true, 0},         {"y^x", 0.5, -8, 0, true, 0},
      {"y^x", -1, 0, 0, true, 0},     {"y^x", 2, big, 0, true, 0},     {"Exp", 710, 0, 0, false, 0},
      {"^2", big, 0, 0, false, 0},    {"X", big, 2, 0, true, 0},       {"+", big, big, 0, true, 0},
      {"GAMMA(x)", 0, 0, 0, false, 0}, {"GAMMA(x)", 200, 0, 0, false, 0}, {"COT(x)", 0, 0, 0, false, 0},
      // ln Γ outside its domain: the library's finite overflow value is no result.
      {"LOGGAMMA(x)", 0, 0, 0, false, 0}, {"LOGGAMMA(x)", -2.5, 0, 0, false, 0}, {"BETA(x,y)", -1, 0.5, 0, true, 0},
  };
  for (const Cas& c : cases) {
    bool binary = false, error = false;
    CalculeOperation(c.name, c.x, c.y, binary, error);
    EXPECT_TRUE(error) << c.name << " " << c.x << " " << c.y;
    EXPECT_EQ(binary, c.binary) << c.name;
  }
  // Neither flag is cleared by a call that succeeds.
  bool binary = true, error = true;
  CalculeOperation("+/-", 1, 0, binary, error);
  EXPECT_TRUE(binary);
  EXPECT_TRUE(error);
}

}  // namespace
