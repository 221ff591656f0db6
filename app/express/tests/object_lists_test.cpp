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
