// The inference on one effect against R: t.test(var.equal = TRUE) on groups 1
// and 2 of D1 (4.1 5.3 6.0 4.8 / 6.2 7.1 5.9 6.8 7.4) and of D1w (groups of 7
// and 8), pt for the probabilities.
#include "engine/analyses/effect_inference.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/variance_tables.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/numlib/probability/statement_callbacks.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;

// Prepares the shared state that ZepEff reads and the files it writes: the listing, a results file
// on unit 90 and an unformatted scratch unit 4. The inputs hold pointers to the fixture's own
// effect, variance, ene and qne, so a test may assign those members after SetUp and ZepEff sees
// the new values.
class EffectInference : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    // A long page keeps page breaks out of the lines that the tests address by index.
    tarvo::lstctl.pageLength = 500;
    tarvo::zeptol = 1e-10;
    tarvo::zepitm = 4000;
    tarvo::fio::units().openScratch(4, tarvo::fio::Form::Unformatted);
    tarvo::fio::units().open(90, folder_ / "r.bay", tarvo::fio::OpenStatus::Replace);
    tarvo::runst.bayunt = 90;
    // The counter starts at 1 and the first result is labelled @002, the next @003.
    tarvo::runst.baycnt = 1;
    popts.bayfl = 1;
    popts.prodfl = 1;
    popts.limfl = 0;
    popts.freqfl = 0;
    popts.anovfl = 0;
    // The values go by position, so a change in the field order of ComparisonCounts changes their
    // meaning here.
    tarvo::cmpst = tarvo::ComparisonCounts{1, 2, 1, 1, 1, 1, 0, 0, 1};
    // Names are eight characters, padded with blanks and without a terminator. The variable's name
    // sits at index 1, not 0.
    std::memcpy(names[1].data(), "Y       ", 8);
    in.names = names;
    in.nv = 1;
    in.hyp0 = zeros;
    in.xlim = zeros;
    in.eff = &effect;
    in.ys2 = &variance;
    in.ene = &ene;
    in.qne = &qne;
  }
  void TearDown() override {
    tarvo::fio::units().close(4);
    ListingFixture::TearDown();
  }
  // D1, groups 1 and 2: SS 1.93 and 1.548 on 7 df.
  void D1() {
    // Gives effect -1.63, variance 3.478 / 7 = 0.496857 and k2 = 0.45, hence a scale of
    // sqrt(0.496857 * 0.45) = 0.47285.
    effect = 5.05 - 6.68;
    variance = (1.93 + 1.548) / 7;
    in.k2 = 1.0 / 4 + 1.0 / 5;
    in.r = 7;
  }
  std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream split(text);
    // getline splits at LF, so the CR left at the end of each line is cut off.
    for (std::string line; std::getline(split, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
  std::vector<std::string> Bayes() {
    // The unit is closed first so that all its output is in the file before it is read. Call this
    // after the last ZepEff of a test.
    tarvo::fio::units().close(90);
    std::ifstream file(folder_ / "r.bay", std::ios::binary);
    std::ostringstream all;
    all << file.rdbuf();
    return Lines(all.str());
  }
  tarvo::VarianceRecord Scratch() {
    auto& unit = tarvo::fio::units()[4];
    unit.rewind();
    tarvo::VarianceRecord r{};
    // An unformatted record carries no field names: this list must keep the order and types in
    // which the record was written.
    unit.readUnformatted({std::span<char>(r.label, 8), r.msc, r.msa, r.dfc, r.dfa, r.f, r.p, r.code});
    return r;
  }

  tarvo::ObjectName names[2]{};
  double zeros[2]{0, 0};
  double effect = 0, variance = 0, ene = 0, qne = 0;
  tarvo::EffectInputs in;
};

TEST_F(EffectInference, StudentCaseUnderEqualVariances) {
  D1();
  tarvo::ZepEff(in);
  const auto lines = Lines(listing());
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "                    (seuil unilat\xe9ral)");
  EXPECT_EQ(lines[1], "              Avec \xe9galit\xe9 des variances intra-groupes");
  EXPECT_EQ(lines[2], "              (pas d'autre solution)");
  EXPECT_EQ(lines[4], "Y       " + std::string(60, ' '));
  EXPECT_EQ(lines[5], "========");
  EXPECT_EQ(lines[6], "@002    Effet   ...calibr\xe9      Echelle    t Student      dl   Proba");
  // The calibrated effect is -1.63 / 0.70488 = -2.3124 and t is -1.63 / 0.47285 = -3.4472. The
  // probability is one-sided.
  EXPECT_EQ(lines[8], "      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  ");
  // Then the statements at 0.9 (tested with EffStm): interval, negligible, notable, deviation, its interval.
  EXPECT_EQ(lines.size(), 14u);
  const auto bay = Bayes();
  ASSERT_EQ(bay.size(), 3u);
  EXPECT_EQ(bay[0], "@002   1   0   0   1   0   Y       ");
  EXPECT_EQ(bay[1], "     -0.16300000000000D+01  0.70488094232795D+00  0.47284851092682D+00");
  // The first number is sqrt(k2) = sqrt(0.45) = 0.67082, the factor that takes the standard
  // deviation 0.70488 to the scale 0.47285; the second is the degrees of freedom.
  EXPECT_EQ(bay[2], "      0.67082039324994D+00  0.70000000000000D+01     1     1");
}

