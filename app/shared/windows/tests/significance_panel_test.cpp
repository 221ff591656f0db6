/*
 * Checks the significance panel on a real form: the returned p against reference values, and the
 * texts left in the controls. A test changes a few fields of an Appel, and Lance unpacks it into
 * AfficheTestSignification. What was drawn into a picture box is read back from its Tag, what went
 * to a label or check box from its Caption. The language and its words are global state, which
 * SetUp puts back to French before each test. An Appel reused for several calls keeps its changed
 * fields, F included.
 */
#include "app/shared/windows/significance_panel.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
// The F and correlation laws call libelemfn.so and libsfcore.so of the build.
#include "app/distributions/tests/built_libraries.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;

namespace {

// Offers both kinds of target: three picture boxes for the drawn lines and a label for the mark.
// Resultat lies outside the usual panel and is passed where a test wants a label in place of
// another control.
class PanelForm : public tk::Form {
 public:
  PanelForm() : Form("FTest") {}
  tk::CheckBox CaseTest{this, "CaseTest"};
  tk::PictureBox Hypotheses{this, "test1", 0};
  tk::PictureBox Test{this, "test1", 1};
  tk::PictureBox Enonce{this, "test1", 2};
  tk::Label Etoiles{this, "Etoiles"};
  tk::Label Resultat{this, "Resultat"};

 protected:
  void Design() override {
    Move(0, 0, 7000, 2400);
    CaseTest.Move(60, 60, 6000, 300);
    for (tk::PictureBox* p : {&Hypotheses, &Test, &Enonce}) {
      p->SetAutoRedraw(true);
      p->SetBackColor(tk::RGB(255, 255, 255));
    }
    Hypotheses.Move(60, 420, 5000, 330);
    Test.Move(60, 800, 5000, 330);
    Enonce.Move(60, 1180, 5000, 330);
    Etoiles.Move(5200, 800, 600, 450);
  }
};

// The arguments of one call, the first case of the panel's checks by default.
struct Appel {
  // The defaults agree with each other: t = 2/1 = 2 and F = 2² = 4 with one numerator degree of
  // freedom. Tests that change only Effet break that link on purpose of no check; t and F are
  // printed from their own fields.
  int16_t Mode = 1, Affichage = 1;
  double Effet = 2, EcartEffet = 1, F = 4;
  int16_t AvecTrace = 0, TypeTest = 0;
  double ValeurTestee = 0, Dl1 = 1, Dl2 = 20, Dl3 = 1;
  int16_t DecStatistique = 3, DecDl = 0, DecEffet = 3, DecProba = 4;
};

// References: R's pf(4, 1, 20, lower.tail = FALSE) and pf(4, 2, 20, ...) (the
// second is 1.4^-10 in closed form); pf(6, 1, 18, ...) from the closed form of
// Student's law with 18 degrees of freedom; Pr(R > -0.2) for 10 pairs and
// rho 0.5 by numerical integration of Fisher's integral form of the density of r.
constexpr double kP1_20 = 0.0592655354;
// With two numerator degrees of freedom the upper tail is (1 + 2F/Dl2)^(-Dl2/2), here (1 +
// 8/20)^-10.
constexpr double kP2_20 = 0.0345716130;
// The F of 6 comes from a correlation of 0.5 with 18 degrees of freedom: 0.25*18/0.75.
constexpr double kP1_18 = 0.0247695588;
constexpr double kPrR = 0.9808542420;

// Takes the Appel by non-const reference because its F is handed on by reference and may come back
// changed.
double Lance(Appel& a, const ControlesTest& controles) {
  return AfficheTestSignification(a.Mode, a.Affichage, controles,
                                  {a.Effet, a.EcartEffet, a.TypeTest, a.ValeurTestee, a.Dl1, a.Dl2, a.Dl3}, a.F,
                                  a.AvecTrace, {a.DecStatistique, a.DecDl, a.DecEffet, a.DecProba});
}

class SignificancePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so missing libraries show up here
    // and not as wrong p values.
    ASSERT_TRUE(BibliothequesConstruites());
    InitialiseCodesDistributions();
    Langue = 0;
    InitialiseMotsDefaut();
    CalculImpossible = "calcul impossible";
    NotationVraie = "¤d";
    form.Load();
  }
  void TearDown() override { form.Unload(); }
  // The braces follow the member order of ControlesTest, with the mark first and the check box
  // last. All five are plain Control references, so a swap would still compile.
  double Affiche(Appel& a) { return Lance(a, {form.Etoiles, form.Hypotheses, form.Test, form.Enonce, form.CaseTest}); }
  // Changes the words but not NotationVraie, so the symbol stays "¤d" in both languages.
  void English() {
    Langue = 1;
    InitialiseMotsDefaut();
    CalculImpossible = "unable to compute";
  }
  PanelForm form;
};

