/*
 * Groups subjects by their factor codes, computes weighted statistics for each group, and then
 * sorts, renumbers and labels the groups. Design sets the dimensions, Subjects writes the records
 * to scratch unit 1, and Run calls ZepStX, which also leaves a record for the subject on unit 2.
 * Prepare fills the further global tables and calls ZepX over the same kind of records. Results
 * are read from one-based global arrays, so Design has to come before Run or Prepare, which size
 * their inputs from dsgn.
 */
#include "engine/analyses/descriptive_statistics.h"
#include "engine/analyses/preparation.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::dsgn;

// The values follow the object order that Design lays down: factor codes first, then the dependent
// values by occasion, then the covariates.
struct Subject {
  std::string label;
  double weight;
  std::vector<double> values;  // of the objects of the problem
};

class Statistics : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::fio::units().openScratch(1, tarvo::fio::Form::Unformatted);
    tarvo::fio::units().openScratch(2, tarvo::fio::Form::Unformatted);
  }

  // The design: G factors, dependent variables, occasions, covariates and
  // the object list (every object once, in order, unless given).
  void Design(int g, int dep, int occ, int cov, bool once) {
    // The factor count is raised to at least 1 for ngfac1, so arrays sized by it keep one usable
    // entry when the design has no G factor.
    dsgn = {500, dep, cov, dep + cov, g, std::max(g, 1), 1, occ, (dep + cov) * occ, 0};
    // With one dependent variable, three occasions and two covariates, a covariate measured once
    // gives 3 + 2 = 5 objects, and one measured at each occasion gives 3 + 6 = 9.
    dsgn.nobjut = g + dep * occ + cov * (once ? 1 : occ);
    tarvo::usev.assign(static_cast<std::size_t>(dsgn.nobjut) + 1, 0);
    for (int i = 1; i <= dsgn.nobjut; ++i) tarvo::usev[static_cast<std::size_t>(i)] = i;
    tarvo::datcnt.nused = dsgn.nobjut;
    covuni_ = once ? 1 : 0;
  }
  // The data stage's records on scratch unit 1: number, label, weight, values.
  void Subjects(const std::vector<Subject>& subjects) {
    auto& unit = tarvo::fio::units()[1];
    int number = 0;
    for (const Subject& s : subjects) {
      std::string label = s.label;
      // The label field of the record is exactly eight characters, so a shorter label gains blanks
      // and a longer one would be cut.
      label.resize(8, ' ');
      // Elements of a braced list are evaluated from left to right, and number is incremented once
      // per record, so subjects are numbered from 1.
      unit.writeUnformatted({++number, label, s.weight, std::span<const double>(s.values)});
    }
    tarvo::pbrec.ngarde = number;
  }
  std::int32_t Run(std::int64_t room, std::vector<double> lo = {}, std::vector<double> hi = {}) {
    // Bounds that a test omits become 1. A design without factors therefore runs with a single
    // range from 1 to 1.
    lo.resize(static_cast<std::size_t>(dsgn.ngfac1), 1.0);
    hi.resize(static_cast<std::size_t>(dsgn.ngfac1), 1.0);
    // The three last arguments are outputs. They return in members rather than locals so that a
    // test can look at partial_ and missing_ after Run has given back the error code.
    tarvo::ZepStX(room, lo.data(), hi.data(), dsgn.nobjut - dsgn.ngfact, dsgn.ngfact > 0 ? 1 : 0, covuni_,
                  partial_, missing_, error_);
    return error_;
  }
  // Pairs a TearDown with a new SetUp, so one test can run several cases on newly opened scratch
  // units. Members of the fixture such as glabok_ keep their values.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Each group owns nxbar consecutive entries, counted from 1. With nxbar at 5, row 5 of group 2
  // is entry 5 + 5 = 10.
  static double Xbar(int row, int group) {
    return tarvo::xbar[static_cast<std::size_t>((group - 1) * tarvo::nxbar + row)];
  }

  // The outputs start at -1, a value no test expects, so one that is never written cannot pass as
  // 0 or 1.
  std::int32_t covuni_ = 0, partial_ = -1, missing_ = -1, error_ = -1;
};

