// The means window's curve plotter, driven through the window's boxes and
// "&Calculer": the points stored per picture against closed-form densities,
// the ranges, marked values and titles, selective and enlarged redraws, the
// superimposed distributions, samples and the correlation curve.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/mainwindow/window_model.h"
#include "app/means/windows/means_window.h"
#include "app/means/windows/tests/means_window_fixture.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/sample_plot/sample_plot.h"
#include "app/support/number_display.h"
#include "app/support/windows/numbered_messages.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Student and chi-square quantiles, mpmath at 30 digits (R's qt and qchisq
// give the same digits).
constexpr double kT995 = 3.16927267261695;   // qt(0.995, 10)
constexpr double kT9975 = 3.58140620209066;  // qt(0.9975, 10)
constexpr double kT75 = 0.699812061312432;   // qt(0.75, 10)
constexpr double kMedianeEcart = 2.06925636673929;  // 2·√(10 / qchisq(0.5, 10))
// dt(0, 10) = Γ(5.5) / (√(10π) Γ(5)), mpmath: checks the density below.
constexpr double kDt0 = 0.389108383966031;
constexpr double kT995Q16 = 2.92078162242510;  // qt(0.995, 16)
// The range search works to 0.001 in probability: about 1e-5 in x here.
constexpr double kEtendue = 1e-5;

// Closed forms: the Student density with n degrees of freedom, and the
// density of σ = s·√(q / C) with C a chi-square of q degrees of freedom.
double DensiteStudent(double x, double n) {
  return std::exp(std::lgamma((n + 1) / 2) - std::lgamma(n / 2)) / std::sqrt(n * M_PI) *
         std::pow(1 + x * x / n, -(n + 1) / 2);
}
double DensiteEcart(double x, double s, double q) {
  const double c = q * s * s / (x * x);
  const double k = q / 2;
  const double fc = std::exp((k - 1) * std::log(c) - c / 2 - k * std::log(2.0) - std::lgamma(k));
  return fc * 2 * q * s * s / (x * x * x);
}
double DensiteNormale(double x, double m, double e) {
  const double z = (x - m) / e;
  return std::exp(-z * z / 2) / (e * std::sqrt(2 * M_PI));
}

int Compte(const QImage& image, tk::Colour c, int yMax = -1) {
  int n = 0;
  const int h = yMax < 0 ? image.height() : std::min(yMax, image.height());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < image.width(); ++x) n += tk::FromQColor(image.pixelColor(x, y)) == c;
  return n;
}

// Answers a sampling run's progress without a window.
struct Suivi : SuiviTirage {
  void Progression(int32_t, int32_t) override {}
  void Ferme() override {}
};

class MeansCurves : public MeansWindowTest {
 protected:
  void SetUp() override {
    MeansWindowTest::SetUp();
    precedent_ = DefinitSuiviTirage(&suivi_);
  }
  void TearDown() override {
    DefinitSuiviTirage(precedent_);
    MeansWindowTest::TearDown();
  }
  static void Initiale(Quilvar& w, const char* d0, const char* b0, const char* s0, const char* q0) {
    w.CaseInitiale.SetValue(tk::vbChecked);
    const std::pair<int, const char*> saisies[] = {{1, d0}, {4, b0}, {2, s0}, {3, q0}};
    for (const auto& [i, texte] : saisies) {
      w.Init(i).SetText(texte);
      w.Init_LostFocus(i);
    }
  }
  // The abscissa of point i of picture p's stored points.
  static double Abscisse(const Quilvar& w, int p, size_t i, size_t n) {
    return w.AbscisseMinTrace[p] + (w.AbscisseMaxTrace[p] - w.AbscisseMinTrace[p]) * double(i - 1) / double(n - 1);
  }
  // Row p of TableCourbes against a density at five points across it (the
  // ends may be points without value at a support bound).
  template <class F>
  static void CompareLigne(const Quilvar& w, int p, F densite) {
    const size_t n = w.TableCourbes.at(p).size() - 1;
    ASSERT_GT(n, 100u);
    for (size_t i : {size_t(2), n / 4, n / 2, 3 * n / 4, n - 1}) {
      const double x = Abscisse(w, p, i, n);
      EXPECT_NEAR(w.TableCourbes[p][i], densite(x), 1e-6 * densite(x) + 1e-12) << "picture " << p << " x " << x;
    }
  }
  static void Marque(Quilvar& w) {
    for (int k = 1; k <= 3; ++k) w.Courbe(k).SetTag("x");
  }
  Suivi suivi_;
  SuiviTirage* precedent_ = nullptr;
};

