#include "app/distributions/evaluation/empirical_distribution.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Empirique, StepsCountTies) {
  const std::vector<double> v = {0, 1, 2, 2, 2, 5};  // element 0 unused
  struct Row {
    double x, F;
  };
  for (const Row row : {Row{0.5, 0.0}, Row{1.0, 0.2}, Row{1.5, 0.2}, Row{2.0, 0.8}, Row{4.9, 0.8}, Row{5.0, 1.0}}) {
    int16_t err = 0;
    EXPECT_EQ(RepartitionEmpirique(row.x, v, err), row.F) << row.x;
  }
  // Smoothed: 1/4 spread evenly over each of the four gaps (1,2], two empty
  // ones at the tie (a jump of 1/2 at 2), (2,5].
  for (const Row row : {Row{0.5, 0.0}, Row{1.0, 0.0}, Row{1.5, 0.125}, Row{1.75, 0.1875}, Row{2.0, 0.75},
                        Row{3.5, 0.875}, Row{5.0, 1.0}}) {
    int16_t err = 0;
    EXPECT_NEAR(RepartitionEmpiriqueLissee(row.x, v, err), row.F, 1e-15) << row.x;
  }
  int16_t err = 0;
  EXPECT_EQ(RepartitionEmpirique(1.0, {0.0}, err), -1.0);
  EXPECT_EQ(err, -1);
}

}  // namespace
