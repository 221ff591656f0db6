// Every help number that the program opens has its page beside the program in
// both languages, read from the program's own tables: the windows' numbers and
// the command window's paragraphs and commands. A few pages of each kind are
// shown in the help window with their own title.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/command_lists.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/help_contexts.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/texts/interface_words.h"

namespace {

const std::string kAide = TARVO_BIN_DIR "/aide";

std::vector<int32_t> NumerosAide() {
  std::vector<int32_t> ids = ContextesAideFenetres();
  for (int p = 0; p < kNombreParagraphesListe; ++p) {
    ids.push_back(AideParagraphe(p));
    const size_t n = CommandesParagraphe(p).size();
    for (size_t i = 0; i < n; ++i) ids.push_back(BaseAideCommandes(p) + int32_t(i));
  }
  return ids;
}

std::string Page(const char* langue, int32_t id) {
  return kAide + "/" + langue + "/" + (id == 0 ? std::string("index") : std::to_string(id)) + ".html";
}

TEST(HelpPages, EveryNumberTheProgramOpensHasAPageInBothLanguages) {
  const std::vector<int32_t> ids = NumerosAide();
  // The windows' numbers and the 7 paragraphs with their 62 commands.
  ASSERT_GE(ids.size(), 7u + 62u + 40u);
  for (const char* langue : {"fr", "en"})
    for (int32_t id : ids) EXPECT_TRUE(std::filesystem::is_regular_file(Page(langue, id))) << langue << " " << id;
}

TEST(HelpPages, TopicsShowTheirOwnTitleInTheHelpWindow) {
  FichierAide = kAide;
  struct Cas {
    int16_t langue;
    int32_t id;
    const char* titre;
  };
  const Cas cas[] = {
      {0, 400, "La fenêtre de données"},        {1, 400, "The data window"},
      {0, 600, "La fenêtre de commandes"},      {1, 600, "The command window"},
      {0, 1122, "La fenêtre des sorties"},      {1, 1122, "The output window"},
      {0, 501, "Zadovud : le titre et les fichiers"}, {1, 504, "Zadovud: saving"},
      {0, 5000, "Quilvar : l'analyse des moyennes"},  {1, 901, "Quilvar: a means window opened from an output"},
      {0, 10000, "Orvique : l'explorateur de distributions"}, {1, 10000, "Orvique: the distribution explorer"},
      {0, 1000, "Le paragraphe $PROBLEME"},     {1, 1120, "The paragraph $COMPARISONS"},
      {0, 1001, "TITRE ($PROBLEME)"},           {1, 1121, "FORMULAS ($COMPARISONS)"},
  };
  for (const Cas& c : cas) {
    Langue = c.langue;
    AfficheAide(1, c.id);
    tarvo::tk::HelpViewer& h = tarvo::tk::Help();
    EXPECT_EQ(h.CurrentPage(), Page(c.langue ? "en" : "fr", c.id));
    auto* browser = h.window()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->documentTitle().toStdString(), c.titre) << c.id;
  }
}

}  // namespace
