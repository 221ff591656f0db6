/*
 * Drives the sampling simulator window through its own controls and checks what it then shows.
 * Each test opens a window with the fixture's Ouvre, sets boxes, options and parent families, and
 * reads back captions, visibility, tags or pictures. Message boxes and popups take answers queued
 * beforehand and leave entries in a record; several tests clear that record just before the step
 * they judge. The cases run from the opening state through input repair and the choice of
 * statistic and parents to the curves, the closing rules and the window size.
 */
#include "app/sampling/windows/bormane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <map>
#include <stdexcept>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/explorer/windows/distributions_menu.h"
#include "app/mainwindow/captions.h"
#include "app/mainwindow/help_contexts.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/toolkit/layout_audit.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/platform/runtime/number_text.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/windows/tests/simulator_window_fixture.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// sendEvent delivers the press before it returns, so the control has dealt with the key by the
// next line and the event may live on the stack. No release is sent, so key-up handling is not
// exercised.
void Touche(tk::Control& c, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(c.widget(), &press);
}

class BormaneTest : public BormaneFixture {};

TEST_F(BormaneTest, NewWindowInBothLanguages) {
  struct Cas {
    int16_t langue;
    const char *famille, *moyenne, *taille, *tirer, *t, *bulle;
  };
  for (const Cas& c : {Cas{0, "Normale", "moyenne m", "effectif éch&Antillon", "tir&Er des échantillons",
                           "statistique du test de Student t", "choisir la distribution"},
                       Cas{1, "Normal", "mean m", "     sample si&ze", "s&Ample", "Student's test statististic t",
                           "select distribution"}}) {
    Bormane& w = Ouvre(c.langue);
    EXPECT_EQ(w.Caption(), "'Bormane 1'");
    // An open window holds its slot as "o", and closing empties it. The second pass relies on
    // this: it expects 'Bormane 1' again, so number 1 must have been given back by the first.
    EXPECT_EQ(EmplacementsEchantillons(1), "o");
    EXPECT_EQ(w.BoutonDis(1).Caption(), c.famille);
    EXPECT_EQ(w.BoutonDis(1).Tag(), "nor");
    EXPECT_EQ(w.BoutonDis(1).ToolTipText(), c.bulle);
    EXPECT_EQ(w.Param1(1).Text(), "0");
    EXPECT_EQ(w.Param2(1).Text(), "1");
    EXPECT_EQ(w.Moy(1).Caption(), "0");
    EXPECT_EQ(w.Ety(1).Caption(), "1.000");
    EXPECT_FALSE(w.ImageCadreMoments(1).Visible());
    EXPECT_EQ(w.OptionStats(1).Caption(), c.moyenne);
    EXPECT_TRUE(w.OptionStats(1).Value());
    EXPECT_EQ(w.OptionStats(0).Caption(), "m/s");
    EXPECT_EQ(w.OptionStats(3).Caption(), c.t);
    EXPECT_EQ(w.EtiEntier(1).Caption(), c.taille);
    EXPECT_EQ(w.EtiEntier(2).Caption(), c.taille);
    EXPECT_EQ(w.BoutonTirer.Caption(), c.tirer);
    EXPECT_EQ(w.ListeTirages.Text(), "10000");
    EXPECT_EQ(w.ListeConfiance.Text(), "0.95");
    EXPECT_EQ(w.NombreEntier(1).Text(), "5");
    EXPECT_EQ(w.Decimales.Text(), "3");
    EXPECT_EQ(w.NombreDecimales, 3);
    EXPECT_EQ(w.Ascens.Value(), 3);
    EXPECT_EQ(w.CaseParente(1).Value(), tk::vbChecked);
    EXPECT_EQ(w.CaseParente(2).Value(), tk::vbUnchecked);
    EXPECT_FALSE(w.ImageCadreParente(2).Visible());
    EXPECT_FALSE(w.CadreHypothese.Visible());
    EXPECT_FALSE(w.CadreConfiance.Visible());
    if (c.langue == 1) {
      EXPECT_EQ(w.Calcule.Caption(), "display the &Curves");
    }
    // Closed by its button: no question, the number is free again.
    w.BoutonFermer.Click();
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(EmplacementsEchantillons(1), "");
    EXPECT_EQ(NumeroEchantillons, 0);
    EXPECT_TRUE(MessagesMontres().empty());
  }
}

