/*
 * Draws curves into bitmaps through AppelGraphique and judges the result from exact pixel colours,
 * the returned code (-1 drawn, 0 not), the message boxes recorded by the toolkit and the shared
 * frame variables. The fixture resets those boxes and variables before each test, because they
 * outlive one. Tests fill courbes_ first, either with a normal density or with short hand-made
 * curves, then call Trace. A call can change its own arguments, so reusing an AppelGraphique
 * carries those changes over.
 */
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
        // The first match fixes row and first; later ones in the same row move last, so the middle
        // of a stroke is (first + last) / 2. The outer loop stops once row is set.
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
  TableCourbes courbes_;
};

TEST_F(Plotter, FrameAxisAndCurveOfANormalDensity) {
  RemplitNormale(courbes_, 401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  EXPECT_EQ(appel.Trace(courbes_, feuille), -1);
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
  // The abscissae run over 10 cm from column 19 to column 397, so the middle of the curve is at
  // (19 + 397) / 2 = 208.
  EXPECT_NEAR((rouge.first + rouge.last) / 2.0, 208, 1);

  const tk::Colour axe = tk::QBColor(8);
  int row = -1;
  // The picture is 4.0 + 2 × 1.4 = 6.8 cm high for 257 pixels, so the bottom of the frame, 5.4 cm
  // down, falls at row 204; the search covers the rows around it.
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
  RemplitNormale(courbes_, 401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 4;
  appel.Largeur = 20;
  // A 20 cm frame in a picture of about 11 cm would need negative margins; the call gives up
  // quietly, with no message box.
  EXPECT_EQ(appel.Trace(courbes_, feuille), 0);
  EXPECT_TRUE(Blanche(feuille.Image()));
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(Plotter, GivenSizesAreKeptToTheMillimetre) {
  RemplitNormale(courbes_, 401);
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 3.04;
  appel.Largeur = 8.06;
  EXPECT_EQ(appel.Trace(courbes_, feuille), -1);
  EXPECT_DOUBLE_EQ(HauteurCadre, 3.0);
  // 3.04 rounds down to 3.0 and 8.06 rounds up to 8.1, which leaves side margins of 1.453 cm.
  EXPECT_NEAR(MargeGaucheCadre, (11.006 - 8.1) / 2, 5e-4);
}

TEST_F(Plotter, ArgumentsWrittenBack) {
  RemplitNormale(courbes_, 41);
  // Four inputs, then the values expected after the call. Kind 22 comes back as 2 and keeps the
  // maximum 0.5, while kinds 2 and 3 get a maximum of 1; modes 11 and 12 become 9; targets 12 and
  // 13 lose their 10; a CVarnoud of 1 turns AxeOrdonnees to -1.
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
    appel.Trace(courbes_, feuille);
    EXPECT_EQ(appel.DensRepartition, c.kindAfter) << c.kind;
    EXPECT_EQ(appel.ModeTrace, c.modeAfter) << c.mode;
    EXPECT_EQ(appel.EcranImprimante, c.targetAfter) << c.target;
    EXPECT_EQ(appel.AxeOrdonnees, c.axisAfter) << c.varnoud;
    EXPECT_EQ(appel.MaxOrdonnee, c.maxAfter) << c.kind;
  }
}

TEST_F(Plotter, ACopyDrawingLeavesTheScreenFrame) {
  RemplitNormale(courbes_, 401);
  tk::Bitmap ecran = Feuille();
  AppelGraphique appel;
  appel.Hauteur = 4;
  appel.Largeur = 9;
  ASSERT_EQ(appel.Trace(courbes_, ecran), -1);
  const double hauteur = HauteurCadre, haut = MargeHauteCadre, gauche = MargeGaucheCadre;
  // This picture has another size, so a frame computed from it would differ from the saved one.
  tk::Bitmap copie(600, 400);
  AppelGraphique copieAppel;
  copieAppel.Redessine = 2;
  copieAppel.EcranImprimante = 2;
  EXPECT_EQ(copieAppel.Trace(courbes_, copie), -1);
  EXPECT_EQ(HauteurCadre, hauteur);
  EXPECT_EQ(MargeHauteCadre, haut);
  EXPECT_EQ(MargeGaucheCadre, gauche);
  // A new frame takes the sizes of its own picture.
  copieAppel.Redessine = 1;
  copieAppel.Trace(courbes_, copie);
  EXPECT_NE(HauteurCadre, hauteur);
}

}  // namespace

namespace {

// Puts curves[k] into column k + 1, with rows counted from 1. There must be at least one curve,
// and none may be shorter than the first, whose length sets n.
void Remplit(TableCourbes& courbes_, const std::vector<std::vector<double>>& curves) {
  const int n = static_cast<int>(curves[0].size());
  courbes_.Recree(n);
  for (size_t k = 0; k < curves.size(); ++k) {
    // Columns are added after the earlier ones are filled, so this relies on Redimensionne keeping
    // their values.
    if (k > 0) courbes_.Redimensionne(n, static_cast<int>(k) + 1);
    for (int i = 1; i <= n; ++i) courbes_(i, static_cast<int>(k) + 1) = curves[k][i - 1];
  }
}

// Pixels of the colour in columns [from, to].
int CompteColonnes(const QImage& image, tk::Colour c, int from, int to) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = from; x <= to; ++x) n += Is(image, x, y, c);
  return n;
}

