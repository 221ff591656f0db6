// The interpretation window's computation, driven from a means window: the
// statements and guarantees on the three curves, the summary box, the results
// list, the interval kinds and the factor of the limits.
#include <QDir>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/interpretation/statements.h"
#include "app/interpretation/windows/interpretation_window.h"
#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/label_markup.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// δ = 1.2 + 0.5·T, T Student on 10 degrees of freedom (d 1.2, s 2, q 10,
// b 0.25); mpmath at 30 digits, as R's pt and qt give them.
constexpr double kQ95Sym = 2.10641390527393;  // F(x) - F(-x) = 0.95
constexpr double kQ05 = 0.293769438594162;    // 1.2 + 0.5·qt(0.05)
constexpr double kQ025 = 0.0859305740068626;  // 1.2 + 0.5·qt(0.025)
constexpr double kQ975 = 2.31406942599314;    // 1.2 + 0.5·qt(0.975)

// Reports a chosen status for every evaluation, -1 with the value -1 for a
// failure; otherwise the distributions' own values.
class Statuts : public EvaluateurEnonces {
 public:
  double Repartition(const LoiMelange& l, double x, int16_t s, double p, int16_t& st) override {
    const double v = vrai_.Repartition(l, x, s, p, st);
    st = statut;
    return statut == -1 ? -1 : v;
  }
  double Quantile(const LoiMelange& l, double q, int16_t s, double p, int16_t& st) override {
    const double v = vrai_.Quantile(l, q, s, p, st);
    st = statut;
    return statut == -1 ? -1 : v;
  }
  int16_t statut = 0;

 private:
  EvaluateurParCode vrai_;
};

class Enonces : public Interpretation {
 protected:
  void SetUp() override {
    Interpretation::SetUp();
    FenetrePIF().Evaluateur = nullptr;
    CalculImpossible = "unable to compute";
  }
  void TearDown() override {
    FenetrePIF().Evaluateur = nullptr;
    Interpretation::TearDown();
  }
  // The fixture's effect in a computed means window.
  Quilvar& Calcule() {
    Quilvar& w = Complet("1.2", "2", "10", "0.25");
    w.BoutonCalcule.Click();
    return w;
  }
  static void Limites(PIF& f, const std::string& x1, const std::string& x2 = {}) {
    f.Lim(1).SetValue(true);
    f.Limite(1).SetText(x1);
    if (!x2.empty()) {
      f.CaseLimites.SetValue(tk::vbChecked);
      f.Limite(2).SetText(x2);
    }
    f.BoutonCalcule.Click();
  }
  static void Garantie(PIF& f, const std::string& g) {
    f.Lim(2).SetValue(true);
    f.Proba.SetText(g);
    f.BoutonCalcule.Click();
  }
  static std::vector<std::string> Liste(PIF& f) {
    std::vector<std::string> items;
    for (int i = 0; i < f.ListeResultats.ListCount(); ++i) items.push_back(f.ListeResultats.List(i));
    return items;
  }
  static bool Contient(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

TEST_F(Enonces, OneLimitGivesTheGuaranteesOfTheThreeStatements) {
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    const std::string g = langue == 1 ? "guarantee=" : "garantie=";
    Quilvar& w = Calcule();
    Regarde(w, 1, [&](PIF& f) {
      Limites(f, "0.5");
      EXPECT_EQ(f.IntEnonce(1).Caption(), g + "0.09");
      EXPECT_EQ(f.IntEnonce(2).Caption(), g + "0.90");
      EXPECT_EQ(f.IntEnonce(3).Caption(), g + "0.81");
      // The statements at the foot of the curves, the last text drawn there.
      EXPECT_EQ(f.Courbe(1).Tag(), "|¤d|<0.500");
      EXPECT_EQ(f.Courbe(2).Tag(), "¤d>0.500");
      EXPECT_EQ(f.Courbe(3).Tag(), "0.500<¤d#<1.900");
      EXPECT_EQ(f.TypesIntervalle[1], 3);
      EXPECT_EQ(f.TypesIntervalle[2], 2);
      EXPECT_EQ(f.TypesIntervalle[3], 3);
      EXPECT_DOUBLE_EQ(f.Limites1[3], 0.5);
      EXPECT_DOUBLE_EQ(f.Limites2[3], 1.9);
      EXPECT_DOUBLE_EQ(f.Limites1[2], 0.5);
      EXPECT_EQ(f.Limites2[2], f.MaxAbscisses[2]);
      // Below and above the one limit.
      EXPECT_TRUE(f.CadreEnonces.Visible());
      EXPECT_EQ(f.Enonces.Tag(), "Pr(¤d>0.500) = 0.90");
      const auto l = Liste(f);
      EXPECT_EQ(l.at(0), langue == 1 ? "Summary" : "Résumé");
      EXPECT_TRUE(Contient(l, "  Pr(delta<0.500) = 0.10"));
      EXPECT_TRUE(Contient(l, "  Pr(delta>0.500) = 0.90"));
      EXPECT_TRUE(Contient(l, "  " + g + "0.81"));
      EXPECT_TRUE(Contient(l, "  0.500<delta<1.900"));
      EXPECT_TRUE(f.CadreListe.Visible());
      EXPECT_EQ(f.ListeResultats.ListIndex(), 0);
      EXPECT_EQ(f.BoutonCalcule.Tag(), "1");
    });
  }
}

TEST_F(Enonces, AGuaranteeGivesTheLimits) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    Garantie(f, "0.95");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.IntEnonce(k).Caption(), "guarantee=0.95") << k;
    EXPECT_EQ(f.Courbe(1).Tag(), "|¤d|<2.106");
    EXPECT_EQ(f.Courbe(2).Tag(), "¤d>0.294");
    EXPECT_EQ(f.Courbe(3).Tag(), "0.086<¤d#<2.314");
    EXPECT_NEAR(f.Limites1[1], -kQ95Sym, 1e-6);
    EXPECT_NEAR(f.Limites2[1], kQ95Sym, 1e-6);
    EXPECT_NEAR(f.Limites1[2], kQ05, 1e-6);
    EXPECT_NEAR(f.Limites1[3], kQ025, 1e-6);
    EXPECT_NEAR(f.Limites2[3], kQ975, 1e-6);
    EXPECT_EQ(f.TypesIntervalle[1], 3);
    EXPECT_EQ(f.TypesIntervalle[2], 2);
    EXPECT_EQ(f.TypesIntervalle[3], 3);
    // No summary in guarantee mode.
    EXPECT_FALSE(f.CadreEnonces.Visible());
    for (const std::string& item : Liste(f)) EXPECT_EQ(item.find(") = "), std::string::npos) << item;
  });
}

