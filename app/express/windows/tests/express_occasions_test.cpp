/*
 * Drives the occasion factors on page 7 through the window's own controls and checks the texts and
 * ticks that result. Each step sets a box, clicks a list entry or replays a mouse event, then
 * reads other controls at once, so the handlers must finish their work inside the call. The
 * structure boxes, letters, names, ranks and counts feed one another, which is why many checks
 * rest on the state left by the step before. Message boxes are recorded rather than answered by
 * hand, and a test clears the record before it counts them.
 */
#include "app/express/windows/tests/fixture.h"
#include "app/platform/toolkit/keys.h"

namespace tk = tarvo::tk;

namespace {

class OccasionsTest : public ExpressTest {
 protected:
  // Seven objects, the third a text object, with page 7 shown.
  FExpress& Page7() {
    // Column 3 holds a and b, which makes that object text while the six others stay numeric. The
    // count of seven below shows that the text object is listed in ListeO all the same.
    FExpress& w = AvecDonnees("o.don", "1 2 a 4 5 6 7\r\n8 9 b 11 12 13 14\r\n");
    w.ChangePage(7);
    EXPECT_EQ(w.PageCourante, 7);
    EXPECT_EQ(w.ListeO.ListCount(), 7);
    // Drops the boxes recorded while loading, so that Boites() later holds what the test itself
    // caused.
    tk::testing::Clear();
    return w;
  }
  // Replays a drag by its two ends: the press on the template, then the drop on the target with
  // that template as source. Nothing in between is simulated.
  static void Depose(FExpress& w, int gabarit, tk::TextBox& cible) {
    w.Defaut(gabarit).MouseDown(1, 0, 0, 0);
    cible.DragDrop(w.Defaut(gabarit), 0, 0);
  }
};

TEST_F(OccasionsTest, TemplatesDroppedOnAFactor) {
  FExpress& w = Nouvelle();
  struct Cas {
    int gabarit;
    const char* occasions;
    const char* structure;
  };
  // The count decides how a template is written. Template 1 lists 4 levels one by one but shortens
  // 20 to a range; template 2 writes three pairs for 6 and 16 * (1,2) for 32; with 40, template 3
  // gives twenty 1s then twenty 2s, and template 4 runs from 1 to 20 twice. Each drop replaces the
  // structure left by the case before.
  const Cas cas[] = {{1, "4", "1,2,3,4"},     {2, "6", "1,2,1,2,1,2"}, {3, "40", "20 * 1 , 20 * 2"},
                     {4, "40", "1 > 20 , 1 > 20"}, {1, "20", "1 > 20"}, {2, "32", "16 * (1,2)"}};
  for (const Cas& c : cas) {
    w.TxtOccasions.SetText(c.occasions);
    Depose(w, c.gabarit, w.TxtOStructure(2));
    EXPECT_EQ(w.TxtOStructure(2).Text(), c.structure) << c.gabarit << " " << c.occasions;
  }
  // Six drops on the same factor took one letter, since a factor that already has one does not
  // move on to the next.
  EXPECT_EQ(w.TxtLO(2).Text(), "O");
  EXPECT_EQ(w.TxtNomsOccasions(2).Text(), "O") << "the letter goes to a blank name";

  // An odd count for a pairing template: message 405, nothing changes.
  w.TxtOccasions.SetText("3");
  Depose(w, 2, w.TxtOStructure(2));
  EXPECT_EQ(w.TxtOStructure(2).Text(), "16 * (1,2)");
  EXPECT_EQ(Boites(), std::vector<std::string>{"problème|le nombre d'occasions est impair"});

  // A drop on the letter box of factor 3 fills factor 3; with O and P taken it gets Q.
  w.TxtLO(1).SetText("p");
  // Factor 1 now holds P, typed in lower case, and factor 2 holds O, so the search that starts at
  // O passes both and stops at Q.
  w.TxtOStructure(1).SetText("1,2");
  w.TxtOccasions.SetText("2");
  Depose(w, 1, w.TxtLO(3));
  EXPECT_EQ(w.TxtOStructure(3).Text(), "1,2");
  EXPECT_EQ(w.TxtLO(1).Text(), "P");
  EXPECT_EQ(w.TxtLO(3).Text(), "Q");
  // A factor that has a letter keeps it.
  Depose(w, 3, w.TxtLO(3));
  // Two occasions make one of each level, and a repeat of one is written without its multiplier.
  EXPECT_EQ(w.TxtOStructure(3).Text(), "1 , 2");
  EXPECT_EQ(w.TxtLO(3).Text(), "Q");

  // With the names shown, the name gives the letter.
  w.CaseONoms.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.TxtNomsOccasions(4).Visible());
  // The names column takes its room from the structure box, so their edges must meet; once it is
  // hidden the box reaches the width of its heading again.
  EXPECT_EQ(w.TxtOStructure(4).Left() + w.TxtOStructure(4).Width(), w.TxtNomsOccasions(4).Left());
  w.TxtNomsOccasions(4).SetText("TEMPS");
  Depose(w, 1, w.TxtOStructure(4));
  // T comes from the first letter of TEMPS; without a name the next free letter after O, P and Q
  // would have been R.
  EXPECT_EQ(w.TxtLO(4).Text(), "T");
  w.CaseONoms.SetValue(tk::vbUnchecked);
  EXPECT_FALSE(w.TxtNomsOccasions(4).Visible());
  EXPECT_EQ(w.TxtOStructure(4).Left() + w.TxtOStructure(4).Width(), w.EtiOF(4).Width());
}

