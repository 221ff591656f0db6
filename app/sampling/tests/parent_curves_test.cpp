#include "app/sampling/parent_curves.h"

#include <gtest/gtest.h>

#include "app/support/number_display.h"

namespace {

TEST(ParentCurves, SupportsAndAxisEnds) {
  EXPECT_EQ(SupportParente(DescripteurParente("nor", 0, 1)), std::make_pair(-1e100, 1e100));
  EXPECT_EQ(SupportParente(DescripteurParente("Exp", 0, 2)), std::make_pair(0.0, 1e100));
  EXPECT_EQ(SupportParente(DescripteurParente("Gamma", 3, 0.5)), std::make_pair(0.0, 1e100));
  EXPECT_EQ(SupportParente(DescripteurParente("Uni", 2, 5)), std::make_pair(2.0, 5.0));

  // Far from the support's ends: the window's decimals at once.
  EXPECT_EQ(TexteBoutAxe(-3.71904, -1e100, 3), "-3.719");
  // Near a support bound: more decimals until it no longer reads as the bound.
  EXPECT_EQ(TexteBoutAxe(1.0004, 1, 3), "1.0004");
  EXPECT_EQ(TexteBoutAxe(1.00041234, 1, 3), "1.0004");
  EXPECT_EQ(TexteBoutAxe(1.0000001, 1, 2), "1.0000001");
  // FormateNombre writes 0.0001 with at most 3 decimals in its exponent form,
  // which already differs from "0".
  EXPECT_EQ(TexteBoutAxe(0.0001, 0, 3), FormateNombre(0.0001, -3));
  // The support's own ends: 15 decimals at most, trailing zeros dropped.
  EXPECT_EQ(TexteBoutAxe(2, 2, 3), "2");
  EXPECT_EQ(TexteBoutAxe(5.25, 5.25, 0), "5.25");
}

}  // namespace