// Limits typed in units of s = 2.
TEST_F(Enonces, TwoLimitsInUnitsOfS) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.CaseExprimer.SetValue(tk::vbChecked);
    f.Fonction(2).SetValue(true);
    Limites(f, "0.25", "1");
    EXPECT_EQ(f.Courbe(3).Tag(), "0.250s<¤d#<1.000s");
    EXPECT_DOUBLE_EQ(f.Limites1[3], 0.5);
    EXPECT_DOUBLE_EQ(f.Limites2[3], 2);
    const auto l = Liste(f);
    EXPECT_TRUE(Contient(l, "  Pr(delta<0.250s) = 0.10"));
    EXPECT_TRUE(Contient(l, "  Pr(0.250s<delta<1.000s) = 0.83"));
    EXPECT_TRUE(Contient(l, "  Pr(delta>1.000s) = 0.07"));
    EXPECT_EQ(f.Enonces.Tag(), "Pr(¤d>1.000s) = 0.07");
    // "%": 1.5 means 0.03.
    f.CaseLimites.SetValue(tk::vbUnchecked);
    f.CasePourcent.SetValue(tk::vbChecked);
    Limites(f, "1.5");
    EXPECT_DOUBLE_EQ(f.Limites2[1], 0.03);
    EXPECT_EQ(f.Courbe(1).Tag(), "|¤d|<1.500%s");
    // The unit opens the statements in the list.
    EXPECT_TRUE(Contient(Liste(f), "  " + ConvertitBalisesEnTexte(f.EtiFonction(0).Tag())));
    f.Fonction(1).SetValue(true);
    f.FonctionX.SetText("4");
    Limites(f, "1.5");
    EXPECT_TRUE(Contient(Liste(f), "x=4"));
    EXPECT_EQ(f.Courbe(1).Tag(), "|¤d|<1.500%x");
  });
}

TEST_F(Enonces, AFactorOfZeroComputesNothing) {
  Francais();
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.CaseExprimer.SetValue(tk::vbChecked);
    f.Fonction(1).SetValue(true);
    f.FonctionX.SetText("0");
    tk::testing::Clear();
    Limites(f, "0.5");
    ASSERT_EQ(tk::testing::Shown().size(), 1u);
    EXPECT_EQ(tk::testing::Shown()[0].text, "valeur nulle");
    EXPECT_EQ(tk::testing::Shown()[0].title, "impossible d'exprimer la limite");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.IntEnonce(k).Caption(), "") << k;
    EXPECT_EQ(f.BoutonCalcule.Tag(), "");
    EXPECT_FALSE(f.CadreListe.Visible());
  });
}