TEST_F(BormaneTest, NumberBoxesAreRepaired) {
  Bormane& w = Ouvre();
  // Typed text, then the text expected in its place: 1500 comes down to 1000, 0 and an empty box
  // go up to 1, and 250 is left alone. The box is read right after SetText, with no loss of focus,
  // so the repair belongs to the change itself.
  const std::pair<const char*, const char*> tailles[] = {{"1500", "1000"}, {"0", "1"}, {"", "1"}, {"250", "250"}};
  for (const auto& [tape, lu] : tailles) {
    w.NombreEntier(1).SetText(tape);
    EXPECT_EQ(w.NombreEntier(1).Text(), lu) << tape;
  }
  w.NombreEntier(1).SetText("3");
  // From 3, a move of -10 would lead to -7, and the size stops at its floor of 1. The bar then
  // reads 0 again: it is a step to add, not a copy of the size.
  w.Ascenseur(1).SetValue(-10);
  EXPECT_EQ(w.NombreEntier(1).Text(), "1");
  EXPECT_EQ(w.Ascenseur(1).Value(), 0);
  w.NombreEntier(1).SetFocus();
  w.NombreEntier(1).SetText("12");
  // The caret goes behind the 12 so that an accepted key would lengthen the text and show in the
  // comparison.
  w.NombreEntier(1).SetSelStart(2);
  Touche(w.NombreEntier(1), Qt::Key_A, "a");
  Touche(w.NombreEntier(1), Qt::Key_Minus, "-");
  EXPECT_EQ(w.NombreEntier(1).Text(), "12");

  Touche(w.Decimales, Qt::Key_9, "9");
  EXPECT_EQ(w.Decimales.Text(), "3");
  w.Ascens.SetValue(8);
  EXPECT_EQ(w.Decimales.Text(), "8");
  EXPECT_EQ(w.NombreDecimales, 8);
  EXPECT_EQ(w.Ety(1).Caption(), "1.00000000");
  // A digit typed here replaces the one shown: the box goes from 8 to 1, not to 81. Ascens keeps
  // its 8, so the current count must be read from NombreDecimales or the box, not from the bar.
  Touche(w.Decimales, Qt::Key_1, "1");
  EXPECT_EQ(w.Decimales.Text(), "1");
  EXPECT_EQ(w.NombreDecimales, 1);
  EXPECT_EQ(w.Ascens.Value(), 8);
  EXPECT_EQ(w.Ety(1).Caption(), "1.0");

  w.ListeTirages.SetFocus();
  w.ListeTirages.SetText("20");
  w.ListeTirages.SetSelStart(2);
  Touche(w.ListeTirages, Qt::Key_X, "x");
  Touche(w.ListeTirages, Qt::Key_5, "5");
  EXPECT_EQ(w.ListeTirages.Text(), "205");
  for (const char* tape : {"0", ""}) {
    w.ListeTirages.SetText(tape);
    w.ListeTirages.LostFocus();
    EXPECT_EQ(w.ListeTirages.Text(), "1") << tape;
  }
}

