// The records of the Bayes-results file against the column layout they must
// have for the output window; the numbers' digits as gfortran writes D22.14.
#include "engine/analyses/bayes_results.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;
using tarvo::runst;

// Each test writes records through the functions under test to a real file on unit 90, then
// compares the text read back column by column. SetUp opens that unit in the fixture's folder and
// sets the shared state the writers depend on: the unit number, the running record count and the
// switch. Lines() closes the unit before reading, so it must come once, after the last write.
class BayesResults : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::fio::units().open(90, folder_ / "r.bay", tarvo::fio::OpenStatus::Replace);
    runst.bayunt = 90;
    runst.baycnt = 0;
    popts.bayfl = 1;
  }
  std::vector<std::string> Lines() {
    tarvo::fio::units().close(90);
    std::ifstream in(folder_ / "r.bay", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    // Relies on every record ending in CR LF, the last one included.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
};

TEST_F(BayesResults, HeadersOf76Characters) {
  tarvo::probno = 7;
  tarvo::pbtitl = "Essai de titre";
  // The title is 14 characters plus 146 of x; the record keeps 72 of them, hence 58 x after the
  // "P007".
  tarvo::pbtitl.resize(160, 'x');
  popts.cmpcnt = 12;
  popts.cmptit = "Comparaison";
  popts.cmptit.resize(72, ' ');
  tarvo::WriteProblemRecord();
  tarvo::WriteComparisonRecord();
  // With the switch at 0 the next call must write nothing, so two lines remain and not three.
  popts.bayfl = 0;
  tarvo::WriteComparisonRecord();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "P007Essai de titre" + std::string(58, 'x'));
  EXPECT_EQ(lines[1], "&012Comparaison" + std::string(61, ' '));
}

TEST_F(BayesResults, DistributionRecordsInTheirColumns) {
  tarvo::DistributionRecord record;
  record.i = {1, 2, -1, 1, 0};
  record.name = "SCORE";
  record.r = {12.5, -0.0025, 0.0, -1.0, 1e-300};
  record.c1 = 6;
  record.c2 = 3;
  tarvo::WriteDistributionRecord(record);
  // The next two records are numbers 999 and 1000. Each takes three lines, so they start at
  // lines[3] and lines[6]; 1000 does not fit the three-digit field and prints as asterisks, while
  // the count itself goes on.
  runst.baycnt = 998;
  tarvo::WriteDistributionRecord(record);
  tarvo::WriteDistributionRecord(record);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "@001   1   2  -1   1   0   SCORE   ");
  EXPECT_EQ(lines[1], "      0.12500000000000D+02 -0.25000000000000D-02  0.00000000000000D+00");
  // 1e-300 is 0.1 times 10 to the -299, and a three-digit exponent takes the place of the letter
  // D.
  EXPECT_EQ(lines[2], "     -0.10000000000000D+01  0.10000000000000-299     6     3");
  EXPECT_EQ(lines[3].substr(0, 4), "@999");
  EXPECT_EQ(lines[6].substr(0, 4), "@***");  // the 1000th record of the run
  EXPECT_EQ(runst.baycnt, 1000);
}

TEST_F(BayesResults, VarianceRecords) {
  const double anova[] = {1, 2, 3, 4, 5, 6, 7, 0.5};
  const double gg[] = {1.5, 2.5, 0.25};
  tarvo::WriteVarianceRecord("%anova ", "SCORE", anova, 0);
  tarvo::WriteVarianceRecord("%gg ", "SCORE", gg, 2);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "%anova  SCORE   ");
  EXPECT_EQ(lines[1].size(), 4u + 8 * 22 + 3);
  EXPECT_EQ(lines[1].substr(0, 26), "      0.10000000000000D+01");
  // Skips the four blanks and seven numbers of 22 columns, which leaves the eighth number and the
  // integer in its three columns.
  EXPECT_EQ(lines[1].substr(4 + 7 * 22), "  0.50000000000000D+00  0");
  EXPECT_EQ(lines[2], "%gg  SCORE   ");
  EXPECT_EQ(lines[3], "      0.15000000000000D+01  0.25000000000000D+01  0.25000000000000D+00  2");
}

}  // namespace
