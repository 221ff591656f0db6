/*
 * Feeds short paragraphs to the readers of keyword lists and checks the indices or values they
 * store, the counts and the diagnostics. AVECTZ reads lists of object indices, INDVEY the index
 * list in parentheses after a keyword, AVECTX values of a given type, and AVECTY values together
 * with the objects they belong to. The text comes from the global paragraph that SetParagraph
 * fills and parlen bounds, so it must be set before a reader is called. Positions are counted from
 * 1 in that text. The table tests run SetUp again after each case.
 */
#include "engine/language/value_lists.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "engine/language/index_lists.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::KeywordEntry;
using tarvo::NameList;
using tarvo::testing::Paragraph;
using tarvo::testing::SetParagraph;

// Each name fills 8 characters with no separator, so a name's place gives its index: SEXE is 2, X1
// is 3 and X3 is 5. The expected lists below are in these numbers.
const char kNames[] = "AGE     SEXE    X1      X2      X3      ";
const NameList kObjects{kNames, 8, 1, 5};
// The first number is the length of the keyword with its semicolon and without the padding: 7 for
// ;OBJETS, 5 for ;NOMS, 4 for ;KEY.
const KeywordEntry kObjets{";OBJETS   ", 7, 4};
const KeywordEntry kNoms{";NOMS     ", 5, 4};
const KeywordEntry kKey{";KEY      ", 4, 4};

std::string Joined(const std::vector<int32_t>& v, int32_t n) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[static_cast<std::size_t>(i)]);
  return s;
}

using Readers = tarvo::testing::ListingFixture;

TEST_F(Readers, IndexListsOfObjects) {
  // Ranges run in either direction: X3>X1 gives 5,4,3, and 5>1:2 goes down by 2. A negative step
  // gives an empty list without an error, and so does a repeat count of 0. When the keyword occurs
  // twice the later list replaces the earlier one, so the last case yields 2,3 and not 1,2,3. A
  // list that is too long keeps what fits.
  struct Case {
    const char* text;
    int32_t capacity;
    const char* indices;
    const char* logged;  // part of the diagnostic, "" for none
  } cases[] = {
      {";OBJETS=AGE,X1>X3;", 5, "1,3,4,5", ""},
      {";OBJETS=X3>X1;", 5, "5,4,3", ""},
      {";OBJETS=5>1:2;", 5, "5,3,1", ""},
      {";OBJETS=1>5:-1;", 5, "", ""},
      {";OBJETS=2*(X1>X2),SEXE;", 5, "3,4,3,4,2", ""},
      {";OBJETS=0*AGE;", 5, "", ""},
      {";OBJETS=age;", 5, "1", ""},
      {";OBJETS=POIDS;", 5, "", "POIDS   \r\nne fait pas partie des noms connus."},
      {";OBJETS=6;", 5, "", "Indice hors limite pour ;OBJETS"},
      {";OBJETS=AGE,SEXE;", 1, "1", "Trop de valeurs\r\npour le mot cl\xe9 ;OBJ\r\n"},
      {";OBJETS=AGE;OBJETS=SEXE,X1;", 5, "2,3", ""},
  };
  for (const Case& c : cases) {
    SetParagraph(c.text);
    std::vector<int32_t> v(5, 0);
    int32_t count = 0, kpos = 0, epos = 0, err = 0;
    tarvo::AVECTZ(kObjets, 1, tarvo::parlen, kObjects, v, 1, c.capacity, count, kpos, epos, err);
    const std::string log = this->log();
    EXPECT_EQ(Joined(v, count), c.indices) << c.text;
    // An expected diagnostic and err = 1 go together; a case with an empty text must end with err
    // = 0.
    EXPECT_EQ(err, *c.logged ? 1 : 0) << c.text;
    if (*c.logged) { EXPECT_NE(log.find(c.logged), std::string::npos) << c.text << log; }
    SetUp();
  }
}

