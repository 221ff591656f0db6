// The raw-data panel of the group window and its derived-structure dialog,
// driven from a real means window.
//
// Reference values: mpmath from the raw reaction times (means, covariances
// with divisor n - 1) and R 4.2 aov(v ~ o + Error(s/o)) on them (F 24.0953 on
// 3 and 12); the G2O6 group means by hand (sums of 4 subjects).
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/tests/built_libraries.h"
#include "app/groups/group_examples.h"
#include "app/groups/group_files.h"
#include "app/groups/windows/data_format_import.h"
#include "app/groups/windows/derived_structure_dialog.h"
#include "app/groups/windows/group_window.h"
#include "app/groups/windows/tests/group_window_fixture.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"
#include "testing/picture_checks.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so that CR LF pairs stay as they are on disk and the expected strings can
// spell out \r\n. A file that cannot be opened gives an empty string, so a missing output shows up
// as a failed comparison.
std::string Contenu(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces whatever the file held. The temporary stream is destroyed at the end of the statement,
// so the text is flushed and the file closed before the next line of a test opens it. A failed
// write is not reported here.
void Ecrit(const std::string& p, const std::string& texte) { std::ofstream(p, std::ios::binary) << texte; }

// Runs `act` inside the next showing of the derived-structure dialog, which
// is then cancelled if it is still open.
void DansPlan(const std::function<void(PIFPlan&)>& act) {
  // A zero timer fires from the next event loop that runs, which is the dialog's own loop when the
  // dialog opens. The call therefore has to come before the click that opens it. The function is
  // copied into the timer, since this helper returns long before it runs.
  QTimer::singleShot(0, [act] {
    PIFPlan& p = DialoguePlan();
    act(p);
    // The script may have confirmed and unloaded the dialog already, so Loaded is asked before
    // Visible. Without this click a script that ends early would leave the dialog waiting and the
    // test would never return.
    if (p.Loaded() && p.Visible()) p.BoutonAbandonner.Click();
  });
}

// Runs `act` inside the next showing of the import dialog, which is then
// cancelled if it is still open.
void DansImport(const std::function<void(FormatZEP&)>& act) {
  // The import dialog is found by its dynamic type among the loaded forms, and like DansPlan this
  // must be queued before the action that opens it.
  QTimer::singleShot(0, [act] {
    for (tk::Form* form : tk::LoadedForms())
      if (auto* d = dynamic_cast<FormatZEP*>(form)) {
        // The script can end the dialog itself, so its state is read again afterwards. The return
        // then stops the walk at the first match, so the list of forms is not followed further
        // after one of them may have gone.
        act(*d);
        if (d->Loaded() && d->Visible()) d->BoutonAbandon.Click();
        return;
      }
    // Reached when the timer fires while no form of that type is loaded. Without it the checks
    // inside the script would be skipped and the test would still pass.
    ADD_FAILURE() << "no import dialog";
  });
}

// Fixture whose helpers open the group window from a means window and script it while it is
// showing. The scripts run inside nested event loops, so an ASSERT in one leaves only that lambda
// and the test body goes on.
class DataPanel : public GroupWindowFixture<Quilvar> {
 protected:
  void InstalleMoyennes() override { InstalleFenetresMoyennes(); }
  // Input mode 3 of the means window with an example code (or none); `act`
  // runs inside the group window's showing, which is then closed.
  static bool Donnees(Quilvar& w, const std::string& code, const std::string& titre,
                      const std::function<void(kgroupes&)>& act) {
    // Stays false when the queued call never ran or found the window hidden. Callers use this to
    // check that a code opens no window.
    bool vu = false;
    // Owns the queued call, so a code that opens no window leaves nothing to run later.
    QObject garde;
    // With garde as context the timer is dropped once garde is destroyed on return. That also
    // keeps the captured references to vu and act valid for as long as the lambda can run.
    QTimer::singleShot(0, &garde, [&w, &act, &vu] {
      kgroupes& g = Groupes(w);
      vu = g.Visible();
      act(g);
      if (g.Loaded() && g.Visible()) g.BoutonAbandon.Click();
    });
    int16_t index = 3;
    w.CEntree(index, code, titre, "");
    return vu;
  }
  // Copies the list in display order. Entry 0 is the heading, so the line for group or occasion k
  // is expected at index k.
  static std::vector<std::string> Coefficients(kgroupes& g) {
    std::vector<std::string> l;
    for (int i = 0; i < g.ListeCoefficients.ListCount(); ++i) l.push_back(g.ListeCoefficients.List(i));
    return l;
  }
  std::string Travail(const std::string& nom) const { return (fs::path(work_.path().toStdString()) / nom).string(); }
};

TEST_F(DataPanel, ReactionTimesReducedToTheOccasionsAndCompared) {
  Francais();
  Quilvar& w = Ouvre();
  EXPECT_TRUE(Donnees(w, "TPSREAC", "Temps de réaction (page 151)", [&w](kgroupes& g) {
    EXPECT_TRUE(g.GrandCadreData.Visible());
    EXPECT_FALSE(g.GrandCadre.Visible());
    EXPECT_EQ(g.Caption(), "Temps de réaction (page 151)");
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "SxO4");
    EXPECT_TRUE(g.NombredeGroupesGdata(1).Value());
    // The option buttons hold two sets in one array: index k chooses k groups and index 10 + j
    // chooses j occasions, so 1 and 14 together mean one group over four occasions.
    EXPECT_TRUE(g.NombredeGroupesGdata(14).Value());
    EXPECT_EQ(g.BoutonGoGdata.Caption(), w.BoutonCalcule.Caption());
    EXPECT_FALSE(g.DonneesModifiees) << "a loaded example is not a change";
    // The record of shown dialogs accumulates, so it is emptied just before the action whose
    // messages are checked.
    tk::testing::Clear();
    g.BoutonGoGdata.Click();
    EXPECT_TRUE(tk::testing::Shown().empty()) << "one group: no dialog, no question";
    EXPECT_TRUE(g.GrandCadre.Visible());
    EXPECT_FALSE(g.GrandCadreData.Visible());
    EXPECT_TRUE(g.Occasions(1).Value());
    // After the reduction the four occasions stand where the main panel counts groups, hence four
    // there although the data have a single group.
    EXPECT_TRUE(g.NombredeGroupes(4).Value());
    const double moyennes[] = {49.496875, 63.146875, 70.434375, 81.91875};
    for (int j = 1; j <= 4; ++j) {
      // LitNombre turns the displayed text back into a number, so the comparison does not depend
      // on the French decimal comma.
      EXPECT_NEAR(LitNombre(g.yg(j)), moyennes[j - 1], 1e-12);
      EXPECT_EQ(g.fg(j).Text(), "5");
    }
    EXPECT_NEAR(LitNombre(g.zg(1)), 160.3434326171875, 1e-9);
    // Five subjects in one group leave 5 - 1 = 4.
    EXPECT_EQ(g.dlq.Text(), "4");
    EXPECT_EQ(g.Poids.Text(), "1");
    EXPECT_FALSE(g.ImagecadreListeCoefficients.Visible()) << "one group: no list of coefficients";
    EXPECT_EQ(Coefficients(g)[0], "dérivation sur les groupes");
    EXPECT_EQ(Coefficients(g)[1], "g1: +1.00000000");
    g.BoutonCalcule.Click();
    // Only the first three decimals are compared: 24.0953 from the reference analysis is displayed
    // starting with 24.095.
    EXPECT_EQ(g.Test1.Caption().substr(0, 8), "F=24.095");
    g.BoutonGo.Click();
  }));
  // These checks come after Donnees has returned, because they concern what the group window hands
  // over to the means window once BoutonGo has closed it.
  EXPECT_EQ(Groupes(w).DonneesGardees().Structure, "o");
  EXPECT_EQ(w.Dl1(1).Text(), "1");
  // Four occasions compared with each other give 4 - 1 = 3.
  EXPECT_EQ(w.Dl1(2).Text(), "3");
}


