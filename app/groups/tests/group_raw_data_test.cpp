/*
 * Checks the path from raw scores typed as text to the summary statistics of a group analysis. The
 * readers turn text into numbers, then into subjects by occasions with sums and centred products;
 * the two reductions derive effective sizes, means and deviations, either over groups or over
 * occasions. Results come back as texts, so short values are compared exactly and long ones are
 * parsed back and compared within a tolerance. The wording follows the global Langue, so the tests
 * that compare wording set it first, and the one that switches to English puts French back.
 */
#include "app/platform/runtime/number_text.h"
#include "app/groups/group_raw_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/groups/group_examples.h"
#include "app/texts/interface_words.h"

namespace {

// value() throws on an unset field, so a slot that was not written fails the test instead of
// passing for 0.
double Valeur(const std::optional<std::string>& s) { return vb::StrtodC(s.value().c_str()); }

// A number stops at the first character that cannot continue it and the rest of the field is
// dropped: 1,2,3 gives 1.2 and 3-4 gives 3. A zero divisor leaves the numerator, a bare E reads as
// 0, and x gives no value.
TEST(GroupRawData, BoxValues) {
  const struct {
    const char* texte;
    std::vector<double> valeurs;
  } cas[] = {{"1,5 2;3", {1.5, 2, 3}}, {"1,2,3", {1.2}}, {"1/4", {0.25}}, {"2/0", {2}},
             {"x", {}},               {"E", {0}},      {"", {}},         {" 3-4\r\n\t-2e1 é 7", {3, -20, 7}}};
  for (const auto& c : cas) EXPECT_EQ(ValeursGroupe(c.texte), c.valeurs) << c.texte;
}

TEST(GroupRawData, OccasionSumsAndCentredProducts) {
  const LectureOccasions lu = LitDonneesOccasions("1 2\r\n3 5\r\n4 4", 2);
  ASSERT_EQ(lu.status, 0);
  EXPECT_EQ(lu.n, 3);
  EXPECT_EQ(lu.sommes, (std::vector<double>{8, 11}));
  // By hand: means 8/3 and 11/3.
  EXPECT_NEAR(lu.produits[0][0], 14.0 / 3, 1e-12);
  // 1 x 2 + 3 x 5 + 4 x 4 = 33, less 8 x 11 / 3, leaves 11/3.
  EXPECT_NEAR(lu.produits[1][0], 11.0 / 3, 1e-12);
  EXPECT_NEAR(lu.produits[1][1], 14.0 / 3, 1e-12);
  // Five values cannot fill rows of two, hence the negative status; blank text is no error and
  // reads as zero subjects.
  EXPECT_EQ(LitDonneesOccasions("1 2 3 4 5", 2).status, -2);
  EXPECT_EQ(LitDonneesOccasions("  ", 2).n, 0);
}

TEST(GroupRawData, OverGroupsEqualAndSizeWeights) {
  Langue = 0;
  const std::vector<std::string> textes = {"1 2\r\n3 5\r\n4 4", "2 1\r\n5 7\r\n6 6\r\n8 9\r\n4 3"};
  ReductionDonnees r = ReduitSurGroupes(textes, 2, 4, {1, 1}, false);
  ASSERT_TRUE(r.reussie);
  // Reference values from python3 with mpmath at 30 digits.
  EXPECT_EQ(r.coefficients, (std::vector<std::string>{"dérivation sur les groupes", "g1: +0.50000000", "g2: +0.50000000"}));
  // Sizes 3 and 5 with coefficients 1/2 give 1 / (0.25/3 + 0.25/5) = 7.5, the same for both
  // occasions.
  EXPECT_EQ(r.fg[0], "7.5");
  EXPECT_EQ(r.fg[1], "7.5");
  EXPECT_EQ(r.dlq, "6");
  EXPECT_EQ(r.poids, "1");
  EXPECT_NEAR(Valeur(r.yg[0]), 3.83333333333333333, 1e-12);
  EXPECT_NEAR(Valeur(r.yg[1]), 4.43333333333333333, 1e-12);
  // Pooled within groups: (14/3 + 20) / 6 = 4.1111, whose root is 2.0276.
  EXPECT_NEAR(Valeur(r.sg[0]), 2.0275875100994065630, 1e-12);
  EXPECT_NEAR(Valeur(r.sg[1]), 2.7527763762750104249, 1e-12);
  ASSERT_EQ(r.covariances.size(), 3u);
  EXPECT_EQ(r.covariances[0].first, 1);
  EXPECT_EQ(r.covariances[1].first, 2);
  EXPECT_EQ(r.covariances[2].first, 12);
  EXPECT_NEAR(vb::StrtodC(r.covariances[1].second.c_str()), 5.1111111111111111, 1e-12);
  EXPECT_FALSE(r.fg[2].has_value());

  r = ReduitSurGroupes(textes, 2, 4, {1, 1}, true);
  ASSERT_TRUE(r.reussie);
  EXPECT_EQ(r.coefficients[1], "g1: +0.37500000");
  EXPECT_EQ(r.coefficients[2], "g2: +0.62500000");
  // Size weights are 3/8 and 5/8, so the effective size is the full 8 and the first mean is 8/3 x
  // 3/8 + 5 x 5/8 = 4.125.
  EXPECT_EQ(r.fg[0], "8");
  EXPECT_EQ(r.yg[0], "4.125");
  EXPECT_EQ(r.yg[1], "4.625");

  // A contrast: E = 1 / (1/3 + 1/5).
  r = ReduitSurGroupes(textes, 2, 6, {1, -1}, false);
  ASSERT_TRUE(r.reussie);
  EXPECT_EQ(r.fg[0], "1.875");
  EXPECT_EQ(r.coefficients[2], "g2: -1.00000000");
  EXPECT_NEAR(Valeur(r.yg[0]), -2.33333333333333333, 1e-12);

  // A group left out by its zero coefficient is not read, even when unusable.
  r = ReduitSurGroupes({textes[0], "1 2 3"}, 2, 5, {1, 0}, false);
  ASSERT_TRUE(r.reussie);
  EXPECT_EQ(r.coefficients[2], "g2: 0");
  EXPECT_EQ(r.dlq, "2");
}

TEST(GroupRawData, OverGroupsStops) {
  ReductionDonnees r = ReduitSurGroupes({"1 2 3 4 5"}, 2, 4, {1}, false);
  EXPECT_EQ(r.message, 501);
  EXPECT_EQ(r.titre, "SxO2");
  // Every group of one subject leaves no degree of freedom.
  r = ReduitSurGroupes({"1 2", "3 4"}, 2, 4, {1, 1}, false);
  EXPECT_FALSE(r.reussie);
  EXPECT_EQ(r.message, 3);
  r = ReduitSurGroupes({"", ""}, 3, 4, {1, 1}, false);
  EXPECT_EQ(r.message, 3);
  EXPECT_EQ(r.titre, "SxO3");
}

TEST(GroupRawData, ReactionTimesToOccasionMeans) {
  const auto e = ExempleGroupes("TPSREAC");
  ASSERT_TRUE(e);
  const ReductionDonnees r = ReduitSurGroupes(e->textes, 4, 4, {1}, false);
  ASSERT_TRUE(r.reussie);
  // Means and covariances from python3 with mpmath (exact binary fractions).
  EXPECT_EQ(r.yg[0], "49.496875");
  EXPECT_EQ(r.yg[1], "63.146875");
  EXPECT_EQ(r.yg[2], "70.434375");
  EXPECT_EQ(r.yg[3], "81.91875");
  EXPECT_EQ(r.fg[0], "5");
  EXPECT_EQ(r.dlq, "4");
  ASSERT_EQ(r.covariances[0].first, 1);
  EXPECT_NEAR(vb::StrtodC(r.covariances[0].second.c_str()), 160.3434326171875, 1e-6);
  EXPECT_NEAR(vb::StrtodC(r.covariances[1].second.c_str()), 96.85732421875, 1e-6);
  // tcov is a short form for display: the first covariance followed by dots.
  EXPECT_EQ(r.tcov, r.covariances[0].second + "...");
}

TEST(GroupRawData, OverOccasions) {
  Langue = 0;
  ReductionDonnees r = ReduitSurOccasions({"4 6 11"}, {1});
  ASSERT_TRUE(r.reussie);
  EXPECT_EQ(r.coefficients,
            (std::vector<std::string>{"dérivation sur les occasions", "o1: +1.00000000", "+++ données individuelles:",
                                      "--- groupe g1 ---", "4.00000000", "6.00000000", "11.00000000"}));
  EXPECT_EQ(r.poids, "1");
  EXPECT_EQ(r.fg[0], "3");
  EXPECT_EQ(r.yg[0], "7");
  EXPECT_NEAR(Valeur(r.sg[0]), 3.6055512754639892931, 1e-12);  // sqrt(13)

  // Means of two occasions: weight 1 / (1/4 + 1/4) = 2; mpmath gives 5.1 and 2.6786190471957747206.
  r = ReduitSurOccasions({"2 1\r\n5 7\r\n6 6\r\n8 9\r\n4 3", ""}, {0.5, 0.5});
  ASSERT_TRUE(r.reussie);
  EXPECT_EQ(r.poids, "2");
  // The derived values are 1.5, 6, 6, 8.5 and 3.5, which sum to 25.5.
  EXPECT_EQ(r.yg[0], "5.1");
  EXPECT_NEAR(Valeur(r.sg[0]), 2.6786190471957747206, 1e-12);
  EXPECT_EQ(r.fg[1], "0");
  // An empty group gets empty texts rather than unset fields, and does not make the reduction
  // fail.
  EXPECT_EQ(r.yg[1], "");
  EXPECT_EQ(r.sg[1], "");

  Langue = 1;
  // Unlike an empty group, a group of one subject stops the reduction. The texts are built during
  // the call, so Langue can go back to 0 before they are checked.
  r = ReduitSurOccasions({"1 2 3", "5"}, {1});
  Langue = 0;
  EXPECT_EQ(r.message, 3);
  EXPECT_EQ(r.titre, "S<G2>");
  EXPECT_EQ(r.coefficients[0], "derivation over occasions");
  EXPECT_EQ(r.coefficients[7], "--- group g2 ---");
  // The first group keeps its new row.
  EXPECT_EQ(r.fg[0], "3");

  r = ReduitSurOccasions({"1 2 3"}, {0.5, 0.5});
  EXPECT_EQ(r.message, 501);
  // The title keeps G1 for a single group, where TexteStructureDonnees would give a plain S.
  EXPECT_EQ(r.titre, "S<G1>");
  // Equal derived values: no deviation, no failure.
  r = ReduitSurOccasions({"2 2 2"}, {1});
  EXPECT_TRUE(r.reussie);
  EXPECT_EQ(r.sg[0], "0");
}

TEST(GroupRawData, StructureNames) {
  EXPECT_EQ(TexteStructureDonnees(1, 1), "S");
  EXPECT_EQ(TexteStructureDonnees(3, 1), "S<G3>");
  EXPECT_EQ(TexteStructureDonnees(1, 4), "SxO4");
  EXPECT_EQ(TexteStructureDonnees(3, 4), "S<G3>xO4");
}

}  // namespace
