/*
 * Runs TraceTirages on a real picture box and checks what it returns, draws and tells the user.
 * Echantillon plays the window that owns the plot: Trace passes a copy of its fields as the
 * starting state, and Garde writes the returned state back, so a second Trace on the same object
 * starts from the kept sample. The fixture puts its own progress object in place of the usual one,
 * through which a test can stop or cancel a run. Results are read from the pixels of one colour,
 * the recorded message boxes, the label and the two globals of the last run.
 */
#include "app/plotting/sample_plot/sample_plot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/sample_plot/tests/curve_form_fixture.h"
#include "app/texts/interface_words.h"
#include "testing/picture_folder.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// Answers a run's progress with a stop request at its first batch.
struct Suivi : SuiviTirage {
  // Copied into ArretTirage at each batch: 1 stops the run and keeps the values drawn, -1 cancels
  // it, and 0 writes nothing, so the run goes to its end.
  int16_t demande = 0;
  int progressions = 0;
  void Progression(int32_t, int32_t) override {
    ++progressions;
    if (demande != 0) ArretTirage = demande;
  }
  void Ferme() override {}
};

// Counts the pixels that match the colour exactly; a shade blended with the background is not
// counted.
int Compte(const QImage& image, tk::Colour c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += tk::FromQColor(image.pixelColor(x, y)) == c;
  return n;
}

// A standard normal over [-4, 4] with its kept sample, as a window holds them.
struct Echantillon {
  // Flags follow the -1 for set convention: montre asks for a sample, and disponible at 0 means
  // none is kept yet, so the first Trace has to draw one.
  int16_t genre = 1, resultatCourbe = 0, resultatTirage = 0, classes = 0, depuisStockees = 0, montre = -1,
          nouveaux = 0, disponible = 0;
  std::vector<double> ordonnees, comptes;
  // Index 0 is filler, since these arrays are read from 1: one component of weight 1 and scale 1,
  // its other parameters 0.
  std::vector<double> poids{0, 1}, zero{0, 0}, echelle{0, 1};
  std::string code = "nor", transfo, liste, nom;
  int16_t basEnForce = 0, hautEnForce = 0;
  // With no probability below D and all of it between D and E, the bounds at ±1e308 leave the law
  // whole. A maxOrdonnee of 0 asks for the largest ordinate back.
  double probaD = 0, probaDE = 1, D = -1e308, E = 1e308, moyenne = 0, variance = 0, moyenneTirage = 0,
         ecartType = 0, pas = 0, maxOrdonnee = 0;
  int32_t N = 20000;
  TableCourbesStockees stockees;

  // Builds the starting state by copy, so the drawing cannot change these fields directly; they
  // change only when Garde takes the result.
  EtatTirages Etat() const {
    return {.ResultatCourbe = resultatCourbe,
            .ResultatTirage = resultatTirage,
            .Ordonnees = ordonnees,
            .Moyenne = moyenne,
            .Variance = variance,
            .MoyenneTirage = moyenneTirage,
            .EcartTypeTirage = ecartType,
            .NombreClasses = classes,
            .PasClasse = pas,
            .MaxOrdonnee = maxOrdonnee,
            .NouveauxTirages = nouveaux,
            .TirageDisponible = disponible,
            .NombreTirages = N,
            .Liste = liste,
            .Comptes = comptes,
            .CourbesStockees = stockees};
  }
  // The state the window keeps, as the drawing leaves it.
  void Garde(const EtatTirages& e) {
    resultatCourbe = e.ResultatCourbe;
    resultatTirage = e.ResultatTirage;
    ordonnees = e.Ordonnees;
    moyenne = e.Moyenne;
    variance = e.Variance;
    moyenneTirage = e.MoyenneTirage;
    ecartType = e.EcartTypeTirage;
    classes = e.NombreClasses;
    pas = e.PasClasse;
    // After a first drawing this is no longer 0, so the next Trace on the same object uses it as a
    // fixed scale.
    maxOrdonnee = e.MaxOrdonnee;
    nouveaux = e.NouveauxTirages;
    disponible = e.TirageDisponible;
    // A stopped run returns fewer values than were asked for, and N then takes that smaller count.
    N = e.NombreTirages;
    liste = e.Liste;
    comptes = e.Comptes;
    stockees = e.CourbesStockees;
  }