TEST_F(Readers, IndexVectorAfterKeyword) {
  const KeywordEntry codes{";CODES    ", 6, 4};
  // The reading starts at position 7, just after ;CODES. On success vpos is the position of the =
  // sign: 15 after (AGE,X2), or 7 when there is no index list. A missing ) or a character between
  // ) and = gives vpos 0, though indices already read may remain in the list.
  struct Case {
    const char* text;
    int32_t at;
    const char* indices;
    int32_t vpos;
    const char* logged;
  } cases[] = {
      {";CODES(AGE,X2)=1,2;", 7, "1,4", 15, ""},
      {";CODES=1,2;", 7, "", 7, ""},
      {";CODES(AGE=1;", 7, "", 0, ") manquant \xe0 la fin de la liste des indices"},
      {";CODES(AGE)X=1;", 7, "1", 0, "X au lieu de = apr\xe8s )"},
      {";CODES('A,B')=1;", 7, "", 15, "A,B"},
  };
  for (const Case& c : cases) {
    SetParagraph(c.text, std::string(c.text).find('\'') != std::string::npos ? "........^^^^^^^" : "");
    std::vector<int32_t> v(5, 0);
    int32_t count = 0, vpos = 0, err = 0;
    // In the quoted case the comma belongs to the name, so the diagnostic must cite A,B as a
    // whole.
    tarvo::INDVEY(codes, kObjects, c.at, tarvo::parlen, count, vpos, v, 5, err);
    const std::string log = this->log();
    EXPECT_EQ(Joined(v, count), c.indices) << c.text;
    if (std::string(c.text).find('\'') == std::string::npos) { EXPECT_EQ(vpos, c.vpos) << c.text; }
    if (*c.logged) { EXPECT_NE(log.find(c.logged), std::string::npos) << c.text << log; }
    SetUp();
  }
}

TEST_F(Readers, RealAndTextLists) {
  // Type 1 is real, 3 integer and 5 text. Integers round halves away from zero, so 0.5>2.5 runs
  // from 1 to 3. A negative repeat count drops its item, which leaves just the three 2.5 of
  // -2*7,3*2.5. Text ranges count on the number at the end of the name: X01>X03 loses its leading
  // zeros, and N9998>N10001 gains a digit on the way.
  struct Case {
    const char* text;
    int32_t type;
    const char* values;
  } cases[] = {
      {";KEY=1>2:0.25;", 1, "1 1.25 1.5 1.75 2"},
      {";KEY=2*(1>3);", 1, "1 2 3 1 2 3"},
      {";KEY=5>1;", 1, "5 4 3 2 1"},
      {";KEY=1>5:-1;", 1, ""},
      {";KEY=-2*7,3*2.5;", 1, "2.5 2.5 2.5"},
      {";KEY=0.5>2.5;", 3, "1 2 3"},
      {";KEY=1>2:0.2;", 3, "1 2"},
      {";KEY=X01>X03;", 5, "X1 X2 X3"},
      {";KEY=X9>X1:4;", 5, "X9 X5 X1"},
      {";KEY=2*(V1>V2),W;", 5, "V1 V2 V1 V2 W"},
      {";KEY=B2*X;", 5, "X X"},
      {";KEY=N9998>N10001;", 5, "N9998 N9999 N10000 N10001"},
  };
  for (const Case& c : cases) {
    SetParagraph(c.text);
    // The fillers differ from the expected results, so a cell counted in lastSet but not written
    // would show up in the comparison.
    std::vector<double> reals(10, -99);
    std::vector<int32_t> integers(10, -99);
    std::string texts(80, '-');
    int32_t firstSet = 0, lastSet = 0, kpos = 0, epos = 0, err = 0;
    tarvo::AVECTX(kKey, 1, tarvo::parlen, c.type, kObjects, 0, 1, 1, 10, firstSet, lastSet, kpos, epos, err,
                  {.reals = reals.data(), .integers = integers.data(), .texts = texts.data(), .textLength = 8});
    EXPECT_EQ(err, 0) << c.text << this->log();
    std::string got;
    for (int32_t i = 0; i < lastSet; ++i) {
      char b[32];
      // std::to_chars writes no terminating zero. One byte of the buffer is held back for it and
      // set at the returned end.
      if (c.type == 1)
        *std::to_chars(b, b + sizeof b - 1, reals[static_cast<std::size_t>(i)], std::chars_format::general, 6).ptr = '\0';
      if (c.type == 3) std::snprintf(b, sizeof b, "%d", integers[static_cast<std::size_t>(i)]);
      std::string t = c.type == 5 ? texts.substr(static_cast<std::size_t>(i) * 8, 8) : std::string(b);
      // Texts come in cells of 8 characters; their padding is removed before the comparison.
      t.erase(t.find_last_not_of(' ') + 1);
      got += (i ? " " : "") + t;
    }
    EXPECT_EQ(got, c.values) << c.text;
    SetUp();
  }
}

