// The value marks and labels of the curve plotter: texts on the PDF printer
// (their places read back with pdftotext -bbox), the legend editor's rows and
// the plot window's labels through a stand-in of the two window interfaces.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/printer.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/plotting/tests/pdf_words.h"
#include "app/plotting/tests/plot_call.h"
#include "app/support/windows/window_helpers.h"
#include "testing/picture_folder.h"

namespace tkt = tarvo::tk::testing;

namespace {


const Mot* Trouve(const std::vector<Mot>& mots, const std::string& text) {
  for (const Mot& m : mots)
    if (m.text == text) return &m;
  return nullptr;
}

std::string Liste(const std::vector<Mot>& mots) {
  std::string s;
  for (const Mot& m : mots) s += "[" + m.text + "] ";
  return s;
}

// A plot of a normal density drawn on the PDF printer; the words printed.
class SurImprimante : public ::testing::Test {
 protected:
  void SetUp() override {
    tkt::Clear();
    appel.Hauteur = 6;
    appel.Largeur = 12;
    appel.DisCentre = 0.5;
    RemplitNormale(courbes_, 401);
  }
  std::vector<Mot> Imprime() {
    tk::PrinterSurface& printer = tk::Printer();
    printer.SetOutputFile(pdf);
    printer.SetFontName(PoliceCadre);
    printer.SetFontSize(8.25);
    printer.SetFontBold(false);
    resultat = appel.Trace(courbes_, printer);
    printer.SetScaleMode(tk::vbPoints);
    demiZero = printer.TextWidth("0") / 2;
    printer.EndDoc();
    printer.SetOutputFile("");
    return Mots(pdf);
  }
  // Points of the plot per unit of abscissa: 12 cm over [-4, 4].
  static double Points(double dx) { return dx / 8 * 12 / 2.54 * 72; }

