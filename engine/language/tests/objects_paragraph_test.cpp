#include "engine/language/objects_paragraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/language/data_stage_director.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using std::int32_t;
using tarvo::datcnt;
using tarvo::NameText;
using tarvo::testing::PageHeader;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One problem group handed to the director as if just read, the table left
// as the director built it.
class ObjectsGroup : public tarvo::testing::ListingFixture {
 protected:
  int32_t group(const std::string& paragraphs) {
    std::ofstream(folder_ / "data.don") << "1 2 3\r\n";
    int32_t err = 0;
    tarvo::GmpIni(nullptr, 256, err);
    tarvo::GmpPrb();
    // The data file by its bare name in the current folder: the paragraph
    // text below holds no quoted text, which a blank in the path would need.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::string text = "$PROB OBJETS=3;FICHIER=data.don;" + paragraphs + "$/";
    std::erase(text, ' ');  // as the paragraph reader stores it
    tarvo::testing::SetParagraph(text);
    char line[256];
    std::fill(std::begin(line), std::end(line), ' ');
    int32_t grpread = 1, lineread = 0, result = -9;
    tarvo::GmpDir(line, grpread, lineread, 0, 1, result, 256);
    std::filesystem::current_path(previous);
    return result;
  }
  static std::string used() {
    std::string s;
    for (int32_t i = 1; i <= datcnt.nused; ++i)
      s += std::to_string(tarvo::vuse[static_cast<std::size_t>(i)]) + "=" +
           std::string(NameText(tarvo::unom[static_cast<std::size_t>(i)])).substr(0, 4) + " ";
    return s;
  }
};

