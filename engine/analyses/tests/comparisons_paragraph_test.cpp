// The comparisons paragraph read from a program run through the entry; the
// formula processing and the analysis are stand-ins that record what the
// paragraph left for them.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/analyses/tests/analysis_fixture.h"

namespace {

using tarvo::popts;

// One subject; one group, two occasions.
const std::string kTwoOccasions = "$PROB OBJETS=3; FICHIER=data.don;$/\r\n$PLAN GFAC=1; DEP=1; OCCA=2;$/\r\n";
const std::string kStop = "$STOP$/\r\n";

struct Seen {
  std::vector<std::string> formulas;
  std::int32_t df = 0, cmpdl = 0, ncgrp = 0, ncocc = 0, nwcols = 0, gpond = 0, opond = 0, limfl = -1, anovfl = -1,
               bayfl = -1, nrabs = 0;
  double garlev = 0;
  std::vector<std::string> descriptions;
  std::vector<double> v, w;
  int analyses = 0;
};
Seen seen;

void Formula(std::int32_t line, std::int32_t length, tarvo::FormulaWork& work, std::int32_t& err) {
  seen.formulas.push_back(tarvo::runst.frmtab[static_cast<std::size_t>(line - 1)].substr(0, length));
  work.df = 1;
  err = 0;
  // The codes are one-based as well and fill eight characters with no terminator, hence the
  // explicit length; a shorter code keeps its trailing blanks.
  for (std::int32_t k = 1; k <= tarvo::dirst.ndesc; ++k)
    seen.descriptions.emplace_back(tarvo::dirst.desccd[static_cast<std::size_t>(k)].data(), 8);

}

// Copies the shared state at the moment of the call, since a later paragraph may change it. A test
// with several paragraphs therefore sees the values of the last one analysed, while the analyses
// counter tells how many got this far.
void Analysis(std::int32_t df, std::int32_t, const tarvo::FormulaWork&, const double*, const double*, std::int32_t&,
              std::int32_t&, std::int32_t& err) {
  using tarvo::cmpst;
  seen.df = df;
  seen.cmpdl = tarvo::dirst.cmpdl;
  seen.ncgrp = cmpst.ncgrp;
  seen.ncocc = cmpst.ncocc;
  seen.nwcols = cmpst.nwcols;
  seen.gpond = tarvo::runst.gpond;
  seen.opond = tarvo::runst.opond;
  seen.limfl = popts.limfl;
  seen.anovfl = popts.anovfl;
  seen.bayfl = popts.bayfl;
  seen.nrabs = tarvo::dirst.nrabs;
  seen.garlev = tarvo::dirst.garlev;
  // Element 0 of v and w is unused, so the copy starts at element 1. The test for an empty vector
  // keeps the start from passing the end.
  seen.v.assign(tarvo::v.begin() + (tarvo::v.empty() ? 0 : 1), tarvo::v.end());
  seen.w.assign(tarvo::w.begin() + (tarvo::w.empty() ? 0 : 1), tarvo::w.end());
  ++seen.analyses;
  err = 0;
}

class ComparisonsParagraph : public tarvo::testing::AnalysisRun {
 protected:
  void SetUp() override {
    AnalysisRun::SetUp();
    seen = Seen{};
    tarvo::analysisSeams.ZepFor = Formula;
    tarvo::analysisSeams.ZepY = Analysis;
  }
  // The paragraph goes between a French design and the stop command, so it needs its own closing
  // "$/". A program in English has to be given whole to Analyse.
  Run Comparisons(const std::string& paragraph, tarvo::EngineLanguage language = tarvo::EngineLanguage::French) {
    return Analyse(kTwoOccasions + paragraph + kStop, language);
  }
  static constexpr const char* kLeftOver = " *** ATTENTION. Ces commandes ne sont pas reconnues:";
};

// The question mark parts the two sides of the formula, while a comma stays inside its side. Once
// formulas are given, PRODUIT is listed among the commands not recognised.
TEST_F(ComparisonsParagraph, FormulasKeepTheirCommasAndLeaveVectorCommandsOver) {
  const Run run = Comparisons("$COMP FORMULES = A ? A1,A2; PRODUIT; GPOND=EFFECTIFS; OPOND=XYZ;$/\r\n");
  EXPECT_EQ(seen.formulas, (std::vector<std::string>{"A", "A1,A2"}));
  EXPECT_EQ(seen.gpond, 2);
  // An unknown weighting only warns and falls back to 1, equal weighting; EFFECTIFS gives 2 just
  // above.
  EXPECT_EQ(seen.opond, 1);
  const std::string weighting = "*** ATTENTION. Le type de PONDeration XYZ             \r\nest inconnu. EQUIPONDERATION est adopt\xe9.";
  EXPECT_TRUE(Has(run.listing, weighting)) << run.listing;
  EXPECT_TRUE(Has(run.log, weighting)) << run.log;
  EXPECT_TRUE(Has(run.listing, std::string(kLeftOver + 1) + "\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "PRODUIT")) << run.listing;
  // A single status of 1 marks a run that reached its normal end, warnings included. The error
  // tests below expect anything but this list.
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{1});
}

TEST_F(ComparisonsParagraph, ProductVectors) {
  const Run run = Comparisons("$COMP PRODUIT; NGCONTRASTES=0; NOCONTRASTES=2; OCOEF=1,-1,1,1; DL=3;$/\r\n");
  EXPECT_EQ(seen.analyses, 1);
  // One group contrast times two occasion contrasts gives 2 degrees of freedom; DL=3 has no say
  // and comes out in the listing below.
  EXPECT_EQ(seen.cmpdl, 2);
  EXPECT_EQ(seen.ncgrp, 1);  // 0 counts as 1
  EXPECT_EQ(seen.nwcols, 2);
  EXPECT_EQ(seen.v, std::vector<double>{1.0});  // one group: no coefficients needed
  // Stored by columns: (1, -1) is the first contrast over the two occasions and (1, 1) the second.
  EXPECT_EQ(seen.w, (std::vector<double>{1, -1, 1, 1}));
  EXPECT_EQ(seen.nrabs, 10000);
  // The literal is cut after \xe9 because the following "e" is a hexadecimal digit and would be
  // taken into the escape.
  EXPECT_TRUE(Has(run.listing, " --- Comparaison entr\xe9" "e par vecteurs.") || Has(run.listing, "--- Comparaison entr\xe9" "e par vecteurs."))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, "                   et a   2 degr\xe9(s) de liberte.")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "DL=3")) << run.listing;  // not read by a product paragraph
}

