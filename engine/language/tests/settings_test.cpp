/*
 * Checks the values a run and each of its problems start from, and the words that depend on the
 * language. The tests call the start-up routines directly and read the globals they set.
 */
#include "engine/language/settings.h"
#include "engine/language/start_values.h"

#include <gtest/gtest.h>

#include "engine/language/tests/listing_fixture.h"

namespace {

using std::int32_t;
using Settings = tarvo::testing::ListingFixture;
using tarvo::geomet;
using tarvo::lstctl;

// Reports its own line count, which GmpIni adds to the page's lines used: 1 + 3 = 4.
void threeLineBanner(int32_t unit, int32_t& count) {
  for (const char* line : {" ZEP", " banner", " end"}) tarvo::WriteRecord(unit, line);
  count = 3;
}

TEST_F(Settings, StartUpOfARun) {
  // Values left by an earlier run, which the start-up must replace.
  lstctl.linesUsed = 40;
  lstctl.page = 7;
  int32_t err = -1;
  tarvo::GmpIni(threeLineBanner, 256, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(lstctl.width, 80);
  EXPECT_EQ(lstctl.pageLength, 55);
  EXPECT_EQ(lstctl.linesUsed, 4);  // 1 and the banner
  EXPECT_EQ(lstctl.page, 0);
  EXPECT_EQ(tarvo::cmdunt.unit, 95);
  EXPECT_EQ(tarvo::cmdunt.lineLength, 80);
  EXPECT_EQ(geomet.terminalColumns, 80);
  EXPECT_EQ(geomet.terminalWidth, 79);
  EXPECT_EQ(geomet.keepNameCase, 1);
  EXPECT_EQ(tarvo::specials.messageUnit, 97);
  EXPECT_EQ(tarvo::specials.endWord, "$/      ");
  EXPECT_EQ(tarvo::runValues.missingCode, 1e306);
  EXPECT_EQ(tarvo::runValues.missingCodeRead, 1e306);
  EXPECT_TRUE(tarvo::fio::units().isOpen(1));
  // The leading blank of each banner record does not appear in the listing text.
  EXPECT_EQ(listing(), "ZEP\r\nbanner\r\nend\r\n");

  // A shorter command line buffer narrows the terminal and the lines read.
  tarvo::SetStartValues();
  tarvo::GmpIni(nullptr, 60, err);
  // The width is one less than the columns: 59 for 60, as 79 for 80.
  EXPECT_EQ(geomet.commandLineLength, 60);
  EXPECT_EQ(geomet.terminalWidth, 59);
}

TEST_F(Settings, EveryProblemStartsWithTheRunTitleInThePageHeader) {
  tarvo::pagtit = "ZEP    01/02/27";
  tarvo::pageTitle = "ZEP    01/02/27 - ESSAI";
  tarvo::GmpPrb();
  // The problem's own title is gone, and the 15 characters left are filled with blanks to 132.
  EXPECT_EQ(tarvo::pageTitle, "ZEP    01/02/27" + std::string(117, ' '));
}

TEST_F(Settings, ReservedNamesOfBothBuilds) {
  // The names are filled with blanks to eight places.
  EXPECT_EQ(tarvo::ReservedObjectNames()[0], "&ETAT   ");
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(tarvo::ReservedObjectNames()[2], "&MISS   ");
  EXPECT_EQ(tarvo::Tr({"oui", "yes"}), "yes");
}

}  // namespace
