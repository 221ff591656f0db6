// The interpretation window's curves opened from a computed means window: the
// read-out under the pointer, a curve opened in the plot window, and the
// print button's choice of the curve.
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/interpretation/statements.h"
#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/mainwindow/help_contexts.h"
#include "app/output/list_window.h"
#include "app/plotting/windows/plot_window.h"
#include "app/support/label_markup.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// What the plot window was given, read while it is shown.
struct Trace {
  bool ouvert = false;
  std::string tdis, titre;
  int16_t type = -1, repartition = -1;
  double limite1 = 0, limite2 = 0, centre = 0, minimum = 0, maximum = 0, minabs = 0, maxabs = 0;
  std::vector<double> xa, xd, xq;
  std::string legendes[4];
};

// Reads the plot window once it is shown, then closes it.
void LitTrace(const std::shared_ptr<Trace>& t, int essai = 0) {
  QTimer::singleShot(essai == 0 ? 0 : 10, [t, essai] {
    Densite& d = FeuilleDensite();
    if (!d.Visible()) {
      if (essai < 100) LitTrace(t, essai + 1);
      return;
    }
    t->ouvert = true;
    t->tdis = d.Tdis;
    t->titre = d.Caption();
    t->type = d.TypeInt;
    t->repartition = d.DensRepartitionCourante;
    t->limite1 = d.Limite1;
    t->limite2 = d.Limite2;
    t->centre = d.DisCentre;
    t->minimum = d.DisMinimum;
    t->maximum = d.DisMaximum;
    t->minabs = d.Minabscisse;
    t->maxabs = d.Maxabscisse;
    t->xa = d.Xa;
    t->xd = d.Xd;
    t->xq = d.XQ;
    for (int i = 0; i <= 3; ++i) t->legendes[i] = d.etiq(i).Tag();
    d.Fermer.Click();
  });
}

// Runs clic, which must open the plot window, and reads what it was given.
Trace Ouverture(const std::function<void()>& clic) {
  auto t = std::make_shared<Trace>();
  const int16_t avant = FeuilleDensite().NumeroCourbe;
  LitTrace(t);
  clic();
  EXPECT_TRUE(t->ouvert);
  EXPECT_EQ(FeuilleDensite().NumeroCourbe, avant + 1);
  return *t;
}

// Runs clic and tells whether the plot window took a new curve.
bool OuvreUneCourbe(const std::function<void()>& clic) {
  const int16_t avant = FeuilleDensite().NumeroCourbe;
  clic();
  return FeuilleDensite().NumeroCourbe != avant;
}

// Five points over [-1, 1] in column 1, the third undefined; column 2 the
// deviation's over [0, 4].
void CinqPoints(PIF& f) {
  f.OrdonneesCourbes = {{}, {0, 0.1, 0.9, 0}, {0, 0.2, 0.8, 0}, {0, -1, 0.7, 0}, {0, 0.4, 0.6, 0}, {0, 0.5, 0.5, 0}};
  for (int k = 1; k <= 3; ++k) {
    f.MinAbscisses[size_t(k)] = k == 3 ? 0 : -1;
    f.MaxAbscisses[size_t(k)] = k == 3 ? 4 : 1;
    f.Message(k).SetTag("p(x)");
  }
  f.DecimalesLimites = 3;
  f.DecimalesProbabilites = 2;
}

std::string Lecture(PIF& f, int k, double X) {
  f.Courbe(k).MouseMove(0, 0, X, 0);
  return f.Message(k).Caption();
}

TEST_F(Interpretation, TheReadOutFollowsThePointer) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    // The caller's curve: its first point at the left edge.
    f.Message(1).SetTag("p(x)");
    EXPECT_EQ(Lecture(f, 1, 0), "x=" + FormateNombre(w.AbscisseMin[1], -3) + "  p(x)=" +
                                    FormateNombre(w.TableCourbes[1][1], 3));

    CinqPoints(f);
    struct Cas {
      double X;
      const char* lu;
    };
    // Positions 0, 0.25, ... 1 fall on the points; 0.125 lies half-way
    // between the first two and reads the first.
    for (const Cas& c : {Cas{-0.3, "x=-1  p(x)=0.100"}, Cas{0, "x=-1  p(x)=0.100"}, Cas{0.125, "x=-1  p(x)=0.100"},
                         Cas{0.1251, "x=-0.5  p(x)=0.200"}, Cas{0.375, "x=-0.5  p(x)=0.200"},
                         Cas{0.5, "x=0  "}, Cas{1, "x=1  p(x)=0.500"}, Cas{1.4, "x=1  p(x)=0.500"}})
      EXPECT_EQ(Lecture(f, 1, c.X), c.lu) << c.X;
    EXPECT_TRUE(f.Message(1).Visible());
    EXPECT_EQ(f.Courbe(1).ToolTipText(), "x=1  p(x)=0.500");
    EXPECT_EQ(f.Courbe(1).Height(), f.CadreCourbe(1).Height() - f.Message(1).Height());
    // The probability decimals, at least 3.
    f.DecimalesProbabilites = 5;
    EXPECT_EQ(Lecture(f, 2, 0.25), "x=-0.5  p(x)=0.20000");
    // Over its own label the read-out goes on with the label's X.
    f.Message(2).MouseMove(0, 0, 0, 0);
    EXPECT_EQ(f.Message(2).Caption(), "x=-1  p(x)=0.10000");
    f.DecimalesProbabilites = 2;

    // Curve 3 reads the deviation's column once it holds the deviation.
    EXPECT_EQ(Lecture(f, 3, 0.25), "x=1  p(x)=0.200");
    f.CourbeEcartPresente = true;
    EXPECT_EQ(Lecture(f, 3, 0.25), "x=1  p(x)=0.800");
    EXPECT_EQ(Lecture(f, 1, 0.25), "x=-0.5  p(x)=0.200");

    f.CacheMessages();
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(f.Message(k).Visible()) << k;
  });
}