// Without the product form, DL gives the number of contrasts: DL=2 with one group and two
// occasions needs 1 x 2 x 2 = 4 values in UCOEF.
TEST_F(ComparisonsParagraph, NonProductVectorsAndOptions) {
  const Run run = Comparisons(
      "$COMP NOPRODUIT; DL=2; UCOEF=1,2,3,4; NGCONTRASTES=2;\r\n NOLIMITES; NOVA; GARANTIE=0.95; RABSCISSES=1,2,3; BAYES;$/\r\n");
  EXPECT_EQ(seen.cmpdl, 2);
  EXPECT_EQ(seen.ncgrp, 2);
  EXPECT_EQ(seen.ncocc, 2);
  EXPECT_EQ(seen.nwcols, 2);
  EXPECT_EQ(seen.w, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(seen.limfl, 0);
  // NOVA sets the flag to 1, although its name reads like a negation.
  EXPECT_EQ(seen.anovfl, 1);
  EXPECT_EQ(seen.bayfl, 0);  // no Bayes-results file
  // The number of values given to RABSCISSES, not one of the values; without the command it is
  // 10000, as in the product test.
  EXPECT_EQ(seen.nrabs, 3);
  EXPECT_DOUBLE_EQ(seen.garlev, 0.95);
  EXPECT_TRUE(Has(run.listing, "NGCONTRASTES=2")) << run.listing;
}

// Each form of the paragraph has its own message when its coefficients are absent, and the run
// must end before the analysis is called.
TEST_F(ComparisonsParagraph, MissingCoefficientsStopTheRun) {
  const struct {
    std::string paragraph;
    tarvo::EngineLanguage language;
    std::string message;
  } cases[] = {
      {"$COMP PRODUIT;$/\r\n", tarvo::EngineLanguage::French,
       "*** ERREUR. Ni FORMULE\r\nni COEFFICIENTS de contrastes sur les Occasions\r\n"},
      {"$COMP NOPRODUIT; DL=1;$/\r\n", tarvo::EngineLanguage::French,
       "*** ERREUR. Absence des UCOefficients\r\npour le type \"non-produit\".\r\n"},
      {"$COMP PRODUCT;$/\r\n", tarvo::EngineLanguage::English,
       "*** ERROR. Missing FORMULA\r\nand contrast COEFFICIENTS for Occasions\r\n"}};
  for (const auto& c : cases) {
    // SetUp runs once for the whole test, so both the record and the statuses are cleared for each
    // case; otherwise one case could be judged on what another left.
    seen = Seen{};
    // The problem and design commands have to be in the language of the run, so the English case
    // brings its own.
    const std::string program = c.language == tarvo::EngineLanguage::French
                                    ? kTwoOccasions
                                    : "$PROB OBJECTS=3; FILE=data.don;$/\r\n$DESIGN GFAC=1; DEP=1; OCCA=2;$/\r\n";
    stage.statuses.clear();
    const Run run = Analyse(program + c.paragraph + kStop, c.language);
    EXPECT_TRUE(Has(run.log, c.message)) << run.log;
    EXPECT_EQ(seen.analyses, 0);
    EXPECT_NE(stage.statuses, std::vector<std::int32_t>{1}) << c.paragraph;
  }
}

TEST_F(ComparisonsParagraph, DerivedProtocolFileOnItsDefaultUnit) {
  const Run run = Comparisons("$COMP PFICHIER=Proto.txt; NOPRODUIT; UCOEF=1,1;$/\r\n");
  // Matched as one block, so the order of the lines, the dots and the unit 80 taken without PUNITE
  // are all checked together.
  EXPECT_TRUE(Has(run.listing, "Unit\xe9 de sauvegarde \"Protocole d\xe9riv\xe9\" ..........  80\r\n"
                               "Rembobinage du fichier .......................... Oui\r\n"
                               "Nom du fichier de sauvegarde:\r\nProto.txt\r\nFormat de sauvegarde:\r\n"))
      << run.listing;
}

}  // namespace

