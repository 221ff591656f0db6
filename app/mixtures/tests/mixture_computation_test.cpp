// Reference values were computed with mpmath at 30 digits (betainc, ncdf and
// findroot for the quantiles, closed forms for the moments and for the
// posterior weights B(a1, b1)/B(a0, b0) and the normal marginal likelihoods),
// then rounded to the 6 decimals the list shows.
#include "app/mixtures/mixture_computation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/texts/interface_words.h"

namespace {

// The comma expressions set both library folders during static initialisation, before any test
// runs; the constant itself only carries the calls.
const bool kLibraries = (SetSfcoreFolder(TARVO_BIN_DIR), SetElemfnFolder(TARVO_BIN_DIR), true);

// A typed row in short form; Entrees adds the choisie flag.
struct Ligne {
  double poids, p1, p2;
};

// Shares its name with the class under test without a clash, since each sits in the unnamed
// namespace of its own source file.
class Calcul : public ::testing::Test {
 protected:
  // Langue is global, so it is reset before each test; otherwise the English test would change the
  // words expected by those after it.
  void SetUp() override { Langue = 0; }

  // Single-distribution mode on row 1 unless more rows are given (mixture).
  static EntreesMelange Entrees(const std::string& famille, std::vector<Ligne> lignes, bool donnees, double x1 = 0,
                                double x2 = 0) {
    EntreesMelange e;
    e.Famille = famille;
    e.CodeInitiale = famille == "n" ? "nor" : (famille == "g" || famille == "p" ? "Gamma" : "Bet");
    // Ten rows always exist and only the given ones are chosen, so an empty list means no
    // component rather than no row.
    e.lignes.assign(10, LigneComposante{});
    for (size_t k = 0; k < lignes.size(); ++k) e.lignes[k] = {true, lignes[k].poids, lignes[k].p1, lignes[k].p2};
    e.x1 = x1;
    e.x2 = x2;
    e.Donnees = donnees;
    // The prior curve is asked for by default; the reference posterior stays off until a test sets
    // it.
    e.Initiale = true;
    e.Decimales = 6;
    e.NombreDecimales = 6;
    // The captions carry "&" marks and a lower-case start, so the expected lines also check that
    // the mark is removed and the first letter raised.
    e.LibelleFinale = "initiale/&Finale";
    // Its first 11 characters end at "Ve", which is where the predictive heading is cut.
    e.LibellePrediction = "prédicti&Ve n =";
    e.LibelleDonnees = "&Données";
    e.LibelleParametre1 = "1";
    e.LibelleParametre2 = "0";
    e.LibelleJeffreys = "finale / initiale &Bêta(1/2,1/2)";
    e.LibelleImpropre = "initiale impropre";
    e.LibelleMoyenne = "moyenne";
    e.LibelleEcartType = "écart-type";
    return e;
  }
  // Compares whole lines, so blanks and decimals count.
  static bool Liste(const ResultatsMelange& r, const std::string& ligne) {
    return std::find(r.lignes.begin(), r.lignes.end(), ligne) != r.lignes.end();
  }
  // An absent line gives lignes.size(), which is why an index built on it is checked before it is
  // used.
  static size_t Position(const ResultatsMelange& r, const std::string& ligne) {
    return size_t(std::find(r.lignes.begin(), r.lignes.end(), ligne) - r.lignes.begin());
  }
  // Searching backwards from position 0 can match only at the start of the line, so this counts
  // prefixes.
  static int Commencant(const ResultatsMelange& r, const std::string& debut) {
    return int(std::count_if(r.lignes.begin(), r.lignes.end(),
                             [&](const std::string& l) { return l.rfind(debut, 0) == 0; }));
  }
};

TEST_F(Calcul, BetaPosteriorWithItsDataMomentsQuantilesAndIntervals) {
  const ResultatsMelange r = CalculeMelange(Entrees("b", {{1, 1, 1}}, true, 7, 3));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  EXPECT_EQ(r.lignes[0], "Initiale/finale ...");
  const size_t donnees = Position(r, "Données:");
  ASSERT_LT(donnees + 2, r.lignes.size());
  // Beta data are shown with at most 6 decimals, hence 7 and not 7.000000.
  EXPECT_EQ(r.lignes[donnees + 1], "      1 -> 7");
  EXPECT_EQ(r.lignes[donnees + 2], "      0 -> 3");
  EXPECT_EQ(r.lignes[donnees + 3], "Finale");
  EXPECT_LT(Position(r, "Initiale"), donnees);
  // Beta(8, 4), after the prior's block.
  for (const char* l : {"      moyenne 0.666667", "      écart-type 0.130744", "      variance 0.017094",
                        "      assymétrie  -0.364216", "      aplatissement 2.785714", "      médiane  0.676196",
                        "      quartiles 0.579529 0.763597", "        90% [0.435626,0.864925]",
                        "        95% [0.390257,0.890737]", "        99% [0.306717,0.931161]"})
    EXPECT_GT(Position(r, l), donnees) << l;
  // Beta(1, 1) has no skewness line but a kurtosis line of 1.8.
  EXPECT_LT(Position(r, "      aplatissement 1.800000"), donnees);
  // Only the posterior has one, since the uniform prior is symmetric.
  EXPECT_EQ(Commencant(r, "      assymétrie"), 1);
  // One heading for the prior's block and one for the posterior's.
  EXPECT_EQ(Commencant(r, "      intervalle "), 2);
  // One component: weight 1, listed without a prefix.
  EXPECT_EQ(Commencant(r, "   <"), 0);
  ASSERT_EQ(r.courbes.size(), 2u);
  EXPECT_EQ(r.couleurs, (std::vector<int32_t>{kCouleurInitiale, kCouleurFinale}));
  // Beta(1, 1) with 7 and 3 becomes Beta(8, 4). The posterior is the summary whenever it is
  // available beside the prior.
  EXPECT_EQ(r.resume.Param1[1], 8);
  EXPECT_EQ(r.resume.Param2[1], 4);
  EXPECT_EQ(r.resume.Poids[1], 1);
  EXPECT_EQ(r.Moy, "0.666667");
  EXPECT_EQ(r.Ety, "0.130744");
  EXPECT_EQ(r.couleurMoments, kCouleurFinale);
  EXPECT_EQ(r.supportMin, 0);
  EXPECT_EQ(r.supportMax, 1);
}

TEST_F(Calcul, SymmetricBetaListsKurtosisWithoutSkewness) {
  const ResultatsMelange r = CalculeMelange(Entrees("b", {{1, 5, 5}}, false));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // For Beta(a, a) the kurtosis is 3 - 6/(2a + 3), here 3 - 6/13.
  EXPECT_TRUE(Liste(r, "      aplatissement 2.538462"));
  EXPECT_EQ(Commencant(r, "      assymétrie"), 0);
  // Without data there is neither a posterior nor a reference, so the data lines are left out too.
  EXPECT_EQ(Commencant(r, "Données"), 0);
  ASSERT_EQ(r.courbes.size(), 1u);
  EXPECT_EQ(r.couleurMoments, kCouleurInitiale);
}

TEST_F(Calcul, BetaMixtureReweightsByTheMarginalLikelihood) {
  const ResultatsMelange r = CalculeMelange(Entrees("b", {{1, 1, 1}, {1, 10, 10}}, true, 3, 7));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Both prior weights normalise to 0.5, so the likelihoods decide: B(4, 8)/B(1, 1) = 1/1320,
  // about 0.000758, against B(13, 17)/B(10, 10), about 0.001047. Dividing by their sum gives
  // 0.4198 and 0.5802.
  EXPECT_NEAR(r.resume.Poids[1], 0.419786016123715, 1e-12);
  EXPECT_NEAR(r.resume.Poids[2], 0.580213983876285, 1e-12);
  EXPECT_EQ(Commencant(r, "   <0.419786>"), 1);
  EXPECT_EQ(Commencant(r, "   <0.580214>"), 1);
  EXPECT_EQ(Commencant(r, "   <0.500000>"), 2);  // the normalised prior weights
  // The component means 4/12 and 13/30 weighted by 0.419786 and 0.580214.
  EXPECT_EQ(r.Moy, "0.391355");
  EXPECT_EQ(r.Ety, "0.119195");
  // The prior's block comes first and has its own median and intervals, so the position tells the
  // two blocks apart.
  const size_t finale = Position(r, "Finale");
  EXPECT_GT(Position(r, "      médiane  0.398304"), finale);
  EXPECT_GT(Position(r, "        95% [0.142690,0.610360]"), finale);
}

TEST_F(Calcul, NormalMixtureWithKnownSamplingDeviation) {
  EntreesMelange e = Entrees("n", {{1, 0, 1}, {1, 3, 1}}, true, 2, 0.5);
  // The data captions now match the moment captions; the "->" still tells a data line from a
  // moment line.
  e.LibelleParametre1 = "moyenne";
  e.LibelleParametre2 = "écart-type";
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Prior precision 1 and data precision 1/0.25 = 4 add to 5: (0 + 8)/5 = 1.6 and (3 + 8)/5 = 2.2,
  // both with deviation 1/sqrt(5).
  EXPECT_NEAR(r.resume.Position[1], 1.6, 1e-14);
  EXPECT_NEAR(r.resume.Position[2], 2.2, 1e-14);
  EXPECT_NEAR(r.resume.Echelle[1], 0.447213595499958, 1e-14);
  // The log weights differ by 1.2 in favour of the component at 3, so the first weight is
  // exp(-1.2)/(1 + exp(-1.2)).
  EXPECT_NEAR(r.resume.Poids[1], 0.231475216500982, 1e-12);
  EXPECT_NEAR(r.resume.Poids[2], 0.768524783499018, 1e-12);
  EXPECT_EQ(r.Moy, "2.061115");
  EXPECT_EQ(r.Ety, "0.513850");
  EXPECT_TRUE(Liste(r, "      médiane  2.077843"));
  EXPECT_TRUE(Liste(r, "        95% [1.013308,3.026364]"));
  // Not a beta: the data show D decimals.
  EXPECT_TRUE(Liste(r, "      moyenne -> 2.000000"));
  EXPECT_EQ(r.supportMin, -1e100);
}

// The same typed pair (2, 3) means rate 2 and shape 3 for "p" but shape 2 and scale 3 for "g", so
// the two cases also pin the order in which the row is read.
TEST_F(Calcul, GammaPosteriorsOfPoissonAndGammaSampling) {
  struct Cas {
    const char* famille;
    Ligne prior;
    double x1, x2, forme, echelle;
    const char *moyenne, *ecart;
  };
  // Gamma(13, 1/7); Gamma(7, 1/(1/3 + 10)) = Gamma(7, 3/31).
  const Cas cas[] = {{"p", {1, 2, 3}, 5, 10, 13, 1.0 / 7, "1.857143", "0.515079"},
                     {"g", {1, 2, 3}, 5, 0.1, 7, 3.0 / 31, "0.677419", "0.256040"}};
  for (const Cas& c : cas) {
    const ResultatsMelange r = CalculeMelange(Entrees(c.famille, {c.prior}, true, c.x1, c.x2));
    ASSERT_EQ(r.fin, FinMelange::Dessin) << c.famille;
    EXPECT_EQ(r.resume.Poids[1], 1) << c.famille;
    // The shape gains x2 for "p" (3 + 10) and x1 for "g" (2 + 5), exact sums that allow an
    // equality test.
    EXPECT_EQ(r.resume.Param2[1], c.forme) << c.famille;
    EXPECT_NEAR(r.resume.Echelle[1], c.echelle, 1e-15) << c.famille;
    EXPECT_EQ(r.Moy, c.moyenne) << c.famille;
    EXPECT_EQ(r.Ety, c.ecart) << c.famille;
    EXPECT_EQ(r.supportMax, 1e100) << c.famille;
  }
  // The Poisson prior's rate n = 2 is drawn as the scale 1/2.
  const ResultatsMelange r = CalculeMelange(Entrees("p", {{1, 2, 3}}, true, 5, 10));
  // The inversion takes place after the posterior is formed, so the curve shows a scale while the
  // update used the rate.
  EXPECT_EQ(r.courbes[0].Echelle[1], 0.5);
}

TEST_F(Calcul, BinomialPredictiveIsTheBetaBinomialOfThePosterior) {
  EntreesMelange e = Entrees("b", {{1, 1, 1}}, true, 3, 7);
  e.TypeFinale = 1;
  // LibelleFinale holds the caption of the selected option, so choosing the predictive means
  // changing it together with TypeFinale.
  e.LibelleFinale = e.LibellePrediction;
  e.NSupplement = 10;
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // m is appended to the uncut caption in the title, while the block heading below uses the cut
  // one.
  EXPECT_EQ(r.lignes[0], "Prédictive n = 10 ...");
  // Only the summarised column is listed in predictive mode, so the prior gets no block.
  EXPECT_EQ(Commencant(r, "Prédictive|"), 1);
  EXPECT_TRUE(Liste(r, "Prédictive|Finale"));
  EXPECT_EQ(r.resume.Code, "1BB");
  // The posterior parameters 1 + 3 and 1 + 7 carry over unchanged; the number of future
  // observations goes into Param3 and also bounds the support.
  EXPECT_EQ(r.resume.Param1[1], 4);
  EXPECT_EQ(r.resume.Param2[1], 8);
  EXPECT_EQ(r.resume.Param3[1], 10);
  EXPECT_EQ(r.supportMax, 10);
  // m a/(a + b) = 10 * 4/12.
  EXPECT_EQ(r.Moy, "3.333333");
  ASSERT_EQ(r.courbes.size(), 1u);
  // The one curve left takes the colour of the column it was built from.
  EXPECT_EQ(r.couleurs[0], kCouleurFinale);
  EXPECT_EQ(r.couleurMoments, kCouleurFinale);
}

TEST_F(Calcul, ImproperAndUnusablePriors) {
  // Beta(0, 2): updated, not drawn.
  ResultatsMelange r = CalculeMelange(Entrees("b", {{1, 0, 2}}, true, 3, 7));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // A zero first parameter only withholds the prior's curve; the improper mark is kept for priors
  // that cannot be used.
  EXPECT_FALSE(r.impropre);
  ASSERT_EQ(r.courbes.size(), 1u);
  EXPECT_EQ(r.couleurs[0], kCouleurFinale);
  // 0 + 3 and 2 + 7: a single component is updated without evaluating its likelihood.
  EXPECT_EQ(r.resume.Param1[1], 3);
  EXPECT_EQ(r.resume.Param2[1], 9);

  // Beta(2, 0): no posterior; the reference posterior alone with the improper line.
  EntreesMelange e = Entrees("b", {{1, 2, 0}}, true, 3, 7);
  // Both flags are needed here, because outside the predictive the reference is computed only when
  // its option is visible.
  e.Jeffreys = e.JeffreysVisible = true;
  r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  EXPECT_TRUE(r.impropre);
  EXPECT_EQ(r.lignes[1], "--- initiale impropre ---");
  EXPECT_FALSE(Liste(r, "Finale"));
  // The tutor window lists the prior's block only for a usable prior.
  EXPECT_FALSE(Liste(r, "Initiale"));
  EXPECT_TRUE(Liste(r, "Finale / initiale bêta(1/2,1/2):"));
  EXPECT_EQ(r.couleurs, std::vector<int32_t>{kCouleurReference});
  // The reference depends on the data alone: 3 + 0.5, whatever the row holds.
  EXPECT_EQ(r.resume.Param1[1], 3.5);

  // Without it nothing is drawn nor listed.
  e.Jeffreys = false;
  r = CalculeMelange(e);
  // No curve is counted, so the computation stops before the list is started. The improper mark
  // was set earlier and survives.
  EXPECT_EQ(r.fin, FinMelange::SansCourbe);
  EXPECT_TRUE(r.lignes.empty());
  EXPECT_TRUE(r.impropre);
}

TEST_F(Calcul, NoComponentChosenDrawsTheReferencePosteriorAlone) {
  EntreesMelange e = Entrees("b", {}, true, 3, 7);
  e.Jeffreys = e.JeffreysVisible = true;
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  EXPECT_TRUE(r.impropre);
  EXPECT_EQ(r.lignes[1], "--- initiale impropre ---");
  ASSERT_EQ(r.courbes.size(), 1u);
  // The reference supplies the single component that the rows did not.
  EXPECT_EQ(r.resume.K(), 1);
  // 7 + 0.5, from the second data value.
  EXPECT_EQ(r.resume.Param2[1], 7.5);
  EXPECT_EQ(r.couleurMoments, kCouleurReference);
  // The vector still has an element for each of the ten rows and the unused element 0, none of
  // them -1.
  EXPECT_TRUE(std::all_of(r.ComposantesChoisies.begin(), r.ComposantesChoisies.end(),
                          [](int16_t c) { return c == 0; }));
}

TEST_F(Calcul, PriorAndReferenceWithoutPosteriorSummariseTheReference) {
  // A negative prior scale forms no gamma posterior.
  EntreesMelange e = Entrees("g", {{1, 2, -3}}, true, 5, 0.1);
  e.Jeffreys = e.JeffreysVisible = true;
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // A scale of -3 is not zero, so the prior counts as usable and stays curve 1. The update stops
  // before counting a curve, which leaves second place to the reference.
  EXPECT_EQ(r.couleurs, (std::vector<int32_t>{kCouleurInitiale, kCouleurReference}));
  EXPECT_EQ(r.resume.Param2[1], 5);
  EXPECT_EQ(r.resume.Echelle[1], 0.1);
  // Shape 5 times scale 0.1: the second curve is summarised when there is no posterior.
  EXPECT_EQ(r.Moy, "0.500000");
  EXPECT_EQ(r.couleurMoments, kCouleurReference);
}

TEST_F(Calcul, NormalWeightsOutsideTheRangeOfExpAndZeroWeights) {
  // Log weights far below -744.44: the end step with nothing drawn.
  ResultatsMelange r = CalculeMelange(Entrees("n", {{1, 0, 0.01}, {1, 100, 0.01}}, true, 50, 0.01));
  // Each component lies 50 from the observation with both deviations at 0.01, so its log weight is
  // about -6.25 million.
  EXPECT_EQ(r.fin, FinMelange::SansCourbe);
  EXPECT_TRUE(r.lignes.empty());
  // The logarithm of a zero weight is a run-time fault.
  r = CalculeMelange(Entrees("n", {{0, 0, 1}, {1, 3, 1}}, true, 2, 0.5));
  // The normal update takes the logarithm of the prior weight, which raises an error that ends as
  // Faute.
  EXPECT_EQ(r.fin, FinMelange::Faute);
  // Among betas a zero weight keeps its component out of the posterior.
  r = CalculeMelange(Entrees("b", {{0, 1, 1}, {1, 10, 10}}, true, 3, 7));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // The beta update multiplies by the prior weight instead, so zero stays zero and the other
  // component takes all the weight.
  EXPECT_EQ(r.resume.Poids[1], 0);
  EXPECT_EQ(r.resume.Poids[2], 1);
  // The remaining weight is exactly 1 and gets no prefix, while the component of weight zero is
  // not listed at all.
  EXPECT_EQ(Commencant(r, "   <"), 0);
}

TEST_F(Calcul, SeveralCurvesRangeReachesZero) {
  const ResultatsMelange r = CalculeMelange(Entrees("n", {{1, -10, 1}}, true, -10, 1));
  ASSERT_EQ(r.courbes.size(), 2u);
  EXPECT_LT(r.AbscisseMin, -12);
  // Both curves lie around -10, but the upper end starts at 0 and is only ever raised when several
  // curves are drawn.
  EXPECT_EQ(r.AbscisseMax, 0);
}

TEST_F(Calcul, EnglishLabels) {
  // Only the built-in words follow Langue; the captions come from the inputs, so the test
  // translates those itself.
  Langue = 1;
  EntreesMelange e = Entrees("b", {{1, 1, 1}}, true, 7, 3);
  e.LibelleFinale = "prior/&Posterior";
  e.LibelleDonnees = "&Data";
  e.LibelleMoyenne = "mean";
  e.LibelleEcartType = "standard deviation";
  const ResultatsMelange r = CalculeMelange(e);
  EXPECT_EQ(r.lignes[0], "Prior/posterior ...");
  // "skewness " carries its own trailing blank and shows two before the value; "median" has none
  // and shows one.
  for (const char* l : {"Data:", "Prior", "Posterior", "      mean 0.666667", "      skewness  -0.364216",
                        "      kurtosis 2.785714", "      median 0.676196", "      interval "})
    EXPECT_TRUE(Liste(r, l)) << l;
}

// The proportion mixture window's variant of the same computation.
class CalculProportion : public Calcul {
 protected:
  static EntreesMelange Prop(const std::string& famille, std::vector<Ligne> lignes, bool donnees, double x1 = 0,
                             double x2 = 0) {
    EntreesMelange e = Entrees(famille, std::move(lignes), donnees, x1, x2);
    // Selects the proportion window's rules, with the inputs otherwise the same as the tutor's.
    e.Genre = 1;
    // For this family the row is typed as n and then S, and the data captions follow that order.
    if (famille == "p") {
      e.LibelleParametre1 = "n";
      e.LibelleParametre2 = "S (somme)";
    }
    return e;
  }
};

TEST_F(CalculProportion, BetaPosteriorBlocksHeadedByTheSeparator) {
  const ResultatsMelange r = CalculeMelange(Prop("b", {{1, 1, 1}}, true, 7, 3));
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Headings start with the separator because the prediction label stays empty outside predictive
  // mode.
  const size_t initiale = Position(r, " | Initiale"), donnees = Position(r, "Données:");
  ASSERT_LT(donnees + 3, r.lignes.size());
  EXPECT_LT(initiale, donnees);
  EXPECT_EQ(r.lignes[donnees + 1], "      1 -> 7");
  EXPECT_EQ(r.lignes[donnees + 2], "      0 -> 3");
  EXPECT_EQ(r.lignes[donnees + 3], " | Finale");
  // Beta(8, 4); mpmath: mean 2/3, sd sqrt(32/1872), quantiles by findroot on betainc.
  for (const char* l : {"      moyenne 0.666667", "      écart-type 0.130744", "      médiane  0.676196",
                        "      quartiles 0.579529 0.763597", "        95% [0.390257,0.890737]"})
    EXPECT_GT(Position(r, l), donnees) << l;
  ASSERT_EQ(r.courbes.size(), 2u);
  EXPECT_EQ(r.resume.Param1[1], 8);
  EXPECT_EQ(r.resume.Param2[1], 4);
  EXPECT_FALSE(r.impropre);
}

TEST_F(CalculProportion, ZeroWeightAmongSeveralRowsEndsWithNothing) {
  const ResultatsMelange r = CalculeMelange(Prop("b", {{1, 1, 1}, {0, 2, 2}}, true, 7, 3));
  // Reading the rows stops at the zero weight, before validation, so the outcome keeps its
  // starting value and nothing is added to the results.
  EXPECT_EQ(r.fin, FinMelange::SansCourbe);
  EXPECT_TRUE(r.lignes.empty());
  EXPECT_TRUE(r.courbes.empty());
  // One row alone takes the weight 1.
  EXPECT_EQ(CalculeMelange(Prop("b", {{0, 1, 1}}, false)).fin, FinMelange::Dessin);
}

TEST_F(CalculProportion, ZeroParameterLeavesTheReferencePosteriorAlone) {
  EntreesMelange e = Prop("b", {{1, 0, 2}}, true, 7, 3);
  e.Jeffreys = e.JeffreysVisible = true;
  ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Here the zero first parameter already makes the prior unusable, unlike in the tutor window,
  // where Beta(0, 2) is updated.
  EXPECT_TRUE(r.impropre);
  ASSERT_EQ(r.courbes.size(), 1u);
  EXPECT_EQ(r.couleurs[0], kCouleurReference);
  EXPECT_EQ(r.resume.Param1[1], 7.5);
  EXPECT_EQ(r.resume.Param2[1], 3.5);
  // The prior's block is listed even though it is unusable, and it comes before the reference's.
  EXPECT_LT(Position(r, " | Initiale"), Position(r, " | Finale / initiale bêta(1/2,1/2):"));
  // The line announcing an improper prior belongs to the tutor window; this one only sets the
  // mark.
  EXPECT_EQ(Commencant(r, "---"), 0);
  // The single match is the reference's heading, which begins with the same word; a posterior
  // would make it two.
  EXPECT_EQ(Commencant(r, " | Finale"), 1);
  // Without the reference posterior no curve results: a fault, nothing listed.
  e.Jeffreys = false;
  r = CalculeMelange(e);
  // The tutor window ends the same situation with SansCourbe.
  EXPECT_EQ(r.fin, FinMelange::Faute);
  EXPECT_TRUE(r.lignes.empty());
}

TEST_F(CalculProportion, NoDataAndNoPriorCurveIsAFault) {
  EntreesMelange e = Prop("b", {{1, 2, 3}}, false);
  e.Initiale = false;
  const ResultatsMelange r = CalculeMelange(e);
  // The prior is usable, but it is not asked for and there are no data to update it, so no curve
  // is counted.
  EXPECT_EQ(r.fin, FinMelange::Faute);
  EXPECT_TRUE(r.lignes.empty());
}

TEST_F(CalculProportion, NegativeBinomialReferencePosterior) {
  EntreesMelange e = Prop("bn", {{1, 1, 1}}, true, 4, 6);
  e.Jeffreys = e.JeffreysVisible = true;
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Prior, posterior and reference in that order, which puts the reference at element 2.
  ASSERT_EQ(r.courbes.size(), 3u);
  // The reference takes the first data value as it is and adds a half only to the second.
  EXPECT_EQ(r.courbes[2].Param1[1], 4);
  EXPECT_EQ(r.courbes[2].Param2[1], 6.5);
  EXPECT_TRUE(Liste(r, "      1 -> 4"));
  EXPECT_TRUE(Liste(r, "      0 -> 6"));
}

TEST_F(CalculProportion, PoissonPosteriorAndItsPredictive) {
  EntreesMelange e = Prop("p", {{1, 2, 3}}, true, 10, 25);
  ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  // Gamma(28, 1/12); mpmath: mean 28/12, sd sqrt(28)/12, median by findroot on gammainc.
  EXPECT_EQ(r.resume.Param2[1], 28);
  // Rates add, 2 + 10 = 12, and the result is kept as a scale; the shape is 3 + 25.
  EXPECT_DOUBLE_EQ(r.resume.Echelle[1], 1.0 / 12);
  EXPECT_EQ(r.Moy, "2.333333");
  EXPECT_EQ(r.Ety, "0.440959");
  EXPECT_GT(Position(r, "      médiane  2.305615"), Position(r, " | Finale"));
  // Only beta data drop their trailing zeros, so n shows all 6 decimals here.
  EXPECT_TRUE(Liste(r, "      n -> 10.000000"));
  e.TypeFinale = 1;
  e.LibelleFinale = e.LibellePrediction;
  e.NSupplement = 5;
  r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  EXPECT_EQ(r.resume.Code, "1BN1");
  // 1 - m/(m + rate) with m = 5 and the posterior rate 12.
  EXPECT_DOUBLE_EQ(r.resume.Param1[1], 12.0 / 17);
  EXPECT_EQ(r.resume.Param2[1], 28);
  EXPECT_EQ(r.Moy, "11.666667");  // r (1 - p) / p = 28 * 5 / 12
  // This window puts blanks around the separator, where the tutor writes "Prédictive|Finale".
  EXPECT_TRUE(Liste(r, "Prédictive | Finale"));
}

TEST_F(CalculProportion, MissingMeanLeavesThePanelBlank) {
  // A beta-negative-binomial from Beta(0.5, 1): b = 1 gives no mean.
  EntreesMelange e = Prop("bn", {{1, 0.5, 1}}, false);
  e.TypeFinale = 1;
  e.NSupplement = 2;
  const ResultatsMelange r = CalculeMelange(e);
  ASSERT_EQ(r.fin, FinMelange::Dessin);
  EXPECT_EQ(r.resume.Code, "1BBN2");
  // A missing moment is left blank in this window; the tutor would show "/".
  EXPECT_EQ(r.Moy, "");
  EXPECT_EQ(r.MoyTag, "");
  EXPECT_EQ(r.Ety, "");
}

}  // namespace
