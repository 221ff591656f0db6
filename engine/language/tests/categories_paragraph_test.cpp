/*
 * Feeds category paragraphs to GmpCat and compares the value and name blocks it builds with
 * expected strings. The fixture rebuilds a table of four objects, sets the paragraph text, runs
 * the reader and then flattens the blocks, which are reached through lval into vals and through
 * lnom into noms. All of this state is global and outlives a read: cases that must not affect each
 * other call fresh() in between, while the tests of kept categories read twice on purpose.
 */
#include "engine/language/categories_paragraph.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::datcnt;
using tarvo::NameText;

// A fresh table of objects AGE, SEXE, REP, X1, with the paragraph read.
class Categories : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override { fresh(); }
  // Empty listing and log, and the table again.
  void fresh(tarvo::EngineLanguage language = tarvo::EngineLanguage::French) {
    // On the first call this runs before the base SetUp has run in this test, so the base TearDown
    // must bear having nothing to undo.
    TearDown();
    ListingFixture::SetUp();
    tarvo::engineLanguage = language;
    int32_t err = 0;
    // With no banner routine GmpIni prints nothing, and it cuts the line length of 256 to 80
    // columns.
    tarvo::GmpIni(nullptr, 256, err);
    datcnt.nobjin = 4;
    datcnt.nobjad = 0;
    // Clears the flag that some tests set to 1, so that the next paragraph starts from a table
    // without kept blocks.
    tarvo::pgmfil = 0;
    int32_t result = 0;
    tarvo::SetUpObjectTable(nullptr, result);
    const char* names[] = {"AGE", "SEXE", "REP", "X1"};
    // Object numbers start at 1; slot 0 of vnom is not filled here.
    for (int i = 0; i < 4; ++i) tarvo::vnom[static_cast<std::size_t>(i + 1)] = tarvo::MakeName(names[i]);
  }
  int32_t read(const std::string& text) {
    tarvo::testing::SetParagraph(text);
    // err starts at -1, so an expected 0 or 1 can only come from GmpCat.
    int32_t last = tarvo::parlen, err = -1;
    tarvo::GmpCat(1, last, err, tarvo::ncat);
    return err;
  }
  // The block of an object: its values (texts as their 8 characters) and names.
  static std::string values(int32_t object) {
    // lval points at the first value; the two slots before it hold the object number and the
    // header. The header is -n for n codes, -100000 - n for n texts and +n for n classes made by
    // bounds, so three bounds give 4.
    const auto p = static_cast<std::size_t>(tarvo::lval[static_cast<std::size_t>(object)]);
    const double header = tarvo::vals[p - 1];
    std::string s = std::to_string(static_cast<int>(tarvo::vals[p - 2])) + ":" + std::to_string(static_cast<int>(header));
    for (int32_t j = 0; j < tarvo::CategoryCount(header); ++j) {
      const double v = tarvo::vals[p + static_cast<std::size_t>(j)];
      if (header < -100000) {
        char text[9] = {};
        // A text category is stored as its 8 characters inside a double, so the bytes are copied
        // out rather than converted.
        std::memcpy(text, &v, 8);
        s += "," + std::string(text);
      } else {
        char number[32];
        // Six significant digits keep the expected strings short: 1234.5 stays as it is and 1E9
        // becomes 1e+09.
        const std::to_chars_result r = std::to_chars(number, number + sizeof number, v, std::chars_format::general, 6);
        s += "," + std::string(number, r.ptr);
      }
    }
    return s;
  }
  static std::string names(int32_t object) {
    const auto q = static_cast<std::size_t>(tarvo::lnom[static_cast<std::size_t>(object)]);
    std::string s = std::string(NameText(tarvo::noms[q - 2])) + "|" + std::string(NameText(tarvo::noms[q - 1]));
    // The count is kept as text in the slot before the first name, for example "   2    ", and
    // ReadI4 turns it back into a number.
    for (int32_t j = 0; j < tarvo::ReadI4(tarvo::noms[q - 1]); ++j)
      s += "|" + std::string(NameText(tarvo::noms[q + static_cast<std::size_t>(j)]));
    return s;
  }
};