namespace {

TEST_F(ComparisonsParagraph, DerivedProtocolFileNamedAgainOrClashing) {
  // A later paragraph naming the open file finds it on its unit: no rewind.
  const Run again = Comparisons("$COMP PFICHIER=Proto.txt; NOPRODUIT; UCOEF=1,1;$/\r\n"
                                "$COMP PFICHIER=Proto.txt; NOPRODUIT; UCOEF=1,1;$/\r\n");
  EXPECT_TRUE(Has(again.listing, "Rembobinage du fichier .......................... Non\r\n")) << again.listing;
  EXPECT_EQ(seen.analyses, 2);

  // Each case asks for a unit or a file that is already in use. The third needs two paragraphs:
  // the first puts Proto.txt on unit 80, the second asks for it on 81.
  const struct {
    std::string paragraph, log;
  } errors[] = {
      {"$COMP PUNITE=1; NOPRODUIT; UCOEF=1,1;$/\r\n", "unit\xe9  1 est d\xe9j\xe0 allou\xe9."},
      // The data file on its own unit: never written over.
      {"$COMP PFICHIER=data.don; NOPRODUIT; UCOEF=1,1;$/\r\n", "unit\xe9 10 est d\xe9j\xe0 allou\xe9."},
      {"$COMP PFICHIER=Proto.txt; NOPRODUIT; UCOEF=1,1;$/\r\n$COMP PUNITE=81; PFICHIER=Proto.txt; NOPRODUIT; UCOEF=1,1;$/\r\n",
       "*** ERREUR. Le fichier \"Protocole d\xe9riv\xe9\":\r\nProto.txt\r\n"
       "est DEJA associ\xe9 \xe0 l'unit\xe9  80 et non \xe0 l'unit\xe9  81 comme indiqu\xe9.\r\n"
       "Risque de destruction => Arr\xeat.\r\n"}};
  for (const auto& c : errors) {
    stage.statuses.clear();
    const Run run = Comparisons(c.paragraph);
    EXPECT_TRUE(Has(run.log, c.log)) << run.log;
    EXPECT_NE(stage.statuses, std::vector<std::int32_t>{1}) << c.paragraph;
  }
  // Opening the data file for saving would have emptied it, so its content is compared after all
  // the refused runs.
  EXPECT_EQ(Read("data.don"), "1 2 3 4 5 6 7 8 9 10\r\n");
}

TEST_F(ComparisonsParagraph, LaterParagraphKeepsTheFormulaModeAndTheTitleRestarts) {
  const Run run = Comparisons("$COMP TITRE=Premier; FORMULES=A;$/\r\n$COMP GARANTIE=0.5;$/\r\n");
  // The record is not reset between paragraphs, so a formula run again by the second one would
  // show as another "A".
  EXPECT_EQ(seen.formulas, std::vector<std::string>{"A"});  // the second paragraph runs nothing
  EXPECT_EQ(tarvo::dirst.frmmod, 1);
  // The title goes back to blanks over its full width of 72, not to an empty string.
  EXPECT_EQ(popts.cmptit, std::string(72, ' '));
  EXPECT_EQ(stage.statuses, std::vector<std::int32_t>{1});
}

TEST_F(ComparisonsParagraph, ReaderErrorNamesTheCommandsNotRead) {
  const Run run = Comparisons("$COMP PRODUIT; NGCONTRASTES=X;$/\r\n");
  // The message quotes the text from the offending command on; PRODUIT, already read, is not in
  // it.
  EXPECT_TRUE(Has(run.log, "*** ERREUR dans une analyse de nombre (INUM):\r\n   ;NGCONTRASTES=X;$/\r\n")) << run.log;
  EXPECT_EQ(seen.analyses, 0);
  EXPECT_NE(stage.statuses, std::vector<std::int32_t>{1});
}

TEST_F(ComparisonsParagraph, EnglishCommands) {
  // The fixture's own design is in French, so the English program is written out in full.
  const Run run = Analyse("$PROB OBJECTS=3; FILE=data.don;$/\r\n$DESIGN GFAC=1; DEP=1; OCCA=2;$/\r\n"
                          "$COMP FORMULAS=A?B1,B2; GWEIG=SIZE; PFILE=Out.txt;$/\r\n" + kStop,
                          tarvo::EngineLanguage::English);
  EXPECT_EQ(seen.formulas, (std::vector<std::string>{"A", "B1,B2"}));
  EXPECT_EQ(seen.gpond, 2);
  EXPECT_TRUE(Has(run.listing, "\"Derived Protocol\" save unit ....................  80\r\n"
                               "Rewind save file ................................ Yes\r\n"
                               "Save file name:\r\nOut.txt\r\nSave format:\r\n"))
      << run.listing;
}

}  // namespace

