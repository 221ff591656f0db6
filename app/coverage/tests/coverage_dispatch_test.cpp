/*
 * Tests the dispatch of a coverage study in two ways. A recorder takes the place of the routines
 * and writes each call as a line of text, which is compared word for word with the expected
 * routine and arguments. The frequentist routines are then run for real and their miss
 * probabilities compared with a direct sum over the binomial counts, with closed forms or with
 * printed values. Where a study is prepared, PrepareDemande comes before CalculeCouverture,
 * because it rewrites the request that the second one reads.
 */
#include "app/coverage/coverage_dispatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"

namespace {

// Records each call as its routine and arguments.
class Enregistreur : public RoutinesCouverture {
 public:
  std::vector<std::string> appels;
  // Positions 0 and 3 are empty so that the menu positions and the method indices differ.
  std::vector<std::string> libelles{"", "un", "deux", "", "quatre"};
  // Returns three points and a fixed text whatever the request, and leaves the mean error
  // untouched.
  std::string UnEchantillon(int16_t Indicateur, const DemandeCouverture& d, std::vector<std::string>& L,
                            GrilleResultats& R, double&, AvisCalcul&, const Avancement&) override {
    // The model is written before Indicateur, so "un 4 -1" is the list mode of model 4.
    Note("un", d.Modele, Indicateur, d.alpha, d.methode, d.n1, d.n2, d.N, d.a, d.b, int16_t(d.fixe ? 1 : 0), d.valeur);
    L = libelles;
    R.assign(3, {0.01, 0.02});
    return "r";
  }
  std::string DeuxProportions(int16_t Parametre, GrilleResultats& R, double alpha, int16_t m, int32_t n1, int32_t n2,
                              double a, double b, double c, AvisCalcul&, const Avancement&) override {
    Note("deux", Parametre, alpha, m, n1, n2, a, b, c);
    R.assign(2, {0, 0});
    return "r";
  }
  std::string TableDeuxProportions(int16_t Plan, int32_t n1, int32_t n2, double a, double b, int16_t fixe,
                                   double valeur, double alpha, AvisCalcul&, const Avancement&) override {
    Note("table", Plan, n1, n2, a, b, fixe, valeur, alpha);
    return "r";
  }
  std::string RapportPoisson(std::vector<std::string>&, GrilleResultats&, double alpha, int16_t m, int32_t n1,
                             int32_t n2, double a, double b, double c, int16_t fixe, double valeur, AvisCalcul&,
                             const Avancement&) override {
    Note("poisson", alpha, m, n1, n2, a, b, c, fixe, valeur);
    return "r";
  }
  std::optional<QuestionCalcul> QuestionTableRapportPoisson(double n1, double n2, double a, double b) override {
    // Questions are kept apart from appels, so a test can tell a study that asked from one that
    // computed.
    questions.push_back({n1, n2, a, b});
    return question;
  }
  std::string TableRapportPoisson(double n1, double n2, double a, double b, double alphaTotal, AvisCalcul& avis,
                                  const Avancement&) override {
    Note("tablepoisson", n1, n2, a, b, alphaTotal);
    // A notice with a known text, to be found again in the study's result.
    avis.push_back(Avis::Simple("tilt"));
    return "r";
  }
  std::optional<QuestionCalcul> question;  // what the table asks first
  std::vector<std::array<double, 4>> questions;
  void ListeMethodes(int16_t Modele, int16_t Parametre, std::vector<std::string>& L) override {
    Note("liste", Modele, Parametre);
    L = libelles;
  }