  QTemporaryDir dir;
  std::string pdf = (dir.path() + "/plot.pdf").toStdString();
  AppelGraphique appel;
  TableCourbes courbes_;
  int16_t resultat = 0;
  double demiZero = 0;
};

TEST_F(SurImprimante, LimitsUnderTheirTicksAndZeroAboveTheAxis) {
  const auto mots = Imprime();
  ASSERT_EQ(resultat, -1);
  const Mot *zero = Trouve(mots, "0"), *l1 = Trouve(mots, "-1.96"), *l2 = Trouve(mots, "1.96");
  ASSERT_TRUE(zero && l1 && l2) << Liste(mots);
  // The texts centred on the ticks, 1.96 on either side of zero.
  EXPECT_NEAR(zero->Centre() - l1->Centre(), Points(1.96), 1.5);
  EXPECT_NEAR(l2->Centre() - zero->Centre(), Points(1.96), 1.5);
  EXPECT_NEAR(l1->yMin, l2->yMin, 0.01);
  // The limits hang below the axis, the zero from the parameters stands above it.
  EXPECT_LT(zero->yMax, l1->yMin);
  EXPECT_EQ(MarquesValeurs[1], 1);
  EXPECT_EQ(MarquesValeurs[2], 1);
  EXPECT_EQ(MarquesValeurs[0], 0);
  EXPECT_EQ(TextesBornes[1], "-1.96");
  EXPECT_EQ(TextesBornes[2], "1.96");
}

TEST_F(SurImprimante, TheCentresTextOnlyWithAGivenHeight) {
  auto mots = Imprime();
  EXPECT_TRUE(Trouve(mots, "0.50")) << Liste(mots);
  EXPECT_EQ(MarquesValeurs[3], 1);
  appel.Hauteur = 0;
  mots = Imprime();
  EXPECT_FALSE(Trouve(mots, "0.50")) << Liste(mots);
  EXPECT_EQ(MarquesValeurs[3], 1);
}

TEST_F(SurImprimante, ThreeCurvesPrintTheOrdinateBoundsWithTwoDecimals) {
  appel.AxeOrdonnees = -1;
  appel.Declim = 0;
  auto mots = Imprime();
  EXPECT_TRUE(Trouve(mots, "1") && !Trouve(mots, "1.00")) << Liste(mots);
  RemplitNormale(courbes_, 401, -4, 4, 2);
  RemplitNormale(courbes_, 401, -4, 4, 3);
  mots = Imprime();
  // FormateNombre gives "0" for 0 whatever the decimals.
  EXPECT_TRUE(Trouve(mots, "0") && Trouve(mots, "1.00")) << Liste(mots);
}

TEST_F(SurImprimante, OverlappingLimitTextsArePushedApartSymmetrically) {
  appel.Limite1 = -0.05;
  appel.Limite2 = 0.05;
  const auto mots = Imprime();
  const Mot *zero = Trouve(mots, "0"), *l1 = Trouve(mots, "-0.05"), *l2 = Trouve(mots, "0.05");
  ASSERT_TRUE(zero && l1 && l2) << Liste(mots);
  EXPECT_LT(l1->xMax, l2->xMin);
  // Each text starts half its measured width left of its place; the places are
  // symmetric about the middle of the ticks, where the zero's text is centred.
  tk::PrinterSurface& printer = tk::Printer();
  printer.SetFontName(PoliceCadre);
  printer.SetFontSize(8.25);
  printer.SetScaleMode(tk::vbPoints);
  const double w1 = printer.TextWidth("-0.05") / 2, w2 = printer.TextWidth("0.05") / 2;
  const double milieu = zero->xMin + demiZero;
  const double mm = 72 / 25.4;
  EXPECT_NEAR((l1->xMin + w1) + (l2->xMin + w2), 2 * milieu, 0.1 * mm);
  // Without the push the two texts would overlap.
  EXPECT_LT(Points(0.1), w1 + w2);
}

// The legend editor and the plot window as the later windows will be, with
// the rows and label places the tests set, and a record of what was done.
class FenetreEssai : public FenetreDensite, public FenetreEtiquettes {
 public:
  FenetreEssai() {
    DefinitFenetreDensite(this);
    DefinitFenetreEtiquettes(this);
    for (int i = 0; i <= 5; ++i) etiquettes[i] = {1, 8, 4, 0.5};
  }
  ~FenetreEssai() override {
    DefinitFenetreDensite(nullptr);
    DefinitFenetreEtiquettes(nullptr);
  }
  bool OKValeur(int i) override { return ok[i]; }
  std::string TexteValeur(int i) override { return position[i]; }
  std::string TxtValeur(int i) override { return texte[i]; }

  std::string TagEtiquette(int i) override { return tags[i]; }
  PlaceControle Etiquette(int i) override { return etiquettes[i]; }
  void DeplaceEtiquette(int i, double left, double top) override {
    etiquettes[i].Left = left;
    etiquettes[i].Top = top;
  }
  PlaceControle Graphique() override { return graphique; }
  std::string TagDessine() override { return tagDessine; }
  PlaceControle CadreOptions3() override { return options; }
  PlaceControle CadreHaut() override { return {0, 0, 12, 0.8}; }
  PlaceControle EtatLegende() override { return {0, 0.2, 5, 0.5}; }
  double Hauteur() override { return 12; }
  double HauteurInterne() override { return 11.5; }
  std::string TexteLargeurTrace() override { return "10"; }
  std::string CheminTableTexte() override { return {}; }
  void Decharge() override { ++decharges; }

