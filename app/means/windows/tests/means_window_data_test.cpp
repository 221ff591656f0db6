/*
 * Types into the means window's entry boxes and checks the value kept behind each one and the
 * boxes that follow from it. A box shows its number in a chosen form (plain, square, inverse
 * square, F or p) while its Tag keeps the plain value that the other boxes are worked out from.
 * The test value, effect and scale are tied by test = effect / scale, and a pair of check boxes
 * says whether the test or the scale is the given one. Later tests follow values between the
 * observed, initial, final and future columns, and the switches that show or hide those columns.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/support/number_display.h"
#include "app/support/windows/key_filters.h"
#include "app/texts/effect_words.h"

namespace tk = tarvo::tk;

namespace {

// The first argument of ModeSix decides what the test value is: with 1 it is a signed Student t,
// with 3 it is the square root of an F, which has no sign.
class MeansData : public MeansWindowTest {
 protected:
  // Mode 6 with the degrees of freedom of the comparison and of s.
  Quilvar& ModeSix(const char* df1, const char* q) {
    Quilvar& w = Ouvre();
    w.Entree(6).Click();
    w.Dl1(1).SetText(df1);
    w.Don(3).SetText(q);
    return w;
  }
  // Reads the kept value; LitNombre given the control itself reads the displayed one, and the two
  // differ as soon as the form is not plain.
  static double Tag(const tk::Control& c) { return LitNombre(c.Tag()); }
};

// References: R's qt(0.025, 10) = -2.22813885199, 1.5 / 2.22813885199 =
// 0.673207595955, sqrt(qf(0.95, 3, 10)) = 1.92568554521, 2*(1-pt(2, 10)) =
// 0.0733880347707; the normal 0.975 quantile 1.959963984540054.
TEST_F(MeansData, TestGivenAsPValueGivesTheScale) {
  Quilvar& w = ModeSix("1", "10");
  w.CaseTest.SetValue(tk::vbChecked);
  w.OptionAfficheTest(2).SetValue(true);
  w.Don(0).SetText("0.05");
  // The two-sided p of 0.05 fixes only |t| = 2.228; the sign comes from the effect. So -1.5 gives
  // t = -2.228, and the scale -1.5 / -2.228 = 0.673 stays positive.
  w.Don(1).SetText("-1.5");
  EXPECT_NEAR(Tag(w.Don(0)), -2.22813885199, 1e-6);
  EXPECT_NEAR(Tag(w.Don(4)), 0.673207595955, 1e-6);
  EXPECT_NEAR(LitNombre(w.Don(4)), 0.673207595955, 1e-6);
  EXPECT_EQ(w.Don(0).Text(), "0.05");
  w.Don(1).SetText("1.5");
  EXPECT_NEAR(Tag(w.Don(0)), 2.22813885199, 1e-6);
  // With a known variance q is infinite.
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  // Works the kept test value out again from the displayed p, which is still 0.05.
  w.MiseAJourDonTest();
  EXPECT_NEAR(Tag(w.Don(0)), 1.959963984540054, 1e-8);
  // p = 1 means no effect.
  w.Don(0).SetText("1");
  // The quantile for p = 1 is 0, and no finite scale turns a test of 0 into an effect of 1.5, so
  // the effect itself is reset.
  EXPECT_EQ(w.Don(1).Text(), "0");
  EXPECT_EQ(w.Don(0).Tag(), "0");
}

TEST_F(MeansData, FFormThereAndBack) {
  Quilvar& w = ModeSix("3", "10");
  w.CaseTest.SetValue(tk::vbChecked);
  w.OptionAfficheTest(2).SetValue(true);
  w.Don(0).SetText("0.05");
  w.Don(1).SetText("1");
  EXPECT_NEAR(Tag(w.Don(0)), 1.92568554521, 1e-6);
  w.OptionAfficheTest(1).SetValue(true);
  // Form 1 shows F, the square of the kept value: 1.9257² = 3.708. The Tag does not change with
  // the form, which lets the switch back find 0.05 again.
  EXPECT_NEAR(LitNombre(w.Don(0)), 1.92568554521 * 1.92568554521, 1e-5);
  w.OptionAfficheTest(2).SetValue(true);
  EXPECT_NEAR(LitNombre(w.Don(0)), 0.05, 1e-9);
  // A negative q is used as its absolute value.
  w.Don(3).SetText("-10");
  EXPECT_EQ(w.Don(3).Text(), "10");
  EXPECT_NEAR(Tag(w.Don(0)), 1.92568554521, 1e-6);
  // An unreadable q leaves Don(0) in its former form.
  w.OptionAfficheTest(1).SetValue(true);
  const std::string F = w.Don(0).Text();
  // Going from F to p needs q, so the displayed text has to stay as it was.
  w.Don(3).SetText("abc");
  w.OptionAfficheTest(2).SetValue(true);
  EXPECT_EQ(w.Don(0).Text(), F);
  // A negative F is read as its absolute value.
  w.OptionAfficheTest(1).SetValue(true);
  // q is still "abc" here: reading an F takes no degrees of freedom, only |-4| = 4 and its square
  // root 2.
  w.Don(0).SetText("-4");
  EXPECT_EQ(w.Don(0).Text(), "4");
  EXPECT_EQ(w.Don(0).Tag(), "2");
}

TEST_F(MeansData, ScaleGivenGivesTheTestAtEachKeystroke) {
  Quilvar& w = ModeSix("1", "10");
  w.CaseTest.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseEchelle.Value(), tk::vbChecked);
  EXPECT_TRUE(w.Don(4).Enabled());
  EXPECT_FALSE(w.Don(0).Enabled());
  // The background colour follows the enabled state: the given box looks editable, the derived one
  // looks like the frame.
  EXPECT_EQ(w.Don(4).BackColor(), tk::kWindowBackground);
  EXPECT_EQ(w.Don(0).BackColor(), tk::kButtonFace);
  w.Don(4).SetText("1.5");
  EXPECT_EQ(w.Don(4).Tag(), "1.5");
  const std::pair<int16_t, double> formes[] = {{0, 2}, {1, 4}, {2, 0.0733880347707}};
  for (const auto& [forme, attendu] : formes) {
    // Set directly and not through the option button, because choosing p there would make the test
    // the given value and end the case under test.
    w.AffichageTest = forme;
    // Emptying the effect empties the test, so the figure checked next cannot be left over from
    // the previous form. Then 3 / 1.5 = 2 shows as 2, as F = 4 or as p = 0.0734.
    w.Don(1).SetText("");
    EXPECT_EQ(w.Don(0).Text(), "");
    w.Don(1).SetText("3");
    EXPECT_NEAR(LitNombre(w.Don(0)), attendu, 1e-9) << forme;
    EXPECT_EQ(w.Don(0).Tag(), "2");
  }
  // Choosing p while the scale is given makes the test the given value.
  w.OptionAfficheTest(1).SetValue(true);
  w.OptionAfficheTest(2).SetValue(true);
  EXPECT_EQ(w.CaseTest.Value(), tk::vbChecked);
  EXPECT_EQ(w.CaseEchelle.Value(), tk::vbUnchecked);
  EXPECT_TRUE(w.Don(0).Enabled());
  EXPECT_NEAR(LitNombre(w.Don(0)), 0.0733880347707, 1e-9);
}

TEST_F(MeansData, FormsOfTheScaleAndOfS) {
  Quilvar& w = ModeSix("1", "10");
  w.CaseTest.SetValue(tk::vbUnchecked);
  w.Don(4).SetText("0.5");
  // Nothing has been computed, so the initial and final boxes get their kept values by hand; the
  // form switch rewrites the display from these.
  w.Init(4).SetTag("0.5");
  w.Fin(4).SetTag("0.5");
  w.Fin(4).SetCaption("0.500");
  w.OptionAfficheEchelle(1).SetValue(true);
  // Form 1 shows the square, 0.5² = 0.25, and form 2 the inverse square, 1 / 0.25 = 4. The final
  // caption keeps its three decimals.
  EXPECT_EQ(w.Don(4).Text(), "0.25");
  EXPECT_EQ(w.Init(4).Text(), "0.25");
  EXPECT_EQ(w.Fin(4).Caption(), "0.250");
  w.OptionAfficheEchelle(2).SetValue(true);
  EXPECT_EQ(w.Don(4).Text(), "4");
  EXPECT_EQ(w.Init(4).Text(), "4");
  EXPECT_EQ(w.Fin(4).Caption(), "4.000");
  EXPECT_EQ(w.Don(4).Tag(), "0.5");
  EXPECT_EQ(w.FormeEchelle, 2);
  // An unbounded final scale; an empty initial one is left alone.
  w.Fin(4).SetTag("0");
  w.Init(4).SetTag("");
  w.OptionAfficheEchelle(0).SetValue(true);
  EXPECT_EQ(w.Init(4).Text(), "");
  EXPECT_EQ(w.Don(4).Text(), "0.5");
  w.OptionAfficheEchelle(2).SetValue(true);
  // The inverse square of 0 has no number, so the word for infinity is shown.
  EXPECT_EQ(w.Fin(4).Caption(), MotInfini);

  // Form 2 is still on, so entries are read backwards: 16 gives 1/√16 = 0.25, -4 is taken as 4 and
  // gives 0.5, and 0 gives 1E+300 in place of an infinite scale.
  const std::pair<const char*, const char*> saisies[] = {{"0", "1E+300"}, {"16", "0.25"}, {"-4", "0.5"}};
  for (const auto& [texte, tag] : saisies) {
    w.Don(4).SetText(texte);
    EXPECT_EQ(w.Don(4).Tag(), tag) << texte;
  }
  EXPECT_EQ(w.Don(4).Text(), "4");

  w.Don(2).SetText("-2");
  EXPECT_EQ(w.Don(2).Text(), "2");
  EXPECT_EQ(w.Don(2).Tag(), "2");
  w.Fin(2).SetTag("2");
  w.Fin(2).SetCaption("2.000");
  w.OptionAfficheEty(1).SetValue(true);
  EXPECT_EQ(w.Don(2).Text(), "4");
  EXPECT_EQ(w.Fin(2).Caption(), "4.000");
  // In squared form the entry is a variance, so 9 is kept as 3. Clicking the picture beside the
  // plain form acts like choosing its option.
  w.Don(2).SetText("9");
  EXPECT_EQ(w.Don(2).Tag(), "3");
  w.ImageEty(0).Click();
  EXPECT_TRUE(w.OptionAfficheEty(0).Value());
  EXPECT_EQ(w.Don(2).Text(), "3");
}

TEST_F(MeansData, UpperBoundPOutOfRangeAndDroppedSquare) {
  Quilvar& w = ModeSix("1", "10");
  w.CaseMajorant.SetValue(tk::vbChecked);
  // The two signs are globals, not members of the window, so the test also checks that unticking
  // puts them back to "=".
  EXPECT_EQ(SigneEchelle, "<");
  EXPECT_EQ(SigneEchelleInverse, ">");
  EXPECT_EQ(w.CaseMajorant.ForeColor(), tk::RGB(0, 0, 128));
  w.CaseMajorant.SetValue(tk::vbUnchecked);
  EXPECT_EQ(SigneEchelle, "=");
  EXPECT_EQ(SigneEchelleInverse, "=");
  EXPECT_EQ(w.CaseMajorant.ForeColor(), tk::kWindowText);

  w.CaseTest.SetValue(tk::vbChecked);
  w.OptionAfficheTest(2).SetValue(true);
  // A p has to lie above 0 and at most at 1. The check comes on leaving the box: 1.5, 0 and an
  // empty text become 0.50, while the bound 1 is accepted.
  for (const char* texte : {"1.5", "0", "", "1"}) {
    w.Don(0).SetText(texte);
    w.Don_LostFocus(0);
    EXPECT_EQ(w.Don(0).Text(), std::string(texte) == "1" ? "1" : "0.50") << texte;
  }

  w.CaseTest.SetValue(tk::vbUnchecked);
  w.Don(4).SetText("3");
  // Operation 3 squares the target's own value: 3 becomes 9, and the 10 in the source box plays no
  // part.
  TypeOperation = 3;
  w.Don_DragDrop(4, w.Don(3));
  EXPECT_EQ(w.Don(4).Text(), "9");
  EXPECT_EQ(w.Don(4).Tag(), "9");
}

TEST_F(MeansData, InitialBoxesKeepPlainValues) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("2");
  w.OptionAfficheEty(1).SetValue(true);
  w.Init(2).SetText("-9");
  w.Init_LostFocus(2);
  EXPECT_EQ(w.Init(2).Text(), "9");
  EXPECT_EQ(w.Init(2).Tag(), "3");
  w.OptionAfficheb(2).SetValue(true);
  w.OptionAfficheEchelle(2).SetValue(true);
  // The form groups do not exclude each other.
  EXPECT_TRUE(w.OptionAfficheEty(1).Value());
  EXPECT_TRUE(w.OptionAfficheb(2).Value());
  const std::pair<const char*, const char*> saisies[] = {{"4", "0.5"}, {"0", "1E+300"}};
  for (const auto& [texte, tag] : saisies) {
    w.Init(4).SetText(texte);
    w.Init_LostFocus(4);
    EXPECT_EQ(w.Init(4).Tag(), tag) << texte;
  }
  // After a computation an unchanged box is left alone.
  w.Init(2).SetText("-4");
  // Has to come after the text is set: with a change still pending, leaving the box would turn -4
  // into 4, as it did with -9 above.
  w.SaisieModifiee = 0;
  w.Init_LostFocus(2);
  EXPECT_EQ(w.Init(2).Text(), "-4");
}

TEST_F(MeansData, FixedInitialLocationRefusesKeys) {
  Quilvar& w = Ouvre();
  // The button-face background is itself the mark of a fixed box: the key handler goes by it and
  // swallows the key by setting it to 0.
  w.Init(1).SetBackColor(tk::kButtonFace);
  int key = '5';
  w.Init_KeyPress(1, key);
  EXPECT_EQ(key, 0);
  w.Init(1).SetBackColor(tk::kWindowBackground);
  key = '5';
  w.Init_KeyPress(1, key);
  EXPECT_EQ(key, '5');
}

// Keys typed as a user types them: to the box that has the focus.
void Tape(const std::string& texte) {
  for (const char c : texte) {
    // Looked up again for each character, since a handler may move the focus between two keys. A
    // failed assertion leaves only this function, not the test that called it.
    QWidget* cible = QApplication::focusWidget();
    ASSERT_NE(cible, nullptr);
    const int touche = c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0') : int(c);
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(cible, &relache);
  }
}

TEST_F(MeansData, TypingIntoTheInitialDegreesOfFreedom) {
  Quilvar& w = Ouvre();
  w.CaseInitiale.SetValue(tk::vbChecked);
  w.Show();
  // Keys go to the focus of the active window, which a window manager gives when it will.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.outer()->window()));
  ASSERT_TRUE(w.Init(3).Visible());
  // Remembered to show that none of the typed digits slipped into the b0 box through a stray
  // change of focus.
  const std::string b0 = w.Init(4).Text();
  w.Init(3).SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Init(3));
  Tape("12");
  EXPECT_EQ(w.Init(3).Text(), "12");
  EXPECT_EQ(w.Init(4).Text(), b0);
  // A derived box in the button face still hands the focus to b0.
  w.Init(1).SetBackColor(tk::kButtonFace);
  w.Init(1).SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.ActiveControl(), &w.Init(4));
}

TEST_F(MeansData, FinalBecomesInitialInPlainForm) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("2");
  w.OptionAfficheEty(1).SetValue(true);
  const char* tags[] = {"/", "1.5", MotInfini.c_str(), "0.5"};
  for (int i = 1; i <= 4; ++i) w.Fin(i).SetTag(tags[i - 1]);
  w.BoutonFinaleInitiale.Click();
  EXPECT_EQ(w.Init(1).Text(), "0");
  EXPECT_EQ(w.Init(1).Tag(), "/");
  // The squared form is on, yet the text is 1.5 and not 2.25: the copy is made in plain form. The
  // tags "/" and infinity both show as 0, and only the Tag still tells them from a true zero.
  EXPECT_EQ(w.Init(2).Text(), "1.5");
  EXPECT_EQ(w.Init(2).Tag(), "1.5");
  EXPECT_EQ(w.Init(3).Text(), "0");
  EXPECT_EQ(w.Init(3).Tag(), MotInfini);
  EXPECT_EQ(w.Init(4).Text(), "0.5");
  EXPECT_EQ(w.CaseInitiale.Value(), tk::vbChecked);
}

TEST_F(MeansData, KnownVarianceCopiesTheStandardDeviation) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("2");
  ASSERT_TRUE(w.CaseInitiale.Visible());
  w.CaseInitiale.SetValue(tk::vbChecked);
  w.Don(2).SetText("2");
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  EXPECT_EQ(w.Init(2).Text(), "2");
  EXPECT_EQ(w.Init(2).Tag(), "2");
  // Ticking it again: the layout's run of the initial switch copies the
  // observed s first, so the kept initial s does not win here.
  w.CaseOptionVariance.SetValue(tk::vbUnchecked);
  w.Init(2).SetText("3");
  w.Init(2).SetTag("3");
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  EXPECT_EQ(w.Init(2).Text(), "2");
  EXPECT_EQ(w.Don(2).Text(), "2");
  // Observations switched back on: a kept initial s wins over the observed one.
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  ASSERT_FALSE(w.CadreDonnees.Visible());
  w.Init(2).SetText("3");
  w.Init(2).SetTag("3");
  w.CaseDonnees.SetValue(tk::vbChecked);
  EXPECT_EQ(w.Don(2).Text(), "3");
  EXPECT_EQ(w.Don(2).Tag(), "3");
}

TEST_F(MeansData, ReplicationFollowsEachKeystroke) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("2");
  w.CaseReplique.SetValue(tk::vbChecked);
  w.OptionAfficheEty(1).SetValue(true);
  w.Init(2).SetText("4");
  // The squared entry 4 is kept as 2 straight away, without leaving the box.
  EXPECT_EQ(w.Init(2).Tag(), "2");
  // The future data take b and q before the new entry is kept.
  w.CadrePredictive.SetVisible(true);
  w.CaseReplique.SetVisible(true);
  w.Don(3).SetText("12");
  w.Don(4).SetText("0.5");
  EXPECT_EQ(w.FuturQ.Text(), "12");
  EXPECT_EQ(w.Futurb.Text(), "0.5");
}

// The check boxes, labels and final column stay shown whichever column hides.
TEST_F(MeansData, ObservationsAndInitialNeverBothOff) {
  Quilvar& w = Ouvre();
  // The window is not shown here, so isVisible would be false throughout; isVisibleTo asks whether
  // the control would appear if the screen frame did.
  auto montre = [&w](const tk::Control& c) { return c.widget()->isVisibleTo(w.CadreEcran.widget()); };
  // Several variables: no initial distribution, the observations stay on.
  w.Variables(1).SetText("2");
  ASSERT_FALSE(w.CaseInitiale.Visible());
  w.Fin(1).SetCaption("1.5");
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseDonnees.Value(), tk::vbChecked);
  EXPECT_TRUE(w.CadreDonnees.Visible());
  EXPECT_EQ(w.Fin(1).Caption(), "");

  w.Variables(1).SetText("1");
  w.Dl1(1).SetText("2");
  ASSERT_TRUE(w.CaseInitiale.Visible());
  ASSERT_EQ(w.CaseInitiale.Value(), tk::vbUnchecked);
  // With the initial distribution available the click is accepted, and the other column is
  // switched on in exchange, so that a computation keeps one source.
  w.CaseDonnees.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseInitiale.Value(), tk::vbChecked);
  EXPECT_TRUE(w.CadreInitiale.Visible());
  EXPECT_FALSE(w.CadreDonnees.Visible());
  EXPECT_FALSE(montre(w.Don(1)));
  for (const tk::Control* c : {static_cast<const tk::Control*>(&w.CaseDonnees), static_cast<const tk::Control*>(&w.CaseInitiale),
                               static_cast<const tk::Control*>(&w.EtiEff), static_cast<const tk::Control*>(&w.Fin(1)),
                               static_cast<const tk::Control*>(&w.Init(1))})
    EXPECT_TRUE(montre(*c)) << c->Name();
  // Switching the initial distribution off brings the observations back.
  w.CaseInitiale.SetValue(tk::vbUnchecked);
  EXPECT_EQ(w.CaseDonnees.Value(), tk::vbChecked);
  EXPECT_TRUE(w.CadreDonnees.Visible());
  EXPECT_FALSE(w.CadreInitiale.Visible());
}

// Each click sets the effect-choice frames by the layout's rule, not in turn.
TEST_F(MeansData, InitialSwitchKeepsTheEffectChoiceRule) {
  Quilvar& w = Ouvre();
  w.Dl1(1).SetText("2");
  const bool delta = w.CadreDelta.Visible(), deltaCal = w.CadreDeltaCal.Visible();
  // Starts from the wrong state on purpose. A click that merely toggled would look right the first
  // time and wrong the second, hence the two rounds.
  w.CadreDelta.SetVisible(!delta);
  for (int clic = 0; clic < 2; ++clic) {
    w.CaseInitiale.SetValue(clic == 0 ? tk::vbChecked : tk::vbUnchecked);
    EXPECT_EQ(w.CadreDelta.Visible(), delta) << clic;
    EXPECT_EQ(w.CadreDeltaCal.Visible(), deltaCal) << clic;
  }
  // In this mode both effect-choice frames stay hidden, whatever the rule gave before.
  w.ModeEclair = -1;
  w.CaseInitiale.SetValue(tk::vbChecked);
  EXPECT_FALSE(w.CadreDelta.Visible());
  EXPECT_FALSE(w.CadreDeltaCal.Visible());
}

}  // namespace
