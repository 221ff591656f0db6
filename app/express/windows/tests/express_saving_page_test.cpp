/*
 * Exercises the page that chooses which objects to save, the paired switches that add or remove
 * optional tabs, the text templates for transformations and the choice of a save file. The number
 * box and the list box on the save page mirror each other: a change in the list rewrites the text
 * at once, while typed text reaches the list only when the box loses focus. Data files are small
 * one-line tables, so the expected list entries can be counted by eye.
 */
#include "app/express/windows/tests/fixture.h"

namespace tk = tarvo::tk;

namespace {

class SauvegardesTest : public ExpressTest {
 protected:
  // Eight objects, page 4 shown.
  FExpress& Page4() {
    FExpress& w = AvecDonnees("h.don", "1 2 3 4 5 6 7 8\r\n");
    // The tab of page 4 exists only while this switch is checked, so it comes before the page
    // change.
    w.CaseSauvegarde(0).SetValue(tk::vbChecked);
    w.ChangePage(4);
    EXPECT_EQ(w.PageCourante, 4);
    EXPECT_EQ(w.ListeSauve.ListCount(), 8);
    return w;
  }
  // Flags are in list order from 0, so object number n is found at position n - 1.
  static std::vector<bool> Coches(tk::ListBox& l) {
    std::vector<bool> out;
    for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.Selected(i));
    return out;
  }
};

TEST_F(SauvegardesTest, TheNumbersFollowTheList) {
  FExpress& w = Page4();
  w.TexteObjetsSauvegarde.SetText("2,5");
  w.TexteObjetsSauvegarde.LostFocus();
  // Numbers 2 and 5 are positions 1 and 4.
  EXPECT_EQ(Coches(w.ListeSauve), (std::vector<bool>{false, true, false, false, true, false, false, false}));
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "2,5") << "the list follows the text without editing it";
  w.ListeSauve.SetSelected(6, true);
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "2,5,7");
  w.ListeSauve.SetSelected(1, false);
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "5,7");
  w.ListeSauve.SetSelected(4, false);
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "7");
  w.ListeSauve.SetSelected(6, false);
  // Deselecting the last object leaves an empty text, with no stray comma.
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "");

  w.BoutonTousSauvegarde.Click();
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "1,2,3,4,5,6,7,8");

  w.TexteObjetsSauvegarde.SetText("3,1");
  EXPECT_EQ(w.ListeSauve.SelCount(), 8) << "not before the box is left";
  w.TexteObjetsSauvegarde.LostFocus();
  EXPECT_EQ(Coches(w.ListeSauve), (std::vector<bool>{true, false, true, false, false, false, false, false}));
  // The typed order survives: 3,1 is not rewritten as 1,3, although the list can only show both as
  // selected.
  EXPECT_EQ(w.TexteObjetsSauvegarde.Text(), "3,1");
}

TEST_F(SauvegardesTest, TwinSwitchesShowTheirTabs) {
  FExpress& w = Nouvelle();
  w.CaseTransformations(1).SetValue(tk::vbChecked);
  EXPECT_EQ(w.CaseTransformations(0).Value(), tk::vbChecked);
  EXPECT_EQ(Cles(w), (std::vector<std::string>{"x1", "x2", "x3", "x5", "x6", "x7", "x8"}));
  w.TxtObjets(2).SetText("2");
  // Each twin is unchecked in turn, because either one must switch off the other, remove the tab
  // and put the count back to 0.
  for (int i : {0, 1}) {
    w.CaseTransformations(i).SetValue(tk::vbChecked);
    w.TxtObjets(2).SetText("2");
    w.CaseTransformations(i).SetValue(tk::vbUnchecked);
    EXPECT_EQ(w.CaseTransformations(1 - i).Value(), tk::vbUnchecked) << i;
    EXPECT_EQ(Cles(w).size(), 6u);
    EXPECT_EQ(w.TxtObjets(2).Text(), "0");
  }
  w.CaseSauvegarde(0).SetValue(tk::vbChecked);
  EXPECT_EQ(w.CaseSauvegarde(1).Value(), tk::vbChecked);
  EXPECT_EQ(Cles(w), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x6", "x7", "x8"}));
}

TEST_F(SauvegardesTest, TemplatesAndNamesReplaceTheSelection) {
  FExpress& w = AvecDonnees("n.don", "1 2\r\n");
  w.CaseTransformations(0).SetValue(tk::vbChecked);
  w.ChangePage(5);
  w.TexteTransformations.SetText("a x b");
  // Start 2 and length 1 select the x of "a x b", which the template must replace while both
  // neighbours stay.
  w.TexteTransformations.SetSelStart(2);
  w.TexteTransformations.SetSelLength(1);
  w.ListeTransfo.SetListIndex(1);
  const std::string modele = "IF (" + std::string(20, ' ') + ") THEN\r\n" + std::string(20, ' ') + ";\r\nENDIF";
  EXPECT_EQ(w.TexteTransformations.Text(), "a " + modele + " b");
  // The template is 60 characters long, each line end counting as two, so the caret lands at 2 +
  // 60 = 62.
  EXPECT_EQ(w.TexteTransformations.SelStart(), int(("a " + modele).size())) << "the caret after the template";
  w.TexteTransformations.SetSelStart(0);
  // Now the leading a is selected; the second entry puts X2 in its place and the space after it
  // remains.
  w.TexteTransformations.SetSelLength(1);
  ASSERT_EQ(w.ListeTrans.ListCount(), 2);
  w.ListeTrans.SetListIndex(1);
  EXPECT_EQ(w.TexteTransformations.Text().substr(0, 3), "X2 ") << "the name of the entry";
}

TEST_F(SauvegardesTest, ACancelledChoiceKeepsTheSaveFile) {
  FExpress& w = Nouvelle();
  w.TexteFichierSauvegarde(1).SetText("/d/a.don");
  // An empty answer acts as a cancelled file dialog, so the earlier name must survive.
  tk::testing::QueueFileAnswer({});
  w.BoutonChoisirFichierSauvegarde(1).Click();
  EXPECT_EQ(w.TexteFichierSauvegarde(1).Text(), "/d/a.don");
  tk::testing::QueueFileAnswer({false, "/e/b.der"});
  w.BoutonChoisirFichierSauvegarde(2).Click();
  EXPECT_EQ(w.TexteFichierSauvegarde(2).Text(), "/e/b.der");
  // The folder of the chosen file is remembered under the same index, with its final slash.
  EXPECT_EQ(w.DossiersSauvegarde[2], "/e/");
}

}  // namespace
