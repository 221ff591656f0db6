/*
 * Drives the prediction window from the main window's button, with real clicks and texts, and
 * checks what it shows. Each test runs its steps through Ouvre while the window is modal, so the
 * steps must be queued before the click that opens it. The window object is shared by the tests:
 * SetUp empties what it remembers and TearDown unloads it. The counts 7 and 3 with the prior
 * Beta(1, 1) give Beta(8, 4), from which the expected numbers follow.
 */
#include "app/proportions/windows/predi.h"

#include <QDir>
#include <QImage>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/platform/toolkit/application.h"
#include "app/proportions/windows/tests/dosterk_fixture.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

class Prediction : public DosterkFenetre {
 protected:
  void SetUp() override {
    DosterkFenetre::SetUp();
    Predi& p = FenetrePrediction();
    // The remembered size, guarantee and option outlive a closing, so without these resets a test
    // would open with the values left by the one before.
    p.EffectifMemorise.clear();
    p.GarantieMemorisee.clear();
    p.IndexPrediction = 0;
    // One group, 7 ones and 3 zeros, the prior Beta(1, 1), the statement φ > 0.5.
    Comptes({"7", "3", "", ""});
    Priors({"1", "1", "", ""});
    w_->InfSup(1).SetValue(true);
    w_->OptionLimite(0).SetValue(true);
    w_->Limite(1).SetText("0.5");
    w_->Decimales(2).SetText("5");
  }
  void TearDown() override {
    // A test that stopped early can leave the window loaded; it goes before the base fixture takes
    // down the main window it was opened from.
    if (FenetrePrediction().Loaded()) FenetrePrediction().Unload();
    DosterkFenetre::TearDown();
  }
  // Opens the window from the button and runs `act` inside; then closes it.
  bool Ouvre(const std::function<void(Predi&)>& act) {
    bool ouverte = false;
    // Queued before the click because the modal window holds BoutonPredi.Click until it is closed;
    // the lambda then runs inside the window's own event loop.
    QTimer::singleShot(0, [&] {
      Predi& p = FenetrePrediction();
      ouverte = p.Loaded() && p.Visible();
      if (ouverte) act(p);
      // Ends the modal loop so that the click below can return; skipped when `act` has already
      // closed the window.
      if (p.Loaded() && p.Visible()) p.BoutonFermer.Click();
    });
    w_->BoutonPredi.Click();
    return ouverte;
  }
  static std::string Ligne(const std::string& texte, int rang) {
    size_t debut = 0;
    for (int i = 0; i < rang; ++i) debut = texte.find("\r\n", debut) + 2;
    return texte.substr(debut, texte.find("\r\n", debut) - debut);
  }
  // The message boxes shown since the last Clear, as "title|text"; other kinds of box are left
  // out.
  static std::vector<std::string> Boites() {
    std::vector<std::string> out;
    for (const auto& b : tk::testing::Shown())
      if (b.kind == "message") out.push_back(b.title + "|" + b.text);
    return out;
  }
};

// Guarantees 1 - I_0.5(8 + i, 14 - i) and the beta-binomial (10; 8, 4) from
// mpmath, as checked in the listing's own tests; here as the window shows them.
TEST_F(Prediction, ExampleInBothModesWithTheDetails) {
  EXPECT_TRUE(Ouvre([this](Predi& p) {
    EXPECT_TRUE(p.IsModal());
    EXPECT_EQ(p.Caption(), "prediction (binomial model)");
    EXPECT_EQ(p.BoutonCalcule.Caption(), w_->BoutonCalcule.Caption());
    EXPECT_EQ(p.NSupplement.Text(), "10");  // the observed size
    EXPECT_EQ(p.Garantie.Text(), "0.90");
    EXPECT_EQ(p.Garantie.ListCount(), 5);
    EXPECT_EQ(p.Limites(1).Text(), "0.5");
    EXPECT_EQ(p.Limites(2).Text(), "1");
    EXPECT_TRUE(p.OptionPredi(2).Value());
    p.OptionPredi(1).SetValue(true);
    p.BoutonCalcule.Click();
    const std::string t = p.Texte.Text();
    EXPECT_EQ(Ligne(t, 0), "possible observed values for future data and corresponding probabilities:");
    EXPECT_EQ(Ligne(t, 5).substr(0, 16), "0\\10    0.09462 ");
    EXPECT_EQ(Ligne(t, 7).substr(0, 4), "2\\8 ");
    EXPECT_EQ(Ligne(t, 15).substr(0, 17), "10\\0    0.99926* ");
    EXPECT_TRUE(p.Imagebornes.Visible());
    // Six successes give Beta(14, 8), the mirror of Beta(8, 14) for none, so the guarantee is 1 -
    // 0.09462 = 0.90538, just above 0.90; five fall short, and the set starts at 6.
    EXPECT_EQ(p.bornes.Caption(), "set of the values for future data" + SautLigne + "fulfilling the conditions: [6,10]");
    EXPECT_TRUE(p.Imageprobpre.Visible());
    EXPECT_EQ(p.Probpre.Caption(), "predictive probability  = 0.73220");
    // A click on an option clears the results.
    p.OptionPredi(2).SetValue(true);
    EXPECT_FALSE(p.Imagebornes.Visible());
    EXPECT_EQ(p.Texte.Text(), "");
    p.BoutonCalcule.Click();
    EXPECT_EQ(p.bornes.Caption().substr(p.bornes.Caption().size() - 6), "[8,10]");
    EXPECT_EQ(p.Probpre.Caption().substr(0, 31), "predictive probability  = 0.367");
    p.BoutonDetail.Click();
    EXPECT_EQ(p.Height(), 7200);
    EXPECT_EQ(p.BoutonDetail.Tag(), "a");
    // Lets the resized window lay itself out and paint before the picture is taken.
    tk::DoEvents();
    const QString folder = QString(DossierImages()) + "/proportions";
    QDir().mkpath(folder);
    EXPECT_TRUE(p.window()->grab().save(folder + "/predi_details.png"));
    p.BoutonDetail.Click();
    EXPECT_EQ(p.Height(), p.HauteurReduite);
    // Typed without a calculation afterwards: closing alone must be enough for the next opening to
    // find them.
    p.NSupplement.SetText("7");
    p.Garantie.SetText("0.95");
  }));
  EXPECT_FALSE(FenetrePrediction().Loaded());
  // Reopened: the size, the guarantee and the option of the last opening.
  EXPECT_TRUE(Ouvre([](Predi& p) {
    EXPECT_EQ(p.NSupplement.Text(), "7");
    EXPECT_EQ(p.Garantie.Text(), "0.95");
    EXPECT_TRUE(p.OptionPredi(2).Value());
  }));
}

