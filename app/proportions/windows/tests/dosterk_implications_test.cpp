#include <cmath>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/plotting_state.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class DosterkImplications : public DosterkFenetre {
 protected:
  // Cells 10, 2, 3, 5 under a zero prior, implication v1 -> w1.
  void Trevalis() {
    w_->OptionPlan(4).SetValue(true);
    w_->BoutonI(1).Click();
    Comptes({"10", "2", "3", "5"});
  }
};

TEST_F(DosterkImplications, LabelsOfTheIndexAndOfItsObservedValue) {
  Dosterk& w = *w_;
  Trevalis();
  EXPECT_EQ(w.EtiEta.Tag(), "¤h [v1¤\u00AEw1] = 1 - ¤j{v1w0# / ¤j{ v1#¤j{w0");
  // 1 - 20 * 2 / (12 * 7)
  EXPECT_EQ(w.EtiIndice.Tag(), "H [v1¤\u00AEw1] = 1 - f{v1w0# / f{ v1#f{w0# = 0.524");
  EXPECT_TRUE(w.EtiIndice.Visible());
  // The other implications name their own counterexample cell.
  w.OptionEta(3).SetValue(true);
  EXPECT_EQ(w.EtiEta.Tag(), "¤h [w0¤\u00AEv1] = 1 - ¤j{v0w0# / ¤j{ v0#¤j{w0");
  std::string eta, h;
  // No counterexample, or a zero margin of its levels: H reads 1; no data: no value.
  w.OptionEta(0).SetValue(true);
  w.CalculeEta(10, 0, 5, 5, eta, h);
  EXPECT_EQ(h.substr(h.size() - 9), "# = 1.000");
  w.CalculeEta(0, 0, 5, 5, eta, h);
  EXPECT_EQ(h.substr(h.size() - 9), "# = 1.000");
  w.CalculeEta(0, 0, 0, 0, eta, h);
  EXPECT_EQ(h, "H [v1¤\u00AEw1] = 1 - f{v1w0# / f{ v1#f{w0");
}

TEST_F(DosterkImplications, PosteriorOfTheIndexWithTheLimitGiven) {
  Dosterk& w = *w_;
  Trevalis();
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.NomDis.Tag(), "¤F# ~ Dirichlet(10,2,3,5)");
  ASSERT_TRUE(w.CadreCourbe.Visible());
  // The density comes with its sample; the range ends at most at 1.
  EXPECT_EQ(w.CaseTirer.Value(), tk::vbChecked);
  EXPECT_TRUE(w.EtiIndice.Visible());
  EXPECT_EQ(w.EtiIndice.Tag().substr(w.EtiIndice.Tag().size() - 5), "0.524");
  EXPECT_LE(w.MaxAbscisse, 1);
  EXPECT_LT(w.MinAbscisse, 0);
  // The probe of the code "imp" with the cells ordered from the counterexample.
  std::vector<double> un{0, 1}, p1{0, 2}, p2{0, 10}, p3{0, 5}, p4{0, 3}, zero{0, 0};
  int32_t points = 10;
  int16_t err = 0;
  const double F = ValeurEtStatut(
      CalculeRepartition(points, {"imp", "", 0, 0, 0, 0, -1e100, 1, {un, p1, p2, p3, p4, zero, zero, un}, 0, 1}, 0.5, 0,
                         0.001),
      err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(w.Probabilite.Text(), FormateNombre(F, 2));
  // Monte Carlo, 4e6 Dirichlet(2, 10, 5, 3) draws (python random.gammavariate):
  // Pr(eta < 0.5) = 0.42469, sd 0.00025. The window's 10 points come within
  // 0.005 of it, 400 points within 0.001.
  EXPECT_NEAR(F, 0.42469, 0.005);
  int32_t fin = 400;
  EXPECT_NEAR(ValeurEtStatut(CalculeRepartition(
                                 fin, {"imp", "", 0, 0, 0, 0, -1e100, 1, {un, p1, p2, p3, p4, zero, zero, un}, 0, 1},
                                 0.5, 0, 0.00001),
                             err),
              0.42469, 0.001);
  EXPECT_EQ(w.Courbe.Tag(), "¤h<");
  // The fourteen lines of the frequentist results.
  EXPECT_TRUE(w.CadreListe.Visible());
  EXPECT_EQ(w.ListeResultats.ListCount(), 14);
  // The moments are not written in this design.
  EXPECT_EQ(w.Moy.Text(), "");
}

// The support of the index goes to the curve memory with the statement only.
TEST_F(DosterkImplications, DescribingValuesOfTheCurve) {
  Dosterk& w = *w_;
  Trevalis();
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("");
  ValeursCourbe.fill(-7);
  w.BoutonCalcule.Click();
  EXPECT_EQ(ValeursCourbe[13], -7);
  EXPECT_EQ(ValeursCourbe[14], -7);
  w.Limite(1).SetText("0.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(ValeursCourbe[13], -1e100);
  EXPECT_EQ(ValeursCourbe[14], 1);
}

TEST_F(DosterkImplications, TwoLimits) {
  Dosterk& w = *w_;
  Trevalis();
  w.InfSup(4).SetValue(true);
  w.OptionLimite(0).SetValue(true);
  w.Limite(1).SetText("0.2");
  w.Limite(2).SetText("1.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.Limite(2).Text(), "1.000");
  const double P = LitNombre(w.Probabilite);
  EXPECT_GT(P, 0.5);
  EXPECT_LT(P, 1);
  // Equal limits are refused, the focus on the second.
  tkt::Clear();
  w.Limite(1).SetText("0.3");
  w.Limite(2).SetText("0.3");
  w.BoutonCalcule.Click();
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].title, "invalid input");
  EXPECT_EQ(w.ActiveControl(), &w.Limite(2));
}

TEST_F(DosterkImplications, LimitsWithTheProbabilityGiven) {
  Dosterk& w = *w_;
  Trevalis();
  w.InfSup(5).SetValue(true);
  w.OptionLimite(1).SetValue(true);
  w.Probabilite.SetText("0.1");
  w.BoutonCalcule.Click();
  // The 0.05 and 0.95 quantiles: their distribution function gives them back.
  const double x1 = LitNombre(w.Limite(1)), x2 = LitNombre(w.Limite(2));
  EXPECT_LT(x1, x2);
  std::vector<double> un{0, 1}, p1{0, 2}, p2{0, 10}, p3{0, 5}, p4{0, 3}, zero{0, 0};
  int32_t points = 10;
  int16_t err = 0;
  auto F = [&](double x) {
    return ValeurEtStatut(
        CalculeRepartition(points, {"imp", "", 0, 0, 0, 0, -1e100, 1, {un, p1, p2, p3, p4, zero, zero, un}, 0, 1}, x, 0,
                           0.0001),
        err);
  };
  EXPECT_NEAR(F(x1), 0.05, 0.003);
  EXPECT_NEAR(F(x2), 0.95, 0.003);
  EXPECT_EQ(w.Courbe.Tag(), "¤h<" + w.Limite(1).Text() + " or ¤h>");
}

}  // namespace
