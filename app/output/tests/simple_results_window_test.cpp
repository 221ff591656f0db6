/*
 * Checks the simple results window, which gathers short texts from other windows and lets the user
 * save, clear or close them. AjouteTexteResultats loads the window if needed and appends to its
 * text. Closing keeps the text in TexteMemorise, from which the next opening restores it. The
 * window is one shared object reached through SortieSimple, so the fixture has to empty it between
 * tests.
 */
#include "app/output/simple_results_window.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class SimpleResults : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings go to a temporary folder, so the tests neither read nor change the user's own.
    tk::SetSettingsFolder(settings_.path().toStdString());
    tkt::Clear();
    Langue = 0;
    InitialiseMotsDefaut();
    InitialiseTablesFichiers();
  }
  void TearDown() override {
    // The order matters: unloading stores the text in TexteMemorise, so clearing it first would
    // let the text reach the next test.
    SortieSimple().Unload();
    SortieSimple().TexteMemorise.clear();
    tkt::Clear();
    tk::SetSettingsFolder({});
    Langue = 0;
  }
  std::string Chemin(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
  // Read in binary mode, so that "\r\n" is compared as it was written.
  static std::string Lit(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tkt::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
  QTemporaryDir settings_, dir_;
};

TEST_F(SimpleResults, CaptionsInBothLanguages) {
  SortieSimpleForm& w = SortieSimple();
  w.Load();
  EXPECT_EQ(w.Caption(), "Orvique - Résultats");
  EXPECT_EQ(w.MenuEnregistrer(1).Caption(), "&Enregistrer");
  EXPECT_EQ(w.MenuEnregistrer(2).Caption(), "Presse-papier");
  EXPECT_EQ(w.MenuVider.Caption(), "effa&Cer");
  EXPECT_EQ(w.MenuFermer.Caption(), "&Fermer");
  Langue = 1;
  // The window is already loaded, so the captions change only when this is called again.
  w.cherchelangue();
  EXPECT_EQ(w.Caption(), "Results");
  EXPECT_EQ(w.MenuEnregistrer(1).Caption(), "&Save");
  EXPECT_EQ(w.MenuEnregistrer(2).Caption(), "cli&Pboard");
  EXPECT_EQ(w.MenuVider.Caption(), "&Delete");
  EXPECT_EQ(w.MenuFermer.Caption(), "&Close");
}

TEST_F(SimpleResults, AppendedTextFollowsALineBreakAndOutlivesTheWindow) {
  tk::Form caller("Caller");
  caller.Load();
  AjouteTexteResultats(caller, "first");
  EXPECT_EQ(SortieSimple().Texte.Text(), "first");
  AjouteTexteResultats(caller, "second");
  EXPECT_EQ(SortieSimple().Texte.Text(), "first\r\nsecond");
  // Closing unloads the window, yet "third" below follows both earlier texts: they come back from
  // the remembered copy.
  SortieSimple().MenuFermer.Click();
  EXPECT_FALSE(SortieSimple().Loaded());
  AjouteTexteResultats(caller, "third");
  EXPECT_EQ(SortieSimple().Texte.Text(), "first\r\nsecond\r\nthird");
  // A text of blanks alone counts as empty when it comes to the line break, but the blanks
  // themselves are kept in front of the new text.
  SortieSimple().Texte.SetText("   ");
  AjouteTexteResultats(caller, "alone");
  EXPECT_EQ(SortieSimple().Texte.Text(), "   alone");
}

TEST_F(SimpleResults, SavingAppendsTheTextWithALineBreak) {
  SortieSimpleForm& w = SortieSimple();
  w.Texte.SetText("a\r\nb");
  const std::string path = Chemin("t.txt");
  // The temporary stream is closed at the end of the statement, so the line is on disk before the
  // window opens the file.
  std::ofstream(path, std::ios::binary) << "kept\r\n";
  for (int i = 0; i < 2; ++i) {
    tkt::QueueFileAnswer({false, path, 1});
    w.MenuEnregistrer(1).Click();
  }
  // Each save adds the text and one line break: "kept", then "a", "b" twice over. Nothing already
  // in the file is lost.
  EXPECT_EQ(Lit(path), "kept\r\na\r\nb\r\na\r\nb\r\n");
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown()[0].kind, "open");  // a file to add to: it may exist
  EXPECT_EQ(tkt::Shown()[0].title, "ajouter au fichier");
  // Cancelled: nothing written, nothing said.
  tkt::Clear();
  tkt::QueueFileAnswer({});
  w.MenuEnregistrer(1).Click();
  EXPECT_EQ(Lit(path), "kept\r\na\r\nb\r\na\r\nb\r\n");
  EXPECT_TRUE(Boites().empty());
  // A file that cannot be made: the problem box, with an empty title.
  std::ofstream(Chemin("plain"), std::ios::binary) << "x";
  tkt::QueueFileAnswer({false, Chemin("plain/t.txt"), 1});
  w.MenuEnregistrer(1).Click();
  // No title of its own: the box shows the program's name.
  EXPECT_EQ(Boites(), (std::vector<std::string>{"Tarvo|problème..."}));
  // A failed save leaves the text in the window, where it can be saved elsewhere.
  EXPECT_EQ(w.Texte.Text(), "a\r\nb");
}

TEST_F(SimpleResults, ClearingAsksUnlessTheTextIsBlank) {
  SortieSimpleForm& w = SortieSimple();
  w.Texte.SetText("  ");
  w.MenuVider.Click();
  EXPECT_TRUE(tkt::Shown().empty());
  w.Texte.SetText("result");
  tkt::QueueMessageAnswer(tk::vbNo);
  w.MenuVider.Click();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], w.Caption() + "|effacer tout?");
  // The second button, No, is the default, so pressing Return by habit does not erase the results.
  EXPECT_EQ(tkt::Shown()[0].style, tk::vbYesNo + tk::vbQuestion + tk::vbDefaultButton2);
  EXPECT_EQ(w.Texte.Text(), "result");
  tkt::QueueMessageAnswer(tk::vbYes);
  w.MenuVider.Click();
  EXPECT_EQ(w.Texte.Text(), "");
  EXPECT_TRUE(w.Loaded());
  w.Unload();
  // The cleared state is what gets remembered: reopening must not bring the erased text back.
  EXPECT_EQ(SortieSimple().Texte.Text(), "");
}

}  // namespace
