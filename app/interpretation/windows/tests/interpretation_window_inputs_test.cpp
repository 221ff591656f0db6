// The interpretation window's inputs, driven from a computed means window:
// the decimals boxes and their scroll bars, the probability and limit boxes
// with their keys, the unit of the limits, the operation icon, help and the
// mouse moves that hide the read-outs.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/interpretation/windows/interpretation_window.h"
#include "app/mainwindow/help_access.h"
#include "app/interpretation/windows/tests/interpretation_window_fixture.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/help_viewer.h"
#include "app/platform/toolkit/keys.h"
#include "app/support/windows/key_filters.h"

namespace tk = tarvo::tk;

namespace {

class Saisies : public Interpretation {
 protected:
  // Opens the interpretation of the effect 1.2 + 0.5·T (T Student on 10
  // degrees of freedom), acts on it while it is shown, then closes it.
  void Regarde(const std::function<void(PIF&)>& regarde) {
    Quilvar& w = Complet("1.2", "2", "10", "0.25");
    w.BoutonCalcule.Click();
    Interpretation::Regarde(w, 1, regarde);
  }
  static void Quitte(tk::Control& c) { c.LostFocus(); }
  // The key as the user presses it in box c of the shown window.
  static void Tape(PIF& f, tk::Control& c, const std::string& touches) {
    QApplication::setActiveWindow(f.window());
    c.SetFocus();
    tk::DoEvents();
    tk::SendKeys(touches);
    tk::DoEvents();
  }
};

TEST_F(Saisies, DecimalsBoxesKeepTheirRangeAndComputeOnEachChange) {
  Regarde([](PIF& f) {
    // The load wrote the kept decimals without computing, which would have
    // drawn the test panel again.
    EXPECT_TRUE(f.RefaireTest);
    EXPECT_EQ(f.IntEnonce(3).Caption(), "");
    EXPECT_EQ(f.Ascens(1).Value(), 2);
    EXPECT_EQ(f.DecimalesProbabilites, 2);

    f.Decimales(1).SetText("1");
    EXPECT_EQ(f.Decimales(1).Text(), "9");
    EXPECT_EQ(f.Ascens(1).Value(), 9);
    EXPECT_EQ(f.DecimalesProbabilites, 9);
    EXPECT_EQ(f.IntEnonce(3).Caption(), "guarantee=0.900000000");

    f.Decimales(2).SetText("9");
    EXPECT_EQ(f.Decimales(2).Text(), "8");
    EXPECT_EQ(f.Ascens(2).Value(), 8);
    EXPECT_EQ(f.DecimalesLimites, 8);

    // The scroll bar writes the box, which sets the count.
    f.Ascens(2).SetValue(4);
    EXPECT_EQ(f.Decimales(2).Text(), "4");
    EXPECT_EQ(f.DecimalesLimites, 4);

    // A typed digit replaces the old one; the computation takes the focus
    // to the probability, rewritten with the new decimals.
    Tape(f, f.Decimales(1), "5");
    EXPECT_EQ(f.Decimales(1).Text(), "5");
    EXPECT_EQ(f.DecimalesProbabilites, 5);
    EXPECT_EQ(tk::ActiveControl(), &f.Proba);
    EXPECT_EQ(f.Proba.Text(), "0.90000");
    Tape(f, f.Decimales(1), "x");
    EXPECT_EQ(f.Decimales(1).Text(), "5");

    // Left empty: 2 for probabilities, 0 for limits; the boxes they govern
    // are rewritten (an empty limit reads 0).
    f.Proba.SetText("0.975");
    f.Limite(1).SetText("2.4");
    f.Decimales(1).SetText("");
    EXPECT_EQ(f.DecimalesProbabilites, 0);
    Quitte(f.Decimales(1));
    EXPECT_EQ(f.Decimales(1).Text(), "2");
    EXPECT_EQ(f.DecimalesProbabilites, 2);
    EXPECT_EQ(f.Proba.Text(), "0.98");
    f.Decimales(2).SetText("");
    Quitte(f.Decimales(2));
    EXPECT_EQ(f.Decimales(2).Text(), "0");
    EXPECT_EQ(f.Limite(1).Text(), "2");
    EXPECT_EQ(f.Limite(2).Text(), "0");
  });
}

TEST_F(Saisies, TheProbabilityBoxTakesOnlyProbabilities) {
  Regarde([](PIF& f) {
    struct Cas {
      const char* tape;
      const char* montre;
    };
    for (const Cas& c : {Cas{"0", "0.01"}, Cas{"1", "0.99"}, Cas{"1.5", "0.99"}, Cas{"-0.9", "0.90"},
                         Cas{".95", "0.95"}}) {
      f.Proba.SetText(c.tape);
      Quitte(f.Proba);
      EXPECT_EQ(f.Proba.Text(), c.montre) << c.tape;
    }
    // "0.90" and "0.95" were listed already.
    EXPECT_EQ(Liste(f), (std::vector<std::string>{"0.90", "0.95", "0.975", "0.99", "0.999"}));
    for (int fois = 0; fois < 2; ++fois) {
      f.Proba.SetText(".8");
      Quitte(f.Proba);
    }
    EXPECT_EQ(Liste(f).back(), "0.80");
    EXPECT_EQ(Liste(f).size(), 6u);

    f.Proba.SetText("0.9995");
    Quitte(f.Proba);
    EXPECT_EQ(f.Decimales(1).Text(), "4");
    EXPECT_EQ(f.DecimalesProbabilites, 4);
    EXPECT_EQ(f.Proba.Text(), "0.9995");

    // A quotient keeps its value: never "1/20". Its three characters ask
    // for three decimals, so at two it is rewritten as their number.
    f.Proba.SetText("1/2");
    Quitte(f.Proba);
    EXPECT_EQ(f.Proba.Text(), "1/2");
    f.Decimales(1).SetText("2");
    f.Proba.SetText("1/2");
    Quitte(f.Proba);
    EXPECT_EQ(f.Decimales(1).Text(), "3");
    EXPECT_EQ(f.Proba.Text(), "0.500");
  });
}

TEST_F(Saisies, ATypedLimitRaisesTheLimitsDecimals) {
  Regarde([](PIF& f) {
    f.Decimales(2).SetText("2");
    f.CaseLimites.SetValue(tk::vbChecked);
    f.Limite(2).SetText("1");
    f.Limite(1).SetText("0.125");
    Quitte(f.Limite(1));
    EXPECT_EQ(f.Decimales(2).Text(), "3");
    EXPECT_EQ(f.DecimalesLimites, 3);
    EXPECT_EQ(f.Limite(1).Text(), "0.125");
    EXPECT_EQ(f.Limite(2).Text(), "1.000");
    // Without a point every character counts.
    f.Decimales(2).SetText("1");
    f.Limite(2).SetText("12");
    Quitte(f.Limite(2));
    EXPECT_EQ(f.Decimales(2).Text(), "2");
    EXPECT_EQ(f.Limite(1).Text(), "0.13");
  });
}

TEST_F(Saisies, EnterInALimitOrInTheProbabilityComputes) {
  Regarde([&](PIF& f) {
    f.Limite(1).SetText("0.5");
    Tape(f, f.Limite(1), "{ENTER}");
    EXPECT_TRUE(f.Lim(1).Value());
    EXPECT_EQ(f.IntEnonce(3).Caption(), "guarantee=0.81");

    f.CaseLimites.SetValue(tk::vbChecked);
    EXPECT_TRUE(f.Limite(2).Visible());
    f.Limite(2).SetText("1");
    f.IntEnonce(3).SetCaption("");
    Tape(f, f.Limite(2), "{ENTER}");
    // pt(-0.4, 10) - pt(-1.4, 10) = 0.252901, mpmath quadrature of the density.
    EXPECT_EQ(f.IntEnonce(3).Caption(), "guarantee=0.25");

    f.Proba.SetText(".95");
    Tape(f, f.Proba, "{ENTER}");
    EXPECT_TRUE(f.Lim(2).Value());
    EXPECT_FALSE(f.CaseLimites.Value());
    EXPECT_EQ(f.Proba.Text(), "0.95");
    EXPECT_EQ(f.IntEnonce(3).Caption(), "guarantee=0.95");
  });
}

TEST_F(Saisies, F1OpensTheWindowsHelpTopic) {
  std::vector<int> vus;
  tk::SetContextHelpHandler([&](int id) { vus.push_back(id); });
  Regarde([](PIF& f) { Tape(f, f.Limite(1), "{F1}"); });
  InstalleAide();
  EXPECT_EQ(vus, std::vector<int>{5007});
}

TEST_F(Saisies, TheUnitOfTheLimits) {
  Regarde([](PIF& f) {
    // Limits in units of s, the choice of the first opening.
    f.CaseExprimer.SetValue(tk::vbChecked);
    EXPECT_TRUE(f.CadreExprimer.Visible());
    EXPECT_TRUE(f.Fonction(2).Value());
    EXPECT_EQ(f.CasePourcent.Value(), tk::vbUnchecked);
    EXPECT_EQ(f.EtiFonction(1).Tag(), "s");
    EXPECT_EQ(f.EtiFonction(2).Tag(), "s");
    f.CasePourcent.SetValue(tk::vbChecked);
    EXPECT_EQ(f.EtiFonction(1).Tag(), "%s");
    // A unit label switches to the other unit, which ticks the percent.
    f.CasePourcent.SetValue(tk::vbUnchecked);
    f.EtiFonction(2).Click();
    EXPECT_TRUE(f.Fonction(1).Value());
    EXPECT_EQ(f.EtiFonction(2).Tag(), "%x");
    f.EtiFonction(0).Click();
    EXPECT_TRUE(f.Fonction(2).Value());

    f.CaseExprimer.SetValue(tk::vbUnchecked);
    EXPECT_FALSE(f.CadreExprimer.Visible());
    // Without s on offer the limits are in units of x.
    f.Fonction(2).SetVisible(false);
    f.CaseExprimer.SetValue(tk::vbChecked);
    EXPECT_TRUE(f.Fonction(1).Value());
    EXPECT_EQ(f.EtiFonction(1).Tag(), "%x");
  });
}

TEST_F(Saisies, TheOperationIconAndTheReadOuts) {
  Regarde([](PIF& f) {
    f.operation.Click();
    EXPECT_EQ(TypeOperation, 0);
    f.operation.Drag(0);
    // The inverse dropped on a limit box.
    TypeOperation = 1;
    f.Limite(1).SetText("4");
    f.Limite(1).DragDrop(f.operation, 0, 0);
    EXPECT_EQ(f.Limite(1).Text(), "0.25");
    TypeOperation = 1;
    f.FonctionX.SetText("0.5");
    f.FonctionX.DragDrop(f.operation, 0, 0);
    EXPECT_EQ(f.FonctionX.Text(), "2");
    TypeOperation = 3;
    f.Proba.SetText("0.3");
    f.Proba.DragDrop(f.operation, 0, 0);
    EXPECT_EQ(f.Proba.Text(), "0.09");

    for (tk::Control* c : std::initializer_list<tk::Control*>{&f.CaseTest, &f.CadreCalcul, &f.Fermer, &f.IntEnonce(2),
                                                              &f.Distribution(1), &f.test1(0),
                                                              &f.BoutonPressePapier(3)}) {
      for (int k = 1; k <= 3; ++k) f.Message(k).SetVisible(true);
      c->MouseMove(0, 0, 0, 0);
      for (int k = 1; k <= 3; ++k) EXPECT_FALSE(f.Message(k).Visible()) << c->Name() << k;
    }
    for (int k = 1; k <= 3; ++k) f.Message(k).SetVisible(true);
    f.MouseMove(0, 0, 0, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(f.Message(k).Visible()) << "window " << k;
  });
}

}  // namespace