// Takes the dialog twice over the same data, first cancelled and then confirmed, to show that a
// cancel computes nothing yet leaves the clicked code for the next showing.
TEST_F(DataPanel, DerivedStructureOfTwoGroupsOverSixOccasions) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "G2O6", "Plan S<G2>×A3×B2 (page 129)", [](kgroupes& g) {
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G2>xO6");
    EXPECT_EQ(g.DonneesGardees().Structure, "o");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test that
    // ignores the remaining rows.
    EXPECT_TRUE(g.Tg(2).Text().rfind("13  6  6  12  14  20\r\n", 0) == 0);
    // Annuler: nothing computed, the panel stays; the code clicked is kept.
    DansPlan([](PIFPlan& p) {
      EXPECT_EQ(p.Caption(), "S<G2>xO6: choix de la structure dérivée");
      EXPECT_TRUE(p.OptionPlan(1).Value()) << "first use: code 1";
      EXPECT_EQ(p.vg(1).Text(), "1");
      EXPECT_EQ(p.vg(2).Text(), "-1");
      EXPECT_FALSE(p.vg(3).Visible());
      EXPECT_EQ(p.Liste(1).ListCount(), 6);
      EXPECT_EQ(p.Liste(2).List(1), "g2");
      // Code 3 is chosen but not confirmed: DansPlan cancels when this script ends, and the second
      // showing below expects to find code 3 still selected.
      p.OptionPlan(3).SetValue(true);
      EXPECT_TRUE(p.CadreChoix(3).Visible());
      EXPECT_FALSE(p.CadrePonderation.Visible());
    });
    g.BoutonGoGdata.Click();
    EXPECT_TRUE(g.GrandCadreData.Visible());
    // The Tag carries the description of the confirmed structure, so an empty one is the sign of a
    // cancel.
    EXPECT_EQ(g.BoutonGoGdata.Tag(), "");
    // Code 6 with the presets: v = (1, -1).
    DansPlan([](PIFPlan& p) {
      EXPECT_TRUE(p.OptionPlan(3).Value());
      p.OptionPlan(6).SetValue(true);
      // Confirming closes the dialog, so the cancel that DansPlan makes afterwards finds nothing
      // to do.
      p.BoutonGo.Click();
    });
    g.BoutonGoGdata.Click();
    ASSERT_TRUE(g.GrandCadre.Visible());
    EXPECT_TRUE(g.ImagecadreListeCoefficients.Visible());
    EXPECT_EQ(Coefficients(g), (std::vector<std::string>{"dérivation sur les groupes", "g1: +1.00000000",
                                                         "g2: -1.00000000"}));
    // Occasion 1: (44 + 33 + 16 + 19) / 4 - (13 + 16 + 15 + 36) / 4 = 8; E = 1 / (1/4 + 1/4) = 2.
    EXPECT_NEAR(LitNombre(g.yg(1)), 8, 1e-12);
    EXPECT_EQ(g.fg(1).Text(), "2");
    // Two groups of four subjects give (4 - 1) + (4 - 1) = 6.
    EXPECT_EQ(g.dlq.Text(), "6");
    EXPECT_TRUE(g.NombredeGroupes(6).Value());
  });
}

// Unequal groups show the difference between weighting by sizes and plain averaging: three
// subjects against five gives 3/8 and 5/8, not one half each.
TEST_F(DataPanel, WeightedAverageOfTwoGroupsBySizes) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "", "", [](kgroupes& g) {
    EXPECT_TRUE(g.GrandCadreData.Visible()) << "no temporary copy: the panel as it is";
    g.NombredeGroupesGdata(2).SetValue(true);
    g.NombredeGroupesGdata(12).SetValue(true);
    g.Tg(1).SetText("1 2\r\n3 5\r\n2 2");
    // Ten values over two occasions make five subjects. They stand on one line here, while the
    // first group has one subject per line, so subjects are cut by count and not by line breaks.
    g.Tg(2).SetText("4 4 6 5 5 9 6 7 9 9");
    EXPECT_TRUE(g.DonneesModifiees);
    DansPlan([](PIFPlan& p) {
      p.OptionPlan(4).SetValue(true);
      EXPECT_TRUE(p.CadrePonderation.Visible());
      EXPECT_FALSE(p.BoutonEfface.Enabled());
      p.OptionMoyennage(2).SetValue(true);
      p.BoutonGo.Click();
    });
    tk::testing::Clear();
    // 7 is the No of a message box. The typed data are unsaved, so the click first asks whether to
    // save them, and the answer has to be queued beforehand.
    tk::testing::QueueMessageAnswer(7);
    g.BoutonGoGdata.Click();
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_EQ(tk::testing::Shown()[0].text, "enregistrer?");
    EXPECT_EQ(tk::testing::Shown()[0].title, "données");
    EXPECT_TRUE(g.PonderationEffectifs);
    EXPECT_EQ(Coefficients(g)[1], "g1: +0.37500000");
    EXPECT_EQ(Coefficients(g)[2], "g2: +0.62500000");
    // The size that goes with these weights is 1 / (0.375² / 3 + 0.625² / 5) = 1 / (0.046875 +
    // 0.078125) = 8.
    EXPECT_EQ(g.fg(1).Text(), "8");
    // (3 x 2 + 5 x 6) / 8 on occasion 1.
    EXPECT_NEAR(LitNombre(g.yg(1)), 4.5, 1e-12);
  });
}