TEST(MeansCurveDensities, ClosedFormsAgreeWithMpmath) {
  EXPECT_NEAR(DensiteStudent(0, 10), kDt0, 1e-14);
}

// The fiducial window: 1.5 + t10 for the effect, |t10| for its deviation,
// 2·√(10/C) for the standard deviation.
TEST_F(MeansCurves, FiducialWindow) {
  Quilvar& w = Complet();
  ASSERT_TRUE(w.CadreDelta.Visible());
  w.BoutonCalcule.Click();
  EXPECT_TRUE(tkt::Shown().empty());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(w.Courbe(k).Tag(), "") << k;
    EXPECT_TRUE(w.CadreCourbe(k).Visible()) << k;
  }
  EXPECT_TRUE(w.Enonces.Visible());
  EXPECT_EQ(w.Enonces.Caption(), "Statements: click on the appropriate distribution");
  EXPECT_FALSE(w.CadreCourbe(0).Visible());

  EXPECT_NEAR(w.AbscisseMin[1], 1.5 - kT995, kEtendue);
  EXPECT_NEAR(w.AbscisseMax[1], 1.5 + kT995, kEtendue);
  EXPECT_NEAR(LitNombre(w.MinAbs(1).Tag()), w.AbscisseMin[1], 1e-9);
  EXPECT_NEAR(LitNombre(w.MaxAbs(1).Tag()), w.AbscisseMax[1], 1e-9);
  EXPECT_EQ(w.AbscisseMinTrace[1], w.AbscisseMin[1]);
  EXPECT_EQ(w.CentresCourbes[1], 1.5);
  EXPECT_NEAR(w.AbscisseMin[4], 0, 1e-9);
  EXPECT_NEAR(w.AbscisseMax[4], kT9975, kEtendue);
  EXPECT_NEAR(w.CentresCourbes[4], kT75, 1e-6);
  EXPECT_NEAR(w.CentresCourbes[2], kMedianeEcart, 1e-6);
  EXPECT_EQ(w.SecondeCourbeTracee[1], -1);

  CompareLigne(w, 1, [](double x) { return DensiteStudent(x - 1.5, 10); });
  CompareLigne(w, 4, [](double x) { return 2 * DensiteStudent(x, 10); });
  CompareLigne(w, 2, [](double x) { return DensiteEcart(x, 2, 10); });
  // Curve 2's store step leaves no working ordinates behind.
  EXPECT_TRUE(w.Ordonnees.empty());

  EXPECT_EQ(w.Titres[1], "¤d# ~ t#{10#(1.500,1.000}2#)");
  w.Decimales.SetText("2");
  EXPECT_EQ(w.Titres[1], "¤d# ~ t#{10#(1.50,1.00}2#)");
}

TEST_F(MeansCurves, FrenchStatementsHint) {
  Francais();
  Quilvar& w = Complet();
  w.BoutonCalcule.Click();
  EXPECT_TRUE(w.Enonces.Visible());
  EXPECT_EQ(w.Enonces.Caption(), "Enoncés: cliquer sur la distribution");
}

