/*
 * Checks the about box and the ways into it, along with the help pages and the notations dialog
 * opened from the start dialog or the menus. Pages shown are compared with those of a help folder
 * made for the tests. A modal dialog blocks the click that opens it, so the checks inside one are
 * queued on a timer beforehand and leave their result in a flag that is read afterwards.
 */
#include <QApplication>
#include <QTimer>

#include "app/mainwindow/about_box.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/notation_dialog.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/tests/help_folder.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"

namespace tk = tarvo::tk;

namespace {

// The help folder is a member, so it lasts as long as the test that reads its pages.
class AboutTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    FichierAide = aide_.Dossier();
  }
  std::string Shown() const { return tk::Help().CurrentPage(); }
  DossierAideEssai aide_;
};

// Gives n line ends, to spell out the blank lines expected in the about text.
std::string Sauts(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\r\n";
  return s;
}

TEST_F(AboutTest, TextAndCaptionsInBothLanguages) {
  struct Case {
    int16_t langue;
    const char* lisez, *internet, *auteurs, *conditions;
  };
  const Case cases[] = {
      {0, "&Lisez-moi", "   Tarvo       sur &Internet", "Conçu et écrit par l'équipe de développement de Tarvo",
       "Tarvo est fourni tel quel, sans garantie d'aucune sorte"},
      {1, "&Read me", "   Tarvo       on the &Web", "Designed and written by the Tarvo development team",
       "Tarvo is provided as it is, without warranty of any kind"},
  };
  // The box is unloaded and loaded again for each language, so the texts are checked as a fresh
  // load writes them.
  for (const Case& c : cases) {
    Langue = c.langue;
    Apropos& a = DialogueApropos();
    a.Load();
    EXPECT_EQ(a.BoutonNouveau.Caption(), c.lisez);
    EXPECT_EQ(a.Internet.Caption(), c.internet);
    EXPECT_EQ(a.OK.Caption(), "&Fermer");
    EXPECT_EQ(a.Caption(), "Tarvo");
    EXPECT_EQ(a.Label1.Caption(), "Tarvo");
    EXPECT_EQ(a.Copyr.Text(), Sauts(4) + "Tarvo version 1.0.0" + Sauts(5) + c.auteurs + Sauts(3) + c.conditions + Sauts(5));
    a.Unload();
  }
}

TEST_F(AboutTest, ButtonsKeysAndPictures) {
  Apropos& a = DialogueApropos();
  a.Load();
  a.BoutonNouveau.Click();
  EXPECT_EQ(Shown(), aide_.Page("en", "index.html"));
  a.Internet.Click();
  EXPECT_EQ(Shown(), aide_.Page("en", "3.html"));
  // Goes back to the index first; otherwise page 3 would still be showing and the picture's click
  // would prove nothing.
  a.BoutonNouveau.Click();
  a.Image1.Click();
  EXPECT_EQ(Shown(), aide_.Page("en", "3.html"));
  // F1 reaches the box before its controls.
  tk::DoEvents();
  a.Show();
  // The sent key goes to the active window, so the box and its button must hold the focus before
  // F1 is sent.
  QApplication::setActiveWindow(a.window());
  a.OK.SetFocus();
  tk::DoEvents();
  tk::SendKeys("{F1}");
  tk::DoEvents();
  EXPECT_EQ(Shown(), aide_.Page("en", "index.html"));
  a.OK.Click();
  EXPECT_FALSE(a.Loaded());
  a.Load();
  a.IconeBayes.Click();
  EXPECT_FALSE(a.Loaded());
}

