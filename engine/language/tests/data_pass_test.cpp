// The data pass end to end: command programs and data files through the
// engine's entry, the kept subjects read back from scratch unit 1 by a test
// analysis stage as the analysis stage reads them.
#include "engine/language/data_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/language/analysis_stage.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/own_data_file_fixture.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/list_directed.h"
#include "engine/runtime/units.h"

namespace {

using std::int32_t;
using tarvo::EngineLanguage;
using tarvo::testing::Fields;

// The missing code as the engine stores it in a double. A value absent from the data, equal to its
// own missing code or outside its limits is expected as this number, and a datum typed as 1E306
// compares equal to it.
constexpr double M = 1e306;

// One kept subject, its fields in the order of the unformatted record on scratch unit 1. A change
// of order here must be matched in the read list of ZepDir.
struct Subject {
  int32_t rank;
  std::string label;
  double frequency;
  // One double for each used object. A text object fills the 8 bytes of its double with
  // characters, so its slot has no meaning as a number.
  std::vector<double> values;
};

// Reads the hand-over records of each problem; its result ends the run when set.
class HandOverStage : public tarvo::AnalysisStage {
 public:
  void ZepBan(int32_t, int32_t& count) override { count = 0; }
  void ZepIni(int32_t& err) override { err = 0; }
  // The letters D and R record the order of the two calls, which a test compares with "DR".
  void ZepDef() override { calls += "D"; }
  // Rebuilds the kept subjects from the scratch unit and appends them as one problem, so a program
  // of three problems leaves three entries. A problem for which this is not called leaves no entry
  // at all.
  void ZepDir(char*, int32_t& grpread, int32_t&, int32_t&, int32_t&, int32_t& result, int32_t) override {
    calls += "R";
    auto& scratch = tarvo::fio::units()[1];
    // Reading must start at the first record, wherever the writer left the unit.
    scratch.rewind();
    std::vector<Subject> subjects;
    // The count of kept subjects bounds the loop, so the read never runs to the end of the unit.
    for (int32_t s = 0; s < tarvo::pbrec.ngarde; ++s) {
      // The label and the values need their full size before the read, because the spans passed to
      // it are filled in place and cannot grow.
      Subject subject{0, std::string(8, ' '), 0, std::vector<double>(static_cast<std::size_t>(tarvo::datcnt.nused))};
      scratch.readUnformatted({subject.rank, std::span<char>(subject.label.data(), 8), subject.frequency,
                               std::span<double>(subject.values)});
      subjects.push_back(subject);
    }
    problems.push_back(subjects);
    // Element 0 of the engine's tables is passed over, as objects are numbered from 1; in these
    // copies index 0 is the first object. Each call overwrites them, so after a program they hold
    // the extremes of the last problem analysed.
    ymin.assign(tarvo::ymin.begin() + 1, tarvo::ymin.end());
    ymax.assign(tarvo::ymax.begin() + 1, tarvo::ymax.end());
    codsav.push_back(tarvo::pbrec.codsav);
    if (keepGroup) grpread = 1;
    keepGroup = false;
    result = endRun ? 1 : 0;
  }
  void Release() override {}

