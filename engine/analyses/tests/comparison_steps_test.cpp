// The comparisons of a paragraph, run through the entry with the paragraph's
// reader, the formula processing and the analysis standing in for the
// routines that fill them.
#include <string>
#include <vector>

#include "engine/analyses/tests/analysis_fixture.h"
#include "engine/language/file_opening.h"

namespace {

using tarvo::dirst;
using tarvo::popts;
using tarvo::runst;

const std::string kProgram = "$PROB OBJETS=1; FICHIER=data.don;$/\r\n$PLAN;$/\r\n";
const std::string kComparisons = "$COMP;$/\r\n";
const std::string kStop = "$STOP$/\r\n";

// What the stand-ins are told to do and what they saw.
struct Script {
  std::vector<std::string> formulas;  // lines of the formula table; none: vectors
  // With vectors, cmpdl is the number of degrees of freedom the comparison arrives with; 0 makes
  // it go unprocessed.
  std::int32_t cmpdl = 2, prodfl = 1, specfl = 1, nrabs = 0;
  std::vector<double> abscissae;
  // formulasGiven is set by the reader, not by tests. Left over from an earlier run, it would keep
  // new formulas out of the table.
  bool bayes = false, rewind = false, formulasGiven = false;
  std::vector<std::int32_t> failing;  // formula lines that fail
  std::int32_t ncocc = 1;
  // Seen: the formula calls (line, length) and the analyses.
  std::vector<std::pair<std::int32_t, std::int32_t>> formulaCalls;
  // One analysis as it was called. The two flags tell which weight arrays were passed, the
  // design's own or others.
  struct Analysis {
    std::int32_t df, byformula, same, count;
    bool groupSizes, occasionWeights;
  };
  std::vector<Analysis> analyses;
};
Script script;

void ReadComparisons(std::int32_t, std::int32_t&, std::int32_t& err) {
  err = 0;
  // The formulas are given by the first paragraph; the later ones keep the mode.
  dirst.frmmod = script.formulas.empty() ? 0 : 1;
  // Filling the table again in a second paragraph would wipe the marks on the lines already used,
  // and they would run twice.
  for (std::size_t l = 0; l < script.formulas.size() && !script.formulasGiven; ++l) {
    runst.frmtab[l] = script.formulas[l];
    runst.frmtab[l].resize(255, ' ');
  }
  script.formulasGiven = true;
  dirst.cmpdl = script.cmpdl;
  popts.prodfl = script.prodfl;
  popts.specfl = script.specfl;
  dirst.nrabs = static_cast<std::int32_t>(script.abscissae.size());
  // The abscissae count from 1 in the engine and from 0 in the script.
  for (std::size_t k = 0; k < script.abscissae.size(); ++k) dirst.rabsc[k + 1] = script.abscissae[k];
  if (script.bayes) {
    // The file is opened by the first paragraph only; opening it again with Replace would lose the
    // records already written.
    if (!tarvo::fio::units().isOpen(90)) tarvo::fio::units().open(90, "b.bay", tarvo::fio::OpenStatus::Replace);
    runst.bayunt = 90;
    runst.bayfil = "b.bay";
    runst.bayfil.resize(tarvo::kFileNameLength, ' ');
    popts.bayfl = 1;
    popts.bayrew = script.rewind ? 1 : 0;
  }
  popts.cmptit = "Titre";
  popts.cmptit.resize(72, ' ');
}

void Formula(std::int32_t line, std::int32_t length, tarvo::FormulaWork& work, std::int32_t& err) {
  script.formulaCalls.push_back({line, length});
  // Lines are numbered from 1, in the failing list as in the recorded calls.
  err = std::find(script.failing.begin(), script.failing.end(), line) != script.failing.end() ? 1 : 0;
  work.df = line;
  popts.cmptit = "Formule " + std::to_string(line);
  popts.cmptit.resize(72, ' ');
  tarvo::cmpst.ncocc = script.ncocc;
}

void AnalyseComparison(std::int32_t df, std::int32_t byformula, const tarvo::FormulaWork&, const double* wgrp,
             const double* wocc, std::int32_t& same, std::int32_t&, std::int32_t& err) {
  // The arrays are recognised by address, not by content, so a copy with equal values would count
  // as different. The value of same is the one received on entry.
  script.analyses.push_back({df, byformula, same, popts.cmpcnt, wgrp == tarvo::ag.data(), wocc == tarvo::at.data()});
  err = 0;
}

class Comparisons : public tarvo::testing::AnalysisRun {
 protected:
  void SetUp() override {
    AnalysisRun::SetUp();
    script = Script{};
    tarvo::analysisSeams.ZepCom = ReadComparisons;
    tarvo::analysisSeams.ZepFor = Formula;
    tarvo::analysisSeams.ZepY = AnalyseComparison;
  }
};

TEST_F(Comparisons, FormulasRunOnceEach) {
  // "A (B) 1" reaches the formula routine as "A(B1", length 4. The second line is reduced to
  // nothing but is still called, with length 0.
  script.formulas = {"A (B) 1", " ) ) ", "C2"};
  script.failing = {2};
  const Run run = Analyse(kProgram + kComparisons + kComparisons + kStop);
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{1});
  // Blanks and ")" are taken out; the second paragraph finds every line used.
  EXPECT_EQ(script.formulaCalls, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}, {2, 0}, {3, 2}}));
  EXPECT_TRUE(Has(run.listing, " \r\n--- Comparaison entr\xe9" "e par formule: \r\nA(B1\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "formule: \r\n\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, " \r\n... Groupes  : Equipond\xe9ration           Occasions: Liste de poids       \r\n"))
      << run.listing;
  EXPECT_TRUE(Has(run.log, "{\r\n \r\n==> Cette comparaison n'est pas trait\xe9" "e.\r\n}\r\n")) << run.log;
  ASSERT_EQ(script.analyses.size(), 2u);
  EXPECT_EQ(script.analyses[0].df, 1);
  EXPECT_EQ(script.analyses[0].count, 1);
  EXPECT_EQ(script.analyses[0].same, 0);
  EXPECT_FALSE(script.analyses[0].groupSizes);  // equal weights: the vector of ones
  EXPECT_TRUE(script.analyses[0].occasionWeights);
  EXPECT_EQ(script.analyses[1].df, 3);
  EXPECT_EQ(script.analyses[1].count, 2);  // the failed formula takes no number
  EXPECT_EQ(script.analyses[1].same, 1);   // after a product treated with as many occasion contrasts
  // The null hypothesis of the comparison of one degree of freedom only.
  EXPECT_EQ(run.listing.find("Hypoth\xe8se nulle:"), run.listing.rfind("Hypoth\xe8se nulle:"));
  // The equality above would also hold if the heading were missing altogether; this check proves
  // it is there.
  EXPECT_TRUE(Has(run.listing, " \r\n... Hypoth\xe8se nulle:\r\nX001    =  0.000000    \r\n")) << run.listing;
  // A used line is marked with "#" in its first column, which is how the second paragraph knows to
  // pass it over.
  EXPECT_EQ(runst.frmtab[2][0], '#');
}

