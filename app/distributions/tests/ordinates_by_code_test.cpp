#include "app/distributions/evaluation/ordinates_by_code.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/jbeta.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/support/number_display.h"
#include "built_libraries.h"
#include "testing/temporary_folder.h"

namespace {

// References are closed forms written here: the normal density and Φ through
// std::erfc, the exponential and gamma densities, Poisson sums.
double phi(double x) { return std::exp(-x * x / 2) / std::sqrt(2 * 3.141592653589793); }
double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
double Poisson(int k, double l) { return std::exp(-l + k * std::log(l) - std::lgamma(k + 1.0)); }

// What the calls asked their window to tell, gathered from the surfaces.
struct Messages {
  static inline std::vector<std::pair<int, int>> numerotes;
  static inline std::vector<std::string> simples;
  Messages() {
    numerotes.clear();
    simples.clear();
  }
  static void Recueille(AvisCalcul& avis) {
    for (const Avis& a : avis) {
      if (a.numero == 0) simples.push_back(a.texte);
      else numerotes.emplace_back(a.numero, a.titre);
    }
    avis.clear();
  }
};

class Surface : public SurfaceOrdonnees {
 public:
  double pixels = 660, cm = 20, printerPixels = 4000;
  std::string largeur = "10", chemin;
  double LargeurImagePixels() override { return pixels; }
  double LargeurImprimanteCentimetres() override { return cm; }
  double LargeurImprimantePixels() override { return printerPixels; }
  std::string TexteLargeurTrace() override { return largeur; }
  std::string CheminTableTexte() override { return chemin; }
};

struct Courbe {
  int16_t numero = 1, cible = 2, genre = 1;
  std::string code = "nor", transfo;
  double r = 1;
  int16_t tronc = 0;
  double probaD = 0, probaDE = 1, D = 0, E = 0;
  double disMin = -1e308, disMax = 1e308;
  Surface surface;
  std::vector<double> poids{0, 1};
  std::vector<double> p1{0, 0}, p2{0, 0}, p3{0, 0}, p4{0, 0}, p5{0, 0}, p6{0, 0}, p7{0, 1};
  double c = 0, d = 1, unique = 0, ordonnee = 0, minX = -3, maxX = 3, maxDepart = 0, maxOrd = 0, integrale = 0;
  double moyenne = 0, variance = 0, moment3 = 0;
  int16_t trop = 0;
  StatutLoi statut{9};
  TableCourbes courbes;
  TableCourbesStockees stockees;

  // The routine's own answer: -1 computed, 0 failed; its status in statut.
  int16_t operator()() {
    ResultatsOrdonnees resultats{ordonnee, maxOrd, integrale, moyenne, variance, moment3, trop};
    const LoiDonnee loi{code, transfo, r, tronc, probaD, probaDE, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d};
    statut = CalculeOrdonnees({numero, cible, genre, loi, disMin, disMax, unique, minX, maxX, maxDepart}, surface,
                              resultats, courbes, stockees);
    ordonnee = resultats.OrdonneeUnique;
    maxOrd = resultats.MaxOrdonnee;
    integrale = resultats.IntegraleCourbe;
    moyenne = resultats.Moyenne;
    variance = resultats.Variance;
    moment3 = resultats.MomentCentre3;
    trop = resultats.TropDePoints;
    Messages::Recueille(surface.avis);
    return CourbeCalculee(statut);
  }
  // The single-point ordinate at x, -2 when the call failed.
  double en(double x) {
    cible = -1;
    unique = x;
    return (*this)() == -1 ? ordonnee : -2;
  }
  double F(double x) {
    int32_t pas = 0;
    int16_t err = 0;
    const double v = ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, transfo, r, tronc, probaD, probaDE, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d},
                           x, 0, 1e-12),
        err);
    return err == 0 ? v : -2;
  }
};

Courbe Loi(const std::string& code, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0) {
  Courbe k;
  k.code = code;
  k.p1[1] = a; k.p2[1] = b; k.p3[1] = c; k.p4[1] = d; k.p5[1] = e;
  return k;
}

class OrdinatesByCode : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(OrdinatesByCode, SinglePointsAndMixtures) {
  Courbe k;
  EXPECT_NEAR(k.en(0), phi(0), 1e-15);
  // One component: its weight is not applied; two: both weights are.
  k.poids[1] = 0.3;
  EXPECT_NEAR(k.en(0.7), phi(0.7), 1e-15);
  k.poids = {0, 0.3, 0.7};
  k.p1 = k.p2 = k.p3 = k.p4 = k.p5 = {0, 0, 0};
  k.p6 = {0, 0, 2};
  k.p7 = {0, 1, 0.5};
  EXPECT_NEAR(k.en(1.2), 0.3 * phi(1.2) + 0.7 * phi((1.2 - 2) / 0.5) / 0.5, 1e-15);
  EXPECT_EQ(k.courbes.Points(), 1);
  // An integer-valued code: the single point becomes its own target.
  Courbe p = Loi("1P", 2);
  EXPECT_NEAR(p.en(3), Poisson(3, 2), 1e-15);
  p.disMax = 2;
  EXPECT_EQ(p.en(3), -1);  // outside the support window
  // "Gamma" takes the power 1 whatever NonCentre holds, in a copy.
  Courbe g = Loi("Gamma", 0, 2, 0, 0, 3);
  EXPECT_NEAR(g.en(1), std::exp(-1.0), 1e-14);
  EXPECT_EQ(g.p5[1], 3);
}

