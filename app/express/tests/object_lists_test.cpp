/*
 * Checks the helpers that work on comma-separated lists of object numbers: which entries a list
 * ticks, and how a number joins or leaves the list. It also checks the floor of 500 put under the
 * largest number of groups.
 */
#include "app/express/object_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(ListesObjets, NumbersTickEntriesButNeverLinesOrFactors) {
  const std::vector<std::string> quatre = {"%1(X1)=1,2", "#2(X2)=", "$3(X3)=a", "%4(X4)="};
  struct Cas {
    const char* T;
    std::vector<bool> coches;
  };
  const Cas cas[] = {
      {"1,3", {true, false, true, false}},  {"1, 3", {true, false, false, false}},
      {"3>6", {false, false, false, false}}, {"1:3", {false, false, false, false}},
      {"", {false, false, false, false}},    {"4,9,1", {true, false, false, true}},
      {"11", {false, false, false, false}},
  };
  for (const Cas& c : cas) EXPECT_EQ(EntreesCochees(c.T, quatre), c.coches) << c.T;
  // Entries 1 and 2 are listed but stay unticked, yet they still count as positions, so 3 ticks
  // the third entry.
  EXPECT_EQ(EntreesCochees("1,2,3", {"L1", "F2", "%3(X3)="}),
            (std::vector<bool>{false, false, true}));
}

TEST(ListesObjets, LargestNumberOfGroups) {
  EXPECT_EQ(GMaximumCorrige("499"), "500");
  EXPECT_EQ(GMaximumCorrige("mot"), "500");
  EXPECT_EQ(GMaximumCorrige(""), "500");
  EXPECT_EQ(GMaximumCorrige("1000"), "1000");
  EXPECT_EQ(GMaximumCorrige("500"), "500");
}

}  // namespace

namespace {

TEST(ListesObjets, NumbersFollowTheSelectionOrder) {
  EXPECT_EQ(BasculeNumero("2,5", "7", true), "2,5,7");
  EXPECT_EQ(BasculeNumero("2,5,7", "2", false), "5,7");
  EXPECT_EQ(BasculeNumero("5,7", "5", false), "7");
  EXPECT_EQ(BasculeNumero("7", "7", false), "");
  EXPECT_EQ(BasculeNumero("1, 12", "1", false), "12");
  // Whole numbers are compared, not characters: the 1 inside 12 is left alone.
  EXPECT_EQ(BasculeNumero("12,3", "1", false), "12,3");
  EXPECT_EQ(BasculeNumero("3,1,4", "1", false), "3,4");
  EXPECT_EQ(BasculeNumero("", "4", true), "4");
  // Selecting a number already in the list moves it to the end and makes no duplicate.
  EXPECT_EQ(BasculeNumero("5,2", "5", true), "2,5");
}

}  // namespace
