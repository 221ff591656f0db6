// The analysis-of-variance table against R's tables of the same data:
// anova(lm(Y ~ A)) for one-way data (D1), aov(y ~ B + Error(S/B)) and
// anova.mlm(test = "Spherical") for repeated measures (D2, D3).
#include "engine/analyses/variance_tables.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;

class VarianceTable : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::fio::units().openScratch(4, tarvo::fio::Form::Unformatted);
    tarvo::fio::units().open(90, folder_ / "r.bay", tarvo::fio::OpenStatus::Replace);
    tarvo::runst.bayunt = 90;
    popts.bayfl = 1;
    popts.anovfl = 1;
    popts.cmptit = "B";
    popts.cmptit.resize(72, ' ');
    tarvo::ngroup = 1;
    tarvo::lstctl.linesUsed = 1;
  }
  void TearDown() override {
    tarvo::fio::units().close(4);
    ListingFixture::TearDown();
  }
  // A record of the mean squares and degrees of freedom; F from them, p as R prints it.
  static void Put(double msc, double dfc, double msa, double dfa, double p, std::int32_t code = 0) {
    tarvo::VarianceRecord r{};
    std::memcpy(r.label, "Y       ", 8);
    r.msc = msc;
    r.dfc = dfc;
    r.msa = msa;
    r.dfa = dfa;
    r.f = msa > 0 ? msc / msa : 0;
    r.p = p;
    r.code = code;
    tarvo::WriteVarianceScratch(4, r);
  }
  std::vector<std::string> Bayes() {
    tarvo::fio::units().close(90);
    std::ifstream in(folder_ / "r.bay", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::istringstream split(all.str());
    for (std::string line; std::getline(split, line);) lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }
};

const char* kHeading =
    "Variable   Source  Somme-des-Carr\xe9s    dl  Carr\xe9-Moyen       F     Proba\r\n"
    "------------------------------------------------------------------------\r\n";

TEST_F(VarianceTable, RepeatedMeasuresWithAdjustedDegrees) {
  // D2: B with 3 and 21 df, Greenhouse-Geisser epsilon 0.663342.
  Put(12.34375 / 3, 3, 14.40625 / 21, 21, 0.0041);
  const double eps[] = {0.663342};
  tarvo::ANOTAB(1, 3, eps, 0, 4);
  EXPECT_EQ(listing(), std::string(kHeading) +
                           "\r\n"
                           " Y        Comparaison:  12.34375         3   4.114583        6.00  0.0041  \r\n"
                           "          Adjointe   :  14.40625        21  0.6860119    \r\n"
                           "            dl modifi\xe9s (GG):     1.99    13.93                    0.0133 A\r\n"
                           "            dl modifi\xe9s (HF):     2.78    19.45                    0.0053 A\r\n");
  const auto bay = Bayes();
  ASSERT_EQ(bay.size(), 6u);
  EXPECT_EQ(bay[0], "%anova  Y       ");
  EXPECT_EQ(bay[2], "%gg  Y       ");
  EXPECT_EQ(bay[4], "%hf  Y       ");
  EXPECT_EQ(bay[5].substr(bay[5].size() - 3), "  2");
}

TEST_F(VarianceTable, InteractionAndScheffeAdjustments) {
  // D3: B and A.B with 48 error df, epsilon 0.735725 (its Huynh-Feldt form 0.858466).
  tarvo::ngroup = 4;
  Put(1, 3, 1 / 5.4822, 48, 0.0025);
  Put(1, 9, 1 / 0.5033, 48, 0.8648);
  const double eps[] = {0.735725, 0.735725};
  tarvo::ANOTAB(2, 3, eps, 1, 4);
  const std::string text = listing();
  for (const char* line : {"(GG):     2.21    35.31                    0.0069 A",
                           "(HF):     2.58    41.21                    0.0043 A",
                           "(GG):     6.62    35.31                    0.8171 A",
                           "(HF):     7.73    41.21                    0.8416 A"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The Scheffe test of A.B among 4 groups: 9 and 48 df, F = 0.5033 * 9 / 3.
  EXPECT_NE(text.find("      Scheff\xe9        :            9     48                   1.51  0.1717  "), std::string::npos) << text;
  const auto bay = Bayes();
  // Per record: anova, gg, hf, #scheffe, #gg, #hf.
  ASSERT_EQ(bay.size(), 24u);
  EXPECT_EQ(bay[6].substr(0, 10), "%#scheffe ");
  EXPECT_EQ(bay[8].substr(0, 5), "%#gg ");
  EXPECT_EQ(bay[10].substr(0, 5), "%#hf ");
}

TEST_F(VarianceTable, OneWayScheffeAndItsEdges) {
  // D1 with NOSPECIFIQUE: the contrast A1,A2 with F = 3.6523^2 on 1 and 12 df
  // among 3 groups gives the Scheffe ratio 6.67 on 2 and 12, p 0.0113.
  tarvo::ngroup = 3;
  Put(3.6523 * 3.6523 * 0.4426111, 1, 0.4426111, 12, 0.0017, 2);
  Put(1, 1, 0, 12, 0.5);  // no error variance
  const double eps[] = {1, 1};
  tarvo::ANOTAB(2, 1, eps, 1, 4);
  const std::string text = listing();
  EXPECT_NE(text.find("      Scheff\xe9        :            2     12                   6.67  0.0113 A\r\n"),
            std::string::npos) << text;
  EXPECT_EQ(text.find("(GG)"), std::string::npos);
  EXPECT_NE(text.find("   1.000000         /       /    \r\n"), std::string::npos) << text;
  const auto bay = Bayes();
  ASSERT_EQ(bay.size(), 6u);  // anova, #scheffe, anova
  EXPECT_EQ(bay[4], "%anova  Y       ");
}

TEST_F(VarianceTable, NoRecordHuynhFeldtAboveOneSingleGroupAndPageBreaks) {
  tarvo::ANOTAB(0, 3, nullptr, 1, 4);
  EXPECT_EQ(listing(), kHeading);
  // eps = 1: epsHF above 1 repeats the degrees and the record's p; one group: no Scheffe test.
  tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::Fortran);
  Put(2, 3, 1, 21, 0.1234);
  const double eps[] = {1};
  tarvo::ANOTAB(1, 3, eps, 1, 4);
  std::string text = listing();
  EXPECT_NE(text.find("(HF):     3.00    21.00                    0.1234 A"), std::string::npos) << text;
  EXPECT_EQ(text.find("Scheff"), std::string::npos);
  // A page break before the row pair: the title, an empty record, the heading again.
  tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::Fortran);
  tarvo::lstctl.linesUsed = tarvo::lstctl.pageLength - 6;
  const double two[] = {1, 1};
  Put(2, 3, 1, 21, 0.1234);
  tarvo::ANOTAB(2, 1, two, 0, 4);
  text = listing();
  EXPECT_GT(text.find("\r\nB\r\n\r\n" + std::string(kHeading)), text.rfind("\f")) << text;
  EXPECT_NE(text.find(kHeading), text.rfind(kHeading));
}

}  // namespace
