// The statements on a true effect against Student-law values from R (qt, pt,
// uniroot, qchisq) for the comparison A1,A2 of groups 1 and 2 of D1
// (4.1 5.3 6.0 4.8 / 6.2 7.1 5.9 6.8 7.4): effect -1.63, scale 0.47284851092682,
// standard deviation 0.70488094232795 on 7 df; and the moment-matched F test.
#include "app/platform/runtime/number_text.h"
#include "engine/analyses/effect_statements.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/numlib/probability/statement_callbacks.h"

namespace {

using tarvo::popts;

// The scale is the standard deviation times sqrt(1/4 + 1/5) = 0.67082, for groups of 4 and 5.
constexpr double kEffect = -1.63, kScale = 0.47284851092682, kSd = 0.70488094232795;

// Sends the output of EffStm to a listing file and reads it back as lines and numbers. Tests that
// call EffStm several times reopen unit 96 with Replace, so that Lines returns the last call's
// output alone.
class EffectStatements : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::zeptol = 1e-10;
    tarvo::zepitm = 4000;
    // With 0 the limits are worked out from the guarantee; with 1 the caller gives the limit and
    // gets its probability.
    popts.limfl = 0;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    std::istringstream split(listing());
    for (std::string line; std::getline(split, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
  // The numbers of a line, read after each "(" "<" ">" "=" or blank run.
  static std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // A number is tried only at the start of the line or right after a blank or "(", so digits
      // inside a word are passed over and a minus sign is read with its number.
      if (i > 0 && line[i - 1] != ' ' && line[i - 1] != '(') continue;
      char* end = nullptr;
      const double v = vb::StrtodC(line.c_str() + i, &end);
      if (end > line.c_str() + i) {
        out.push_back(v);
        // Leaves i on the first character after the number, and the loop's own step then skips it.
        // In "0.9 7" that is the blank, so "7" is tried next.
        i = static_cast<std::size_t>(end - line.c_str());
      }
    }
    return out;
  }
};

TEST_F(EffectStatements, SignedEffectAtGuaranteePointNine) {
  tarvo::EffStm(0.9, kEffect, kScale, kSd, 1, 7, 1, 1, 0, 0, 0);
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1 + 5);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  struct Expected {
    const char* start;
    std::vector<double> values;
  };
  // With Student's t on 7 df, the interval is -1.63 -+ 1.894579 * 0.472849, or -2.52585 to
  // -0.734151, and the notable limit is -1.63 + 1.414924 * 0.472849 = -0.960955. The interval of
  // the standard deviation is 0.704881 times sqrt(7 / 14.0671) and sqrt(7 / 2.16735), the 0.95 and
  // 0.05 points of chi-square.
  const Expected expected[] = {
      {"                 Pr(", {-2.52585, -0.734151, 0.9}},
      {"               n\xe9gligeable ?  Pr(|effet vrai| < ", {2.29916, 0.9}},
      {"               notable     ?  Pr( effet vrai  < ", {-0.960955, 0.9}},
      {"        \xe9" "cart-type  =", {0.7048809}},
      {"                 Pr(", {0.497235, 1.26678, 0.9}},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i].rfind(expected[i].start, 0), 0u) << lines[i];
    const auto got = Numbers(lines[i]);
    // The counts must agree before the loop below indexes both lists, hence ASSERT and not EXPECT.
    ASSERT_EQ(got.size(), expected[i].values.size()) << lines[i];
    for (std::size_t j = 0; j < got.size(); ++j)
      EXPECT_NEAR(got[j], expected[i].values[j], 6e-6 * std::fabs(expected[i].values[j])) << lines[i];
    // The last two columns are kept for the mark " A" of approximate results; these are exact, so
    // they stay blank.
    EXPECT_EQ(lines[i].substr(lines[i].size() - 2), "  ") << lines[i];
  }
  EXPECT_NE(lines[0].find(" <  effet vrai  < "), std::string::npos);
  EXPECT_NE(lines[4].find(" <  \xe9" "cart-type  < "), std::string::npos);
}