// The kappa law at a location and scale next to both ends of its support: the
// first doubles inside the lower end c + d(1 - h^-k)/k and inside the upper
// end c + d/k, where the density hangs on the distance to the end that the
// rounding of (x - c)/d would set. Alone and as both halves of a mixture (the
// curve's way). mpmath at 60 digits: (1 - kz)^(1/k - 1)·(1 - h(1 -
// kz)^(1/k))^(1/h - 1)/d at the exact z = (x - c)/d of each double x.
TEST_F(OrdinatesByCode, KappaDensityNextToItsEndsAtALocationAndScale) {
  struct Cas {
    double h, k, c, d, x, f;
  };
  const Cas cas[] = {
      {0.12, 0.06, 1.5, 2, -3.0220693679030473, 9.564613281188998e-125},
      {0.12, 0.06, 1.5, 2, -3.022069367903047, 3.3849149646289283e-115},
      {0.12, 0.06, 1.5, 2, -3.0220693679030464, 4.5359989943551429e-113},
      {0.12, 0.06, 1.5, 2, 34.83333333333333, 9.9557644583969764e-248},
      {0.3, 0.2, -1.25, 0.7, -2.202908727887872, 2.460468863133982e-36},
      {0.3, 0.2, -1.25, 0.7, -2.2029087278878716, 2.2896027727752361e-35},
      {0.3, 0.2, -1.25, 0.7, 2.2499999999999996, 5.6497695875289696e-69},
      {0.3, 0.2, -1.25, 0.7, 2.249999999999999, 4.7187440572000522e-64},
      // Here (x - c)/d rounds below the lower end's double.
      {0.5, -0.1, 3, 1.5, 1.9954948730521114, 1.342522374751402707e-16},
      {0.5, -0.1, 3, 1.5, 1.9954948730521116, 3.609742573981179217e-16},
  };
  for (const Cas& r : cas) {
    for (const int n : {1, 2}) {
      SCOPED_TRACE(testing::Message() << r.h << " " << r.k << " at " << r.x << ", components " << n);
      Courbe k;
      k.code = "kap";
      k.poids.assign(n + 1, 1.0 / n);
      k.p1.assign(n + 1, r.h);
      k.p2.assign(n + 1, r.k);
      k.p3 = k.p4 = k.p5 = std::vector<double>(n + 1, 0);
      k.p6.assign(n + 1, r.c);
      k.p7.assign(n + 1, r.d);
      EXPECT_NEAR(k.en(r.x), r.f, 1e-12 * r.f);
    }
  }
}

// Past a noncentrality of 200 the noncentral F and K-square densities come
// from a law fitted to their first three moments; where the third does not
// exist (six or fewer denominator degrees of freedom) the point is refused.
// Beyond, the fit against mpmath at 30 digits: the Poisson (λ/2) mixture of
// beta densities of y = ν1x/(ν1x + ν2).
TEST_F(OrdinatesByCode, AFitToMomentsThatDoNotExistIsRefused) {
  EXPECT_EQ(Loi("Fnc", 3, 5, 0, 0, 250).en(100), -2);
  EXPECT_EQ(Loi("K2", 3, 5, 6, 0, 250).en(100), -2);
  EXPECT_NEAR(Loi("Fnc", 3, 8, 0, 0, 250).en(100), 0.00719542450942511, 1e-6 * 0.0072);
}

