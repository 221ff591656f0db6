// The printer's renderer of the label markup and the measures of labels and
// abscissa values, printed on the PDF printer and read back with pdftotext.
#include "app/plotting/printed_labels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/abscissa_helpers.h"
#include "app/plotting/tests/print_stand_ins.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Each test prints to a PDF in its own temporary folder and compares word boxes, so the checks see
// what reached the paper and not what the renderer reports.
class SurPapier : public ::testing::Test {
 protected:
  // The language, the symbol font and the list of shown messages outlive a test. They are reset
  // here because one test empties PoliceSymbole and others count the messages.
  void SetUp() override {
    tkt::Clear();
    Langue = 0;
    PoliceSymbole = "Symbol";
    DefinitFenetreImpression(&dialogue);
  }
  void TearDown() override {
    // The dialog is a member of the fixture, so its pointer is withdrawn before the member is
    // destroyed.
    DefinitFenetreImpression(nullptr);
  }
  // The output file is chosen before anything is drawn, and EndDoc finishes the document before
  // pdftotext reads it. The scale is set to centimetres first, so dessin can give its places in cm
  // unless it sets a scale of its own.
  std::vector<Mot> Imprime(const std::function<void(tk::PrinterSurface&)>& dessin) {
    tk::PrinterSurface& p = tk::Printer();
    p.SetOutputFile(pdf);
    p.SetScaleMode(tk::vbCentimeters);
    dessin(p);
    p.EndDoc();
    p.SetOutputFile("");
    return Mots(pdf);
  }
  // A label at 20 points, scripts at 12, from (2 cm, 3 cm).
  std::vector<Mot> Label(const std::string& texte) {
    return Imprime([&](tk::PrinterSurface& p) {
      p.SetCurrentX(2);
      p.SetCurrentY(3);
      // The first argument is -1 here, where the words are read back from the PDF; the tests that
      // look only at the pen's advance or at the messages pass 0.
      ImprimeTexteEnrichi(-1, "Times New Roman", 20, 12, 0, texte);
    });
  }

  DialogueFactice dialogue;
  QTemporaryDir dir;
  // Members are initialised in declaration order, so dir has to stay above pdf.
  std::string pdf = (dir.path() + "/labels.pdf").toStdString();
};

// The height of a word's box grows with its type size, so it serves as the measure of size in
// these tests.
double Hauteur(const Mot& m) { return m.yMax - m.yMin; }

TEST_F(SurPapier, ASuperscriptIsSmallerAndHigher) {
  const auto mots = Label("x}2");
  const Mot *x = Trouve(mots, "x"), *deux = Trouve(mots, "2");
  ASSERT_TRUE(x && deux) << Liste(mots);
  // Scripts at 12 points against 20 should give a ratio near 0.6; the limit of 0.8 leaves room for
  // the boxes and still fails on equal sizes.
  EXPECT_LT(Hauteur(*deux), Hauteur(*x) * 0.8);
  // Ordinates grow downwards from the top of the page, so the higher word has the smaller yMax.
  EXPECT_LT(deux->yMax, x->yMax);
  EXPECT_GE(deux->xMin, x->xMax - 0.3);
}

// In "x@22{i#y" the 22 goes on top, the i below it, and the # ends the pair. The upper part is the
// wider one, so y has to clear its right edge and not that of the i.
TEST_F(SurPapier, AStackedPairIsOneAboveTheOtherAndWhatFollowsStartsAfterTheWider) {
  const auto mots = Label("x@22{i#y");
  const Mot *haut = Trouve(mots, "22"), *bas = Trouve(mots, "i"), *suite = Trouve(mots, "y");
  ASSERT_TRUE(haut && bas && suite) << Liste(mots);
  EXPECT_NEAR(haut->xMin, bas->xMin, 0.3);
  EXPECT_LT(haut->yMax, bas->yMax);
  EXPECT_GT(haut->xMax, bas->xMax);
  EXPECT_GE(suite->xMin, haut->xMax - 0.3);
}

// The sign ¤ turns the letter after it into its Symbol counterpart, a into α. The second label
// puts it straight after the } of a superscript, where it must still have the height of the b.
TEST_F(SurPapier, SymbolLettersPrintAsGreekAtTheNormalSizeEvenInAScript) {
  auto mots = Label("b ¤a");
  const Mot *b = Trouve(mots, "b"), *alpha = Trouve(mots, "α");
  ASSERT_TRUE(b && alpha) << Liste(mots);
  EXPECT_NEAR(Hauteur(*alpha), Hauteur(*b), 0.15 * Hauteur(*b));
  mots = Label("b}¤a");
  alpha = Trouve(mots, "α");
  b = Trouve(mots, "b");
  ASSERT_TRUE(b && alpha) << Liste(mots);
  EXPECT_NEAR(Hauteur(*alpha), Hauteur(*b), 0.15 * Hauteur(*b));
  mots = Label("¤j");
  ASSERT_EQ(mots.size(), 1u) << Liste(mots);
  // The text extractor may report this letter as either of the two Unicode forms of phi, so both
  // are accepted.
  EXPECT_TRUE(mots[0].text == "ϕ" || mots[0].text == "φ") << mots[0].text;
}