TEST_F(Categories, CodesTextsAndBounds) {
  struct Case {
    const char* text;
    int32_t object;
    const char* values;
    const char* names;
    // Counts two leading slots per object besides its categories: two codes give 4, three bounds
    // give 4 + 2 = 6, and two objects with three codes each give 10.
    int32_t ncat;
  } cases[] = {
      {";CODES(SEXE)=1,2;", 2, "2:-2,1,2", "   2    |   2    |1.000000|2.000000", 4},
      {";BORNES(AGE)=20,40,60;NOMS(AGE)=A,B,C,D;", 1, "1:4,20,40,60,1e+306", "   1    |   4    |A       |B       |C       |D       ", 6},
      {";BORNES(AGE)=20,40,60;", 1, "1:4,20,40,60,1e+306", "   1    |   4    |20.00000|40.00000|60.00000|*MAXIMUM", 6},
      {";BORNES(AGE)=40,20;", 1, "1:3,40,20,1e+306", "   1    |   3    |40.00000|20.00000|*MAXIMUM", 5},
      {";TEXTES(REP)=OUI,NON;", 3, "3:-100002,OUI     ,NON     ", "   3    |   2    |OUI     |NON     ", 4},
      {";CODES(REP)=-1,0.5,1234.5,1E9;", 3, "3:-4,-1,0.5,1234.5,1e+09", "   3    |   4    |-1.00000|0.500000|1234.500| 0.1E+10", 6},
      // TEXTES is read after CODES, whatever their order in the text.
      {";TEXTES(SEXE)=X,Y;CODES(SEXE)=1,2;", 2, "2:-100002,X       ,Y       ", "   2    |   2    |X       |Y       ", 4},
      // An object named twice in a list counts once; each object of the list its own block.
      {";CODES(AGE,SEXE,AGE)=1>3;NOMS(SEXE,AGE)=U,V,W;", 2, "2:-3,1,2,3", "   2    |   3    |U       |V       |W       ", 10},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(read(c.text), 0) << c.text << log();
    EXPECT_EQ(values(c.object), c.values) << c.text;
    EXPECT_EQ(names(c.object), c.names) << c.text;
    EXPECT_EQ(tarvo::ncat, c.ncat) << c.text;
    // One slot more than ncat, because the blocks start at index 1.
    EXPECT_EQ(tarvo::noms.size(), static_cast<std::size_t>(c.ncat) + 1) << c.text;
  }
  // Both objects of one list, value blocks by object number, names as the paragraph built them.
  fresh();
  ASSERT_EQ(read(";CODES(AGE,SEXE)=1>3;NOMS(SEXE)=U,V,W;"), 0);
  // AGE has its leading slots at 1 and 2 and its values at 3 to 5; SEXE has leading slots at 6 and
  // 7, so its values start at 8.
  EXPECT_EQ(tarvo::lval[1], 3);
  EXPECT_EQ(tarvo::lval[2], 8);
  // The names lie the other way round: SEXE, named by NOMS, comes first, and the default names of
  // AGE follow.
  EXPECT_EQ(tarvo::lnom[2], 3);
  EXPECT_EQ(tarvo::lnom[1], 8);
  EXPECT_EQ(names(1), "   1    |   3    |1.000000|2.000000|3.000000");
}

TEST_F(Categories, ListLengths) {
  std::string codes = ";CODES(X1)=1";
  for (int i = 2; i <= 500; ++i) codes += "," + std::to_string(i);
  EXPECT_EQ(read(codes + ";"), 0);
  // 500 codes and the two leading slots.
  EXPECT_EQ(tarvo::ncat, 502);
  fresh();
  EXPECT_EQ(read(codes + ",501;"), 1);
  EXPECT_NE(log().find("Trop de valeurs apr\xe8s le ="), std::string::npos);
  fresh();
  // 499 bounds make 500 categories, since a last class up to the maximum is added; 500 bounds
  // would make 501 and are refused.
  EXPECT_EQ(read(";BORNES(X1)=1>499;"), 0);
  EXPECT_EQ(tarvo::ncat, 502);
  fresh();
  EXPECT_EQ(read(";BORNES(X1)=1>500;"), 1);
}

TEST_F(Categories, PrecedingKeepsOrDropsWhatTheTableHad) {
  ASSERT_EQ(read(";CODES(AGE)=1,2;"), 0);
  // NO&PRECEDENT alone drops every category.
  EXPECT_EQ(read(";NO&PRECEDENT;"), 0);
  // No fresh() since the first read, so the zeros show that the categories of AGE were removed.
  EXPECT_EQ(tarvo::ncat, 0);
  EXPECT_EQ(tarvo::lval[1], 0);
  EXPECT_EQ(tarvo::lnom[1], 0);
  EXPECT_TRUE(tarvo::vals.empty());
  // Even without categories noms keeps two slots, while vals is empty.
  EXPECT_EQ(tarvo::noms.size(), 2u);

  // A table of the engine's own file: its blocks are kept and the commands add to them.
  fresh();
  ASSERT_EQ(read(";CODES(AGE)=1,2;NOMS(AGE)=JEUNE,VIEUX;"), 0);
  tarvo::pgmfil = 1;
  EXPECT_EQ(read(";TEXTES(REP)=OUI;NOMS(REP)=O;"), 0) << log();
  EXPECT_EQ(values(1), "1:-2,1,2");
  EXPECT_EQ(names(1), "   1    |   2    |JEUNE   |VIEUX   ");
  EXPECT_EQ(values(3), "3:-100001,OUI     ");
  // AGE keeps 2 + 2 slots and REP adds 1 + 2.
  EXPECT_EQ(tarvo::ncat, 7);
}