TEST_F(Prediction, LeavingRulesAndTheCutListing) {
  w_->Decimales(2).SetText("8");
  EXPECT_TRUE(Ouvre([](Predi& p) {
    struct Cas {
      const char *effectif, *attendu;
    };
    // "6000" has to come last: the listing examined after the loop is the one for N = 5000.
    for (const Cas& c : {Cas{"0", "1"}, Cas{"-5", "1"}, Cas{"x", "1"}, Cas{"6000", "5000"}}) {
      p.NSupplement.SetText(c.effectif);
      p.Garantie.SetText("0.9");
      p.BoutonCalcule.Click();
      EXPECT_EQ(p.NSupplement.Text(), c.attendu) << c.effectif;
    }
    // 5001 lines are longer than the box holds: its beginning, no total.
    const std::string t = p.Texte.Text();
    // 32000 characters of the listing, then two CR LF (4) and "!!! etc." (8), which make up the
    // last 12 characters.
    EXPECT_EQ(t.size(), 32000u + 4 + 8);
    EXPECT_EQ(t.substr(t.size() - 12), "\r\n\r\n!!! etc.");
    EXPECT_FALSE(p.Imageprobpre.Visible());
    p.NSupplement.SetText("2.5");
    p.Garantie.SetText("-0.9");
    p.BoutonCalcule.Click();
    // The minus sign is dropped and the guarantee kept, whereas 1.2 further down is brought to
    // 0.99999999, just below 1.
    EXPECT_EQ(p.Garantie.Text(), "0.9");
    EXPECT_EQ(Ligne(p.Texte.Text(), 7).substr(0, 4), "2\\0 ");  // N read as 2
    EXPECT_TRUE(p.Imageprobpre.Visible());
    p.Garantie.SetText("1.2");
    p.BoutonCalcule.Click();
    EXPECT_EQ(p.Garantie.Text(), "0.99999999");
  }));
}

TEST_F(Prediction, OddsStatementAndTheMissingLimit) {
  // The odds above 2: the open top of the statement reads as φ = 1.
  w_->OptionInf(3).SetValue(true);
  w_->InfSup(1).SetValue(true);
  w_->OptionLimite(0).SetValue(true);
  w_->Limite(1).SetText("2");
  EXPECT_TRUE(Ouvre([](Predi& p) {
    // The box for the open top stays empty here, where the φ statement showed "1"; the calculation
    // must work all the same. The limit 2 on the odds is φ = 2 / (1 + 2) = 2/3.
    EXPECT_EQ(p.Limites(2).Text(), "");
    p.OptionPredi(1).SetValue(true);
    p.NSupplement.SetText("10");
    p.BoutonCalcule.Click();
    // R: 1 - pbeta(2/3, 18, 4) = 0.9538376
    EXPECT_EQ(Ligne(p.Texte.Text(), 15).substr(0, 15), "10\\0    0.95384");
  }));
  w_->Limite(1).SetText("");
  // Drops earlier boxes so that the list compared below holds the refusal alone.
  tk::testing::Clear();
  // Without a limit the button answers with a message and the window does not load, so Ouvre
  // returns false and the empty steps never matter.
  EXPECT_FALSE(Ouvre([](Predi&) {}));
  EXPECT_EQ(Boites(), (std::vector<std::string>{"unable to compute|non available"}));
  EXPECT_FALSE(FenetrePrediction().Loaded());
}

}  // namespace