TEST_F(SignificancePanel, TheTFormWithItsStatementAndMark) {
  Appel a;
  EXPECT_NEAR(Affiche(a), kP1_20, 1e-7);
  EXPECT_EQ(form.CaseTest.Value(), tk::vbChecked);
  EXPECT_TRUE(form.CaseTest.Visible());
  EXPECT_EQ(form.CaseTest.Caption(), "Test de &Signification usuel et interprétation bayésienne");
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤d#=0 vs H{1# : ¤d#¤¹0");
  EXPECT_EQ(form.Test.Tag(), "t=2.000 (F=4.000)  p=0.0593 [20 dl]");
  // 1 - 0.0592655/2 = 0.97037, shown with 4 decimals.
  EXPECT_EQ(form.Enonce.Tag(), "Pr(¤d#>0)=1-p/2=0.9704");
  EXPECT_EQ(form.Etoiles.Caption(), "QS");
  EXPECT_EQ(form.Etoiles.Top(), form.Test.Top());
  EXPECT_EQ(form.Etoiles.FontSize(), 8.25);

  English();
  a.AvecTrace = 1;
  // Only the effect changes sign: t and the side of the statement turn, while F and so p stay as
  // they were.
  a.Effet = -2;
  Affiche(a);
  EXPECT_EQ(form.CaseTest.Caption(), "usual &Significance test and Bayesian interpretation (Trace)");
  EXPECT_EQ(form.Test.Tag(), "t=-2.000 (F=4.000)  p=0.0593 [20 df]");
  EXPECT_EQ(form.Enonce.Tag(), "Pr(¤d#<0)=1-p/2=0.9704");
  // Exactly the limit, which already counts as infinite. The word stays "infini" in both
  // languages; only "df" and "dl" differ.
  a.Dl2 = 1E10;
  Affiche(a);
  EXPECT_NE(form.Test.Tag().find("[infini df]"), std::string::npos) << form.Test.Tag();
  Langue = 0;
  InitialiseMotsDefaut();
  Affiche(a);
  EXPECT_NE(form.Test.Tag().find("[infini dl]"), std::string::npos) << form.Test.Tag();
}

TEST_F(SignificancePanel, ModesChangeTheSymbolTheSuffixAndTheStatement) {
  Appel a;
  a.Mode = 3;
  Affiche(a);
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤d#/¤s#=0 vs H{1# : ¤d#/¤s#¤¹0");
  EXPECT_EQ(form.Enonce.Tag(), "Pr(¤d#/¤s#>0)=1-p/2=0.9704");
  EXPECT_EQ(form.CaseTest.Caption(), "Test de &Signification usuel et interprétation bayésienne");

  // Mode 4 has the longer title but composes no statement, so an empty line is drawn and the one
  // left by Mode 3 disappears.
  a.Mode = 4;
  Affiche(a);
  EXPECT_EQ(form.CaseTest.Caption(), "Test de &Signification usuel et correspondance bayésienne");
  EXPECT_EQ(form.Enonce.Tag(), "");
  EXPECT_EQ(form.Etoiles.Caption(), "");

  // Mode 8 drops F from the test line but keeps the mark and the statement.
  a.Mode = 8;
  Affiche(a);
  EXPECT_EQ(form.Test.Tag(), "t=2.000  p=0.0593 [20 dl]");
  EXPECT_EQ(form.Etoiles.Caption(), "QS");

  a.Mode = 2;  // a mode of no statement: the title alone
  Affiche(a);
  EXPECT_EQ(form.CaseTest.Caption(), "Test de &Signification usuel");
  EXPECT_EQ(form.Etoiles.Caption(), "");
}

