// Golden listings worked out by hand from the layouts: G14.7 fields (fixed
// with 7 - e decimals in 10 columns and 4 blanks for exponents e = 0..7, else
// 0.ddddddd E+xx in 14), F9.4 correlations, trailing X positions not written,
// the control blank of every record taken off by the carriage control.
#include "engine/analyses/matrix_printing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/language/tests/listing_fixture.h"

namespace {

using std::int32_t;
using Printing = tarvo::testing::ListingFixture;
using tarvo::lstctl;

// Labels are packed end to end with no separator, so each must be exactly 8 characters, the label
// length passed to the calls; one character more or less would shift every later label.
const std::string kRowLabels = "LIGNE  1LIGNE  2LIGNE  3LIGNE  4LIGNE  5LIGNE  6";
const std::string kColLabels = "COLONNE1COLONNE2COLONNE3COLONNE4COLONNE5";
// Width of the row label column: 8 characters of label and one blank, after which the 14-column
// fields start.
const std::string kNine(9, ' ');

// Every record, the last included, ends in CR LF; an empty string stands for a blank line.
std::string lines(std::initializer_list<std::string> records) {
  std::string text;
  for (const std::string& r : records) text += r + "\r\n";
  return text;
}

// Four columns take 9 + 4 x 14 = 65 characters. A fifth would end at 79, the full width, and the
// listing expects it in a second block, set off by a blank line.
TEST_F(Printing, TableInTwoBlocksAtWidth79) {
  lstctl.width = 79;
  // 2 x 5 by columns; -1e-3 in E form fills its field of 14 and keeps 6 digits
  // behind a blank.
  const std::vector<double> a{1.0, 1e10, 2.5, -1e-3, -3.0, 0.0, 1000.0, 123.456, 0.5, 7.0};
  tarvo::PrtMat(96, 0, a.data(), 2, 2, 5, kRowLabels.data(), kColLabels.data(), 8, 8);
  // The count stands at 1 before the table: 4 lines for the first block, then 5 for the second
  // with its blank line.
  EXPECT_EQ(lstctl.linesUsed, 1 + 4 + 5);
  EXPECT_EQ(listing(),
            lines({kNine + "  COLONNE1      COLONNE2      COLONNE3      COLONNE4",
                   kNine + "  --------      --------      --------      --------",
                   "LIGNE  1   1.000000      2.500000     -3.000000      1000.000    ",
                   "LIGNE  2  0.1000000E+11 -0.100000E-02  0.000000      123.4560    ",
                   "",
                   kNine + "  COLONNE5",
                   kNine + "  --------",
                   "LIGNE  1  0.5000000    ",
                   "LIGNE  2   7.000000    "}));
}

// The transposed call runs along the storage, so stored column 1, 2, 3 becomes the line COLONNE1.
// With zero rows the header is still written, and no blank line separates two calls.
TEST_F(Printing, TransposedTableAndEmptyRows) {
  const std::vector<double> a{1, 2, 3, 4, 5, 6};  // 3 x 2
  tarvo::PrtMRC(96, 0, a.data(), 3, 3, 2, kRowLabels.data(), kColLabels.data(), 8, 8);
  tarvo::PrtMat(96, 0, a.data(), 3, 0, 1, kRowLabels.data(), kColLabels.data(), 8, 8);
  EXPECT_EQ(listing(),
            lines({kNine + "  LIGNE  1      LIGNE  2      LIGNE  3",
                   kNine + "  --------      --------      --------",
                   "COLONNE1   1.000000      2.000000      3.000000    ",
                   "COLONNE2   4.000000      5.000000      6.000000    ",
                   kNine + "  COLONNE1",
                   kNine + "  --------"}));
}

// From a count of 1, two header lines and five rows reach the page length of 8, so row 6 opens
// page 1. The count is then 2: page heading and row.
TEST_F(Printing, RowsGoOnOnTheNextPageWithoutTheHeader) {
  lstctl.pageLength = 8;
  tarvo::pageTitle = "ZEP    15/12/26" + std::string(117, ' ');
  const std::vector<double> a{1, 2, 3, 4, 5, 6};
  tarvo::PrtMat(96, 1, a.data(), 6, 6, 1, kRowLabels.data(), kColLabels.data(), 8, 8);
  EXPECT_EQ(lstctl.page, 1);
  EXPECT_EQ(lstctl.linesUsed, 2);
  const std::string text = listing();
  EXPECT_EQ(text, lines({kNine + "  COLONNE1", kNine + "  --------",
                         "LIGNE  1   1.000000    ", "LIGNE  2   2.000000    ",
                         "LIGNE  3   3.000000    ", "LIGNE  4   4.000000    ",
                         "LIGNE  5   5.000000    ",
                         "\fPage   1 - ZEP    15/12/26" + std::string(79 - 12 - 15 + 1, ' '),
                         "LIGNE  6   6.000000    "}));
}

// The lower triangle is packed by rows. Correlation 2,1 is 2 / sqrt(4 x 9) = 0.3333; a zero
// variance puts 9.9999 on its whole row, diagonal included.
TEST_F(Printing, CorrelationsWithAZeroVariance) {
  const std::string labels = "TAILLE01TAILLE02TAILLE03";
  const std::string title = "Correlations";
  // [[4, 2, 0], [2, 9, 0], [0, 0, 0]] packed.
  const std::vector<double> s{4, 2, 9, 0, 0, 0};
  tarvo::PrtSym(96, 0, s.data(), 3, labels.data(), 1, title.data(), 12, 8, 12);
  EXPECT_EQ(lstctl.linesUsed, 1 + 3 + 1 + 3);
  EXPECT_EQ(listing(), lines({"", "Correlations", "============",
                              "         TAILLE01 TAILLE02 TAILLE03",
                              "TAILLE01   1.0000",
                              "TAILLE02   0.3333   1.0000",
                              "TAILLE03   9.9999   9.9999   9.9999"}));
}

// One format serves the whole matrix: the largest magnitude, with room kept for a minus sign,
// leaves 2 decimals for all. The underline stops at 50 characters under a title of 60.
TEST_F(Printing, ElementsInTheFieldOfTheLargestMagnitude) {
  const std::string labels = "A       B       ";
  const std::string title(60, 'T');
  const std::vector<double> s{12345.678, -1.5, 0.25};  // f9.2 for -12345.678
  tarvo::PrtSym(96, 0, s.data(), 2, labels.data(), 0, title.data(), 60, 8, 60);
  // Zero is below the threshold: fixed, 7 decimals, which fill the field: 6
  // behind a blank, as every value that would run into the one before.
  const std::vector<double> zero(3, 0.0);
  // A title length of -3 gives three blank lines in place of the title and its underline.
  tarvo::PrtSym(96, 0, zero.data(), 2, labels.data(), 0, title.data(), -3, 8, 60);
  EXPECT_EQ(listing(), lines({"", title, std::string(50, '='),
                              "         A        B       ",
                              "A        12345.68",
                              "B           -1.50     0.25",
                              "", "", "",
                              "         A        B       ",
                              "A        0.000000",
                              "B        0.000000 0.000000"}));
}

// The first block ends at 1 + 3 + 1 + 3 = 8 lines. The second starts at row V3, since only the
// lower triangle is printed, and repeats the column header but not the title.
TEST_F(Printing, SymmetricBlocksAndPagesRepeatTheHeader) {
  lstctl.width = 30;  // (30 - 9) / 9 = 2 columns per block
  lstctl.pageLength = 9;
  tarvo::pageTitle = "ZEP" + std::string(129, ' ');
  const std::string labels = "V1      V2      V3      ";
  const std::vector<double> s{1, 0, 1, 0, 0, 1};
  tarvo::PrtSym(96, 1, s.data(), 3, labels.data(), 1, "T", 1, 8, 1);
  const std::string text = listing();
  EXPECT_EQ(text, lines({"", "T", "=",
                         "         V1       V2      ",
                         "V1         1.0000",
                         "V2         0.0000   1.0000",
                         "V3         0.0000   0.0000",
                         "\fPage   1 - ZEP" + std::string(15, ' '),  // NEWPAG(4): 8 + 4 > 9
                         "",
                         "         V3      ",
                         "V3         1.0000"}));
}

// NaN needs its own case because it compares unequal to zero, so a plain zero test would let it
// through to the division; -0.0 compares equal to zero.
TEST(DivDef, DefaultWhenTheDivisorIsZeroOrNotANumber) {
  EXPECT_EQ(tarvo::DivDef(1.0, 4.0, 9.9999), 0.25);
  EXPECT_EQ(tarvo::DivDef(1.0, 0.0, 9.9999), 9.9999);
  EXPECT_EQ(tarvo::DivDef(1.0, -0.0, 9.9999), 9.9999);
  EXPECT_EQ(tarvo::DivDef(1.0, std::nan(""), 9.9999), 9.9999);
}

}  // namespace
