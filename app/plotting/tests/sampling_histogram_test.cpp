#include "app/plotting/sampling_histogram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/tests/pdf_words.h"
#include "app/support/windows/window_helpers.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {


// The pointers lead into mots, so they hold only while that vector lives and is not assigned
// again.
std::vector<const Mot*> Tous(const std::vector<Mot>& mots, const std::string& text) {
  std::vector<const Mot*> out;
  for (const Mot& m : mots)
    if (m.text == text) out.push_back(&m);
  return out;
}

// The comparison is exact: a pixel blended at the edge of a shape matches neither of its colours.
bool Is(const QImage& image, int x, int y, tk::Colour c) { return tk::FromQColor(image.pixelColor(x, y)) == c; }

// Both end rows are counted, so y0 = 10 and y1 = 12 look at three pixels. A negative y1 stands for
// the last row of the picture.
int CompteColonne(const QImage& image, tk::Colour c, int x, int y0 = 0, int y1 = -1) {
  if (y1 < 0) y1 = image.height() - 1;
  int n = 0;
  for (int y = y0; y <= y1; ++y) n += Is(image, x, y, c);
  return n;
}

// The histogram window with its style and legends.
class FenetreHistogrammeEssai : public FenetreEchantillonsDensite {
 public:
  // The window registers itself on construction and withdraws on destruction, so declaring it in a
  // test is enough. Two at a time would not work, because the first destroyed clears the
  // registration for both.
  FenetreHistogrammeEssai() { DefinitFenetreEchantillons(this); }
  ~FenetreHistogrammeEssai() override { DefinitFenetreEchantillons(nullptr); }
  bool BarresHachurees() override { return hachure; }
  std::string TagEtiquette(int k) override { return tags[k]; }
  PlaceControle Etiquette(int) override { return {0.5, 0.5, 3, 0.5}; }
  bool hachure = false;
  std::array<std::string, 4> tags;
};

// Four classes over [0, 4], frequencies 0.1, 0.4, 0, 0.2, a column of theoretical values.
struct Histogramme {
  // Each class is one unit wide, and the mean of 2.5 falls at the centre of the empty third class,
  // where no bar can hide its mark.
  double Hauteur = 4, Largeur = 8, Min = 0, Max = 4, MinOrd = 0, MaxOrd = 0.5, Moy = 2.5, Mini = 0, Maxi = 4;
  int16_t decimales = 2;
  TableCourbes classes;

  // Without theoretical values the table keeps its single column, and that absence is what leaves
  // the squares out. The second column has to be added before the loop writes to it.
  Histogramme(bool theoriques = true) {
    const double f[] = {0.1, 0.4, 0, 0.2}, t[] = {0.15, 0.3, 0.1, 0.25};
    classes.Recree(4);
    if (theoriques) classes.Redimensionne(4, 2);
    for (int i = 1; i <= 4; ++i) {
      classes(i, 1) = f[i - 1];
      if (theoriques) classes(i, 2) = t[i - 1];
    }
  }
  int16_t Trace(tk::Surface& feuille) {
    return TraceHistogramme({.Classes = classes,
                             .Feuille = feuille,
                             .Hauteur = Hauteur,
                             .Largeur = Largeur,
                             .Minabscisse = Min,
                             .Maxabscisse = Max,
                             .MinOrdonnee = MinOrd,
                             .MaxOrdonnee = MaxOrd,
                             .MoyObs = Moy,
                             .Mini = Mini,
                             .Maxi = Maxi,
                             .DecMoyenne = decimales,
                             .DecDistri = decimales,
                             .Couleur = 13});
  }
};

// 416 × 257 pixels, 11.0 × 6.8 cm: an 8 × 4 cm frame puts the abscissa u at
// pixel 57.8 + 75.6 u, the ordinate v at 204.1 - 302.4 v.
int Colonne(double u) { return static_cast<int>(std::floor((1.503 + 2 * u) / 11.006 * 416)); }
// The frame is centred, which leaves 1.4 cm above it, and 4 cm for 0.5 makes 8 cm per unit.
// Ordinate 0 gives row 204 and 0.4 gives row 83. Both functions hold for a 416 × 257 picture with
// the default frame only.
int Rangee(double v) { return static_cast<int>(std::floor((1.4 + 8 * (0.5 - v)) / 6.8 * 257)); }