 private:
  // Joins the name and the arguments with single spaces in the stream's default format: 2.0 is
  // written "2" and 0.025 stays "0.025", which is how the expected texts must be spelled.
  template <class... A>
  void Note(const char* nom, A... a) {
    std::ostringstream s;
    s << nom;
    ((s << ' ' << a), ...);
    appels.push_back(s.str());
  }
};

// One row of the table below: the inputs that vary and the text of the single call they must lead
// to. The sizes, c and the fixed value are the same for all rows and are set in the loop.
struct Cas {
  int16_t Modele, Plan, Parametre;
  bool grille, tailleVarie, groupe1;
  double a, b;
  const char* appel;
};

TEST(CoverageDispatch, RoutineAndArgumentsByModelDesignModeAndParameter) {
  // After "un" come the model, Indicateur, level, method, n1, n2, N, a, b, the fixed-value flag
  // and the value. The Poisson table receives 0.05, both tails of 0.025 together, and odds of 1
  // become 1 / (1 + 1) = 0.5.
  const Cas cas[] = {
      // Design mode, one group: the chosen group twice, every method at that point.
      {1, 0, 0, false, false, true, 0.3, 0.6, "un 1 0 0.025 1 20 20 100 0.3 0.3 0 0"},
      {1, 0, 0, false, false, false, 0.3, 0.6, "un 1 0 0.025 1 30 30 100 0.6 0.6 0 0"},
      {1, 1, 1, false, false, true, 0.3, 0.6, "table 1 20 30 0.3 0.6 0 0 0.025"},
      {1, 3, 3, false, false, true, 0.3, 0.6, "table 3 20 30 0.3 0.6 0 0 0.025"},
      // Odds in the boxes, proportions to the routine.
      {1, 4, 4, false, false, true, 1, 1, "table 4 20 30 0.5 0.5 0 0 0.025"},
      {2, 0, 1, false, false, true, 0.3, 0.6, "un 2 0 0.025 1 20 20 100 0.3 0.3 0 0"},
      {3, 0, 1, false, false, true, 2, 3, "un 3 0 0.025 1 20 20 100 2 2 0 0"},
      {3, 1, 1, false, false, true, 2, 3, "tablepoisson 20 30 2 3 0.05"},
      {4, 0, 1, false, false, true, 0.3, 0.6, "un 4 0 0.025 1 20 20 100 0.3 0.3 0 0"},
      // Grid mode: the parameter from a to b at one size, or the size from n1 to n2 at a.
      {1, 0, 1, true, false, true, 0.01, 0.99, "un 1 0 0.025 1 20 20 100 0.01 0.99 1 0.4"},
      {1, 0, 1, true, true, true, 0.2, 0.99, "un 1 0 0.025 1 20 30 100 0.2 0.2 1 0.4"},
      {1, 0, 2, true, false, true, 0.1, 0.9, "deux 2 0.025 1 20 30 0.1 0.9 0.7"},
      {1, 0, 3, true, false, true, -0.5, 0.5, "deux 3 0.025 1 20 30 -0.5 0.5 0.7"},
      {1, 0, 4, true, false, true, 0.5, 3, "deux 4 0.025 1 20 30 0.5 3 0.7"},
      // A design left at the difference does not stop the one-group grid.
      {1, 3, 1, true, false, true, 0.01, 0.99, "un 1 0 0.025 1 20 20 100 0.01 0.99 1 0.4"},
      {3, 0, 2, true, true, true, 1.5, 9, "poisson 0.025 1 20 30 1.5 1.5 0.7 1 0.4"},
      {3, 0, 0, true, false, true, 1, 5, "un 3 0 0.025 1 20 20 100 1 5 1 0.4"},
      // The fixed value rounded for the hypergeometric model.
      {4, 0, 1, true, false, true, 0.1, 0.9, "un 4 0 0.025 1 20 20 100 0.1 0.9 1 0"},
  };
  for (const Cas& c : cas) {
    Enregistreur e;
    DemandeCouverture d;
    d.Modele = c.Modele, d.Plan = c.Plan, d.Parametre = c.Parametre;
    d.grille = c.grille, d.tailleVarie = c.tailleVarie, d.groupe1 = c.groupe1;
    d.n1 = 20, d.n2 = 30, d.a = c.a, d.b = c.b, d.c = 0.7;
    // Set for every row, yet the design rows expect "0 0": the fixed value counts in grid mode
    // alone. The hypergeometric grid row expects 0.4 rounded to 0.
    d.fixe = true, d.valeur = 0.4;
    double debut = 0, fin = 0;
    PrepareDemande(d, debut, fin);
    const ResultatCouverture r = CalculeCouverture(d, e);
    // Stops here when the count is wrong, since the next line reads element 0.
    ASSERT_EQ(e.appels.size(), 1u) << c.appel;
    EXPECT_EQ(e.appels[0], c.appel);
    EXPECT_EQ(r.texte, "r");
    if (c.grille) {
      // The ends are compared with the row's own values, because PrepareDemande takes d by
      // reference and may change it.
      EXPECT_EQ(debut, c.tailleVarie ? 20 : c.a) << c.appel;
      EXPECT_EQ(fin, c.tailleVarie ? 30 : c.b) << c.appel;
    }
  }
}

// The Poisson rate-ratio table asks first: the question comes back alone,
// nothing computed, and the study confirmed runs without asking again; the
// routine's notices come back in the result.
TEST(CoverageDispatch, TheQuestionComesBeforeTheTable) {
  Enregistreur e;
  DemandeCouverture d;
  d.Modele = 3, d.Plan = 1, d.Parametre = 1, d.n1 = 1, d.n2 = 2, d.a = 900, d.b = 800;
  // No question is set yet, so the table is asked about and then runs in the same call.
  ResultatCouverture r = CalculeCouverture(d, e);
  EXPECT_EQ(r.texte, "r");
  EXPECT_EQ(r.avis, AvisCalcul{Avis::Simple("tilt")});
  EXPECT_FALSE(r.question);
  EXPECT_EQ(e.appels, std::vector<std::string>{"tablepoisson 1 2 900 800 0.05"});
  EXPECT_EQ(e.questions, (std::vector<std::array<double, 4>>{{1, 2, 900, 800}}));
  // Emptied so that the check below speaks for the second call alone.
  e.appels.clear();
  // The three numbers have no role here beyond coming back unchanged in the result.
  e.question = QuestionCalcul{5, 400, 292};
  r = CalculeCouverture(d, e);
  EXPECT_EQ(r.question, e.question);
  EXPECT_TRUE(r.texte.empty());
  EXPECT_TRUE(r.avis.empty());
  EXPECT_TRUE(e.appels.empty());
  d.confirme = true;
  r = CalculeCouverture(d, e);
  EXPECT_FALSE(r.question);
  EXPECT_EQ(r.texte, "r");
  EXPECT_EQ(r.avis, AvisCalcul{Avis::Simple("tilt")});
  // The first two calls each asked once; the confirmed one added nothing.
  EXPECT_EQ(e.questions.size(), 2u);
  // No other study asks.
  d.Plan = 0;
  CalculeCouverture(d, e);
  EXPECT_EQ(e.questions.size(), 2u);
}

TEST(CoverageDispatch, StrataAndCasesWithoutRoutine) {
  Enregistreur e;
  DemandeCouverture d;
  d.Modele = 3, d.Plan = 2, d.Parametre = 2;
  ResultatCouverture r = CalculeCouverture(d, e);
  EXPECT_TRUE(r.strates);
  EXPECT_TRUE(r.texte.empty());
  d.Modele = 2, d.Plan = 1, d.Parametre = 1;
  r = CalculeCouverture(d, e);
  EXPECT_FALSE(r.strates);
  // appels was never cleared, so this covers the strata study as well as the negative binomial
  // one.
  EXPECT_TRUE(e.appels.empty());
}

TEST(CoverageDispatch, MenuLabelsAndIndices) {
  Enregistreur e;
  AvisCalcul avis;
  const auto L = LibellesMethodes(1, 3, e, avis);
  ASSERT_TRUE(L);
  EXPECT_EQ(e.appels.back(), "liste 1 3");
  // The third menu position leads to method 4, since the empty label 3 takes no place in the menu.
  EXPECT_EQ(IndicesDesMethodes(*L), (std::vector<int16_t>{1, 2, 4}));
  LibellesMethodes(3, 2, e, avis);
  EXPECT_EQ(e.appels.back(), "liste 3 2");
  // List mode of the one-sample routines.
  LibellesMethodes(4, 1, e, avis);
  // Listing the labels still needs a complete request, so small fixed values are passed: level
  // 0.01, method 0, sizes of 2, a population of 4 and both ends at 0.5.
  EXPECT_EQ(e.appels.back(), "un 4 -1 0.01 0 2 2 4 0.5 0.5 0 0");
  EXPECT_FALSE(LibellesMethodes(3, 0, e, avis));
}

// phi appears when a equals b, and U when it is positive, with three decimals. The mean error is
// cut to four decimals, 0.0123456 giving 0.0123, and is left out for the Poisson model.
TEST(CoverageDispatch, HeadingOfTheOneGroupStudies) {
  EXPECT_EQ(FinTitreCouverture(1, 0.5, 0.5, 0.5, 20, 0.0123456, 0), "   phi = 0.5   n = 20  Erreur moyenne 0.0123");
  EXPECT_EQ(FinTitreCouverture(1, 0.1, 0.9, 0.1, 20, 0, 0.25), "   n = 20  Erreur moyenne 0   U = 0.250");
  EXPECT_EQ(FinTitreCouverture(3, 2, 2, 2, 7, 0, 0), "   phi = 2   n = 7");
}

// Brute force: every count 0..n with its binomial probability, the limits in
// closed form, the strict tests with the tolerance 1e-4 above 0.001.
constexpr double kZ = 1.959963984540054;  // the 0.975 normal quantile

// Works with logarithms of factorials, lgamma(n + 1) being log(n!), so that large n does not
// overflow. p must lie strictly between 0 and 1: at p = 0 the term 0 * log(0) would be NaN.
double Binomiale(int n, int x, double p) {
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(x + 1.0) - std::lgamma(n - x + 1.0) + x * std::log(p) +
                  (n - x) * std::log1p(-p));
}

