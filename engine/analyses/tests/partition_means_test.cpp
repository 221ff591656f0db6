// The partition of a comparison, end to end through the engine's entry: part
// weights and means from the data by hand, the least-squares line of the
// occasion means on 1 .. 4 by the normal equations.
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

// Whole comparison programs run over small data files, and pieces of the printed listing are
// compared with values worked out by hand. A test builds a data text and a program text, the
// fixture writes the data and runs the program with the analysis stage, and a substring search
// then looks for blocks of listing lines, so spacing, rulers and line ends count as much as the
// numbers. The parts are either groups measured once or the four occasions of a single group of
// eight subjects.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PartitionRun : public tarvo::testing::RunFixture {
 protected:
  void TearDown() override {
    // The seams are global, so they go back to their defaults here; otherwise hooks left by one
    // run would still be in place for the next test.
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    RunFixture::TearDown();
  }
  // The data must be stored under this name before the run, because the programs built by
  // OneFactor read data.don.
  Run Analyse(const std::string& data, const std::string& program, EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    return RunProgram(program, language, &tarvo::ZepStage());
  }
};

// The groups sum to 20.2, 33.4 and 28.0 over 4, 5 and 6 subjects, hence the means 5.05, 6.68 and
// 4.666667 expected below.
const std::string kD1 = "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
                        "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";
// All eight subjects are in group 1; the four columns sum to 80, 86, 87 and 94.
const std::string kD2 = "1 10 11 11 12\r\n1 9 11 10 10\r\n1 11 10 12 13\r\n1 8 10 9 11\r\n1 10 12 11 11\r\n"
                        "1 12 11 13 12\r\n1 9 9 10 12\r\n1 11 12 11 13\r\n";

// Subjects "group value", two to a group, in k groups.
std::string Groups(int k) {
  std::string data;
  // Group 3, for instance, gets the subjects "3 3.5" and "3 4": the two values differ, so no group
  // has zero variance.
  for (int g = 1; g <= k; ++g) data += std::to_string(g) + " " + std::to_string(g) + ".5\r\n" + std::to_string(g) + " " +
                                       std::to_string(g + 1) + "\r\n";
  return data;
}
// The object count includes GRP, so one dependent needs 2 and four need 5. The design and comp
// texts are pasted inside their paragraphs and must bring their own closing semicolons.
std::string OneFactor(int objects, const std::string& names, const std::string& design, const std::string& comp) {
  return "$PROB OBJETS=" + std::to_string(objects) + "; FICHIER=data.don;\r\n$OBJETS NOMS=GRP," + names +
         ";$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A; " + design + "$/\r\n$COMP PARTITION; TABLE; " + comp + "$/\r\n$STOP$/\r\n";
}
// DEP stays 1 beside this: Y1 to Y4 are one dependent at four occasions. B is the symbol that the
// formulas B and LINB refer to.
const std::string kOccasions = "OCCA=4; OSYM=B;";

TEST_F(PartitionRun, GroupsAsParts) {
  // Unequal groups weighted equally: the weight of a one-cell part is its size.
  const Run run = Analyse(kD1, OneFactor(2, "Y", "", "FORMULES = A;"));
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\n=== PARTITION ===\r\n=================\r\n            \r\n          ---\r\n"
                               " a1       |1|\r\n a2       |2|\r\n a3       |3|\r\n          ---\r\n \r\n"
                               "Moyennes des parties\r\n====================\r\n"
                               "           Part.  1      Part.  2      Part.  3\r\n"
                               "           --------      --------      --------\r\n"
                               "* Poids    4.000000      5.000000      6.000000    \r\n"
                               "Y          5.050000      6.680000      4.666667    \r\n"))
      << run.listing;
  // Nine parts in one column, ten in two.
  Put("data.don", Groups(9));
  const Run nine = Analyse(Groups(9), OneFactor(2, "Y", "", "FORMULES = A;"));
  // With nine parts the numbers take one column and the ruler has three dashes; the tenth part
  // widens both by one and pads the labels, so a1 becomes a01.
  EXPECT_TRUE(Has(nine.listing, "          ---\r\n a1       |1|\r\n")) << nine.listing;
  EXPECT_TRUE(Has(nine.listing, " a9       |9|\r\n          ---\r\n"));
  const Run ten = Analyse(Groups(10), OneFactor(2, "Y", "", "FORMULES = A;"));
  EXPECT_TRUE(Has(ten.listing, "          ----\r\n a01      | 1|\r\n")) << ten.listing;
  EXPECT_TRUE(Has(ten.listing, " a10      |10|\r\n          ----\r\n"));
}

