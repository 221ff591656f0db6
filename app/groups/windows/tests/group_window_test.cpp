/*
 * Drives the group window through its own controls, opened from a means window, and checks its
 * entries, derived texts, computed results, messages, captions and pictures. Saisit carries each
 * scenario: it queues the test's actions, then opens the group window, whose modal showing runs
 * them and closes it. What a showing leaves behind, in the group window or in the means window, is
 * the starting point of the next Saisit in the same test, so the order of these calls matters.
 * Message boxes are answered from a queue filled beforehand and read back afterwards from the list
 * of shown boxes.
 */
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/tests/group_window_fixture.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "app/support/windows/main_window_seams.h"
#include "testing/picture_checks.h"
#include "testing/picture_folder.h"

// Reference values: R 4.2 from the presets' sizes, means and standard
// deviations (one-way analysis of variance, pt, pf), and from the raw
// reaction times (aov(v ~ o + Error(s/o)), cov with divisor 4).

namespace tk = tarvo::tk;

namespace {

// Stands in for the list window: records what it was given.
class ListeFactice : public FenetreListeGene {
 public:
  tk::Form& Feuille() override { return form; }
  // The second argument is dropped; only the mode text is kept for the test to compare.
  void InitListeGene(const std::string& m, int16_t) override { mode = m; }
  tk::ListBox& Liste() override { return liste; }
  void FixeTitre(const std::string& t) override { titre = t; }
  // The form is declared before the list because members are built in declaration order and the
  // list takes the form's address as its parent.
  tk::Form form{"ListeGene", tk::FormKind::Dialog};
  tk::ListBox liste{&form, "Liste"};
  std::string mode, titre;
};

class GroupWindow : public GroupWindowFixture<QuilvarTrace> {
 protected:
  // Every means window of this suite is a tracing one, which lets Ouvre's cast to QuilvarTrace
  // succeed.
  void InstalleMoyennes() override { FenetresMoyennes.Fabrique = [] { return std::make_unique<QuilvarTrace>(); }; }
  // Input mode `mode` of the means window; `act` runs inside the group
  // window's modal showing, which "&Fermer" then ends if it is still open.
  static void Saisit(Quilvar& w, int mode, const std::function<void(kgroupes&)>& act) {
    bool vu = false;
    // The timer is queued before the window opens because Entree_Click returns only once the modal
    // showing ends; the lambda runs inside that showing. Its captures by reference hold because
    // this function is still waiting in Entree_Click.
    QTimer::singleShot(0, [&w, &act, &vu] {
      kgroupes& g = Groupes(w);
      vu = g.Visible();
      act(g);
      // The actions may already have closed or unloaded the window, so Loaded is asked before
      // Visible. Without this click a window left open would block the test forever.
      if (g.Loaded() && g.Visible()) g.BoutonAbandon.Click();
    });
    w.Entree_Click(mode);
    // Stays false if the showing never ran the queued actions, which would otherwise let the test
    // pass without checking anything.
    EXPECT_TRUE(vu) << "the group window was not shown";
  }
  // Each row gives size, mean, standard deviation and, if there is a fourth text, the coefficient.
  // Row 0 goes to the boxes of index 1. A row with fewer than three texts would be read out of
  // bounds.
  static void Lignes(kgroupes& g, std::vector<std::vector<std::string>> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      g.fg(int(i) + 1).SetText(rows[i][0]);
      g.yg(int(i) + 1).SetText(rows[i][1]);
      g.sg(int(i) + 1).SetText(rows[i][2]);
      if (rows[i].size() > 3) g.vg(int(i) + 1).SetText(rows[i][3]);
    }
  }
  static std::vector<std::string> Liste(kgroupes& g) {
    std::vector<std::string> l;
    for (int i = 0; i < g.ListeANOVA.ListCount(); ++i) l.push_back(g.ListeANOVA.List(i));
    return l;
  }
  // The key goes in a variable of its own rather than as a literal, and 4 is the Alt bit of the
  // shift state.
  static void Alt(kgroupes& g, int key) {
    int code = key;
    g.KeyDown(code, 4);
  }
};