TEST_F(OrdinatesByCode, PointCounts) {
  struct Cas {
    const char* nom;
    std::string code;
    int16_t cible, genre;
    double pixels, minX, maxX;
    int32_t points;
  };
  const std::vector<Cas> cas = {
      {"screen", "nor", 0, 1, 660, -3, 3, 601},  // 600 made odd
      {"screen, odd", "nor", 0, 1, 661.1, -3, 3, 601},
      {"BetJ kind 2", "BetJ", 0, 2, 660, 0.01, 0.99, 151},
      {"three a pixel", "nor", 2, 1, 300, -3, 3, 900},
      {"capped", "nor", 3, 1, 2000, -3, 3, 2500},
      {"printer: 10 cm at 4000 px for 20 cm", "nor", 1, 1, 0, -3, 3, 2000},
      {"1Pt", "1Pt", 0, 2, 660, 0, 10, 3},
      {"integers", "1P", 0, 1, 660, 0, 40, 41},
      {"5000 integers: stride 2", "1P", 4, 2, 660, 0, 4999, 2500},
  };
  for (const auto& t : cas) {
    Courbe k = Loi(t.code, 0.5, 2, 0, 0, 1);
    if (t.code == "1P") k.p1[1] = 20;
    if (t.code == "BetJ") k.p3[1] = 2, k.p4[1] = 1, k.p5[1] = 1;
    k.cible = t.cible;
    k.genre = t.genre;
    k.surface.pixels = t.pixels;
    k.minX = t.minX;
    k.maxX = t.maxX;
    EXPECT_EQ(k(), -1) << t.nom;
    EXPECT_EQ(k.courbes.Points(), t.points) << t.nom;
  }
  // The stride: the second point is two integers on.
  Courbe s = Loi("1P", 2000);
  s.cible = 9;
  s.minX = 0;
  s.maxX = 4999;
  ASSERT_EQ(s(), -1);
  // P(2000) at λ = 2000 from mpmath at 40 digits: the log-gamma form above keeps only 1e-12 of it.
  EXPECT_NEAR(s.courbes(1001, 1), 0.0089202488959862411, 1e-17);
  // Target 10 over 20000 integers: flagged, and only 2500 points computed.
  Courbe m = Loi("1P", 3);
  m.cible = 10;
  m.minX = 0;
  m.maxX = 19999;
  ASSERT_EQ(m(), -1);
  EXPECT_EQ(m.trop, -1);
  EXPECT_EQ(m.courbes.Points(), 2500);
  // "imp" on 660 pixels: 201 points, then a silent failure (no density).
  Messages messages;
  Courbe i = Loi("imp", 5, 2, 10, 3);
  i.cible = 0;
  i.minX = 0;
  i.maxX = 1;
  EXPECT_EQ(i(), 0);
  EXPECT_EQ(i.courbes.Points(), 201);
  EXPECT_TRUE(Messages::numerotes.empty());
  // Unknown targets, a scale 0 and an empty range fail.
  Courbe f;
  f.cible = 5;
  EXPECT_EQ(f(), 0);
  f.cible = 2;
  f.d = 0;
  EXPECT_EQ(f(), 0);
  f.d = 1;
  f.maxX = f.minX;
  EXPECT_EQ(f(), 0);
}

// The type 1 Bessel law with c = 2 (P2 = 3) has no exact form between its
// chi-square reductions: its distribution function is the moment-matched
// approximation, flag 22, and its density is exact, flag 0 (probed at x = 2).
// Each curve tells its own status, whatever the call before it told, on the
// grid and at one point, and a failure tells only that.
TEST_F(OrdinatesByCode, TheStatusTellsACurveOfApproximateValues) {
  struct Cas {
    int16_t cible, genre, statut;
  };
  const Cas cas[] = {
      {2, 2, statut_loi::Approche}, {2, 1, statut_loi::Succes}, {2, 5, statut_loi::Approche},
      {2, 3, statut_loi::Approche}, {-1, 1, statut_loi::Succes}, {-1, 2, statut_loi::Approche},
      {22, 1, statut_loi::Approche}, {2, 2, statut_loi::Approche},
  };
  Courbe k = Loi("Bess1", 0, 3, 0, 0, 2);
  k.minX = 0.5;
  k.maxX = 6;
  k.unique = 2;
  k.r = 20;
  for (const Cas& c : cas) {
    k.cible = c.cible;
    k.genre = c.genre;
    EXPECT_EQ(k(), -1) << c.cible << " " << c.genre;
    EXPECT_EQ(k.statut.statut, c.statut) << c.cible << " " << c.genre;
  }
  k.cible = 2;
  k.genre = 2;
  k.d = 0;
  EXPECT_EQ(k(), 0);
  EXPECT_EQ(k.statut.statut, statut_loi::Echec);
  // The plain normal law's curves are computed without a word.
  Courbe n;
  n.genre = 2;
  EXPECT_EQ(n(), -1);
  EXPECT_EQ(n.statut.statut, statut_loi::Succes);
}

TEST_F(OrdinatesByCode, CurveSets) {
  Courbe a;
  a.surface.pixels = 100;
  ASSERT_EQ(a(), -1);
  const double premier = a.courbes(1, 1);
  a.numero = 2;
  a.genre = 2;
  ASSERT_EQ(a(), -1);
  EXPECT_EQ(a.courbes.Courbes(), 2);
  EXPECT_EQ(a.courbes(1, 1), premier);
  EXPECT_NEAR(a.courbes(150, 2), Phi(-3 + 149 * 6.0 / 299), 1e-12);
  // A curve 3 of another point count fails and leaves the set as it was.
  a.numero = 3;
  a.surface.pixels = 101;
  EXPECT_EQ(a(), 0);
  EXPECT_EQ(a.courbes.Courbes(), 2);
  EXPECT_EQ(a.courbes(1, 1), premier);
}