TEST_F(MeansCurves, SelectiveAndEnlargedRedraws) {
  Quilvar& w = Complet();
  w.BoutonCalcule.Click();
  // Curve 2 alone: frames 1 and 3 stay as shown, their titles are computed again.
  Marque(w);
  w.Titres[1] = w.Titres[3] = "";
  int16_t n = 2;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_EQ(w.Courbe(1).Tag(), "x");
  EXPECT_EQ(w.Courbe(2).Tag(), "");
  EXPECT_EQ(w.Courbe(3).Tag(), "x");
  EXPECT_EQ(w.Titres[1], "¤d# ~ t#{10#(1.500,1.000}2#)");
  EXPECT_EQ(w.Titres[3], "¤d/¤s# ~ ¤L#@'{10#(0.750,0.500}2#)");
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(w.CadreCourbe(k).Visible()) << k;

  // The deviation picture enlarged: only |t10| goes into Courbe(0) and its copy.
  w.OptionDelta(2).SetValue(true);
  Marque(w);
  n = -4;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(w.CadreCourbe(0).Visible());
  EXPECT_EQ(w.Courbe(0).Tag(), "");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.Courbe(k).Tag(), "x") << k;
  const size_t points = w.TableLoupe.size() - 1;
  ASSERT_GT(points, 100u);
  ASSERT_EQ(w.TableLoupe[1].size(), 2u);
  for (size_t i : {size_t(2), points / 3, points - 1}) {
    const double x = w.AbscisseMin[4] + (w.AbscisseMax[4] - w.AbscisseMin[4]) * double(i - 1) / double(points - 1);
    EXPECT_NEAR(w.TableLoupe[i][1], 2 * DensiteStudent(x, 10), 1e-6) << x;
    EXPECT_EQ(w.TableLoupe[i][1], w.OrdonneesSecondes[i]);
  }
  const tk::Colour bleu = tk::RGB(74, 85, 221);
  EXPECT_GT(Compte(w.Courbe(0).Image(), bleu), 100);
  EXPECT_GT(Compte(w.CourbeTempo.Image(), bleu), 100);
}

TEST_F(MeansCurves, TitlesOnlyWithNoFrameShownChangeNothing) {
  Quilvar& w = Ouvre();
  w.Entree(8).Click();
  w.Titres[1] = "garde";
  w.CadreEcran.SetEnabled(false);
  int16_t n = 0;
  w.TraceDistributionsEffet(n, -1);
  EXPECT_EQ(w.Titres[1], "garde");
  for (int k = 0; k <= 3; ++k) {
    EXPECT_FALSE(w.CadreCourbe(k).Visible()) << k;
    EXPECT_EQ(w.Courbe(k).Tag(), "n") << k;
  }
  EXPECT_FALSE(w.Enonces.Visible());
  EXPECT_TRUE(tkt::Shown().empty());
  // The failure exit gives the frames back.
  EXPECT_TRUE(w.CadreEcran.Enabled());
}

TEST_F(MeansCurves, ZeroScaleAndTheFailureExit) {
  Quilvar& w = Complet();
  w.BoutonCalcule.Click();
  const double min1 = w.AbscisseMin[1];
  Marque(w);
  w.Finale1.P[7] = 0;
  int16_t n = 1;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_EQ(w.Courbe(1).Tag(), "n");
  EXPECT_TRUE(w.CadreCourbe(1).Visible());
  EXPECT_EQ(w.AbscisseMin[1], min1);
  EXPECT_EQ(w.Courbe(2).Tag(), "x");
  EXPECT_TRUE(w.Enonces.Visible());

  // Every picture without a curve, the zero scale showing its titles: the
  // failure exit, without a message.
  w.Courbe(2).SetTag("n");
  w.Courbe(3).SetTag("n");
  w.Enonces.SetVisible(false);
  w.CadreBoutons.SetEnabled(false);
  tkt::Clear();
  n = 1;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_FALSE(w.Enonces.Visible());
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_TRUE(w.CadreBoutons.Enabled());
  EXPECT_FALSE(w.CadreCourbe(0).Visible());

  // A curve drawn for whose range the plotter cannot scale (a few ulps wide
  // at 1e300): nothing drawn and no run-time error, told once as the final
  // distribution's failure. Mended: the exit said nothing.
  w.Finale1.P[7] = 1e284;
  w.Finale1.P[6] = 1e300;
  tkt::Clear();
  n = 1;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_EQ(w.Courbe(1).Tag(), "n");
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].title, TitreMessageNumero(2));
  EXPECT_EQ(tkt::Shown()[0].text, w.EtiFinale.Caption());
}