TEST_F(SignificancePanel, TheFFormRaisesAStarMark) {
  Appel a;
  a.Dl1 = 2;
  // The effect shows only in the statement here; p comes from F = 4 with 2 and 20 degrees of
  // freedom, and 1 - 0.0346 = 0.9654.
  a.Effet = 1.5;
  EXPECT_NEAR(Affiche(a), kP2_20, 1e-7);
  EXPECT_EQ(form.Test.Tag(), "F=4.000   p=0.0346 [2,20 dl]");
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤l#=0 vs H{a# : ¤l#>0");
  EXPECT_EQ(form.Enonce.Tag(), "Pr(¤z#<1.500)=1-p=0.9654");
  EXPECT_EQ(form.Etoiles.Caption(), "*");
  EXPECT_NEAR(form.Etoiles.Top(), form.Test.Top() - 50, 15);  // places are whole pixels
  EXPECT_EQ(form.Etoiles.FontSize(), 16);

  // A Dl3 above 1 adds "|S" to the symbols. There is no reference p for Dl1 = 2.5, so only the
  // start of the statement is compared.
  a.Dl3 = 3;
  a.Dl1 = 2.5;  // rounded half to even
  Affiche(a);
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤l|S#=0 vs H{a# : ¤l|S#>0");
  EXPECT_NE(form.Test.Tag().find(" [2,20 dl]"), std::string::npos) << form.Test.Tag();
  EXPECT_EQ(form.Enonce.Tag().rfind("Pr(¤z|S#<1.500)=1-p=", 0), 0u) << form.Enonce.Tag();
}