TEST_F(OccasionsTest, CheckedRanksFollowTheClicks) {
  FExpress& w = Page7();
  // List rows count from 0 and ranks from 1. The ranks keep the order of the clicks, 5,2,7, and
  // are not sorted.
  for (int r : {5, 2, 7}) w.ListeO.SetSelected(r - 1, true);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "5,2,7");
  EXPECT_EQ(w.TxtOccasions.Text(), "3");
  w.ListeO.SetSelected(1, false);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "5,7");
  EXPECT_EQ(w.TxtOccasions.Text(), "2");
  w.ListeO.SetSelected(4, false);
  w.ListeO.SetSelected(6, false);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "");
  // With no rank left the count stops at 1, not 0.
  EXPECT_EQ(w.TxtOccasions.Text(), "1");

  // With two variables the number of occasions is the user's.
  w.TxtVariables(1).SetText("2");
  // Two variables with 4 occasions need 2 x 4 = 8 ranks, so the number of ticked entries no longer
  // gives the number of occasions and the box must stay at 4.
  w.TxtOccasions.SetText("4");
  w.ListeO.SetSelected(0, true);
  w.ListeO.SetSelected(1, true);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "1,2");
  EXPECT_EQ(w.TxtOccasions.Text(), "4");
  // The tip is made from the current counts when the mouse moves over the box.
  w.TxtRangsOccasions.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w.TxtRangsOccasions.ToolTipText(),
            "liste des rangs des 2\u00D74 occasions dans le fichier de données séparés par une virgule");

  // A text object is refused with its entry quoted.
  ASSERT_EQ(w.ListeO.List(2)[0], '$');
  w.ListeO.SetSelected(2, true);
  EXPECT_FALSE(w.ListeO.Selected(2));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], "problème|" + w.ListeO.List(2) +
                             " : L'objet n'est pas numérique et ne peut pas être utilisé comme occasion");
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "1,2");
}

TEST_F(OccasionsTest, AllObjectsResetThePageAndTakeTheNumericalOnes) {
  FExpress& w = AvecDonnees("t.don", "1 2 a 4 5\r\n8 9 b 11 12\r\n");
  w.ChangePage(7);
  w.TxtLO(1).SetText("O");
  w.TxtOStructure(1).SetText("1,2");
  w.TxtVariables(1).SetText("2");
  w.TxtLabelsOccasions.SetText("a,b");
  tk::testing::Clear();
  // The button empties letter, structure and labels and puts the variables back to 1 before taking
  // the ranks, which lets the count follow the ranks again: 1,2,4,5 gives 4.
  w.BoutonTous.Click();
  EXPECT_EQ(Boites().size(), 1u) << "message 712 once";
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "1,2,4,5");
  EXPECT_EQ(w.TxtOccasions.Text(), "4") << "the ranks taken, not the entries";
  EXPECT_EQ(w.TxtLO(1).Text() + w.TxtOStructure(1).Text() + w.TxtLabelsOccasions.Text(), "");
  EXPECT_EQ(w.TxtVariables(1).Text(), "1");
  EXPECT_EQ(w.TxtVariables(2).Text(), "0");

  // Typed ranks reach the list when the box is left.
  w.TxtRangsOccasions.SetText("3,5");
  w.TxtRangsOccasions.LostFocus();
  std::vector<bool> coches;
  for (int i = 0; i < 5; ++i) coches.push_back(w.ListeO.Selected(i));
  // Ranks 3 and 5 are rows 2 and 4.
  EXPECT_EQ(coches, (std::vector<bool>{false, false, true, false, true}));
  w.TxtRangsOccasions.SetText("3>6");
  w.TxtRangsOccasions.LostFocus();
  // The ticks left by 3,5 are gone as well.
  EXPECT_EQ(w.ListeO.SelCount(), 0);

  // Clearing keeps the entries.
  w.EffaceO.Click();
  EXPECT_EQ(w.ListeO.ListCount(), 5);
  EXPECT_EQ(w.TxtRangsOccasions.Text(), "");
}

