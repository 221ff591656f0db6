#include "app/distributions/codes/distribution_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DistributionCodes, BurrCodesBuiltAtStartUp) {
  InitialiseCodesDistributions();
  EXPECT_EQ(CodesBurr[1], "Bu1");
  EXPECT_EQ(CodesBurr[9], "Bu9");
  EXPECT_EQ(CodesBurr[12], "Bu12");
}

TEST(DistributionCodes, TableHoldsEachCodeOnce) {
  std::set<std::string_view> seen;
  for (const DistributionCode& c : DistributionCodes) {
    EXPECT_TRUE(seen.insert(c.code).second) << c.code;
    EXPECT_EQ(c.kind == DistributionKind::IntegerValued, IsIntegerValuedCode(c.code)) << c.code;
  }
  EXPECT_EQ(seen.size(), 157u);
}

TEST(DistributionCodes, IntegerValuedByFirstCharacter) {
  EXPECT_TRUE(IsIntegerValuedCode(Code1B));
  EXPECT_TRUE(IsIntegerValuedCode(Code1EL));
  EXPECT_TRUE(IsIntegerValuedCode("1XYZ"));
  EXPECT_FALSE(IsIntegerValuedCode(CodeBinC));
  EXPECT_FALSE(IsIntegerValuedCode(CodeEL));
  EXPECT_FALSE(IsIntegerValuedCode(""));
}

TEST(DistributionCodes, CaseSensitive) {
  EXPECT_NE(Codelg, CodeLG);
  EXPECT_EQ(CodeBetSDollar, "BetS$");
  EXPECT_EQ(Codek2k, "k2k");
  for (const DistributionCode& c : DistributionCodes) {
    if (c.code == Codek2k || c.code == CodePh2P) {
      EXPECT_EQ(c.kind, DistributionKind::None);
    }
    if (c.code == CodeBetSDollar) {
      EXPECT_EQ(c.evaluation, Evaluation::Fails);
    }
    if (c.code == CodeS) {
      EXPECT_EQ(c.evaluation, Evaluation::No);
    }
  }
}

}  // namespace