TEST_F(BormaneTest, StatisticFramesAndTheHypothesisPair) {
  Bormane& w = Ouvre();
  // Option index, then whether the hypothesis and confidence frames show. Option 3 needs the
  // first, 4 and 5 the second, the others neither. The order 3, 4, 5, 0 also checks that a frame
  // goes away when another option is chosen.
  const std::tuple<int, bool, bool> cas[] = {{3, true, false}, {4, false, true}, {5, false, true},
                                             {0, false, false}, {2, false, false}, {1, false, false}};
  for (const auto& [i, hypothese, confiance] : cas) {
    w.OptionStats(i).SetValue(true);
    EXPECT_EQ(w.CadreHypothese.Visible(), hypothese) << i;
    EXPECT_EQ(w.CadreConfiance.Visible(), confiance) << i;
  }
  w.OptionStats(3).SetValue(true);
  // Option 3 was chosen again because the loop ended on 1, with CadreHypothese hidden. The two
  // boxes act as a pair: clearing one checks the other, so exactly one hypothesis holds.
  w.CaseHypothese(0).SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseHypothese(1).Value(), tk::vbChecked);
  EXPECT_EQ(tk::ActiveControl(), &w.TexteHypothese);
  w.CaseHypothese(0).SetValue(tk::vbChecked);
  EXPECT_EQ(w.CaseHypothese(1).Value(), tk::vbUnchecked);
}

TEST_F(BormaneTest, ParentFamiliesRepairsAndMoments) {
  Bormane& w = Ouvre();
  // The 0 is typed while the parent is still normal, and choosing Exp turns it into 1, since a
  // scale of 0 gives no distribution. Later -2 becomes 2 when the family is chosen again, and the
  // mean reads 2.000, an exponential's mean being its scale.
  w.Param2(1).SetText("0");
  Famille(w, 1, "Exp");
  EXPECT_EQ(w.BoutonDis(1).Caption(), "Exponentielle");
  EXPECT_EQ(w.CodesParentes[1], "Exp");
  EXPECT_FALSE(w.CadreParam1(1).Visible());
  EXPECT_EQ(w.CadreParam2(1).Caption(), "ec&Helle");
  EXPECT_EQ(w.Param2(1).Text(), "1");
  w.Param2(1).SetText("-2");
  Famille(w, 1, "Exp");
  EXPECT_EQ(w.Param2(1).Text(), "2");
  EXPECT_EQ(w.Moy(1).Caption(), "2.000");

  Famille(w, 1, "Gamma");
  EXPECT_TRUE(w.CadreParam1(1).Visible());
  EXPECT_EQ(w.CadreParam1(1).Caption(), "pa&Ramètre");
  w.Param1(1).SetText("-3");
  EXPECT_EQ(w.Param1(1).Text(), "3");

  Famille(w, 1, "Uni");
  EXPECT_EQ(w.CadreParam1(1).Caption(), "m&Inimum");
  struct Bornes {
    const char *min, *max, *moyenne, *ecart;
  };
  // Mean (min+max)/2 and deviation |max-min|/sqrt(12): 5 and 2 give 3.5 and 3/3.464 = 0.866, -3
  // and -1 give -2 and 2/3.464 = 0.577. Reversed bounds must still give a positive deviation.
  for (const Bornes& b : {Bornes{"5", "2", "3.500", "0.866"}, Bornes{"-3", "-1", "-2.000", "0.577"}}) {
    w.Param1(1).SetText(b.min);
    w.Param2(1).SetText(b.max);
    EXPECT_EQ(w.Moy(1).Caption(), b.moyenne) << b.min;
    EXPECT_EQ(w.Ety(1).Caption(), b.ecart) << b.min;
  }
  // The bounds as typed stay until a run.
  EXPECT_EQ(w.Param1(1).Text(), "-3");
}

