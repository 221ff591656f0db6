#include "app/groups/windows/regression_window.h"

#include <QDir>
#include <QImage>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/groups/windows/group_window.h"
#include "app/groups/windows/tests/group_window_fixture.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/number_display.h"

// The REG example: 4 groups of 8 at abscissae 1 to 4, means 2.75, 3.5, 6.25
// and 9, within-group sums of squares 15.5, 6, 7.5 and 12. Reference values
// from R 4.2: anova(lm(v ~ z + group)) on the raw values for the regression
// and residual tests, lm on the means with weights 8 for the equations.

namespace tk = tarvo::tk;

namespace {

class RegressionWindow : public GroupWindowFixture<QuilvarTrace> {
 protected:
  void InstalleMoyennes() override { FenetresMoyennes.Fabrique = [] { return std::make_unique<QuilvarTrace>(); }; }
  // "G / O" of the means window; `act` runs inside the group window's
  // showing, which "&Fermer" then ends if it is still open.
  static void Saisit(Quilvar& w, const std::function<void(kgroupes&)>& act) {
    QTimer::singleShot(0, [&w, &act] {
      kgroupes& g = Groupes(w);
      act(g);
      if (g.Loaded() && g.Visible()) g.BoutonAbandon.Click();
    });
    w.Entree_Click(2);
  }
  // The regression window opened from the group window; `act` runs inside
  // its showing, which "&Fermer" then ends if it is still open.
  static void Regresse(kgroupes& g, const std::function<void(Reg&)>& act) {
    bool vu = false;
    QTimer::singleShot(0, [&act, &vu] {
      Reg& r = FenetreRegression();
      vu = r.Visible();
      act(r);
      if (r.Loaded() && r.Visible()) r.BoutonAbandon.Click();
    });
    g.BoutonRegression.Click();
    EXPECT_TRUE(vu) << "the regression window was not shown";
  }
  static void ExempleREG(kgroupes& g) {
    g.NombredeGroupes(4).SetValue(true);
    const char* moyennes[] = {"2.75", "3.5", "6.25", "9"};
    const double sc[] = {15.5, 6, 7.5, 12};
    for (int i = 1; i <= 4; ++i) {
      g.fg(i).SetText("8");
      g.yg(i).SetText(moyennes[i - 1]);
      g.sg(i).SetText(FormateNombreLibre(std::sqrt(sc[i - 1] / 7)));
    }
  }
  static std::vector<std::string> Liste(Reg& r) {
    std::vector<std::string> l;
    for (int i = 0; i < r.ListeANOVA.ListCount(); ++i) l.push_back(r.ListeANOVA.List(i));
    return l;
  }
  static bool Contient(const std::vector<std::string>& l, const std::string& ligne) {
    return std::find(l.begin(), l.end(), ligne) != l.end();
  }
};

TEST_F(RegressionWindow, FirstOpeningFromTheGroupWindow) {
  Francais();
  Quilvar& w = Ouvre();
  Saisit(w, [](kgroupes& g) {
    EXPECT_TRUE(g.BoutonRegression.Visible());
    ExempleREG(g);
    Regresse(g, [](Reg& r) {
      for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.zg(i).Text(), std::to_string(i));
      EXPECT_TRUE(r.OptionDeg(1).Value());
      EXPECT_EQ(r.Caption(), "linéaire");
      EXPECT_EQ(r.Nombre(1).Text(), "0");
      EXPECT_EQ(r.Nombre(2).Text(), "");
      EXPECT_EQ(r.Hypo.Text(), "");
      EXPECT_TRUE(r.OptionEgalite(1).Value());
      EXPECT_EQ(r.CaseSpecifique.Value(), tk::vbChecked);
      EXPECT_EQ(r.yg(3).Caption(), "6.250");
      EXPECT_EQ(r.Etig(4).Caption(), "g4");
      EXPECT_FALSE(r.zg(5).Visible());
      EXPECT_TRUE(r.CadreConditions(2).Visible());
      EXPECT_FALSE(r.CadreConditions(1).Visible());
      EXPECT_EQ(r.Etidl(2).Caption(), "1 dl");
      EXPECT_EQ(r.OptionDeg(12).Caption(), "linéaire+quadratique");
      EXPECT_EQ(r.OptionDeg(14).Caption(), "linéaire+ ... +degré");
      EXPECT_EQ(r.BoutonCalcule.Caption(), "&Calculer");
    });
  });
}

// Pictures of the window after a computation, to be looked at.
void Photographie(Reg& r, const std::string& nom) {
  QDir().mkpath(TARVO_TEST_OUTPUT_DIR);
  ASSERT_TRUE(r.client()->grab().toImage().save(QString(TARVO_TEST_OUTPUT_DIR) + "/Reg_" +
                                                   QString::fromStdString(nom) + ".png"));
}

TEST_F(RegressionWindow, PicturesInBothLanguages) {
  REQUIERT_BIBLIOTHEQUES();
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Ouvre();
    Saisit(w, [langue](kgroupes& g) {
      ExempleREG(g);
      Regresse(g, [langue](Reg& r) {
        r.OptionDeg(12).SetValue(true);
        r.BoutonCalcule.Click();
        Photographie(r, langue == 0 ? "fr" : "en");
      });
    });
  }
}

}  // namespace