TEST_F(DataPanel, StopsOfTheReductionKeepThePanel) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "", "", [](kgroupes& g) {
    g.NombredeGroupesGdata(12).SetValue(true);
    // Five values cannot be shared out over two occasions: 5 = 2 × 2 + 1.
    g.Tg(1).SetText("1 2 3 4 5");
    tk::testing::Clear();
    g.BoutonGoGdata.Click();
    ASSERT_FALSE(tk::testing::Shown().empty());
    // back() is read rather than the first entry, because a question about saving can come before
    // the message that stops the reduction.
    EXPECT_EQ(tk::testing::Shown().back().text, "le nombre de données n'est pas un multiple du nombre d'occasions");
    EXPECT_EQ(tk::testing::Shown().back().title, "SxO2");
    EXPECT_TRUE(g.GrandCadreData.Visible());
    // Setting the text had raised the changed mark. It is expected to be down again even though
    // the reduction stopped.
    EXPECT_FALSE(g.DonneesModifiees);
    // Groups over one occasion, one subject in group 2.
    g.NombredeGroupesGdata(11).SetValue(true);
    g.NombredeGroupesGdata(2).SetValue(true);
    // A single subject has no variance with the divisor n - 1, which is 0 here, so the reduction
    // must stop at group 2.
    g.Tg(2).SetText("7");
    tk::testing::Clear();
    tk::testing::QueueMessageAnswer(7);
    g.BoutonGoGdata.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "calcul impossible");
    EXPECT_EQ(tk::testing::Shown().back().title, "S<G2>");
    // With one occasion each of the five values is a subject, and group 1 had been reduced before
    // group 2 failed.
    EXPECT_EQ(g.fg(1).Text(), "5") << "the rows before the failing group are kept";
    EXPECT_TRUE(g.GrandCadreData.Visible());
  });
}

TEST_F(DataPanel, OneGroupOneOccasionIsAMean) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "", "", [](kgroupes& g) {
    // Mixes the accepted notations: 1,5 is read with a decimal comma, the semicolon separates
    // values, and the word x counts for nothing. That leaves 1.5 + 2 + 3 = 6.5 over three values.
    g.Tg(1).SetText("1,5 2;3 x");
    tk::testing::QueueMessageAnswer(7);
    g.BoutonGoGdata.Click();
    EXPECT_EQ(g.Caption(), "structure S<G>");
    EXPECT_EQ(Coefficients(g)[0], "dérivation sur les occasions");
    EXPECT_EQ(Coefficients(g)[1], "o1: +1.00000000");
    EXPECT_EQ(Coefficients(g)[2], "+++ données individuelles:");
    EXPECT_EQ(Coefficients(g)[3], "--- groupe g1 ---");
    EXPECT_EQ(g.fg(1).Text(), "3");
    EXPECT_NEAR(LitNombre(g.yg(1)), 6.5 / 3, 1e-12);
    EXPECT_EQ(g.Poids.Text(), "1");
    EXPECT_EQ(g.BoutonGoGdata.Tag(), "inférence sur une moyenne");
  });
}