// d 1.5, s 2, q 10, b 0.5 with the initial distribution d0, b0 1, s0 2, q0 5.
TEST_F(MeansCurves, SuperimposedFiducialAndInitialDistributions) {
  Quilvar& w = Complet();
  w.CaseOptionVariance.SetValue(tk::vbChecked);
  Initiale(w, "0", "1", "2", "5");
  ASSERT_TRUE(w.CaseDistribution(1).Visible());
  w.CaseDistribution(1).SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  const tk::Colour rouge = tk::RGB(177, 37, 75), bleu = tk::RGB(74, 85, 221);
  EXPECT_GT(Compte(w.Courbe(1).Image(), rouge), 100);
  EXPECT_GT(Compte(w.Courbe(1).Image(), bleu), 100);
  // Known variance: the fiducial twin, stored with 1E100 degrees of freedom,
  // is drawn as N(1.5, 1) (with 1E10).
  EXPECT_EQ(w.ParametresObservations[1].P[2], 1e100);
  int16_t n = -1;
  w.TraceDistributionsEffet(n, 0);
  ASSERT_EQ(w.TableLoupe.at(1).size(), 3u);
  const size_t points = w.TableLoupe.size() - 1;
  for (size_t i : {size_t(2), points / 3, points / 2, points - 1}) {
    const double x = w.AbscisseMin[1] + (w.AbscisseMax[1] - w.AbscisseMin[1]) * double(i - 1) / double(points - 1);
    // The Student density at 1E10 degrees of freedom is the normal one to 1e-5 here.
    EXPECT_NEAR(w.TableLoupe[i][2], DensiteNormale(x, 1.5, 1), 1e-5) << x;
  }

  // Both ticked while the fiducial box is hidden: the final distribution alone.
  w.CaseDistribution(0).SetValue(tk::vbChecked);
  w.CaseDistribution(1).SetVisible(false);
  n = -1;
  w.TraceDistributionsEffet(n, 0);
  EXPECT_EQ(w.TableLoupe.at(1).size(), 2u);
  EXPECT_EQ(Compte(w.Courbe(0).Image(), rouge), 0);
}

TEST_F(MeansCurves, AnInitialDistributionFarRightWidensByOneRangeWidth) {
  Quilvar& w = Complet();
  Initiale(w, "40", "1", "2", "5");
  w.CaseDistribution(0).SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  const auto& f = w.Finale1.P;
  ASSERT_EQ(f[2], 16);
  const double L = f[6] - f[7] * kT995Q16, U = f[6] + f[7] * kT995Q16;
  // The initial one's upper end, 40 + 2·qt(0.995, 5) = 48.06, lies beyond 2U − L.
  ASSERT_LT(2 * U - L, 48);
  EXPECT_NEAR(w.AbscisseMin[1], L, 1e-4);
  EXPECT_NEAR(w.AbscisseMax[1], 2 * U - L, 1e-4);
  EXPECT_GT(Compte(w.Courbe(1).Image(), tk::RGB(74, 85, 221)), 100);
}