class Histogram : public ::testing::Test {
 protected:
  // Messages left by an earlier test would upset the checks on what was shown.
  void SetUp() override { tkt::Clear(); }
};

TEST_F(Histogram, BarsCapsAndTheoreticalSquares) {
  Histogramme histogramme;
  tk::Bitmap feuille(416, 257);
  ASSERT_EQ(histogramme.Trace(feuille), -1);
  EXPECT_DOUBLE_EQ(HauteurCadre, 4);
  const QImage& image = feuille.Image();
  const tk::Colour barre = tk::QBColor(13), cap = tk::QBColor(5), noir = tk::QBColor(0);
  const double frequences[] = {0.1, 0.4, 0, 0.2}, theoriques[] = {0.15, 0.3, 0.1, 0.25};
  for (int i = 1; i <= 4; ++i) {
    // Left of the class centre, clear of the theoretical square.
    const int x = Colonne(i - 0.75);
    const double f = frequences[i - 1];
    if (f > 0) {
      // Bar from the axis to the cap, 0.08 cm = 3 pixels of cap at the top.
      EXPECT_NEAR(CompteColonne(image, barre, x), (Rangee(0) - Rangee(f)) - 3, 2) << i;
      // For class 2, rows 204 to 83 give 121 pixels, of which about 118 are bar and 3 are cap. The
      // tolerances cover the rounding at both ends.
      EXPECT_NEAR(CompteColonne(image, cap, x), 3, 1) << i;
    } else {
      // The rows next to the axis are left out, so the check concerns the body of a bar and not
      // what is drawn along the axis.
      EXPECT_EQ(CompteColonne(image, barre, x, 0, Rangee(0) - 4), 0) << i;
      EXPECT_EQ(CompteColonne(image, cap, x), 0) << i;
    }
    // The square at the class centre, on the theoretical value.
    EXPECT_TRUE(Is(image, Colonne(i - 0.5), Rangee(theoriques[i - 1]), noir)) << i;
  }
  // The picture is saved for viewing; no check depends on it.
  QDir().mkpath(DossierImages());
  image.save(QString(DossierImages()) + "/histogram.png");

  // Without theoretical values no square.
  Histogramme sansTheorie(false);
  tk::Bitmap autre(416, 257);
  ASSERT_EQ(sansTheorie.Trace(autre), -1);
  // This is where the square of class 3 stood in the first drawing. The class is empty, so no bar
  // could cover a square there.
  EXPECT_FALSE(Is(autre.Image(), Colonne(2.5), Rangee(0.1), noir));
}

// Bar 2 runs from abscissa 1 to 2 and up to 0.4. The rows between 0.05 and 0.35 stay clear of the
// axis and the cap, and abscissa 1.3 is clear of the sides and of the square at 1.5.
TEST_F(Histogram, TheHatchedStyleOutlinesTheBars) {
  FenetreHistogrammeEssai fenetre;
  fenetre.hachure = true;
  Histogramme histogramme;
  tk::Bitmap feuille(416, 257);
  ASSERT_EQ(histogramme.Trace(feuille), -1);
  const QImage& image = feuille.Image();
  const tk::Colour barre = tk::QBColor(13), blanc = tk::RGB(255, 255, 255);
  // Inside bar 2: hatching lines with white between them; its left side solid.
  const int x = Colonne(1.3), y0 = Rangee(0.35), y1 = Rangee(0.05);
  EXPECT_GT(CompteColonne(image, blanc, x, y0, y1), 20);
  EXPECT_GT(CompteColonne(image, barre, x, y0, y1), 5);
  // At abscissa 1 the column runs along the bar's left side, so each row must have its colour; the
  // + 1 is there because both end rows are counted.
  EXPECT_EQ(CompteColonne(image, barre, Colonne(1), y0, y1), y1 - y0 + 1);
}