TEST_F(EffectStatements, GivenLimitsGiveTheirProbabilities) {
  // The limits the guarantee 0.9 reaches have probability 0.9.
  popts.limfl = 1;
  // A probability of -1 means that the case does not check it.
  struct Case {
    double d, limit;
    const char* comparator;
    double pNegligible, pNotable;
  };
  const Case cases[] = {
      {kEffect, 2.29916, " < ", 0.9, -1},
      {kEffect, -0.960955, " < ", -1, 0.9},
      {0.0, -0.5, " < ", -1, -1},  // d = 0: the sign of the limit decides
      {0.0, 0.5, " > ", -1, -1},
  };
  for (const Case& c : cases) {
    tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace,
                             tarvo::fio::Carriage::Fortran);
    tarvo::EffStm(0.9, c.d, kScale, kSd, 1, 7, 1, 0, 0, 0, c.limit);
    const auto lines = Lines();
    // Without the standard deviation flag its two lines are missing, leaving the interval and the
    // two statements.
    ASSERT_EQ(lines.size(), 3u);
    const auto negligible = Numbers(lines[1]), notable = Numbers(lines[2]);
    // The negligible statement is about the absolute effect and shows the limit without its sign;
    // the notable one keeps the sign.
    EXPECT_DOUBLE_EQ(negligible[0], std::fabs(c.limit));
    EXPECT_DOUBLE_EQ(notable[0], c.limit);
    if (c.pNegligible >= 0) {
      EXPECT_NEAR(negligible[1], c.pNegligible, 1e-4);
    }
    if (c.pNotable >= 0) {
      EXPECT_NEAR(notable[1], c.pNotable, 1e-4);
    }
    // The comparator follows the sign of the effect when there is one: -1.63 gives "<" even with
    // the positive limit 2.29916.
    EXPECT_NE(lines[2].find(std::string(" effet vrai ") + c.comparator), std::string::npos) << lines[2];
  }
}

TEST_F(EffectStatements, GuaranteeZeroApproximateAndNormStatements) {
  struct Case {
    double gamma;
    std::int32_t sdflag, approx, ncomp;
    std::size_t lines;
    const char* lastMark;
  };
  const Case cases[] = {
      {0.0, 1, 0, 0, 2, "  "},   // no precision, no standard deviation
      {0.9, 1, 1, 0, 5, "  "},   // " A" but on the standard deviation's interval
      {0.9, 0, 0, 3, 1, "  "},   // a norm of three components: the precision alone
      {0.9, 0, 0, 1, 3, "  "},
  };
  for (const Case& c : cases) {
    tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace,
                             tarvo::fio::Carriage::Fortran);
    tarvo::EffStm(c.gamma, kEffect, kScale, kSd, 1, 7, 1, c.sdflag, c.approx, c.ncomp, 0);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), c.lines) << c.gamma << c.ncomp;
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), c.lastMark);
    if (c.approx == 1) {
      // The first three of the five lines must carry the mark. The loop stops before the two lines
      // on the standard deviation, and the last of these is checked through lastMark.
      for (std::size_t i = 0; i + 2 < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 2), " A");
    }
  }
}

