/*
 * Drives the statistics window from the proportions window: counts are typed there, the button
 * opens the modal window, and a queued callback reads its labels and closes it. The tests follow a
 * 2x2 table through its statistics, margins, percentages and decimals, then through zero margins,
 * the French texts and the implications design. With one group, the button fills the general list
 * window instead. The chosen statistic and "%" outlive an opening, so they are reset before a test
 * and checked across two openings.
 */
#include "app/proportions/windows/dosterk_stats.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <functional>

#include "app/mainwindow/help_contexts.h"
#include "app/output/list_window.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/windows/main_window_seams.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class DosterkStatistiques : public DosterkFenetre {
 protected:
  void SetUp() override {
    DosterkFenetre::SetUp();
    // The accessor gives the same window object from test to test, and its chosen statistic and
    // "%" survive closing. Without this reset a test would start from whatever the previous one
    // selected.
    DosterkStats& s = FenetreStatistiques();
    s.ChoixStats = 0;
    s.Pourcent = false;
  }
  void TearDown() override {
    // A test that stopped early may leave the window loaded; it is unloaded before the main window
    // goes.
    if (FenetreStatistiques().Loaded()) FenetreStatistiques().Unload();
    DosterkFenetre::TearDown();
  }
  // Types the counts and 3 decimals in design plan, opens the window from
  // the button and runs `act` inside; the window is then closed.
  void Ouvre(int plan, const std::array<const char*, 4>& comptes, const std::function<void(DosterkStats&)>& act) {
    w_->OptionPlan(plan).SetValue(true);
    Comptes(comptes);
    w_->Decimales(0).SetText("3");
    bool ouverte = false;
    // The timer is queued before the click because the click does not return while the modal
    // window is open. Its event loop then fires the callback, which is the one place where the
    // open window can be inspected.
    QTimer::singleShot(0, [&] {
      DosterkStats& s = FenetreStatistiques();
      ouverte = s.Loaded() && s.Visible();
      if (ouverte) act(s);
      // Closing ends the modal loop and lets the click return. The state is tested again because
      // act may already have closed the window.
      if (s.Loaded() && s.Visible()) s.BoutonFermer.Click();
    });
    w_->BoutonStats.Click();
    EXPECT_TRUE(ouverte);
    EXPECT_FALSE(FenetreStatistiques().Loaded());
  }
  // Order of the nine texts: the four cells row by row, the two row margins, the two column
  // margins, the total.
  static std::array<std::string, 9> Valeurs(DosterkStats& s) {
    return {s.Y(1).Caption(),       s.Y(2).Caption(),       s.Y(3).Caption(),
            s.Y(4).Caption(),       s.YLigne(1).Caption(),  s.YLigne(2).Caption(),
            s.Ycolonne(1).Caption(), s.Ycolonne(2).Caption(), s.YTotal.Caption()};
  }
};

using Neuf = std::array<std::string, 9>;