TEST_F(AboutTest, StartDialogButtonsAndKeys) {
  frmMdi f;
  bool notations = false, about = false;
  Demarre(f, [&](Astuces& d) {
    // Set again here because Charge calls FixeFichierAide while the dialog loads, after SetUp has
    // run.
    FichierAide = aide_.Dossier();
    d.BoutonAide.Click();
    EXPECT_EQ(Shown(), aide_.Page("en", "index.html"));
    tk::DoEvents();  // the help window's activation first
    QApplication::setActiveWindow(d.window());
    d.BoutonOK.SetFocus();
    tk::DoEvents();
    tk::SendKeys("{F1}");
    tk::DoEvents();
    EXPECT_EQ(Shown(), aide_.Page("en", "3.html"));
    EXPECT_EQ(d.HelpContextID(), 3);
    // The notation button opens the dialog modally with its own caption in lower case.
    d.OptionLangue(0).SetValue(true);
    // Queued before the click below, which returns only when the notations dialog closes. The
    // timer fires in that dialog's own event loop and closes it with OK.
    QTimer::singleShot(0, [&] {
      FeuilleNotations& n = DialogueNotations();
      notations = n.Visible() && n.Caption() == "vos notations" && n.OptionNotations(0).Caption() == "&Nos notations";
      n.Liste(1).SetListIndex('k' - 'a');
      n.OK.Click();
    });
    d.BoutonNotations.Click();
    EXPECT_TRUE(d.OptionNotations(1).Value());
    QTimer::singleShot(0, [&] {
      about = DialogueApropos().Visible() && DialogueApropos().IsModal();
      DialogueApropos().OK.Click();
    });
    d.BoutonAPropos.Click();
  });
  // Both flags start as false, so a timer that did not run while its dialog was open fails the
  // test as well.
  EXPECT_TRUE(notations);
  EXPECT_TRUE(about);
  EXPECT_EQ(NotationsUtilisateur, 1);
  EXPECT_EQ(Stored("Options", "ON"), "1");
}

TEST_F(AboutTest, TheNotationEntryShowsOnlyTheNotationDialog) {
  frmMdi f;
  // Leaves Kaduni unticked from a first opening, then puts -1 in the store. If the second opening
  // wrote its boxes without reading the store first, 0 would come back.
  Demarre(f, [](Astuces& d) { d.CaseKaduni.SetValue(tk::vbUnchecked); });
  ASSERT_EQ(Stored("Options", "LR"), "0");
  tk::SaveSetting("Options", "LR", "-1");  // the next opening reads it ticked
  // startDialogSeen starts as true so that the check fails if the timer never ran.
  bool shown = false, startDialogSeen = true;
  QTimer::singleShot(0, [&] {
    FeuilleNotations& n = DialogueNotations();
    shown = n.Visible();
    startDialogSeen = DialogueAstuces().Visible();
    n.Liste(1).SetListIndex('k' - 'a');
    n.OK.Click();
  });
  f.MenuAstuces(1).Click();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(startDialogSeen);
  EXPECT_FALSE(DialogueAstuces().Loaded());
  EXPECT_EQ(DemandeNotations, 0);
  // Stored as read, apart from the notation option.
  EXPECT_EQ(Stored("Options", "LR"), "-1");
  EXPECT_EQ(Stored("Options", "ON"), "1");
  // The list index 'k' - 'a' is 10, and the stored value is the letter's character code: 97 + 10 =
  // 107.
  EXPECT_EQ(Stored("Options", "Qd"), "107");
  EXPECT_TRUE(f.Loaded());
}

TEST_F(AboutTest, TheHelpMenuReachesHelpTheManualAndTheAboutBox) {
  frmMdi f;
  Demarre(f);
  FichierAide = aide_.Dossier();
  f.M_Aide(1).Click();
  EXPECT_EQ(Shown(), aide_.Page("en", "index.html"));
  f.M_Internet.Click();
  EXPECT_EQ(Shown(), aide_.Page("en", "3.html"));
  f.M_Aide(3).Click();
  EXPECT_EQ(tk::Help().CurrentTab(), tk::HelpSearchTab);
  // Empties the record of shown messages, so that the count below covers just the three menu
  // entries that follow.
  tk::testing::Clear();
  f.MenuGuideExpress(7).Click();
  f.MenuCommandesZEP(16).Click();
  f.MenuBibliographie.Click();
  // An assertion that ends the test, since the lines below index the three messages.
  ASSERT_EQ(tk::testing::Shown().size(), 3u);
  EXPECT_EQ(tk::testing::Shown()[0].title, FichierAide + "/VozaVevirur07 Un exemple de base.pdf : problem");
  EXPECT_EQ(tk::testing::Shown()[1].title, FichierAide + "/Commandes Sommaire.pdf : problem");
  EXPECT_EQ(tk::testing::Shown()[2].title, FichierAide + "/Tarvo_Bibliographie.mht : problem");
  bool modal = false;
  QTimer::singleShot(0, [&] {
    modal = DialogueApropos().IsModal();
    DialogueApropos().OK.Click();
  });
  f.M_Apropos.Click();
  EXPECT_TRUE(modal);
}

}  // namespace