TEST_F(OrdinatesByCode, CumulativeKinds) {
  // "Exp": F = 1 - e^-x, cumulative hazard x, hazard 1.
  Courbe e = Loi("Exp");
  e.surface.pixels = 3;  // 9 points on [0.5, 4.5], step 0.5
  e.minX = 0.5;
  e.maxX = 4.5;
  e.disMin = 0;
  e.disMax = 3;
  for (int16_t genre : {2, 3, 4, 5}) {
    e.genre = genre;
    ASSERT_EQ(e(), -1) << genre;
    EXPECT_NEAR(e.maxOrd, genre == 4 ? 3.5 : 1, 1e-9) << genre;
    for (int i = 1; i <= 9; ++i) {
      const double x = 0.5 * i;
      const double attendu = genre == 2 ? 1 - std::exp(-x) : genre == 3 ? std::exp(-x) : genre == 4 ? x : 1;
      // Beyond the window plus one step: no ordinate, for every kind.
      if (x > 3.5) EXPECT_EQ(e.courbes(i, 1), -1) << genre << " " << x;
      else EXPECT_NEAR(e.courbes(i, 1), attendu, 1e-9) << genre << " " << x;
    }
  }
  // Kind 4 where 1 - F is 0, and a hazard whose 1 - F is below 1e-12.
  Courbe n;
  n.surface.pixels = 1;
  n.minX = 30;
  n.maxX = 40;
  n.genre = 4;
  ASSERT_EQ(n(), -1);
  EXPECT_EQ(n.courbes(2, 1), -1);
  n.genre = 5;
  EXPECT_EQ(n(), 0);  // no positive hazard: the printer-like targets fail
  // A failure of the distribution function at the last point gives 1 there;
  // elsewhere it ends the curve. Only the last point lies in this window.
  Courbe s = Loi("S");
  s.genre = 2;
  s.surface.pixels = 3;
  s.minX = 0;
  s.maxX = 8;
  s.disMin = s.disMax = 8.5;  // within one step of the last point only
  ASSERT_EQ(s(), -1);
  EXPECT_EQ(s.courbes(9, 1), 1);
  EXPECT_EQ(s.courbes(1, 1), -1);
  s.disMax = 9;
  s.disMin = 7;
  EXPECT_EQ(s(), 0);
  // Cells: F(x + h) - F(x) over the grid of r cells.
  Courbe c;
  c.cible = 22;
  c.r = 4;
  c.minX = -2;
  c.maxX = 2;
  ASSERT_EQ(c(), -1);
  for (int i = 1; i <= 4; ++i) {
    const double x = -2 + (i - 1) * 4.0 / 3;
    EXPECT_NEAR(c.courbes(i, 1), Phi(x + 4.0 / 3) - Phi(x), 1e-12) << i;
  }
}

// A distribution-function curve of a mixture reads each component once for all
// its points: every point still sees each component's own location and scale,
// a component of weight 0 is never read, and one whose scale cannot be
// divided by fails the curve.
TEST_F(OrdinatesByCode, MixtureDistributionFunctionCurves) {
  Courbe k;
  k.genre = 2;
  k.surface.pixels = 3;  // 9 points on [-2, 2], step 0.5
  k.minX = -2;
  k.maxX = 2;
  k.poids = {0, 0.25, 0, 0.75};
  k.p1 = k.p2 = k.p3 = k.p4 = k.p5 = {0, 0, 0, 0};
  k.p6 = {0, 1, 5, -0.5};
  k.p7 = {0, 2, 0, -0.5};  // the second scale is 0 but its weight is 0 too
  ASSERT_EQ(k(), -1);
  ASSERT_EQ(k.courbes.Points(), 9);
  for (int i = 1; i <= 9; ++i) {
    const double x = -2 + 0.5 * (i - 1);
    // With a negative scale, P(X <= x) = 1 - Φ((x - 1/2)/(-1/2)) = Φ(2x + 1).
    EXPECT_NEAR(k.courbes(i, 1), 0.25 * Phi((x - 1) / 2) + 0.75 * Phi(2 * x + 1), 1e-12) << x;
  }
  k.poids[2] = 0.5;
  EXPECT_EQ(k(), 0);
}