TEST_F(EffectStatements, NormOfOneComponentMatchesTheAbsoluteStudentStatements) {
  // One component of a chi-square precision on 1 df: sqrt(qchisq(0.9, 1)) = 1.644854.
  tarvo::EffStm(0.9, kEffect, kScale, kSd, 1, 7, 0, 0, 0, 1, 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("                  Pr(|effet vrai - effet obs| < ", 0), 0u) << lines[0];
  EXPECT_NEAR(Numbers(lines[0]).at(0), kScale * 1.6448536, 1e-6);
  EXPECT_EQ(lines[1].rfind("               n\xe9gligeable ?  Pr(|effet vrai| < ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("               notable     ?  Pr(|effet vrai| > ", 0), 0u) << lines[2];
}

TEST_F(EffectStatements, EnglishTexts) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  // The 0 after the 7 degrees of freedom selects the statements on absolute values, so "|true
  // effect|" appears where a signed call names the effect without bars.
  tarvo::EffStm(0.9, kEffect, kScale, kSd, 1, 7, 0, 1, 0, 0, 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind(std::string(24, ' ') + "Pr(|true effect - obs effect| < ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(std::string(23, ' ') + "negligible ?  Pr(|true effect| < ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind(std::string(23, ' ') + "notable    ?  Pr(|true effect| > ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("       std deviation =", 0), 0u) << lines[3];
}

TEST_F(EffectStatements, RootMeanSquareOfABlock) {
  // Block 2 of two columns per block: columns 3 and 4 of A (2 rows).
  const std::vector<double> A{9, 9, 9, 9, 1, 2, 3, 4}, E{1, 0, 1, 0, 0, 4, 0, 0, 0, 8};
  double rms = 0, sd = 0, ratio = 0, se = 0;
  tarvo::EffRms(0, 0.5, nullptr, E.data(), A.data(), 2, 2, 2, rms, sd, ratio, se);
  EXPECT_DOUBLE_EQ(rms, std::sqrt(30.0 / 4));
  EXPECT_DOUBLE_EQ(sd, std::sqrt(6.0));
  EXPECT_DOUBLE_EQ(se, std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(ratio, 7.5 / 3);
  // A metric diag(2, 1) doubles the first row's squares; no error variance: unrooted, ratio 0.
  const std::vector<double> S{2, 0, 1}, none(10, 0.0);
  tarvo::EffRms(1, 0.5, S.data(), none.data(), A.data(), 2, 2, 2, rms, sd, ratio, se);
  // The first row holds 1 and 3, whose squares sum to 10 and count double: 20 + 4 + 16 = 40.
  EXPECT_DOUBLE_EQ(rms, std::sqrt(40.0 / 4));
  EXPECT_EQ(sd, 0.0);
  EXPECT_EQ(ratio, 0.0);
}

// Turns raw groups into the sums that HetTst takes, for a single variable and a single contrast.
// HetTst is called with ngroup and cmpst already set to the number of groups, so Run assigns these
// globals on every call.
class HeterogeneousTest : public EffectStatements {
 protected:
  struct Result {
    double F = 0, df2 = 0;
    // Starts at -1 so that a 0 after the call can only have been written by HetTst.
    std::int32_t err = -1;
  };
  // One variable in groups of the given values; contrast coefficients c.
  static Result Run(const std::vector<std::vector<double>>& groups, const std::vector<double>& c) {
    const auto G = static_cast<std::int32_t>(groups.size());
    tarvo::ngroup = G;
    tarvo::cmpst.ngused = G;
    tarvo::cmpst.ndimpk = 1;
    std::vector<double> scp, n;
    std::vector<std::int32_t> grp;
    double y = 0;
    for (std::int32_t j = 0; j < G; ++j) {
      const auto& x = groups[static_cast<std::size_t>(j)];
      double mean = 0, ss = 0;
      for (double v : x) mean += v / static_cast<double>(x.size());
      for (double v : x) ss += (v - mean) * (v - mean);
      // With one variable, the matrix of squares and products of a group is this single number.
      scp.push_back(ss);
      n.push_back(static_cast<double>(x.size()));
      // Group numbers count from 1.
      grp.push_back(j + 1);
      // Builds the contrast of the means, the sum of c_j * mean_j, which is the effect under test.
      y += c[static_cast<std::size_t>(j)] * mean;
    }
    Result r;
    tarvo::HetTst(1, 1, 1.0, 1, &y, scp.data(), c.data(), n.data(), grp.data(), r.F, r.df2, r.err);
    return r;
  }
};

TEST_F(HeterogeneousTest, MomentMatchOfTwoGroups) {
  // D1w: 8.998749 df from the kurtosis of a sum of scaled Student variables of
  // n_j - 1 df, variance sum SS_j / (n_j (n_j - 3)); F is the square of t = -3.9055.
  const Result r = Run({{4.1, 5.3, 6.0, 4.8, 5.6, 4.4, 5.2}, {6.2, 7.1, 5.9, 6.8, 7.4, 8.3, 5.5, 6.6}}, {1, -1});
  EXPECT_EQ(r.err, 0);
  EXPECT_NEAR(r.df2, 8.998749, 1e-6);
  // The reference t has four decimals. An error of 0.00005 in it moves the square by about 2 *
  // 3.9055 * 0.00005 = 0.0004, which the tolerance covers.
  EXPECT_NEAR(r.F, 3.9055 * 3.9055, 5e-4);
}

TEST_F(HeterogeneousTest, OneVariableFormulaAndGrowingGroups) {
  // The one-variable moments: D = 3 sum S_j^2 W_jj^2 / (n_j^2 (n_j - 3)(n_j - 5)),
  // C = sum_{i<l} v_i v_l (W_ii W_ll + 2 W_il^2), W = c c' / V.
  const std::vector<std::vector<double>> groups{{1, 3, 2, 5, 4, 6, 2}, {2, 2, 7, 4, 9, 1, 3, 5, 5}, {3, 8, 1, 2, 6, 6}};
  const std::vector<double> c{1, -0.5, -0.5};
  std::vector<double> ss, n, v;
  for (const auto& x : groups) {
    double mean = 0, s2 = 0;
    for (double e : x) mean += e / static_cast<double>(x.size());
    for (double e : x) s2 += (e - mean) * (e - mean);
    ss.push_back(s2);
    n.push_back(static_cast<double>(x.size()));
    v.push_back(s2 / (n.back() * (n.back() - 3)));
  }
  double V = 0;
  for (std::size_t j = 0; j < 3; ++j) V += c[j] * c[j] * v[j];
  double D = 0, C = 0;
  for (std::size_t j = 0; j < 3; ++j) {
    // Dividing by V scales the statistic to mean 1, so the 1 subtracted below turns its second
    // moment into a variance.
    const double Wjj = c[j] * c[j] / V;
    D += 3 * ss[j] * ss[j] * Wjj * Wjj / (n[j] * n[j] * (n[j] - 3) * (n[j] - 5));
    for (std::size_t l = j + 1; l < 3; ++l)
      C += v[j] * v[l] * (Wjj * c[l] * c[l] / V + 2 * std::pow(c[j] * c[l] / V, 2));
  }
  const double var = 2 * C + D - 1;
  const Result r = Run(groups, c);
  // Solves var = 2 (df - 1) / (df - 4), the variance of an F on 1 and df degrees of freedom scaled
  // to mean 1. For example, var = 3 gives 2 * (4 / 1 + 1) = 10, and 2 * 9 / 6 is 3 again. As var
  // falls towards 2, df grows without bound.
  EXPECT_NEAR(r.df2, 2 * ((1 + var) / (var - 2) + 1), 1e-10);
  // Equal groups growing: the degrees of freedom grow.
  double last = 0;
  // The sizes are multiples of 4, so the values 0 to 3 fill each group evenly and only n changes
  // its moments. The three means are equal and the contrast is 0, which does not matter because
  // only the degrees of freedom are compared.
  for (int size : {8, 16, 32, 64}) {
    std::vector<std::vector<double>> equal(3);
    for (auto& x : equal)
      for (int i = 0; i < size; ++i) x.push_back(i % 4);
    const Result g = Run(equal, c);
    EXPECT_GT(g.df2, last) << size;
    last = g.df2;
  }
}

TEST_F(HeterogeneousTest, SingularCovarianceOfTheContrasts) {
  // Zero coefficients give the contrast a variance of 0, which cannot be inverted although both
  // groups vary. The outcome is then an error code, F and df2 at 0, and a message in the listing
  // in place of the test.
  const Result r = Run({{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 8}}, {0, 0});
  EXPECT_NE(r.err, 0);
  EXPECT_EQ(r.F, 0.0);
  EXPECT_EQ(r.df2, 0.0);
  const std::string text = listing();
  EXPECT_NE(text.find("          *** Inversion de matrice impossible (code"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n              Pas de test.\r\n"), std::string::npos) << text;
  EXPECT_EQ(tarvo::lstctl.linesUsed, 3);
}

}  // namespace