int LignesDansColonne(const QImage& image, tk::Colour c, int x) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += Is(image, x, y, c);
  return n;
}

const tk::Colour kRouge = tk::RGB(255, 0, 0);

TEST_F(Plotter, LinesLeaveOutSegmentsOutsideTheRelativeRange) {
  // Point 2 lies at column 208; the second segment runs from there to the right edge.
  struct Case {
    // Ordinate of point 3: 1.5 drops the second segment with either axis setting, -0.2 only with
    // axis 0.
    double last;
    int16_t axis;
    bool drawn;
  } cases[] = {{0.5, 0, true}, {1.5, 0, false}, {1.5, 1, false}, {-0.2, 0, false}, {-0.2, 1, true}};
  for (const Case& c : cases) {
    Remplit(courbes_, {{0.5, 0.5, c.last}});
    tk::Bitmap feuille = Feuille();
    AppelGraphique appel;
    appel.AxeOrdonnees = c.axis;
    appel.Trace(courbes_, feuille);
    // The first segment is the control, in range in each case. The second is looked for from
    // column 215 on, clear of the pen's width around point 2.
    EXPECT_GT(CompteColonnes(feuille.Image(), kRouge, 100, 200), 0);
    EXPECT_EQ(CompteColonnes(feuille.Image(), kRouge, 215, 415) > 0, c.drawn) << c.last << " " << c.axis;
  }
}

// The picture spans 1.7 in ordinate over 257 pixels: the stick of 5 is cut at 1.2, and the one of
// 0.5 is 0.5 / 1.7 × 257 = 75.6 pixels high. The zero at point 1 leaves the left columns without
// green.
TEST_F(Plotter, DiscreteSticksStopAtOnePointTwoAndSkipZeros) {
  Remplit(courbes_, {{0, 5, 0.5}});
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.ModeTrace = 1;
  appel.DensRepartition = 2;
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  const QImage& image = feuille.Image();
  const tk::Colour vert = tk::QBColor(2);
  EXPECT_EQ(CompteColonnes(image, vert, 0, 100), 0);
  // 1.2 lies at (1.35 - 1.2) / 1.7 × 257 = 22.7 pixels.
  int top = -1;
  for (int y = 0; y < image.height() && top < 0; ++y)
    if (Is(image, 208, y, vert)) top = y;
  EXPECT_NEAR(top, 22, 1);
  // Point 3 at the right end of the axis, 0.5 high.
  EXPECT_NEAR(CompteColonnes(image, vert, 395, 399), 76, 3);
}