TEST_F(Comparisons, AllHundredFormulaLines) {
  script.formulas.assign(100, "A1");
  Analyse(kProgram + kComparisons + kStop);
  // The table must be used up to its last line; a loop ending one short would give 99 calls.
  EXPECT_EQ(script.formulaCalls.size(), 100u);
  EXPECT_EQ(script.analyses.back().count, 100);
}

TEST_F(Comparisons, VectorsInBothBuilds) {
  const struct {
    tarvo::EngineLanguage language;
    std::string program, heading, note;
  } cases[] = {
      {tarvo::EngineLanguage::French, kProgram,
       " \r\n--- Comparaison entr\xe9" "e par vecteurs.\r\n \r\n... La comparaison est de type PRODUIT   \r\n"
       "                   et a   2 degr\xe9(s) de liberte.\r\n... N.B. La comparaison ADJOINTE met en jeu "
       "l'ENSEMBLE des GROUPES.\r\n \r\n... Groupes  : ",
       "==> Cette comparaison n'est pas trait\xe9" "e."},
      {tarvo::EngineLanguage::English, "$PROB OBJECTS=1; FILE=data.don;$/\r\n$DESIGN;$/\r\n",
       " \r\n--- Comparison specified by vectors. \r\n \r\n... The comparison is of the PRODUCT type\r\n"
       "                   and has   2 degree(s) of freedom.\r\n... Note. The ASSOCIATED comparison involves ALL "
       "GROUPS.\r\n \r\n... Groups   : ",
       "==> This comparison was not processed."}};
  for (const auto& c : cases) {
    script = Script{};
    // specfl at 0 brings the note on the associated comparison into the expected heading of both
    // languages.
    script.specfl = 0;
    const Run run = Analyse(c.program + kComparisons + kStop, c.language);
    EXPECT_TRUE(Has(run.listing, c.heading)) << run.listing;
    ASSERT_EQ(script.analyses.size(), 1u);
    EXPECT_EQ(script.analyses[0].df, 2);
    EXPECT_EQ(script.analyses[0].byformula, 0);
    // The choice is the reverse of the formula test: here the groups get the design's array and
    // the occasions do not.
    EXPECT_TRUE(script.analyses[0].groupSizes);
    EXPECT_FALSE(script.analyses[0].occasionWeights);
    // The script's default of 2 degrees of freedom is too many for a printed null hypothesis.
    EXPECT_FALSE(Has(run.listing, "nulle:") || Has(run.listing, "Null hypothesis:")) << run.listing;
    // Without degrees of freedom the comparison is reported and the stage goes on.
    script = Script{};
    script.cmpdl = 0;
    const Run none = Analyse(c.program + kComparisons + kStop, c.language);
    EXPECT_TRUE(Has(none.log, c.note)) << none.log;
    EXPECT_TRUE(script.analyses.empty());
    // An unprocessed comparison is no failure of the run: the status is 1, as after a normal one.
    EXPECT_EQ(stage.statuses.back(), 1);
  }
}