TEST_F(Statistics, GroupsInOrderOfAppearanceAndWeights) {
  Design(1, 1, 1, 0, false);
  Subjects({{"S1", 2.6, {7, 10}}, {"S2", 0.4, {2, 99}}, {"S3", 1, {5, 4}}, {"S4", 1, {7, 2}}, {"S5", 1, {2, 8}}});
  ASSERT_EQ(Run(500, {1}, {9}), 0);
  ASSERT_EQ(tarvo::ngroup, 3);
  // With one factor whose range starts at 1, the cell number equals the code, so gmax lists the
  // codes 7, 2, 5 in the order the subjects bring them.
  EXPECT_EQ(tarvo::gmax[1], 7);
  EXPECT_EQ(tarvo::gmax[2], 2);
  EXPECT_EQ(tarvo::gmax[3], 5);
  EXPECT_EQ(tarvo::gcod[2], 2);
  EXPECT_EQ(tarvo::nxbar, 5);
  EXPECT_EQ(Xbar(5, 1), 4.0);  // 2.6 counts 3, then 1
  EXPECT_EQ(Xbar(5, 2), 1.0);  // 0.4 counts 0
  EXPECT_EQ(Xbar(1, 1), (3 * 10.0 + 2) / 4);
  // The mean is 8, so the squared deviations are 3 times 4 plus 36, which is 48. Dividing by the
  // weighted count less one, 3, gives 16 and a deviation of 4.
  EXPECT_NEAR(Xbar(2, 1), std::sqrt((3 * 2.0 * 2.0 + 6.0 * 6.0) / 3), 1e-14);
  EXPECT_EQ(Xbar(3, 1), 2.0);
  EXPECT_EQ(Xbar(4, 1), 10.0);
  EXPECT_EQ(Xbar(1, 2), 8.0);   // the subject of weight 0 adds nothing
  EXPECT_EQ(Xbar(2, 2), -1e306);  // a group of size 1
  EXPECT_EQ(Xbar(2, 3), -1e306);
  // ctab counts by rounded weight, not by subject: 3 for S1 and 1 for S4.
  EXPECT_EQ(tarvo::ctab[1], 4);
  EXPECT_EQ(missing_, 0);
  EXPECT_EQ(partial_, 0);
}

TEST_F(Statistics, MissingValuesInAGroup) {
  Design(0, 2, 1, 0, false);
  std::vector<Subject> subjects;
  // The third subject lacks the first variable and no subject has the second. Both 1e306 and 1e307
  // count as missing.
  for (int i = 0; i < 5; ++i) subjects.push_back({"S", 1, {i == 2 ? 1e306 : 1.0 * i, 1e307}});
  Subjects(subjects);
  ASSERT_EQ(Run(1), 0);
  EXPECT_EQ(tarvo::ngroup, 1);
  EXPECT_EQ(tarvo::gmax[1], 1);
  EXPECT_EQ(tarvo::gcod[1], 1);
  // The accepted values 0, 1, 3 and 4 would average 2, but a variable present for only part of its
  // group is expected to show 0 here. Its count in ctab still says 4.
  EXPECT_EQ(Xbar(1, 1), 0.0);
  EXPECT_EQ(Xbar(3, 1), -1e306);
  EXPECT_EQ(tarvo::ctab[1], 4);
  EXPECT_EQ(tarvo::ctab[2], 0);
  EXPECT_EQ(missing_, 1);
  EXPECT_EQ(partial_, 1);
}

TEST_F(Statistics, SubjectFileWithRepeatedCovariatesAndLabels) {
  Design(0, 1, 3, 2, true);
  // The comma, slash, quote and inner blank check that a label passes through the unformatted
  // record character for character.
  Subjects({{"A,B /1'", 1.5, {1, 2, 3, 40, 50}}});
  ASSERT_EQ(Run(1), 0);
  auto& unit = tarvo::fio::units()[2];
  unit.rewind();
  int number = 0, group = 0;
  std::array<char, 8> label{};
  double weight = 0, factor = 0;
  std::array<double, 9> measures{};
  // Fields are read back in the order they were written, since an unformatted record carries no
  // names. The group number and the factor code stand between the weight and the measures.
  unit.readUnformatted({number, std::span<char>(label), weight, group, factor, std::span<double>(measures)});
  EXPECT_EQ(number, 1);
  EXPECT_EQ(std::string(label.data(), 8), "A,B /1' ");
  // The weight in this record is the original 1.5; rounding applies to the counts only.
  EXPECT_EQ(weight, 1.5);
  EXPECT_EQ(group, 1);
  EXPECT_EQ(factor, 1.0);
  // Each covariate is spread over the three occasions, so five input values become 3 + 2 * 3 = 9
  // measures.
  EXPECT_EQ(measures, (std::array<double, 9>{1, 2, 3, 40, 40, 40, 50, 50, 50}));
}