TEST_F(Categories, Errors) {
  struct Case {
    const char* text;
    tarvo::EngineLanguage language;
    // A part of the log that must appear. Some literals are split after an accented letter because
    // a following e would be taken as one more digit of the hex escape.
    const char* logged;
  } cases[] = {
      {";BORNES(AGE)=20,40,60;NOMS(AGE)=A,B,C;", tarvo::EngineLanguage::French,
       "{\r\n \r\n*** ERREUR.\r\nNoms et codes/textes/bornes ne correspondent pas\r\npour l'objet AGE     \r\n}\r\n"},
      {";BOUNDS(AGE)=20,40,60;NAMES(AGE)=A,B,C;", tarvo::EngineLanguage::English,
       "{\r\n \r\n*** ERROR.\r\nNames and codes/texts/bounds do not match\r\nfor object AGE     \r\n}\r\n"},
      {";CODES(AGE,X1)=1,2;NOMS(AGE,SEXE)=A,B;", tarvo::EngineLanguage::French,
       "{\r\n \r\n*** ERREUR.\r\nDes noms sont donn\xe9s sans codes/textes/bornes associ\xe9s\r\npour l'objet SEXE    \r\n}\r\n"},
      // No object has categories: the names are not dropped without a word.
      {";NOMS(X1)=A,B;", tarvo::EngineLanguage::French, "pour l'objet X1      \r\n}\r\n"},
      {";NAMES(X1)=A,B;", tarvo::EngineLanguage::English,
       "{\r\n \r\n*** ERROR.\r\nNames given but no corresponding codes/texts/bounds\r\nfor object X1      \r\n}\r\n"},
      {";CODES=1,2;", tarvo::EngineLanguage::French,
       "{\r\n \r\n*** ERREUR. Une liste de CODES    \r\na \xe9t\xe9 donn\xe9" "e sans qu'aucun objet ne lui soit associ\xe9.\r\n}\r\n"},
      {";CODES(AGE)=1;TEXTS=A;", tarvo::EngineLanguage::English,
       "{\r\n \r\n*** ERROR. A list of TEXTS    \r\nwas given but no object was associated to it.\r\n}\r\n"},
      {";CODES(AGE)=1;NOMS=A;", tarvo::EngineLanguage::French, "*** ERREUR. Une liste de NOMS     \r\n"},
      {";CODES(POIDS)=1;", tarvo::EngineLanguage::French, "POIDS   \r\nne fait pas partie des noms connus."},
      {";NO&PRECEDX;", tarvo::EngineLanguage::French, "&PRECEDX non admis comme abr\xe9viation de &PRECEDENT"},
      // More names than categories for SEXE: AGE's default names would run past the storage.
      {";CODES(AGE)=1,2;CODES(SEXE)=1,2;NOMS(SEXE)=X,Y,Z;", tarvo::EngineLanguage::French,
       "{\r\n \r\n*** ERREUR. Nombre total de noms et nombre total\r\nde codes/textes/bornes ne correspondent pas.\r\n"
       "Redonnez enti\xe8rement le paragraphe.\r\n}\r\n"},
      {";CODES(AGE)=1,2;NAMES(AGE)=X,Y,Z;", tarvo::EngineLanguage::English,
       "{\r\n \r\n*** ERROR. Total number of names does not\r\ncorrespond to total number of codes/texts/bounds.\r\n"
       "Reenter whole paragraph.\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    fresh(c.language);
    EXPECT_EQ(read(c.text), 1) << c.text;
    // this-> is needed because the new variable hides the fixture's log() within its own
    // initializer.
    const std::string log = this->log();
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.text << "\n" << log;
    // The message on totals may appear once at most. When it is absent the first find gives npos,
    // npos + 1 wraps to 0, and the second search finds nothing either.
    EXPECT_EQ(log.find("Nombre total", log.find("Nombre total") + 1), std::string::npos) << c.text;
  }
}

TEST_F(Categories, KeptNamesLeaveNoRoomForDefaults) {
  // A table of the engine's own file with one coded object and its names;
  // codes for a second object without NOMS find the storage too short.
  ASSERT_EQ(read(";CODES(AGE)=1,2;"), 0);
  tarvo::pgmfil = 1;
  EXPECT_EQ(read(";CODES(SEXE)=1,2,3;"), 1);
  EXPECT_NE(log().find("Nombre total de noms"), std::string::npos);
  // Still the 4 slots of AGE and slot 0: the refused paragraph has not enlarged the name storage.
  EXPECT_EQ(tarvo::noms.size(), 5u);
  EXPECT_EQ(names(1), "   1    |   2    |1.000000|2.000000");
}

TEST_F(Categories, EmptyParagraphAndLeftOverCommands) {
  EXPECT_EQ(read(";"), 0);
  EXPECT_EQ(tarvo::ncat, 0);
  EXPECT_EQ(tarvo::noms.size(), 2u);
  fresh();
  // Commands that no reader takes lead to a warning in the listing, while the paragraph itself is
  // accepted.
  EXPECT_EQ(read(";CODES(AGE)=1;XYZ=1;NO=A;"), 0);
  const std::string text = listing();
  EXPECT_NE(text.find("*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nXYZ=1;NO=A;\r\n"), std::string::npos)
      << text;
}

}  // namespace