TEST_F(SurPapier, ABlankLabelPrintsNothingAndMeasuresZero) {
  EXPECT_TRUE(Label("   ").empty());
  std::string texte = "   ";
  // The measure also trims the text it is given, in place: three blanks become an empty string of
  // width 0.
  EXPECT_EQ(MesureDemiLargeur(0, texte), 0);
  EXPECT_EQ(texte, "");
  EXPECT_TRUE(tkt::Shown().empty());
}

// The measure takes the script size by the printed plot's rule: 12 points
// selected at position 6 of the sizes 6 to 40 give the entry Int(12 / 3) = 4
// places before it, 8 points (three places before would be 9).
TEST_F(SurPapier, TheHalfWidthIsMeasuredWithTheScriptSizeThatIsPrinted) {
  // Position 6 less 4 places is entry 2, and entry 2 of a list that starts at 6 is 8.
  EXPECT_EQ(TaillePetiteCorps(0), 8.0f);
  std::string texte = "  x}22 ";
  const float demi = MesureDemiLargeur(0, texte);
  EXPECT_EQ(texte, "x}22");
  tk::PrinterSurface& p = tk::Printer();
  p.SetScaleMode(tk::vbCentimeters);
  p.SetCurrentX(0);
  // Printing from abscissa 0 leaves the pen at the full width of the label, so half of CurrentX is
  // the expected measure. The bold flag repeats the printer's present weight, as another weight
  // would give another width.
  ImprimeTexteEnrichi(0, "Times New Roman", 12, 8, p.FontBold() ? -1 : 0, "x}22");
  EXPECT_NEAR(demi, p.CurrentX() / 2, 1e-6);
  EXPECT_GT(demi, 0);
}

// The first call finds no symbol font, warns, and stores the label's font in PoliceSymbole. The
// second call then finds a name there, so a single message is expected for two labels.
TEST_F(SurPapier, WithoutASymbolFontOneWarningAndTheLabelFontStandsIn) {
  PoliceSymbole.clear();
  tk::PrinterSurface& p = tk::Printer();
  ImprimeTexteEnrichi(0, "Times New Roman", 12, 8, 0, "¤a");
  ImprimeTexteEnrichi(0, "Times New Roman", 12, 8, 0, "¤b");
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "police \"Symbol\" non disponible");
  EXPECT_EQ(tkt::Shown()[0].title, "impression");
  EXPECT_EQ(PoliceSymbole, "Times New Roman");
  EXPECT_EQ(p.FontName(), "Times New Roman");
}

// The picture runs from 0 at Minimum to 1 at Maximum, with room either side.
TEST_F(SurPapier, AbscissaValuesStayWithinHalfADigitOfTheRange) {
  double unite = 0, w0 = 0, w5 = 0, w10 = 0;
  const auto mots = Imprime([&](tk::PrinterSurface& p) {
    p.SetFontName("Times New Roman");
    p.SetFontSize(12);
    p.Scale(-0.25, 0, 1.25, 1);
    w0 = p.TextWidth("0");
    w5 = p.TextWidth("6.00");
    w10 = p.TextWidth("11.00");
    // The widths above are in user units. Switching to points replaces that scale, so it has to be
    // set again before the values are placed. The scale spans 1.5 units, hence unite is the number
    // of points in one unit.
    p.SetScaleMode(tk::vbPoints);
    unite = p.ScaleWidth() / 1.5;
    p.Scale(-0.25, 0, 1.25, 1);
    PlaceValeurAbscisse(0, p, 1, "", 1, 11, 2);
    PlaceValeurAbscisse(0, p, 6, "", 1, 11, 2);
    PlaceValeurAbscisse(0, p, 11, "", 1, 11, 2);
    PlaceValeurAbscisse(0, p, 11.5, "", 1, 11, 2);
    PlaceValeurAbscisse(0, p, 0.5, "", 1, 11, 2);
  });
  const Mot *debut = Trouve(mots, "1.00"), *milieu = Trouve(mots, "6.00"), *fin = Trouve(mots, "11.00");
  ASSERT_TRUE(debut && milieu && fin) << Liste(mots);
  // The values 11.5 and 0.5 lie outside [1, 11] and must leave no word, so three are expected from
  // five calls.
  EXPECT_EQ(mots.size(), 3u) << Liste(mots);
  // The first starts at -w0/2, the middle one is centred, the last ends at 1 + w0/2.
  EXPECT_NEAR(milieu->xMin - debut->xMin, (0.5 - w5 / 2 + w0 / 2) * unite, 1.0);
  // The last text starts at 1 + w0/2 - w10 and the first at -w0/2; their difference is 1 - w10 +
  // w0.
  EXPECT_NEAR(fin->xMin - debut->xMin, (1 - w10 + w0 / 2 + w0 / 2) * unite, 1.0);
}

}  // namespace