TEST_F(Enonces, ApproximateAndFailedEvaluations) {
  Statuts statuts;
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.Evaluateur = &statuts;
    statuts.statut = 22;
    Garantie(f, "0.95");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.IntEnonce(k).Caption(), "guarantee=0.95 [A]") << k;
    EXPECT_EQ(f.Courbe(1).Tag(), "|¤d|<2.106");
    EXPECT_EQ(f.TypesIntervalle[3], 3);

    // A failed run shows no guarantee and shades nothing, whatever the
    // previous run shaded.
    statuts.statut = -1;
    Garantie(f, "0.95");
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(f.IntEnonce(k).Caption(), "") << k;
      EXPECT_EQ(f.Courbe(k).Tag(), "unable to compute") << k;
      EXPECT_EQ(f.TypesIntervalle[k], 0) << k;
    }
    statuts.statut = -1;
    Limites(f, "0.5");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.IntEnonce(k).Caption(), "") << k;
    EXPECT_EQ(f.Courbe(3).Tag(), "unable to compute");
  });
}

// The standard deviation is absolute: a negative limit is taken as its
// absolute value, and the box shows it.
TEST_F(Enonces, AnAbsoluteParameterTakesTheAbsoluteLimit) {
  Quilvar& w = Calcule();
  Regarde(w, 2, [&](PIF& f) {
    Limites(f, "-2");
    EXPECT_EQ(f.Limite(1).Text(), "2");
    EXPECT_EQ(f.Courbe(1).Tag(), f.EtiquetteParametre + "<2.000");
    EXPECT_EQ(f.TypesIntervalle[1], 1);
    for (int k = 1; k <= 3; ++k) EXPECT_NE(f.IntEnonce(k).Caption(), "") << k;
  });
}

// Changed decimals ask for the test panel to be redrawn by the next run.
TEST_F(Enonces, TheTestPanelIsRedrawnWhenAsked) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    const std::string avant = f.test1(1).Tag();
    ASSERT_NE(avant, "");
    // The decimals the load restored ask for it too.
    EXPECT_TRUE(f.RefaireTest);
    f.RefaireTest = false;
    f.test1(1).SetTag("");
    Limites(f, "0.5");
    EXPECT_EQ(f.test1(1).Tag(), "");
    f.RefaireTest = true;
    Limites(f, "0.5");
    EXPECT_EQ(f.test1(1).Tag(), avant);
    EXPECT_FALSE(f.RefaireTest);
  });
}

// The guarantee is written in green at the top of its curve, the statement
// in dark blue at its foot, with the mark of the interval.
TEST_F(Enonces, TheCurvesCarryTheirTexts) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    Limites(f, "0.5");
    const QImage image = f.Courbe(3).Image();
    // Smoothed text has few pixels of its exact colour, whatever the face:
    // the guarantee's green is told by its hue.
    const auto vert = [](QRgb p) { return qGreen(p) > qRed(p) + 48 && qGreen(p) > qBlue(p) + 48; };
    const auto exacte = [](QRgb couleur) { return [couleur](QRgb p) { return p == couleur; }; };
    auto compte = [&](const std::function<bool(QRgb)>& est, int haut, int bas) {
      int n = 0;
      for (int y = haut; y < bas; ++y)
        for (int x = 0; x < image.width(); ++x) n += est(image.pixel(x, y));
      return n;
    };
    const int h = image.height();
    EXPECT_GT(compte(vert, 0, h / 4), 0);
    EXPECT_EQ(compte(vert, h / 4, h), 0);
    EXPECT_GT(compte(exacte(qRgb(0, 0, 128)), 3 * h / 4, h), 0);
    // Nothing covers it on the window.
    const QImage fenetre = f.client()->grab().toImage();
    int verts = 0;
    for (int y = 0; y < fenetre.height(); ++y)
      for (int x = 0; x < fenetre.width(); ++x) verts += vert(fenetre.pixel(x, y));
    EXPECT_GT(verts, 0);
  });
}

// The means window's right click on a curve asks for the computation at once.
TEST_F(Enonces, ComputedOnOpeningWhenAsked) {
  Quilvar& w = Calcule();
  w.AutoCalculeEnonce = -1;
  tk::testing::Clear();
  Regarde(w, 1, [&](PIF& f) {
    EXPECT_EQ(f.BoutonCalcule.Tag(), "1");
    EXPECT_EQ(f.IntEnonce(3).Caption(), "guarantee=0.90");
    // Its first load reported no error.
    EXPECT_TRUE(tk::testing::Shown().empty());
  });
}

// Pictures to look at, in both languages and both modes.
TEST_F(Enonces, SavesPicturesOfTheComputedWindow) {
  QDir().mkpath(DossierImages());
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    Quilvar& w = Calcule();
    Regarde(w, 1, [&](PIF& f) {
      const QString fin = QString(langue ? "en" : "fr") + ".png";
      f.CaseExprimer.SetValue(tk::vbChecked);
      f.Fonction(2).SetValue(true);
      Limites(f, "0.25", "1");
      EXPECT_TRUE(f.client()->grab().toImage().save(QString(DossierImages()) + "/pif_limites_" + fin));
      f.CaseExprimer.SetValue(tk::vbUnchecked);
      Garantie(f, "0.95");
      EXPECT_TRUE(f.client()->grab().toImage().save(QString(DossierImages()) + "/pif_garantie_" + fin));
    });
  }
}

}  // namespace