// Distribution-function curves of one normal component, plain or not: each
// point against Φ (std::erfc) at the same abscissa. Plain: a weight, a
// location and a scale; then truncation to [-1, 1.5], "X=1-V" (F = Φ(x' - 1))
// under a negative transformation scale, and the survival kind of "X=|V|".
TEST_F(OrdinatesByCode, OneComponentDistributionFunctionCurves) {
  struct Cas {
    const char* nom;
    void (*regle)(Courbe&);
    double (*attendu)(double x);  // -1: no ordinate
  };
  const Cas cas[] = {
      {"plain", [](Courbe& k) { k.poids[1] = 0.5; k.p6[1] = 1; k.p7[1] = 2; },
       [](double x) { return 0.5 * Phi((x - 1) / 2); }},
      {"truncated",
       [](Courbe& k) {
         k.tronc = 1; k.D = -1; k.E = 1.5;
         k.probaD = Phi(-1); k.probaDE = Phi(1.5) - Phi(-1);
       },
       [](double x) { return x < -1 || x > 1.5 ? -1 : (Phi(x) - Phi(-1)) / (Phi(1.5) - Phi(-1)); }},
      {"X=1-V, d < 0", [](Courbe& k) { k.transfo = "X=1-V"; k.c = 0.5; k.d = -2; },
       [](double x) { return 1 - Phi((x - 0.5) / -2 - 1); }},
      {"X=|V| survival", [](Courbe& k) { k.transfo = "X=|V|"; k.genre = 3; },
       [](double x) { return x <= 0 ? 1 : 2 - 2 * Phi(x); }},
  };
  for (const Cas& t : cas) {
    Courbe k;
    k.genre = 2;
    k.surface.pixels = 3;  // 9 points on [-2, 2], step 0.5
    k.minX = -2;
    k.maxX = 2;
    t.regle(k);
    ASSERT_EQ(k(), -1) << t.nom;
    ASSERT_EQ(k.courbes.Points(), 9) << t.nom;
    for (int i = 1; i <= 9; ++i) {
      const double x = -2 + 0.5 * (i - 1);
      EXPECT_NEAR(k.courbes(i, 1), t.attendu(x), 1e-12) << t.nom << " " << x;
    }
  }
}

TEST_F(OrdinatesByCode, IntegerCurves) {
  const double l = 2.5;
  Courbe p = Loi("1P", l);
  p.cible = 0;
  p.minX = 0;
  p.maxX = 12;
  double F = 0, cumul = 0;
  std::vector<double> probabilite, hasards;
  for (int k = 0; k <= 12; ++k) {
    F += Poisson(k, l);
    probabilite.push_back(Poisson(k, l));
    cumul += Poisson(k, l) / (1 - F);
    hasards.push_back(cumul);
  }
  ASSERT_EQ(p(), -1);
  for (int k = 0; k <= 12; ++k) EXPECT_NEAR(p.courbes(k + 1, 1), probabilite[k], 1e-15) << k;
  p.genre = 4;
  ASSERT_EQ(p(), -1);
  for (int k = 0; k <= 12; ++k) EXPECT_NEAR(p.courbes(k + 1, 1), hasards[k], 1e-8 * hasards[k]) << k;
  // The moments: a Poisson law's mean, variance and third central moment are λ.
  Courbe m = Loi("1P", 3);
  m.cible = 10;
  m.minX = 0;
  m.maxX = 80;
  m.moyenne = 99;
  ASSERT_EQ(m(), -1);
  EXPECT_NEAR(m.moyenne, 3, 1e-12);
  EXPECT_NEAR(m.variance, 3, 1e-11);
  EXPECT_NEAR(m.moment3, 3, 1e-10);
  // Truncation: the probabilities divided by ProbaDE, none outside [D, E].
  Courbe t = Loi("1P", 3);
  t.cible = 9;
  t.minX = 0;
  t.maxX = 6;
  t.tronc = 1;
  t.D = 1;
  t.E = 5;
  t.probaDE = 0.5;
  ASSERT_EQ(t(), -1);
  EXPECT_EQ(t.courbes(1, 1), -1);
  EXPECT_NEAR(t.courbes(3, 1), 2 * Poisson(2, 3), 1e-15);
  EXPECT_EQ(t.courbes(7, 1), -1);
  // Settled: a component without a probability leaves the point without one.
  Courbe x = Loi("1B");
  x.poids = {0, 0.5, 0.5};
  x.p1 = {0, 0.5, 0.5};
  x.p2 = {0, 10, 2};  // x = 3 lies outside the second law's support
  x.p3 = x.p4 = x.p5 = x.p6 = {0, 0, 0};
  x.p7 = {0, 1, 1};
  EXPECT_EQ(x.en(3), -1);
  EXPECT_NEAR(x.en(2), 0.5 * 45.0 / 1024 + 0.5 * 0.25, 1e-15);
}