// Drives the dialog without the data panel, to follow what is kept from one showing to the next
// and that the store is separate for each means window.
TEST_F(DataPanel, DerivedStructureDialogStoresItsCoefficientsPerWindow) {
  Francais();
  Quilvar& w = Ouvre();
  kgroupes& g = Groupes(w);
  // Loaded but not shown: the dialog needs the group window only as the place where it leaves its
  // result, and no second modal loop gets in the way.
  g.Load();
  std::vector<double> v, o;
  int16_t code = 0;
  // Each showing gets vectors sized to G and J and set to zero, so nonzero coefficients come from
  // that showing alone. The variable code is not reset and carries over between calls. The script
  // is queued first because InitialisePlan returns only when the dialog is closed.
  auto Plan = [&](int16_t G, int16_t J, const std::function<void(PIFPlan&)>& act) {
    v.assign(size_t(G), 0);
    o.assign(size_t(J), 0);
    DansPlan(act);
    DialoguePlan().InitialisePlan(g, G, J, code, v, o);
  };
  // NumeroMoyennes selects the means window whose stored choices the dialog restores, so it has to
  // be set before each change of window below.
  NumeroMoyennes = 1;
  // Code 2 with occasions 2 and 4 of four; nothing selected first: 202.
  Plan(2, 4, [](PIFPlan& p) {
    p.OptionPlan(2).SetValue(true);
    tk::testing::Clear();
    p.BoutonGo.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "aucune occasion sélectionnée");
    EXPECT_EQ(tk::testing::Shown().back().title, "calcul impossible");
    // A refused confirmation leaves the dialog open, so the same script can correct the selection
    // and confirm again.
    EXPECT_TRUE(p.Visible());
    p.Liste(1).SetSelected(1, true);
    p.Liste(1).SetSelected(3, true);
    p.BoutonGo.Click();
  });
  EXPECT_EQ(code, 2);
  // Two selected occasions out of four share the weight, 1/2 each, and the others stay at 0.
  EXPECT_EQ(o, (std::vector<double>{0, 0.5, 0, 0.5}));
  EXPECT_EQ(g.BoutonGoGdata.Tag(), " S<G>  moyennage sur une partie des occasions");
  // Code 5 with nothing selected: 203.
  Plan(3, 4, [](PIFPlan& p) {
    p.OptionPlan(5).SetValue(true);
    tk::testing::Clear();
    p.BoutonGo.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "aucune groupe sélectionné");
    // List positions start at 0, so position 2 is the third group, which then takes the whole
    // weight in v.
    p.Liste(2).SetSelected(2, true);
    p.BoutonGo.Click();
  });
  EXPECT_EQ(v, (std::vector<double>{0, 0, 1}));
  // Code 1 over three occasions; the reopening shows the plain texts.
  Plan(2, 3, [](PIFPlan& p) {
    p.OptionPlan(1).SetValue(true);
    p.BoutonGo.Click();
  });
  EXPECT_NEAR(o[0], 1.0 / 3, 1e-15);
  Plan(2, 3, [](PIFPlan& p) {
    // The stored 1/3 is shown with fifteen digits and no leading zero, and with a point even in
    // the French interface.
    EXPECT_EQ(p.wo(1).Text(), ".333333333333333");
    EXPECT_EQ(p.vg(3).Visible(), false);
  });
  EXPECT_EQ(g.BoutonGoGdata.Tag(), "") << "Annuler after an o&K";
  // Window 3 never confirmed: zeros shown, code 6 then stops with 311.
  NumeroMoyennes = 3;
  Plan(2, 2, [](PIFPlan& p) {
    // A window that has confirmed nothing still starts on code 1, but its coefficients are zeros
    // and not the 1 and -1 offered at the first use in the other test.
    EXPECT_TRUE(p.OptionPlan(1).Value());
    EXPECT_EQ(p.vg(1).Text(), "0");
    p.OptionPlan(6).SetValue(true);
    tk::testing::Clear();
    p.BoutonGo.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "tous les coefficients sont nuls");
    // A fraction is accepted and evaluated, while a word reads as 0. One coefficient other than
    // zero is enough to get past the message, so the second confirmation goes through with 1/3 and
    // 0.
    p.vg(1).SetText("1/3");
    p.vg(2).SetText("mot");
    p.BoutonGo.Click();
  });
  EXPECT_EQ(code, 6);
  EXPECT_NEAR(v[0], 1.0 / 3, 1e-15);
  EXPECT_EQ(v[1], 0);
  // Window 1 finds its own code again, window 3 too.
  NumeroMoyennes = 1;
  // Code 1 was the last one confirmed for window 1, after codes 2 and 5. Window 3's code 6 in
  // between must not have replaced it.
  Plan(2, 3, [](PIFPlan& p) { EXPECT_TRUE(p.OptionPlan(1).Value()); });
  NumeroMoyennes = 3;
  Plan(2, 2, [](PIFPlan& p) {
    EXPECT_TRUE(p.OptionPlan(6).Value());
    EXPECT_EQ(p.vg(1).Text(), ".333333333333333");
    // e&Ffacer empties the boxes of code 6.
    p.BoutonEfface.Click();
    EXPECT_EQ(p.vg(1).Text(), "");
  });
}

// Leaves out the call to Francais, so the captions are those of the default language, and calls
// InitialisePlan directly with three groups and four occasions.
TEST_F(DataPanel, DerivedStructureDialogInEnglish) {
  Quilvar& w = Ouvre();
  kgroupes& g = Groupes(w);
  g.Load();
  std::vector<double> v(3), o(4);
  int16_t code = 0;
  DansPlan([](PIFPlan& p) {
    EXPECT_EQ(p.Caption(), "S<G3>xO4: select the derived structure");
    EXPECT_EQ(p.OptionPlan(1).Caption(), "S<G>  averaged over all occasions");
    EXPECT_EQ(p.OptionPlan(5).Caption(), "SxO  averaged over a subset of groups");
    EXPECT_EQ(p.CadreChoix(3).Caption(), "deri&Vation over occasions");
    EXPECT_EQ(p.BoutonAbandonner.Caption(), "&Cancel");
    EXPECT_EQ(p.BoutonGo.Caption(), "o&K");
    int f1 = tk::vbKeyF1;
    p.KeyDown(f1, 0);
    EXPECT_EQ(p.HelpContextID(), 5006);
    p.OptionPlan(4).SetValue(true);
    p.OptionMoyennage(1).SetValue(true);
    p.BoutonGo.Click();
  });
  DialoguePlan().InitialisePlan(g, 3, 4, code, v, o);
  EXPECT_EQ(g.BoutonGoGdata.Tag(), "SxO  averaged over all groups");
  // Plain averaging over groups comes back as three ones and not as thirds, unlike the average
  // over occasions, where each coefficient is already divided by their number.
  EXPECT_EQ(v, (std::vector<double>{1, 1, 1}));
  EXPECT_FALSE(g.PonderationEffectifs);
}