TEST_F(Statistics, WideCodesAndTooManyGroups) {
  Design(3, 1, 1, 0, false);
  std::vector<Subject> subjects;
  // The three low bits of k choose between codes 1 and 100000, one bit per factor, which yields
  // eight different cells.
  for (int k = 0; k < 8; ++k)
    subjects.push_back({"S", 1, {k & 1 ? 100000.0 : 1.0, k & 2 ? 100000.0 : 1.0, k & 4 ? 100000.0 : 1.0, 1.0}});
  Subjects(subjects);
  const std::vector<double> lo{1, 1, 1}, hi{100000, 100000, 100000};
  ASSERT_EQ(Run(std::int64_t{100000} * 100000 * 100000, lo, hi), 0);
  EXPECT_EQ(tarvo::ngroup, 8);
  // The last subject has 100000 for all three factors, so its cell is the last of 100000 cubed, or
  // 10 to the 15th. That does not fit in 32 bits and checks that cell numbers are kept wider.
  EXPECT_EQ(tarvo::gmax[8], std::int64_t{100000} * 100000 * 100000);
  // Codes are stored three to a group, so the third factor of group 8 comes after 3 * 7 entries.
  EXPECT_EQ(tarvo::gcod[3 * 7 + 3], 100000);
  tarvo::fio::units()[1].rewind();
  // Eight groups cannot fit in a room of 5, so the run must end with error 1.
  EXPECT_EQ(Run(5, lo, hi), 1);
  EXPECT_EQ(tarvo::ngroup, 8);  // the arrays are left as they were
  EXPECT_EQ(log(), "{\r\n \r\n*** ERREUR lors du calcul des stat. descrip.:\r\nil n'y a de place que pour   5 groupes au plus.\r\n"
                   "==> Augmentez la m\xe9moire.\r\n}\r\n");
}

// The preparation over the same subjects: ranges of the G factors from the data pass.
class Preparation : public Statistics {
 protected:
  std::int32_t Prepare(const std::vector<double>& lo, const std::vector<double>& hi, std::int32_t& complete) {
    // Only the factor entries receive a range, because the objects are ordered with the factors
    // first. The measures keep 0.
    tarvo::ymin.assign(static_cast<std::size_t>(dsgn.nobjut) + 1, 0.0);
    tarvo::ymax.assign(static_cast<std::size_t>(dsgn.nobjut) + 1, 0.0);
    for (std::size_t f = 0; f < lo.size(); ++f) {
      tarvo::ymin[f + 1] = lo[f];
      tarvo::ymax[f + 1] = hi[f];
    }
    tarvo::at.assign(static_cast<std::size_t>(dsgn.noccas) + 1, 1.0);
    // The design has one occasion factor, whose level at each occasion is the occasion's own
    // number.
    tarvo::tstr.assign(static_cast<std::size_t>(dsgn.noccas) + 1, 0);
    for (int t = 1; t <= dsgn.noccas; ++t) tarvo::tstr[static_cast<std::size_t>(t)] = t;
    tarvo::labt.assign(static_cast<std::size_t>(dsgn.noccas) + 1, tarvo::MakeName(""));
    // Names for the listings the preparation prints.
    const auto objects = static_cast<std::size_t>(dsgn.nobjut) + 1;
    tarvo::unom.assign(objects, tarvo::MakeName("X"));
    tarvo::vuse.assign(objects, 1);
    tarvo::lnom.assign(objects, 1);
    tarvo::noms.assign(2, tarvo::MakeName("C"));
    tarvo::ncat = 1;
    tarvo::nomv.assign(static_cast<std::size_t>(dsgn.nvaria) + 1, tarvo::MakeName("V"));
    tarvo::nomt.assign(static_cast<std::size_t>(dsgn.nofact) + 1, tarvo::MakeName("T"));
    // A full reset keeps symbols and labels of an earlier case out of this one. The fields set
    // next have to follow it.
    tarvo::dirst = tarvo::DirectorState{};
    tarvo::dirst.gsymb = {' ', 'A', 'B'};
    tarvo::dirst.osymb = {' ', 'T'};
    tarvo::dirst.covuni = covuni_;
    // Entry 0 is unused, so three entries provide labels for two groups only.
    tarvo::dirst.glabin.assign(3, tarvo::MakeName("GIVEN"));
    tarvo::dirst.glabok = glabok_;
    tarvo::popts.prstat = 1;
    std::int32_t err = -1;
    tarvo::ZepX(complete, err);
    return err;
  }
  std::int32_t glabok_ = 0;
  // Drops the unused entry 0, so expected lists can be written from the first real element.
  static std::vector<std::int32_t> Of(const std::vector<std::int32_t>& v) { return {v.begin() + 1, v.end()}; }
  static std::string Label(int k) { return std::string(tarvo::labg[static_cast<std::size_t>(k)].data(), 8); }
};