TEST_F(Readers, StrideAndIndexBounds) {
  SetParagraph(";KEY(3)=5;KEY(4)=6;");
  std::vector<double> reals(10, 0);
  int32_t firstSet = 0, lastSet = 0, kpos = 0, epos = 0, err = 0;
  tarvo::AVECTX(kKey, 1, tarvo::parlen, 1, kObjects, 0, 3, 1, 10, firstSet, lastSet, kpos, epos, err,
                {.reals = reals.data()});
  // The stride is 3, so index 3 goes to cell (3-1)*3 = 6. Index 4 is refused, which accounts for
  // err = 1 and the message.
  EXPECT_EQ(reals[6], 5);
  EXPECT_EQ(err, 1);
  EXPECT_NE(log().find("Indice hors limite pour ;KEY"), std::string::npos);
}

TEST_F(Readers, EmptyTextItemBlockInBothLanguages) {
  for (auto language : {tarvo::EngineLanguage::French, tarvo::EngineLanguage::English}) {
    // The whole log is compared, so the second language must start from an empty one.
    SetUp();
    tarvo::engineLanguage = language;
    SetParagraph(";NOMS=A,,B;");
    std::string texts(80, ' ');
    int32_t firstSet = 0, lastSet = 0, kpos = 0, epos = 0, err = 0;
    tarvo::AVECTX(kNoms, 1, tarvo::parlen, 5, kObjects, 0, 1, 1, 10, firstSet, lastSet, kpos, epos, err,
                  {.texts = texts.data(), .textLength = 8});
    const bool fr = language == tarvo::EngineLanguage::French;
    // The plus signs run under the text up to the point reached: eight characters, ;NOMS=A, with
    // its comma, after which a value was expected.
    EXPECT_EQ(log(), std::string("{\r\n\r\n") +
                         (fr ? "*** ERREUR dans une analyse de vecteur (AVECTX):\r\n"
                             : "*** ERROR when analyzing vector (AVECTX):\r\n") +
                         ";NOMS=A,,B;\r\n++++++++\r\n" +
                         (fr ? "Pas de VALEUR apr\xe8s ,\r\n" : "VALUE is missing after ,\r\n") + "}\r\n");
    EXPECT_EQ(err, 1);
    EXPECT_EQ(texts.substr(0, 8), "A       ");
    EXPECT_EQ(firstSet, 1);
    // A has been stored by the time the error is found, yet lastSet stays 0, so a caller going by
    // lastSet sees no values.
    EXPECT_EQ(lastSet, 0);
    EXPECT_EQ(Paragraph(), ";NOMS=A,,B;");
  }
}

TEST_F(Readers, CategoryListsAppendAndStopAtCapacity) {
  const KeywordEntry codes{";CODES    ", 6, 4};
  const KeywordEntry textes{";TEXTES   ", 7, 4};
  SetParagraph(";CODES(X1,X2)=1>3;CODES(X3)=4;");
  std::vector<int32_t> indices(5, 0);
  std::vector<double> values(3, 0);
  int32_t n = 0, count = 0, kpos = 0, epos = 0, err = 0;
  tarvo::AVECTY(codes, 1, tarvo::parlen, 1, kObjects, indices, 1, 5, n, 3, count, kpos, epos, err,
                {.reals = values.data()});
  EXPECT_EQ(Joined(indices, n), "3,4");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values[2], 3);
  // Starting at the epos of the first call makes this one read the second ;CODES. It gives the
  // index and count of that list alone.
  tarvo::AVECTY(codes, epos, tarvo::parlen, 1, kObjects, indices, 1, 5, n, 2, count, kpos, epos, err,
                {.reals = values.data()});
  EXPECT_EQ(Joined(indices, n), "5");
  EXPECT_EQ(count, 1);

  SetParagraph(";CODES(X1)=1>3;");
  tarvo::AVECTY(codes, 1, tarvo::parlen, 1, kObjects, indices, 1, 5, n, 2, count, kpos, epos, err,
                {.reals = values.data()});
  EXPECT_EQ(err, 1);
  // Three values against room for two: count comes back as 3, above the capacity, together with
  // err = 1.
  EXPECT_EQ(count, 3);
  EXPECT_NE(log().find("Trop de valeurs apr\xe8s le ="), std::string::npos);

  SetUp();
  SetParagraph(";TEXTES(X1)=FAIBLE,TRESELEVE,CATEGORIE8>CATEGORIE9;");
  std::vector<double> slots(4, 0);
  // Type 6 puts text into the cells for reals, 8 bytes to each double. TRESELEVE loses its last
  // letter, and CATEGORIE8 and CATEGORIE9 become the same text because they differ only after the
  // eighth character.
  tarvo::AVECTY(textes, 1, tarvo::parlen, 6, kObjects, indices, 1, 5, n, 4, count, kpos, epos, err,
                {.reals = slots.data()});
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(slots.data()), 32),
            "FAIBLE  TRESELEVCATEGORICATEGORI");
}

}  // namespace