// Counts 3, 5, 2, 7: the values checked against exact fractions in the
// tests of the computations, here as the labels show them.
TEST_F(DosterkStatistiques, OpensFromTheButtonAndShowsTheTenStatistics) {
  Ouvre(2, {"3", "5", "2", "7"}, [this](DosterkStats& s) {
    EXPECT_TRUE(s.IsModal());
    EXPECT_EQ(s.HelpContextID(), kAideDosterkStatistiques);
    EXPECT_EQ(s.Caption(), "Statistics");
    EXPECT_EQ(s.CadreStatistiques.Caption(), w_->BoutonCalcule.Caption());
    EXPECT_EQ(s.EtiqDecimales.Caption(), " decimals");
    // Indices 1 and 3 name the rows, 0 and 2 the columns, and 4 the margin.
    EXPECT_EQ(s.EtiValeur(1).Caption() + s.EtiValeur(3).Caption() + s.EtiValeur(0).Caption() +
                  s.EtiValeur(2).Caption() + s.EtiValeur(4).Caption(),
              "g1g210sum");
    EXPECT_TRUE(s.OptionStats(1).Value());
    EXPECT_EQ(s.CadreEffectifs.Caption(), "counts and marges");
    EXPECT_FALSE(s.OptionStats(6).Visible());
    EXPECT_EQ(s.Decimales.Text(), "3");
    EXPECT_EQ(Valeurs(s), (Neuf{"3", "5", "2", "7", "8", "9", "5", "12", "17"}));
    EXPECT_FALSE(s.CPhi2.Visible());
    EXPECT_TRUE(s.CadreValeur(4).Visible());
    // The two-sample list under the window's caption.
    ASSERT_TRUE(s.CadreListe.Visible());
    EXPECT_EQ(s.ListeStats.List(0), "Statistics");
    EXPECT_EQ(s.ListeStats.ListIndex(), 0);
    // One title row, then the lines of the two-sample computation for the same counts and
    // decimals.
    EXPECT_EQ(s.ListeStats.ListCount(), 1 + int(ListeDeuxEchantillons({3, 5, 2, 7}, 3, true).size()));
    // The first group's rate, 3 / (3 + 5).
    EXPECT_EQ(s.ListeStats.List(4), "f1 = 0.375");

    s.OptionStats(3).SetValue(true);
    // Counts expected under independence, row margin times column margin over the total: 8 * 5 /
    // 17 = 2.353 for the first cell. The margins stay those of the observed table.
    EXPECT_EQ(Valeurs(s), (Neuf{"2.353", "5.647", "2.647", "6.353", "8.000", "9.000", "5.000", "12.000", "17.000"}));
    s.OptionStats(5).SetValue(true);
    EXPECT_EQ(s.CadreEffectifs.Caption(), "association rates");
    // Observed over expected count, minus 1: 3 / 2.353 - 1 = 0.275 and 5 / 5.647 - 1 = -0.115.
    EXPECT_EQ(s.Y(1).Caption() + " " + s.Y(2).Caption() + " " + s.Y(3).Caption() + " " + s.Y(4).Caption(),
              "0.275 -0.115 -0.244 0.102");
    EXPECT_FALSE(s.CadreValeur(4).Visible());
    EXPECT_FALSE(s.ImageYLigne(1).Visible());
    ASSERT_TRUE(s.CPhi2.Visible());
    // r = (3*7 - 5*2) / sqrt(8*9*5*12) = 11 / 65.73 = 0.167, and chi-square = 17 * r^2 = 0.476.
    // The correction takes n/2 = 8.5 from the 11 before squaring: 17 * 2.5^2 / 4320 = 0.025.
    EXPECT_EQ(s.CPhi2.Caption(), "r = 0.167   phi-square = r^2 = 0.028" + SautLigne +
                                     "chi-square = 0.476  chi-square  corrected = 0.025");
    // "%" only acts on the statistics that take it.
    s.CasePourcent.SetValue(1);
    EXPECT_EQ(s.Y(1).Caption(), "0.275");
    s.OptionStats(8).SetValue(true);
    // The cell's share of chi-square: (3 - 2.353)^2 / 2.353 = 0.178, divided by 0.476.
    EXPECT_EQ(Valeurs(s)[0], "37.370%");
    s.OptionStats(9).SetValue(true);
    // Row profiles: cells are divided by their row margin (3/8, 2/9), while the margins are
    // divided by the total (8/17, 5/17).
    EXPECT_EQ(Valeurs(s), (Neuf{"37.500%", "62.500%", "22.222%", "77.778%", "47.059%", "52.941%", "29.412%",
                                "70.588%", "100.000%"}));
    EXPECT_FALSE(s.CPhi2.Visible());
    EXPECT_TRUE(s.CadreValeur(4).Visible());

    // 12 decimals empty the box and are used; leaving the box writes 0.
    s.Decimales.SetText("12");
    EXPECT_EQ(s.Decimales.Text(), "");
    EXPECT_EQ(s.DecimalesStats, 12);
    EXPECT_EQ(s.Y(1).Caption(), "37.500000000000%");
    s.Decimales.LostFocus();
    EXPECT_EQ(s.Decimales.Text(), "0");
    EXPECT_EQ(s.DecimalesStats, 0);
    EXPECT_EQ(s.YTotal.Caption(), "100%");
    s.Ascens.SetValue(1);
    EXPECT_EQ(s.Decimales.Text(), "1");
    EXPECT_EQ(s.Y(2).Caption(), "62.5%");
    // Statistic 1 keeps whole numbers.
    s.OptionStats(1).SetValue(true);
    EXPECT_EQ(s.Y(1).Caption(), "3");
    // Leaves statistic 9 selected for the reopening below.
    s.OptionStats(9).SetValue(true);
  });
  // The statistic and "%" come back; the decimals are the proportions window's again.
  Ouvre(2, {"3", "5", "2", "7"}, [](DosterkStats& s) {
    EXPECT_TRUE(s.OptionStats(9).Value());
    EXPECT_EQ(s.CasePourcent.Value(), 1);
    EXPECT_EQ(s.Y(1).Caption(), "37.500%");
  });
}

