#include "engine/language/object_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/objects_paragraph.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::datcnt;
using tarvo::NameText;

class ObjectTable : public tarvo::testing::ListingFixture {
 protected:
  void fresh(int32_t n) {
    tarvo::GmpIni(nullptr, 256, err_);
    datcnt.nobjin = n;
    datcnt.nobjad = 0;
    tarvo::pgmfil = 0;
    int32_t result = 0;
    tarvo::SetUpObjectTable(nullptr, result);
    ASSERT_EQ(result, 0);
  }
  int32_t err_ = 0;
};

TEST_F(ObjectTable, FreshTableInBothBuilds) {
  for (auto language : {tarvo::EngineLanguage::French, tarvo::EngineLanguage::English}) {
    tarvo::engineLanguage = language;
    fresh(3);
    const bool fr = language == tarvo::EngineLanguage::French;
    const char* expected[] = {"        ", "X001    ", "X002    ", "X003    ", fr ? "&ETAT   " : "&STATUS ",
                              fr ? "&RANG   " : "&RANK   ", fr ? "&MANQ   " : "&MISS   "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(NameText(tarvo::vnom[i]), expected[i]) << i;
    for (int i = 7; i <= 26; ++i) EXPECT_EQ(NameText(tarvo::vnom[i]), "        ");
    EXPECT_EQ(tarvo::vnom.size(), 27u);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(tarvo::xmis[i], 1e306);
      EXPECT_EQ(tarvo::xmin[i], -1e306);
      EXPECT_EQ(tarvo::xmax[i], 1e306);
      EXPECT_EQ(tarvo::vuse[i], i);
      EXPECT_EQ(tarvo::vsav[i], i);
    }
    EXPECT_EQ(datcnt.nused, 3);
    EXPECT_EQ(tarvo::lastob, 6);
  }
}

TEST_F(ObjectTable, ResizingKeepsEntriesAndCutsBlocks) {
  fresh(4);
  // Object 2: codes 1, 2; object 4: three bounds.
  tarvo::ncat = 10;
  tarvo::vals = {0, 2, -2, 1, 2, 4, 4, 20, 40, 60, 1e306};
  tarvo::noms.assign(11, tarvo::MakeName(""));
  tarvo::lval[2] = 3;
  tarvo::lnom[2] = 3;
  tarvo::lval[4] = 7;
  tarvo::lnom[4] = 7;
  datcnt.nobj = 2;
  datcnt.ntot = 25;
  int32_t err = 0;
  tarvo::GmpExt(4, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(tarvo::ncat, 4);
  EXPECT_EQ(tarvo::lval[2], 3);
  EXPECT_EQ(tarvo::lnom[2], 3);
  EXPECT_EQ(NameText(tarvo::vnom[3]), "&ETAT   ");

  // Growing from 2 to 4: the new objects get default entries, ALPHA has room.
  datcnt.nobj = 4;
  datcnt.ntot = 27;
  tarvo::GmpExt(2, err);
  EXPECT_EQ(NameText(tarvo::vnom[3]), "X003    ");
  EXPECT_EQ(NameText(tarvo::vnom[5]), "&ETAT   ");
  EXPECT_EQ(tarvo::xmis[4], 1e306);
  EXPECT_EQ(tarvo::lval[2], 3);
  EXPECT_EQ(tarvo::valpha.size(), 5u);

  // Five objects, categories on 1 (codes), 3 (a text) and 4 (two bounds),
  // the name blocks in another order (4, 1, 3), read for two objects.
  fresh(5);
  const auto i4 = [](int32_t n) {
    tarvo::ObjectName name = tarvo::MakeName("");
    tarvo::WriteI4(name, n);
    return name;
  };
  double text = 0;
  std::memcpy(&text, "A       ", 8);
  tarvo::ncat = 12;
  tarvo::vals = {0, 1, -2, 1, 2, 3, -100001, text, 4, 3, 10, 20, 1e306};
  tarvo::noms = {tarvo::MakeName(""), i4(4), i4(3), tarvo::MakeName("LOW"), tarvo::MakeName("HIGH"),
                 tarvo::MakeName("*MAXIMUM"), i4(1), i4(2), tarvo::MakeName("ONE"), tarvo::MakeName("TWO"),
                 i4(3), i4(1), tarvo::MakeName("A")};
  tarvo::lval[1] = 3, tarvo::lnom[1] = 8;
  tarvo::lval[3] = 7, tarvo::lnom[3] = 12;
  tarvo::lval[4] = 10, tarvo::lnom[4] = 3;
  datcnt.nobj = 2;
  datcnt.ntot = 25;
  tarvo::GmpExt(5, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(tarvo::ncat, 4);
  EXPECT_EQ(tarvo::lval[1], 3);
  EXPECT_EQ(tarvo::lnom[1], 3);
  EXPECT_EQ(tarvo::vals.size(), 5u);
  EXPECT_EQ(tarvo::vals[4], 2);
  EXPECT_EQ(NameText(tarvo::noms[1]), "   1    ");
  EXPECT_EQ(NameText(tarvo::noms[4]), "TWO     ");
}

}  // namespace

namespace {

TEST_F(ObjectTable, ObjetsParagraphSettings) {
  struct Case {
    const char* text;
    void (*check)();
  } cases[] = {
      {";NOMS=A,B;NOMS(2)=C;", [] { EXPECT_EQ(NameText(tarvo::vnom[2]), "C       "); }},
      {";NOMS=NUM,AGE,SEXE;LABEL=NUM;UTILES=B,AGE,AGE;",
       [] { EXPECT_TRUE(false) << "AGE is known, B is not"; }},
      {";NOMS=NUM,AGE,SEXE;LABEL=0;UTILES=SEXE,AGE,SEXE;MANQUANT(SEXE)=9;COMP;",
       [] {
         EXPECT_EQ(datcnt.labobj, 0);
         EXPECT_EQ(datcnt.nused, 3);
         EXPECT_EQ(tarvo::xmis[3], 9);
         EXPECT_EQ(tarvo::xmis[2], 1e306);
         EXPECT_EQ(tarvo::complt, 1);
       }},
      {";NOMS=NUM,AGE;NOCOMPLETS;LABEL=NUM;ALPHA=1>4;", [] {
         EXPECT_EQ(datcnt.labobj, 1);
         EXPECT_EQ(tarvo::complt, 0);
         EXPECT_EQ(datcnt.nalpha, 4);
       }},
  };
  for (const Case& c : cases) {
    fresh(4);
    tarvo::testing::SetParagraph(c.text);
    int32_t last = tarvo::parlen, err = 0;
    tarvo::GmpObj(1, last, err);
    if (err == 0) c.check();
    EXPECT_EQ(err, std::string(c.text).find("B,AGE") != std::string::npos ? 1 : 0) << c.text;
  }
}

}  // namespace