TEST_F(MeansCurves, EnlargedHeadingInThreeColours) {
  Quilvar& w = Complet();
  Initiale(w, "0", "1", "2", "5");
  w.CaseDistribution(0).SetValue(tk::vbChecked);
  w.CaseDistribution(1).SetValue(tk::vbChecked);
  w.BoutonCalcule.Click();
  int16_t n = -1;
  w.TraceDistributionsEffet(n, 0);
  ASSERT_EQ(w.TableLoupe.at(1).size(), 4u);
  const QImage image = w.Courbe(0).Image();
  // The heading's dark blue part; the two others follow on its rows.
  int haut = image.height(), bas = -1, gauche = image.width(), droite = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (tk::FromQColor(image.pixelColor(x, y)) == 0x800000) {
        haut = std::min(haut, y);
        bas = std::max(bas, y);
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_GE(bas, 0);
  EXPECT_LT(bas, image.height() / 5);
  const tk::Colour rouge = w.CaseDistribution(1).ForeColor();
  const QRgb fond = image.pixel(image.width() - 1, haut);
  int rouges = 0, fin = droite;
  int finRouge = droite;
  for (int y = haut; y <= bas; ++y)
    for (int x = droite + 1; x < image.width(); ++x) {
      if (tk::FromQColor(image.pixelColor(x, y)) == rouge) {
        ++rouges;
        finRouge = std::max(finRouge, x);
      }
      if (image.pixel(x, y) != fond) fin = std::max(fin, x);
    }
  EXPECT_GT(rouges, 10);
  // The initial part comes last, past the fiducial one.
  EXPECT_GT(fin, finRouge + 10);
  // One line centred on the picture.
  EXPECT_NEAR((gauche + fin) / 2.0, image.width() / 2.0, 0.05 * image.width());
}

TEST_F(MeansCurves, SampleSizeFromTheList) {
  struct Cas {
    const char* texte;
    const char* ecrit;
    int32_t tires;
  };
  const Cas cas[] = {{"0", "1", 1}, {"abc", "1", 1}, {"2500.5", "2500.5", 2500}};
  Quilvar& w = Complet();
  w.CaseTirer.SetValue(tk::vbChecked);
  for (const Cas& c : cas) {
    w.ListeTirages.SetText(c.texte);
    NombreDernierTirage = 0;
    w.BoutonCalcule.Click();
    EXPECT_EQ(w.ListeTirages.Text(), c.ecrit) << c.texte;
    EXPECT_EQ(NombreDernierTirage, c.tires) << c.texte;
    EXPECT_EQ(w.Courbe(1).Tag(), "") << c.texte;
  }
}

// A ticked draw box draws a sample over every curve, the predictive one too,
// in dark grey and without a message.
TEST_F(MeansCurves, TickedDrawBoxDrawsASampleOverEachCurve) {
  Quilvar& w = Complet("1.5", "2", "10", "0.5");
  w.CasePredictive.SetValue(tk::vbChecked);
  w.Futurb.SetText("0.5");
  w.Futurb_LostFocus();
  w.FuturQ.SetText("10");
  w.OptionPrediction(3).SetValue(true);
  w.CaseTirer.SetValue(tk::vbChecked);
  w.ListeTirages.SetText("5000");
  w.BoutonCalcule.Click();
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_EQ(EtatDernierTirage, 0);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_FALSE(w.MessageCourbe(j).Visible()) << j << ": " << w.MessageCourbe(j).Caption();
    const QImage image = w.Courbe(j).Image();
    int gris = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) gris += tk::FromQColor(image.pixelColor(x, y)) == tk::QBColor(8);
    EXPECT_GT(gris, 50) << j;
  }
}