  void Trace(FenetreCourbe& f) {
    // The law is drawn over [-4, 4]. The truncation, the transformation and the flags come from
    // the fields, so a test sets those before calling.
    Garde(TraceTirages({.DensRepartition = genre,
                        .Fenetre = f,
                        .Feuille = f.Courbe,
                        .DecDistri = 2,
                        .Declim = 2,
                        .ControleCache = f.Cache,
                        .Message = f.Message,
                        .Reglages = {.Tdis = code,
                                     .Transfo = transfo,
                                     .ValTransPuissance = 1,
                                     .Composantes = {poids, zero, zero, zero, zero, zero, zero, echelle},
                                     .TransPosition = 0,
                                     .TransEchelle = 1,
                                     .TronqueGauche = basEnForce,
                                     .TronqueDroite = hautEnForce,
                                     .ProbaD = probaD,
                                     .ProbaDE = probaDE,
                                     .D = D,
                                     .E = E,
                                     .DisMinimum = -1e300,
                                     .DisMaximum = 1e300,
                                     .Minabscisse = -4,
                                     .Maxabscisse = 4,
                                     .Centre = 0},
                        .NomTirage = nom,
                        .DepuisStockees = depuisStockees,
                        .MontreTirage = montre,
                        .Etat = Etat()}));
  }
};

// Shows a bare form for each test and clears the message boxes recorded earlier, so that counts of
// Shown() concern the current test alone.
class SamplePlot : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseCodesDistributions();
    tkt::Clear();
    Langue = 0;
    // The former progress object is kept so that TearDown can put it back; otherwise the run would
    // go on pointing to suivi after the fixture is destroyed.
    precedent = DefinitSuiviTirage(&suivi);
    f.Show();
  }
  void TearDown() override {
    DefinitSuiviTirage(precedent);
    f.Unload();
    Langue = 1;
  }
  Suivi suivi;
  SuiviTirage* precedent = nullptr;
  FenetreCourbe f;
  // The colour of the sample's marks. The theoretical curve is drawn in another one, so counting
  // this green tells whether a sample was plotted.
  const tk::Colour vert = tk::QBColor(2);
};

TEST_F(SamplePlot, TheCurveAndItsHistogramThenTheSameSampleAgain) {
  Echantillon e;
  e.Trace(f);
  EXPECT_EQ(e.resultatCourbe, -1);
  EXPECT_EQ(e.resultatTirage, -1);
  EXPECT_EQ(e.disponible, -1);
  EXPECT_EQ(e.nouveaux, -1);
  EXPECT_EQ(NombreDernierTirage, 20000);
  EXPECT_EQ(e.classes, 200);
  // The range from -4 to 4 is 8 wide, and 200 classes make each 0.04 wide.
  EXPECT_DOUBLE_EQ(e.pas, 8.0 / 200);
  // The largest theoretical ordinate is returned: the normal's peak, or near it on the grid.
  EXPECT_NEAR(e.maxOrdonnee, 1 / std::sqrt(2 * 3.141592653589793), 1e-4);
  // The mean of 20000 standard normal values has a standard error of 1/√20000, about 0.007, so
  // 0.05 leaves some seven of them.
  EXPECT_LT(std::abs(e.moyenneTirage), 0.05);
  EXPECT_NEAR(e.ecartType, 1, 0.05);
  EXPECT_TRUE(tkt::Shown().empty());
  const int barres = Compte(f.Courbe.Image(), vert);
  EXPECT_GT(barres, 500);
  QDir().mkpath(DossierImages());
  f.Courbe.Image().save(QString(DossierImages()) + "/sample_plot.png");

  // An unchanged count of progress calls after the second Trace shows that no new run took place:
  // the size is the same and the sample is still available.
  const int runs = suivi.progressions;
  e.Trace(f);
  EXPECT_EQ(suivi.progressions, runs);
  EXPECT_EQ(e.resultatTirage, -1);
  // The same bars; the axis of the second drawing takes the green fill that the
  // bars left on the picture (the plotter keeps the surface's fill settings), one row of it.
  EXPECT_NEAR(Compte(f.Courbe.Image(), vert), barres, 400);
}

// A lognormal truncated below at 0 is the whole law: its sample is drawn,
// mean e^(1/2) and deviation sqrt((e - 1) e), closed forms.
TEST_F(SamplePlot, ALowerBoundWithoutAnInverseStillDrawsTheSample) {
  Echantillon e;
  e.transfo = "X=exp(V)";
  e.basEnForce = -1;
  e.D = 0;
  // The fixed seed makes the sample the same at every run; the call returns the former value,
  // which is put back right after the drawing.
  const int32_t horloge = FixeGraineHorloge(-4321);
  e.Trace(f);
  FixeGraineHorloge(horloge);
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_EQ(e.resultatTirage, -1);
  EXPECT_EQ(EtatDernierTirage, statut_loi::Succes);
  const double ecart = 2.1611974158950877;
  // The tolerance is four standard errors of the mean: 4 × 2.1612 / 141.42, about 0.061.
  EXPECT_NEAR(e.moyenneTirage, 1.6487212707001282, 4 * ecart / std::sqrt(20000));
  EXPECT_GT(Compte(f.Courbe.Image(), vert), 500);
}