// Adds up the probability of every count whose interval misses p, in the order of a grid point:
// lower limit above p first, upper limit below p second. For Wald with n = 20 and p = 0.5, x = 5
// gives an upper limit of 0.25 + 0.190 = 0.440, a miss, while x = 6 gives 0.501, so the second sum
// is P(X <= 5) = 0.0207.
std::array<double, 2> Erreurs(int n, double p, bool score) {
  std::array<double, 2> e{0, 0};
  // A limit beyond p by no more than this still counts as containing it.
  const double tol = p > 0.001 ? 1e-4 : 0;
  for (int x = 0; x <= n; ++x) {
    const double h = double(x) / n;
    double L, U;
    if (score) {
      const double z2 = kZ * kZ, centre = (x + z2 / 2) / (n + z2);
      const double demi = kZ * std::sqrt(double(n)) / (n + z2) * std::sqrt(h * (1 - h) + z2 / (4 * n));
      L = centre - demi, U = centre + demi;
    } else {
      // At x = 0 and x = n the half-width is 0 and the interval shrinks to the point h, so these
      // counts miss nearly every p.
      const double demi = kZ * std::sqrt(h * (1 - h) / n);
      L = h - demi, U = h + demi;
    }
    const double pr = Binomiale(n, x, p);
    if (L - p > tol) e[0] += pr;
    if (-tol > U - p) e[1] += pr;
  }
  return e;
}