TEST_F(GroupWindow, FirstOpeningPresetsAndEntriesKeptFromOneShowingToTheNext) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, 2, [](kgroupes& g) {
    EXPECT_TRUE(g.NombredeGroupes(2).Value());
    EXPECT_TRUE(g.TypeComparaison(1).Value());
    EXPECT_TRUE(g.Egalite(1).Value());
    EXPECT_EQ(g.CaseSpecifique.Value(), tk::vbChecked);
    EXPECT_EQ(g.Poids.Text(), "1");
    EXPECT_TRUE(g.fg(2).Visible());
    EXPECT_FALSE(g.fg(3).Visible());
    EXPECT_EQ(g.Caption(), "structure S<G>");
    EXPECT_EQ(g.EtiStructure.Caption(), "S<G2>");
    EXPECT_TRUE(g.CadreConditions(2).Visible());
    EXPECT_FALSE(g.Cadrevg.Visible());
    EXPECT_EQ(g.TypeComparaison(1).Caption(), "comparaison glo&Bale");
    EXPECT_EQ(g.BoutonAbandon.Caption(), "&Fermer");
    EXPECT_EQ(g.CovCor(2).Caption(), "co&Rrélations");
    EXPECT_EQ(g.EtiEty.Caption(), "écart-type");
    EXPECT_EQ(g.Cadrefg.Caption(), "effect&If");
    // The number of groups is chosen before the rows are filled, so that the third row is in use.
    // The showing then ends through the close button, and the next one must find these entries.
    g.NombredeGroupes(3).SetValue(true);
    Lignes(g, {{"5", "1", "2"}, {"3", "2", "2"}, {"4", "3", "2"}});
  });
  Saisit(w, 2, [](kgroupes& g) {
    EXPECT_EQ(g.fg(3).Text(), "4");
    EXPECT_TRUE(g.fg(3).Visible());
    g.fg(1).SetText("50");
    g.userClose();  // the close box keeps the entries too
  });
  Saisit(w, 2, [](kgroupes& g) { EXPECT_EQ(g.fg(1).Text(), "50"); });

  w.BoutonExemples.SetTag("4");
  // The tag selects an example that replaces the entries kept so far. Its coefficients set group 1
  // against the other two weighted by size: 51 + 8 = 59 gives 51/59 and 8/59, and -1 + 51/59 +
  // 8/59 = 0.
  Saisit(w, 2, [](kgroupes& g) {
    EXPECT_EQ(g.fg(1).Text(), "83");
    EXPECT_EQ(g.fg(2).Text(), "51");
    EXPECT_EQ(g.fg(3).Text(), "8");
    EXPECT_EQ(g.vg(1).Text(), "-1");
    EXPECT_EQ(g.vg(2).Text(), "51/59");
    EXPECT_EQ(g.vg(3).Text(), "8/59");
    EXPECT_EQ(g.CaseSpecifique.Value(), tk::vbUnchecked);
    EXPECT_EQ(g.CaseSpecifique.Caption(), "non s&Pécifique");
  });
  w.BoutonExemples.SetTag("1");
  // Mode 1 is the single mean. The second row is only hidden: its box still holds 51 from the
  // earlier example.
  Saisit(w, 1, [](kgroupes& g) {
    EXPECT_EQ(g.fg(1).Text(), "10");
    EXPECT_EQ(g.fg(2).Text(), "51");
    EXPECT_EQ(g.vg(1).Text(), "1");
    EXPECT_FALSE(g.cadreGroupes(0).Visible());
    EXPECT_FALSE(g.fg(2).Visible());
    EXPECT_EQ(g.Caption(), "Inférence sur une moyenne");
  });
  // The single mean leaves one row for the next "G / O".
  w.BoutonExemples.SetTag("");
  Saisit(w, 2, [](kgroupes& g) {
    EXPECT_TRUE(g.NombredeGroupes(1).Value());
    EXPECT_FALSE(g.fg(2).Visible());
  });
}