  std::array<bool, 7> ok{};
  std::array<std::string, 7> position, texte;
  std::array<std::string, 6> tags;
  std::array<PlaceControle, 6> etiquettes;
  PlaceControle graphique{0.2, 1, 11.006, 6.8}, options{12, 1, 3, 4};
  std::string tagDessine = "n";
  int decharges = 0;
};

class AvecFenetre : public SurImprimante {
 protected:
  void SetUp() override {
    SurImprimante::SetUp();
    appel.AvecEtiquettes = -1;
    appel.AvecLimites = -1;
    MarqueLimites = 0;
    CentrageEtiquettes = {1, 1, 1, 0, 0, 0};
    for (int i = 0; i <= 6; ++i) fenetre.ok[i] = true;
    fenetre.position = {"0", "0.5", "-1.96", "1.96", "", "", ""};
    fenetre.texte = {"0", "0.5", "-1.96", "1.96", "", "", ""};
  }
  FenetreEssai fenetre;
};

TEST_F(AvecFenetre, TheIntervalKindChoosesTheLimitTicks) {
  struct Case {
    int16_t type;
    int16_t limit1, limit2;
  } cases[] = {{1, 0, 1}, {2, 1, 0}, {3, 1, 1}};
  for (const Case& c : cases) {
    tk::Bitmap feuille = Feuille();
    appel.TypeInt = c.type;
    appel.Hauteur = 0;
    appel.Largeur = 0;
    ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
    EXPECT_EQ(MarquesValeurs[1], c.limit1) << c.type;
    EXPECT_EQ(MarquesValeurs[2], c.limit2) << c.type;
  }
  // Without a registered editor no row is read: nothing is ticked.
  DefinitFenetreEtiquettes(nullptr);
  tk::Bitmap feuille = Feuille();
  appel.Trace(courbes_, feuille);
  EXPECT_EQ(MarquesValeurs, (std::array<int16_t, 7>{}));
  DefinitFenetreEtiquettes(&fenetre);
}

TEST_F(AvecFenetre, ZeroGoesAboveOnlyWhenItMeetsALimitAndGoesWhenItMeetsTheCentre) {
  appel.TypeInt = 3;
  auto mots = Imprime();
  const Mot *zero = Trouve(mots, "0"), *l1 = Trouve(mots, "-1.96");
  ASSERT_TRUE(zero && l1) << Liste(mots);
  EXPECT_GT(zero->yMax, l1->yMin);
  EXPECT_EQ(MarquesValeurs[0], 1);

  fenetre.position[2] = fenetre.texte[2] = "-0.05";
  fenetre.position[3] = fenetre.texte[3] = "0.05";
  mots = Imprime();
  zero = Trouve(mots, "0");
  l1 = Trouve(mots, "-0.05");
  ASSERT_TRUE(zero && l1) << Liste(mots);
  EXPECT_LT(zero->yMax, l1->yMin);
  EXPECT_EQ(MarquesValeurs[0], 0);

  fenetre.position[1] = fenetre.texte[1] = "0.1";
  mots = Imprime();
  EXPECT_TRUE(Trouve(mots, "0.1")) << Liste(mots);
  EXPECT_FALSE(Trouve(mots, "0")) << Liste(mots);
}

TEST_F(AvecFenetre, SupplementaryValueTwoDropsToTheSecondRow) {
  fenetre.position[4] = "-3";
  fenetre.position[5] = "-2.95";
  fenetre.texte[4] = "a1";
  fenetre.texte[5] = "b2";
  auto mots = Imprime();
  const Mot *v1 = Trouve(mots, "a1"), *v2 = Trouve(mots, "b2");
  ASSERT_TRUE(v1 && v2) << Liste(mots);
  EXPECT_GT(v2->yMin, v1->yMax - 0.5);
  EXPECT_EQ(MarquesValeurs[4], 1);
  EXPECT_EQ(MarquesValeurs[5], 1);
  // Apart, both stay on the first row.
  fenetre.position[5] = "-2";
  mots = Imprime();
  v1 = Trouve(mots, "a1");
  v2 = Trouve(mots, "b2");
  ASSERT_TRUE(v1 && v2) << Liste(mots);
  EXPECT_NEAR(v2->yMin, v1->yMin, 0.01);
}

TEST_F(AvecFenetre, TheFirstDrawingPlacesAndParksTheLabels) {
  fenetre.tags = {"titre", "", "axe", "", "", ""};
  tk::Bitmap feuille = Feuille();
  appel.Hauteur = 4;
  appel.Largeur = 9;
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  const double m = MargeHauteCadre;
  EXPECT_NEAR(fenetre.etiquettes[0].Top, m - 0.75, 1e-12);
  EXPECT_NEAR(fenetre.etiquettes[0].Left, (11.006 - 4) / 2, 1e-12);
  EXPECT_NEAR(fenetre.etiquettes[2].Top, m + 4 + 0.75, 1e-12);
  // Parked: beside the plot, under the options frame, one step each.
  for (int i : {1, 3, 4, 5}) {
    EXPECT_EQ(fenetre.etiquettes[i].Left, 12) << i;
    EXPECT_NEAR(fenetre.etiquettes[i].Top, 5 + i * 0.75 * 0.5, 1e-12) << i;
  }
  // A redraw of the same plot taller by 1 cm: a label below the plot moves down with it.
  fenetre.tagDessine = "";
  appel.Redessine = 1;
  appel.Hauteur = 5;
  const double avant = fenetre.etiquettes[2].Top;
  const double margeAvant = MargeHauteCadre;
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  EXPECT_NEAR(fenetre.etiquettes[2].Top, avant + (MargeHauteCadre - margeAvant) + 1, 1e-12);
}

TEST_F(AvecFenetre, ACopyIsTrimmedByTwiceItsSpareRoom) {
  class Copie : public tk::Form {
   public:
    Copie() : Form("Copie") {}
    tk::PictureBox Image{this, "Image"};

   protected:
    void Design() override {
      Move(0, 0, 12000, 9000);
      Image.Move(0, 0, 10000, 7000);
    }
  } form;
  form.Load();
  fenetre.tags = {"titre", "", "", "", "", ""};
  // Twips: the control's size goes by whole pixels of 15 twips.
  const double cm = 1440 / 2.54;
  struct Case {
    double left, top;
    double trimWidth, trimHeight;  // cm taken off each side
  } cases[] = {
      // Spare width (17.65 - 9) / 2 - 2 = 2.32 cm, held to the label's left - 1 = 2; spare
      // height (12.35 - 4) / 2 - 1 = 3.17, held to 12.35 - 4 - 0.5 - 1 = 6.85 and to 4 - 1 = 3.
      {3, 4, 2, 3},
      // Near the edges: no spare room, the copy keeps its size.
      {0.5, 0.5, 0, 0},
  };
  for (const Case& c : cases) {
    form.Image.SetWidth(10000);
    form.Image.SetHeight(7000);
    const int width = form.Image.Width(), height = form.Image.Height();
    fenetre.graphique = {0, 0, width / cm, height / cm};
    fenetre.etiquettes[0] = {c.left, c.top, 4, 0.5};
    appel.EcranImprimante = 2;
    appel.Redessine = 2;
    appel.Hauteur = 4;
    appel.Largeur = 9;
    ASSERT_EQ(appel.Trace(courbes_, form.Image), -1);
    EXPECT_NEAR(form.Image.Width(), width - 2 * c.trimWidth * cm, 15) << c.left;
    EXPECT_NEAR(form.Image.Height(), height - 2 * c.trimHeight * cm, 15) << c.left;
  }
  form.Unload();
}

TEST_F(AvecFenetre, AFailedDrawingUnloadsThePlotWindow) {
  tk::Bitmap feuille = Feuille();
  appel.Hauteur = 4;
  appel.Largeur = 20;
  appel.Redessine = 1;
  EXPECT_EQ(appel.Trace(courbes_, feuille), 0);
  EXPECT_EQ(fenetre.decharges, 1);
  appel.Redessine = 0;
  EXPECT_EQ(appel.Trace(courbes_, feuille), 0);
  EXPECT_EQ(fenetre.decharges, 1);
}

// A plot of a normal density with its limits, centre and values, for the eye.
TEST_F(AvecFenetre, APlotToLookAt) {
  fenetre.position[4] = "-3";
  fenetre.texte[4] = "\\x{0}";
  fenetre.position[6] = "1";
  fenetre.texte[6] = "¤m";
  appel.TypeInt = 3;
  appel.Hauteur = 4;
  appel.Largeur = 9;
  tk::Bitmap feuille(520, 320);
  ASSERT_EQ(appel.Trace(courbes_, feuille), -1);
  QDir().mkpath(DossierImages());
  EXPECT_TRUE(feuille.Image().save(QString(DossierImages()) + "/normal_plot.png"));
}

}  // namespace