TEST_F(OccasionsTest, CountsNeverZeroAndDefaultNames) {
  FExpress& w = Nouvelle();
  EXPECT_FALSE(w.TxtOPoids.Visible());
  w.CasePoidsOccasions.SetValue(tk::vbChecked);
  EXPECT_TRUE(w.TxtOPoids.Visible());
  w.TxtVariables(1).SetText("3");
  // Default names are written when the count box is left, and a name box that already has text is
  // not touched. A single blank counts as empty; one variable is then named without a number.
  w.TxtVariables(1).LostFocus();
  EXPECT_EQ(w.TxtNomsVariables(1).Text(), "var1,var2,var3");
  w.TxtVariables(1).SetText("1");
  w.TxtVariables(1).LostFocus();
  EXPECT_EQ(w.TxtNomsVariables(1).Text(), "var1,var2,var3") << "names kept";
  w.TxtNomsVariables(1).SetText(" ");
  w.TxtVariables(1).LostFocus();
  EXPECT_EQ(w.TxtNomsVariables(1).Text(), "variable");
  w.TxtVariables(2).SetText("2");
  w.TxtVariables(2).LostFocus();
  EXPECT_EQ(w.TxtNomsVariables(2).Text(), "covar1,covar2");
  w.TxtVariables(2).SetText("");
  // The second count may be 0 and an empty box becomes 0, whereas the first count goes no lower
  // than 1.
  w.TxtVariables(2).LostFocus();
  EXPECT_EQ(w.TxtVariables(2).Text(), "0");

  w.TxtOccasions.SetText("0");
  EXPECT_EQ(w.TxtOccasions.Text(), "1");
  // The value set is a step, not a new count: 1 - 1 gives 0, which the box turns back into 1.
  w.AscensO(4).SetValue(-1);
  EXPECT_EQ(w.TxtOccasions.Text(), "1");
  w.AscensO(2).SetValue(-1);
  EXPECT_EQ(w.TxtVariables(1).Text(), "1") << "0 becomes 1 through the box's change";

  // Labels on two lines become one list when the box is left.
  w.TxtLabelsOccasions.SetText("avant\r\naprès");
  w.TxtLabelsOccasions.LostFocus();
  EXPECT_EQ(w.TxtLabelsOccasions.Text(), "avant,après");

  // Letter boxes: one upper-case character, copied into a blank name.
  w.TxtLO(5).SetText("ab");
  EXPECT_EQ(w.TxtLO(5).Text(), "A");
  EXPECT_EQ(w.TxtNomsOccasions(5).Text(), "A");
  w.TxtLO(5).SetText("");
  // Emptying the letter does not take back the name it filled.
  EXPECT_EQ(w.TxtNomsOccasions(5).Text(), "A");
}

TEST_F(OccasionsTest, ShowingThePageFollowsTheOptionalTabs) {
  FExpress& w = AvecDonnees("s.don", "1 2\r\n3 4\r\n");
  w.InitVoirOccasions();
  EXPECT_EQ(w.CFenetre.SelectedTab(), 5);
  EXPECT_EQ(w.PageCourante, 7);
  w.ChangeGrandCadre(1);
  w.CaseSauvegarde(0).SetValue(tk::vbChecked);
  w.CaseTransformations(0).SetValue(tk::vbChecked);
  w.InitVoirOccasions();
  // The two optional tabs come before this one, so its index moves from 5 to 7 while the page
  // number stays 7. Tab index and page number must not be mixed up.
  EXPECT_EQ(w.CFenetre.SelectedTab(), 7);
  EXPECT_EQ(w.PageCourante, 7);
}

}  // namespace