TEST_F(GroupWindow, EntriesDerivedCoefficientsDecimalsAndKeys) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, 2, [](kgroupes& g) {
    Alt(g, '3');
    EXPECT_TRUE(g.NombredeGroupes(3).Value());
    Lignes(g, {{"5", "1", "1"}, {"3", "2", "1"}, {"4", "4", "1"}});
    // Type 4 weights each group by its size: 5 + 3 + 4 = 12, so the coefficients are 5/12, 3/12
    // and 4/12. The fractions are not reduced, and the coefficient frame is disabled because the
    // values are derived.
    g.TypeComparaison(4).SetValue(true);
    EXPECT_EQ(g.vg(1).Text(), "5/12");
    EXPECT_EQ(g.vg(2).Text(), "3/12");
    EXPECT_EQ(g.vg(3).Text(), "4/12");
    EXPECT_FALSE(g.Cadrevg.Enabled());
    g.BoutonCalcule.Click();
    EXPECT_TRUE(g.CadreResultats.Visible());
    // Changing a size must refresh everything that depends on it: the total becomes 6 + 3 + 4 =
    // 13, and the results computed from the old sizes are hidden and their list emptied.
    g.fg(1).SetText("6");
    EXPECT_EQ(g.vg(1).Text(), "6/13");
    EXPECT_FALSE(g.CadreResultats.Visible());
    EXPECT_EQ(g.ListeANOVA.ListCount(), 0);
    // Type 3 ignores the sizes and gives each of the three groups the same coefficient.
    g.TypeComparaison(3).SetValue(true);
    EXPECT_EQ(g.vg(2).Text(), "1/3");

    // Visibility by structure and type.
    EXPECT_TRUE(g.CadreConditions(2).Visible());
    g.TypeComparaison(1).SetValue(true);
    EXPECT_FALSE(g.CadreConditions(2).Visible());
    EXPECT_FALSE(g.Cadrevg.Visible());
    EXPECT_FALSE(g.CadreHypo.Visible());
    Alt(g, 'E');
    EXPECT_TRUE(g.GrandCadre.Visible()) << "no covariances under S<G>";
    // Switching to occasions carries over the count of 3. The rows now share one weight, so the 6
    // of the first row replaces the 3 that was typed in the second.
    g.Occasions(1).SetValue(true);
    EXPECT_EQ(g.DonneesGardees().NombreOccasions, 3);
    EXPECT_TRUE(g.fg(3).Visible());
    EXPECT_EQ(g.fg(2).Text(), "6") << "the first row's weight in every row";
    EXPECT_TRUE(g.CadreConditions(1).Visible());
    EXPECT_TRUE(g.CadreCov.Visible());
    EXPECT_FALSE(g.Cadre1(3).Enabled());
    EXPECT_TRUE(g.Cadredlq.Visible());
    EXPECT_FALSE(g.CadrePonderation.Visible());
    EXPECT_EQ(g.Cadrefg.Caption(), "po&Ids");
    // Any row can set the shared weight, and the hidden rows are written as well: all eight boxes
    // must follow, not just the three on screen.
    g.fg(2).SetText("9");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.fg(i).Text(), "9") << i;
    // With a common weight type 4 comes out as equal coefficients, written 1/3 and not 9/27.
    g.TypeComparaison(4).SetValue(true);
    EXPECT_EQ(g.vg(3).Text(), "1/3");
    g.NombredeGroupes(2).SetValue(true);
    g.TypeComparaison(1).SetValue(true);
    EXPECT_FALSE(g.CadreConditions(1).Visible());
    // The same key that did nothing visible under S<G> opens the covariances here; the panel
    // replaces the main frame until its own button closes it.
    Alt(g, 'E');
    EXPECT_TRUE(g.GrandCadreCovariances.Visible());
    g.BoutonOK.Click();
    EXPECT_TRUE(g.GrandCadre.Visible());

    // The number of decimals is held between 0 and 8: 12 becomes 8 and -3 becomes 0. Text that is
    // not a number gives 2, not the previous value, which was 0 at that point. The last pair
    // leaves 5 for the check of Ascens.
    const std::pair<const char*, const char*> decimales[] = {{"12", "8"}, {"-3", "0"}, {"ab", "2"}, {"5", "5"}};
    for (const auto& [typed, shown] : decimales) {
      g.Decimales.SetText(typed);
      EXPECT_EQ(g.Decimales.Text(), shown) << typed;
    }
    EXPECT_EQ(g.Ascens.Value(), 5);
    // An emptied box is settled as 0 when it loses the focus.
    g.Decimales.SetText("");
    g.Decimales.LostFocus();
    EXPECT_EQ(g.Decimales.Text(), "0");
  });
}

