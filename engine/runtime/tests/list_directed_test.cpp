// Expected values were obtained by running the same records through list-directed
// READ and WRITE statements of gfortran 12.
#include "engine/runtime/list_directed.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/io_error.h"

namespace tarvo::fio {
namespace {

TEST(ListInputTest, NullValueLeavesTheVariableAsItWas) {
  int i = 0;
  float a = 0, b = 7;
  bool l = false;
  ReadListText("1, 2.5 ,,T", {i, a, b, l});
  EXPECT_EQ(i, 1);
  EXPECT_FLOAT_EQ(a, 2.5f);
  EXPECT_FLOAT_EQ(b, 7.0f);
  EXPECT_TRUE(l);

  int j = 9;
  ReadListText(",5", {j, i});
  EXPECT_EQ(j, 9);
  EXPECT_EQ(i, 5);
}

TEST(ListInputTest, ReadSpansRecordsAndSkipsTheRestOfTheLast) {
  TextRecords records{"1 2", "3 4", "5"};
  int i = 0, j = 0, k = 0;
  ReadListDirected(records, std::array<Target, 3>{i, j, k});
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
  EXPECT_EQ(k, 3);
  ReadListDirected(records, std::array<Target, 1>{i});
  EXPECT_EQ(i, 5);
}

TEST(ListInputTest, NumberFormsRepeatsAndSlash) {
  int i = -1, j = -1, k = -1, n = -1;
  ReadListText("2*7 3*", {i, j, k, n});
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, 7);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(n, -1);

  float a = -1, b = -1;
  double x = -1;
  i = -1;
  ReadListText(".5 1E-05 1D2 / 9", {a, b, x, i});
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 1e-05f);
  EXPECT_EQ(x, 100.0);
  EXPECT_EQ(i, -1);

  bool t = false, f = true;
  std::string s, q;
  std::array<double, 3> v{};
  ReadListText(".TRUE. F word 'it''s, here' 3*1.5", {t, f, s, q, std::span<double>(v)});
  EXPECT_TRUE(t);
  EXPECT_FALSE(f);
  EXPECT_EQ(s, "word");
  EXPECT_EQ(q, "it's, here");
  EXPECT_EQ(v, (std::array<double, 3>{1.5, 1.5, 1.5}));
}

// Reals are rounded once, correctly, from their whole decimal text, up to and
// beyond the ends of their range. The expected values are the IEEE 754
// neighbours of each text: halfway points worked out exactly with mpmath
// (2^-1075, 2^1024 - 2^970, 2^-150, 2^128 - 2^103, 2^53 + 1, 2^24 + 1).
TEST(ListInputTest, RealsAreRoundedCorrectlyToTheEndsOfTheirRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* text;
    double value;
  } doubles[] = {
      {"2.4703282292062327E-324", 0.0},  // just below half the least subnormal
      {"2.4703282292062328E-324", 4.9406564584124654e-324},
      {"1E-400", 0.0},
      {"1.7976931348623158E308", 1.7976931348623157e308},  // below halfway to 2^1024
      {"1.7976931348623159E308", inf},
      {"-1D400", -inf},
      {"9007199254740993", 9007199254740992.0},  // a tie goes to even
      {"9007199254740993.0000000000000000001", 9007199254740994.0},
      {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
  };
  for (const auto& c : doubles) {
    double x = 7;
    ReadListText(c.text, {x});
    EXPECT_EQ(x, c.value) << c.text;
  }
  double negativeZero = 7;
  ReadListText("-1E-400", {negativeZero});
  EXPECT_TRUE(negativeZero == 0 && std::signbit(negativeZero));

  const float finf = std::numeric_limits<float>::infinity();
  const struct {
    const char* text;
    float value;
  } floats[] = {
      {"7E-46", 0.0f},  // below 2^-150
      {"7.1E-46", 1.40129846e-45f},
      {"3.4028235E38", 3.40282347e38f},  // below 2^128 - 2^103
      {"3.4028236E38", finf},
      {"16777217", 16777216.0f},
      {"16777217.000000000001", 16777218.0f},
  };
  for (const auto& c : floats) {
    float x = 7;
    ReadListText(c.text, {x});
    EXPECT_EQ(x, c.value) << c.text;
  }
}

TEST(ListInputTest, ReadPastTheEndAndBadValuesAreErrors) {
  TextRecords records{"1 2"};
  int i = 0, j = 0, k = 0;
  try {
    ReadListDirected(records, std::array<Target, 3>{i, j, k});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_TRUE(e.endOfFile());
  }
  TextRecords empty{};
  EXPECT_THROW(ReadListDirected(empty, std::span<const Target>()), IoError);
  for (const char* bad : {"abc", "2.5", "99999999999", "'1'"}) {
    try {
      ReadListText(bad, {i});
      ADD_FAILURE() << bad;
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind(), IoErrorKind::Data) << bad;
    }
  }
  float a = 0;
  bool l = false;
  EXPECT_THROW(ReadListText("1.5x", {a}), IoError);
  EXPECT_THROW(ReadListText("yes", {l}), IoError);
}

TEST(ListOutputTest, ValuesApartTextsJoined) {
  // Digits as gfortran writes these values; the blank between items is ours.
  const std::vector<Value> values = {42,    3.14159f, 0.000123f, 1234.5f, 1.0 / 3.0, "ab", "cd",
                                     true,  1.0e10f,  0.0f,      -2.5e-7};
  EXPECT_EQ(ListRecord(values),
            " 42 3.14159012 1.23000005E-04 1234.50000 0.33333333333333331 abcd T 1.00000000E+10 0.00000000"
            " -2.4999999999999999E-07");
  EXPECT_EQ(ListRecord(std::vector<Value>{"Depart hasard =", -317843}), " Depart hasard = -317843");
  EXPECT_EQ(ListRecord(std::vector<Value>{123456789.0f, 1.0e-300}), " 123456792. 1.0000000000000000E-300");
}

TEST(ListOutputTest, WrittenValuesReadBackExactly) {
  const float a = 0.1f, b = 3.4028235e38f, c = 1.17549435e-38f;
  const double x = 0.1, y = 2.2250738585072014e-308, z = -1234567.890123;
  const std::vector<Value> values = {a, b, c, x, y, z};
  float ra = 0, rb = 0, rc = 0;
  double rx = 0, ry = 0, rz = 0;
  ReadListText(ListRecord(values), {ra, rb, rc, rx, ry, rz});
  EXPECT_EQ(ra, a);
  EXPECT_EQ(rb, b);
  EXPECT_EQ(rc, c);
  EXPECT_EQ(rx, x);
  EXPECT_EQ(ry, y);
  EXPECT_EQ(rz, z);
}

}  // namespace
}  // namespace tarvo::fio
