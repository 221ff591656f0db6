// The data-stage run end to end: the problem summary, the data listing, the
// counts, the save report, saves read back, the content code of the engine's
// own data file, and the problem loop around the run.
#include "engine/language/data_stage_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/language/analysis_stage.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/own_data_file_fixture.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/units.h"

namespace {

using std::int32_t;
using tarvo::EngineLanguage;
using tarvo::testing::Fields;
using tarvo::testing::PageHeader;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The search resumes one character after each hit, so overlapping hits are counted too.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Reads the used values of every kept subject, as the analysis stage does.
class ValuesStage : public tarvo::AnalysisStage {
 public:
  void ZepBan(int32_t, int32_t& count) override { count = 0; }
  void ZepIni(int32_t& err) override { err = 0; }
  void ZepDef() override { calls += "D"; }
  // Keeps only the values of each record, one entry in problems for each problem analysed. Rank,
  // label and frequency come first in the record and must be in the read list for the values to be
  // found at their place.
  void ZepDir(char*, int32_t&, int32_t&, int32_t&, int32_t&, int32_t& result, int32_t) override {
    calls += "R";
    auto& scratch = tarvo::fio::units()[1];
    // The records are wanted from the first one, whatever the position the unit was left in.
    scratch.rewind();
    std::vector<std::vector<double>> subjects;
    for (int32_t s = 0; s < tarvo::pbrec.ngarde; ++s) {
      int32_t rank = 0;
      char label[8];
      double frequency = 0;
      // The length must equal the number of used objects before the read, which fills the span and
      // does not resize it.
      std::vector<double> values(static_cast<std::size_t>(tarvo::datcnt.nused));
      scratch.readUnformatted({rank, std::span<char>(label, 8), frequency, std::span<double>(values)});
      subjects.push_back(values);
    }
    problems.push_back(subjects);
    // The content code of the save, one for each problem; a derived-protocol save shows here as
    // -1.
    codsav.push_back(tarvo::pbrec.codsav);
    // A result of 1 tells the problem loop to end the run after this problem.
    result = endRun ? 1 : 0;
  }
  void Release() override {}