TEST_F(GroupWindow, CovariancePanel) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, 2, [](kgroupes& g) {
    g.Occasions(1).SetValue(true);
    g.NombredeGroupes(2).SetValue(true);
    Lignes(g, {{"5", "1", "2"}, {"5", "2", "3"}});
    // This 7 must not survive: opening the panel rewrites the variances from the standard
    // deviations, 2 * 2 = 4 in box 1 and 3 * 3 = 9 in box 12. Box numbers are 10 * (row - 1) +
    // column, so the second variance is 10 + 2 = 12.
    g.zg(1).SetText("7");
    g.OuvreCovariances();
    EXPECT_FALSE(g.GrandCadre.Visible());
    EXPECT_EQ(g.zg(1).Text(), "4");
    EXPECT_EQ(g.zg(12).Text(), "9");
    EXPECT_TRUE(g.zg(2).Visible());
    EXPECT_FALSE(g.zg(3).Visible());
    EXPECT_FALSE(g.Cadre(3).Visible());
    EXPECT_FALSE(g.CadreCovar(2).Visible());
    // The frame is cut to the boxes in use: with two occasions it ends 75 units below box 2, the
    // last one visible in its row.
    EXPECT_EQ(g.Cadre(1).Height(), g.zg(2).Top() + g.zg(2).Height() + 75);

    g.zg(2).SetText("3");
    // The covariance is divided by both standard deviations: 3 / (2 * 3) = 0.5. Going back to
    // covariances multiplies again and returns 3.
    g.CovCor(2).SetValue(true);
    EXPECT_EQ(g.zg(2).Text(), "0.5");
    EXPECT_FALSE(g.CadreCovar(1).Enabled());
    g.CovCor(1).SetValue(true);
    EXPECT_EQ(g.zg(2).Text(), "3");
    // A covariance of 7 would give 7 / 6, more than 1, which is no correlation; the box shows a
    // slash instead.
    g.zg(2).SetText("7");
    g.CovCor(2).SetValue(true);
    EXPECT_EQ(g.zg(2).Text(), "/");
    g.CovCor(1).SetValue(true);
    // A fraction does not come back as typed after the round trip: it returns as the shortened
    // decimal form of 1/3.
    g.zg(2).SetText("1/3");
    g.CovCor(2).SetValue(true);
    g.CovCor(1).SetValue(true);
    EXPECT_EQ(g.zg(2).Text(), RaccourcitCovariance(FormateNombreLibre(1.0 / 3)));
    // The limit is on the length of the text: these 20 characters are rewritten in exponent form,
    // while the 19 characters typed next are left alone.
    g.zg(2).SetText("0.123456789012345678");
    EXPECT_EQ(g.zg(2).Text(), "1.234567890123E-001");
    g.zg(2).SetText("0.12345678901234567");
    EXPECT_EQ(g.zg(2).Text(), "0.12345678901234567");

    // A changed variance below 0 keeps the panel open on it.
    g.zg(12).SetText("-9");
    g.BoutonOK.Click();
    EXPECT_TRUE(g.GrandCadreCovariances.Visible());
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_EQ(tk::testing::Shown().back().text, "calcul impossible");
    EXPECT_EQ(tk::testing::Shown().back().title, "problème");

    // Closing the panel carries the variances back to the main rows as standard deviations: the
    // root of 4 is 2 and the root of 16 is 4.
    g.zg(12).SetText("16");
    g.zg(2).SetText("2");
    g.BoutonOK.Click();
    EXPECT_TRUE(g.GrandCadre.Visible());
    EXPECT_EQ(g.sg(1).Text(), "2");
    EXPECT_EQ(g.sg(2).Text(), "4");
    EXPECT_EQ(g.TCov.Text(), "4...");

    // With five occasions the last variance is box 10 * 4 + 5 = 45. Box 46 would belong to a sixth
    // column and stays hidden, as does the sixth frame.
    g.NombredeGroupes(5).SetValue(true);
    g.OuvreCovariances();
    EXPECT_TRUE(g.CadreCovar(2).Visible());
    EXPECT_TRUE(g.zg(45).Visible());
    EXPECT_FALSE(g.zg(46).Visible());
    EXPECT_FALSE(g.Cadre(6).Visible());
    g.BoutonOK.Click();
  });
  // The confirmed texts come back at the next showing.
  Saisit(w, 2, [](kgroupes& g) {
    EXPECT_EQ(g.zg(2).Text(), "2");
    // At a new showing this text has a space before the dots, unlike the one written when the
    // panel was closed.
    EXPECT_EQ(g.TCov.Text(), "4 ...");
  });
}