TEST_F(Comparisons, BayesRecordsOfAProblem) {
  script.formulas = {"A1", "A2"};
  script.bayes = true;
  const Run run = Analyse(kProgram + kComparisons + "$COMP;$/\r\n" + kStop);
  // The second paragraph has no formula left to run.
  const std::string blank(72, ' ');
  // Pads to the 72 columns of a title; the text must not be longer, since the unsigned difference
  // would wrap round.
  const auto title = [](const std::string& text) { return text + std::string(72 - text.size(), ' '); };
  // The problem record comes once, ahead of the first comparison, and the comparisons are numbered
  // in the order they ran.
  EXPECT_EQ(Read("b.bay"), "P001" + blank + "\r\n&001" + title("Formule 1") + "\r\n&002" + title("Formule 2") + "\r\n");
  EXPECT_TRUE(Has(run.log, " \r\nUnit\xe9 de sauvegarde \"Bay\xe9sienne\" ................  90\r\n"
                           "Rembobinage du fichier .......................... Non\r\nNom du fichier de sauvegarde:\r\n"
                           "b.bay\r\n"))
      << run.log;
  // Asked to rewind, the next paragraph writes the problem record again.
  script = Script{};
  // Without formulas the run is in vector mode, so each of the two paragraphs gives one comparison
  // titled "Titre". The number goes on to 002 although the problem record is written again.
  script.bayes = script.rewind = true;
  Analyse(kProgram + kComparisons + kComparisons + kStop);
  EXPECT_EQ(Read("b.bay"), "P001" + blank + "\r\n&001" + title("Titre") + "\r\nP001" + blank + "\r\n&002" + title("Titre") + "\r\n");
}

TEST_F(Comparisons, IdenticalAbscissaeStopTheRun) {
  script.formulas = {"A1"};
  // The two equal values are not neighbours, so comparing each abscissa only with the next would
  // miss them.
  script.abscissae = {1, 2.5, 3, 2.5};
  const Run run = Analyse(kProgram + kComparisons + kStop);
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{-1});
  // The check comes before any formula is processed, and the status -1 ends the run instead of
  // skipping one comparison.
  EXPECT_TRUE(script.formulaCalls.empty());
  EXPECT_TRUE(Has(run.log, "{\r\n \r\n*** ERREUR. Des coefficients de r\xe9gression (RABS)\r\nsont identiques:\r\n"
                           "  1.000000       2.500000       3.000000       2.500000    \r\n}\r\n"))
      << run.log;
  // Distinct abscissae, or vectors, pass.
  script = Script{};
  script.formulas = {"A1"};
  script.abscissae = {1, 2.5, 3};
  Analyse(kProgram + kComparisons + kStop);
  EXPECT_EQ(script.formulaCalls.size(), 1u);
}

}  // namespace