TEST_F(Preparation, SortedGroupsLevelsAndLabels) {
  Design(2, 1, 2, 0, false);
  // Cells (a + 3 (b - 1)) 7, 2, 5 for A in 1..3 and B in 1..3; the second subject misses occasion 2.
  Subjects({{"S1", 1, {1, 3, 1, 1}}, {"S2", 2, {2, 1, 1, 1e306}}, {"S3", 1, {2, 2, 1, 1}}});
  std::int32_t complete = -1;
  ASSERT_EQ(Prepare({1, 1}, {3, 3}, complete), 0);
  EXPECT_EQ(tarvo::ngroup, 3);
  // gnum takes a group from its order of appearance to its place by cell number: 7, 2, 5 become
  // places 3, 1, 2. gapp is the inverse, and place 1 leads back to the second group seen.
  EXPECT_EQ(Of(tarvo::gnum), (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(Of(tarvo::gapp), (std::vector<std::int32_t>{2, 3, 1}));
  // Group sizes follow the sorted order and add weights, so the first group holds the single
  // subject of weight 2.
  EXPECT_EQ(tarvo::ag[1], 2.0);
  // Levels are stored factor by factor over the sorted groups: A has 2, 2, 1 and B has 1, 2, 3.
  EXPECT_EQ(Of(tarvo::gstr), (std::vector<std::int32_t>{2, 2, 1, 1, 2, 3}));
  EXPECT_EQ(Of(tarvo::gmod), (std::vector<std::int32_t>{2, 3}));
  // The entries run by group and then by occasion. The 0 is the first sorted group at occasion 2,
  // and this one gap is enough to make complete 0.
  EXPECT_EQ(Of(tarvo::lgtx), (std::vector<std::int32_t>{1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(complete, 0);
  EXPECT_EQ(Label(1), "a2b1    ");
  EXPECT_EQ(Label(3), "a1b3    ");
  EXPECT_EQ(std::string(tarvo::labt[2].data(), 8), "t2      ");
  EXPECT_EQ(tarvo::hyp0.size(), 2u);
}

TEST_F(Preparation, CodesRenumberedAndGivenLabels) {
  const struct {
    std::vector<double> codes;
    std::vector<std::int32_t> levels;
    std::int32_t count;
  } cases[] = {{{2, 7, 7, 4}, {1, 3, 2}, 3}, {{0, 1, 2}, {0, 1, 2}, 2}};
  for (const auto& c : cases) {
    Fresh();
    Design(1, 1, 1, 0, false);
    std::vector<Subject> subjects;
    for (double code : c.codes) subjects.push_back({"S", 1, {code, 1}});
    Subjects(subjects);
    std::int32_t complete = -1;
    ASSERT_EQ(Prepare({c.codes.front() == 0 ? 0.0 : 2.0}, {7}, complete), 0);
    EXPECT_EQ(tarvo::gmod[1], c.count);
    std::vector<std::int32_t> byAppearance;
    // gstr is in sorted order, so gnum is needed to compare the levels in the order the subjects
    // were written.
    for (int i = 1; i <= tarvo::ngroup; ++i) byAppearance.push_back(tarvo::gstr[static_cast<std::size_t>(tarvo::gnum[static_cast<std::size_t>(i)])]);
    EXPECT_EQ(byAppearance, c.levels);
    EXPECT_EQ(complete, 1);
  }
  // Labels given for fewer groups than there are: the others are blank.
  Fresh();
  Design(1, 1, 1, 0, false);
  Subjects({{"S", 1, {1, 1}}, {"S", 1, {2, 1}}, {"S", 1, {3, 1}}});
  glabok_ = 1;
  std::int32_t complete = -1;
  ASSERT_EQ(Prepare({1}, {3}, complete), 0);
  EXPECT_EQ(Label(2), "GIVEN   ");
  EXPECT_EQ(Label(3), "        ");
}

TEST_F(Preparation, TooManyGroupsAndNoFactor) {
  Design(1, 1, 1, 0, false);
  // This has to follow Design, which sets the limit back to 500.
  dsgn.ngrmax = 2;
  Subjects({{"S", 1, {1, 1}}, {"S", 1, {2, 1}}, {"S", 1, {3, 1}}});
  std::int32_t complete = -1;
  EXPECT_EQ(Prepare({1}, {3}, complete), 1);
  EXPECT_TRUE(log().find("il n'y a de place que pour   2 groupes au plus.") != std::string::npos);
  Fresh();
  Design(0, 1, 1, 0, false);
  Subjects({{"S", 1, {5}}, {"S", 1, {6}}});
  // Without a factor, 5 and 6 are measures, not codes, so both subjects land in the one group,
  // whose label stays blank.
  ASSERT_EQ(Prepare({}, {}, complete), 0);
  EXPECT_EQ(tarvo::ngroup, 1);
  EXPECT_EQ(tarvo::gnum[1], 1);
  EXPECT_EQ(tarvo::gstr[1], 1);
  EXPECT_EQ(tarvo::gmod[1], 1);
  EXPECT_EQ(Label(1), "        ");
}

}  // namespace