TEST_F(GroupWindow, ResultsOfOneMeanAndOfThreeGroups) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  Quilvar& w = Ouvre();
  w.BoutonExemples.SetTag("1");
  Saisit(w, 1, [](kgroupes& g) {
    g.Decimales.SetText("2");
    g.BoutonCalcule.Click();
    // Rounding comes last: p shows as 0.003, yet its half shows as 0.001, so the halving uses the
    // unrounded p. F is likewise the square of the unrounded t; 4.06 squared would give 16.48.
    EXPECT_EQ(g.Test1.Caption(), "t=4.06   p/2=0.001");
    EXPECT_EQ(g.Test1.Tag(), "F=16.50   p=0.003");
    const auto l = Liste(g);
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0], "t - degrés de liberté: q=9");
    EXPECT_EQ(l[1], "t=d/e=4.06");
    EXPECT_EQ(l[10], "F=16.50   p=0.003 (F=t^2)");
    EXPECT_EQ(g.GrandeurEffet.Text(), "1.58");

    // Page Down with Shift enlarges the listing.
    ListeFactice liste;
    // The global points to a local object, so it has to be reset before this scope ends.
    FenetresPrincipales.ListeGene = &liste;
    int lignes = 0;
    // Queued first because KeyDown does not return while the list window is showing. The lines are
    // counted during that showing, and Hide then lets KeyDown finish.
    QTimer::singleShot(0, [&] {
      lignes = liste.liste.ListCount();
      liste.form.Hide();
    });
    int touche = tk::vbKeyPageDown;
    g.ListeANOVA.KeyDown(touche, 1);
    FenetresPrincipales.ListeGene = nullptr;
    EXPECT_EQ(lignes, 17);
    EXPECT_EQ(liste.mode, "o");
    EXPECT_EQ(liste.titre, "résultats");
    EXPECT_EQ(AideListe, 1005);
  });
  w.BoutonExemples.SetTag("3");
  Saisit(w, 2, [](kgroupes& g) {
    g.Decimales.SetText("2");
    g.TypeComparaison(1).SetValue(true);
    g.BoutonCalcule.Click();
    EXPECT_EQ(g.Test1.Caption(), "F=1.42   p=0.291");
    // For three groups the first number is 3 - 1 = 2, and q=9 corresponds to twelve subjects less
    // three groups.
    EXPECT_EQ(Liste(g)[0], "F - degrés de liberté: 2  et  q=9");
    // Only the last nine characters, the length of ":grandeur", are compared. A caption shorter
    // than that would make substr throw.
    EXPECT_EQ(g.EtiEffet.Caption().substr(g.EtiEffet.Caption().size() - 9), ":grandeur");
    EXPECT_EQ(g.EtiCal.Caption().substr(g.EtiCal.Caption().size() - 9), ":grandeur");
    EXPECT_FALSE(g.EtiApprox.Visible());
    // Size 0: the message, the focus on that row, an empty listing.
    g.fg(2).SetText("0");
    // The previous computation left a result on screen, so this also checks that a refused one
    // clears the caption, its tag and the list.
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "effectif nul");
    EXPECT_TRUE(g.Test1.Caption().empty());
    EXPECT_TRUE(g.Test1.Tag().empty());
    EXPECT_EQ(g.ListeANOVA.ListCount(), 0);
    // A failed o&K keeps the window open.
    g.BoutonGo.Click();
    EXPECT_TRUE(g.Visible());
  });
}

