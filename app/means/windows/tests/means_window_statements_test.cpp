// A click on a drawn distribution: what the means window hands the
// interpretation window, through a stand-in that records each set-up, and
// when the window is shown.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "app/means/windows/tests/means_window_fixture.h"
#include "app/means/windows/means_window.h"
#include "app/platform/toolkit/colors.h"

namespace tk = tarvo::tk;

namespace {

// What one set-up received.
struct Appel {
  // Kept to compare addresses, so a test can tell that the window passed itself.
  EntreeQuilvar* Feuille = nullptr;
  CourbeDessinee LaCourbe, LaCourbe2;
  int16_t UnEcart = 0, CDistri = 0, Initiale = 0, xCorrel = 0, CFrequentistes = 0, AutoCalculeEnonce = 0;
  // The address of the variable received, not its value: it shows whether the means window passed
  // its own SecondeCourbeTracee element or another variable, which the value alone cannot tell.
  int16_t* UnEcartRef = nullptr;
  std::string Titre, TitreEcart, DisLabel, DisLabelEcart, DisTagEcart, Tdis;
  tk::Colour Fond = 0;
  double E = 0, EffetObs = 0, CentreEcart = 0, DisMinimumE = 0, MinabscisseE = 0, VR = 0, P4 = 0;
  // Filled from index 1 of the arrays received, so element i here is element i + 1 there:
  // Coordonnees[10] is compared with TableCourbes[1][11].
  std::vector<double> Coordonnees, Coordonnees2;
};

// Records the set-up, writes the deviation symbol as the real window does,
// closes itself for E = 0, and closes once shown.
class PIFEnregistreur : public tk::Form, public ContratInterpretation {
 public:
  PIFEnregistreur() : Form("PIF") {}
  // The arguments are copied before anything is written back, so the record shows them as they
  // arrived. The entry is passed by reference, and the later write to DisLabelEcart reaches
  // whatever the caller bound to it.
  void InitialisePIF(EntreeInterpretation& e) override {
    Appel a;
    a.Feuille = &e.Feuille;
    a.LaCourbe = e.LaCourbe;
    a.LaCourbe2 = e.LaCourbe2;
    a.UnEcart = e.UnEcart;
    a.UnEcartRef = &e.UnEcart;
    a.Titre = e.Titre;
    a.TitreEcart = e.TitreEcart;
    a.DisLabel = e.DisLabel;
    a.DisLabelEcart = e.DisLabelEcart;
    a.DisTagEcart = e.DisTagEcart;
    a.CDistri = e.CDistri;
    a.Fond = e.Fond;
    a.Initiale = e.Initiale;
    a.xCorrel = e.xCorrel;
    a.CFrequentistes = e.CFrequentistes;
    a.AutoCalculeEnonce = e.AutoCalculeEnonce;
    a.VR = e.VR;
    a.Tdis = e.Loi.Code;
    a.P4 = e.Loi.Param4[1];
    a.E = e.E;
    a.EffetObs = e.EffetObs;
    a.CentreEcart = e.CentreEcart;
    a.DisMinimumE = e.DisMinimumE;
    a.MinabscisseE = e.MinabscisseE;
    for (int i = 1; i <= e.Coordonnees.UBound(); ++i) a.Coordonnees.push_back(e.Coordonnees(i));
    for (int i = 1; i <= e.Coordonnees2.UBound(); ++i) a.Coordonnees2.push_back(e.Coordonnees2(i));
    appels.push_back(a);
    if (e.xCorrel == 0) e.DisLabelEcart = e.DisLabel;
    // Returning before Load() leaves the form unloaded, which is how the caller can tell that
    // there is nothing to show.
    if (e.E == 0) return;
    Load();
    // The closing is put off to the event loop, so the caller has the chance to show the form
    // first. Visible() at that moment decides whether the showing counts; unloading then lets a
    // waiting caller go on.
    QTimer::singleShot(0, [this] {
      if (Visible()) ++montres;
      Unload();
    });
  }
  tk::Form& Feuille() override { return *this; }
  std::vector<Appel> appels;
  int montres = 0;
};

class MeansStatements : public MeansWindowTest {
 protected:
  // The slot returns the address of a member of the fixture, so it is filled for each test and
  // emptied first in the teardown, before the base class does its own cleaning.
  void SetUp() override {
    MeansWindowTest::SetUp();
    FenetreInterpretation = [this] { return &pif_; };
  }
  void TearDown() override {
    FenetreInterpretation = nullptr;
    MeansWindowTest::TearDown();
  }
  // The fiducial window of 1.5, 2, 10, 0.5, computed.
  Quilvar& Calcule() {
    Quilvar& w = Complet();
    w.BoutonCalcule.Click();
    return w;
  }
  // The one set-up of a click on picture k.
  std::optional<Appel> Clique(Quilvar& w, int16_t k) {
    // The count before the click separates a click without any set-up, which gives nullopt, from
    // one whose record is the last in the list.
    const size_t avant = pif_.appels.size();
    // AffichePIF takes its number by reference and may change it; here it works on the parameter's
    // copy, so the caller's number stays as it was.
    w.AffichePIF(k);
    QApplication::processEvents();
    if (pif_.appels.size() == avant) return std::nullopt;
    return pif_.appels.back();
  }
  PIFEnregistreur pif_;
};

// The curve handed over is the picture as it stands, in its scale and height.
bool Montre(const CourbeDessinee& c, const tk::PictureBox& p) {
  return c.Image == p.Image() && c.ScaleLeft == p.ScaleLeft() && c.ScaleTop == p.ScaleTop() &&
         c.ScaleWidth == p.ScaleWidth() && c.ScaleHeight == p.ScaleHeight() && c.Hauteur == p.Height();
}

// Sends a real mouse event to the widget, so the toolkit's own path from button to click is
// tested. As Qt expects, a press names its button among those held, and a release names none.
void Souris(tk::Control& c, QEvent::Type type, Qt::MouseButton b) {
  QWidget* w = c.widget();
  const QPointF p(5, 5);
  QMouseEvent e(type, p, w->mapToGlobal(p), b, type == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(MeansStatements, TheSecondPictureAndItsLabelsHandOverCurveOne) {
  Quilvar& w = Calcule();
  ASSERT_TRUE(w.OptionDelta(1).Value());
  // Pictures 1 and 4 get different colours and titles, so a hand-over that mixes them up cannot
  // pass.
  w.Courbe(1).SetBackColor(tk::RGB(250, 240, 200));
  w.Courbe(4).SetBackColor(tk::RGB(10, 20, 30));
  w.Dis(1).SetTag("title 1");
  w.Dis(4).SetTag("title 4");
  for (tk::Control* c : {static_cast<tk::Control*>(&w.Courbe(4)), static_cast<tk::Control*>(&w.Dis(4)),
                         static_cast<tk::Control*>(&w.MinAbs(4)), static_cast<tk::Control*>(&w.MaxAbs(4))}) {
    // The list is emptied for each control, so that a size of 1 proves one click makes exactly one
    // set-up.
    pif_.appels.clear();
    // Click belongs to the concrete types, hence the two casts; whatever in the list is not a
    // picture is a label.
    if (auto* p = dynamic_cast<tk::PictureBox*>(c)) p->Click();
    else static_cast<tk::Label*>(c)->Click();
    QApplication::processEvents();
    ASSERT_EQ(pif_.appels.size(), 1u) << c->Name();
    const Appel& a = pif_.appels[0];
    EXPECT_EQ(a.CDistri, 1);
    EXPECT_EQ(a.Fond, tk::RGB(250, 240, 200));
    EXPECT_TRUE(Montre(a.LaCourbe, w.Courbe(1)));
    EXPECT_TRUE(Montre(a.LaCourbe2, w.Courbe(4)));
    EXPECT_EQ(a.Titre, "title 1");
    EXPECT_EQ(a.TitreEcart, "title 4");
    EXPECT_EQ(a.Tdis, w.CodesFinales[1]);
    EXPECT_EQ(a.Feuille, &w);
  }
  // Picture 5 is the companion of curve 3, and the number is corrected in the caller's own
  // variable: 5 comes back as 3.
  int16_t k = 5;
  w.AffichePIF(k);
  QApplication::processEvents();
  EXPECT_EQ(k, 3);
  EXPECT_EQ(pif_.appels.back().CDistri, 3);
}

// A one-dimensional effect: form A without the deviation, or form B with it.
TEST_F(MeansStatements, OneDimensionalEffectFormsAAndB) {
  Quilvar& w = Calcule();
  // The two preconditions of this case: one dimension and a drawn deviation curve. If either
  // failed, the checks below would describe another form.
  ASSERT_EQ(w.Finale1.P[1], 1);
  ASSERT_EQ(w.SecondeCourbeTracee[1], -1);
  auto a = Clique(w, 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->UnEcart, 0);
  EXPECT_EQ(a->CFrequentistes, FrequentistesDisponibles);
  EXPECT_EQ(a->DisMinimumE, w.BorneInf[1]);
  EXPECT_EQ(a->MinabscisseE, w.AbscisseMin[1]);
  EXPECT_EQ(a->EffetObs, w.LocalisationFinale);
  // Element 0 of the table is not handed over, hence one less than its size.
  EXPECT_EQ(a->Coordonnees.size(), w.TableCourbes[1].size() - 1);
  EXPECT_EQ(a->Coordonnees[10], w.TableCourbes[1][11]);
  EXPECT_EQ(a->Coordonnees2[10], w.TableCourbes[4][11]);
  EXPECT_EQ(pif_.montres, 1);

  // With the second option the limits come from curve 4 instead of curve 1, the procedures are
  // withdrawn, and the deviation flag is the window's own variable.
  w.OptionDelta(2).SetValue(true);
  a = Clique(w, 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->UnEcart, -1);
  EXPECT_EQ(a->UnEcartRef, &w.SecondeCourbeTracee[1]);
  EXPECT_EQ(a->CFrequentistes, 0);
  EXPECT_EQ(a->DisMinimumE, w.BorneInf[4]);
  EXPECT_EQ(a->MinabscisseE, w.AbscisseMin[4]);
}

TEST_F(MeansStatements, SeveralDimensionsGiveFormAWithTheDeviation) {
  Quilvar& w = Calcule();
  // The dimension is forced after the computation, so the curves stay and only the choice of form
  // changes. The deviation is announced, but through a separate variable, and the limits remain
  // those of curve 1.
  w.Finale1.P[1] = 2;
  w.OptionDelta(2).SetValue(true);
  auto a = Clique(w, 1);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->UnEcart, -1);
  EXPECT_NE(a->UnEcartRef, &w.SecondeCourbeTracee[1]);
  EXPECT_EQ(a->DisMinimumE, w.BorneInf[1]);
  EXPECT_EQ(a->CFrequentistes, FrequentistesDisponibles);
}

// Where there is no companion curve its fields must still hold definite values: empty texts, a
// zero centre, zero ordinates, and the picture of curve 2 itself in place of the second.
TEST_F(MeansStatements, CurveTwoHasNoCompanion) {
  Quilvar& w = Calcule();
  w.Dis(2).SetTag("title 2");
  auto a = Clique(w, 2);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->CDistri, 2);
  EXPECT_EQ(a->UnEcart, 0);
  EXPECT_EQ(a->TitreEcart, "");
  EXPECT_EQ(a->DisLabelEcart, "");
  EXPECT_EQ(a->DisTagEcart, "");
  EXPECT_EQ(a->CentreEcart, 0);
  EXPECT_EQ(a->CFrequentistes, 0);
  EXPECT_EQ(a->E, w.CentresCourbes[2]);
  EXPECT_TRUE(Montre(a->LaCourbe2, w.Courbe(2)));
  EXPECT_EQ(a->Titre, "title 2");
  EXPECT_EQ(FrequentistesDisponibles, 0);
  for (double y : a->Coordonnees2) EXPECT_EQ(y, 0);
}

TEST_F(MeansStatements, FrequentistProceduresOfferedInModeSixWithOneVariable) {
  Quilvar& w = Ouvre();
  w.Entree(6).Click();
  w.CaseTest.SetValue(tk::vbChecked);
  w.Don(1).SetText("2.5");
  w.Don(3).SetText("10");
  w.Don(0).SetText("2.5");
  w.BoutonCalcule.Click();
  ASSERT_EQ(w.NombreVariables, 1);
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(FrequentistesDisponibles, -1);
  EXPECT_EQ(pif_.appels.back().CFrequentistes, -1);
  // The shared flag is worked out again at each click, so curve 2 must clear what curve 1 has just
  // set.
  Clique(w, 2);
  EXPECT_EQ(FrequentistesDisponibles, 0);
  // Changed directly, without a new computation: a second variable alone is enough to withdraw the
  // procedures.
  w.NombreVariables = 2;
  Clique(w, 1);
  EXPECT_EQ(FrequentistesDisponibles, 0);
  EXPECT_EQ(pif_.appels.back().VR, 1);
}

TEST_F(MeansStatements, AnInitialDistributionShownAndTickedStopsTheProcedures) {
  Quilvar& w = Calcule();
  // Mode 6's rule on the complete mode's curves.
  w.ModeEntree = 6;
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(FrequentistesDisponibles, -1);
  w.CaseInitiale.SetValue(tk::vbChecked);
  // The box is both ticked and made visible, which are the two conditions in this test's name.
  w.CaseInitiale.SetVisible(true);
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(FrequentistesDisponibles, 0);
  EXPECT_EQ(pif_.appels.back().Initiale, -1);
}

TEST_F(MeansStatements, CorrelationHypothesisGoesWithCurveThree) {
  Quilvar& w = Ouvre();
  w.Entree(11).Click();
  w.TexteEffectif.SetText("10");
  w.TexteCorrel.SetText("0.5");
  w.BoutonCalcule.Click();
  w.OptionDeltaCal(1).SetValue(true);
  struct Cas {
    const char* r0;
    int option;
    int16_t xCorrel;
    double p4;
  };
  // Each row goes through the text box, the option and a click. Option 0 is handed over as 3,
  // while options 1 and 2 keep their numbers; the value typed must reach both the law handed over
  // and the window's Finale3.P[4].
  const Cas cas[] = {{"0.4", 1, 1, 0.4}, {"0.4", 2, 2, 0.4}, {"0", 0, 3, 0}};
  for (const Cas& c : cas) {
    w.TexteHypoR.SetText(c.r0);
    w.OptionH(c.option).SetValue(true);
    auto a = Clique(w, 3);
    ASSERT_TRUE(a) << c.option;
    EXPECT_EQ(a->xCorrel, c.xCorrel) << c.option;
    EXPECT_EQ(a->P4, c.p4) << c.option;
    EXPECT_EQ(w.Finale3.P[4], c.p4) << c.option;
    EXPECT_EQ(a->EffetObs, 0);
  }
}

// The pressed button travels as AutoCalculeEnonce: -1 for the right one, 0 for the left. The left
// click comes second, to prove that the earlier value does not stick.
TEST_F(MeansStatements, TheRightButtonAsksForTheStatementAtOnce) {
  Quilvar& w = Calcule();
  w.Show();
  Souris(w.Courbe(1), QEvent::MouseButtonPress, Qt::RightButton);
  Souris(w.Courbe(1), QEvent::MouseButtonRelease, Qt::RightButton);
  QApplication::processEvents();
  ASSERT_FALSE(pif_.appels.empty());
  EXPECT_EQ(pif_.appels.back().AutoCalculeEnonce, -1);
  Souris(w.Courbe(1), QEvent::MouseButtonPress, Qt::LeftButton);
  Souris(w.Courbe(1), QEvent::MouseButtonRelease, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(pif_.appels.back().AutoCalculeEnonce, 0);
  // The legend passes what the last press left.
  Souris(w.Courbe(1), QEvent::MouseButtonPress, Qt::RightButton);
  Souris(w.Dis(1), QEvent::MouseButtonRelease, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(pif_.appels.back().AutoCalculeEnonce, -1);
}

TEST_F(MeansStatements, NoDrawnDeviationHandsZeros) {
  Quilvar& w = Calcule();
  // The flag is cleared while the table of curve 4 stays filled, so the zeros must come from the
  // flag and not from missing data.
  w.SecondeCourbeTracee[1] = 0;
  auto a = Clique(w, 1);
  ASSERT_TRUE(a);
  ASSERT_FALSE(a->Coordonnees2.empty());
  for (double y : a->Coordonnees2) EXPECT_EQ(y, 0);
}

// The mends: the deviation symbol is handed as a copy, and the window is
// shown only after a set-up that left it loaded.
TEST_F(MeansStatements, TheSymbolStaysAndNoSetUpShowsNothing) {
  Quilvar& w = Calcule();
  const std::string symbole = w.SymbolesCourbes[4];
  // The recorder overwrites the deviation symbol with the curve's own. If the two were equal to
  // begin with, the check that the symbol stays would prove nothing.
  ASSERT_NE(symbole, w.SymbolesCourbes[1]);
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(w.SymbolesCourbes[4], symbole);
  EXPECT_EQ(pif_.montres, 1);

  // Curve 1 with neither option and no drawn deviation: no set-up, no window.
  w.OptionDelta(1).SetValue(false);
  w.OptionDelta(2).SetValue(false);
  // With both options cleared and no deviation drawn, the click ends without a set-up; so does the
  // number 0 below. The count of showings therefore stays at 1.
  w.SecondeCourbeTracee[1] = 0;
  EXPECT_FALSE(Clique(w, 1));
  int16_t zero = 0;
  w.AffichePIF(zero);
  QApplication::processEvents();
  EXPECT_EQ(pif_.montres, 1);

  // A factor of 0 closes the window at set-up: nothing is shown.
  w.OptionDelta(1).SetValue(true);
  // A zero factor gives E = 0, and the recorder then returns without loading. The set-up is
  // recorded, but the window must not be shown afterwards.
  w.FacteursFinales[1] = 0;
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(pif_.montres, 1);
  EXPECT_FALSE(pif_.Loaded());
}

// The export buttons lie on the enlarged picture: their click asks for the
// file only; the picture under them sees none, so no statements window opens.
TEST_F(MeansStatements, AnExportButtonOnTheEnlargedPictureIsNoClickOnThePicture) {
  Quilvar& w = Calcule();
  w.BoutonLoupe(1).Click();
  ASSERT_TRUE(w.CadreCourbe(0).Visible());
  tarvo::tk::testing::Clear();
  // An answer is queued in advance, so the save dialog opened by the click does not wait for a
  // user.
  tarvo::tk::testing::QueueFileAnswer({});
  Souris(w.BoutonBitmap, QEvent::MouseButtonPress, Qt::LeftButton);
  Souris(w.BoutonBitmap, QEvent::MouseButtonRelease, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(tarvo::tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tarvo::tk::testing::Shown()[0].kind, "save");
  EXPECT_TRUE(pif_.appels.empty());
  // The magnifier then closes the view at the first click.
  Souris(w.BoutonLoupe(0), QEvent::MouseButtonPress, Qt::LeftButton);
  Souris(w.BoutonLoupe(0), QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_FALSE(w.CadreCourbe(0).Visible());
  EXPECT_TRUE(pif_.appels.empty());
}

// Two different outcomes: an empty slot ends quietly, with no set-up and no message, whereas
// missing curve tables give one message and still no set-up.
TEST_F(MeansStatements, AnEmptySlotOpensNothingAndNoCurveIsAnError) {
  Quilvar& w = Calcule();
  FenetreInterpretation = nullptr;
  int16_t k = 1;
  w.AffichePIF(k);
  QApplication::processEvents();
  EXPECT_TRUE(pif_.appels.empty());
  EXPECT_TRUE(tarvo::tk::testing::Shown().empty());
  FenetreInterpretation = [this] { return &pif_; };
  w.TableCourbes.clear();
  w.AffichePIF(k);
  EXPECT_TRUE(pif_.appels.empty());
  ASSERT_EQ(tarvo::tk::testing::Shown().size(), 1u);
}

TEST_F(MeansStatements, TheFirstDataBoxTakesTheFocusBack) {
  Quilvar& w = Calcule();
  w.Show();
  // The focus is moved to the picture first, so that finding it in box 1 afterwards is the work of
  // the click.
  w.Courbe(1).SetFocus();
  ASSERT_TRUE(Clique(w, 1));
  EXPECT_EQ(w.ActiveControl(), &w.Don(1));
}

}  // namespace