  std::vector<std::vector<std::vector<double>>> problems;
  std::vector<int32_t> codsav;
  std::string calls;
  bool endRun = false;
};

class DataStageRun : public tarvo::testing::RunFixture {
 protected:
  // Replaces the stage before each run, so problems holds the results of the latest program only.
  // A test that needs earlier values must copy them first, and one that sets endRun must call
  // RunProgram itself, as the setting would be lost here.
  Run Analysed(const std::string& program, EngineLanguage language = EngineLanguage::French) {
    stage = ValuesStage();
    return RunProgram(program, language, &stage);
  }
  ValuesStage stage;
};

const std::string kEnd = "Fin du probl\xe8me.\r\n";
const std::string kNormalEnd = " \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n";
const std::string kTableHeadFr =
    " \r\n"
    "    OBJETS    OBJETS    OBJETS   NB.MAX.  LABEL DE  FREQ. DE     SUJETS AVEC\r\n"
    "    ENTRES   AJOUTES     TOTAL    SUJETS     SUJET     SUJET  VAL.MANQUANTES\r\n"
    "    ------   -------    ------   -------  --------  --------  --------------\r\n";
const std::string kUnitFr = " \r\n UNITE DES   FICHIER\r\n   DONNEES REMBOBINE\r\n --------- ---------\r\n";

// The French block of counts with its blank lines. Each number is right-justified in 10 columns,
// so a number in the wrong column fails the comparison.
std::string Counts(int read, int eliminated, int unauthorised, int kept, int missing) {
  char text[600];
  std::snprintf(text, sizeof text,
                " \r\nNOMBRE DE SUJETS LUS ............................%10d\r\n"
                "  \"    \"    \"    ELIMINES .......................%10d\r\n"
                "  \"    \"    \"    dont pour valeurs NON AUTORISEES       %10d\r\n"
                "  \"    \"    \"    GARDES .........................%10d\r\n"
                "  \"    \"    \"    dont avec donn\xe9" "es MANQUANTES ...       %10d\r\n \r\n",
                read, eliminated, unauthorised, kept, missing);
  return text;
}

TEST_F(DataStageRun, WholeListingOfTwoProblemsWithoutAnalysisStage) {
  Put("data.don", "   1   2\r\n   3   4\r\n");
  // Two problems on the same file: the first brief and in free format, the second limited to one
  // subject, with an edit format and the full description of its objects.
  const Run run = RunProgram(
      "$PROB OBJETS=2; FICHIER=data.don; TITRE='Essai'; BREF;$/\r\n"
      "$PROB OBJETS=2; FICHIER=data.don; SUJETS=1; FORMAT='(2F4.0)';$/\r\n$STOP$/\r\n");
  // The dictionary for objects with no declared limits. The number 0.1000000+307 is 1E306: an
  // exponent of three digits leaves no room for the letter E. The missing code and the upper limit
  // are thus the same number, the lower limit its negative.
  const std::string dictionary =
      " \r\n \r\n  D I C T I O N N A I R E   D E S   O B J E T S   U T I L I S E S\r\n \r\n"
      "    OBJET               CODE             SEUIL            SEUIL \r\n"
      " no.    nom           MANQUANT          MINIMUM          MAXIMUM\r\n"
      " \r\n#  1 (X001    )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n---------------\r\n"
      " \r\n#  2 (X002    )    0.1000000+307   -0.1000000+307    0.1000000+307\r\n---------------\r\n";
  // TOUS stands where the second problem has its 1 subject. The 28 blanks are the empty label and
  // frequency columns, 2 + 8 each, and 8 more before ELIMINES. The brief form lists bare object
  // numbers; the other lists names and adds the dictionary.
  const std::string expected =
      PageHeader(1) + " \r\nPROBLEME No.  1\r\n---------------\r\nEssai\r\n" + kTableHeadFr +
      "         2         0         2      TOUS" + std::string(2 * (2 + 8) + 8, ' ') + "ELIMINES\r\n" + kUnitFr +
      "        10       OUI\r\n"
      " \r\nNOM DU FICHIER DE DONNEES\r\n-------------------------\r\ndata.don\r\n"
      " \r\nFORMAT DES DONNEES\r\n------------------\r\nLIBRE\r\n"
      " \r\n \r\nOBJETS UTILISES:\r\n   1   2\r\n" +
      Counts(2, 0, 0, 2, 0) + kEnd + PageHeader(2) + " \r\nPROBLEME No.  2\r\n---------------\r\n \r\n" +
      kTableHeadFr + "         2         0         2         1" + std::string(2 * (2 + 8) + 8, ' ') + "ELIMINES\r\n" + kUnitFr +
      "        10       OUI\r\n"
      " \r\nNOM DU FICHIER DE DONNEES\r\n-------------------------\r\ndata.don\r\n"
      " \r\nFORMAT DES DONNEES\r\n------------------\r\n(2F4.0)\r\n"
      " \r\n \r\nOBJETS UTILISES:\r\n#  1 (X001    ) #  2 (X002    )\r\n" +
      dictionary + Counts(1, 0, 0, 1, 0) + kEnd + PageHeader(3) + kNormalEnd;
  // The listing is compared as a whole, so any line added, lost or moved anywhere in the two
  // problems fails here.
  EXPECT_EQ(run.listing, expected);
  // One duration for each of the two problems.
  EXPECT_EQ(Count(run.log, "Dur\xe9" "e du probl\xe8me pr\xe9" "c\xe9" "dent:"), 2) << run.log;
}

TEST_F(DataStageRun, SummaryInTheEnglishBuildAndItsBlocks) {
  // One record of two 8-byte reals, 16 bytes, which the program below reads as single precision.
  Put("data.bin", Fields().d({1, 2}).record());
  const Run run = RunProgram(
      "$PROB OBJECTS=2; FILE=data.bin; FORMAT=SBIN; SUBJECTS=50; BRIEF;\r\n"
      "$OBJECTS LABEL=X001; FREQUENCY=X002; NOCOMPLETE;$/\r\n$STOP$/\r\n",
      EngineLanguage::English);
  // The label and frequency columns now hold object names, and NOCOMPLETE turns the last column to
  // KEPT. No title was given, so its line is blank.
  const std::string expected =
      " \r\nPROBLEM No.  1\r\n--------------\r\n \r\n \r\n"
      "     INPUT     ADDED     TOTAL  MAX. NO.   SUBJECT   SUBJECT   SUBJECTS WITH\r\n"
      "   OBJECTS   OBJECTS   OBJECTS  SUBJECTS     LABEL     FREQ.  MISSING VALUES\r\n"
      "   -------   -------   -------  --------   -------   -------  --------------\r\n"
      "         2         0         2        50  X001      X002    " + std::string(8, ' ') + "    KEPT\r\n"
      " \r\n      DATA    REWIND\r\n      UNIT      FILE\r\n      ----    ------\r\n        10       YES\r\n"
      " \r\nDATA FILE NAME\r\n--------------\r\ndata.bin\r\n"
      " \r\nINPUT FORMAT\r\n------------\r\nUNFORMATTED: BINARY (SINGLE PRECISION)\r\n"
      " \r\n \r\nOBJECTS USED:\r\n";
  EXPECT_TRUE(Has(run.listing, expected)) << run.listing;
  // The label and the frequency left the used list: no number follows.
  EXPECT_TRUE(Has(run.listing, "OBJECTS USED:\r\n \r\nNUMBER OF SUBJECTS READ")) << run.listing;
  // Binary single precision needs records of 4-byte reals: the record of
  // doubles holds 4 of them, the subject is read (two of its floats).
  EXPECT_TRUE(Has(run.listing, "NUMBER OF SUBJECTS READ .........................         1\r\n")) << run.listing;
}

TEST_F(DataStageRun, DataListingLayouts) {
  Put("data.don", "1 2 3 4 5 6 7\r\n");
  // The frequency takes the first of four number columns, which leaves three objects on the first
  // line. The next line starts under the frequency and holds four, so 7 objects fill exactly two
  // lines.
  const std::string columns80 =
      " \r\n* * *  D O N N E E S :\r\n \r\n"
      // "Freq." right-justified in its A8 field; the trailing 3X writes nothing.
      "   Rang Label     " "      Freq.   " "   A          " "   B          " "   C       \r\n"
      "                  " "   D          " "   E          " "   F          " "   G       \r\n \r\n"
      "      1 00000001    1.000000      1.000000      2.000000      3.000000    \r\n"
      "                    4.000000      5.000000      6.000000      7.000000    \r\n";
  const Run run = RunProgram("$PROB OBJETS=7; FICHIER=data.don; BREF; DONNEES;\r\n"
                             "$OBJETS NOMS=A,B,C,D,E,F,G;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(run.listing, columns80)) << run.listing;

  // 132 columns give 8.
  const Run wide = RunProgram("$COMM PCOLONNES=132;$/\r\n$PROB OBJETS=7; FICHIER=data.don; BREF; DONNEES;\r\n"
                              "$OBJETS NOMS=A,B,C,D,E,F,G;$/\r\n$STOP$/\r\n");
  // The frequency and seven objects fill the eight columns, so no second line follows.
  EXPECT_TRUE(Has(wide.listing,
                  "      1 00000001    1.000000      1.000000      2.000000      3.000000      4.000000    "
                  "  5.000000      6.000000      7.000000    \r\n"))
      << wide.listing;

  // With a text object: "a9,5x" for it, a line break after c - 1 objects,
  // then c a line from column 20.
  Put("data.don", "NOM1 1 2 3 4\r\n");
  const Run texts = RunProgram("$PROB OBJETS=5; FICHIER=data.don; BREF; DONNEES;\r\n"
                               "$OBJETS NOMS=T,A,B,C,D; ALPHA=T;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(texts.listing,
                  "      1 00000001    1.000000     NOM1           1.000000      2.000000    \r\n"
                  "                    3.000000      4.000000    \r\n"))
      << texts.listing;
}

TEST_F(DataStageRun, SavesReadBackInTheNextProblem) {
  // The values are chosen for their round trip: 1.5, -3 and 6.25 survive each format below, and
  // only 1E-300 is too small for some of them.
  Put("data.don", "1.5 2 -3\r\n4 1E-300 6.25\r\n");
  struct Case {
    const char* save;
    const char* read;
  };
  // Each save is paired with the options that read it back. The format has to be repeated when
  // reading, since free format is what a problem without one uses.
  const Case cases[] = {
      {"FICHIER=s.don;", "FICHIER=s.don;"},
      {"FICHIER=s.don; FORMAT='(3F10.4)';", "FICHIER=s.don; FORMAT='(3F10.4)';"},
      {"FICHIER=s.bin; FORMAT=BIN;", "FICHIER=s.bin; FORMAT=BIN;"},
      {"FICHIER=s.bin; FORMAT=SBIN;", "FICHIER=s.bin; FORMAT=SBIN;"},
      {"FICHIER=s.pgm; FORMAT=PGM;", "FICHIER=s.pgm; FORMAT=PGM;"},
  };
  for (const Case& c : cases) {
    // The first problem reads the text file and saves it, the second reads that save in the same
    // run, so the file must have been completely written between the two.
    const Run run = Analysed(std::string("$PROB OBJETS=3; FICHIER=data.don; $OBJETS NOCOMPLETS;\r\n$SAUV ") +
                             c.save + "$/\r\n$PROB OBJETS=3; " + c.read + "$/\r\n$STOP$/\r\n");
    ASSERT_EQ(stage.problems.size(), 2u) << c.save << run.log;
    std::vector<std::vector<double>> expected = stage.problems[0];
    // The first problem is checked against literal values before it serves as the reference for
    // the second.
    EXPECT_EQ(expected, (std::vector<std::vector<double>>{{1.5, 2, -3}, {4, 1e-300, 6.25}}));
    // Four decimals and single precision both make 1E-300 a 0.
    if (Has(c.save, "F10") || Has(c.save, "SBIN")) expected[1][1] = 0;
    // Equality is exact: apart from the entry set to 0, no value may change on its way through the
    // file.
    EXPECT_EQ(stage.problems[1], expected) << c.save;
  }
}

TEST_F(DataStageRun, TextsSavedInFreeFormatReadBackAsTheyWere) {
  // Texts holding a blank, a comma, an apostrophe, or only blanks are saved
  // between apostrophes, so that the free-format reader gives them back.
  Put("data.don", "'A B' 1\r\n'x,y' 2\r\n\"l'a\" 3\r\n'' 4\r\nmot 5\r\n");
  Analysed("$PROB OBJETS=2; FICHIER=data.don; $OBJETS ALPHA=1;\r\n$SAUV FICHIER=s.don;$/\r\n"
           "$PROB OBJETS=2; FICHIER=s.don; $OBJETS ALPHA=1;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(stage.problems.size(), 2u);
  ASSERT_EQ(stage.problems[0].size(), 5u);
  ASSERT_EQ(stage.problems[1].size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // The slots hold characters, so they are compared as 8 bytes and not as numbers.
    EXPECT_EQ(std::memcmp(&stage.problems[0][i][0], &stage.problems[1][i][0], 8), 0) << i;
    // The number behind each text shows that the text ended where it should. An unquoted x,y would
    // have been split at its comma and moved the values after it.
    EXPECT_EQ(stage.problems[1][i][1], static_cast<double>(i + 1));
  }
  // The comma is still there and the text is padded with blanks to 8 characters.
  EXPECT_EQ(std::memcmp(&stage.problems[1][1][0], "x,y     ", 8), 0);
}

TEST_F(DataStageRun, BriefListsTheUsedObjectsFifteenALine) {
  // A repeat count gives all 17 objects the value 1 in one item.
  Put("data.don", "17*1\r\n");
  // UTILES sets the order as well as the choice: 17 first, then the range 1 to 15. That makes 16
  // objects, one more than a line holds, and leaves out object 16.
  const Run run = RunProgram("$PROB OBJETS=17; FICHIER=data.don; BREF; $OBJETS UTILES=17,1>15;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(run.listing, " \r\n \r\nOBJETS UTILISES:\r\n  17   1   2   3   4   5   6   7   8   9  10  11  12  13  14\r\n"
                               "  15\r\n \r\nNOMBRE DE SUJETS LUS"))
      << run.listing;
  EXPECT_FALSE(Has(run.listing, "D I C T I O N"));
}

TEST_F(DataStageRun, SaveReport) {
  Put("data.don", "1 2 3 4 5 6 7 8 9 10\r\n");
  const Run run = RunProgram(
      "$PROB OBJETS=10; FICHIER=data.don; BREF;\r\n"
      "$SAUV FICHIER=s.don; OBJETS=10,9,8,7,6,5,4,3,2,1;$/\r\n$STOP$/\r\n");
  // The objects are numbered by their place in the save, four a line, so X010 is number 1. Unit 9
  // and rewinding apply because the program asks for neither.
  const std::string expected =
      " \r\nOBJETS SAUVES:\r\n"
      "#  1 (X010    ) #  2 (X009    ) #  3 (X008    ) #  4 (X007    )\r\n"
      "#  5 (X006    ) #  6 (X005    ) #  7 (X004    ) #  8 (X003    )\r\n"
      "#  9 (X002    ) # 10 (X001    )\r\n"
      "Unit\xe9 de sauvegarde des donn\xe9" "es .................         9\r\n"
      "Rembobinage du fichier ..........................       Oui\r\n"
      "Nom du fichier de sauvegarde:\r\ns.don\r\n"
      "Format des donnees sauvegard\xe9" "es:\r\nLIBRE       \r\n"
      "Nombre de sujets sauvegard\xe9s ....................         1\r\n";
  EXPECT_TRUE(Has(run.listing, expected)) << run.listing;

  const Run pgm = RunProgram("$PROB OBJETS=2; FICHIER=data.don; BREF;\r\n"
                             "$SAUV FICHIER=t.pgm; FORMAT=PGM; ENTETE='Essai';$/\r\n$STOP$/\r\n");
  // A PGM save reports its heading in place of a data format.
  EXPECT_TRUE(Has(pgm.listing,
                  "Rembobinage du fichier ..........................       Oui\r\n"
                  "Nom du fichier de sauvegarde:\r\nt.pgm\r\n"
                  "En-t\xeate du fichier PGM cr\xe9\xe9:\r\nEssai\r\n"
                  "Nombre de sujets sauvegard\xe9s ....................         1\r\n"))
      << pgm.listing;
  const Run edit = RunProgram("$PROB OBJETS=2; FICHIER=data.don; BREF;\r\n"
                              "$SAUV FICHIER=s.txt; FORMAT='(2F6.1)';$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(edit.listing, "Format des donnees sauvegard\xe9" "es:\r\n(2F6.1)\r\nNombre de sujets"))
      << edit.listing;
  // Each F6.1 field is right-justified in 6 columns. Only the first two of the ten numbers on the
  // data line belong to this problem's objects.
  EXPECT_EQ(Read("s.txt"), "   1.0   2.0\r\n");

  const Run binary = RunProgram("$PROB OBJECTS=2; FILE=data.don; BRIEF;\r\n"
                                "$SAVE FILE=s.bin; FORMAT=SBIN; NOREWIND;$/\r\n$STOP$/\r\n",
                                EngineLanguage::English);
  // NOREWIND changes the answer to No, which is padded to the width of the other answer.
  EXPECT_TRUE(Has(binary.listing,
                  "Save unit .......................................         9\r\n"
                  "Rewind save file ................................       No \r\n"
                  "Save file name:\r\ns.bin\r\nSave data format:\r\nUnformatted binary (single precision)\r\n"
                  "Number of subjects saved ........................         1\r\n"))
      << binary.listing;
}

TEST_F(DataStageRun, OwnDataFileContentRewindAndDerivedSave) {
  Put("data.don", "1 HOMME\r\n2 FEMME\r\n1 FEMME\r\n");
  // A table with categories and texts saved, read back in a second call.
  Analysed("$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=SEXE,NOM; ALPHA=NOM;\r\n"
           "$CATEG CODES(SEXE)=1,2; TEXTES(NOM)=HOMME,FEMME;\r\n"
           "$SAUV FICHIER=t.pgm; FORMAT=PGM; ENTETE='Essai';$/\r\n$STOP$/\r\n");
  ASSERT_EQ(stage.problems.size(), 1u);
  // This has to be a copy, because the next call of Analysed replaces the stage.
  const auto first = stage.problems[0];
  // Both objects are categories here, so the rows hold category numbers: HOMME is 1 and FEMME 2,
  // the places of the texts in their list.
  EXPECT_EQ(first, (std::vector<std::vector<double>>{{1, 1}, {2, 2}, {1, 2}}));
  // This program declares no objects, names or categories. The same category numbers can only come
  // out if the file's own head supplied them.
  const Run again = Analysed("$PROB FICHIER=t.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(stage.problems.size(), 1u) << again.log;
  EXPECT_EQ(stage.problems[0], first);
  EXPECT_TRUE(Has(again.listing, " \r\nEN-TETE DU FICHIER PGM DE DONNEES\r\n---------------------------------\r\nEssai"))
      << again.listing;

  // Read twice without REMBOBINE, the file goes on; with it, its head is read again.
  const Run twice = Analysed("$PROB FICHIER=t.pgm; FORMAT=PGM; SUJETS=2;$/\r\n"
                             "$PROB FICHIER=t.pgm; FORMAT=PGM; NOREMBOBINE;$/\r\n"
                             "$PROB FICHIER=t.pgm; FORMAT=PGM; REMBOBINE;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(stage.problems.size(), 3u) << twice.log;
  EXPECT_EQ(stage.problems[0].size(), 2u);
  // The second problem gets the one subject that the first left: 2 and 1 make the 3 of the file.
  EXPECT_EQ(stage.problems[1], (std::vector<std::vector<double>>{{1, 2}}));
  EXPECT_EQ(stage.problems[2], first);

  // A content code other than 1: the head of the file followed by the code 2.
  const std::string bytes = Read("t.pgm");
  // Four blocks of 28 bytes, 112 in all: the three subjects and one more block of the same size
  // after them. They are cut from the end of the file below, with the 12 bytes of the content code
  // record in front of them: one 4-byte integer and its two 4-byte length marks. Both sizes hold
  // only for two objects.
  const std::size_t subjects = 3 * (8 + 4 + 16) + (8 + 4 + 16);
  Put("c2.pgm", bytes.substr(0, bytes.size() - subjects - 12) + Fields().i({2}).record());
  const Run wrong = Analysed("$PROB FICHIER=c2.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(wrong.log, "{\r\n \r\n*** ERREUR. Le code de CONTENU du fichier PGM\r\n"
                             "en ENTREE ne correspond pas \xe0 un fichier de DONNEES.\r\n"
                             "Code CONTENU trouv\xe9:   2\r\n}\r\n"))
      << wrong.log;
  // The wrong code is found before any subject is read, so the analysis is never reached.
  EXPECT_TRUE(stage.problems.empty());
  // The error ends the whole run, without the line of normal end, and not just the problem.
  EXPECT_FALSE(Has(wrong.listing, "FIN DES DEMANDES"));
  const Run en = Analysed("$PROB FILE=c2.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(en.log, "*** ERROR. CONTENT code for INPUT file PGM\r\ndoes not correspond to a DATA file.\r\n"
                          "CONTENT code found:   2\r\n"))
      << en.log;

  // A derived-protocol save: the analysis stage sees the content code -1 and
  // the data pass writes nothing to the file.
  Analysed("$PROB FICHIER=t.pgm; FORMAT=PGM;\r\n$SAUV FICHIER=d.pgm; FORMAT=PGM; CONTENU=DERIV;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(stage.codsav, (std::vector<int32_t>{-1}));
  EXPECT_EQ(Read("d.pgm"), "");
}

TEST_F(DataStageRun, ProblemLoopAroundTheRun) {
  Put("data.don", "1\r\n2\r\n");
  Put("empty.don", "");
  const Run run = Analysed("$PROB OBJETS=1; FICHIER=empty.don;$/\r\n"
                           "$PROB OBJETS=1; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  // Two problems, but one pair of calls: the problem without subjects does not reach the analysis.
  EXPECT_EQ(stage.calls, "DR");
  EXPECT_TRUE(Has(run.listing, "*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n"));
  EXPECT_TRUE(Has(run.log, "{\r\n*** Aucun sujet pour l'analyse...\r\n==> Passage au probl\xe8me suivant.\r\n}\r\n"));
  // The log has a single duration here, against two when both problems had subjects.
  EXPECT_EQ(Count(run.log, "Dur\xe9" "e du probl\xe8me"), 1);

  // The analysis result ends the run.
  stage = ValuesStage();
  // Set on the fresh stage, followed by a direct call of RunProgram, since Analysed would reset
  // it.
  stage.endRun = true;
  const Run ended = RunProgram("$PROB OBJETS=1; FICHIER=data.don;$/\r\n$PROB$/\r\n$STOP$/\r\n",
                               EngineLanguage::French, &stage);
  // The second problem is not analysed, as the result of the first ended the run.
  EXPECT_EQ(stage.calls, "DR");
  // A run ended by the analysis does not write the line of normal end.
  EXPECT_FALSE(Has(ended.listing, "FIN DES DEMANDES"));
}

TEST_F(DataStageRun, BadDataFilesGiveTheirMessageAndNoCrash) {
  const std::string program = "$PROB OBJETS=2; FICHIER=data.don; FORMAT=BIN;$/\r\n$STOP$/\r\n";
  // A record whose length mark announces 16 bytes, the two reals of a subject, while only 7 bytes
  // follow. The explicit length 8 is needed to keep the zero bytes, since a string made from the
  // bare literal would stop at the first of them.
  Put("data.don", std::string("\x10\0\0\0\0\0\0\0", 8) + "odd");
  const Run odd = RunProgram(program);
  EXPECT_EQ(odd.status, 0);
  // The damage is met at the first subject and reported as a warning; the status stays 0.
  EXPECT_TRUE(Has(odd.log, "{{\r\n \r\n*** ATTENTION. Lecture des donn\xe9" "es arr\xeat\xe9" "e au sujet         1\r\n"))
      << odd.log;
  const Run missing = RunProgram("$PROB OBJETS=2; FICHIER=absent.don;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(missing.status, 0);
  // The log must name the file that could not be found.
  EXPECT_TRUE(Has(missing.log, "absent.don")) << missing.log;

  // Two calls with the data on units 11 and 12 list the same.
  Put("data.don", "1 2\r\n3 4\r\n");
  const Run eleven = RunProgram("$PROB OBJETS=2; FICHIER=data.don; UNITE=11;$/\r\n$STOP$/\r\n");
  const Run twelve = RunProgram("$PROB OBJETS=2; FICHIER=data.don; UNITE=12;$/\r\n$STOP$/\r\n");
  std::string a = eleven.listing, b = twelve.listing;
  // The 20 characters replaced are the unit number and the rewind answer in their columns. After
  // that the listings must agree in every byte, so the unit may show nowhere else. If the line is
  // not found, replace throws and the test fails.
  a.replace(a.find("        11       OUI"), 20, "        12       OUI");
  EXPECT_EQ(a, b);
}

}  // namespace