TEST_F(GroupWindow, HandOverToTheMeansWindow) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  // The reference keeps the tracing type, which gives access to trace and enregistre; the other
  // tests need only Quilvar.
  QuilvarTrace& w = Ouvre();
  w.BoutonExemples.SetTag("10");
  Saisit(w, 2, [&w](kgroupes& g) {
    g.Egalite(2).SetValue(true);
    g.BoutonCalcule.Click();
    EXPECT_TRUE(g.EtiApprox.Visible());
    // Distinct values in the means window, so that every write runs its handler.
    w.Dl1(1).SetText("7");
    w.Dl1(2).SetText("7");
    w.Variables(1).SetText("2");
    w.Variables(2).SetText("1");
    w.OptionCircularite(2).SetValue(true);
    w.OptionAfficheEty(1).SetValue(true);
    w.OptionAfficheb(1).SetValue(true);
    w.OptionAfficheEchelle(1).SetValue(true);
    // Recording starts here so that the handlers run by the preparation above stay out of the
    // trace.
    w.enregistre = true;
    g.BoutonGo.Click();
    // A successful hand-over unloads the window, not just hides it, so Saisit finds nothing left
    // to close.
    EXPECT_FALSE(g.Loaded());
  });
  w.enregistre = false;
  // The expected handlers need not be adjacent: other entries may lie between them, but these must
  // appear in this order.
  const std::vector<std::string> attendu = {"Don(1)", "Don(3)", "Dl1(1)", "Dl1(2)", "Variables(1)",
                                            "OptionCircularite(1)", "OptionEgalite(2)", "Don(2)",
                                            "OptionAfficheEty(0)", "OptionAfficheb(0)", "OptionAfficheEchelle(0)",
                                            "Don(4)"};
  size_t position = 0;
  for (const std::string& nom : attendu) {
    // Each search starts just after the previous match, so an entry found at 0 makes the next
    // search begin at 1. A handler that ran too early is therefore reported as missing.
    auto it = std::find(w.trace.begin() + long(position), w.trace.end(), nom);
    ASSERT_NE(it, w.trace.end()) << nom << " missing or out of order in " << ::testing::PrintToString(w.trace);
    position = size_t(it - w.trace.begin()) + 1;
  }
  EXPECT_EQ(w.Variables(2).Text(), "0");
  // With unequal variances the degrees of freedom are fractional and lie below the 19 of the equal
  // case. They are handed over in full, not with the decimals chosen for display.
  EXPECT_NEAR(LitNombre(w.Don(3).Text()), 14.559630, 1e-6);
  EXPECT_GT(w.Don(3).Text().size(), 10u) << "all the decimals of the degrees of freedom";
  EXPECT_NEAR(LitNombre(w.Don(4).Tag()), 2.860977, 1e-6);
  EXPECT_TRUE(w.OptionEgalite(2).Value());
  EXPECT_EQ(w.StructureDonnees, "g");
  EXPECT_EQ(w.Caption(), "'Quilvar 1' S<G2> -  2 groupes: combinaison linéaire");
  // The hand-over empties the tag, so the next showing starts from the entries kept and not from
  // the example again.
  EXPECT_EQ(w.BoutonExemples.Tag(), "");

  Saisit(w, 2, [](kgroupes& g) {
    g.Egalite(1).SetValue(true);
    g.BoutonGo.Click();
  });
  // With equal variances the tag holds only the part due to the sizes: the root of 1/15 + 1/6,
  // about 0.483. The degrees of freedom are 15 + 6 - 2 = 19.
  EXPECT_NEAR(LitNombre(w.Don(4).Tag()), std::sqrt(1.0 / 15 + 1.0 / 6), 1e-12);
  EXPECT_EQ(w.Don(3).Text(), "19");
  EXPECT_TRUE(w.OptionEgalite(1).Value());

  // Three groups, global comparison.
  Saisit(w, 2, [](kgroupes& g) {
    g.NombredeGroupes(3).SetValue(true);
    Lignes(g, {{"5", "-3", "23.632604596193"}, {"3", "23", "42.3320209770335"}, {"4", "-19.75", "37.1068277634544"}});
    g.TypeComparaison(1).SetValue(true);
    g.BoutonGo.Click();
  });
  EXPECT_EQ(w.Caption(), "'Quilvar 1' S<G3> -  3 groupes: comparaison globale");
  // A global comparison of three groups has 3 - 1 = 2 degrees of freedom in the numerator.
  EXPECT_EQ(w.Dl1(1).Text(), "2");

  // "&Fermer" after a computation writes nothing.
  w.Don(1).SetText("123");
  // The 123 written just before is a marker: it would be overwritten if the computation alone
  // passed anything on.
  Saisit(w, 2, [](kgroupes& g) { g.BoutonCalcule.Click(); });
  EXPECT_EQ(w.Don(1).Text(), "123");

  // One group after the unequal variances were chosen for two: the single
  // group's scale and the second option, as the record has them.
  Saisit(w, 2, [](kgroupes& g) {
    g.NombredeGroupes(2).SetValue(true);
    g.TypeComparaison(2).SetValue(true);
    g.Egalite(2).SetValue(true);
    g.NombredeGroupes(1).SetValue(true);
    g.BoutonGo.Click();
  });
  EXPECT_TRUE(w.OptionEgalite(2).Value());
  // Under the second option the scale includes the standard deviation: 23.63 times the root of 1/5
  // is about 10.57. The size 5 and the deviation are those typed for the first of the three groups
  // above.
  EXPECT_NEAR(LitNombre(w.Don(4).Tag()), 23.632604596193 * std::sqrt(1.0 / 5), 1e-9);

  // One mean: the window's caption after the number.
  w.BoutonExemples.SetTag("1");
  Saisit(w, 1, [](kgroupes& g) { g.BoutonGo.Click(); });
  // The text follows the number directly, without the structure and the dash of the group
  // captions.
  EXPECT_EQ(w.Caption(), "'Quilvar 1' Inférence sur une moyenne");
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  EXPECT_EQ(w.Dl1(2).Text(), "1");
}