class CoverageAgainstBruteForce : public ::testing::Test {
 protected:
  // The library folders have to be set before a test calls the routines.
  void SetUp() override {
    SetSfcoreFolder(TARVO_BIN_DIR);
    SetElemfnFolder(TARVO_BIN_DIR);
  }
  // d is taken by value, so the changes made by PrepareDemande do not reach the caller's request.
  ResultatCouverture Calcule(DemandeCouverture d) {
    double debut = 0, fin = 0;
    PrepareDemande(d, debut, fin);
    return CalculeCouverture(d, RoutinesFrequentistes());
  }
};

TEST_F(CoverageAgainstBruteForce, DesignModeWaldRow) {
  DemandeCouverture d;
  d.n1 = 20, d.a = 0.5;
  const ResultatCouverture r = Calcule(d);
  // P(X <= 5) = 0.0206947 for n 20, phi 0.5, on each side.
  EXPECT_NE(r.texte.find("0.0414 | 0.0207 - 0.0207 === 0.9586 | 0.9793 - 0.9793\tWald\r\n"), std::string::npos)
      << r.texte;
}

TEST_F(CoverageAgainstBruteForce, GridOfWaldAndScore) {
  // Method 23 is compared with the Wald limits and 19 with the score limits.
  for (int16_t methode : {23, 19}) {
    DemandeCouverture d;
    d.grille = true, d.methode = methode, d.n1 = 10, d.a = 0.01, d.b = 0.99;
    const ResultatCouverture r = Calcule(d);
    ASSERT_EQ(r.grille.size(), 501u);
    for (size_t k = 0; k < 501; ++k) {
      // The same abscissa as point k of the routine's grid: 501 points, hence 500 steps from 0.01
      // to 0.99.
      const double p = 0.01 + 0.98 * double(k) / 500;
      const auto e = Erreurs(10, p, methode == 19);
      EXPECT_NEAR(r.grille[k][0], e[0], 2e-6) << methode << " " << p;
      EXPECT_NEAR(r.grille[k][1], e[1], 2e-6) << methode << " " << p;
    }
  }
}