  std::vector<std::vector<Subject>> problems;
  std::vector<double> ymin, ymax;
  std::vector<int32_t> codsav;
  std::string calls;
  bool endRun = false, keepGroup = false;
};

// Packs eight characters into a double, the form in which a text value is handed over. The
// argument must have at least 8 readable characters; shorter texts are written out with their
// blanks, as "A B     ".
double Text(const char* eight) {
  double slot;
  std::memcpy(&slot, eight, 8);
  return slot;
}
// Text slots are compared by their bytes, because == on doubles fails when the characters happen
// to form a NaN and takes two different zeros as equal.
bool SameBytes(double a, double b) { return std::memcmp(&a, &b, 8) == 0; }
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DataPass : public tarvo::testing::RunFixture {
 protected:
  // The kept subjects of each problem of the program.
  std::vector<std::vector<Subject>> Kept(const std::string& program, EngineLanguage language = EngineLanguage::French) {
    // A fresh stage for each program, so that subjects, extremes and calls of an earlier run
    // cannot satisfy a later check.
    stage = HandOverStage();
    // The whole run is kept in last, where the tests find the listing, the log and the status
    // after looking at the subjects.
    last = RunProgram(program, language, &stage);
    return stage.problems;
  }
  // The values of the first problem alone, one row a kept subject. The rows are empty when no
  // subject reached the analysis, which the callers catch with a size check before they index.
  std::vector<std::vector<double>> Values(const std::string& program) {
    std::vector<std::vector<double>> values;
    const auto problems = Kept(program);
    // Without this test problems[0] would be out of range after a run that never called ZepDir.
    if (!problems.empty())
      for (const Subject& s : problems[0]) values.push_back(s.values);
    return values;
  }
  HandOverStage stage;
  Run last{0, "", ""};
};

const std::string kCounts = "NOMBRE DE SUJETS LUS ............................";

// The block of counts exactly as listed, with its blank lines, so that a match also proves the
// column of each number. The eliminated and kept counts add up to the subjects read; the
// unauthorised count is part of the eliminated, the missing count part of the kept. A literal is
// split after \xe9 when a letter from a to f follows, since a hexadecimal escape would take that
// letter as another digit.
std::string CountBlock(int read, int eliminated, int unauthorised, int kept, int missing, bool fr = true) {
  char text[600];
  if (fr)
    std::snprintf(text, sizeof text,
                  " \r\nNOMBRE DE SUJETS LUS ............................%10d\r\n"
                  "  \"    \"    \"    ELIMINES .......................%10d\r\n"
                  "  \"    \"    \"    dont pour valeurs NON AUTORISEES       %10d\r\n"
                  "  \"    \"    \"    GARDES .........................%10d\r\n"
                  "  \"    \"    \"    dont avec donn\xe9" "es MANQUANTES ...       %10d\r\n \r\n",
                  read, eliminated, unauthorised, kept, missing);
  else
    std::snprintf(text, sizeof text,
                  " \r\nNUMBER OF SUBJECTS READ .........................%10d\r\n"
                  "  \"    \"     \"     SKIPPED ......................%10d\r\n"
                  "  \"    \"     \"       due to UNAUTHORIZED values .       %10d\r\n"
                  "  \"    \"     \"     KEPT .........................%10d\r\n"
                  "  \"    \"     \"       with MISSING data ..........       %10d\r\n \r\n",
                  read, eliminated, unauthorised, kept, missing);
  return text;
}

// SEXE then AGE, one subject a line. The third line has the code 3, which is not in the list 1, 2,
// and the fourth the age 0, declared as missing; the ages 18 and 99 lie exactly on the limits.
const std::string kTenSubjects = "1 25\r\n2 30\r\n3 40\r\n1 0\r\n2 18\r\n1 99\r\n2 50\r\n1 60\r\n2 70\r\n1 80\r\n";

TEST_F(DataPass, TenSubjectsCountedAndHandedOver) {
  Put("data.don", kTenSubjects);
  const std::string table = "$OBJETS NOMS=SEXE,AGE; MINIMUM(AGE)=18; MAXIMUM(AGE)=99; MANQUANT(AGE)=0;";
  const auto kept = Kept("$PROB OBJETS=2; FICHIER=data.don; BREF;\r\n" + table +
                         "\r\n$CATEG CODES(SEXE)=1,2;$/\r\n$STOP$/\r\n");
  // Ten read and two eliminated: subject 3 for its code, subject 4 for its missing age. Only the
  // first of them counts as unauthorised, and no kept subject has a missing value.
  EXPECT_TRUE(Has(last.listing, CountBlock(10, 2, 1, 8, 0))) << last.listing;
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(kept[0].size(), 8u);
  // Ranks number the subjects read, not those kept, so 3 and 4 leave a gap.
  const int32_t ranks[] = {1, 2, 5, 6, 7, 8, 9, 10};
  const double sexes[] = {1, 2, 2, 1, 2, 1, 2, 1};
  const double ages[] = {25, 30, 18, 99, 50, 60, 70, 80};
  for (std::size_t s = 0; s < 8; ++s) {
    EXPECT_EQ(kept[0][s].rank, ranks[s]);
    // Without a label object the label is the rank on 8 digits. Seven zeros and "1" make 8
    // characters; with "10" they make 9, so one zero is cut off and "00000010" remains.
    EXPECT_EQ(kept[0][s].label, (std::string("0000000") + std::to_string(ranks[s])).substr(ranks[s] == 10 ? 1 : 0));
    // Without a frequency object each subject weighs 1.
    EXPECT_EQ(kept[0][s].frequency, 1.0);
    EXPECT_EQ(kept[0][s].values, (std::vector<double>{sexes[s], ages[s]}));
  }
  // The limits are inclusive: 18 and 99 stay as values and become the extremes of AGE.
  EXPECT_EQ(stage.ymin, (std::vector<double>{1, 18}));
  EXPECT_EQ(stage.ymax, (std::vector<double>{2, 99}));
  EXPECT_EQ(stage.calls, "DR");

  // Subjects with a missing value kept: the age 0 counts as missing.
  const auto incomplete = Kept("$PROB OBJETS=2; FICHIER=data.don; BREF;\r\n" + table +
                               "\r\n NOCOMPLETS;\r\n$CATEG CODES(SEXE)=1,2;$/\r\n$STOP$/\r\n");
  // The subject of age 0 moves from the eliminated to the kept and is counted there as missing;
  // the code 3 still eliminates its subject.
  EXPECT_TRUE(Has(last.listing, CountBlock(10, 1, 1, 9, 1))) << last.listing;
  ASSERT_EQ(incomplete[0].size(), 9u);
  // Index 2 is the subject of rank 4, since rank 3 is gone. Its 0 has been replaced by the common
  // missing code.
  EXPECT_EQ(incomplete[0][2].values, (std::vector<double>{1, M}));
  // The minimum remains 18, so the missing age entered neither as 0 nor as its replacement.
  EXPECT_EQ(stage.ymin, (std::vector<double>{1, 18}));

  // The same problem with the keywords of the English build must give the same five counts.
  Kept("$PROB OBJECTS=2; FILE=data.don; BRIEF;\r\n$OBJECTS NAMES=SEX,AGE; MINIMUM(AGE)=18; MAXIMUM(AGE)=99; "
       "MISSING(AGE)=0;\r\n$CATEG CODES(SEX)=1,2;$/\r\n$STOP$/\r\n",
       EngineLanguage::English);
  EXPECT_TRUE(Has(last.listing, CountBlock(10, 2, 1, 8, 0, false))) << last.listing;
}

TEST_F(DataPass, FreeFormatValues) {
  struct Case {
    const char* data;
    std::vector<double> values;
  };
  // An empty place between two commas is missing, and a slash ends the subject with its remaining
  // values missing. 3*0 stands for three zeros. A subject runs over as many lines as it needs: the
  // fourth case takes 1, 2, 3, 4 from three lines and drops the 5.
  const Case cases[] = {
      {"1 2 ,, 4\r\n", {1, 2, M, 4}},
      {"1 2 /\r\n", {1, 2, M, M}},
      {"3*0 7\r\n", {0, 0, 0, 7}},
      {"1\r\n2\r\n3 4 5\r\n", {1, 2, 3, 4}},
      {"1,2,3,4 9 9\r\n", {1, 2, 3, 4}},
      {"1 2 3 1E306\r\n", {1, 2, 3, M}},
  };
  for (const Case& c : cases) {
    Put("data.don", c.data);
    // NOCOMPLETS keeps subjects with missing values; without it the rows holding M would be
    // eliminated and nothing could be compared.
    const auto values = Values("$PROB OBJETS=4; FICHIER=data.don; $OBJETS NOCOMPLETS;$/\r\n$STOP$/\r\n");
    ASSERT_EQ(values.size(), 1u) << c.data << last.log;
    EXPECT_EQ(values[0], c.values) << c.data;
  }
  // One subject a line: the rest of a subject's last line is skipped.
  Put("data.don", "1 2 3\r\n4 5 6\r\n");
  EXPECT_EQ(Values("$PROB OBJETS=2; FICHIER=data.don;$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{1, 2}, {4, 5}}));

  // Texts: a quoted text may hold a blank; an absent one takes the text of
  // the object's missing code.
  Put("data.don", "'A B' 1.5\r\n,2.5\r\n\"L'eau\" 3\r\n");
  const auto texts = Values("$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=T,X; ALPHA=T;$/\r\n$STOP$/\r\n");
  // All three are kept although NOCOMPLETS is not given: the absent text of the second subject
  // does not eliminate it.
  ASSERT_EQ(texts.size(), 3u) << last.log;
  EXPECT_TRUE(SameBytes(texts[0][0], Text("A B     ")));
  EXPECT_EQ(texts[0][1], 1.5);
  const tarvo::fio::Value missing(M);
  // The expected text comes from the runtime's own list-directed writing of M, not from a literal.
  // The eight blanks added make sure that Text finds 8 characters whatever the length of that
  // writing.
  const std::string code = tarvo::fio::ListRecord(std::span<const tarvo::fio::Value>(&missing, 1)) + "        ";
  EXPECT_TRUE(SameBytes(texts[1][0], Text(code.c_str())));
  EXPECT_EQ(texts[1][1], 2.5);
  EXPECT_TRUE(SameBytes(texts[2][0], Text("L'eau   ")));
}

TEST_F(DataPass, MissingLimitsCodesAndBounds) {
  // X: MINIMUM 5, MAXIMUM 50; C: codes 1, 2 and missing code 9; B: bounds 10, 20.
  const std::string program =
      "$PROB OBJETS=3; FICHIER=data.don; BREF; $OBJETS NOMS=X,C,B;\r\n"
      " MINIMUM(X)=5; MAXIMUM(X)=50; MANQUANT(C)=9; NOCOMPLETS;\r\n$CATEG CODES(C)=1,2; BORNES(B)=10,20;$/\r\n$STOP$/\r\n";
  // Each value is on a limit or just beyond one: 5 and 50 are inside for X, 4.999 and 50.001
  // outside, and 10 and 20 are the bounds of B themselves.
  Put("data.don", "5 1 10\r\n4.999 2 10.5\r\n50 9 25\r\n50.001 3 1\r\n7 1 20\r\n");
  const auto values = Values(program);
  ASSERT_EQ(values.size(), 4u) << last.listing;
  // B is replaced by the number of its class. A value equal to a bound belongs to the class below
  // it: 10 gives 1, 10.5 and 20 give 2, 25 gives 3.
  EXPECT_EQ(values[0], (std::vector<double>{5, 1, 1}));
  // 4.999 is under the minimum, which makes the value missing but does not eliminate the subject.
  EXPECT_EQ(values[1], (std::vector<double>{M, 2, 2}));
  EXPECT_EQ(values[2], (std::vector<double>{50, M, 3}));
  // The fourth row is the fifth subject read, as the one with the code 3 was dropped.
  EXPECT_EQ(values[3], (std::vector<double>{7, 1, 2}));
  // The code 3 is unauthorised, the code 9 missing; the subject eliminated
  // for its code 3 kept its extreme of X (50.001 is missing, no update).
  EXPECT_TRUE(Has(last.listing, CountBlock(5, 1, 1, 4, 2))) << last.listing;
  // Category objects have the extremes of their category numbers, and missing values take no part:
  // X goes from 5 to 50 though two of its five values were out of limits.
  EXPECT_EQ(stage.ymin, (std::vector<double>{5, 1, 1}));
  EXPECT_EQ(stage.ymax, (std::vector<double>{50, 2, 3}));

  // Texts as categories are compared by their bytes; a text not among them
  // is unauthorised.
  Put("data.don", "OUI 1\r\nNON 2\r\n'A,B' 3\r\nPEUT 4\r\n");
  // The quotes in the list keep the comma inside the third text; without them it would separate
  // two categories. Each text is replaced by its place in the list, so OUI becomes 1 and 'A,B'
  // becomes 3.
  const auto texts = Values("$PROB OBJETS=2; FICHIER=data.don; BREF; $OBJETS NOMS=R,X;\r\n"
                            "$CATEG TEXTES(R)=OUI,NON,'A,B';$/\r\n$STOP$/\r\n");
  EXPECT_EQ(texts, (std::vector<std::vector<double>>{{1, 1}, {2, 2}, {3, 3}}));
  EXPECT_TRUE(Has(last.listing, CountBlock(4, 1, 1, 3, 0))) << last.listing;
}

TEST_F(DataPass, StatusRankLabelFrequencyAndTransformations) {
  Put("data.don", "1 2\r\n2 3\r\n3 4\r\n4 5\r\n");
  // Status 0: saved, not kept; -1: neither.
  const auto kept = Kept(
      "$PROB OBJETS=2; FICHIER=data.don; BREF; $OBJETS NOMS=X,F; FREQUENCE=F;\r\n"
      "$TRAN if(X=2)then &ETAT=0; endif; if(X=3)then &ETAT=-1; endif;\r\n"
      "$SAUV FICHIER=s.don;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(kept.size(), 1u) << last.log;
  ASSERT_EQ(kept[0].size(), 2u);
  EXPECT_EQ(kept[0][0].rank, 1);
  // The weight is the value of F for this subject, 2 on the first line of data.
  EXPECT_EQ(kept[0][0].frequency, 2.0);
  EXPECT_EQ(kept[0][1].rank, 4);
  EXPECT_EQ(kept[0][1].label, "00000004");
  // F has left the used objects by serving as the frequency, so X alone is handed over.
  EXPECT_EQ(kept[0][1].values, (std::vector<double>{4}));
  // A status of 0 or -1 counts as eliminated but not as unauthorised.
  EXPECT_TRUE(Has(last.listing, CountBlock(4, 2, 0, 2, 0))) << last.listing;
  EXPECT_TRUE(Has(last.log, " \r\n--- Ex\xe9" "cution des Transformations ---\r\n")) << last.log;
  std::istringstream savedFile(Read("s.don"));
  std::vector<double> saved;
  // Extraction skips blanks and line ends alike, so the check rests on the numbers saved and their
  // order, not on their layout.
  for (double x; savedFile >> x;) saved.push_back(x);
  // Three subjects of two objects: 2 3 is saved although it was not kept, 3 4 is absent.
  EXPECT_EQ(saved, (std::vector<double>{1, 2, 2, 3, 4, 5}));

  // A temporary object keeps the previous subject's value until it is set;
  // the added object too.
  Put("data.don", "2\r\n1\r\n2\r\n");
  // T starts at 0, so the first subject gets Y=0. The second sets T to 5 and the third, which does
  // not, still finds 5.
  EXPECT_EQ(Values("$PROB OBJETS=1; ADD=1; FICHIER=data.don; $OBJETS NOMS=X,Y;\r\n"
                   "$TRAN if(X=1)then T=5; endif; Y=T;$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{2, 0}, {1, 5}, {2, 5}}));

  // A label object gives the label, 8 characters; rank 12 without one.
  std::string twelve;
  // Lines "L1 1" to "L12 12": twelve subjects, so that both a label and a rank of more than one
  // digit are seen.
  for (int i = 1; i <= 12; ++i) twelve += "L" + std::to_string(i) + " " + std::to_string(i) + "\r\n";
  Put("data.don", twelve);
  const auto labelled = Kept("$PROB OBJETS=2; FICHIER=data.don; $OBJETS NOMS=L,X; LABEL=L;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(labelled[0].size(), 12u) << last.log;
  EXPECT_EQ(labelled[0][11].label, "L12     ");
  // The first column holds letters and must be declared as text, here by its number, even when it
  // is not the label.
  const auto ranked = Kept("$PROB OBJETS=2; FICHIER=data.don; $OBJETS ALPHA=1;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(ranked[0][11].label, "00000012");

  // Two run-time errors give the summary on the listing and in the log.
  Put("data.don", "-1\r\n-2\r\n3\r\n");
  // LOG fails for -1 and -2 and succeeds for 3, hence the 2 in the summary.
  Kept("$PROB OBJETS=1; FICHIER=data.don; $TRAN Y=LOG(X001);$/\r\n$STOP$/\r\n");
  const std::string summary = " --- Au moins     2 ERREURS lors des transformations.";
  // The form feed after the summary shows that nothing else of this problem follows it on the
  // page.
  EXPECT_TRUE(Has(last.listing, " \r\n" + summary.substr(1) + "\r\n\fPage")) << last.listing;
  EXPECT_TRUE(Has(last.log, "{\r\n \r\n" + summary.substr(1) + "\r\n}\r\n")) << last.log;
  Kept("$PROB OBJECTS=1; FILE=data.don; $TRAN Y=LOG(X001);$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(last.log, "{\r\n \r\n--- At least     2 ERRORS in transformations.\r\n}\r\n")) << last.log;
}

TEST_F(DataPass, SubjectsAskedAndTheFileReadOn) {
  Put("data.don", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  // Three problems share one file. The first stops after 3 of the 5 lines, the second reads on
  // from there, and the third goes back to the first line.
  const auto kept = Kept("$PROB OBJETS=1; FICHIER=data.don; SUJETS=3;$/\r\n"
                         "$PROB OBJETS=1; FICHIER=data.don; NOREMBOBINE; SUJETS=10;$/\r\n"
                         "$PROB OBJETS=1; FICHIER=data.don; REMBOBINE; SUJETS=2;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(kept.size(), 3u) << last.log;
  EXPECT_EQ(kept[0].size(), 3u);
  // Ten subjects were asked for and two were left; reaching the end of the file is no error.
  ASSERT_EQ(kept[1].size(), 2u);
  EXPECT_EQ(kept[1][0].values[0], 4.0);
  // Ranks start again at 1 in each problem, even when the file is read on: the value 4 belongs to
  // rank 1.
  EXPECT_EQ(kept[1][0].rank, 1);
  EXPECT_EQ(kept[2].size(), 2u);
  EXPECT_EQ(kept[2][0].values[0], 1.0);
  EXPECT_TRUE(Has(last.listing, CountBlock(2, 0, 0, 2, 0))) << last.listing;
}

TEST_F(DataPass, EditFormatAndBinaryData) {
  Put("data.don", "ABCDEFGHIJ 1.5\r\nXY         2.5\r\n");
  // An A10 field is wider than the 8 bytes of a text value and keeps its rightmost characters, so
  // ABCDEFGHIJ loses A and B. The decimal point present in the data overrides the one implied by
  // F5.1.
  const auto texts = Values("$PROB OBJETS=2; FICHIER=data.don; FORMAT='(A10,F5.1)';$/\r\n$STOP$/\r\n");
  ASSERT_EQ(texts.size(), 2u) << last.log;
  EXPECT_TRUE(SameBytes(texts[0][0], Text("CDEFGHIJ")));
  EXPECT_EQ(texts[0][1], 1.5);
  EXPECT_TRUE(SameBytes(texts[1][0], Text("        ")));  // the rightmost 8 of "XY" and 8 blanks

  // No decimal point in the data: F4.1 puts one before the last digit, so 11 reads as 1.1. The
  // slash in the format takes the last two objects from the next line, two lines a subject.
  Put("data.don", "  11  12\r\n  13  14\r\n  21  22\r\n  23  24\r\n");
  EXPECT_EQ(Values("$PROB OBJETS=4; FICHIER=data.don; FORMAT='(2F4.1/2F4.1)';$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{1.1, 1.2, 1.3, 1.4}, {2.1, 2.2, 2.3, 2.4}}));

  // In binary each subject is one unformatted record, of 8-byte reals for BIN and 4-byte reals for
  // SBIN.
  Put("data.bin", Fields().d({1, 2}).record() + Fields().d({3, 4}).record());
  EXPECT_EQ(Values("$PROB OBJETS=2; FICHIER=data.bin; FORMAT=BIN;$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
  // 1.5 and 0.25 are exact in single precision, so they can be compared for equality after
  // widening.
  Put("data.bin", Fields().f({1.5f, 2}).record() + Fields().f({0.25f, 4}).record());
  EXPECT_EQ(Values("$PROB OBJETS=2; FICHIER=data.bin; FORMAT=SBIN;$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{1.5, 2}, {0.25, 4}}));

  // NaN in binary data counts as missing.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Put("data.bin", Fields().d({nan, 2}).record() + Fields().d({3, 4}).record());
  EXPECT_EQ(Values("$PROB OBJETS=2; FICHIER=data.bin; FORMAT=BIN;$/\r\n$STOP$/\r\n"),
            (std::vector<std::vector<double>>{{3, 4}}));
  // The NaN eliminates its subject as an incomplete one: it is not counted as unauthorised.
  EXPECT_TRUE(Has(last.listing, CountBlock(2, 1, 0, 1, 0))) << last.listing;
}

TEST_F(DataPass, EditFormatSave) {
  Put("data.don", "L1 1 2.5\r\nL2 2 3.5\r\n");
  // The label under A, the numbers under F.
  Kept("$PROB OBJETS=3; FICHIER=data.don; $OBJETS NOMS=L,X,Y; LABEL=L;\r\n"
       "$SAUV FICHIER=s.don; FORMAT='(A8,2F5.1)'; OBJETS=L,X,Y;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(last.status, 0) << last.log;
  // A8 pads L1 to 8 characters and each F5.1 takes 5, so 1.0 ends in column 13.
  EXPECT_EQ(Read("s.don"), "L1        1.0  2.5\r\nL2        2.0  3.5\r\n");

  // A number under A: the save stops in words, in the build's language, and
  // the subjects still reach the analysis.
  struct Case {
    EngineLanguage language;
    std::string program, message;
  } cases[] = {
      {EngineLanguage::French,
       "$PROB OBJETS=3; FICHIER=data.don; $OBJETS NOMS=L,X,Y; LABEL=L;\r\n"
       "$SAUV FICHIER=a8.don; FORMAT='(A8,(T9,4G15.7))'; OBJETS=X,Y;$/\r\n$STOP$/\r\n",
       " \r\n*** ERREUR. Le FORMAT ne peut pas \xe9" "crire les objets sauvegard\xe9s:\r\n(A8,(T9,4G15.7))\r\n"
       "Un objet texte (ALPHA, LABEL) s'\xe9" "crit avec A, un nombre avec F, E, D ou G.\r\n"
       "==> La sauvegarde est arr\xea" "t\xe9" "e.\r\n"},
      {EngineLanguage::English,
       "$PROB OBJECTS=3; FILE=data.don; $OBJECTS NAMES=L,X,Y; LABEL=L;\r\n"
       "$SAVE FILE=a8.don; FORMAT='(A8,(T9,4G15.7))'; OBJECTS=X,Y;$/\r\n$STOP$/\r\n",
       " \r\n*** ERROR. The FORMAT cannot write the objects saved:\r\n(A8,(T9,4G15.7))\r\n"
       "A text object (ALPHA, LABEL) is written with A, a number with F, E, D or G.\r\n"
       "==> The save is stopped.\r\n"},
  };
  // In both programs X is the first object saved and falls on A8. The run must still end with
  // status 0 and hand both subjects over.
  for (const Case& c : cases) {
    const auto kept = Kept(c.program, c.language);
    EXPECT_EQ(last.status, 0) << last.log;
    ASSERT_EQ(kept.size(), 1u) << last.log;
    EXPECT_EQ(kept[0].size(), 2u);
    // The log puts an error between single braces, while the listing shows the bare message.
    EXPECT_TRUE(Has(last.log, "{\r\n" + c.message + "}\r\n")) << last.log;
    EXPECT_TRUE(Has(last.listing, c.message)) << last.listing;
    // The refused save leaves no part of a record in its file.
    EXPECT_EQ(Read("a8.don"), "");
  }
}

TEST_F(DataPass, UnreadableRecordsEndTheReadingWithAWarning) {
  struct Case {
    const char* file;
    std::string bytes;
    const char* format;
    // The subjects kept before the stop, then the subject and the record that the warning names.
    int32_t kept, rank, record;
  };
  // Letters where a number is due, a subject cut by the end of the file, formats that cannot read
  // the numbers, and a binary record of two reals for three objects. The two faulty formats fail
  // at the first subject, so none is kept; the others keep the first and stop at the second.
  const Case cases[] = {
      {"data.don", "1 2 3\r\n1 abc 3\r\n4 5 6\r\n", "LIBRE", 1, 2, 2},
      {"data.don", "1 2 3\r\n4 5\r\n", "LIBRE", 1, 2, 2},
      {"data.don", "1 2 3\r\n4 5 6\r\n", "'(1X)'", 0, 1, 1},
      {"data.don", "1 2 3\r\n4 5 6\r\n", "'(3F2.x)'", 0, 1, 1},
      {"data.don", "   1   2   3\r\n   4   x   6\r\n", "'(3F4.0)'", 1, 2, 2},
      {"data.don", "'T' 2 3\r\n'U' x 3\r\n", "LIBRE", 1, 2, 2},
      {"data.bin", Fields().d({1, 2, 3}).record() + Fields().d({1, 2}).record(), "BIN", 1, 2, 2},
      {"data.bin", Fields().d({1, 2, 3}).record() + "\x18\0\0\0abc", "BIN", 1, 2, 2},
  };
  for (const Case& c : cases) {
    Put(c.file, c.bytes);
    // Of these data only the case with quoted texts contains a capital T, so it alone gets its
    // first object declared as text.
    const std::string alpha = std::string(c.bytes).find('T') != std::string::npos ? " $OBJETS ALPHA=1;" : "";
    const auto kept = Kept(std::string("$PROB OBJETS=3; FICHIER=") + c.file + "; FORMAT=" + c.format + ";" + alpha +
                           "$/\r\n$STOP$/\r\n");
    // Stopping the reading is a warning, not a failure of the run.
    EXPECT_EQ(last.status, 0);
    char warning[300];
    std::snprintf(warning, sizeof warning,
                  " \r\n*** ATTENTION. Lecture des donn\xe9" "es arr\xeat\xe9" "e au sujet%10d\r\n"
                  "==> enregistrement%10d illisible ou incomplet; les sujets pr\xe9" "c\xe9" "dents sont gard\xe9s.\r\n",
                  c.rank, c.record);
    EXPECT_TRUE(Has(last.listing, warning)) << c.format << "\n" << last.listing;
    // Warnings stand between double braces in the log, errors between single ones.
    EXPECT_TRUE(Has(last.log, std::string("{{\r\n") + warning + "}}\r\n")) << c.format << "\n" << last.log;
    // With no subject kept the analysis is not called and there is no first problem to look into.
    const std::size_t kept0 = kept.empty() ? 0 : kept[0].size();
    EXPECT_EQ(kept0, static_cast<std::size_t>(c.kept)) << c.format;
  }
  Put("data.don", "1 2 3\r\n4 5\r\n");
  Kept("$PROB OBJECTS=3; FILE=data.don;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(last.log, "{{\r\n \r\n*** WARNING. Data reading stopped at subject         2\r\n"
                            "==> record         2 unreadable or incomplete; the preceding subjects are kept.\r\n}}\r\n"))
      << last.log;
  // An end of file between subjects is the normal end, blank lines and all.
  Put("data.don", "1 2 3\r\n\r\n  \r\n");
  Kept("$PROB OBJETS=3; FICHIER=data.don;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(last.log, "ATTENTION")) << last.log;
  // One subject is counted: the blank lines after it neither start a second one nor count as an
  // incomplete one.
  EXPECT_TRUE(Has(last.listing, CountBlock(1, 0, 0, 1, 0))) << last.listing;
}

}  // namespace