TEST_F(Histogram, TicksAndTheMeanTextFollowTheHeight) {
  // The mean stands over the empty class 3: its mark alone is drawn in colour 13 there.
  for (double hauteur : {4.0, 0.0}) {
    Histogramme histogramme;
    histogramme.Hauteur = hauteur;
    // The width is set to 0 together with the height, so the drawing chooses the whole frame size
    // itself.
    histogramme.Largeur = hauteur == 0 ? 0 : 8;
    tk::Bitmap feuille(416, 257);
    ASSERT_EQ(histogramme.Trace(feuille), -1);
    // Hauteur 0: a frame 6.8 / 1.6 = 4.25 cm high, 10 cm wide; ticks of 0.07 cm.
    const double t = hauteur == 0 ? 0.07 : 0.15;
    int x = 0;
    // The mean's mark is found by its height. At 96 dpi it has about 11 pixels with the longer
    // ticks and 5 with the shorter ones, whereas the lowest bar has nearly 30. A limit of 15
    // therefore separates them, and the last such column is kept.
    for (int c = 0; c < 416; ++c)
      if (CompteColonne(feuille.Image(), tk::QBColor(13), c, 0, 256) > 0 &&
          CompteColonne(feuille.Image(), tk::QBColor(13), c, 0, 256) < 15)
        x = c;
    // The mark reaches one tick above the axis and one below, hence twice t, converted from
    // centimetres to pixels.
    EXPECT_NEAR(CompteColonne(feuille.Image(), tk::QBColor(13), x), 2 * t / 2.54 * 96, 1.5) << hauteur;
  }
}

TEST_F(Histogram, EndValuesAndZeroOnThePrinter) {
  QTemporaryDir dir;
  const std::string pdf = (dir.path() + "/histogram.pdf").toStdString();
  // The font is set before drawing because the histogram's texts are placed by their widths, and
  // largeur below must measure with the same font to predict them.
  auto imprime = [&](Histogramme& histogramme) {
    tk::PrinterSurface& printer = tk::Printer();
    printer.SetOutputFile(pdf);
    printer.SetFontName(PoliceCadre);
    printer.SetFontSize(8.25);
    printer.SetFontBold(false);
    EXPECT_EQ(histogramme.Trace(printer), -1);
    printer.EndDoc();
    printer.SetOutputFile("");
    return Mots(pdf);
  };
  // Widths are taken in points, the unit of the boxes read from the PDF.
  auto largeur = [](const std::string& text) {
    tk::PrinterSurface& printer = tk::Printer();
    printer.SetFontName(PoliceCadre);
    printer.SetFontSize(8.25);
    printer.SetScaleMode(tk::vbPoints);
    return printer.TextWidth(text);
  };
  const double cm = 72 / 2.54;

  // Mini 0: no left value, the zero mark prints "0"; the mean's text above the axis.
  Histogramme histogramme;
  auto mots = imprime(histogramme);
  EXPECT_EQ(Tous(mots, "0").size(), 1u);
  EXPECT_EQ(Tous(mots, "0.00").size(), 0u);
  EXPECT_EQ(Tous(mots, "4.00").size(), 1u);
  ASSERT_EQ(Tous(mots, "2.50").size(), 1u);
  // Ordinates grow downwards, so the mean's text, above the axis, starts at a smaller y than the
  // zero below it.
  EXPECT_LT(Tous(mots, "2.50")[0]->yMin, Tous(mots, "0")[0]->yMin);
  // With Mini at 0 the left value would repeat the zero, so its mark is cleared and the zero's
  // mark is set.
  EXPECT_EQ(MarquesValeurs[1], 0);
  EXPECT_EQ(MarquesValeurs[0], 1);
  // Eight centimetres for four units make 2 cm per unit, so the mean of 2.5 lies 5 cm from the
  // frame's left edge.
  EXPECT_NEAR(PositionCentre, MargeGaucheCadre + 2.5 * 2, 1e-9);

  // Hauteur 0: no mean text.
  histogramme.Hauteur = 0;
  mots = imprime(histogramme);
  EXPECT_EQ(Tous(mots, "2.50").size(), 0u);

  // End values 1.9 and 2.1 whose texts overlap: each moves outward by half the overlap,
  // which leaves half a digit between them; the zero's text stays centred on 0.
  histogramme.Hauteur = 4;
  histogramme.Mini = 1.9;
  histogramme.Maxi = 2.1;
  mots = imprime(histogramme);
  const auto gauche = Tous(mots, "1.90"), droite = Tous(mots, "2.10"), zero = Tous(mots, "0");
  ASSERT_TRUE(gauche.size() == 1 && droite.size() == 1 && zero.size() == 1);
  const double hl = largeur("1.90") / 2, hr = largeur("2.10") / 2, h0 = largeur("0") / 2;
  // The two values are only 0.2 apart, or 0.4 cm. Once moved, the right text starts after the full
  // width of the left one, 2 hl, plus half a digit, h0.
  EXPECT_NEAR(droite[0]->xMin - gauche[0]->xMin, 2 * hl + h0, 0.3);
  // The centre of the "0" marks abscissa 0, so adding two units of 2 cm gives the place of
  // abscissa 2.
  const double deux = zero[0]->xMin + h0 + 2 * 2 * cm;
  // Both texts move by the same amount in opposite directions, so the midpoint of their centres
  // stays at 2, halfway between 1.9 and 2.1.
  EXPECT_NEAR((gauche[0]->xMin + hl + droite[0]->xMin + hr) / 2, deux, 0.3);
}