TEST_F(OrdinatesByCode, ContinuousDensityRules) {
  // Truncation: defined ordinates divided by ProbaDE, unless it is below 1e-14.
  Courbe t;
  t.tronc = 1;
  t.D = -1;
  t.E = 1;
  t.probaDE = 0.5;
  EXPECT_NEAR(t.en(0.5), 2 * phi(0.5), 1e-15);
  EXPECT_EQ(t.en(1.5), -1);
  t.probaDE = 1e-15;
  EXPECT_NEAR(t.en(0.5), phi(0.5), 1e-15);
  // "X=|V|" on a normal law: twice the density on the right, none on the left.
  Courbe a;
  a.transfo = "X=|V|";
  EXPECT_NEAR(a.en(0.8), 2 * phi(0.8), 1e-15);
  EXPECT_NEAR(a.en(0), 2 * phi(0), 1e-15);
  EXPECT_EQ(a.en(-0.8), -1);
  // "X=exp(V)" at x' <= 0 has no ordinate.
  Courbe x;
  x.transfo = "X=exp(V)";
  EXPECT_EQ(x.en(0), -1);
  EXPECT_EQ(x.en(-1), -1);
  // A pole at the left end: the first point is dropped and the largest
  // ordinate taken from the rest. Beta(0.3, 1): f = 0.3·x^-0.7.
  Courbe b = Loi("Bet", 0.3, 1);
  b.surface.pixels = 5 / 3.0;  // 5 points
  b.minX = 1e-9;
  b.maxX = 1;
  ASSERT_EQ(b(), -1);
  EXPECT_EQ(b.courbes(1, 1), -1);
  const double x2 = 1e-9 + (1 - 1e-9) / 4;
  EXPECT_NEAR(b.courbes(2, 1), 0.3 * std::pow(x2, -0.7), 1e-12);
  EXPECT_NEAR(b.maxOrd, b.courbes(2, 1), 1e-15);
  // A window outside the support: the screen target succeeds, the others fail.
  Courbe v = Loi("Exp");
  v.minX = -5;
  v.maxX = -1;
  v.cible = 0;
  EXPECT_EQ(v(), -1);
  for (int16_t cible : {1, 2, 3, 4}) {
    v.cible = cible;
    EXPECT_EQ(v(), 0) << cible;
  }
  // The density routines get copies: a capped degree of freedom stays the caller's.
  Courbe k2 = Loi("K2", 3, 1e12, 1e12, 0, 2);
  k2.minX = 0.1;
  k2.maxX = 5;
  EXPECT_EQ(k2(), -1);
  EXPECT_EQ(k2.p2[1], 1e12);
  EXPECT_EQ(k2.p3[1], 1e12);
  Courbe g = Loi("Pg", 0, 2, 0, 0, 0);
  g.minX = 0.1;
  EXPECT_EQ(g(), -1);
  EXPECT_EQ(g.p5[1], 0);
}

TEST_F(OrdinatesByCode, MissingDensities) {
  Messages messages;
  // Rows of families that come later, codes without a density, unknown codes.
  for (const char* code : {"BMp", "tivolo", "zzz", "GN", "1zz"}) {
    Messages::numerotes.clear();
    Courbe k = Loi(code, 2, 3, 4, 5, 0.5);
    EXPECT_EQ(k.en(0.5), -2) << code;
    ASSERT_EQ(Messages::numerotes.size(), 1u) << code;
    EXPECT_EQ(Messages::numerotes[0], std::make_pair(10005, 22)) << code;
  }
  // Codes whose density fails without a message, and those that give 0 or -1.
  for (const char* code : {"S", "imp"}) {
    Messages::numerotes.clear();
    EXPECT_EQ(Loi(code, 2, 3, 4, 5, 0.5).en(0.5), -2) << code;
    EXPECT_TRUE(Messages::numerotes.empty()) << code;
  }
  // The paired difference has its density now (mpmath's quad at 50 digits
  // over p2 + p3 of the conditional beta density).
  EXPECT_NEAR(Loi("bdpd", 2, 3, 4, 5).en(0.5), 0.01834869384765625, 1e-15);
  EXPECT_EQ(Loi("F2").en(0.5), 0);
  // The doubly noncentral F has its density now (mpmath: the double Poisson
  // sum of beta densities at 40 digits).
  EXPECT_NEAR(Loi("Fdnc", 2, 3, 0, 1, 1).en(0.5), 0.46916403410360470, 1e-12);
  EXPECT_EQ(Loi("BetMB", 2, 3, 11).en(0.5), -2);  // no order 11
}

