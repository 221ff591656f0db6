// Design programs run end to end through the engine's entry: the data stage
// reads the data file, the analysis stage the design, and the listing shows
// the design's interpretation and the groups' statistics. The statistics
// were worked out by hand from the data (standard deviations with n - 1).
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;
using tarvo::testing::PageHeader;

class EndToEnd : public tarvo::testing::RunFixture {
 protected:
  Run Analyse(const std::string& program, EngineLanguage language = EngineLanguage::French) {
    return RunProgram(program, language, &tarvo::ZepStage());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  // The listing of the analysis stage: from its first page to the end of the problem.
  static std::string Analysis(const std::string& listing, const std::string& end) {
    const std::size_t from = listing.find("\fPage   2");
    const std::size_t to = listing.find(end, from);
    return from == std::string::npos || to == std::string::npos ? listing : listing.substr(from, to - from);
  }
};

const std::string kData = "1 10 12\r\n2 20 25\r\n1 14 18\r\n2 30 35\r\n";

TEST_F(EndToEnd, DesignListingOfAProblem) {
  Put("data.don", kData);
  const Run run = Analyse("$PROB OBJETS=3; FICHIER=data.don; TITRE='Essai';\r\n$OBJETS NOMS=SEXE,PRE,POST;\r\n"
                          "$CATEG CODES(SEXE)=1,2; NOMS(SEXE)=HOMME,FEMME;$/\r\n$PLAN GFAC=1; DEP=1; OCCA=2;$/\r\n"
                          "$STOP$/\r\n");
  EXPECT_EQ(run.status, 0);
  const std::string header = " - Essai";
  std::string page2 = PageHeader(2), page3 = PageHeader(3);
  page2.replace(page2.find("15/12/26") + 8, header.size(), header);
  page3.replace(page3.find("15/12/26") + 8, header.size(), header);
  EXPECT_EQ(Analysis(run.listing, "\fPage   4"),
            page2 +
                " \r\n"
                "********************************\r\n"
                "***  INTERPRETATION DU PLAN  ***\r\n"
                "********************************\r\n"
                " \r\n"
                " \r\n"
                "Correspondance OBJETS / OCCASIONS et VARIABLES:\r\n"
                "\r\n"
                "Objet   |PRE     |POST    |\r\n"
                "--------|--------|--------|\r\n"
                "Occasion|    1   |    2   |\r\n"
                "O-label |o1      |o2      |\r\n"
                "Variable|PRE     |PRE     |\r\n"
                " \r\n"
                "Structure des OCCASIONS:\r\n"
                "\r\n"
                "        | o  1   | o  2   |\r\n"
                "--------|--------|--------|\r\n"
                "Poids   |   1.000|   1.000|\r\n"
                "O-label |o1      |o2      |\r\n"
                "OFAC001 | o  1   | o  2   |\r\n"
                " \r\n"
                "Structure des GROUPES:\r\n"
                "\r\n"
                "        | g  1   | g  2   |\r\n"
                "--------|--------|--------|\r\n"
                "Effectif|      2.|      2.|\r\n"
                "G-label |s1      |s2      |\r\n"
                "SEXE    | s  1   | s  2   |\r\n"
                "        |HOMME   |FEMME   |\r\n"
                " \r\n"
                "Effectif total:        4.   Poids total des occasions:  2.000000    \r\n"
                " \r\n"
                "Composition GROUPES * OCCASIONS:\r\n"
                "\r\n"
                "        |o1      |o2      |\r\n"
                "--------|--------|--------|\r\n"
                "s1      | XXXXXX | XXXXXX |\r\n"
                "s2      | XXXXXX | XXXXXX |\r\n" +
                page3 +
                " \r\n"
                "              ******************************\r\n"
                "              ***  STATISTIQUES DE BASE  ***\r\n"
                "              ******************************\r\n"
                " \r\n"
                "\r\n"
                "GROUPE #  1: (SEXE    =HOMME   )\r\n"
                "===========\r\n"
                "s1      \r\n"
                "Effectif =     2\r\n"
                " \r\n"
                "    PRE              Moyenne     Ecart-type        Minimum        Maximum\r\n"
                "    ========         -------     ----------        -------        -------\r\n"
                "       o1           12.00000       2.828427       10.00000       14.00000    \r\n"
                "       o2           15.00000       4.242641       12.00000       18.00000    \r\n"
                "\r\n"
                "GROUPE #  2: (SEXE    =FEMME   )\r\n"
                "===========\r\n"
                "s2      \r\n"
                "Effectif =     2\r\n"
                " \r\n"
                "    PRE              Moyenne     Ecart-type        Minimum        Maximum\r\n"
                "    ========         -------     ----------        -------        -------\r\n"
                "       o1           25.00000       7.071068       20.00000       30.00000    \r\n"
                "       o2           30.00000       7.071068       25.00000       35.00000    \r\n");
  EXPECT_TRUE(Has(run.log, " \r\n--- Analyse du paragraphe PLAN\r\nCOMMANDES LUES:")) << run.log;
  EXPECT_FALSE(Has(run.log, "{")) << run.log;
}

TEST_F(EndToEnd, EnglishBuild) {
  Put("data.don", kData);
  const Run run = Analyse("$PROB OBJECTS=3; FILE=data.don;\r\n$OBJECTS NAMES=SEX,PRE,POST;\r\n"
                          "$CATEG CODES(SEX)=1,2; NAMES(SEX)=MALE,FEMALE;$/\r\n$DESIGN GFAC=1; DEP=1; OCCA=2;$/\r\n"
                          "$STOP$/\r\n",
                          EngineLanguage::English);
  EXPECT_EQ(run.status, 0);
  for (const char* line : {"\r\n***  DESIGN INTERPRETATION  ***\r\n", "\r\nObject  |PRE     |POST    |\r\n",
                           "\r\nWeight  |   1.000|   1.000|\r\n", "\r\nCount   |      2.|      2.|\r\n",
                           "\r\n        |MALE    |FEMALE  |\r\n",
                           "\r\nTotal count:        4.   Sum of occasion weights:  2.000000    \r\n",
                           "\r\nComposition GROUPS * OCCASIONS:\r\n", "\r\n              ***  BASIC STATISTICS  ***\r\n",
                           "\r\nGROUP #   2: (SEX     =FEMALE  )\r\n===========\r\ns2      \r\nCount =     2\r\n",
                           "\r\n    PRE                 Mean       Std dev.        Minimum        Maximum\r\n"
                           "    ========            ----       --------        -------        -------\r\n"
                           "       o1           25.00000       7.071068       20.00000       30.00000    \r\n"})
    EXPECT_TRUE(Has(run.listing, line)) << line << run.listing;
  EXPECT_TRUE(Has(run.log, " \r\n--- Analysis of DESIGN paragraph\r\n")) << run.log;
}

// A missing value in one group: the warning, the occasion shown empty in the
// composition and dotted in the statistics; BREF leaves the statistics out
// unless the design asks for them.
TEST_F(EndToEnd, MissingValueAndBriefListing) {
  Put("data.don", "1 10 12\r\n2 20 25\r\n1 14 18\r\n2 30 99\r\n2 26 27\r\n");
  const std::string problem =
      "$PROB OBJETS=3; FICHIER=data.don; BREF;\r\n$OBJETS NOMS=SEXE,PRE,POST; MANQUANT(POST)=99; NOCOMPLETS;\r\n"
      "$CATEG CODES(SEXE)=1,2;$/\r\n";
  const Run run = Analyse(problem + "$PLAN GFAC=1; DEP=1; OCCA=2; STAT;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(run.log, "{{\r\n \r\n*** ATTENTION *** ATTENTION *** ATTENTION ***\r\n")) << run.log;
  EXPECT_TRUE(Has(run.listing, "Groupe no   2 (N=     3) Variable no   1 Occasion no   2 Nbre val.=     2\r\n"))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, "\r\ns1      | XXXXXX | XXXXXX |\r\ns2      | XXXXXX |   --   |\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "\r\n        |1.000000|2.000000|\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing,
                  "Effectif =     3\r\n \r\n"
                  "    PRE              Moyenne     Ecart-type        Minimum        Maximum\r\n"
                  "    ========         -------     ----------        -------        -------\r\n"
                  "       o1           25.33333       5.033223       20.00000       30.00000    \r\n"
                  "       o2            .......        .......        .......        .......\r\n"))
      << run.listing;
  const Run brief = Analyse(problem + "$PLAN GFAC=1; DEP=1; OCCA=2;$/\r\n$STOP$/\r\n");
  EXPECT_TRUE(Has(brief.listing, "***  INTERPRETATION DU PLAN  ***")) << brief.listing;
  EXPECT_FALSE(Has(brief.listing, "STATISTIQUES DE BASE")) << brief.listing;
}

// Absurd counts typed in a design paragraph are refused by the count checks
// before any table is sized by them, in both builds: no allocation failure,
// no run that takes the machine's memory.
TEST_F(EndToEnd, AbsurdDesignCountsAreRefusedBeforeAllocation) {
  Put("data.don", kData);
  const struct {
    const char* counts;
    const char *french, *english;
  } cases[] = {
      {"GFAC=1; OCCA=2147483647;", "ne correspondent pas au nombre d'objets utilis\xe9s:   3",
       "do not correspond to the number of objects used:   3"},
      {"GFAC=1; OFAC=2000000000;", "*** ERREUR. Il y a plus de 26 facteurs de type G et/ou O.",
       "*** ERROR. There are more than 26 G and/or O type factors."},
      {"GFAC=1; OFAC=2147483647; OCCA=2147483647;", "*** ERREUR.", "*** ERROR."},
      {"GFAC=-2000000000; OCCA=2000000000;", "ne correspondent pas au nombre d'objets utilis\xe9s:   3",
       "do not correspond to the number of objects used:   3"},
  };
  for (const auto& c : cases) {
    const Run french = Analyse(std::string("$PROB OBJETS=3; FICHIER=data.don;$/\r\n$PLAN ") + c.counts +
                               "$/\r\n$STOP$/\r\n");
    EXPECT_TRUE(Has(french.log, c.french)) << c.counts << french.log;
    EXPECT_FALSE(Has(french.log, "allocation dynamique")) << c.counts << french.log;
    const Run english = Analyse(std::string("$PROB OBJECTS=3; FILE=data.don;$/\r\n$DESIGN ") + c.counts +
                                    "$/\r\n$STOP$/\r\n",
                                EngineLanguage::English);
    EXPECT_TRUE(Has(english.log, c.english)) << c.counts << english.log;
    EXPECT_FALSE(Has(english.log, "dynamically allocating")) << c.counts << english.log;
  }
}

}  // namespace
