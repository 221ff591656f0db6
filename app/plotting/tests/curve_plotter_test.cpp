#include "app/plotting/curve_plotter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/tests/plot_call.h"

namespace tkt = tarvo::tk::testing;

namespace {

bool Is(const QImage& image, int x, int y, tk::Colour c) { return tk::FromQColor(image.pixelColor(x, y)) == c; }

// The first row from the top holding a pixel of the colour, and its columns.
struct Rangee {
  int row = -1, first = -1, last = -1;
};
Rangee PremiereRangee(const QImage& image, tk::Colour c) {
  Rangee r;
  for (int y = 0; y < image.height() && r.row < 0; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Is(image, x, y, c)) {
        if (r.row < 0) r = {y, x, x};
        r.last = x;
      }
  return r;
}

int Compte(const QImage& image, tk::Colour c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Is(image, x, y, c);
  return n;
}

bool Blanche(const QImage& image) { return Compte(image, tk::RGB(255, 255, 255)) == image.width() * image.height(); }

class Plotter : public ::testing::Test {
 protected:
  void SetUp() override {
    tkt::Clear();
    HauteurCadre = MargeHauteCadre = MargeGaucheCadre = 0;
  }
};

TEST_F(Plotter, FrameAxisAndCurveOfANormalDensity) {
  RemplitNormale(401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  EXPECT_EQ(appel.Trace(feuille), -1);
  EXPECT_DOUBLE_EQ(HauteurCadre, 4.0);
  EXPECT_NEAR(MargeGaucheCadre, 0.503, 5e-4);
  EXPECT_NEAR(MargeHauteCadre, 1.400, 5e-4);
  // The plot is 10 cm wide: the frame leaves the same margin on the right.
  EXPECT_NEAR(feuille.ScaleWidth() * 10.0 / 11.006, 1.0, 1e-3);

  const QImage& image = feuille.Image();
  const Rangee rouge = PremiereRangee(image, tk::RGB(255, 0, 0));
  // The peak lies at 52.9 pixels, in row 52; the toolkit centres a 2-pixel pen
  // on the top edge of the row that holds the point, so the stroke covers rows 51 and 52.
  EXPECT_NEAR(rouge.row, 52, 1);
  EXPECT_NEAR((rouge.first + rouge.last) / 2.0, 208, 1);

  const tk::Colour axe = tk::QBColor(8);
  int row = -1;
  for (int y = 190; y < 220 && row < 0; ++y)
    if (Is(image, 208, y, axe)) row = y;
  ASSERT_NEAR(row, 204, 1);
  int first = 0, last = image.width() - 1;
  while (first < image.width() && !Is(image, first, row, axe)) ++first;
  while (last > 0 && !Is(image, last, row, axe)) --last;
  EXPECT_NEAR(first, 19, 1);
  EXPECT_NEAR(last, 397, 1);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(Plotter, APlotWiderThanThePictureDrawsNothing) {
  RemplitNormale(401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 4;
  appel.Largeur = 20;
  EXPECT_EQ(appel.Trace(feuille), 0);
  EXPECT_TRUE(Blanche(feuille.Image()));
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(Plotter, GivenSizesAreKeptToTheMillimetre) {
  RemplitNormale(401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 3.04;
  appel.Largeur = 8.06;
  EXPECT_EQ(appel.Trace(feuille), -1);
  EXPECT_DOUBLE_EQ(HauteurCadre, 3.0);
  EXPECT_NEAR(MargeGaucheCadre, (11.006 - 8.1) / 2, 5e-4);
}

TEST_F(Plotter, ArgumentsWrittenBack) {
  RemplitNormale(41);
  struct Case {
    int16_t kind, mode, target, varnoud;
    int16_t kindAfter, modeAfter, targetAfter, axisAfter;
    double maxAfter;
  } cases[] = {
      {22, 0, 0, 0, 2, 0, 0, 0, 0.5},    {2, 0, 0, 0, 2, 0, 0, 0, 1},    {3, 0, 0, 0, 3, 0, 0, 0, 1},
      {1, 11, 0, 0, 1, 9, 0, 0, 0.5},  {1, 12, 0, 0, 1, 9, 0, 0, 0.5}, {1, 0, 12, 0, 1, 0, 2, 0, 0.5},
      {1, 0, 13, 0, 1, 0, 3, 0, 0.5},  {1, 0, 0, 1, 1, 0, 0, -1, 0.5},
  };
  for (const Case& c : cases) {
    tk::Bitmap feuille = Feuille();
    AppelGraphique appel;
    appel.DensRepartition = c.kind;
    appel.ModeTrace = c.mode;
    appel.EcranImprimante = c.target;
    appel.CVarnoud = c.varnoud;
    appel.MaxOrdonnee = 0.5;
    appel.Trace(feuille);
    EXPECT_EQ(appel.DensRepartition, c.kindAfter) << c.kind;
    EXPECT_EQ(appel.ModeTrace, c.modeAfter) << c.mode;
    EXPECT_EQ(appel.EcranImprimante, c.targetAfter) << c.target;
    EXPECT_EQ(appel.AxeOrdonnees, c.axisAfter) << c.varnoud;
    EXPECT_EQ(appel.MaxOrdonnee, c.maxAfter) << c.kind;
  }
}

TEST_F(Plotter, ACopyDrawingLeavesTheScreenFrame) {
  RemplitNormale(401);
  tk::Bitmap ecran = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 4;
  appel.Largeur = 9;
  ASSERT_EQ(appel.Trace(ecran), -1);
  const double hauteur = HauteurCadre, haut = MargeHauteCadre, gauche = MargeGaucheCadre;
  tk::Bitmap copie(600, 400);
  AppelGraphique copieAppel;
  copieAppel.Redessine = 2;
  copieAppel.EcranImprimante = 2;
  EXPECT_EQ(copieAppel.Trace(copie), -1);
  EXPECT_EQ(HauteurCadre, hauteur);
  EXPECT_EQ(MargeHauteCadre, haut);
  EXPECT_EQ(MargeGaucheCadre, gauche);
  // A new frame takes the sizes of its own picture.
  copieAppel.Redessine = 1;
  copieAppel.Trace(copie);
  EXPECT_NE(HauteurCadre, hauteur);
}

}  // namespace