TEST_F(SamplePlot, ACancelledRunDrawsNoSample) {
  Echantillon e;
  e.N = 12345;
  suivi.demande = -1;
  e.Trace(f);
  // Cancelling concerns the sample alone: the theoretical curve is still drawn, while the sample's
  // result stays 0 and no green pixel appears.
  EXPECT_EQ(e.resultatCourbe, -1);
  EXPECT_EQ(e.resultatTirage, 0);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_EQ(tkt::Shown()[0].text, "Tirage annulé");
  EXPECT_EQ(Compte(f.Courbe.Image(), vert), 0);
}

TEST_F(SamplePlot, AStoppedRunPlotsTheValuesDrawnSoFar) {
  Echantillon e;
  // The size must be well above one batch, or the run would be complete before the stop could
  // shorten it.
  e.N = 5000000;
  suivi.demande = 1;
  e.Trace(f);
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_LT(e.N, 5000000);
  EXPECT_EQ(tkt::Shown()[0].text, std::to_string(e.N) + " tirages");
  EXPECT_EQ(NombreDernierTirage, e.N);
  EXPECT_EQ(e.resultatTirage, -1);
  EXPECT_GT(Compte(f.Courbe.Image(), vert), 500);
}

TEST_F(SamplePlot, AStoredComplementAndAFixedScale) {
  Echantillon e;
  e.montre = 0;
  e.depuisStockees = -1;
  e.genre = 2;
  // Only the complement 1 - F is stored, over five points.
  e.stockees.assign(6, {});
  const double survie[] = {1, 0.9, 0.5, 0.1, 0};
  // Row 0 marks column 3 as filled and rows 1 to 5 hold its values. The ordinates must come back
  // as their complements: 0.9 at point 2 gives 1 - 0.9 = 0.1.
  e.stockees[0][3] = 1;
  for (int i = 1; i <= 5; ++i) e.stockees[static_cast<size_t>(i)][3] = survie[i - 1];
  e.Trace(f);
  EXPECT_EQ(e.resultatCourbe, -1);
  // Slot 0 plus five points; the assertion ends the test here rather than letting the loop index
  // past the end.
  ASSERT_EQ(e.ordonnees.size(), 6u);
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(e.ordonnees[static_cast<size_t>(i)], 1 - survie[i - 1]) << i;
  EXPECT_EQ(suivi.progressions, 0);

  // A given maximum fixes the scale and is kept.
  Echantillon d;
  d.montre = 0;
  // About twice the normal's peak of 0.399, so a maximum computed again from the curve could not
  // pass for the given one.
  d.maxOrdonnee = 0.8;
  d.Trace(f);
  EXPECT_EQ(d.maxOrdonnee, 0.8);
  EXPECT_EQ(d.resultatCourbe, -1);
}

TEST_F(SamplePlot, AnIntegerLawDrawsItsSampleAsCircles) {
  Echantillon e;
  e.code = "1B";
  e.zero = {0, 0};
  // Twenty trials of probability 0.3 give the mean 20 × 0.3 = 6 expected below; its standard error
  // over 20000 values is about 0.014.
  std::vector<double> p{0, 0.3}, n{0, 20};
  // Several parameters are references. The strings made from "" last until the end of this full
  // expression, hence for the whole call.
  e.Garde(TraceTirages({.DensRepartition = 1,
                        .Fenetre = f,
                        .Feuille = f.Courbe,
                        .DecDistri = 2,
                        .Declim = 2,
                        .ControleCache = f.Cache,
                        .Message = f.Message,
                        .Reglages = {.Tdis = e.code,
                                     .Transfo = "",
                                     .ValTransPuissance = 1,
                                     .Composantes = {e.poids, p, n, e.zero, e.zero, e.zero, e.zero, e.echelle},
                                     .TransPosition = 0,
                                     .TransEchelle = 1,
                                     .TronqueGauche = 0,
                                     .TronqueDroite = 0,
                                     .ProbaD = e.probaD,
                                     .ProbaDE = e.probaDE,
                                     .D = e.D,
                                     .E = e.E,
                                     .DisMinimum = -1e300,
                                     .DisMaximum = 1e300,
                                     .Minabscisse = 0,
                                     .Maxabscisse = 20,
                                     .Centre = 0},
                        .NomTirage = "",
                        .MontreTirage = -1,
                        .Etat = e.Etat()}));
  EXPECT_EQ(e.resultatCourbe, -1);
  EXPECT_EQ(e.resultatTirage, -1);
  EXPECT_TRUE(tkt::Shown().empty());
  EXPECT_NEAR(e.moyenneTirage, 6, 0.1);
  EXPECT_GT(Compte(f.Courbe.Image(), vert), 20);
}