// Follows one window through its layouts, counts and clearing, then opens it again with other
// examples to see that nothing of the previous opening gets in the way.
TEST_F(DataPanel, ExamplesCountsAndLayout) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "REG", "Régression polynômiale", [](kgroupes& g) {
    EXPECT_EQ(g.DonneesGardees().Structure, "g");
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G4>");
    EXPECT_EQ(g.Tg(4).Text(), "7 8 9 8 10 10 9 11");
    // Enlarged at the first opening: one box, then the rows.
    EXPECT_TRUE(g.Tg(1).Visible());
    EXPECT_FALSE(g.Tg(2).Visible());
    EXPECT_EQ(g.BoutonTaille.Caption(), "ré&Duire");
    g.BoutonTaille.Click();
    EXPECT_EQ(g.BoutonTaille.Caption(), "agran&Dir");
    EXPECT_TRUE(g.Tg(4).Visible());
    EXPECT_FALSE(g.Tg(5).Visible());
    EXPECT_EQ(g.Tg(2).Top(), g.Boutong(2).Top());
    // A group button selects its box and names it.
    g.Boutong(3).Click();
    EXPECT_EQ(g.EtiGroupes.Caption(), "g3");
    EXPECT_EQ(g.Tg(3).BackColor(), tk::kWindowBackground);
    EXPECT_EQ(g.Tg(1).BackColor(), g.BackColor());
    // Changes the data just before the layout switch, so that the check after it can tell whether
    // the switch resets the mark.
    g.Tg(2).SetText("4 5 4 3 2 3 4 3 2");
    g.BoutonTaille.Click();
    EXPECT_TRUE(g.DonneesModifiees) << "reduce / enlarge keeps the changed mark";
    // Counts: the structure label.
    g.NombredeGroupesGdata(3).SetValue(true);
    g.NombredeGroupesGdata(14).SetValue(true);
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G3>xO4");
    // Clear asks, No keeps.
    tk::testing::QueueMessageAnswer(7);
    g.BoutonEffaceGdata.Click();
    EXPECT_EQ(g.Tg(1).Text(), "3 6 3 3 1 2 2 2");
    tk::testing::Clear();
    // 6 is the Yes of a message box.
    tk::testing::QueueMessageAnswer(6);
    g.BoutonEffaceGdata.Click();
    EXPECT_EQ(tk::testing::Shown().back().text, "effacer tout?");
    // Clearing goes beyond the chosen counts: three groups are selected at this point, yet the
    // fourth text is emptied too.
    EXPECT_EQ(g.Tg(4).Text(), "");
    EXPECT_FALSE(g.DonneesModifiees);
  });
  // The close button of a panel opened for data closes the window; a second
  // example reuses the boxes; G2O6 leaves box 3 as it was.
  EXPECT_FALSE(Groupes(w).Loaded());
  Donnees(w, "REG", "", [](kgroupes& g) {
    g.Tg(3).SetText("reste");
    g.Tg(1).SetText("1");
    tk::testing::QueueMessageAnswer(7);
    g.BoutonAbandonGdata.Click();
  });
  Donnees(w, "G2O6", "", [](kgroupes& g) {
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G2>xO6");
    EXPECT_EQ(g.DonneesGardees().Structure, "o");
  });
  // An unknown code: no window, empty structure.
  EXPECT_FALSE(Donnees(w, "AUTRE", "", [](kgroupes&) {}));
  EXPECT_FALSE(Groupes(w).Loaded());
}

// Closing the data panel writes its contents to a temporary file in the work folder, and opening
// the data again reads them from there. The steps follow that round trip through each way of
// leaving the panel.
TEST_F(DataPanel, TemporaryCopyComesBackWithTheDataButton) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "", "", [](kgroupes& g) {
    g.NombredeGroupesGdata(2).SetValue(true);
    g.Tg(1).SetText("1 2 3");
    g.Tg(2).SetText("4 5\r\n6");
    // No to the save question refuses only the user's own file. The temporary copy is written all
    // the same, as the next check shows.
    tk::testing::QueueMessageAnswer(7);
    g.BoutonAbandonGdata.Click();
  });
  const std::string copie = Travail("!TEMPO1.DLM");
  // The first line holds the letter O and the number of occasions, then each group follows as a
  // quoted text. Line breaks typed inside a group stay inside its quotes.
  EXPECT_EQ(Contenu(copie), "O 1 \r\n\"1 2 3\"\r\n\"4 5\r\n6\"\r\n");
  // From the main panel: "&Données" brings the copy back, "&Fermer" returns.
  int16_t index = 2;
  // Donnees always enters with mode 3, so the showing in mode 2 is scripted by hand. The timer
  // must be queued before CEntree, which does not return until the window closes.
  QTimer::singleShot(0, [&w, copie] {
    kgroupes& g = Groupes(w);
    EXPECT_TRUE(g.BoutonDonnees.Visible());
    g.BoutonDonnees.Click();
    EXPECT_TRUE(g.GrandCadreData.Visible());
    EXPECT_EQ(g.Tg(2).Text(), "4 5\r\n6");
    EXPECT_EQ(g.Caption(), copie);
    g.Tg(1).SetText("9 9");
    // F12 saves as grouped data (the dialog cancelled here).
    tk::testing::Clear();
    int f12 = tk::vbKeyF12;
    g.KeyDown(f12, 0);
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_EQ(tk::testing::Shown().back().kind, "save");
    // When the panel was reached from the main panel, its close button goes back there and the
    // window stays open. In a window opened directly for data the same button closes it.
    g.BoutonAbandonGdata.Click();
    EXPECT_TRUE(g.GrandCadre.Visible());
    EXPECT_TRUE(g.Visible());
    // The window's close box while the panel shows writes the copy too.
    g.BoutonDonnees.Click();
    g.Tg(1).SetText("7 7");
    g.Unload();
  });
  w.CEntree(index, "", "", "");
  // Twelve characters cover the header line, the first group and the start of its line end: 6 + 5
  // + 1. The second group is left out of the comparison.
  EXPECT_EQ(Contenu(copie).substr(0, 12), "O 1 \r\n\"7 7\"\r");
}