TEST_F(GroupWindow, FourOccasionsHandOverTheirDegreesOfFreedom) {
  REQUIERT_BIBLIOTHEQUES();
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, 2, [](kgroupes& g) {
    g.Occasions(1).SetValue(true);
    g.NombredeGroupes(4).SetValue(true);
    const char* moyennes[] = {"49.496875", "63.146875", "70.434375", "81.91875"};
    const double variances[] = {160.3434326171875, 62.3406494140625, 21.3771240234375, 82.6642333984375};
    for (int i = 1; i <= 4; ++i) {
      g.yg(i).SetText(moyennes[i - 1]);
      // The window takes standard deviations, so the reference variances are entered as their
      // square roots in full precision.
      g.sg(i).SetText(FormateNombreLibre(std::sqrt(variances[i - 1])));
    }
    // Only the first weight is typed; under occasions it is copied to the other rows.
    g.fg(1).SetText("5");
    g.dlq.SetText("4");
    // The numbers are positions in the matrix, 10 * (row - 1) + column: 13 is occasions 2 and 3,
    // and 24 is occasions 3 and 4.
    const std::pair<int, double> covariances[] = {{2, 96.85732421875},     {3, 34.53966064453125},
                                                  {4, 41.97386474609375},  {13, 20.18843994140625},
                                                  {14, 28.30721435546875}, {24, 38.5856201171875}};
    for (const auto& [n, c] : covariances) g.zg(n).SetText(FormateNombreLibre(c));
    g.Decimales.SetText("2");
    g.BoutonCalcule.Click();
    // By hand: the variance of the four means is about 184.44, and the mean variance less the mean
    // covariance is 81.68 - 43.41 = 38.27. F is then 5 * 184.44 / 38.27 = 24.10. The q shown is 3
    // * 4 = 12, from the 4 typed in dlq.
    EXPECT_EQ(g.Test1.Caption(), "F=24.10   p=2.2884E-05");
    EXPECT_EQ(Liste(g)[0], "F - degrés de liberté: 3  et  q=12");
    // A value that does not match the data shows what is handed over: the means window receives 11
    // as typed, not multiplied by 3.
    g.dlq.SetText("11");
    g.BoutonGo.Click();
  });
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  EXPECT_EQ(w.Dl1(2).Text(), "3");
  EXPECT_EQ(w.Don(3).Text(), "11");
  EXPECT_NEAR(LitNombre(w.Don(4).Tag()), std::sqrt(0.2), 1e-12);
  // This is the root of twice the variance of the means: their squared deviations from 66.249 sum
  // to about 553.3, 2 * 553.3 / 3 is 368.9, and its root is 19.206.
  EXPECT_NEAR(LitNombre(w.Don(1).Text()), 19.206167, 1e-6);
}

TEST_F(GroupWindow, StopsQuestionsAndClearingAll) {
  Francais();
  Quilvar& w = Ouvre();
  w.BoutonExemples.SetTag("3");
  Saisit(w, 2, [](kgroupes& g) {
    // Two standard deviations of 0: one question, No puts the focus on the first.
    g.sg(2).SetText("0");
    g.sg(3).SetText("0");
    tk::testing::Clear();
    // Answers are queued before the click that raises the question; 7 stands for No and 6 for Yes.
    tk::testing::QueueMessageAnswer(7);
    g.BoutonGo.Click();
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].title, "écart-type nul");
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.ActiveControl(), &g.fg(1)) << "a failed o&K leaves the focus on the first size";
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(7);
    // Same question and same answer, but from the compute button: here the focus stays on the
    // first zero deviation instead of moving to the first size.
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(g.ActiveControl(), &g.sg(2));
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(6);
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().size(), 1u) << "asked once per call";
    EXPECT_TRUE(g.CadreResultats.Visible());

    // All coefficients 0 in a linear combination.
    g.TypeComparaison(2).SetValue(true);
    // The comparison type is set first, since types 3 and 4 fill in the coefficients themselves
    // and would replace these zeros.
    for (int i = 1; i <= 3; ++i) g.vg(i).SetText("0");
    tk::testing::Clear();
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "tous les coefficients sont nuls");
    EXPECT_EQ(tk::testing::Shown().back().title, "calcul impossible");
    EXPECT_EQ(g.Test1.Caption(), "");

    // Effacer Tout asks first; No keeps everything.
    tk::testing::QueueMessageAnswer(7);
    g.BoutonEfface.Click();
    EXPECT_EQ(g.fg(1).Text(), "5");
    tk::testing::QueueMessageAnswer(6);
    g.BoutonEfface.Click();
    EXPECT_EQ(g.fg(1).Text(), "");
    EXPECT_EQ(g.yg(3).Text(), "");
    // The record counts from 0 and the boxes from 1, so entry 0 belongs to fg(1), which has just
    // been emptied.
    EXPECT_EQ(g.DonneesGardees().TextesEffectifs[0], "5") << "the kept record is not touched";
  });
  // Under occasions: all covariances 0, No opens the panel; q = 0 stops.
  Saisit(w, 2, [](kgroupes& g) {
    g.Occasions(1).SetValue(true);
    // An empty box counts as q = 0, and this stop comes before the question about the covariances.
    g.dlq.SetText("");
    tk::testing::Clear();
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "degrés de liberté q=0");
    g.dlq.SetText("4");
    tk::testing::QueueMessageAnswer(7);
    g.BoutonCalcule.Click();
    EXPECT_EQ(tk::testing::Shown().back().title, "toutes les covariances sont nulles");
    EXPECT_TRUE(g.GrandCadreCovariances.Visible());
    // The panel has to be closed to bring the main frame back before the showing ends.
    g.BoutonOK.Click();
  });
}