TEST_F(OrdinatesByCode, TransformedDensitiesIntegrateToTheirIncrements) {
  struct Cas {
    const char* transfo;
    const char* code;
    double r, a, b;
  };
  // Intervals of x' clear of each form's singular points; the density of
  // a normal (or exponential, uniform) V integrated by Simpson's rule against
  // the distribution function's increment.
  const std::vector<Cas> cas = {
      {"X=|V|", "nor", 1, 0.2, 1.5},
      {"X=double(V) (V>ZERO)", "Exp", 1, -2, -0.3},
      {"X=double(V) (V>ZERO)", "Exp", 1, 0.3, 2},
      {"X=sqr(|V|)", "nor", 1, 0.2, 1.5},
      {"X=V^2", "nor", 1, 0.3, 3},
      {"X=|V|^r", "nor", 0.5, 0.3, 1.5},
      {"X=|V|^r", "nor", 2, 0.3, 1.5},
      {"X=1/V", "nor", 1, 0.5, 3},
      {"X=1/V", "nor", 1, -3, -0.5},
      {"X=log(|V|)", "nor", 1, -2, 1},
      {"X=exp(V)", "nor", 1, 0.3, 3},
      {"X=arcsinus(V) [-1<=V<=1]", "nor", 1, -1.2, 1.2},
      {"X=arcsin(sqr(|V|)) [-1<=V<=1]", "nor", 1, 0.2, 1.3},
      {"X=|V|/(1+|V|)", "nor", 1, 0.1, 0.8},
      {"X=|V|/(1-|V|) [-1<=V<=1]", "nor", 1, 0.1, 2},
      {"X=exp(V)/(1+exp(V))", "nor", 1, 0.1, 0.9},
      {"X=log(V)/(1-|V|) [-1<=V<=1]", "nor", 1, -2, 2},
      {"X=1-V", "nor", 1, -1, 2},
      {"X=V-1", "nor", 1, -2, 1},
      {"X=(V-1)/(V+1)", "nor", 1, -0.8, 0.6},
      {"X=2(V-1)/(V+1)", "nor", 1, -1.5, 1.5},
      {"X=1/(1+V)", "nor", 1, 0.2, 3},
      {"X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]", "Uni", 1, -3, -0.2},
  };
  for (const auto& t : cas) {
    for (double c : {0.0, 1.0}) {
      Courbe k = Loi(t.code);
      k.transfo = t.transfo;
      k.r = t.r;
      k.c = c;
      k.d = c == 0 ? 1 : 2;  // x = c + d·x'
      const double a = c + k.d * t.a, b = c + k.d * t.b;
      const int n = 400;
      const double h = (b - a) / n;
      double s = k.en(a) + k.en(b);
      for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * k.en(a + i * h);
      EXPECT_NEAR(s * h / 3, k.F(b) - k.F(a), 2e-8) << t.transfo << " r " << t.r << " c " << c;
    }
  }
}

TEST_F(OrdinatesByCode, StoredCurvesAndTextTable) {
  Courbe k;
  k.cible = 0;
  k.surface.pixels = 5.5;  // 5 points on [-1, 1]
  k.minX = -1;
  k.maxX = 1;
  k.maxDepart = 0.1;
  ASSERT_EQ(k(), -1);
  ASSERT_EQ(k.stockees.size(), 6u);
  EXPECT_NEAR(k.stockees[0][1], phi(0), 1e-15);
  EXPECT_NEAR(k.stockees[3][1], phi(0), 1e-15);
  EXPECT_EQ(k.stockees[0][2], 0);
  // The text table: abscissa and ordinate in 14-column zones, 6 decimals, CR LF.
  const TemporaryFolder dossier{"d20_table"};
  k.surface.chemin = (dossier / "table.txt").string();
  k.cible = 4;
  ASSERT_EQ(k(), -1);
  std::ifstream in(k.surface.chemin, std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  EXPECT_EQ(contenu.str(),
            "-1.000000     0.241971\r\n"
            "-0.500000     0.352065\r\n"
            "0             0.398942\r\n"
            "0.500000      0.352065\r\n"
            "1.000000      0.241971\r\n");
  // Two curves: both ordinates on each line. No path: the call fails.
  k.numero = 2;
  k.genre = 2;
  ASSERT_EQ(k(), -1);
  std::ifstream in2(k.surface.chemin, std::ios::binary);
  std::string ligne;
  std::getline(in2, ligne);
  EXPECT_EQ(ligne, "-1.000000     0.241971      0.158655\r");
  k.surface.chemin.clear();
  EXPECT_EQ(k(), 0);
  // A file the caller holds on number 1 stays open through the calls; a table
  // that cannot be written fails the call and leaves no number open.
  const std::string propre = (dossier / "propre.txt").string();
  vb::Open(propre, vb::OpenMode::Output, 1);
  k.surface.chemin = (dossier / "table.txt").string();
  k.numero = 1;
  k.genre = 1;
  k.cible = 0;
  ASSERT_EQ(k(), -1);
  k.cible = 4;
  ASSERT_EQ(k(), -1);
  vb::testing::FailWrites(ENOSPC);
  EXPECT_EQ(k(), 0);
  vb::testing::FailWrites(0);
  EXPECT_EQ(vb::FreeFile(), 2);
  vb::Print(1, {"kept"});
  vb::Close(1);
  std::ifstream in3(propre, std::ios::binary);
  std::stringstream garde;
  garde << in3.rdbuf();
  EXPECT_EQ(garde.str(), "kept\r\n");
}

TEST_F(OrdinatesByCode, JBetaNormalisation) {
  Messages messages;
  const double garde = ParametreJBeta;
  ParametreJBeta = 0.5;
  Courbe j = Loi("BetJ", 2, 3, 4, 0.5, 2);
  j.cible = 2;
  j.surface.pixels = 300;
  j.minX = 0;
  j.maxX = 1;
  ASSERT_EQ(j(), -1);
  ParametreJBeta = garde;
  // The normalised curve's Riemann sum is close to 1, and it is shown.
  EXPECT_NEAR(j.integrale, 1, 2e-3);
  ASSERT_EQ(Messages::simples.size(), 1u);
  EXPECT_EQ(Messages::simples[0], FormateNombre(j.integrale, 15));
}

}  // namespace