TEST_F(ObjectsGroup, UsedListAfterTheCleanUp) {
  struct Case {
    const char* paragraphs;
    const char* used;
  } cases[] = {
      {"", "1=X001 2=X002 3=X003 "},
      {"$OBJETS NOMS=NUM,AGE,SEXE;LABEL=NUM;UTILES=NUM,AGE;", "2=AGE  "},
      {"$OBJETS NOMS=A,B;UTILES=B,A,B;", "2=B    1=A    "},
      {"$OBJETS NOMS=NUM,AGE,SEXE;FREQUENCE=SEXE;LABEL=0;", "1=NUM  2=AGE  "},
      {"$OBJETS NOMS=NUM,AGE,SEXE;FREQ=SEXE;UTILES=2*SEXE,2;LABEL=NUM;", "2=AGE  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(group(c.paragraphs), 0) << c.paragraphs << log();
    EXPECT_EQ(used(), c.used) << c.paragraphs;
    TearDown();
    SetUp();
  }
}

TEST_F(ObjectsGroup, CategoriesAfterObjects) {
  ASSERT_EQ(group("$CATEG CODES(SEXE)=1,2;$OBJETS NOMS=AGE,SEXE;"), 0) << log();
  EXPECT_EQ(tarvo::ncat, 4);
  EXPECT_EQ(tarvo::tabsiz.vals, 4);
  EXPECT_EQ(tarvo::tabsiz.noms, 4);
  EXPECT_EQ(tarvo::lval[2], 3);
  // Without the paragraph the storage is one dummy element.
  TearDown();
  SetUp();
  ASSERT_EQ(group("$OBJETS NOMS=AGE,SEXE;"), 0);
  EXPECT_EQ(tarvo::ncat, 0);
  EXPECT_EQ(tarvo::vals.size(), 2u);
  EXPECT_EQ(tarvo::noms.size(), 2u);
}

using Objects = tarvo::testing::RunFixture;

const std::string kNoSubjectFr =
    "*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n";
const std::string kIgnoredFr =
    " \r\n*** ATTENTION. Le(s) paragraphe(s) suivant(s) est(sont) totalement ignor\xe9(s):\r\n"
    "    soit le nom de paragraphe est incorrect,\r\n"
    "    soit une fin de paragraphe a \xe9t\xe9 mal plac\xe9" "e,\r\n"
    "    soit le paragraphe n'est pas utilis\xe9 par ce programme.\r\n";

TEST_F(Objects, ProgramInTheFrenchBuild) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1 2 3\r\n");
  const Run run = RunProgram(
      "$PROB OBJETS=3; FICHIER=data.don;\r\n"
      "$OBJETS NOMS=NUM,AGE,SEXE; LABEL=NUM; COM; ALPH=X;\r\n"
      "$CATEG CODES(SEXE)=1,2; NOMS(SEXE)=H,F; CLASSE=1;\r\n"
      "$OBJETS NOMS=C;$/\r\n"
      "$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  const std::string leftOver = " \r\n*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nCOM;ALPH=X;\r\n";
  const std::string leftOverCateg =
      " \r\n*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nCLASSE=1;\r\n";
  EXPECT_EQ(run.listing, PageHeader(1) + leftOver + leftOverCateg + kIgnoredFr + "$OBJETSNOMS\r\n" + kNoSubjectFr +
                             PageHeader(2) + " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
  EXPECT_EQ(run.log,
            "ZEP    15/12/26\r\n \r\nCOMMANDES LUES:\r\n \r\n"
            "$PROB OBJETS=3; FICHIER=data.don;\r\n"
            "$OBJETS NOMS=NUM,AGE,SEXE; LABEL=NUM; COM; ALPH=X;\r\n"
            "$CATEG CODES(SEXE)=1,2; NOMS(SEXE)=H,F; CLASSE=1;\r\n"
            "$OBJETS NOMS=C;$/\r\n"
            " \r\n--- Analyse du paragraphe PROB\r\n"
            " \r\n--- Analyse du paragraphe OBJ\r\n{{\r\n" + leftOver + "}}\r\n"
            " \r\n--- Analyse du paragraphe CATEG\r\n{{\r\n" + leftOverCateg + "}}\r\n"
            "{{\r\n" + kIgnoredFr + "$OBJETSNOMS\r\n}}\r\n"
            "{\r\n" + kNoSubjectFr + "}\r\n"
            "COMMANDES LUES:\r\n \r\n$STOP$/\r\n");
}

TEST_F(Objects, ProgramInTheEnglishBuild) {
  const tarvo::testing::NoDataStage noDataStage;
  Put("data.don", "1 2 3\r\n");
  const Run run = RunProgram(
      "$PROB OBJECTS=3; FILE=data.don;\r\n"
      "$OBJECTS NAMES=NUM,AGE,SEX; LABEL=NUM; COM; ALPH=X;\r\n"
      "$CATEG CODES(SEX)=1,2; NAMES(SEX)=M,F;\r\n"
      "$OBJECTS NAMES=C;$/\r\n"
      "$STOP$/\r\n",
      tarvo::EngineLanguage::English);
  EXPECT_EQ(run.status, 0);
  const std::string leftOver = " \r\n*** WARNING. The following commands were not recognized:\r\nCOM;ALPH=X;\r\n";
  const std::string ignored =
      " \r\n*** WARNING. The following paragraph(s) was(were) totally ignored because\r\n"
      "    either the paragraph name is incorrect,\r\n    or an end of paragraph is misplaced,\r\n"
      "    or the paragraph is not used by this program.\r\n$OBJECTSNAM\r\n";
  const std::string noSubject = "*** No subject available for analysis...\r\n==> Going on to next problem.\r\n";
  EXPECT_EQ(run.listing, PageHeader(1) + leftOver + ignored + noSubject + PageHeader(2) +
                             " \r\nEND OF REQUESTS. NORMAL END OF EXECUTION.\r\n");
  EXPECT_EQ(run.log,
            "ZEP    15/12/26\r\n \r\nCOMMANDS READ:\r\n \r\n"
            "$PROB OBJECTS=3; FILE=data.don;\r\n"
            "$OBJECTS NAMES=NUM,AGE,SEX; LABEL=NUM; COM; ALPH=X;\r\n"
            "$CATEG CODES(SEX)=1,2; NAMES(SEX)=M,F;\r\n"
            "$OBJECTS NAMES=C;$/\r\n"
            " \r\n--- Analysis of PROB paragraph\r\n"
            " \r\n--- Analysis of OBJ paragraph\r\n{{\r\n" + leftOver + "}}\r\n"
            " \r\n--- Analysis of CATEG paragraph\r\n"
            "{{\r\n" + ignored + "}}\r\n"
            "{\r\n" + noSubject + "}\r\n"
            "COMMANDS READ:\r\n \r\n$STOP$/\r\n");
}

TEST_F(Objects, ReaderErrorsStopTheRun) {
  Put("data.don", "1 2\r\n");
  struct Case {
    const char* paragraph;
    const char* logged;
  } cases[] = {
      {"$OBJETS NOMS=A,B; MANQUANT(C)=9;", "C       \r\nne fait pas partie des noms connus."},
      {"$OBJETS LABEL=1,2;", "Trop de valeurs\r\npour le mot cl\xe9 ;LAB\r\n"},
      {"$CATEG CODES=1,2;",
       "{\r\n \r\n*** ERREUR. Une liste de CODES    \r\na \xe9t\xe9 donn\xe9" "e sans qu'aucun objet ne lui soit associ\xe9.\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    const Run run = RunProgram("$PROB OBJETS=2; FICHIER=data.don;\r\n" + std::string(c.paragraph) + "$/\r\n$STOP$/\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.log, c.logged)) << run.log;
    EXPECT_TRUE(Has(run.log, "}\r\n{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n")) << run.log;
    EXPECT_FALSE(Has(run.listing, "FIN DES DEMANDES")) << run.listing;
  }
}

TEST_F(Objects, ObjectCountBeyondStorage) {
  Put("data.don", "1\r\n");
  const Run run = RunProgram("$PROB OBJETS=2000000000; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, "{\r\n \r\nERREUR lors de l'allocation dynamique de m\xe9moire (GmpDir_1).\r\n}\r\n"))
      << run.log;
}

}  // namespace