namespace {

// A doubled negation turns the option back on, and LIMITES=2 gives a flag of 1, not 2.
TEST_F(ComparisonsParagraph, ReversedAndAlternativeOptions) {
  const struct {
    std::string commands;
    std::int32_t limfl, anovfl;
    bool novaLeftOver;
  } cases[] = {{"NOLIMITES; NOVA;", 0, 1, false},
               {"NONOLIMITES; NOANOVA; NOVA;", 1, 0, true},  // NOVA is read only without ANOVA
               {"LIMITES=2;", 1, 0, false}};
  for (const auto& c : cases) {
    seen = Seen{};
    const Run run = Comparisons("$COMP NOPRODUIT; UCOEF=1,1; " + c.commands + "$/\r\n");
    EXPECT_EQ(seen.limfl, c.limfl) << c.commands;
    EXPECT_EQ(seen.anovfl, c.anovfl) << c.commands;
    // NOVA must follow the heading of the unrecognised commands directly, so its mere appearance
    // elsewhere in the listing does not count.
    EXPECT_EQ(Has(run.listing, "reconnues:\r\nNOVA"), c.novaLeftOver) << run.listing;
  }
}

}  // namespace

namespace {

TEST_F(ComparisonsParagraph, FolderAsDerivedProtocolFileStopsTheRun) {
  // Made under the relative name that the paragraph uses, so that opening unit 80 meets a
  // directory and fails.
  std::filesystem::create_directories("Dossier");
  const Run run = Comparisons("$COMP PFICHIER=Dossier; NOPRODUIT; UCOEF=1,1;$/\r\n");
  EXPECT_EQ(seen.analyses, 0);
  EXPECT_NE(stage.statuses, std::vector<std::int32_t>{1});
  EXPECT_TRUE(Has(run.log, "*** ERREUR en OUVERTURE de fichier sur l'unit\xe9 80\r\nNom=Dossier\r\n")) << run.log;
  // The description of the save file must not be printed when the file could not be opened.
  EXPECT_FALSE(Has(run.listing, "Protocole d\xe9riv\xe9")) << run.listing;
}

}  // namespace

namespace {

TEST_F(ComparisonsParagraph, DescriptionCodes) {
  Comparisons("$COMP DESCRIPTION=TOUT,COV; FORMULES=A;$/\r\n");
  EXPECT_EQ(seen.descriptions, (std::vector<std::string>{"TOUT    ", "COV     "}));
  // Formula appends its codes, so without this reset the second run would be compared with TOUT
  // and COV still in front.
  seen = Seen{};
  Comparisons("$COMP FORMULES=A;$/\r\n");
  EXPECT_EQ(seen.descriptions, std::vector<std::string>{"NORMAL  "});  // the director's default
}

}  // namespace
