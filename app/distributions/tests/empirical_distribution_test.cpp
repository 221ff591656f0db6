#include "app/distributions/evaluation/empirical_distribution.h"

#include <gtest/gtest.h>

#include "app/distributions/evaluation/cumulative_by_code.h"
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

// The smoothed law's upper tail from the distance to the top of the gap,
// where 1 - F kept only the last digits of F, and through the evaluation by
// code at the scale -1 (P(X > 1 + 1e-13) = 1 - F at the double nearest the
// point, and F itself). Exact rationals of the doubles (Python's fractions).
TEST(Empirique, SmoothedUpperTailKeepsItsDigits) {
  const std::vector<double> v = {0, 1, 2, 2, 2, 5};
  struct Row {
    double x, haut;
  };
  for (const Row row : {Row{5 - 1e-12, 8.334074171519508e-14}, Row{1 + 1e-13, 0.999999999999975}, Row{3.5, 0.125},
                        Row{2.0, 0.25}, Row{0.5, 1.0}, Row{5.0, 0.0}}) {
    int16_t err = 0;
    EXPECT_NEAR(ComplementEmpiriqueLissee(row.x, v, err), row.haut, 1e-15 * row.haut) << row.x;
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_EQ(ComplementEmpiriqueLissee(1.0, {0, 1}, err), -1.0);
  EXPECT_EQ(err, -1);
  auto parCode = [&](double x, double echelle, int16_t& e) {
    int32_t pas = 0;
    return ValeurEtStatut(
        CalculeRepartition(
            pas, {"EL", "", 1, 0, 0, 0, 0, 0, {{0, 1}, v, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, echelle}}, 0, 1},
            x, 0, 1e-10),
        e);
  };
  EXPECT_NEAR(parCode(-(5 - 1e-12), -1, err), 8.334074171519508e-14, 1e-15 * 8.334074171519508e-14);
  EXPECT_NEAR(parCode(1 + 1e-13, 1, err), 2.4980018054066022e-14, 1e-15 * 2.4980018054066022e-14);
  EXPECT_EQ(err, 0);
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
