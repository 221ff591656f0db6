// Circularity indicators: the Greenhouse-Geisser form of each block, and
// Boik's indicator, which for S = M (x) C (variables by occasion contrasts)
// is the Greenhouse-Geisser epsilon of C: (tr C)^2 / (w sum C_kl^2).
#include "engine/analyses/circularity.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"

namespace {

class CircularityIndicator : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::lstctl.pageLength = 500;
    std::memcpy(names[1].data(), "Y       ", 8);
    std::memcpy(names[2].data(), "Z       ", 8);
  }
  // The printed line of a row label.
  std::string Row(const std::string& text, const std::string& label) {
    const auto at = text.rfind("\r\n" + label);
    return at == std::string::npos ? "" : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
  }
  tarvo::ObjectName names[3]{};
  double eps = 9, diagonal[2]{9, 9};
};

TEST_F(CircularityIndicator, OneVariable) {
  // Uncorrelated contrasts of equal variance: circular; one variable: no multivariate indicator.
  const std::vector<double> S{3, 0, 3};
  tarvo::ZepCir(S.data(), 2, 1, names, eps, diagonal);
  EXPECT_EQ(diagonal[0], 1.0);
  EXPECT_EQ(eps, 0.0);
  const std::string text = listing();
  EXPECT_NE(text.find("Indicateur de circularit\xe9\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Boik"), std::string::npos);
}

TEST_F(CircularityIndicator, PairsReadTheLowerHalfOfTheirBlock) {
  // Blocks diag(2, 2); between them B11 = B22 = B21 = 1 and B12 = 5, which does not enter:
  // 4 / (2 (1 + 1 + 2)) = 0.5.
  const std::vector<double> S{2, 0, 2, 1, 5, 2, 1, 1, 0, 2};
  tarvo::ZepCir(S.data(), 2, 2, names, eps, diagonal);
  EXPECT_EQ(diagonal[0], 1.0);
  EXPECT_EQ(diagonal[1], 1.0);
  const std::string row = Row(listing(), "Z       ");
  std::istringstream values(row.substr(8));
  double pair = 0, own = 0;
  values >> pair >> own;
  EXPECT_DOUBLE_EQ(pair, 0.5) << row;
  EXPECT_DOUBLE_EQ(own, 1.0) << row;
}

TEST_F(CircularityIndicator, BoikOfAKroneckerCovariance) {
  // M = [[1, .5], [.5, 2]], C = [[2, 1], [1, 3]]: 25 / (2 * 15).
  const double M[2][2] = {{1, 0.5}, {0.5, 2}}, C[2][2] = {{2, 1}, {1, 3}};
  std::vector<double> S;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c <= r; ++c) S.push_back(M[r / 2][c / 2] * C[r % 2][c % 2]);
  tarvo::ZepCir(S.data(), 2, 2, names, eps, diagonal);
  EXPECT_NEAR(eps, 25.0 / 30, 1e-12);
  EXPECT_NEAR(diagonal[0], 25.0 / 30, 1e-12);
  // A zero block between two variables counts as circular.
  const std::vector<double> apart{2, 1, 3, 0, 0, 2, 0, 0, 1, 3};
  tarvo::ZepCir(apart.data(), 2, 2, names, eps, diagonal);
  EXPECT_NEAR(eps, 25.0 / 30, 1e-12);
  std::istringstream values(Row(listing(), "Z       ").substr(8));
  double pair = 0;
  values >> pair;
  EXPECT_EQ(pair, 1.0);
}

TEST_F(CircularityIndicator, SingularAverageHasNoMultivariateIndicator) {
  const std::vector<double> S{2, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  tarvo::ZepCir(S.data(), 2, 2, names, eps, diagonal);
  EXPECT_EQ(eps, -1.0);
  const std::string text = listing();
  EXPECT_NE(text.find("\r\n\r\nIndicateur multivari\xe9 (Boik) impossible (code=  -2).\r\n"), std::string::npos) << text;
}

}  // namespace