TEST_F(SamplePlot, ALawWithoutSamplerSaysSoInItsLabel) {
  Echantillon e;
  e.code = "1BB1";
  e.N = 100;
  e.Trace(f);
  EXPECT_EQ(EtatDernierTirage, -2);
  // Calling back() on an empty list is undefined, so the test must end here if no box was shown.
  ASSERT_FALSE(tkt::Shown().empty());
  EXPECT_EQ(tkt::Shown().back().text, "Tirage non disponible pour cette distribution");
  EXPECT_EQ(f.Message.Caption(), "Tirage non disponible pour cette distribution");
  EXPECT_TRUE(f.Message.Visible());
  EXPECT_EQ(e.resultatTirage, 0);
}

// Each cause of a failed run is told after the error message, in the box and
// in the label, in both languages.
TEST_F(SamplePlot, AFailedRunTellsItsCause) {
  // The lambdas capture nothing, so they convert to plain function pointers; each one alters a
  // fresh Echantillon before its drawing.
  struct Cas {
    const char* nom;
    void (*prepare)(Echantillon&);
    int16_t etat;
    const char *francais, *anglais;
  };
  // The bound 5 lies beyond the range's end at 4, which leaves no interval to draw in. With one
  // value kept in 10000, the 100 wanted would need about a million tries, ten times the 100000
  // allowed. Bounds from 40 to 50 deviations above the mean catch practically no draw. The slash
  // in a/b makes the sample's file name point into a folder.
  const Cas cas[] = {
      {"bound above the range", [](Echantillon& e) { e.basEnForce = 1, e.D = 5; }, kTirageIntervalleVide,
       "Erreur Tirage : l'intervalle de troncature est vide ou hors de l'étendue tracée",
       "Error drawing: the truncation interval is empty or outside the plotted range"},
      // P(Z > 3.719016) = 1e-4: about 10 values kept in 100000 tries.
      {"narrow truncation", [](Echantillon& e) { e.basEnForce = 1, e.D = 3.719016, e.N = 100; }, kTirageTropEssais,
       "Erreur Tirage : trop d'essais, les bornes retiennent moins d'une valeur tirée sur 1000",
       "Error drawing: too many tries, the bounds keep fewer than one value drawn in 1000"},
      {"bounds beside the law", [](Echantillon& e) { e.D = 40, e.E = 50; }, kTirageAucuneValeurDansBornes,
       "Erreur Tirage : aucune des 10000 premières valeurs tirées n'est dans les bornes",
       "Error drawing: none of the first 10000 values drawn lies within the bounds"},
      {"file outside the folder", [](Echantillon& e) { e.nom = "a/b"; }, kTirageFichierImpossible,
       "Erreur Tirage : le fichier de l'échantillon ne peut être ouvert ou écrit : !Tirage-a/b.tmp",
       "Error drawing: the sample file cannot be opened or written: !Tirage-a/b.tmp"},
  };
  // A seed of its own: the tries of the narrow truncation are the same at every run.
  FixeGraineHorloge(-4321);
  for (const Cas& c : cas)
    for (int16_t langue : {0, 1}) {
      Langue = langue;
      // Without this, back() could return the message of the preceding case and hide a run that
      // showed none.
      tkt::Clear();
      Echantillon e;
      c.prepare(e);
      e.Trace(f);
      const std::string texte = langue == 0 ? c.francais : c.anglais;
      EXPECT_EQ(EtatDernierTirage, c.etat) << c.nom;
      ASSERT_FALSE(tkt::Shown().empty()) << c.nom;
      EXPECT_EQ(tkt::Shown().back().text, texte) << c.nom;
      EXPECT_EQ(f.Message.Caption(), texte) << c.nom;
      EXPECT_TRUE(f.Message.Visible()) << c.nom;
      EXPECT_EQ(e.resultatTirage, 0) << c.nom;
    }
  FixeGraineHorloge(0);
}

}  // namespace