TEST_F(DataPanel, GroupedDataFilesOpenAndSave) {
  Francais();
  Quilvar& w = Ouvre();
  const std::string dlm = Travail("groupes.DBT");
  // Groups may be separated by a comma as well as by a line end, and the line break inside the
  // quotes belongs to the first group. The extension differs from the usual one too.
  Ecrit(dlm, "O 3\r\n\"1 2 3\r\n4 5 6\", \"7 8 9\"\r\n");
  const std::string refuse = Travail("refus.dlm");
  Ecrit(refuse, "X 3\r\n\"1\"\r\n");
  const std::string donnees = Travail("essai.don");
  Ecrit(donnees, "1 1 2\r\n");
  Donnees(w, "", "", [&](kgroupes& g) {
    g.NombredeGroupesGdata(5).SetValue(true);
    // A marker in a group the file does not have: opening two groups must leave the fourth text
    // alone, which is seen once the count is raised to five again.
    g.Tg(4).SetText("garde");
    tk::testing::QueueMessageAnswer(7);
    // The answers wait for two dialogs, first the question about the unsaved data, then the choice
    // of the file.
    tk::testing::QueueFileAnswer({false, dlm, 1});
    g.BoutonOuvreGData.Click();
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G2>xO3");
    EXPECT_EQ(g.Tg(1).Text(), "1 2 3\r\n4 5 6");
    EXPECT_EQ(g.Tg(2).Text(), "7 8 9");
    EXPECT_EQ(g.Caption(), dlm);
    EXPECT_FALSE(g.DonneesModifiees);
    g.NombredeGroupesGdata(5).SetValue(true);
    EXPECT_EQ(g.Tg(4).Text(), "garde");
    // Another first letter: message 6 titled with the file.
    tk::testing::Clear();
    std::string f = refuse;
    EXPECT_EQ(g.OuvreFichierGroupes(f), "");
    EXPECT_EQ(tk::testing::Shown().back().text, "introuvable ou inutilisable");
    EXPECT_EQ(tk::testing::Shown().back().title, refuse);
    // The return value is empty both for a refused file and for a successful opening, so the Tag
    // is what tells them apart: n here, o after a good import.
    EXPECT_EQ(g.BoutonOuvreGData.Tag(), "n");
    // A data file goes to the import, whose abandon gives "a".
    f = donnees;
    // The proposed count of objects per subject is the number of items on the first line of the
    // file, three here.
    DansImport([](FormatZEP& d) { EXPECT_EQ(d.Nombre.Text(), "3"); });
    EXPECT_EQ(g.OuvreFichierGroupes(f), "a");
    // The next dialog proposes data files.
    tk::testing::Clear();
    tk::testing::QueueFileAnswer({});
    g.BoutonOuvreGData.Click();
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_NE(tk::testing::Shown().back().text.find("*.don"), std::string::npos);

    // Save as grouped data: the file, its backup, the caption.
    g.NombredeGroupesGdata(2).SetValue(true);
    const std::string sortie = Travail("sortie.dlm");
    // The target already exists, so saving has to replace it, and none of the old text may remain
    // in the new contents.
    Ecrit(sortie, "ancien");
    tk::testing::QueueFileAnswer({false, sortie, 1});
    g.BoutonSauveGData(1).Click();
    EXPECT_EQ(Contenu(sortie), "O 3 \r\n\"1 2 3\r\n4 5 6\"\r\n\"7 8 9\"\r\n");
    EXPECT_EQ(g.Caption(), sortie);
    EXPECT_TRUE(g.DonneesGardees().TitreDonnees.empty());

    // Save as data file: essai.don and essai.xpw beside it.
    g.NombredeGroupesGdata(12).SetValue(true);
    // Three values over two occasions: the pair 44 and 48 makes a row, and the leftover 1/4 does
    // not appear in the file.
    g.Tg(1).SetText("44 48 1/4");
    g.Tg(2).SetText("2,5 3");
    const std::string don = Travail("essai2.don");
    tk::testing::QueueFileAnswer({false, don, 1});
    g.BoutonSauveGData(2).Click();
    // The data file has points for decimals whatever was typed, so 2,5 comes out as 2.5.
    EXPECT_EQ(Contenu(don), "   1 1                    44                  48\r\n"
                            "   1 2                   2.5                   3\r\n");
    std::string xpw = Contenu(Travail("essai2.xpw"));
    EXPECT_EQ(std::count(xpw.begin(), xpw.end(), '\n'), 86);
    EXPECT_NE(xpw.find("\"RGO\",\"3>4\""), std::string::npos);
    EXPECT_EQ(g.Caption(), sortie) << "the data file leaves the caption";
  });
}

// The file has a subject number, a group code and two measurements on each line. Subjects 1 and 3
// share code 1, so the import has to gather rows that are not next to each other.
TEST_F(DataPanel, ImportOfADataFileByGroupCodes) {
  Francais();
  Quilvar& w = Ouvre();
  const std::string donnees = Travail("sujets.don");
  Ecrit(donnees, "1 1 10 11\r\n2 2 20 21\r\n3 1 12 13\r\n");
  Donnees(w, "", "", [&](kgroupes& g) {
    g.NombredeGroupesGdata(5).SetValue(true);
    g.Tg(5).SetText("garde");
    tk::testing::QueueMessageAnswer(7);
    DansImport([&](FormatZEP& d) {
      EXPECT_EQ(d.Caption(), donnees);
      EXPECT_EQ(d.Texte.Text(), "1 1 10 11\r\n2 2 20 21\r\n3 1 12 13");
      EXPECT_FALSE(d.CadreListes.Visible());
      // The count is held between 1 and 100000: 0 is raised to 1 and 250000 is brought down to
      // 100000 when the list is made.
      d.Nombre.SetText("0");
      d.FaitListe.Click();
      EXPECT_EQ(d.Nombre.Text(), "1");
      d.Nombre.SetText("250000");
      d.FaitListe.Click();
      EXPECT_EQ(d.Nombre.Text(), "100000");
      d.Nombre.SetText("1");
      d.Ascens.SetValue(-1);
      EXPECT_EQ(d.Nombre.Text(), "1") << "the left arrow at 1 keeps 1";
      // Every assignment acts as one press of the arrow, even when the value is the same as
      // before, so three of them lead from 1 to 4.
      d.Ascens.SetValue(1);
      d.Ascens.SetValue(1);
      d.Ascens.SetValue(1);
      EXPECT_EQ(d.Nombre.Text(), "4");
      d.FaitListe.Click();
      ASSERT_TRUE(d.CadreListes.Visible());
      EXPECT_EQ(d.Liste(1).ListCount(), 4);
      // Each entry shows the object's number and its value in the first record. Position 2 is the
      // third object, 10.
      EXPECT_EQ(d.Liste(2).List(2), "¤3 = 10");
      // Nothing ticked as occasion: 202, the dialog stays.
      tk::testing::Clear();
      d.Go.Click();
      EXPECT_EQ(tk::testing::Shown().back().text, "aucune occasion sélectionnée");
      // The refusal comes before the texts are emptied, so the marker is still there.
      EXPECT_EQ(g.Tg(5).Text(), "garde");
      // Position 1 in the first list makes the second object the group code, and positions 2 and 3
      // in the second list make the third and fourth the occasions.
      d.Liste(1).SetSelected(1, true);
      d.Liste(2).SetSelected(2, true);
      d.Liste(2).SetSelected(3, true);
      EXPECT_EQ(d.Choix(1).Text(), "¤2");
      EXPECT_EQ(d.Choix(2).Text(), "¤3 ¤4");
      // Cancel at the confirmation: the boxes keep what was written, the dialog stays.
      tk::testing::Clear();
      // 2 is Cancel and 1, queued further down, is OK. The texts are filled before this
      // confirmation, so cancelling does not bring the old ones back.
      tk::testing::QueueMessageAnswer(2);
      d.Go.Click();
      ASSERT_FALSE(tk::testing::Shown().empty());
      EXPECT_EQ(tk::testing::Shown().back().text, "g1 ->  ¤2=1\r\ng2 ->  ¤2=2\r\n");
      EXPECT_EQ(tk::testing::Shown().back().title, "nombre de groupes trouvé: 2");
      EXPECT_TRUE(d.Visible());
      EXPECT_EQ(g.Tg(5).Text(), "") << "all eight boxes emptied";
      tk::testing::QueueMessageAnswer(1);
      d.Go.Click();
      EXPECT_FALSE(d.Loaded());
    });
    std::string f;
    tk::testing::QueueFileAnswer({false, donnees, 1});
    EXPECT_EQ(g.OuvreFichierGroupes(f), "");
    EXPECT_EQ(f, donnees);
    EXPECT_EQ(g.BoutonOuvreGData.Tag(), "o");
    EXPECT_EQ(g.EtiStructureGdata.Caption(), "S<G2>xO2");
    // Rows with the same code keep their order in the file, so subject 3 follows subject 1. Each
    // value is followed by a space and each row by a line end.
    EXPECT_EQ(g.Tg(1).Text(), "10 11 \r\n12 13 \r\n");
    EXPECT_EQ(g.Tg(2).Text(), "20 21 \r\n");
    EXPECT_EQ(g.Caption(), donnees);
    EXPECT_FALSE(g.DonneesModifiees);
  });
}

