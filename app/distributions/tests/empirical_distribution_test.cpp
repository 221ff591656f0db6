#include "app/distributions/evaluation/empirical_distribution.h"

#include <gtest/gtest.h>

#include "value_rows.h"

#include <cmath>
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

// Mass 1/(m - 1) over each gap of the sample 1, 2, 4, 8: the gap's width divides it.
TEST(Empirique, DensityRows) {
  const std::vector<double> data = {0, 1, 2, 4, 8};  // element 0 unused
  const LigneValeur rows[] = {
      {"1EL", [&](int16_t& e) { return DensiteEmpirique(123, {0, 5, 6, 7, 8}, e); }, 0.25, 0, 0},
      {"EL 1.5", [&](int16_t& e) { return DensiteEmpiriqueLissee(1.5, data, e); }, 1.0 / 3, 1e-16, 0},
      {"EL 2", [&](int16_t& e) { return DensiteEmpiriqueLissee(2, data, e); }, 1.0 / 3, 1e-16, 0},
      {"EL 2.5", [&](int16_t& e) { return DensiteEmpiriqueLissee(2.5, data, e); }, 1.0 / 6, 1e-16, 0},
      {"EL 8", [&](int16_t& e) { return DensiteEmpiriqueLissee(8, data, e); }, 1.0 / 12, 1e-16, 0},
      {"EL 9", [&](int16_t& e) { return DensiteEmpiriqueLissee(9, data, e); }, 0, 0, 0},
      {"EL NaN", [&](int16_t& e) { return DensiteEmpiriqueLissee(std::nan(""), data, e); }, 0, 0, 0},
      {"EL ties", [&](int16_t& e) { return DensiteEmpiriqueLissee(1, {0, 1, 1, 2}, e); }, -1, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
