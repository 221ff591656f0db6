/*
 * Checks the dictionary of objects that GmpDic writes to the listing against expected text, as a
 * whole or in part. Each test has table() build the objects and their categories in the engine's
 * global state, changes single entries of that state, calls GmpDic and reads the result back
 * through listing(). The order matters: thresholds, used objects and page length are set after
 * table(), which runs the engine's own setup calls and gives the line counter its starting value.
 * A test that needs a second listing calls TearDown and SetUp itself and builds its table again.
 */
#include "engine/language/dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/categories_paragraph.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::datcnt;

// Expected lines: the records of the same formats written by gfortran, with
// the carriage-control column taken off.
const std::string kFrench =
    " \r\n"
    " \r\n"
    "  D I C T I O N N A I R E   D E S   O B J E T S   U T I L I S E S\r\n"
    " \r\n"
    "    OBJET               CODE             SEUIL            SEUIL \r\n"
    " no.    nom           MANQUANT          MINIMUM          MAXIMUM\r\n"
    " \r\n"
    "#  1 (AGE     )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n"
    "---------------\r\n"
    " \r\n"
    "#  2 (SEXE    )     9.000000         0.000000         2.500000    \r\n"
    "---------------\r\n"
    "                        CODES :   valeur         nom\r\n"
    "                                1.000000       (H       )\r\n"
    "                                2.000000       (F       )\r\n"
    " \r\n"
    "#  3 (CLASSE  )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n"
    "---------------\r\n"
    "                        BORNES: valeur max.      nom\r\n"
    "                                20.00000       (20.00000)\r\n"
    "                                40.00000       (40.00000)\r\n"
    "                                60.50000       (60.50000)\r\n"
    "                               0.1000000+307   (*MAXIMUM)\r\n"
    " \r\n"
    "#  4 (REP     )    -1.000000        0.5000000         123456.8    \r\n"
    "---------------\r\n"
    "                        CODES :   valeur         nom\r\n"
    "                                  OUI          (OUI     )\r\n"
    "                                  NON          (NON     )\r\n";
// Object 3 comes first after the heading because the test puts only that number in vuse. The text
// stops before the first bound, so it is compared as a prefix of the listing.
const std::string kEnglishStart =
    " \r\n"
    " \r\n"
    "  D I C T I O N A R Y   O F   O B J E C T S   U S E D\r\n"
    " \r\n"
    "   OBJECT             MISSING           MINIMUM          MAXIMUM\r\n"
    " no.    name           VALUE             VALUE            VALUE \r\n"
    " \r\n"
    "#  3 (CLASSE  )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n"
    "---------------\r\n"
    "                        BOUNDS: upper value      name\r\n";
// One entry per code, so that the paging test can put page headings between them. No NOMS list is
// given there, and the name in brackets is then the value's own text.
const std::string kCategoryLines[] = {
    "                                1.000000       (1.000000)\r\n",
    "                                2.000000       (2.000000)\r\n",
    "                                3.000000       (3.000000)\r\n",
    "                                4.000000       (4.000000)\r\n",
    "                                5.000000       (5.000000)\r\n",
    "                                6.000000       (6.000000)\r\n",
    "                                7.000000       (7.000000)\r\n",
    "                                8.000000       (8.000000)\r\n",
    "                                9.000000       (9.000000)\r\n",
    "                                10.00000       (10.00000)\r\n",
    "                                11.00000       (11.00000)\r\n",
    "                                12.00000       (12.00000)\r\n",
    "                                13.00000       (13.00000)\r\n",
    "                                14.00000       (14.00000)\r\n",
    "                                15.00000       (15.00000)\r\n",
    "                                16.00000       (16.00000)\r\n",
    "                                17.00000       (17.00000)\r\n",
    "                                18.00000       (18.00000)\r\n",
    "                                19.00000       (19.00000)\r\n",
    "                                20.00000       (20.00000)\r\n"};
// The blank line after the column titles is left out here, because kObjectX1 begins with it.
const std::string kHeading =
    " \r\n"
    " \r\n"
    "  D I C T I O N N A I R E   D E S   O B J E T S   U T I L I S E S\r\n"
    " \r\n"
    "    OBJET               CODE             SEUIL            SEUIL \r\n"
    " no.    nom           MANQUANT          MINIMUM          MAXIMUM\r\n";
// These are the last two lines of kHeading, which come again at the top of the page where the
// object starts.
const std::string kColumnHeading =
    "    OBJET               CODE             SEUIL            SEUIL \r\n"
    " no.    nom           MANQUANT          MINIMUM          MAXIMUM\r\n";
const std::string kObjectX1 =
    " \r\n"
    "#  1 (X1      )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n"
    "---------------\r\n";

// The number is right-aligned in four columns, so page 3 begins with a form feed and "Page   3 -
// ". The buffer takes seven characters and the closing null.
std::string Page(int page) {
  char number[8];
  std::snprintf(number, sizeof number, "%4d", page);
  return "\fPage" + std::string(number) + " - " + std::string(68, ' ') + "\r\n";
}