TEST_F(DosterkStatistiques, ImplicationsDesignAndItsDegrees) {
  Ouvre(4, {"3", "5", "2", "7"}, [](DosterkStats& s) {
    EXPECT_EQ(s.EtiValeur(1).Caption() + s.EtiValeur(3).Caption() + s.EtiValeur(0).Caption() +
                  s.EtiValeur(2).Caption(),
              "v1v0w1w0");
    EXPECT_FALSE(s.CadreListe.Visible());
    ASSERT_TRUE(s.OptionStats(6).Visible());
    s.OptionStats(6).SetValue(true);
    // A cell holds 1 minus observed over expected for the other cell of its row, the
    // counterexample of its implication. For v1 to w1 that is v1w0: 1 - 5 / 5.647 = 0.115.
    EXPECT_EQ(s.Y(1).Caption() + " " + s.Y(2).Caption() + " " + s.Y(3).Caption() + " " + s.Y(4).Caption(),
              "0.115 -0.275 -0.102 0.244");
    EXPECT_TRUE(s.CPhi2.Caption().starts_with("r = 0.167"));
  });
  // Statistic 6 does not exist for two groups.
  Ouvre(2, {"3", "5", "2", "7"}, [](DosterkStats& s) {
    // The previous opening left statistic 6 selected, so this also checks the fallback to
    // statistic 1.
    EXPECT_TRUE(s.OptionStats(1).Value());
    EXPECT_FALSE(s.OptionStats(6).Visible());
  });
}