TEST_F(SignificancePanel, CorrelationTests) {
  Appel a;
  a.TypeTest = 3;
  a.Effet = 0.5;
  // F starts at the default 4 and must be replaced by 6. The line shows t = 0.500 because t is
  // still Effet over EcartEffet, here 0.5/1.
  a.Dl3 = 18;
  EXPECT_NEAR(Affiche(a), kP1_18, 1e-7);
  EXPECT_NEAR(a.F, 6, 1e-13);  // written back to the caller
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤r=0 vs H{1# : ¤r¤¹0");
  EXPECT_EQ(form.Test.Tag(), "t=0.500 (F=6.000)  p=0.0248");

  a = Appel{};
  a.TypeTest = 1;
  a.Effet = -0.2;
  a.ValeurTestee = 0.5;
  // Ten pairs give Dl2 = 9 and Dl3 = 8.
  a.Dl2 = 9;
  a.Dl3 = 8;
  EXPECT_NEAR(Affiche(a), kPrR, 1e-6);
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤r=0.5 vs H{1# : ¤r>0.5");
  // One-sided tests use the whole p: 1 - 0.9809 = 0.0191.
  EXPECT_EQ(form.Enonce.Tag(), "Pr(¤r>0.5)=1-p=0.0191");
  EXPECT_EQ(form.Etoiles.Caption(), "NS");
  // The opposite side of the same test: p is now the other tail, 0.0191, and the mark goes from
  // "NS" to "*".
  a.TypeTest = 2;
  EXPECT_NEAR(Affiche(a), 1 - kPrR, 1e-6);
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤r=0.5 vs H{1# : ¤r<0.5");
  EXPECT_EQ(form.Etoiles.Caption(), "*");
}

TEST_F(SignificancePanel, PanelsThatAreNotFilled) {
  Appel a;
  a.F = -1;
  EXPECT_EQ(Affiche(a), 0);
  EXPECT_EQ(form.Test.Tag(), "Effectifs insuffisants");
  English();
  EXPECT_EQ(Affiche(a), 0);
  EXPECT_EQ(form.Test.Tag(), "Insufficient counts");

  a = Appel{};
  a.TypeTest = 1;
  a.Effet = 0.3;
  a.ValeurTestee = 1.5;  // no population has that correlation
  a.Dl2 = 9;
  a.Dl3 = 8;
  // A probability that cannot be computed returns 0 with a message, unlike the run-time errors of
  // the next test, which return -1.
  EXPECT_EQ(Affiche(a), 0);
  EXPECT_EQ(form.Test.Tag(), "unable to compute");

  // Asked only when ticked: a cleared box leaves everything as it was.
  Langue = 0;
  a = Appel{};
  Affiche(a);
  form.CaseTest.SetValue(tk::vbUnchecked);
  const std::string before = form.Test.Tag();
  // Dl1 = 2 would switch to the F form with a star, so the unchanged text and "QS" show that
  // nothing was redone.
  a.Affichage = 0;
  a.Dl1 = 2;
  EXPECT_EQ(Affiche(a), 0);
  EXPECT_EQ(form.CaseTest.Value(), tk::vbUnchecked);
  EXPECT_EQ(form.Test.Tag(), before);
  EXPECT_EQ(form.Etoiles.Caption(), "QS");

  a = Appel{};
  a.Effet = 0;
  a.TypeTest = 2;
  a.ValeurTestee = 0.5;
  a.Dl2 = 9;
  a.Dl3 = 8;
  Affiche(a);
  // The title depends on the effect and the kind of test as well as on the mode; this combination
  // has no "usuel".
  EXPECT_EQ(form.CaseTest.Caption(), "Test de &Signification et interprétation bayésienne");
}

TEST_F(SignificancePanel, RunTimeErrorsStopThePanel) {
  Appel a;
  // The title and the tick are written before t is divided, so they remain after the error.
  a.EcartEffet = 0;  // t = Effet / 0
  EXPECT_EQ(Affiche(a), -1);
  EXPECT_EQ(form.CaseTest.Value(), tk::vbChecked);  // filled up to the error
  a = Appel{};
  a.TypeTest = 3;
  a.Effet = 1;  // r = 1 has no F
  a.Dl3 = 18;
  EXPECT_EQ(Affiche(a), -1);
  // The error comes before F is replaced, so the caller's value is intact.
  EXPECT_EQ(a.F, 4);
  // A label has no value to say whether the panel is wanted.
  a = Appel{};
  a.Affichage = 0;
  // Resultat takes the place of the check box; Affichage 0 asks for its value, which raises the
  // error.
  EXPECT_EQ(Lance(a, {form.Etoiles, form.Hypotheses, form.Test, form.Enonce, form.Resultat}), -1);
}

TEST_F(SignificancePanel, TheCompactFormWithOneLabelForAllFive) {
  Appel a;
  a.Mode = 9;
  a.Affichage = 9;
  tk::Label& seul = form.Etoiles;
  const double p = Lance(a, ControlesTest::Seul(seul));
  EXPECT_NEAR(p, kP1_20, 1e-7);
  // Half of 0.0592655 is 0.0296. The caption holds the halved p while the tag keeps the full one.
  EXPECT_EQ(seul.Caption(), "t=2.000   p/2=0.0296");
  EXPECT_EQ(seul.Tag(), "F=4.000   p=0.0593");
  // The check box is left alone in the compact form.
  EXPECT_EQ(form.CaseTest.Caption(), "");

  // A correlation has no half p: the caption names the p it shows.
  a.TypeTest = 2;
  a.Effet = -0.2;
  a.ValeurTestee = 0.5;
  a.Dl2 = 9;
  a.Dl3 = 8;
  Lance(a, ControlesTest::Seul(seul));
  // Effet/EcartEffet = -0.2/1 is printed as t, and p is the lower tail, 1 - 0.9809.
  EXPECT_EQ(seul.Caption(), "t=-0.200   p=0.0191");

  // The F form: the result in the test label, the mark in its own label in every mode.
  a = Appel{};
  a.Mode = 9;
  a.Affichage = 9;
  a.Dl1 = 2;
  // Result and mark go to separate labels, so neither overwrites the other. The hypotheses are
  // drawn even in the compact form because a picture box was passed for them.
  EXPECT_NEAR(Lance(a, {form.Etoiles, form.Hypotheses, form.Resultat, form.Enonce, form.CaseTest}), kP2_20, 1e-7);
  EXPECT_EQ(form.Resultat.Caption(), "F=4.000   p=0.0346");
  EXPECT_EQ(form.Etoiles.Caption(), "*");
  EXPECT_EQ(form.Hypotheses.Tag(), "H{0# : ¤l#=0 vs H{a# : ¤l#>0");
}

TEST_F(SignificancePanel, AFilledPanelInBothLanguagesIsSavedForALook) {
  // Created first because QImage::save does not make missing folders.
  QDir().mkpath(DossierImages());
  for (int16_t language : {0, 1}) {
    Langue = language;
    InitialiseMotsDefaut();
    Appel a;
    Affiche(a);
    form.Show();
    // Grabs the whole top-level window through one of its controls. Only the capture and the
    // saving are checked; the look is left to the reader.
    const QImage shot = form.CaseTest.widget()->window()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString path = QString(DossierImages()) + (language == 0 ? "/panel_fr.png" : "/panel_en.png");
    ASSERT_TRUE(shot.save(path));
  }
}

}  // namespace