TEST_F(BormaneTest, OneOrTwoParentsAndTheMenuUnderTheButton) {
  Bormane& w = Ouvre();
  w.CaseParente(2).SetValue(tk::vbChecked);
  EXPECT_TRUE(w.ImageCadreParente(2).Visible());
  EXPECT_TRUE(w.ImageCadreMoments(2).Visible());
  EXPECT_EQ(w.OptionStats(0).Caption(), "d/s");
  EXPECT_EQ(w.OptionStats(1).Caption(), "différence des moyennes d");
  EXPECT_EQ(w.CaseHypothese(0).Caption(), "différence des moyennes parentes");
  w.CaseParente(2).SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.OptionStats(1).Caption(), "moyenne m");
  // The only parent shown cannot go: the other one comes instead.
  w.CaseParente(1).SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseParente(2).Value(), tk::vbChecked);
  EXPECT_TRUE(w.ImageCadreParente(2).Visible());
  EXPECT_FALSE(w.ImageCadreParente(1).Visible());

  // The record is emptied so that the popup is entry 0, and the answer is queued first because the
  // menu needs it while MouseDown is still running.
  tkt::Clear();
  tkt::QueuePopupAnswer("&Uniforme");
  w.BoutonDis(2).MouseDown(2, 0, 10, 10);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].kind, "popup");
  // Under the button, to the pixel (15 twips).
  EXPECT_NEAR(tkt::Shown()[0].x, 200 + 400, 15);
  EXPECT_NEAR(tkt::Shown()[0].y, 400 + 510 + 90 + 2350, 15);
  EXPECT_EQ(w.ParenteCourante, 2);
}

TEST_F(BormaneTest, CloseBoxAsksAndF1GivesTheHelpContext) {
  Bormane& w = Ouvre();
  int f1 = tk::vbKeyF1;
  w.KeyDown(f1, 0);
  EXPECT_EQ(w.HelpContextID(), AideBormane);
  tkt::QueueMessageAnswer(tk::vbNo);
  w.NombreEntier(1).SetText("7");
  w.userClose();
  EXPECT_TRUE(w.Loaded());
  EXPECT_EQ(w.NombreEntier(1).Text(), "7");
  // The record was not cleared after F1, so a single entry also shows that the help key left none.
  ASSERT_EQ(tkt::Shown().size(), 1u);
  tkt::QueueMessageAnswer(tk::vbYes);
  w.userClose();
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(EmplacementsEchantillons(1), "");
}

TEST_F(BormaneTest, ParentCurvesKeepTheirRangeAndMark) {
  Bormane& w = Ouvre();
  w.Calcule.Click();
  ASSERT_TRUE(w.ImageCadreCourbe(1).Visible());
  EXPECT_FALSE(w.ImageCadreCourbe(2).Visible());
  EXPECT_FALSE(w.Message(1).Visible());
  // The ends are far from the support's: NombreDecimales decimals at once.
  const double bas = vb::Val(w.MinAbs(1).Tag()), haut = vb::Val(w.MaxAbs(1).Tag());
  EXPECT_LT(bas, -2);
  EXPECT_GT(haut, 2);
  // The captions are checked against the tags, which hold the ends themselves. Rewriting from the
  // tags, as happens below when the decimals change, keeps a rounded caption from becoming the
  // source of the next one.
  EXPECT_EQ(w.MinAbs(1).Caption(), FormateNombre(bas, -3));
  EXPECT_EQ(w.MaxAbs(1).Caption(), FormateNombre(haut, -3));
  // This tag holds the marked abscissa: 0 for the standard normal here, and 3.5 = (2+5)/2 for the
  // uniform at the end of the test.
  EXPECT_EQ(w.Courbe(1).Tag(), "0");
  const QImage densite = w.Courbe(1).Picture();
  EXPECT_FALSE(densite.isNull());

  // Another kind: the same range and mark, another curve.
  w.OptionRepartition(2).SetValue(true);
  EXPECT_TRUE(w.ImageCadreCourbe(1).Visible());
  EXPECT_EQ(vb::Val(w.MinAbs(1).Tag()), bas);
  EXPECT_EQ(vb::Val(w.MaxAbs(1).Tag()), haut);
  EXPECT_EQ(w.Courbe(1).Tag(), "0");
  EXPECT_NE(w.Courbe(1).Picture(), densite);
  // New decimals re-write the ends from their tags.
  w.Decimales.SetText("5");
  EXPECT_EQ(w.MinAbs(1).Caption(), FormateNombre(bas, 5));
  // A changed parameter hides the curve.
  w.Param2(1).SetText("2");
  EXPECT_FALSE(w.ImageCadreCourbe(1).Visible());

  // A uniform's range is its support, written exactly.
  Famille(w, 1, "Uni");
  w.Param1(1).SetText("2");
  w.Param2(1).SetText("5");
  // Option 2 was chosen earlier, so this is a real change of kind, and it brings the hidden curve
  // up to date without a click on Calcule.
  w.OptionRepartition(1).SetValue(true);
  EXPECT_EQ(w.MinAbs(1).Caption(), "2");
  EXPECT_EQ(w.MaxAbs(1).Caption(), "5");
  EXPECT_EQ(w.Courbe(1).Tag(), "3.5");
}