TEST_F(OrdinatesByCode, DerivedLawRows) {
  struct Cas {
    const char* code;
    double a, b, c, d, e, x, attendu, tolerance;
  };
  // Closed forms: the beta-prime density x^(a-1)(1+x)^-(a+b)/B(a,b) for the
  // Dirichlet ratios with their changes of variable; 1/(2√p) for the
  // complementary Beta(2, 1); -ln x for a product of two uniforms; 1 - |x| and
  // 1/2 for the difference and the ratio of two uniforms; the Cauchy density
  // for a ratio of independent standard normals; a uniform p-value under the
  // null for the t and F tests.
  const Cas cas[] = {
      {"Dr", 2, 3, 0, 0, 0, 0.5, 6 / 7.59375, 1e-12},
      {"Ddr2", 2, 3, 0, 0, 0, -0.5, 6 / 7.59375, 1e-12},
      {"Ddr1", 3, 2, 0, 0, 0, 0.5, 6 / 7.59375, 1e-12},
      {"DrS", 2, 3, 0, 0, 0, 0.25, 1.6875, 1e-12},
      {"Ddr12", 2, 3, 0, 0, 0, 0, 0.375, 1e-12},
      {"BetC", 2, 1, 0, 0, 0, 0.16, 1.25, 1e-9},
      {"bbp", 1, 1, 1, 1, 0, 0.5, 0.693147180559945309, 1e-8},
      {"bbd", 1, 1, 1, 1, 0, 0.25, 0.75, 2e-4},  // integrated over a quantile grid
      {"bbr", 1, 1, 1, 1, 0, 0.5, 0.5, 1e-5},
      {"norR", 0, 1, 0, 1, 0, 2, 0.0636619772367581343, 1e-10},
      {"pt", 0, 0, 10, 1, 0, 0.3, 1, 1e-6},
      {"pF", 3, 0, 10, 1, 0, 0.3, 1, 1e-6},
  };
  for (const Cas& k : cas) EXPECT_NEAR(Loi(k.code, k.a, k.b, k.c, k.d, k.e).en(k.x), k.attendu, k.tolerance) << k.code;
}

// A single point of one plain component is taken apart from the curve's
// machinery; into curve 2 (of a one-point table) the same point takes the
// curve's steps. Every law of the registry, at ordinary and hostile values,
// answers the same bits, flags, largest ordinate and messages both ways.
TEST_F(OrdinatesByCode, OnePointAnswersAsTheCurvesSteps) {
  struct Cas {
    double a, b, c, d, e, position, echelle, poids, maxDepart;
  };
  const Cas cas[] = {
      {2, 3, 4, 5, 0.5, 0, 1, 1, 0},   {0.3, 20, 2, 9, 3, 1.5, 2, 1, -1}, {2, 3, 4, 5, 0.5, 0, -2, 1, 0},
      {2, 3, 4, 5, 0.5, 0, 1, 0, -1},  {-1, -2, 0, 0, -3, 0, 1, 1, 0},    {2, 3, 4, 5, 0.5, 0, 0, 1, 0},
      {2, 3, 4, 5, 0.5, 0, 1, 1, 1e300},
  };
  const double points[] = {-2.5, 0, 0.35, 1, 3, 40, NAN};
  auto signe = [](double v) { return std::bit_cast<uint64_t>(v); };
  Messages messages;
  for (const Famille* famille : LoisEnregistrees()) {
    const std::string code(famille->code);
    for (const Cas& k : cas) {
      for (double x : points) {
        Courbe un = Loi(code, k.a, k.b, k.c, k.d, k.e);
        un.p6[1] = k.position;
        un.p7[1] = k.echelle;
        un.poids[1] = k.poids;
        un.maxDepart = k.maxDepart;
        if (LoiEntiere(code)) un.disMin = 0, un.disMax = 30;
        Courbe deux = un;
        deux.numero = 2;
        const size_t avant = Messages::numerotes.size();
        const double v1 = un.en(x);
        const size_t montres = Messages::numerotes.size() - avant;
        // One point, or no table for a NaN point, which is refused at once.
        ASSERT_EQ(un.courbes.Points(), x != x ? 0 : 1) << code << " at " << x;
        // Curve 2 joins the table that curve 1 left.
        deux.courbes = un.courbes;
        const double v2 = deux.en(x);
        const std::string cas = code + " at " + std::to_string(x) + ", P1 " + std::to_string(k.a) + ", scale " +
                                std::to_string(k.echelle);
        EXPECT_EQ(signe(v1), signe(v2)) << cas << ": " << v1 << " against " << v2;
        EXPECT_EQ(signe(un.maxOrd), signe(deux.maxOrd)) << cas;
        EXPECT_EQ(un.statut.statut, deux.statut.statut) << cas;
        EXPECT_EQ(montres, Messages::numerotes.size() - avant - montres) << cas;
      }
    }
  }
}
