// Formulas run end to end through the engine's entry: the data stage reads
// groups of 4, 5 and 6 subjects, the comparisons paragraph gives three
// formulas of which one names no factor.
#include <string>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/run_fixture.h"

namespace {

class FormulaEndToEnd : public tarvo::testing::RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    std::string data;
    const int sizes[] = {4, 5, 6};
    for (int g = 1; g <= 3; ++g)
      for (int s = 0; s < sizes[g - 1]; ++s) data += std::to_string(g) + " " + std::to_string(10 * g + s) + "\r\n";
    Put("data.don", data);
  }
  Run Analyse(const std::string& formulas, tarvo::EngineLanguage language) {
    const bool fr = language == tarvo::EngineLanguage::French;
    return RunProgram(std::string(fr ? "$PROB OBJETS=2; FICHIER=data.don;\r\n$OBJETS NOMS=AGE,Y;$/\r\n$PLAN GFAC=1; DEP=1;$/\r\n"
                                     : "$PROB OBJECTS=2; FILE=data.don;\r\n$OBJECTS NAMES=AGE,Y;$/\r\n$DESIGN GFAC=1; DEP=1;$/\r\n") +
                          (fr ? "$BAYES FICHIER=r.bay;" : "$BAYES FILE=r.bay;") + (fr ? "$COMP FORMULES = " : "$COMP FORMULAS = ") + formulas +
                          ";$/\r\n$STOP$/\r\n",
                      language, &tarvo::ZepStage());
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(FormulaEndToEnd, TreatedAndRejectedFormulas) {
  const Run run = Analyse("A ? C ? A1,A2", tarvo::EngineLanguage::French);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, "{\r\n \r\n*** ERREUR dans une partie simple:\r\n C\r\n $\r\n"
                           "Ce caract\xe8re n'est le symbole d'AUCUN facteur.\r\n}\r\n{\r\n \r\n"
                           "==> Cette comparaison n'est pas trait\xe9" "e.\r\n}\r\n"))
      << run.log;
  const std::string weights =
      " \r\n... Groupes  : Equipond\xe9ration" + std::string(6, ' ') + "     Occasions: Liste de poids" + std::string(7, ' ') + "\r\n";
  const std::string typeLine = "... La comparaison est de type PRODUIT (Groupes/Occasions)                \r\n";
  EXPECT_TRUE(Has(run.listing, typeLine + "                   et a   2 degr\xe9(s) de libert\xe9.\r\n" + weights))
      << run.listing;
  EXPECT_TRUE(Has(run.listing, typeLine + "                   et a   1 degr\xe9(s) de libert\xe9.\r\n" + weights));
  const std::string bayes = Read("r.bay");
  EXPECT_EQ(bayes.substr(0, 4), "P001");
  EXPECT_EQ(bayes.find("\r\nP", 4), std::string::npos);
  EXPECT_TRUE(Has(bayes, "\r\n&001EN:A       "));
  EXPECT_TRUE(Has(bayes, "\r\n&002EN:A1,A2   "));
  EXPECT_EQ(bayes.find("&003"), std::string::npos);
}

TEST_F(FormulaEndToEnd, EnglishBuild) {
  const Run run = Analyse("A ? C ? A1,A2", tarvo::EngineLanguage::English);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Has(run.log, "*** ERROR in a simple part:\r\n C\r\n $\r\nThis character does not represent ANY factor.\r\n"));
  EXPECT_TRUE(Has(run.listing, "... The comparison is of the PRODUCT (Groups/Occasions) type                 \r\n"
                               "                   and has   2 degree(s) of freedom.\r\n"))
      << run.listing;
}

}  // namespace