TEST_F(EffectInference, FrequentistLimitsAndTheirEdges) {
  popts.freqfl = 1;
  struct Case {
    double effect, variance;
    std::string negligible, notable;
  };
  // D1: R's limits 2.29904 and 0.734151; an effect near 0 has a negative lower bound, shown as 0;
  // no variance: no bounds.
  const Case cases[] = {
      {5.05 - 6.68, (1.93 + 1.548) / 7, "< 2.2990", "> 0.734151"},
      {0.1, (1.93 + 1.548) / 7, "< ", "> 0.0000000"},
      {0.1, 0.0, "<     /     ", ">     /     "},
  };
  for (const Case& c : cases) {
    // Replacing the listing file lets each case search its own output only.
    tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace,
                             tarvo::fio::Carriage::Fortran);
    // D1 must come before the two assignments, because it sets effect and variance as well as k2
    // and r.
    D1();
    effect = c.effect;
    variance = c.variance;
    tarvo::ZepEff(in);
    const std::string text = listing();
    const auto a = text.find("(Freq.) n\xe9gligeable ?  |effet vrai| " + c.negligible);
    const auto b = text.find("(Freq.) notable     ?  |effet vrai| " + c.notable);
    EXPECT_NE(a, std::string::npos) << text;
    EXPECT_NE(b, std::string::npos) << text;
    // With no variance the scale is 0, so the calibrated effect, t and the probability have no
    // value and print as "/"; the "Pr(" statements are left out.
    if (c.variance == 0) {
      EXPECT_NE(text.find("    /           0.0000        /        7.00     /    \r\n"), std::string::npos) << text;
      EXPECT_EQ(text.find("Pr("), std::string::npos);
    }
  }
}

TEST_F(EffectInference, ScratchRecordAndGuaranteeZero) {
  // t = 2 on 10 df: one-sided p 0.0366940 (R pt), twice that in the record.
  effect = 2;
  // With k2 = 1 the scale is 1, so t equals the effect, 2.
  variance = 1;
  in.k2 = 1;
  in.r = 10;
  in.G = 0;
  in.pw = 3;
  tarvo::ZepEff(in);
  const std::string text = listing();
  EXPECT_NE(text.find("\r\n        Effet   ...calibr"), std::string::npos) << text;
  EXPECT_NE(text.find(" 2.0000   10.00  0.0367  \r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Pr("), std::string::npos);
  EXPECT_TRUE(Bayes().empty());
  const tarvo::VarianceRecord r = Scratch();
  // The record holds the squared test scaled by pw: msa = 1 * 3 = 3, f = 2 * 2 = 4 and msc = 4 * 3
  // = 12.
  EXPECT_DOUBLE_EQ(r.msc, 12);
  EXPECT_DOUBLE_EQ(r.msa, 3);
  EXPECT_DOUBLE_EQ(r.f, 4);
  EXPECT_NEAR(r.p, 2 * 0.0366940, 1e-7);
  EXPECT_EQ(r.dfa, 10);
}

TEST_F(EffectInference, WithoutEqualVariancesFollowsThePooledResult) {
  // D1w: SS 2.677143 and 5.555 (n 7 and 8); pooled t -4.0497 on 13 df, p 0.0007;
  // without equal variances the scale sqrt(V (nu - 2) / nu), V = sum SS_j / (n_j (n_j - 3)), nu = 8.998749.
  const double ss1 = 2.6771428571428571, ss2 = 5.555;
  effect = 35.4 / 7 - 53.8 / 8;
  // The pooled scale is sqrt(8.232143 / 13 * 0.267857) = 0.41185, and -1.66786 / 0.41185 gives t =
  // -4.0497.
  variance = (ss1 + ss2) / 13;
  in.k2 = 1.0 / 7 + 1.0 / 8;
  in.r = 13;
  in.welch = -1;
  qne = 8.998749;
  // The divisors are 7 * (7 - 3) = 28 and 8 * (8 - 3) = 40. V is 0.234487, the factor 6.998749 /
  // 8.998749 is 0.777747, and the root of their product is 0.42705, the scale listed for the
  // second case.
  ene = std::sqrt((ss1 / 28 + ss2 / 40) * (qne - 2) / qne);
  tarvo::ZepEff(in);
  const auto lines = Lines(listing());
  EXPECT_EQ(lines[1], "              1er  cas: Avec \xe9galit\xe9 des variances intra-groupes");
  EXPECT_EQ(lines[2], "              2eme cas: Sans \xe9galit\xe9 des variances intra-groupes");
  const std::string text = listing();
  EXPECT_NE(text.find("-4.0497   13.00  0.0007  \r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n@003    Effet                   Echelle    t Student      dl   Proba\r\n"), std::string::npos)
      << text;
  // The trailing A marks this result as approximate, and the calibrated column stays blank.
  EXPECT_NE(text.find("     -1.6679                   0.42705      -3.9055    9.00  0.0018 A\r\n"), std::string::npos)
      << text;
  const auto bay = Bayes();
  // Each result takes three lines, so the second one starts at index 3. Its fourth number is 0
  // where the pooled result of D1 has 1.
  ASSERT_EQ(bay.size(), 6u);
  EXPECT_EQ(bay[0].substr(0, 4), "@002");
  EXPECT_EQ(bay[3], "@003   1   0   0   0   0   Y       ");
}

TEST_F(EffectInference, ArbitraryComparisonWithoutTest) {
  D1();
  // The same D1 inputs give a full result in StudentCaseUnderEqualVariances; these two flags alone
  // turn it into the refusal.
  popts.prodfl = 0;
  popts.anovfl = 1;
  tarvo::ZepEff(in);
  const auto lines = Lines(listing());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "*** Comparaison de type quelconque et effectif insuffisant:");
  EXPECT_EQ(lines[2], "    test impossible.");
}

}  // namespace