TEST_F(Plotter, StickAndCircleModes) {
  Remplit(courbes_, {{0.5, 1, 0.25}});
  tk::Bitmap sticks = Feuille(), circles = Feuille();
  AppelGraphique appel;
  appel.ModeTrace = -1;
  appel.MaxOrdonnee = 2;
  ASSERT_EQ(appel.Trace(courbes_, sticks), -1);
  // Ordinates divided by MaxOrdonnee: the middle stick is half the frame high.
  EXPECT_NEAR(LignesDansColonne(sticks.Image(), kRouge, 208), 76, 3);
  EXPECT_EQ(Compte(sticks.Image(), tk::QBColor(2)), 0);
  // Same arguments with the mode alone changed: circles replace the red sticks, and the one at
  // point 2 is sought in the columns around 208.
  appel.ModeTrace = -2;
  ASSERT_EQ(appel.Trace(courbes_, circles), -1);
  EXPECT_EQ(Compte(circles.Image(), kRouge), 0);
  EXPECT_GT(CompteColonnes(circles.Image(), tk::QBColor(2), 200, 216), 0);
}

TEST_F(Plotter, ModeNineDrawsCurvesTwoAndThreeInTheirColours) {
  Remplit(courbes_, {{0.2, 0.2, 0.2}, {0.5, 0.5, 0.5}, {0.8, 0.8, 0.8}});
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.ModeTrace = 9;
  appel.XAxeSup = 0;
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  // A flat curve crosses about 378 columns, so 300 pixels leave some room. The last check scans
  // 201 columns, so black must average at least one pixel in each.
  EXPECT_GT(Compte(feuille.Image(), tk::QBColor(9)), 300);
  EXPECT_GT(Compte(feuille.Image(), tk::QBColor(13)), 300);
  EXPECT_GT(CompteColonnes(feuille.Image(), tk::QBColor(0), 100, 300), 200);
}

TEST_F(Plotter, LaterCurvesAreOnePixelThinnerEach) {
  Remplit(courbes_, {{0.3, 0.3, 0.3}, {0.7, 0.7, 0.7}});
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  appel.Epaisseur = 3;
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  EXPECT_EQ(LignesDansColonne(feuille.Image(), kRouge, 150), 3);
  EXPECT_EQ(LignesDansColonne(feuille.Image(), tk::RGB(0, 0, 255), 150), 2);
}

TEST_F(Plotter, BadInputDrawsNothingAndReportsTheRunTimeError) {
  struct Case {
    const char* what;
    int points;
    double lo, hi;
    int16_t mode;
    double max;
    const char* message;  // empty: no box
  } cases[] = {
      {"equal bounds", 11, 2, 2, 0, 1, "Division by zero"},
      {"one point", 1, -4, 4, 0, 1, "Division by zero"},
      {"no point", 0, -4, 4, 0, 1, "Subscript out of range"},
      {"discrete maximum 0", 11, -4, 4, 1, 0, "Division by zero"},
  };
  for (const Case& c : cases) {
    // The recorded boxes would otherwise add up from case to case, and each case must show exactly
    // one.
    tkt::Clear();
    courbes_.Recree(c.points);
    for (int i = 1; i <= c.points; ++i) courbes_(i, 1) = 0.5;
    tk::Bitmap feuille = Feuille();
    AppelGraphique appel;
    appel.Minabscisse = c.lo;
    appel.Maxabscisse = c.hi;
    appel.ModeTrace = c.mode;
    appel.MaxOrdonnee = c.max;
    EXPECT_EQ(appel.Trace(courbes_, feuille), 0) << c.what;
    ASSERT_EQ(tkt::Shown().size(), 1u) << c.what;
    EXPECT_EQ(tkt::Shown()[0].text, c.message) << c.what;
  }
}

TEST_F(Plotter, AnAbscissaThatStopsChangingEndsTheCurveAtOnce) {
  courbes_.Recree(2500);
  for (int i = 1; i <= 2500; ++i) courbes_(i, 1) = 0.5;
  tk::Bitmap feuille = Feuille();
  AppelGraphique appel;
  // Absolute abscissae: a reference line away from 0 keeps them.
  appel.XAxeSup = 0.5;
  appel.Hauteur = 4;
  appel.Largeur = 5;
  // Doubles near 1e20 are 16384 apart, so the two bounds stay distinct, but a step of 1e5 / 2499,
  // about 40, is lost when added to them. The abscissa cannot advance, and the call returns 0
  // without a message.
  appel.Minabscisse = 1e20;
  appel.Maxabscisse = 1e20 + 1e5;
  EXPECT_EQ(appel.Trace(courbes_, feuille), 0);
  EXPECT_TRUE(tkt::Shown().empty());
}

}  // namespace
