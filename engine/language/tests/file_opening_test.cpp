/*
 * Checks how a unit number is refused when already taken and how files are connected to units,
 * comparing the error flag, the listing text and the log text. UNITCK reports a clash in both
 * texts, while a failed OPENCK writes to the log alone. The tests share the engine's global unit
 * table, line counter and language through the fixture, so each sets the language or counter it
 * depends on before the call.
 */
#include "engine/language/file_opening.h"

#include <gtest/gtest.h>

#include "engine/language/tests/listing_fixture.h"

namespace {

using std::int32_t;
using FileOpening = tarvo::testing::ListingFixture;
using tarvo::lstctl;

TEST_F(FileOpening, UnitInUseIsReportedOnTheListingAndInTheLog) {
  // Starting from -1 proves that the 0 is written by the call and not left over.
  int32_t err = -1;
  tarvo::UNITCK(err, 96, 10, {1, 2, 3, 4, 96, 9});
  EXPECT_EQ(err, 0);
  tarvo::UNITCK(err, 96, 3, {});
  EXPECT_EQ(err, 0);
  tarvo::UNITCK(err, 96, 96, {1, 2, 3, 4, 96, 9});
  EXPECT_EQ(err, 1);
  EXPECT_EQ(lstctl.linesUsed, 3);
  const std::string message = "*** ERREUR. Le numero d'unit\xe9 96 est d\xe9j\xe0 allou\xe9.\r\n";
  const std::string log = this->log();
  EXPECT_EQ(listing(), " \r\n" + message);
  EXPECT_EQ(log, "{\r\n \r\n" + message + "}\r\n");
}

TEST_F(FileOpening, EnglishMessage) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  int32_t err = -1;
  tarvo::UNITCK(err, 96, 7, {7});
  // The number reported is the third argument, 7, not the second, 96; it is padded to two columns,
  // hence the double blank.
  EXPECT_EQ(listing(), " \r\n*** ERROR. Unit number  7 is already allocated.\r\n");
}

TEST_F(FileOpening, OpensNamedAndScratchFiles) {
  const auto file = folder_ / "Data.Don";  // the name keeps its case
  {
    // The inner block closes the stream, so the data is on disk before the unit reads it.
    std::ofstream out(file);
    out << "1 2 3\n";
  }
  int32_t err = -1;
  // The trailing blanks are padding and must not become part of the name opened.
  tarvo::OPENCK(10, file.string() + "   ", "OLD", "FORMATTED", 1, err);
  EXPECT_EQ(err, 0);
  int32_t a = 0, b = 0, c = 0;
  tarvo::fio::units()[10].readList({a, b, c});
  EXPECT_EQ(c, 3);
  // Without a name, a connected unit keeps its file.
  tarvo::OPENCK(10, "   ", "OLD", "FORMATTED", 1, err);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(tarvo::fio::units().isOpen(10));

  tarvo::OPENCK(2, "ignored name", "SCRATCH", "UNFORMATTED", 0, err);
  EXPECT_EQ(err, 0);
  EXPECT_FALSE(std::filesystem::exists("ignored name"));
  auto& scratch = tarvo::fio::units()[2];
  EXPECT_EQ(scratch.form(), tarvo::fio::Form::Unformatted);
  scratch.writeUnformatted({1.5});
  // A unit not yet connected, without a name and free to be created, gets a
  // nameless file of its own.
  tarvo::OPENCK(20, " ", "UNKNOWN", "UNFORMATTED", 0, err);
  EXPECT_EQ(err, 0);
  tarvo::fio::units()[20].writeUnformatted({7});
  // Writing leaves the unit after its record, so it must go back to the start to read the 7.
  tarvo::fio::units()[20].rewind();
  int32_t seven = 0;
  tarvo::fio::units()[20].readUnformatted({seven});
  EXPECT_EQ(seven, 7);
  EXPECT_EQ(log(), "");
}

TEST_F(FileOpening, FailureIsReportedInTheLogOnly) {
  const std::string missing = (folder_ / "absent.don").string();
  int32_t err = 0;
  lstctl.linesUsed = 1;
  tarvo::OPENCK(10, missing, "OLD", "FORMATTED", 1, err);
  EXPECT_EQ(err, 1);
  // Six lines, the blank one included and the braces not, take the count from 1 to 7 although the
  // listing stays empty.
  EXPECT_EQ(lstctl.linesUsed, 7);
  EXPECT_FALSE(tarvo::fio::units().isOpen(10));
  const std::string log = this->log();
  EXPECT_EQ(listing(), "");
  // The literal is split after \xe9 where "es" follows, since e is a hex digit and would be taken
  // into the escape.
  EXPECT_EQ(log, "{\r\n \r\n"
                 "*** ERREUR en OUVERTURE de fichier sur l'unit\xe9 10\r\n"
                 "Nom=" + missing + "\r\n"
                 "--- Caract\xe9ristiques suppos\xe9" "es du fichier:\r\n"
                 "Format: FORMATTED   Acc\xe8s: SEQUENTIAL   Statut: OLD\r\n"
                 "Probable: nom de fichier incorrect.\r\n"
                 "}\r\n");
}

// Unlike unit 20 above, opened as UNKNOWN with 0, unit 12 asks for an OLD file with 1, so a blank
// name is an error.
TEST_F(FileOpening, UnnamedUnitThatIsNotConnectedFails) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  int32_t err = 0;
  tarvo::OPENCK(12, " ", "OLD", "UNFORMATTED", 1, err);
  EXPECT_EQ(err, 1);
  const std::string log = this->log();
  EXPECT_NE(log.find("*** ERROR when OPENING file on unit 12\r\n"), std::string::npos);
  EXPECT_NE(log.find("File name=\r\n"), std::string::npos);
  EXPECT_NE(log.find("Format: UNFORMATTED   Access: SEQUENTIAL   Status: OLD\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("Probably wrong file name."), std::string::npos);
}

}  // namespace