TEST_F(Interpretation, ACurveOpensInThePlotWindow) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.TypesIntervalle[1] = 2;
    f.Limites1[1] = -0.5;
    f.Limites2[1] = 0.5;
    f.IntEnonce(1).SetCaption("garantie=0.81");
    f.Courbe(1).SetTag("|¤d|<0.5");
    const Trace t = Ouverture([&] { f.Courbe(1).Click(); });
    EXPECT_EQ(t.tdis, f.CodesDistri[1]);
    EXPECT_EQ(t.type, 2);
    EXPECT_EQ(t.limite1, -0.5);
    EXPECT_EQ(t.limite2, 0.5);
    EXPECT_EQ(t.repartition, f.ModeRepartition);
    EXPECT_EQ(t.centre, f.CentresDistri[1]);
    EXPECT_EQ(t.minimum, f.MinimaDistri[1]);
    EXPECT_EQ(t.maximum, f.MaximaDistri[1]);
    EXPECT_EQ(t.minabs, f.MinAbscisses[1]);
    EXPECT_EQ(t.maxabs, f.MaxAbscisses[1]);
    EXPECT_EQ(t.xd.at(1), f.MelangeD[1]);
    EXPECT_EQ(t.legendes[0], f.Distribution(2).Tag());
    EXPECT_EQ(t.legendes[1], f.Caption() + " - " + f.EtiDis(2).Tag());
    EXPECT_EQ(t.legendes[2], "Pr(|¤d|<0.5) = 0.81");
    EXPECT_EQ(t.legendes[3], f.EtiDis(2).Tag());
    EXPECT_EQ(t.titre, std::to_string(FeuilleDensite().NumeroCourbe) + " - " +
                           ConvertitBalisesEnTexte(f.EtiDis(2).Tag()));

    // A statement without "=" is the probability as it stands; the unit
    // follows when the limits are expressed in one.
    f.IntEnonce(2).SetCaption("0.07");
    f.Courbe(2).SetTag("¤d>1");
    f.CaseExprimer.SetValue(tk::vbChecked);
    f.Fonction(1).SetValue(true);
    f.FonctionX.SetText("2");
    EXPECT_EQ(Ouverture([&] { f.MaxAbs(2).Click(); }).legendes[2], "Pr(¤d>1) = 0.07  (x=2)");
    f.Fonction(2).SetValue(true);
    EXPECT_EQ(Ouverture([&] { f.Message(2).Click(); }).legendes[2], "Pr(¤d>1) = 0.07  ()");
  });
}

// Every evaluation fails.
class Echec : public EvaluateurEnonces {
 public:
  double Repartition(const LoiMelange&, double, int16_t, double, int16_t& statut) override { return statut = -1; }
  double Quantile(const LoiMelange&, double, int16_t, double, int16_t& statut) override { return statut = -1; }
};

TEST_F(Interpretation, AComputedStatementOpensWithItsInterval) {
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    f.Lim(1).SetValue(true);
    f.Limite(1).SetText("0.5");
    f.BoutonCalcule.Click();
    ASSERT_NE(f.TypesIntervalle[3], 0);
    const std::string g = f.IntEnonce(3).Caption();
    ASSERT_NE(g.find('='), std::string::npos);
    const Trace t = Ouverture([&] { f.Courbe(3).Click(); });
    EXPECT_EQ(t.type, f.TypesIntervalle[3]);
    EXPECT_EQ(t.limite1, f.Limites1[3]);
    EXPECT_EQ(t.limite2, f.Limites2[3]);
    EXPECT_EQ(t.legendes[2], "Pr(" + f.Courbe(3).Tag() + ") = " + g.substr(g.find('=') + 1));

    // A guarantee whose limits failed: the curve opens with no interval and
    // no probability line.
    f.Lim(2).SetValue(true);
    f.Proba.SetText("0.95");
    Echec echec;
    f.Evaluateur = &echec;
    f.BoutonCalcule.Click();
    f.Evaluateur = nullptr;
    const Trace rate = Ouverture([&] { f.Courbe(3).Click(); });
    EXPECT_EQ(rate.type, 0);
    EXPECT_EQ(rate.legendes[2], "");
  });
}

