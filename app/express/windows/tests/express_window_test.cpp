/*
 * Checks the Zadovud window by itself: its loading, tabs, keyboard handling, closing questions,
 * resets and the checks the generator makes on its fields. Tabs carry keys x1 to x8 that name
 * pages, and pages 4 and 5 have a tab only while their switch is checked, so a tab's position and
 * its page number can differ. Two separate flags record unsaved work, EditeurModifie for the data
 * text and ExpressModifie for the description, and each leads to its own question at closing.
 * Message and file answers are queued before the call that needs them.
 */
#include <filesystem>

#include "app/express/windows/tests/fixture.h"

#include "app/platform/toolkit/keys.h"

namespace tk = tarvo::tk;

namespace {

// Sends each character as a press and a release straight to the widget, so the key filters of the
// control see it as typing. Qt's codes for letters match the upper-case characters, hence toUpper
// for the key, while the event text keeps the original case: a is sent as Key_A with the text "a".
void Tape(QWidget* target, const std::string& keys) {
  for (QChar c : QString::fromStdString(keys)) {
    const Qt::Key key = c == ',' ? Qt::Key_Comma : c == '.' ? Qt::Key_Period : Qt::Key(c.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

// Sends one key without text, for keys such as the arrows that produce no character.
void Appuie(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// The window takes the focus before its control, and the pending events are then processed so that
// ActiveControl is up to date for the caller.
void Focus(tk::Control& c) {
  c.Parent().SetFocus();
  c.SetFocus();
  QApplication::processEvents();
}

TEST_F(ExpressTest, LoadTakesANumberAndBuildsTheTabsOfTheSwitches) {
  FExpress& w = Nouvelle();
  EXPECT_EQ(w.Tag(), "1");
  EXPECT_EQ(EmplacementsExpress(1), "o");
  // x4 and x5 are absent because both switches start unchecked, which puts page 6 at tab position
  // 4.
  EXPECT_EQ(Cles(w), (std::vector<std::string>{"x1", "x2", "x3", "x6", "x7", "x8"}));
  EXPECT_EQ(w.CFenetre.TabCaption(4), "&Groupes");
  EXPECT_EQ(w.ListeTransfo.ListCount(), 3);
  EXPECT_EQ(w.ListeTransfo.List(0), "boucle DO_");
  EXPECT_EQ(w.TxtGarantie.Text(), "0.90");
  EXPECT_EQ(w.TxtGarantie.ListCount(), 4);
  EXPECT_EQ(w.ChoixStat(0).Tag(), "STAT");
  EXPECT_EQ(w.ChoixCorrel(0).Tag(), "CORREL");
  EXPECT_EQ(w.ChoixSCP(1).Tag(), "SCP");
  EXPECT_EQ(w.ChoixCoeff(0).Tag(), "");
  EXPECT_TRUE(w.ChoixStat(1).Value());
  EXPECT_EQ(w.EffaceO.Caption(), w.EffaceG.Caption());
  EXPECT_EQ(w.Eti(0).Caption(), "&Lettre");
  // Filling in the defaults must not count as a change, or a window nobody touched would ask to be
  // saved when closed.
  EXPECT_FALSE(w.ExpressModifie);
}

TEST_F(ExpressTest, TabsFollowTheTwoSwitches) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(6);
  // Six tabs are shown, x1, x2, x3, x6, x7 and x8, so page 6 is the fourth.
  EXPECT_EQ(w.CFenetre.SelectedTab(), 4);
  EXPECT_FALSE(w.IgnoreClicOnglet);
  EXPECT_TRUE(w.GrandCadre(6).Visible());
  EXPECT_FALSE(w.GrandCadre(1).Visible());
  // The active page is returned counting from 0, so page 6 gives 5.
  EXPECT_EQ(w.RetournePageActive(), 5);

  w.CaseTransformations(0).SetValue(tk::vbChecked);
  w.ChangerTabs(false);
  EXPECT_EQ(Cles(w), (std::vector<std::string>{"x1", "x2", "x3", "x5", "x6", "x7", "x8"}));
  EXPECT_EQ(w.CFenetre.TabCaption(4), "&Transformations");
  w.ChangeGrandCadre(5);
  // With x5 inserted, page 5 takes position 4 and pushes page 6 to position 5.
  EXPECT_EQ(w.CFenetre.SelectedTab(), 4);
  w.ChangeGrandCadre(6);
  EXPECT_EQ(w.CFenetre.SelectedTab(), 5);

  w.CaseTransformations(0).SetValue(tk::vbUnchecked);
  w.CaseSauvegarde(0).SetValue(tk::vbChecked);
  w.ChangerTabs(false);
  EXPECT_EQ(Cles(w), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x6", "x7", "x8"}));
  w.ChangeGrandCadre(6);
  // Swapping x5 for x4 leaves five tabs up to page 6, so its position stays 5.
  EXPECT_EQ(w.CFenetre.SelectedTab(), 5);

  // Unchecking the switch of the page shown shows page 1.
  w.ChangeGrandCadre(4);
  w.CaseSauvegarde(0).SetValue(tk::vbUnchecked);
  w.ChangerTabs(false);
  EXPECT_EQ(w.PageCourante, 1);
  EXPECT_TRUE(w.GrandCadre(1).Visible());
  EXPECT_EQ(Cles(w).size(), 6u);
}

TEST_F(ExpressTest, AClickedTabGivesItsPageByItsKey) {
  FExpress& w = Nouvelle();
  // A file name and data text are set first, because without data the window goes back to page 1
  // instead of showing the chosen page.
  w.TxtFichier.SetText("/d/essai.don");
  w.TexteDonnees.SetText("1 2\r\n");
  // Position 4 leads to page 6 here, which shows that the key and not the position picks the page.
  w.CFenetre.SetSelectedTab(4);
  EXPECT_EQ(w.PageCourante, 6);
  w.CaseSauvegarde(0).SetValue(tk::vbChecked);
  w.CaseTransformations(0).SetValue(tk::vbChecked);
  w.ChangerTabs(false);
  // With both switches checked all eight tabs exist, and position and page number agree.
  w.CFenetre.SetSelectedTab(5);
  EXPECT_EQ(w.PageCourante, 5);
  // Passing true also returns to page 1; the calls with false leave the page alone unless its tab
  // has gone.
  w.ChangerTabs(true);
  EXPECT_EQ(w.PageCourante, 1);
}

TEST_F(ExpressTest, EveryKeyButF1AndF7MarksTheDescriptionChanged) {
  // 118 is F7, which asks for a run; F1 asks for help. Neither edits anything, whereas even Tab
  // and the down arrow count as a change.
  for (int key : {int(tk::vbKeyTab), int(tk::vbKeyDown), int('A'), int(tk::vbKeyF1), 118}) {
    FExpress& w = Nouvelle();
    int code = key;
    w.KeyDown(code, 0);
    EXPECT_EQ(w.ExpressModifie, key != tk::vbKeyF1 && key != 118) << key;
    if (key == 118) {
      // A code set to 0 tells the caller that the key has been dealt with.
      EXPECT_EQ(code, 0);
      // The run was asked for: without a data file the generator refuses it.
      ASSERT_FALSE(Boites().empty());
      EXPECT_NE(Boites()[0].find("pas de fichier sélectionné"), std::string::npos);
    }
    // Boxes shown by the F7 run are dropped here, so the count after Unload covers the closing
    // question alone.
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(tk::vbNo);
    EXPECT_TRUE(w.Unload());
    const bool asked = key != tk::vbKeyF1 && key != 118;
    EXPECT_EQ(Boites().size(), asked ? 1u : 0u) << key;
  }
}

TEST_F(ExpressTest, F1GivesTheHelpOfThePageShown) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(3);
  int code = tk::vbKeyF1;
  w.KeyDown(code, 0);
  // The help number follows the page shown, here page 3, whose index counted from 0 is 2.
  EXPECT_EQ(w.HelpContextID(), 503);
  EXPECT_EQ(w.RetournePageActive(), 2);
}

TEST_F(ExpressTest, ListBoxesTakeTheirOwnCharacters) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(7);
  Focus(w.TxtRangsOccasions);
  ASSERT_EQ(w.ActiveControl(), &w.TxtRangsOccasions);
  Tape(w.TxtRangsOccasions.widget(), "1,.");
  // Digits and the comma form a list of ranks; the full stop is refused.
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "1,");
  w.ChangeGrandCadre(6);
  Focus(w.TxtCodesG(1));
  Tape(w.TxtCodesG(1).widget(), "[a]");
  EXPECT_EQ(w.TxtCodesG(1).Text(), "[]") << "without a rank the codes are those of a number object";
  Focus(w.TxtRangG(1));
  Tape(w.TxtRangG(1).widget(), "2b");
  // A group factor has a single rank, and the letter typed after the digit is refused.
  EXPECT_EQ(w.TxtRangG(1).Text(), "2");
}

TEST_F(ExpressTest, ArrowsMoveAlongTheFactorLines) {
  FExpress& w = Nouvelle();
  w.ChangeGrandCadre(6);
  Focus(w.TxtLG(3));
  Appuie(w.TxtLG(3).widget(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(w.ActiveControl(), &w.TxtLG(4));
  Focus(w.TxtLG(8));
  Appuie(w.TxtLG(8).widget(), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(w.ActiveControl(), &w.TxtLG(8));
}

TEST_F(ExpressTest, ClosingAsksOnlyForWhatChanged) {
  FExpress& w = Nouvelle();
  // Nothing was changed, so the window closes without a question and frees its number.
  EXPECT_TRUE(w.Unload());
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(DialogueTesting::ShownBoxes().empty());
  EXPECT_EQ(EmplacementsExpress(1), "");
  EXPECT_EQ(NumeroExpress, 0);

  FExpress& v = Nouvelle();
  v.EditeurModifie = -1;
  v.ExpressModifie = true;
  // Answer 2 declines to save the data but lets the closing go on, unlike 0, which cancels, and 1,
  // which saves.
  DialogueTesting::QueueAnswer(2);
  tk::testing::QueueMessageAnswer(tk::vbNo);
  EXPECT_TRUE(v.Unload());
  // The data question goes through the program's own dialog and the description question through a
  // message box, so each is counted in its own list.
  ASSERT_EQ(DialogueTesting::ShownBoxes().size(), 1u);
  EXPECT_EQ(DialogueTesting::ShownBoxes()[0].question, "Enregistrer les données?");
  EXPECT_EQ(DialogueTesting::ShownBoxes()[0].title, v.Caption());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], v.Caption() + "|enregistrer?");
}

TEST_F(ExpressTest, AFailedOrCancelledSaveKeepsTheWindow) {
  FExpress& w = Nouvelle();
  w.ExpressModifie = true;
  tk::testing::QueueMessageAnswer(tk::vbCancel);
  EXPECT_FALSE(w.Unload());
  // Yes, then a cancelled file choice.
  tk::testing::QueueMessageAnswer(tk::vbYes);
  // Saying yes and then giving no file name saves nothing, so it has to keep the window open just
  // as Cancel does.
  tk::testing::QueueFileAnswer({});
  EXPECT_FALSE(w.Unload());
  // The slot still reads as taken after two refused closings.
  EXPECT_EQ(EmplacementsExpress(1), "o");
  // Yes, then a file: the description is saved and the window closes.
  tk::testing::QueueMessageAnswer(tk::vbYes);
  tk::testing::QueueFileAnswer({false, work_.path().toStdString() + "/ferme.xpw"});
  EXPECT_TRUE(w.Unload());
  EXPECT_TRUE(std::filesystem::exists(work_.path().toStdString() + "/ferme.xpw"));
}

TEST_F(ExpressTest, ADataSaveThatFailsAtClosingKeepsTheWindow) {
  FExpress& w = Nouvelle();
  // The folder absent does not exist, so writing the file must fail.
  w.FichierDonnees = work_.path().toStdString() + "/absent/d.don";
  w.TexteEditeur.SetText("1 2");
  w.EditeurModifie = -1;
  DialogueTesting::QueueAnswer(1);
  EXPECT_FALSE(w.Unload());
  EXPECT_EQ(Boites(), std::vector<std::string>{w.FichierDonnees + "|enregistrement impossible\r\nfichier ou dossier introuvable"});
  // The flag stays set after the failure, so the next attempt to close asks about the data again.
  EXPECT_EQ(w.EditeurModifie, -1);
}

TEST_F(ExpressTest, ClearingADescription) {
  FExpress& w = Nouvelle();
  w.TxtTitre.SetText("Essai");
  w.TxtGMaximum.SetText("120");
  w.TxtHypotheses.SetText("5");
  w.TxtFormules.SetText("G");
  w.CaseComplets.SetValue(tk::vbChecked);
  // Answering No must leave every field as it was.
  tk::testing::QueueMessageAnswer(tk::vbNo);
  w.VideCommandes(true, false);
  EXPECT_EQ(w.TxtGMaximum.Text(), "120");
  EXPECT_EQ(w.TxtFormules.Text(), "G");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], "nouvelles données|effacer toutes les informations (dictionnaire, groupes...)?");

  tk::testing::QueueMessageAnswer(tk::vbYes);
  w.VideCommandes(true, false);
  // The title survives a confirmed clearing, while the other fields return to their starting
  // values, 500 for the maximum and 0 for the hypotheses.
  EXPECT_EQ(w.TxtTitre.Text(), "Essai");
  EXPECT_EQ(w.TxtGMaximum.Text(), "500");
  EXPECT_EQ(w.TxtHypotheses.Text(), "0");
  EXPECT_EQ(w.TxtFormules.Text(), "");
  EXPECT_EQ(w.CaseComplets.Value(), 0);
}

TEST_F(ExpressTest, NewDescriptionDefaults) {
  FExpress& w = Nouvelle();
  // Fields are first moved away from their defaults, so that each value checked below shows what
  // InitExpress resets and what it leaves.
  w.TxtObjets(1).SetText("7");
  w.CaseBref.SetValue(0);
  w.CaseAnova.SetValue(1);
  w.ChoixStat(2).SetValue(true);
  w.TxtGarantie.SetText("0.95");
  w.CasePartition.SetValue(0);
  w.CaseTable.SetValue(0);
  w.CaseHypotheses.SetValue(1);
  w.InitExpress();
  EXPECT_EQ(w.TxtObjets(1).Text(), "1");
  EXPECT_EQ(w.CaseBref.Value(), 1);
  EXPECT_EQ(w.CaseAnova.Value(), 0);
  EXPECT_TRUE(w.ChoixStat(1).Value());
  EXPECT_EQ(w.TxtGarantie.Text(), "0.90");
  EXPECT_EQ(w.CaseHypotheses.Value(), 1) << "kept";
  EXPECT_EQ(w.CaseTable.Value(), 1) << "the partition checks it";
  w.TxtTitre.SetText("x");
  // Unlike the clearing of a description, this one also empties the title, and it brings page 1
  // and its tab forward.
  w.InitGeneralites(2);
  EXPECT_EQ(w.TxtTitre.Text(), "");
  EXPECT_EQ(w.CFenetre.SelectedTab(), 1);
  EXPECT_EQ(w.PageCourante, 1);
  EXPECT_FALSE(w.IgnoreClicOnglet);
}

TEST_F(ExpressTest, FreeingAGroupFactorLine) {
  FExpress& w = Nouvelle();
  // Fills one factor line with its letter, rank and codes; leading and trailing spaces are passed
  // through as given.
  auto ligne = [&](int i, const char* l, const char* r, const char* c) {
    w.TxtLG(i).SetText(l);
    w.TxtRangG(i).SetText(r);
    w.TxtCodesG(i).SetText(c);
  };
  ligne(1, "G", " 3", "1,2");
  // " 3" and "3 " name the same rank once spaces are ignored, so the line is emptied and the call
  // returns true.
  EXPECT_TRUE(w.LibereLigneG(1, "3 "));
  EXPECT_EQ(w.TxtLG(1).Text() + w.TxtRangG(1).Text() + w.TxtCodesG(1).Text(), "");
  ligne(2, "H", "4", "1,2");
  // Rank 4 differs from 3 and the line is complete, so it is in use: the call returns false and
  // changes nothing.
  EXPECT_FALSE(w.LibereLigneG(2, "3"));
  EXPECT_EQ(w.TxtLG(2).Text() + w.TxtRangG(2).Text() + w.TxtCodesG(2).Text(), "H41,2");
  // Codes made only of a space count as missing, so the line is freed although its rank, 5, is not
  // the one asked for.
  ligne(3, "K", "5", " ");
  EXPECT_TRUE(w.LibereLigneG(3, "3"));
  EXPECT_EQ(w.TxtLG(3).Text(), "");
}

// The window tells the generator's refusals in the interface language.
TEST_F(ExpressTest, TheChecksAreToldInEnglishToo) {
  Langue = 1;
  FExpress& w = Nouvelle();
  // A refused description gives an empty program, and the reason appears in a message box.
  EXPECT_EQ(GenereCommandesExpress(w, -1), "");
  EXPECT_EQ(Boites(), std::vector<std::string>{w.Caption() + " : problem|data file : no selected file"});
  EXPECT_EQ(w.PageCourante, 1);
  tk::testing::Clear();
  w.TxtFichier.SetText("/d/essai.don");
  // Checks stop at the first problem, so the missing occasion is reported only once a data file is
  // named.
  EXPECT_EQ(GenereCommandesExpress(w, -1), "");
  EXPECT_EQ(Boites(), std::vector<std::string>{"problem|no occasion selected"});
}

TEST_F(ExpressTest, TheGeneratorReadsTheWindowAndItsChecksBringPagesForward) {
  FExpress& w = Nouvelle();
  w.CaseTransformations(0).SetValue(tk::vbChecked);
  w.ChangerTabs(false);
  // Page 5 is shown first, which makes the move to page 1 by the failed check visible.
  w.ChangeGrandCadre(5);
  EXPECT_EQ(GenereCommandesExpress(w, -1), "");
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], w.Caption() + " : problème|fichier de données : pas de fichier sélectionné");
  EXPECT_EQ(w.CFenetre.SelectedTab(), 1);
  EXPECT_EQ(w.PageCourante, 1);

  tk::testing::Clear();
  w.TxtFichier.SetText("/d/essai.don");
  EXPECT_EQ(GenereCommandesExpress(w, -1), "");
  EXPECT_EQ(Boites(), std::vector<std::string>{"problème|aucune occasion sélectionnée"});
  // The occasions tab is chosen; without data text its commit keeps page 1.
  EXPECT_EQ(w.CFenetre.SelectedTab(), 1);

  w.TxtRangsOccasions.SetText("1");
  w.TxtVariables(1).SetText("");
  w.TxtGMaximum.SetText("120");
  w.TxtFormules.SetText("G");
  w.TxtGarantie.SetText("");
  // The name typed in the grid must come out in both the NOMS and UTILES lines of the program.
  w.Grille(1).SetTextMatrix(1, 1, "taille");
  const std::string p = GenereCommandesExpress(w, -1);
  EXPECT_NE(p.find("    FICHIER = '/d/essai.don';\r\n"), std::string::npos);
  EXPECT_NE(p.find("    NOMS = taille;\r\n"), std::string::npos);
  EXPECT_NE(p.find("    UTILES = taille;\r\n"), std::string::npos);
  EXPECT_NE(p.find("    DESCRIPTION = STAT,CORREL;\r\n"), std::string::npos);
  // Generating also writes corrected values back into the window: an empty count becomes 1, a
  // maximum of 120 becomes 500 and an empty guarantee becomes 0.
  EXPECT_EQ(w.TxtVariables(1).Text(), "1");
  EXPECT_EQ(w.TxtGMaximum.Text(), "500");
  EXPECT_EQ(w.TxtGarantie.Text(), "0");
}

}  // namespace
