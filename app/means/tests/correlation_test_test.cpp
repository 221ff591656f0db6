#include "app/means/correlation_test.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

class CorrelationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
  }
};

struct Cas {
  double n, r, r0;
  int16_t hypothese, decimales;
  const char* attendu;
};

// n 10, r 0.5: t = 0.5·√8/√0.75 = 1.6329932; the two-sided p of Student with
// 8 df, from its closed form for even df, is 0.14111328125 exactly, so one
// side is 0.0705566. Pr(R > −0.2 | ρ = 0.5) = 0.98085424 (R, numerical
// integration of the exact density of r).
TEST_F(CorrelationTest, StatisticAndPByHypothesis) {
  const Cas cas[] = {
      {10, 0.5, 0, 0, 3, "t=1.633  p=0.141"},
      {10, 0.5, 0, 1, 3, "t=1.633  p=0.071"},
      {10, 0.5, 0, 2, 3, "t=1.633  p=0.929"},
      {10, -0.5, 0, 1, 3, "t=-1.633  p=0.929"},
      {10, -0.5, 0, 2, 3, "t=-1.633  p=0.071"},
      {10, 0.5, 0, 0, 5, "t=1.63299  p=0.14111"},
      {10, 0.5, 0, 0, 0, "t=1.63  p=0.141"},
      {3, 0, 0, 0, 3, "t=0  p=1.000"},
      {10, -0.2, 0.5, 1, 3, "t=-0.577  p=0.981"},
      {10, -0.2, 0.5, 2, 3, "t=-0.577  p=0.019"},
      {2, 0.5, 0, 0, 3, ""},
      {10, 1, 0, 0, 3, ""},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(TexteTestRho(k.n, k.r, k.r0, k.hypothese, k.decimales), k.attendu)
        << k.n << " " << k.r << " " << k.r0 << " " << k.hypothese;
}

}  // namespace