TEST_F(MeansCurves, CorrelationCurveAlone) {
  Quilvar& w = Ouvre();
  w.Entree(11).Click();
  // The compute button and the decimals show above the correlation frame.
  w.Show();
  QApplication::processEvents();
  for (tk::Control* c : std::initializer_list<tk::Control*>{&w.BoutonCalcule, &w.Decimales}) {
    QWidget* b = c->widget();
    EXPECT_TRUE(b->isVisible()) << c->Name();
    const QWidget* dessus = b->parentWidget()->childAt(b->geometry().center());
    EXPECT_TRUE(dessus == b || b->isAncestorOf(dessus)) << c->Name();
  }
  w.TexteEffectif.SetText("10");
  w.TexteCorrel.SetText("0.5");
  w.BoutonCalcule.Click();
  EXPECT_EQ(w.CodesFinales[3], "R");
  EXPECT_FALSE(w.CadreCourbe(1).Visible());
  EXPECT_FALSE(w.CadreCourbe(2).Visible());
  EXPECT_TRUE(w.CadreCourbe(3).Visible());
  EXPECT_EQ(w.Courbe(3).Tag(), "");
  EXPECT_EQ(w.Titres[3], "¤r# ~ r-K#@'{8,9#(0.500)");
  EXPECT_GT(w.CentresCourbes[3], 0.3);
  EXPECT_LT(w.CentresCourbes[3], 0.6);
  // Drawn again while its frame is shown.
  Marque(w);
  ASSERT_EQ(w.CalculeFinale(0, 0), -1);
  ASSERT_TRUE(w.CadreCourbe(3).Visible());
  EXPECT_EQ(w.Courbe(3).Tag(), "");
  // Enlarged, its title is the heading's part 2, in CaseDistribution(0)'s colour.
  int16_t n = -3;
  w.TraceDistributionsEffet(n, 0);
  ASSERT_TRUE(w.CadreCourbe(0).Visible());
  const QImage loupe = w.Courbe(0).Image();
  const QColor encre = tk::ToQColor(w.CaseDistribution(0).ForeColor());
  int proches = 0;
  for (int y = 0; y < loupe.height() / 5; ++y)
    for (int x = 0; x < loupe.width(); ++x) {
      const QColor c = loupe.pixelColor(x, y);
      proches += std::abs(c.red() - encre.red()) + std::abs(c.green() - encre.green()) +
                     std::abs(c.blue() - encre.blue()) < 60;
    }
  EXPECT_GT(proches, 20);
  EXPECT_EQ(Compte(loupe, 0x800000), 0);
}

// The replication box ticked in correlation mode, where its frame is hidden,
// asks for a replication-only run, which in this mode draws the correlation
// curve. With n 3 and r 0 the law of rho is uniform on (-1, 1): rho·√2/√(1 − rho²)
// is then Student's t with 2 degrees of freedom, whose density carried back
// to rho is 1/2 (closed form).
TEST_F(MeansCurves, ReplicationBoxInCorrelationModeDrawsTheUniformCurve) {
  Quilvar& w = Ouvre();
  w.Entree(11).Click();
  w.CaseReplique.SetValue(tk::vbChecked);
  ASSERT_TRUE(w.CadreCourbe(3).Visible());
  EXPECT_EQ(w.CodesFinales[3], "R");
  EXPECT_EQ(w.AbscisseMin[3], -1);
  EXPECT_EQ(w.AbscisseMax[3], 1);
  ASSERT_GT(w.TableCourbes.size(), 3u);
  int points = 0;
  for (size_t i = 1; i < w.TableCourbes[3].size(); ++i) {
    const double y = w.TableCourbes[3][i];
    if (y < 0) continue;  // the two ends, where the law has no value
    EXPECT_NEAR(y, 0.5, 1e-9) << i;
    ++points;
  }
  EXPECT_GT(points, 200);
}

// Pictures to look at: the three curves, the superimposed distributions and
// the enlarged view with its heading, in both languages.
TEST_F(MeansCurves, SavesPicturesOfDrawnWindows) {
  QDir().mkpath(DossierImages());
  for (int langue : {1, 0}) {
    if (langue == 0) Francais();
    const QString tete = QString(DossierImages()) + "/quilvar_curves_" + (langue ? "en" : "fr");
    Quilvar& w = Complet();
    w.BoutonCalcule.Click();
    ASSERT_TRUE(w.client()->grab().toImage().save(tete + "_three.png"));
    Initiale(w, "0", "1", "2", "5");
    w.CaseDistribution(0).SetValue(tk::vbChecked);
    w.CaseDistribution(1).SetValue(tk::vbChecked);
    w.BoutonCalcule.Click();
    ASSERT_TRUE(w.client()->grab().toImage().save(tete + "_superimposed.png"));
    int16_t n = -1;
    w.TraceDistributionsEffet(n, 0);
    ASSERT_TRUE(w.client()->grab().toImage().save(tete + "_enlarged.png"));
    w.BoutonFermer(0).Click();
  }
}

}  // namespace