TEST_F(DosterkStatistiques, DivisionsByZeroLeaveTheLabelsEmpty) {
  Ouvre(2, {"0", "0", "0", "0"}, [](DosterkStats& s) {
    EXPECT_EQ(Valeurs(s), (Neuf{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(s.ListeStats.ListCount(), 4);
    s.OptionStats(2).SetValue(true);
    // A value-initialised Neuf is nine empty strings: a quotient over the zero total yields no
    // text, whereas the counts above still print as 0.
    EXPECT_EQ(Valeurs(s), Neuf{});
    EXPECT_EQ(s.ListeStats.ListCount(), 1);
    EXPECT_EQ(s.CadreEffectifs.Caption(), s.OptionStats(2).Caption());
  });
  // A zero row: the rates fail, the row profiles show 0 there.
  Ouvre(2, {"3", "5", "0", "0"}, [](DosterkStats& s) {
    s.OptionStats(5).SetValue(true);
    // The second row's expected counts are 0, so its rates have no value, and the whole table is
    // blanked, not just that row.
    EXPECT_EQ(Valeurs(s), Neuf{});
    s.OptionStats(9).SetValue(true);
    EXPECT_EQ(s.Y(3).Caption() + " " + s.Y(4).Caption(), "0 0");
  });
  // Counts 1, 1, 1, 1: the corrected chi-square is held at 0 (a zero is written bare).
  Ouvre(2, {"1", "1", "1", "1"}, [](DosterkStats& s) {
    s.OptionStats(7).SetValue(true);
    // Here ad - bc = 0 is below n/2 = 2; squaring the difference without the floor would give 4 *
    // 2^2 / 16 = 1.
    EXPECT_TRUE(s.CPhi2.Caption().ends_with("corrected = 0")) << s.CPhi2.Caption();
    s.OptionStats(8).SetValue(true);
    // Chi-square itself is 0, so shares of it cannot be formed.
    EXPECT_EQ(Valeurs(s), Neuf{});
  });
}

TEST_F(DosterkStatistiques, FrenchCaptions) {
  // The language is a global, so it is set before the window opens and put back to 1 at the end.
  Langue = 0;
  Ouvre(2, {"3", "5", "2", "7"}, [](DosterkStats& s) {
    EXPECT_EQ(s.OptionStats(1).Caption(), "effectifs et marges");
    EXPECT_EQ(s.OptionStats(10).Caption(), "fréquences/pourcentages colonnes");
    EXPECT_EQ(s.EtiValeur(5).Caption(), "total");
    EXPECT_EQ(s.BoutonFermer.Caption(), "&Fermer");
    s.OptionStats(7).SetValue(true);
    EXPECT_EQ(s.CPhi2.Caption(), "r = 0.167   phi-deux = r^2 = 0.028" + SautLigne +
                                     "khi-deux = 0.476  khi-deux  corrigé = 0.025");
  });
  Langue = 1;
}

// A picture of the window with the phi-square line and the list, to look at.
TEST_F(DosterkStatistiques, SavesAPicture) {
  // Saving an image does not create missing folders.
  QDir().mkpath(DossierImages());
  Ouvre(2, {"3", "5", "2", "7"}, [](DosterkStats& s) {
    s.OptionStats(7).SetValue(true);
    const QString path = QString(DossierImages()) + "/dosterk_stats.png";
    EXPECT_TRUE(s.client()->grab().toImage().save(path));
  });
}

// One group: the observed rates in the enlarged list instead of the window.
TEST_F(DosterkStatistiques, OneGroupListsTheObservedRates) {
  w_->OptionPlan(1).SetValue(true);
  Comptes({"3", "7", "", ""});
  w_->Decimales(0).SetText("3");
  // The list window has to be registered before the button is clicked, since the one-group design
  // shows its results there.
  InstalleListeGene();
  std::vector<std::string> lignes;
  std::string titre;
  int aide = -1;
  tk::SetContextHelpHandler([&](int id) { aide = id; });
  QTimer::singleShot(0, [&] {
    for (int i = 0; i < ListeGene().Liste.ListCount(); ++i) lignes.push_back(ListeGene().Liste.List(i));
    titre = ListeGene().Caption();
    // F1 in the list: the statistics' section of the proportions page.
    QApplication::setActiveWindow(ListeGene().window()->window());
    // The key goes to whatever has the focus, so the list takes it first and pending events are
    // run before and after F1 is sent.
    ListeGene().Liste.SetFocus();
    tk::DoEvents();
    tk::SendKeys("{F1}");
    tk::DoEvents();
    ListeGene().BoutonAnnuler.Click();
  });
  w_->BoutonStats.Click();
  // The handler holds a reference to the local aide, so it is removed before the test returns.
  tk::SetContextHelpHandler(nullptr);
  FenetresPrincipales.ListeGene = nullptr;
  EXPECT_EQ(aide, kAideDosterkStatistiques);
  EXPECT_FALSE(FenetreStatistiques().Loaded());
  EXPECT_NE(titre.find("statistics"), std::string::npos) << titre;
  // 3/10 and 3/7, followed by an empty closing line.
  EXPECT_EQ(lignes, (std::vector<std::string>{"f = 0.300", "f/(1-f) = 0.429", ""}));
}

}  // namespace