TEST_F(BormaneTest, OnlyCheckedAndAcceptedParentsAreDrawn) {
  Bormane& w = Ouvre();
  w.CaseParente(2).SetValue(tk::vbChecked);
  w.CaseParente(1).SetValue(tk::vbUnchecked);
  w.Calcule.Click();
  EXPECT_FALSE(w.ImageCadreCourbe(1).Visible());
  EXPECT_TRUE(w.ImageCadreCourbe(2).Visible());
  // A refused parent gives its message; the other one is still drawn.
  w.CaseParente(1).SetValue(tk::vbChecked);
  Famille(w, 1, "kh2");
  w.Param1(1).SetText("1.5");
  tkt::Clear();
  w.Calcule.Click();
  EXPECT_EQ(MessagesMontres(),
            std::vector<std::string>{"entrée invalide|le nombre de degrés de liberté doit être au moins égal à 2"});
  EXPECT_FALSE(w.ImageCadreCourbe(1).Visible());
  EXPECT_TRUE(w.ImageCadreCourbe(2).Visible());
}

TEST_F(BormaneTest, PicturesOfTwoParentsWithTheirCurves) {
  // Saving a picture does not create folders, so the folder must exist first; mkpath also succeeds
  // when it is already there.
  QDir().mkpath(DossierImages());
  for (int16_t langue : {0, 1}) {
    Bormane& w = Ouvre(langue);
    w.CaseParente(2).SetValue(tk::vbChecked);
    Famille(w, 2, "Gamma");
    w.Param1(2).SetText("3");
    w.Param2(2).SetText("2");
    w.Calcule.Click();
    EXPECT_TRUE(w.ImageCadreCourbe(1).Visible() && w.ImageCadreCourbe(2).Visible());
    // The designed size is the inner one.
    EXPECT_EQ(w.ScaleWidth(), 11805);
    EXPECT_EQ(w.ScaleHeight(), 7020);
    const QString path =
        QString(DossierImages()) + "/bormane_window_" + (langue ? "en" : "fr") + ".png";
    EXPECT_TRUE(w.outer()->grab().save(path));
    w.BoutonFermer.Click();
  }
}

}  // namespace
namespace {

// A parent whose curve cannot be drawn (a normal of mean 1E300 and standard
// deviation 1E284: a range a few ulps wide, which the plotter cannot scale;
// at a deviation of 1E308 no range is found) leaves the window as it was when
// the curves were asked, its message
// shown and no box; a parameter that is no number (1E309, letters, nothing)
// is refused naming its field, never drawn as 0; good parameters then draw.
TEST_F(BormaneTest, AFailedCurveLeavesTheWindowAsItWas) {
  for (int16_t langue : {1, 0}) {
    Bormane& w = Ouvre(langue);
    w.CaseParente(2).SetValue(tk::vbChecked);
    w.Calcule.Click();
    ASSERT_TRUE(w.ImageCadreCourbe(1).Visible());
    w.Param1(1).SetText("1e300");
    w.Param2(1).SetText("1e284");
    // Parent 2 is cleared before the pictures are taken: that alone changes the window, and the
    // change must not be laid to the failed curve.
    w.CaseParente(2).SetValue(tk::vbUnchecked);
    std::map<const tk::Control*, QImage> vues;
    for (const tk::Control* c : tk::ControlsOf(w))
      if (c->created()) vues[c] = c->widget()->grab().toImage();
    const std::string bas = w.MinAbs(1).Tag(), marque = w.Courbe(1).Tag();
    tkt::Clear();
    w.Calcule.Click();
    EXPECT_TRUE(MessagesMontres().empty());
    for (const tk::Control* c : tk::ControlsOf(w)) {
      // A container's picture includes its children, so those around Message(1) change when the
      // message appears and are left out with it. vues.at throws for a control that was not in the
      // first pass, so one created by the failed drawing fails the test too.
      if (c->created() && c != &w.Message(1) && !c->widget()->isAncestorOf(w.Message(1).widget())) {
        EXPECT_TRUE(vues.at(c) == c->widget()->grab().toImage()) << c->Name() << "(" << c->Index() << ")";
      }
    }
    EXPECT_TRUE(w.Message(1).Visible());
    EXPECT_EQ(w.Message(1).Caption(), langue == 0 ? "courbe non disponible" : "non available curve");
    // A control's picture does not show its tag, so the tags are compared apart: new ends under an
    // old curve would otherwise go unseen.
    EXPECT_EQ(w.MinAbs(1).Tag(), bas);
    EXPECT_EQ(w.Courbe(1).Tag(), marque);
    w.client()->grab().toImage().save(QString(DossierImages()) + "/bormane_echec_" + (langue ? "en" : "fr") + ".png");

    for (const std::string texte : {"1E309", "abc", ""}) {
      w.Param1(1).SetText(texte);
      tkt::Clear();
      w.Calcule.Click();
      ASSERT_EQ(tkt::Shown().size(), 1u) << texte;
      // The message names the field by its caption without the shortcut mark and outer blanks:
      // "pa&Ramètre" would become "paRamètre".
      const std::string champ = Trim(RemplaceTexte(w.CadreParam1(1).Caption(), "&", ""));
      const std::string debut = langue == 0 ? "« " + champ + " » : « " + texte + " » n'est pas un nombre"
                                            : "\"" + champ + "\": \"" + texte + "\" is not a number";
      // rfind from position 0 can match only at the start, so this is a starts-with test and the
      // rest of the message is left open.
      EXPECT_EQ(tkt::Shown()[0].text.rfind(debut, 0), 0u) << tkt::Shown()[0].text;
      EXPECT_FALSE(w.ImageCadreCourbe(1).Visible());
      EXPECT_EQ(w.Param1(1).Text(), texte);
    }

    tkt::Clear();
    w.Param1(1).SetText("0");
    w.Param2(1).SetText("1");
    w.Calcule.Click();
    EXPECT_TRUE(tkt::Shown().empty());
    EXPECT_TRUE(w.ImageCadreCourbe(1).Visible());
    EXPECT_FALSE(w.Message(1).Visible());
    EXPECT_EQ(w.Courbe(1).Tag(), "0");
  }
}

// A window opened while another child is maximised opens maximised too;
// restored, it holds its designed inner size as one opened normal does.
TEST_F(BormaneTest, OpenedBesideAMaximisedChildItHoldsItsDesignOnceRestored) {
  Bormane& premiere = Ouvre();
  premiere.SetWindowState(tk::vbMaximized);
  QApplication::processEvents();
  Bormane& w = Ouvre();
  QApplication::processEvents();
  ASSERT_NE(&w, &premiere);
  EXPECT_EQ(w.WindowState(), tk::vbMaximized);
  w.SetWindowState(tk::vbNormal);
  QApplication::processEvents();
  EXPECT_EQ(w.ScaleWidth(), 11805);
  EXPECT_EQ(w.ScaleHeight(), 7020);
  // Each fault becomes a failure of its own, so one run lists them all instead of stopping at the
  // first.
  for (const tk::LayoutFault& faute : tk::AuditLayout(w)) ADD_FAILURE() << tk::DescribeFault(faute);
}

}  // namespace