TEST_F(GroupWindow, CaptionsInBothLanguages) {
  Quilvar& w = Ouvre();  // English
  Saisit(w, 2, [](kgroupes& g) {
    // The ampersand marks the letter used with Alt. It can stand inside a word and differs between
    // the languages, so a change of wording also changes the keys.
    EXPECT_EQ(g.TypeComparaison(1).Caption(), "o&Verall comparison");
    EXPECT_EQ(g.BoutonAbandon.Caption(), "clo&Se");
    EXPECT_EQ(g.BoutonOK.Caption(), "clo&Se");
    EXPECT_EQ(g.Cadrefg.Caption(), "coun&T");
    EXPECT_EQ(g.EtiEty.Caption(), "standard deviation");
    EXPECT_EQ(g.CovCor(2).Caption(), "co&Rrelations");
    EXPECT_EQ(g.BoutonSauveGData(2).Caption(), "sa&Ve ZEP");
    EXPECT_EQ(g.EtigCadreGroupes(2).Caption(), "number of &Occasions");
    EXPECT_EQ(g.CaseSpecifique.Caption(), "s&Pecific");
    // The caption follows the state of the box as soon as it changes, without reopening the
    // window.
    g.CaseSpecifique.SetValue(tk::vbUnchecked);
    EXPECT_EQ(g.CaseSpecifique.Caption(), "no s&Pecific");
    // The same column holds counts for groups and weights for occasions, so its heading changes
    // with the structure; going back to groups also restores the wording of the zero-count
    // message.
    g.Occasions(1).SetValue(true);
    EXPECT_EQ(g.Cadrefg.Caption(), "weigh&T");
    g.Occasions(0).SetValue(true);
    g.fg(1).SetText("0");
    tk::testing::Clear();
    g.BoutonCalcule.Click();
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_EQ(tk::testing::Shown().back().text, "the count is zero");
    EXPECT_EQ(tk::testing::Shown().back().title, "unable to compute");
    int f1 = tk::vbKeyF1;
    g.KeyDown(f1, 0);
    EXPECT_EQ(g.HelpContextID(), 5004);
  });
}

// Pictures of the two panels, kept to be looked at: the computation writes
// its result line into the list's place, and the covariances panel covers
// the entries with its own boxes.
void Photographie(kgroupes& g, const std::string& langue) {
  // The folder is created first, because saving an image does not create it. An ASSERT in this
  // helper leaves only the helper, and the calling test goes on.
  QDir().mkpath(DossierImages());
  const QString tete = QString(DossierImages()) + "/kgroupes_" + QString::fromStdString(langue);
  QWidget& fond = *g.client();
  const QImage avant = fond.grab().toImage();
  g.BoutonCalcule.Click();
  const QImage principal = fond.grab().toImage();
  ASSERT_TRUE(principal.save(tete + "_main.png"));
  // Compares the list's area before and after the computation, in the coordinates of the grabbed
  // client area, so a change elsewhere in the window does not count.
  EXPECT_TRUE(DifferentesDans(avant, principal, RegionDans(*g.ListeANOVA.widget(), fond)))
      << "no result line drawn";
  g.Occasions(1).SetValue(true);
  g.NombredeGroupes(5).SetValue(true);
  g.OuvreCovariances();
  const QImage covariances = fond.grab().toImage();
  ASSERT_TRUE(covariances.save(tete + "_covariances.png"));
  const QRect panneau = RegionDans(*g.GrandCadreCovariances.widget(), fond);
  // More than two colours are required because a background with a single other colour would not
  // show that the boxes were drawn.
  EXPECT_GT(CouleursDans(covariances, panneau), 2) << "an empty covariances panel";
  EXPECT_TRUE(DifferentesDans(principal, covariances, panneau));
  g.BoutonOK.Click();
}

TEST_F(GroupWindow, PicturesOfThePanelsInEnglish) {
  Quilvar& w = Ouvre();
  w.BoutonExemples.SetTag("10");
  Saisit(w, 2, [](kgroupes& g) {
    // Unequal variances also bring up the EtiApprox label, so the picture includes it.
    g.Egalite(2).SetValue(true);
    Photographie(g, "en");
  });
}

TEST_F(GroupWindow, PicturesOfThePanelsInFrench) {
  Francais();
  Quilvar& w = Ouvre();
  // This example has three groups and coefficients written as fractions, so the French picture
  // shows a fuller set of rows.
  w.BoutonExemples.SetTag("4");
  Saisit(w, 2, [](kgroupes& g) { Photographie(g, "fr"); });
}

}  // namespace