TEST_F(Histogram, LegendsAreCopiedIntoThePicture) {
  FenetreHistogrammeEssai fenetre;
  fenetre.tags = {"Titre", "", "", ""};
  Histogramme histogramme;
  // 10.58 cm high: the frame's top at 3.29 cm, the title 2 cm above it, from 1 cm.
  tk::Bitmap feuille(416, 400);
  ASSERT_EQ(histogramme.Trace(feuille), -1);
  auto sombres = [&](int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 416; ++x) n += qGray(feuille.Image().pixel(x, y)) < 128;
    return n;
  };
  // The title begins at 3.29 - 2 = 1.29 cm, which is row 48 at 96 dpi. Dark pixels must appear
  // from there on and none above.
  EXPECT_GT(sombres(48, 62), 20);
  EXPECT_EQ(sombres(0, 48), 0);
  int gauche = 416;
  for (int y = 48; y < 62; ++y)
    for (int x = 0; x < 416; ++x)
      if (qGray(feuille.Image().pixel(x, y)) < 128) gauche = std::min(gauche, x);
  // The title starts 1 cm from the left, which is 37.8 pixels; the tolerance covers the blank
  // beside the first letter.
  EXPECT_NEAR(gauche, 38, 2);
  // The picture keeps the figure's user scale.
  EXPECT_NEAR(feuille.ScaleLeft(), -MargeGaucheCadre / 2, 1e-9);
}

// A range or width that cannot be drawn gives 0 without a message and leaves the sheet untouched,
// whereas an empty table gives 0 and shows an error.
TEST_F(Histogram, RangesItCannotDraw) {
  struct Case {
    const char* what;
    double min, max, largeur;
  } cases[] = {{"too wide a range", 0, 1e42, 8}, {"reversed", 4, 0, 8}, {"wider than the picture", 0, 4, 12}};
  for (const Case& c : cases) {
    Histogramme histogramme;
    histogramme.Min = c.min;
    histogramme.Max = c.max;
    histogramme.Largeur = c.largeur;
    tk::Bitmap feuille(416, 257);
    EXPECT_EQ(histogramme.Trace(feuille), 0) << c.what;
    // The middle column must still be white over all 257 rows, so not even the axis was drawn
    // before the refusal.
    EXPECT_EQ(CompteColonne(feuille.Image(), tk::RGB(255, 255, 255), 208), 257) << c.what;
  }
  EXPECT_TRUE(tkt::Shown().empty());
  // No class at all: the run-time error is reported.
  TableCourbes vide;
  // With no class in the table, reading the first one is out of range; the drawing catches this
  // and reports it instead of letting it escape to the caller.
  vide.Recree(0);
  tk::Bitmap feuille(416, 257);
  EXPECT_EQ(TraceHistogramme({.Classes = vide,
                              .Feuille = feuille,
                              .Hauteur = 4,
                              .Largeur = 8,
                              .Minabscisse = 0,
                              .Maxabscisse = 4,
                              .MinOrdonnee = 0,
                              .MaxOrdonnee = 0.5,
                              .MoyObs = 2,
                              .Mini = 0,
                              .Maxi = 4,
                              .DecMoyenne = 2,
                              .DecDistri = 2,
                              .Couleur = 13}),
            0);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "Subscript out of range");
}

}  // namespace