TEST_F(PartitionRun, LineThroughTheOccasionMeans) {
  // Means 10, 10.75, 10.875, 11.75 at 1 .. 4: slope 5.375 / 10 and
  // intercept 10.84375 - 2.5 x 0.5375 = 9.5.
  const Run run = Analyse(kD2, OneFactor(5, "Y1,Y2,Y3,Y4", kOccasions, "FORMULES = LINB;"));
  ASSERT_EQ(run.status, 0) << run.log;
  // Occasion labels are printed downwards, so b1 to b4 appear as a row of b over the digits. The
  // single group has its four cells in parts 1 to 4.
  EXPECT_TRUE(Has(run.listing, "           bbbb\r\n           1234\r\n          ------\r\n a1       |1234|\r\n")) << run.listing;
  // The fitted row is 9.5 + 0.5375 t, for example 10.0375 at t = 1 and 11.65 at t = 4. The literal
  // is split after \xe9 because the following "e" would otherwise be read as another hex digit.
  EXPECT_TRUE(Has(run.listing, "* Poids    8.000000      8.000000      8.000000      8.000000    \r\n"
                               "Y1         10.00000      10.75000      10.87500      11.75000    \r\n"
                               "ajust\xe9" "es   10.03750      10.57500      11.11250      11.65000    \r\n \r\n"
                               "Coefficients du polyn\xf4me ajust\xe9\r\n===============================\r\n"
                               "           degr\xe9  0      degr\xe9  1\r\n           --------      --------\r\n"
                               "Y1         9.500000     0.5375000    \r\n"));
  // The residual of the line: the deviations from it, no polynomial.
  const Run residual = Analyse(kD2, OneFactor(5, "Y1,Y2,Y3,Y4", kOccasions, "FORMULES = -LINB;"));
  ASSERT_EQ(residual.status, 0) << residual.log;
  // These are mean minus fitted value: 10 - 10.0375 = -0.0375, then 10.75 - 10.575 = 0.175, and so
  // on.
  EXPECT_TRUE(Has(residual.listing, "\r\n\xe9" "cart    -0.3750000E-01 0.1750000    -0.2375000     0.1000000    \r\n"))
      << residual.listing;
  EXPECT_FALSE(Has(residual.listing, "Coefficients du polyn\xf4me"));
}

TEST_F(PartitionRun, PartWeightedZero) {
  // The last occasion weighs 0: its part has mean and fitted value 0, and
  // the line goes through the first three means (slope 0.875 / 2).
  const Run run = Analyse(kD2, OneFactor(5, "Y1,Y2,Y3,Y4", kOccasions + " OPOIDS=1,1,1,0;", "FORMULES = LINB;"));
  ASSERT_EQ(run.status, 0) << run.log;
  // The first three means average 10.54167, which is the fitted value at the middle point 2; one
  // slope of 0.4375 either side gives 10.10417 and 10.97917.
  EXPECT_TRUE(Has(run.listing, "* Poids    8.000000      8.000000      8.000000      0.000000    \r\n"
                               "Y1         10.00000      10.75000      10.87500      0.000000    \r\n"
                               "ajust\xe9" "es   10.10417      10.54167      10.97917      0.000000    \r\n"))
      << run.listing;
}

TEST_F(PartitionRun, LongOccasionLabelsAndEnglishTexts) {
  const Run run = Analyse(kD2, OneFactor(5, "Y1,Y2,Y3,Y4", kOccasions + " OLAB=OCCASION,B2,B3,B4;", "FORMULES = B;"));
  ASSERT_EQ(run.status, 0) << run.log;
  // The heading is as deep as the longest label, here the eight letters of OCCASION, and the
  // two-character labels are filled with blanks below.
  EXPECT_TRUE(Has(run.listing, "=================\r\n           OBBB\r\n           C234\r\n           C   \r\n"
                               "           A   \r\n           S   \r\n           I   \r\n           O   \r\n"
                               "           N   \r\n          ------\r\n"))
      << run.listing;

  // RunProgram is called directly here, without Analyse, so the data file has to be put in place
  // first.
  Put("data.don", kD2);
  const Run english = RunProgram("$PROB OBJECTS=5; FILE=data.don;\r\n$OBJECTS NAMES=GRP,Y1,Y2,Y3,Y4;$/\r\n"
                                 "$DESIGN GFAC=1; DEP=1; GSYM=A; OCCA=4; OSYM=B;$/\r\n$COMP PARTITION; FORMULAS = LINB;$/\r\n"
                                 "$STOP$/\r\n",
                                 EngineLanguage::English, &tarvo::ZepStage());
  ASSERT_EQ(english.status, 0) << english.log;
  EXPECT_TRUE(Has(english.listing, "Part means\r\n==========\r\n           Part   1      Part   2")) << english.listing;
  EXPECT_TRUE(Has(english.listing, "* Weight   8.000000"));
  EXPECT_TRUE(Has(english.listing, "\r\nadjusted   10.03750"));
  // The underline is as long as its heading, and the English heading has 35 characters.
  EXPECT_TRUE(Has(english.listing, "Coefficients of adjusted polynomial\r\n" + std::string(35, '=') +
                                       "\r\n           degr.  0      degr.  1\r\n"));
}

}  // namespace
