// Descriptors worked by hand from the rule: t integer digits of |x|,
// v = max(t, 1) + 1 + sign, exponent digits at least 3.
#include "engine/language/edit_descriptor.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(EDITFE, FixedOrExponentForm) {
  struct Case {
    int w, k;
    double x, y;
    const char* descriptor;
  } cases[] = {
      {10, -6, 0.0, 0.0, "f10. 8"},
      {10, -6, 123.456, 0.0, "f10. 6"},
      {10, -6, -123.456, 0.0, "f10. 5"},
      {10, -6, 1.0e12, 0.0, "e10. 3"},
      {10, -6, 0.001, 0.0, "f10. 8"},
      {10, -6, 1.0e-7, 0.0, "e10. 3"},
      {9, -5, -2.5, 1e-30, "f 9. 6"},
      {9, -5, -12345678.0, 1e-30, "e 9. 2"},
      {9, -5, -1e-40, 1e-30, "f 9. 6"},   // at most tiny: zero
      {8, -4, 1.0, 0.0, "f 8. 6"},
      {12, -6, 1.0e-150, 0.0, "e12. 4"},  // exponent of 4 digits with its sign
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvo::EDITFE(c.w, c.k, c.x, c.y), c.descriptor) << c.x;
  EXPECT_EQ(tarvo::EDITFE(9, -5, -std::numeric_limits<double>::infinity(), 1e-30), "e 9. 2");
}

}  // namespace

// Texts worked by hand from the edit descriptors: a value that leaves a blank
// in its own field keeps it; one that fills or overflows it loses decimals,
// then goes to exponent form, behind one blank, in the same width.
TEST(FittingText, AValueFitsItsFieldBehindABlank) {
  struct Case {
    char letter;
    double x;
    int w, d;
    const char* text;
  } cases[] = {
      {'F', 27.29002996, 9, 4, "  27.2900"},
      {'F', -1.12672907, 9, 4, "  -1.1267"},
      {'F', 2331.60578589, 9, 4, " 2331.606"},      // the t of a slope run into its scale
      {'F', 76090.22, 9, 4, " 76090.22"},
      {'F', -76090.22, 9, 4, " -76090.2"},
      {'F', 5436385.5408, 9, 4, " 5436386."},
      {'F', 5436385.5408, 8, 2, " .54E+07"},        // no fixed form leaves a blank
      {'F', 999998.0, 8, 2, " 999998."},
      {'F', 34.0, 8, 2, "   34.00"},
      {'F', 1.0e300, 8, 2, " .10+301"},            // exponent of three digits
      {'G', 0.4297968482e-3, 13, 5, "  0.42980E-03"},
      {'G', -0.0123, 14, 7, " -0.123000E-01"},     // E form that filled its field
      {'G', 0.0123, 14, 7, " 0.1230000E-01"},
      {'G', 419.8028, 14, 7, "  419.8028    "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvo::FittingText(c.letter, c.x, c.w, c.d), c.text) << c.x << " " << c.w << "." << c.d;
  // Not a number: the writer's own form in the field's own descriptor.
  EXPECT_EQ(tarvo::FittingDescriptor('F', std::numeric_limits<double>::quiet_NaN(), 8, 2), "F8.2");
  EXPECT_EQ(tarvo::FittingDescriptor('F', 999998.0, 8, 2), "1X,F7.0");
  EXPECT_EQ(tarvo::FittingInteger(99999, 6), "I6");
  EXPECT_EQ(tarvo::FittingInteger(999999, 6), "I7");
  EXPECT_EQ(tarvo::FittingInteger(1000000, 6), "I8");
}

// A row of G14.7: a value that fills its field keeps it after a fixed form,
// which ends in four blanks, and goes behind a blank after an exponent form.
TEST(FittingGeneralRow, OnlyAValueThatWouldTouchTheOneBeforeChanges) {
  const std::vector<double> row{1e10, -1e-3, -0.5394449, -1e-3, 2.5};
  EXPECT_EQ(tarvo::FittingGeneralRow(row, 14, 7),
            (std::vector<std::string>{"G14.7", "1X,G13.6", "1X,G13.6", "G14.7", "G14.7"}));
  EXPECT_EQ(tarvo::FittingGeneralRow(std::vector<double>{-1e-3}, 14, 7), std::vector<std::string>{"G14.7"});
}
