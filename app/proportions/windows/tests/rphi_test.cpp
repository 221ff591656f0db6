#include "app/proportions/windows/rphi.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/application.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/support/windows/control_captions.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class Limites : public DosterkFenetre {
 protected:
  void SetUp() override {
    DosterkFenetre::SetUp();
    FenetreLimites().NombreDecimales = 0;
    w_->OptionPlan(2).SetValue(true);
    Comptes({"3", "5", "", "0"});
    w_->BoutonFigurer.Click();
  }
  void TearDown() override {
    if (FenetreLimites().Loaded()) FenetreLimites().Unload();
    DosterkFenetre::TearDown();
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
  Rphi& r = FenetreLimites();
};

TEST_F(Limites, OpensWithTheGroupSizesAndDrawsCurves) {
  ASSERT_TRUE(r.Loaded());
  EXPECT_TRUE(r.Visible());
  EXPECT_EQ(r.Caption(), "curve with equation 'parameter = limit'");
  EXPECT_EQ(r.OptionPar(4).Caption(), "rho unweighted");
  EXPECT_EQ(r.Ng(1).Text(), "8");
  EXPECT_EQ(r.Ng(2).Text(), "1");  // an empty group weighs 1
  EXPECT_EQ(r.Decimales.Text(), "2");
  EXPECT_TRUE(r.OptionPar(1).Value());
  EXPECT_FALSE(r.CadrePoids.Visible());

  r.Limite.SetText("0.2");
  r.Calcule.Click();
  const TableCourbes courbe = r.CalculeCourbeLimite(1, 0.2);
  const int32_t points = courbe.Points();
  // One point for 1.1 of the picture's 274 inner pixels, and the last.
  EXPECT_EQ(points, 250);
  EXPECT_DOUBLE_EQ(courbe(1, 1), 0.2);
  EXPECT_EQ(courbe(points, 1), -1);
  EXPECT_EQ(r.Liste.Text(), "j1-j2 = 0.2\r\n");
  EXPECT_EQ(r.IndexCouleur, 1);
  r.OptionPar(2).SetValue(true);
  r.Limite.SetText("2");
  r.Calcule.Click();
  EXPECT_EQ(r.Liste.Text(), "j1-j2 = 0.2\r\nj1/j2 = 2\r\n");

  // The solved point: difference 0.1 at φ2 = 0.5.
  r.OptionPar(1).SetValue(true);
  r.Limite.SetText("0.1");
  r.TextePhi(2).SetText("0.5");
  r.BoutonPhi(1).Click();
  EXPECT_EQ(r.TextePhi(1).Text(), "0.60");
  const QString folder = QString(DossierImages()) + "/proportions";
  QDir().mkpath(folder);
  tk::DoEvents();
  EXPECT_TRUE(r.window()->grab().save(folder + "/rphi.png"));
  // Difference 0.3 at φ1 = 0.2: φ2 = -0.1 is outside the square.
  r.Limite.SetText("0.3");
  r.TextePhi(1).SetText("0.2");
  r.BoutonPhi(2).Click();
  EXPECT_EQ(r.TextePhi(2).Text(), "/");

  // Fifteen curves in all take the colour cycle.
  std::vector<int> couleurs;
  for (int i = 0; i < 13; ++i) {
    r.Calcule.Click();
    couleurs.push_back(r.IndexCouleur);
  }
  EXPECT_EQ(couleurs, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 1, 2}));
  r.BoutonEffacer.Click();
  EXPECT_EQ(r.Liste.Text(), "");
  EXPECT_EQ(r.IndexCouleur, 0);
}

TEST_F(Limites, WeightedCorrelationAndTheRefusals) {
  r.OptionPar(5).SetValue(true);
  EXPECT_TRUE(r.CadrePoids.Visible());
  r.Ng(1).SetText("10");
  r.Ng(2).SetText("30");
  r.Limite.SetText("0.3");
  r.Decimales.SetText("6");
  // φ1 of a known φ2 is not offered for this parameter; φ2 of a known φ1 is,
  // the groups exchanged: 0.5 + √(0.0225/0.193125) gives back 0.5.
  r.TextePhi(2).SetText("0.5");
  r.BoutonPhi(1).Click();
  EXPECT_EQ(r.TextePhi(1).Text(), "non disponible");
  r.TextePhi(1).SetText("0.841328");
  r.BoutonPhi(2).Click();
  EXPECT_EQ(r.TextePhi(2).Text(), "0.500000");
  r.Ng(1).SetText("");
  r.Calcule.Click();
  EXPECT_EQ(r.Ng(1).Text(), "1");

  tk::testing::Clear();
  r.OptionPar(1).SetValue(true);
  r.Limite.SetText("1");
  r.Calcule.Click();
  r.Limite.SetText("0.1");
  r.TextePhi(2).SetText("1.5");
  r.BoutonPhi(1).Click();
  const std::vector<std::string> b = Boites();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0], "invalid input|-1 < limit < 1");
  EXPECT_EQ(b[1].rfind("invalid input|", 0), 0u);

  // Decimals: 9 empties the box, leaving it makes 2; 1 becomes 2 on leaving.
  r.Decimales.SetText("9");
  EXPECT_EQ(r.Decimales.Text(), "");
  r.Decimales.LostFocus();
  EXPECT_EQ(r.Decimales.Text(), "2");
  r.Decimales.SetText("1");
  r.Decimales.LostFocus();
  EXPECT_EQ(r.Decimales.Text(), "2");
  EXPECT_EQ(r.NombreDecimales, 2);
}

}  // namespace
namespace {

// A limit that is no number ("1E309" read as 0 would be a limit inside the
// range) is refused naming its field, in the interface language, and draws
// nothing; the list and curve stay as they were.
TEST_F(Limites, ALimitThatIsNoNumberIsRefused) {
  r.Limite.SetText("0.2");
  r.Calcule.Click();
  const std::string liste = r.Liste.Text();
  const QImage courbe = r.Courbe.Image();
  for (int16_t langue : {1, 0}) {
    Langue = langue;
    for (const std::string texte : {"1E309", "abc"}) {
      r.Limite.SetText(texte);
      tk::testing::Clear();
      r.Calcule.Click();
      ASSERT_EQ(tk::testing::Shown().size(), 1u) << texte;
      const std::string champ = NomDeChamp(r.CadreLimite);
      const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre"
                                            : "\"" + champ + "\": \"" + texte + "\" is not a number";
      EXPECT_EQ(tk::testing::Shown()[0].text.rfind(debut, 0), 0u) << tk::testing::Shown()[0].text;
      EXPECT_EQ(r.Liste.Text(), liste);
      EXPECT_TRUE(r.Courbe.Image() == courbe);
    }
  }
  Langue = 1;
}

}  // namespace