TEST_F(Interpretation, TheDeviationCurveOpensWithItsOwnLaw) {
  Quilvar& w = Calcule();
  w.OptionDelta(2).SetValue(true);
  Regarde(w, 4, [&](PIF& f) {
    ASSERT_TRUE(f.CourbeEcartPresente);
    f.TypesIntervalle[3] = 3;
    f.Limites1[3] = 0.086;
    f.Limites2[3] = 2.314;
    const Trace t = Ouverture([&] { f.Courbe(3).Click(); });
    EXPECT_EQ(t.tdis, "psi");
    EXPECT_EQ(t.centre, f.CentresDistri[2]);
    // The bounds are the first distribution's, the abscissas the deviation's.
    EXPECT_EQ(t.minimum, f.MinimaDistri[1]);
    EXPECT_EQ(t.maximum, f.MaximaDistri[1]);
    EXPECT_EQ(t.minabs, f.MinAbscisses[3]);
    EXPECT_EQ(t.maxabs, f.MaxAbscisses[3]);
    EXPECT_EQ(t.xd, std::vector<double>(f.MelangeD.size(), 0.0));
    EXPECT_EQ(t.xa.at(1), 0);
    EXPECT_EQ(t.xq.at(1), f.MelangeQEcart[1]);
    EXPECT_EQ(t.type, 3);
    EXPECT_EQ(t.limite2, 2.314);
    EXPECT_EQ(t.legendes[0], f.Distribution(1).Tag());
    EXPECT_EQ(t.legendes[3], f.EtiDis(1).Tag());
    // The other curves stay the effect's.
    const Trace effet = Ouverture([&] { f.Courbe(1).Click(); });
    EXPECT_EQ(effet.tdis, f.CodesDistri[1]);
    EXPECT_EQ(effet.xd.at(1), f.MelangeD[1]);
  });
}

TEST_F(Interpretation, PrintingOpensTheChosenCurve) {
  Francais();
  InstalleListeGene();
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    for (int k = 1; k <= 3; ++k) f.MinAbscisses[size_t(k)] = -10 - k;
    // Three curves shown: the list of them, the interval first; item k is
    // picked, none for 0.
    std::vector<std::string> items;
    std::string titre;
    auto imprime = [&](int k) {
      auto t = std::make_shared<Trace>();
      const int16_t avant = FeuilleDensite().NumeroCourbe;
      QTimer::singleShot(0, [&, k, t] {
        titre = ListeGene().Caption();
        items.clear();
        for (int i = 0; i < ListeGene().Liste.ListCount(); ++i) items.push_back(ListeGene().Liste.List(i));
        if (k == 0) {
          ListeGene().BoutonAnnuler.Click();
          return;
        }
        LitTrace(t);
        ListeGene().Liste.SetListIndex(k - 1);
        // The first item is selected already: a click on it picks it.
        ListeGene().Liste.Click();
      });
      f.Imprimer.Click();
      EXPECT_EQ(FeuilleDensite().NumeroCourbe, avant + (k ? 1 : 0));
      return *t;
    };
    AideListe = 0;
    const Trace premiere = imprime(1);
    EXPECT_EQ(titre, "choisissez la courbe à imprimer");
    EXPECT_EQ(items, (std::vector<std::string>{"intervalle", "négligeable?", "notable?"}));
    EXPECT_EQ(AideListe, 5007);
    EXPECT_EQ(premiere.minabs, -13);
    EXPECT_FALSE(ListeGene().Loaded());
    EXPECT_EQ(imprime(3).minabs, -12);
    imprime(0);
    EXPECT_FALSE(ListeGene().Loaded());

    // One curve shown: it opens at once.
    f.CaseOptionIntervalle.SetValue(tk::vbUnchecked);
    f.CaseOptionNotable.SetValue(tk::vbUnchecked);
    EXPECT_EQ(Ouverture([&] { f.Imprimer.Click(); }).minabs, -11);
    // None: nothing opens.
    f.CaseOptionNegligeable.SetValue(tk::vbUnchecked);
    EXPECT_FALSE(OuvreUneCourbe([&] { f.Imprimer.Click(); }));
  });
}

TEST_F(Interpretation, ThePrintListInEnglish) {
  InstalleListeGene();
  Quilvar& w = Calcule();
  Regarde(w, 1, [&](PIF& f) {
    std::string titre;
    QTimer::singleShot(0, [&] {
      titre = ListeGene().Caption();
      ListeGene().BoutonAnnuler.Click();
    });
    f.Imprimer.Click();
    EXPECT_EQ(titre, "select the curve to print");
  });
}

}  // namespace