// Three files that stop at different stages: before the dialog appears, on confirmation inside it,
// and while the file is being read.
TEST_F(DataPanel, ImportRefusals) {
  Francais();
  Quilvar& w = Ouvre();
  const std::string entete = Travail("entete.don");
  Ecrit(entete, "sujet groupe m1 m2\r\n1 1 2 3\r\n");
  const std::string mot = Travail("mot.don");
  Ecrit(mot, "1 1 2\r\n2 x 3\r\n");
  std::string long100001;
  // Each line has 9 digits and 2 line-end characters, so 9090 lines make 99990. The 11 characters
  // added below bring the file to 100001, one above the limit.
  for (int i = 0; i < 9090; ++i) long100001 += "123456789\r\n";
  const std::string tropLong = Travail("long.don");
  Ecrit(tropLong, long100001 + "12345678901");
  Donnees(w, "", "", [&](kgroupes& g) {
    g.Tg(1).SetText("garde");
    // Taking the mark down keeps the save question away, so the last dialog shown is the one about
    // the file.
    g.DonneesModifiees = false;
    // A header of words: 711, no dialog shown.
    tk::testing::Clear();
    std::string f = entete;
    EXPECT_EQ(g.OuvreFichierGroupes(f), "");
    EXPECT_EQ(tk::testing::Shown().back().text, "Le fichier contient des caractères non numériques");
    // A word after the first line: 6, the boxes keep their texts.
    f = mot;
    DansImport([&](FormatZEP& d) {
      // The lists are built from the first record, which is all numbers. The word in the second
      // line is therefore met only on confirmation.
      d.FaitListe.Click();
      d.Liste(2).SetSelected(1, true);
      tk::testing::Clear();
      d.Go.Click();
      EXPECT_EQ(tk::testing::Shown().back().text, "introuvable ou inutilisable");
      EXPECT_EQ(tk::testing::Shown().back().title, mot);
      EXPECT_TRUE(d.Visible());
    });
    EXPECT_EQ(g.OuvreFichierGroupes(f), "a");
    EXPECT_EQ(g.Tg(1).Text(), "garde");
    // More than 100000 characters: message 8, then as Annuler.
    f = tropLong;
    tk::testing::Clear();
    EXPECT_EQ(g.OuvreFichierGroupes(f), "a");
    EXPECT_EQ(tk::testing::Shown().back().text, "mémoire insuffisante?");
  });
}

TEST_F(DataPanel, NinthOccasionUntickedAndTheAppIncidExample) {
  Francais();
  Quilvar& w = Ouvre();
  // Queued before Donnees, because this code opens the import dialog first and the group window
  // only after a successful import.
  DansImport([](FormatZEP& d) {
    EXPECT_EQ(d.Nombre.Text(), "13");
    d.FaitListe.Click();
    // Positions 1 to 8 are objects 2 to 9, which is already the maximum. Ticking position 0 adds
    // object 1 as a ninth, and object 9 is dropped instead of the one just ticked.
    for (int k = 1; k <= 8; ++k) d.Liste(2).SetSelected(k, true);
    tk::testing::Clear();
    d.Liste(2).SetSelected(0, true);
    EXPECT_EQ(tk::testing::Shown().back().text, "maximum: 8 occasions");
    EXPECT_EQ(tk::testing::Shown().back().title, "structure S<G>xO");
    EXPECT_FALSE(d.Liste(2).Selected(8)) << "the highest object unticked";
    EXPECT_EQ(d.Choix(2).Text(), "¤1 ¤2 ¤3 ¤4 ¤5 ¤6 ¤7 ¤8");
    EXPECT_EQ(d.NombreOccasionsChoisies, 8);
  });
  // Abandoned: no window.
  EXPECT_FALSE(Donnees(w, "APPINCID", "Apprentissage perceptif incident (page 189)", [](kgroupes&) {}));
  const std::string texte = Contenu(Travail("!AppIncid.don"));
  // Thirteen two-digit numbers, twelve spaces and the carriage return make 39 characters, the
  // whole first line.
  EXPECT_EQ(texte.substr(0, 39), "01 85 45 42 46 27 31 65 47 42 32 32 25\r");
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 20);
  // Imported: the panel shows the file's groups.
  bool vu = false;
  DansImport([&w, &vu](FormatZEP& d) {
    d.FaitListe.Click();
    // Objects 2 to 7 become the occasions and no group code is ticked, so all rows form one group
    // and the structure is SxO6.
    for (int k = 1; k <= 6; ++k) d.Liste(2).SetSelected(k, true);
    d.Go.Click();
    // Queued only after the confirmation, so that it runs in the loop of the group window that
    // opens next. Queued together with the import script, it would fire while the import dialog
    // was still showing.
    QTimer::singleShot(0, [&w, &vu] {
      kgroupes& g = Groupes(w);
      vu = g.Visible() && g.GrandCadreData.Visible();
      EXPECT_EQ(g.EtiStructureGdata.Caption(), "SxO6");
      EXPECT_EQ(g.Tg(1).Text().substr(0, 19), "85 45 42 46 27 31 \r");
      g.BoutonAbandonGdata.Click();
    });
  });
  int16_t index = 3;
  w.CEntree(index, "APPINCID", "", "");
  // Shows that the inner script ran with the panel visible. Otherwise its checks could be skipped
  // unnoticed.
  EXPECT_TRUE(vu);
}

