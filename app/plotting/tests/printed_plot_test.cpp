// The printed plot on the PDF printer, with stand-ins of the print options
// dialog, the plot window and the legend editor: one page, the values and
// legends where the layout puts them (pdftotext -bbox), bars and widths from
// the page turned into a picture (pdftoppm).
#include "app/plotting/printed_plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/printed_labels.h"
#include "app/plotting/tests/plot_call.h"
#include "app/plotting/tests/print_stand_ins.h"
#include "app/texts/interface_words.h"

namespace tkt = tarvo::tk::testing;

namespace {

// An inch is 72 points and 2.54 cm, so a centimetre is about 28.35 points, the unit of the boxes
// read from the PDF.
constexpr double kPointsParCm = 72 / 2.54;

// The expected frame sizes are rounded to a tenth of a centimetre, as the layout does when it
// chooses them itself.
double Dixieme(double v) { return std::round(v * 10) / 10; }

class PageImprimee : public ::testing::Test {
 protected:
  void SetUp() override {
    tkt::Clear();
    Langue = 0;
    PoliceSymbole = "Symbol";
    DefinitFenetreImpression(&dialogue);
    DefinitFenetreDensite(&fenetre);
    DefinitFenetreEtiquettes(&editeur);
    RemplitNormale(courbes_, 401);
    // The limits are given as fractions of the range [-4, 4]: -1.96 becomes 0.255 and 1.96 becomes
    // 0.745.
    BornesZones = {0, (-1.96 + 4) / 8, (1.96 + 4) / 8, 0, 0};
    TextesBornes = {"", "-1.96", "1.96", "", ""};
    MarquesValeurs = {0, 1, 1, 1, 0, 0, 0};
    MarqueLimites = MarqueLimitesSupplementaires = 0;
    CourbeAjoutee = 0;
    MargeHauteCadre = 0.5;
    MargeGaucheCadre = 0.5;
    fenetre.tags[0] = "Titre";
    fenetre.places[0] = {2, 0.5, 4, 0.5};
    // Legends 1 to 5 have empty tags and stand at 20 cm, beyond the picture's 12 cm, so the title
    // is the one legend in play.
    for (int i = 1; i <= 5; ++i) fenetre.places[size_t(i)] = {20, 0, 1, 0.5};
    CentrageEtiquettes = {1, 0, 0, 0, 0, 0};
    tarvo::tk::PrinterSurface& p = tarvo::tk::Printer();
    // The words are measured from the edge of the page but the plot is laid out from the printable
    // area. gauche and haut hold the offset between the two in points, and PW and PH the printable
    // size in centimetres.
    const QRectF r = tarvo::tk::PrinterDevice().pageLayout().paintRect(QPageLayout::Point);
    gauche = r.left();
    haut = r.top();
    p.SetScaleMode(tarvo::tk::vbCentimeters);
    PW = p.ScaleWidth();
    PH = p.ScaleHeight();
  }
  // The windows are members of the fixture, so the pointers to them are withdrawn before they are
  // destroyed.
  void TearDown() override {
    DefinitFenetreImpression(nullptr);
    DefinitFenetreDensite(nullptr);
    DefinitFenetreEtiquettes(nullptr);
  }
  // The result's top ordinate and colour are copied back into the members, as a caller would keep
  // them. A second call in the same test therefore starts from the values the first one left,
  // unless the test sets them again.
  int16_t Imprime(double hauteur = 6, double largeur = 10, int16_t discrete = 0, int16_t genre = 1,
                  int16_t epaisseur = 6) {
    tarvo::tk::PrinterSurface& p = tarvo::tk::Printer();
    p.SetOutputFile(pdf);
    const ResultatImpression r = ImprimeDensite({.Courbes = courbes_,
                                                 .DisDiscrete = discrete,
                                                 .DensRepartition = genre,
                                                 .Epaisseur = epaisseur,
                                                 .Hauteur = hauteur,
                                                 .Largeur = largeur,
                                                 .Minabscisse = -4,
                                                 .Maxabscisse = 4,
                                                 .MinOrdonnee = 0,
                                                 .MaxOrdonnee = maxOrdonnee,
                                                 .DisCentre = centre,
                                                 .TypeInt = typeInt,
                                                 .DecDistri = 2});
    p.SetOutputFile("");
    maxOrdonnee = r.MaxOrdonnee;
    couleur = r.Couleur;
    return r.Fait;
  }
  // The page at 100 dpi.
  QImage Image() {
    QProcess p;
    const QString base = dir.path() + "/page";
    // With -singlefile the tool writes base.png without a page number. If it fails there is no
    // file to load, and the returned image is null.
    p.start("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdf), base});
    p.waitForFinished(20000);
    return QImage(base + ".png");
  }
  // Points from the page's top of a place cm below the top of the printable area.
  double Y(double cm) const { return haut + cm * kPointsParCm; }

  DialogueFactice dialogue;
  DensiteFactice fenetre;
  EtiquettesFactices editeur;
  QTemporaryDir dir;
  // This is built from dir, which must therefore be declared before it.
  std::string pdf = (dir.path() + "/plot.pdf").toStdString();
  double maxOrdonnee = 1, centre = 0, gauche = 0, haut = 0, PW = 0, PH = 0;
  int16_t typeInt = 3, couleur = 13;
  TableCourbes courbes_;
};

TEST_F(PageImprimee, OnePageWithTheValuesAndTheLegendCentredOnTheSheet) {
  ASSERT_EQ(Imprime(), 1);
  EXPECT_EQ(PagesPdf(pdf), 1);
  EXPECT_EQ(couleur, 5);
  EXPECT_EQ(EtiquettesModifiees, 0);
  EXPECT_EQ(HauteurCadre, 6);
  const auto mots = Mots(pdf);
  const Mot *c = Trouve(mots, "0"), *l1 = Trouve(mots, "-1.96"), *l2 = Trouve(mots, "1.96"),
            *titre = Trouve(mots, "Titre");
  ASSERT_TRUE(c && l1 && l2 && titre) << Liste(mots);
  // The dialog's default options centre the plot both ways, so the middle of the printable width
  // is where the centre value and the title are expected.
  const double milieu = gauche + PW / 2 * kPointsParCm;
  EXPECT_NEAR(c->Centre(), milieu, kPointsParCm / 10);
  EXPECT_NEAR(titre->Centre(), milieu, kPointsParCm / 10);
  // The limits are 3.92 apart on a range of 8, drawn 10 cm wide: 4.9 cm on paper.
  EXPECT_NEAR(l2->Centre() - l1->Centre(), (1.96 * 2) / 8 * 10 * kPointsParCm, kPointsParCm / 10);
  // The centre stands above the axis, the limits hang below it.
  const double axe = Y((PH - 6) / 2 + 6);
  // The axis is at the foot of a 6 cm frame centred in the printable height. As ordinates grow
  // downwards, a text above it ends at a smaller y and one below it starts at a larger y.
  EXPECT_LT(c->yMax, axe);
  EXPECT_GT(l1->yMin, axe);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(PageImprimee, WithoutAHeightThePlotTakesThePagesShareAndNoCentreText) {
  ASSERT_EQ(Imprime(0, 10), 1);
  // A height of 0 leaves the size to the layout: the printable height over 1.6, rounded to a tenth
  // of a centimetre.
  const double H = Dixieme(PH / 1.6);
  EXPECT_EQ(HauteurCadre, H);
  const auto mots = Mots(pdf);
  const Mot* l1 = Trouve(mots, "-1.96");
  ASSERT_TRUE(l1) << Liste(mots);
  EXPECT_FALSE(Trouve(mots, "0")) << Liste(mots);
  // (PH - H) / 2 + H is the axis; the text starts below it by a tick of 0.07 cm and a gap of 0.025
  // cm.
  EXPECT_NEAR(l1->yMin, Y((PH - H) / 2 + H + 0.07 + 0.025), kPointsParCm / 10);
  // PW / 1.1 wide, whatever the width given.
  const Mot* l2 = Trouve(mots, "1.96");
  ASSERT_TRUE(l2);
  EXPECT_NEAR(l2->Centre() - l1->Centre(), 3.92 / 8 * Dixieme(PW / 1.1) * kPointsParCm, kPointsParCm / 10);
}

TEST_F(PageImprimee, ATopMarginLeavesTwoCentimetresBelowThePlot) {
  dialogue.centreV = false;
  dialogue.marges[1] = "50";
  ASSERT_EQ(Imprime(), 1);
  const Mot* l1 = Trouve(Mots(pdf), "-1.96");
  ASSERT_TRUE(l1);
  // A thickness of 6 counts as dots at 600 to the inch, which is 0.0254 cm.
  const double ecm = 6 * 2.54 / 600;
  EXPECT_NEAR(l1->yMin, Y(PH - 2 + ecm + 0.125 + 0.025), kPointsParCm / 10);
}

// Kind 2 replaces the top of 0.3 by 1, and the new value comes back in the result.
TEST_F(PageImprimee, ACumulativeKindSetsTheCallersTopToOne) {
  maxOrdonnee = 0.3;
  ASSERT_EQ(Imprime(6, 10, 0, 2), 1);
  EXPECT_EQ(maxOrdonnee, 1);
  // A flat curve prints nothing and says nothing.
  maxOrdonnee = 0;
  // The first print left a one-page PDF at this path. Without its removal the page count below
  // would find that page and not the absence of a new one.
  std::filesystem::remove(pdf);
  EXPECT_EQ(Imprime(), 0);
  EXPECT_EQ(PagesPdf(pdf), 0);
  EXPECT_TRUE(tkt::Shown().empty());
}

// Five equal bars of height 0.8 are counted along a single row of pixels; the range marks are
// switched off beforehand so that they do not add to the drawing.
TEST_F(PageImprimee, ADiscreteCurveOfNPointsPrintsNBars) {
  courbes_.Recree(5);
  for (int i = 1; i <= 5; ++i) courbes_(i, 1) = 0.8;
  typeInt = 0;
  MarquesValeurs = {0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Imprime(6, 10, -1), 1);
  const QImage image = Image();
  ASSERT_FALSE(image.isNull());
  // The row lies 60 % of the way down the frame, at ordinate 0.4 on a scale of 0 to 1, so it
  // crosses every bar at half its height. The factor 100 / 72 turns points into pixels at 100 dpi.
  const int y = int(Y((PH - 6) / 2 + 6 * 0.6) * 100 / 72);
  int barres = 0;
  bool dans = false;
  for (int x = 0; x < image.width(); ++x) {
    const QColor c = image.pixelColor(x, y);
    const bool magenta = c.red() > 90 && c.blue() > 90 && c.green() < 90;
    // A bar is counted where the colour begins, so one that is several pixels wide still counts
    // once.
    if (magenta && !dans) ++barres;
    dans = magenta;
  }
  EXPECT_EQ(barres, 5);
}

// Int(1 / 2) would be no width at all.
TEST_F(PageImprimee, AThinnerAddedCurveOfAOnePixelPlotKeepsOnePixel) {
  CourbeAjoutee = -1;
  courbes_.Redimensionne(401, 2);
  // The added curve is flat at 0.5, so it runs 3 cm below the top of the 6 cm frame.
  for (int i = 1; i <= 401; ++i) courbes_(i, 2) = 0.5;
  dialogue.fine = true;
  ASSERT_EQ(Imprime(6, 10, 0, 1, 1), 1);
  EXPECT_TRUE(tkt::Shown().empty());
  const QImage image = Image();
  const int y = int(Y((PH - 6) / 2 + 3) * 100 / 72);
  int bleus = 0;
  for (int dy = -3; dy <= 3; ++dy) {
    // Twenty pixels at 100 dpi are about 0.5 cm, or 0.4 on the abscissa. The main curve is still
    // near 0.92 there, well clear of the flat one. The three rows on either side absorb the
    // rounding of y.
    const QColor c = image.pixelColor(image.width() / 2 + 20, y + dy);
    if (c.blue() > 60 && c.red() < 60 && c.green() < 60) ++bleus;
  }
  EXPECT_GE(bleus, 1);
  // A line of one printer dot is thinner than a row at 100 dpi but may straddle two of them.
  EXPECT_LE(bleus, 2);
  // This is a global shared with other tests in the process, so it is put back to no added curve.
  CourbeAjoutee = 0;
}

TEST_F(PageImprimee, ZeroCloseToALimitsTextGoesAboveTheAxis) {
  MarquesValeurs[0] = 1;
  // The fraction 0.49 of [-4, 4] is -0.08. Zero is at 0.5, only 0.1 cm away on a 10 cm frame, so
  // the two texts would run into each other below the axis.
  BornesZones[1] = 0.49;
  TextesBornes[1] = "-0.08";
  // With the centre at 1 its text is "1.00", so the word "0" can come only from the zero mark.
  centre = 1;
  ASSERT_EQ(Imprime(), 1);
  const auto mots = Mots(pdf);
  const Mot *l1 = Trouve(mots, "-0.08"), *zero = Trouve(mots, "0");
  ASSERT_TRUE(l1 && zero && Trouve(mots, "1.00")) << Liste(mots);
  const double axe = Y((PH - 6) / 2 + 6);
  EXPECT_LT(zero->yMax, axe);
  EXPECT_GT(l1->yMin, axe);
}

}  // namespace
