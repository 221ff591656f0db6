#include "engine/language/object_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/objects_paragraph.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"
#include "engine/language/tests/run_fixture.h"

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
    tarvo::SetUpObjectTable(result);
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
}

using Objects = tarvo::testing::RunFixture;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Objects, UnknownNameStopsTheRun) {
  Put("data.don", "1 2\r\n");
  const Run run = RunProgram("$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=A,B; MANQUANT(C)=9;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, "C       \r\nne fait pas partie des noms connus.")) << run.log;
  EXPECT_TRUE(Has(run.log, "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n")) << run.log;
}

TEST_F(Objects, LeftOverCommandsAndSecondParagraph) {
  Put("data.don", "1 2\r\n");
  const Run run = RunProgram(
      "$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=A,B; COM; ALPH=A; $OBJETS NOMS=C;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(run.listing, "*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nCOM;ALPH=A;\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "$OBJETSNOMS\r\n")) << run.listing;
  const Run second = RunProgram("$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=A,B;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(second.listing, "FIN DES DEMANDES")) << second.listing;
}

TEST_F(Objects, ObjectCountBeyondStorage) {
  Put("data.don", "1\r\n");
  const Run run = RunProgram("$PROB OBJETS=2000000000; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, "{\r\n \r\nERREUR lors de l'allocation dynamique de m\xe9moire (GmpDir_1).\r\n}\r\n"))
      << run.log;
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
