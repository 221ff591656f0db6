#include <vector>

#include "app/mainwindow/window_contracts.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"

namespace tk = tarvo::tk;

namespace {

// Stands for the mixture-prior window: records what it is given and hands
// back the rows it is told to, as a user closing it with OK or Cancel.
struct FausseFenetre : ContratMelangeProp {
  struct Ligne {
    int rang;
    const char *p1, *p2, *poids;
  };
  std::vector<Ligne> lignes;
  bool ok = true;
  std::string A, B;  // counts changed in the window, when not empty
  int appels = 0;
  std::string legende, q1, q2;
  int16_t modele = -1, nd = 0;
  std::array<double, 3> maximums{};

  void initialiseMelangeProp(AppelantMelangeProp&, EchangeMelangeProp& e) override {
    ++appels;
    legende = e.Appel.CM;
    q1 = e.Appel.QParametres;
    q2 = e.Appel.QNonCentre;
    modele = e.Appel.LeModele;
    nd = e.Appel.Nd;
    maximums = e.Appel.CMaximumP;
    if (!ok) return;
    for (int k = 1; k <= 10; ++k) e.ChoixM(k) = e.CaseM(k) = 0;
    for (const Ligne& l : lignes) {
      e.ChoixM(l.rang) = e.CaseM(l.rang) = 1;
      e.Param1M(l.rang) = l.p1;
      e.Param2M(l.rang) = l.p2;
      e.PoidsM(l.rang) = l.poids;
    }
    e.Appel.COKMel = -1;
    if (!A.empty()) {
      e.Appel.A = A;
      e.Appel.B = B;
      e.Appel.CChangeDonnees = -1;
    }
  }
};

class DosterkMelange : public DosterkFenetre {
 protected:
  void SetUp() override {
    DosterkFenetre::SetUp();
    FenetreMelangeProp = [this] { return &fausse_; };
    w_->CaseMelange.SetValue(tk::vbChecked);
  }
  void TearDown() override {
    FenetreMelangeProp = nullptr;
    DosterkFenetre::TearDown();
  }
  FausseFenetre fausse_;
};

TEST_F(DosterkMelange, TwoComponentsReplaceThePriorBoxesByTheirList) {
  Dosterk& w = *w_;
  Comptes({"3", "7", "", ""});
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.5");
  fausse_.lignes = {{1, "2", "3", "1"}, {3, "4", "5", "3"}};
  w.BoutonApriori(1).Click();
  EXPECT_EQ(fausse_.appels, 1);
  EXPECT_EQ(fausse_.legende, "'Dosterk 1' - " + w.TitreMelange);
  EXPECT_EQ(fausse_.q1, "1");
  EXPECT_EQ(fausse_.q2, "0");
  EXPECT_EQ(fausse_.modele, 0);
  EXPECT_EQ(fausse_.nd, 10);
  EXPECT_EQ(fausse_.maximums, (std::array<double, 3>{1e100, 1e100, 0}));
  EXPECT_EQ(w.MelangeGroupe[1], -1);
  EXPECT_FALSE(w.valeurI(1).Visible());
  EXPECT_FALSE(w.valeurI(2).Visible());
  EXPECT_FALSE(w.BoutonFinaleInitiale.Visible());
  EXPECT_FALSE(w.BoutonPredi.Enabled());
  ASSERT_TRUE(w.ListeBetas(1).Visible());
  ASSERT_EQ(w.ListeBetas(1).ListCount(), 3);
  EXPECT_EQ(w.ListeBetas(1).List(0), w.TitreMelange);
  EXPECT_EQ(w.ListeBetas(1).List(1), "0.250Beta(2.000,3.000)");
  EXPECT_EQ(w.ListeBetas(1).List(2), "0.750Beta(4.000,5.000)");
  // The prior mixture of group 1, and the posterior computed from it.
  EXPECT_DOUBLE_EQ(w.Apriori.PoidsApriori(2, 1), 0.75);
  EXPECT_DOUBLE_EQ(w.Apriori.QApriori(2, 1), 5);
  EXPECT_TRUE(w.ListeBetasFinale.Visible());
  EXPECT_FALSE(w.Probabilite.Text().empty());

  // Group 2's mixture keeps group 1's components.
  w.OptionModele(1).SetValue(true);
  w.CaseMelange.SetValue(tk::vbChecked);
  fausse_.lignes = {{1, "1", "1", "1"}, {2, "2", "2", "1"}, {5, "3", "3", "2"}};
  w.BoutonApriori(2).Click();
  EXPECT_EQ(w.MelangeGroupe[2], -1);
  ASSERT_EQ(w.Apriori.PoidsApriori.K(), 3);
  EXPECT_DOUBLE_EQ(w.Apriori.PoidsApriori(3, 2), 0.5);
  EXPECT_DOUBLE_EQ(w.Apriori.PoidsApriori(3, 1), 0);
}

TEST_F(DosterkMelange, OneComponentGoesBackIntoThePriorBoxes) {
  Dosterk& w = *w_;
  fausse_.lignes = {{4, "2.5", "6", "0"}};
  w.BoutonApriori(1).Click();
  EXPECT_EQ(w.MelangeGroupe[1], 0);
  EXPECT_EQ(w.valeurI(1).Text(), "2.5");
  EXPECT_EQ(w.valeurI(2).Text(), "6");
  EXPECT_TRUE(w.valeurI(1).Visible());
  EXPECT_FALSE(w.ListeBetas(1).Visible());
  // Under Poisson the window's row (n, S) fills the boxes (shape, rate).
  w.OptionModele(2).SetValue(true);
  fausse_.lignes = {{1, "10", "4", "1"}};
  w.BoutonApriori(1).Click();
  EXPECT_EQ(fausse_.modele, 2);
  EXPECT_EQ(w.valeurI(1).Text(), "4");
  EXPECT_EQ(w.valeurI(2).Text(), "10");
}

TEST_F(DosterkMelange, CountsChangedThereAndACancelledWindow) {
  Dosterk& w = *w_;
  fausse_.lignes = {{1, "1", "1", "1"}};
  fausse_.A = "12";
  fausse_.B = "8";
  w.BoutonApriori(1).Click();
  EXPECT_EQ(w.valeurD(1).Text(), "12");
  EXPECT_EQ(w.valeurD(2).Text(), "8");
  // Cancelled: the table is left and the prior recomputed as it was.
  fausse_.ok = false;
  w.valeurI(1).SetText("1/2");
  w.BoutonApriori(1).Click();
  EXPECT_EQ(fausse_.appels, 2);
  EXPECT_EQ(w.MelangeGroupe[1], 0);
  EXPECT_EQ(w.valeurI(1).Text(), "1/2");
  EXPECT_EQ(w.EchangeMelange.Param1M(1), "1");
  // No mixture window registered: the button opens nothing.
  FenetreMelangeProp = nullptr;
  w.EtiMelange(1).Click();
  EXPECT_EQ(fausse_.appels, 2);
}

}  // namespace