class Dictionary : public tarvo::testing::ListingFixture {
 protected:
  // The object count goes into datcnt before SetUpObjectTable is called, and the names are stored
  // after it. Objects are numbered from 1, so names[0] goes to vnom[1]. The categories text starts
  // with a semicolon, and a lone ";" stands for no categories.
  void table(const std::vector<const char*>& names, const std::string& categories) {
    int32_t err = 0;
    tarvo::GmpIni(nullptr, 256, err);
    datcnt.nobjin = static_cast<int32_t>(names.size());
    datcnt.nobjad = 0;
    tarvo::pgmfil = 0;
    int32_t result = 0;
    tarvo::SetUpObjectTable(nullptr, result);
    for (std::size_t i = 0; i < names.size(); ++i) tarvo::vnom[i + 1] = tarvo::MakeName(names[i]);
    tarvo::testing::SetParagraph(categories);
    int32_t last = tarvo::parlen;
    tarvo::GmpCat(1, last, err, tarvo::ncat);
    // A failed ASSERT returns from this helper only; the calling test carries on, without the line
    // count set below.
    ASSERT_EQ(err, 0);
    tarvo::lstctl.linesUsed = 1;
  }
};

TEST_F(Dictionary, ObjectsWithAndWithoutCategories) {
  table({"AGE", "SEXE", "CLASSE", "REP"},
        ";CODES(SEXE)=1,2;NOMS(SEXE)=H,F;BORNES(CLASSE)=20,40,60.5;TEXTES(REP)=OUI,NON;");
  // Index 2 is SEXE and 4 is REP. AGE and CLASSE keep the values they have after table(), which
  // print as plus or minus 0.1000000+307. The maximum 123456.78 prints with seven digits, as
  // 123456.8.
  tarvo::xmis[2] = 9, tarvo::xmin[2] = 0, tarvo::xmax[2] = 2.5;
  tarvo::xmis[4] = -1, tarvo::xmin[4] = 0.5, tarvo::xmax[4] = 123456.78;
  tarvo::GmpDic(tarvo::lstunt, 1);
  // The starting 1, then 6 lines of heading and 3, 6, 8 and 6 for the four objects, blank lines
  // included. CLASSE takes 8 because its three bounds give four rows, the last one closing the
  // range as *MAXIMUM.
  EXPECT_EQ(tarvo::lstctl.linesUsed, 1 + 6 + 3 + 6 + 8 + 6);
  EXPECT_EQ(listing(), kFrench);

  TearDown();
  SetUp();
  // The language is chosen after SetUp and before table(), whose text uses the English keyword
  // BOUNDS.
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  table({"AGE", "SEXE", "CLASSE"}, ";BOUNDS(CLASSE)=20,40,60.5;");
  // With nused at 1 only the object named in vuse[1] is listed, and it keeps its number in the
  // table, 3.
  tarvo::vuse[1] = 3;
  datcnt.nused = 1;
  tarvo::GmpDic(tarvo::lstunt, 1);
  const std::string text = listing();
  EXPECT_EQ(text.substr(0, kEnglishStart.size()), kEnglishStart);
  EXPECT_NE(text.find("0.1000000+307   (*MAXIMUM)\r\n"), std::string::npos) << text;
}

TEST_F(Dictionary, CategoriesGoOnOverNewPages) {
  // The range 1>20 stands for the twenty codes 1, 2, 3 and so on up to 20.
  table({"X1"}, ";CODES(X1)=1>20;");
  tarvo::lstctl.pageLength = 12;
  tarvo::GmpDic(tarvo::lstunt, 1);
  // The heading starts a page (12 lines asked for), the object another,
  // with the column heading; its categories fill that page and go on over
  // two more pages without a heading.
  std::string expected = Page(1) + kHeading + Page(2) + kColumnHeading + kObjectX1 +
                         "                        CODES :   valeur         nom\r\n";
  // Rows 1 to 5 stay on page 2 below the object, 6 to 17 go on page 3 and the last three on page
  // 4. The page heading counts as a line too, so linesUsed ends at 1 + 3 = 4.
  for (int j = 0; j < 20; ++j) {
    if (j == 5) expected += Page(3);
    if (j == 17) expected += Page(4);
    expected += kCategoryLines[j];
  }
  EXPECT_EQ(listing(), expected);
  EXPECT_EQ(tarvo::lstctl.linesUsed, 4);
  EXPECT_EQ(tarvo::lstctl.page, 4);

  // Without paging the same lines follow each other.
  TearDown();
  SetUp();
  table({"X1"}, ";CODES(X1)=1>20;");
  tarvo::lstctl.pageLength = 12;
  tarvo::GmpDic(tarvo::lstunt, 0);
  EXPECT_EQ(listing().find("Page"), std::string::npos);
}

TEST_F(Dictionary, ObjectNumbersBeyondThreeDigits) {
  table(std::vector<const char*>(1000, "X"), ";");
  // Object 1000 gets its own name so that its row can be told from the 999 called X. Its number is
  // too wide for the three columns after the # and shows as ***, as Fortran does with an integer
  // that overflows its field.
  tarvo::vnom[1000] = tarvo::MakeName("LAST");
  tarvo::vuse[1] = 1000;
  datcnt.nused = 1;
  tarvo::GmpDic(tarvo::lstunt, 1);
  EXPECT_NE(listing().find("\r\n#*** (LAST    )    0.1000000+307"), std::string::npos);
}

}  // namespace