TEST_F(DataPanel, FailedSaveAndTheLayoutOfALargerWindow) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "G3O6", "", [this](kgroupes& g) {
    // A data file that cannot be written: the warning titled with its path, no Zadovud file.
    const std::string chemin = Travail("absent/essai.don");
    tk::testing::Clear();
    tk::testing::QueueFileAnswer({false, chemin, 1});
    g.BoutonSauveGData(2).Click();
    ASSERT_FALSE(tk::testing::Shown().empty());
    EXPECT_EQ(tk::testing::Shown().back().text, "sauvegarde impossible");
    EXPECT_EQ(tk::testing::Shown().back().title, chemin);
    EXPECT_FALSE(fs::exists(Travail("absent/essai.xpw")));
    // Enter stays in a group box.
    g.Tg(1).SetFocus();
    int entree = tk::vbKeyReturn;
    g.KeyDown(entree, 0);
    // Enter has to remain a line break inside the group's text, since rows are typed there, and
    // must not move on to another control.
    EXPECT_EQ(g.ActiveControl(), &g.Tg(1));
    // A larger window: the right column keeps to the right edge, the rows
    // share the height (to the pixel, 15 twips).
    g.BoutonTaille.Click();
    g.Move(0, 0, 14000, 9000);
    const int W = g.GrandCadreData.Width(), H = g.GrandCadreData.Height();
    EXPECT_NEAR(g.cadreGroupes(1).Left(), W - g.cadreGroupes(1).Width() - 75, 15);
    EXPECT_NEAR(g.ImageCadreCommandes(3).Top(), H - g.ImageCadreCommandes(3).Height() - 50, 15);
    EXPECT_NEAR(g.Tg(1).Width(), W - g.cadreGroupes(1).Width() - 700, 15);
    // Top and height are each rounded to the pixel, so the tolerance is two pixels, 30 twips,
    // instead of one.
    EXPECT_NEAR(g.Tg(3).Top() + g.Tg(3).Height(), H - 50, 30);
    EXPECT_TRUE(g.Tg(2).Visible()) << "the rows stay rows";
  });
}

// The month name follows the locale passed in and not the interface language. The day has no
// leading zero and the seconds are left out.
TEST_F(DataPanel, DateOfTheZadovudTitle) {
  const QDateTime moment(QDate(2025, 3, 5), QTime(14, 7));
  EXPECT_EQ(TexteDateDonnees(moment, QLocale(QLocale::French, QLocale::France)), "5 mars 2025 - 14:07");
  EXPECT_EQ(TexteDateDonnees(moment, QLocale(QLocale::English, QLocale::UnitedKingdom)), "5 March 2025 - 14:07");
}

// Pictures of the panel and of the dialog, kept to be looked at: the data
// are drawn in the panel, and "re&Duce" redraws it in rows.
void Photographie(kgroupes& g, const std::string& langue) {
  QDir().mkpath(DossierImages());
  const QString tete = QString(DossierImages()) + "/kgroupes_data_" + QString::fromStdString(langue);
  QWidget& fond = *g.client();
  const QImage agrandi = fond.grab().toImage();
  ASSERT_TRUE(agrandi.save(tete + "_enlarged.png"));
  const QRect panneau = RegionDans(*g.GrandCadreData.widget(), fond);
  // A panel with nothing drawn in it would show at most its background and one more colour.
  EXPECT_GT(CouleursDans(agrandi, panneau), 2) << "an empty data panel";
  g.BoutonTaille.Click();
  const QImage lignes = fond.grab().toImage();
  ASSERT_TRUE(lignes.save(tete + "_rows.png"));
  EXPECT_TRUE(DifferentesDans(agrandi, lignes, panneau)) << "the rows look like the enlarged panel";
  // Must be queued before the click on BoutonGoGdata. The last click in the script is needed too,
  // since it ends the dialog that this click opens.
  QTimer::singleShot(0, [tete] {
    PIFPlan& p = DialoguePlan();
    p.OptionPlan(6).SetValue(true);
    EXPECT_TRUE(p.client()->grab().toImage().save(tete + "_plan.png"));
    p.BoutonAbandonner.Click();
  });
  g.BoutonGoGdata.Click();
  // The import of the example's data file.
  DansImport([tete](FormatZEP& d) {
    d.FaitListe.Click();
    d.Liste(1).SetSelected(0, true);
    for (int k = 1; k <= 4; ++k) d.Liste(2).SetSelected(k, true);
    EXPECT_TRUE(d.client()->grab().toImage().save(tete + "_import.png"));
  });
  // The example file has to be on disk before OuvreFichierGroupes is given its path, as this
  // window was opened with another example.
  if (!EcritFichierAppIncid()) ADD_FAILURE() << "no example file";
  std::string f = FichierAppIncid();
  g.OuvreFichierGroupes(f);
}

TEST_F(DataPanel, PicturesInFrench) {
  Francais();
  Quilvar& w = Ouvre();
  Donnees(w, "G3O6", "Plan S<G3>×A3×B2 (page 141)", [](kgroupes& g) { Photographie(g, "fr"); });
}

TEST_F(DataPanel, PicturesInEnglish) {
  Quilvar& w = Ouvre();
  Donnees(w, "G3O6", "S<G3>×A3×B2 Design", [](kgroupes& g) {
    // The captions are read before the pictures, because Photographie switches the layout and with
    // it the text of BoutonTaille.
    EXPECT_EQ(g.BoutonTaille.Caption(), "re&Duce");
    EXPECT_EQ(g.BoutonSauveGData(1).Caption(), "sa&Ve DLM");
    Photographie(g, "en");
  });
}

}  // namespace