// With one trial the intervals are [0, 0.975] for x = 0 and [0.025, 1] for x = 1. Below 0.025 only
// x = 0 covers p, with probability 1 - p; above 0.975 only x = 1 does, with probability p; in
// between both do.
TEST_F(CoverageAgainstBruteForce, ClopperPearsonWithOneTrial) {
  DemandeCouverture d;
  d.grille = true, d.methode = 8, d.n1 = 1, d.a = 0.01, d.b = 0.99;
  const ResultatCouverture r = Calcule(d);
  ASSERT_EQ(r.grille.size(), 501u);
  for (size_t k = 0; k < 501; ++k) {
    const double p = 0.01 + 0.98 * double(k) / 500;
    // The coverage jumps at these two limits, where the tolerance decides the side, so points
    // close to them are skipped.
    if (std::abs(p - 0.025) < 1e-3 || std::abs(p - 0.975) < 1e-3) continue;
    // The two miss probabilities can add up to slightly more than 1 by rounding; the cap keeps the
    // coverage from going below 0.
    const double couverture = 1 - std::min(r.grille[k][0] + r.grille[k][1], 1.0);
    const double attendue = p < 0.025 ? 1 - p : p > 0.975 ? p : 1;
    EXPECT_NEAR(couverture, attendue, 1e-9) << p;
  }
}

TEST_F(CoverageAgainstBruteForce, WaldAsTheSizeGrows) {
  DemandeCouverture d;
  // The size runs from 30 to 98 at the fixed value 0.2, so the first point is n = 30 and the last
  // n = 98.
  d.grille = true, d.tailleVarie = true, d.methode = 23, d.n1 = 30, d.n2 = 98, d.a = 0.2;
  const ResultatCouverture r = Calcule(d);
  ASSERT_GE(r.grille.size(), 2u);
  auto couverture = [&](size_t k) { return 1 - std::min(r.grille[k][0] + r.grille[k][1], 1.0); };
  // Brown, Cai and DasGupta (2001) print 0.946 and 0.928.
  EXPECT_NEAR(couverture(0), 0.9463, 5e-5);
  EXPECT_NEAR(couverture(r.grille.size() - 1), 0.9281, 5e-5);
  // The last size is also checked against the direct sum, to a finer tolerance than the printed
  // figures allow.
  const auto e = Erreurs(98, 0.2, false);
  EXPECT_NEAR(couverture(r.grille.size() - 1), 1 - e[0] - e[1], 2e-6);
}

}  // namespace
