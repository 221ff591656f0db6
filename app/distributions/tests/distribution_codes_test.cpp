/*
 * Builds the code tables, then checks Burr codes by index and codes that differ by letter case or
 * end in "$".
 */
#include "app/distributions/codes/distribution_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(DistributionCodes, BurrCodesBuiltAtStartUp) {
  InitialiseCodesDistributions();
  EXPECT_EQ(CodesBurr[1], "Bu1");
  EXPECT_EQ(CodesBurr[9], "Bu9");
  EXPECT_EQ(CodesBurr[12], "Bu12");
}

TEST(DistributionCodes, CaseSensitive) {
  EXPECT_NE(Codelg, CodeLG);
  EXPECT_EQ(CodeBetSDollar, "BetS$");
  EXPECT_EQ(Codek2k, "k2k");
}

}  // namespace
