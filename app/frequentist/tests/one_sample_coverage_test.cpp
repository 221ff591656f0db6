#include "app/frequentist/one_sample_coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/frequentist/binomial_catalogue.h"
#include "app/frequentist/poisson_ratio_coverage_table.h"
#include "app/frequentist/tests/coverage_fixture.h"
#include "app/frequentist/two_sample_coverage.h"
#include "app/frequentist/two_sample_coverage_tables.h"

namespace {

using OneSampleCoverage = CouvertureTest;

int Lignes(const std::string& texte) {
  int n = 0;
  for (size_t i = texte.find("\r\n"); i != std::string::npos; i = texte.find("\r\n", i + 1)) ++n;
  return n;
}

// A curve of three points that a one-point call must leave alone.
CourbeCouverture CourbeTemoin() {
  CourbeCouverture c;
  c.Redimensionne(3);
  c(3, 2) = 7;
  return c;
}

TEST_F(OneSampleCoverage, BinomialOnePointEveryMethod) {
  // Clopper-Pearson at n = 20, φ = 0.3 with the tolerance 1e-4: the exact limit
  // passes φ when a binomial tail at φ ± 1e-4 is below α, so the rates are sums
  // of binomial probabilities (mpmath, 30 digits): 0.024782 | 0.017145 - 0.007637.
  std::vector<std::string> libelles;
  CourbeCouverture courbe = CourbeTemoin();
  double reference = 0, erreurMoyenne = 0;
  const std::string texte =
      CouvertureBinomiale(0, libelles, courbe, 0.025, 8, 20, 20, 0.3, 0.3, 0, reference, erreurMoyenne, avis_);
  EXPECT_EQ(texte.rfind("Error Two-tailed interval 0.95 | Lower limit - Upper limit === Coverage Two-tailed "
                        "interval 0.95 | Lower limit - Upper limit\r\n",
                        0),
            0u);
  EXPECT_NE(texte.find("\r\n0.0248 | 0.0171 - 0.0076 === 0.9752 | 0.9829 - 0.9924\tBinomial including ('exact') "
                       "[Clopper-Pearson]\r\n"),
            std::string::npos);
  // Less what lies beyond the data range (below 1e-6).
  EXPECT_NEAR(erreurMoyenne, 0.02478207620545844 - 0.05, 1e-6);
  EXPECT_EQ(reference, 0.3);
  EXPECT_EQ(courbe.Points(), 3);
  EXPECT_EQ(courbe(3, 2), 7);
  // One row per labelled method, in method order, without a point or size column.
  std::vector<std::string> catalogue;
  ListeMethodesBinomiale(catalogue);
  const int methodes = int(std::count_if(catalogue.begin(), catalogue.end(), [](auto& s) { return !s.empty(); }));
  EXPECT_EQ(Lignes(texte), 1 + methodes);
  EXPECT_EQ(libelles.size(), 61u);
  EXPECT_LT(texte.find("Bayes prior Beta(1/2,1/2) [Jeffreys]"), texte.find("Wald/'Student t' [Pan]"));
  EXPECT_EQ(texte.find("\t -> "), std::string::npos);
}

TEST_F(OneSampleCoverage, OtherMembersAtOnePointOfThePublishedValues) {
  // Two sizes (N2 = N1 + 1) put the rates of the first one in the curve. The
  // counts beyond the 1 - 1e-6 quantile are left out.
  // Poisson, exposure 10, λ = 0.5: Garwood's limit passes λ when a Poisson tail
  // at 5 is below α; Jeffreys when the Gamma(x + 1/2) distribution function at
  // 5 is below α or above 1 - α (mpmath, 30 digits).
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  double reference = 0;
  EXPECT_FALSE(CouverturePoisson(0, libelles, courbe, 0.025, 7, 10, 11, 0.5, 0.5, 0, reference, avis_).empty());
  ASSERT_EQ(courbe.Points(), 2);
  EXPECT_NEAR(courbe(1, 1), 0.01369526859838294, 1e-6);
  EXPECT_NEAR(courbe(1, 2), 0.006737946999085467, 1e-6);
  EXPECT_EQ(libelles[7], "Poisson including ('exact') [Garwood]");
  CouverturePoisson(0, libelles, courbe, 0.025, 1, 10, 11, 0.5, 0.5, 0, reference, avis_);
  EXPECT_NEAR(courbe(1, 1), 0.03182805730620481, 1e-6);
  EXPECT_NEAR(courbe(1, 2), 0.04042768199451280, 1e-6);

  // Negative binomial r = 3, φ = 0.4, exact: no lower error (the rate prints as
  // "0" and eight blanks), the upper one as computed in R 4.2.
  const std::string texte =
      CouvertureBinomialeNegative(0, libelles, courbe, 0.025, 7, 3, 3, 0.4, 0.4, 0, reference, avis_);
  EXPECT_NE(texte.find("0.0183 | 0         - 0.0183 === 0.9817 | 1.0000 - 0.9817\tNegative Binomial including"),
            std::string::npos);
  CouvertureBinomialeNegative(0, libelles, courbe, 0.025, 7, 3, 4, 0.4, 0.4, 0, reference, avis_);
  EXPECT_EQ(courbe(1, 1), 0);
  EXPECT_NEAR(courbe(1, 2), 0.018336, 5e-7);
}

TEST_F(OneSampleCoverage, HypergeometricPointsAreEveryMarkedCount) {
  // N = 20, n = 10, M = 6, exact interval: each side misses with probability
  // 0.0054180 (sums of hypergeometric probabilities whose tails are below α, mpmath).
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  int32_t reference = 0;
  const std::string texte =
      CouvertureHypergeometrique(0, libelles, courbe, 0.025, 1, 10, 10, 20, 0, 1, 0, reference, avis_);
  ASSERT_EQ(courbe.Points(), 19);
  EXPECT_NEAR(courbe(6, 1), 0.005417956656346749, 1e-9);
  EXPECT_NEAR(courbe(6, 2), 0.005417956656346749, 1e-9);
  EXPECT_EQ(reference, 19);
  EXPECT_EQ(texte.rfind("Phi -> Error", 0), 0u);
  EXPECT_NE(texte.find("\r\n6\t -> 0.0108 | 0.0054 - 0.0054 === "), std::string::npos);

  // N = 4, n = 2: the points M = 1, 2, 3 in the one-point mode too, each with
  // every method; the labels come back for the menu.
  const std::string petit =
      CouvertureHypergeometrique(-1, libelles, courbe, 0.01, 0, 2, 2, 4, 0.5, 0.5, 0, reference, avis_);
  for (const char* debut : {"\r\n1\t -> ", "\r\n2\t -> ", "\r\n3\t -> "}) EXPECT_NE(petit.find(debut), std::string::npos);
  EXPECT_EQ(petit.find("\r\n4\t -> "), std::string::npos);
  EXPECT_FALSE(libelles[1].empty());
  EXPECT_FALSE(libelles[2].empty());
  EXPECT_TRUE(libelles[3].empty());
  EXPECT_EQ(Lignes(petit), 1 + 3 * 2);

  // A population below 2 is a trapped failure.
  avis_.clear();
  EXPECT_TRUE(CouvertureHypergeometrique(0, libelles, courbe, 0.025, 1, 1, 1, 1, 0, 1, 0, reference, avis_).empty());
  EXPECT_EQ(avis_, AvisCalcul{Avis::Simple("Erreur!")});
}

// The rates of one method at φ over every count of the data range, each
// interval asked of the catalogue, with the tolerance rule of the routine.
void Enumeration(int16_t methode, int32_t n, double phi, double& ei, double& es) {
  double inf = 0, sup = 0;
  int16_t err = 0;
  const int32_t xmin =
      int32_t(ValeurEtStatut(QuantileDiscretDistribution(1e-6, inf, sup, "1B", 0, n, phi, n, 0, 0, 0, 1e-10), err));
  const int32_t xmax =
      int32_t(ValeurEtStatut(QuantileDiscretDistribution(1 - 1e-6, inf, sup, "1B", 0, n, phi, n, 0, 0, 0, 1e-10), err));
  ei = es = 0;
  for (int32_t x = xmin; x <= xmax; ++x) {
    std::string label;
    double L = 0, U = 0;
    int16_t e1 = 0, e2 = 0;
    IntervalleBinomiale(0, methode, x, n - x, 0.025, 2, label, L, U, e1, e2);
    const double p = DensiteBinomiale(x, phi, n, err);
    if (L - phi > 1e-4) ei += p;
    if (-1e-4 > U - phi) es += p;
  }
}

TEST_F(OneSampleCoverage, BinomialParameterGrid) {
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  double reference = 0, erreurMoyenne = 0;
  // n = 30: the exact, Blaker and Blyth-Still-Casella intervals never cover
  // less than their level; the exact one comes closest near φ = 0.1727
  // (0.950563, computed in R 4.2).
  for (int16_t methode : {8, 15, 16}) {
    const std::string texte = CouvertureBinomiale(0, libelles, courbe, 0.025, methode, 30, 30, 0.01, 0.99, 0,
                                                  reference, erreurMoyenne, avis_);
    ASSERT_EQ(courbe.Points(), 501) << methode;
    EXPECT_EQ(Lignes(texte), 502);
    EXPECT_EQ(texte.rfind("Phi -> Error", 0), 0u);
    EXPECT_NE(texte.find("\r\n0.010000\t -> "), std::string::npos);
    double moins = 1;
    int kMoins = 0;
    for (int k = 1; k <= 501; ++k) {
      const double c = 1 - courbe(k, 1) - courbe(k, 2);
      if (c < moins) moins = c, kMoins = k;
    }
    EXPECT_GE(moins, 0.95 - 1e-6) << methode;
    if (methode == 8) {
      EXPECT_NEAR(moins, 0.950563, 1e-6);
      // The curve is symmetric about 1/2: the least may be found at 1 - 0.1727.
      const double phi = 0.01 + (kMoins - 1) * 0.98 / 500;
      EXPECT_LT(std::min(std::abs(phi - 0.1727), std::abs(phi - 0.8273)), 1e-3);
    }
  }
  EXPECT_EQ(reference, 0.99);
  // n = 20: the scan from both ends and the limit cache change nothing.
  for (int16_t methode : {8, 15, 19, 23}) {
    erreurMoyenne = 0;
    CouvertureBinomiale(0, libelles, courbe, 0.025, methode, 20, 20, 0.01, 0.99, 0, reference, erreurMoyenne, avis_);
    double somme = 0;
    for (int k = 1; k <= 501; k += 25) {
      double ei = 0, es = 0;
      Enumeration(methode, 20, 0.01 + (k - 1) * 0.98 / 500, ei, es);
      EXPECT_NEAR(courbe(k, 1), ei, 1e-12) << methode << " " << k;
      EXPECT_NEAR(courbe(k, 2), es, 1e-12) << methode << " " << k;
    }
    for (int k = 1; k <= 501; ++k) somme += courbe(k, 1) + courbe(k, 2);
    EXPECT_NEAR(erreurMoyenne, somme / 501 - 0.05, 1e-12);
  }
}

TEST_F(OneSampleCoverage, FixedReferenceAndTolerance) {
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  double erreurMoyenne = 0;
  // Judged against 0.5 while φ runs over 0.1 .. 0.2: every exact interval
  // that misses 0.5 lies below it.
  double reference = 0.5;
  CouvertureBinomiale(0, libelles, courbe, 0.025, 8, 20, 20, 0.1, 0.2, 1, reference, erreurMoyenne, avis_);
  EXPECT_EQ(reference, 0.5);
  EXPECT_EQ(courbe(1, 1), 0);
  EXPECT_GT(courbe(1, 2), 0.98);
  // A grid that starts below 0.001 compares without tolerance there: at
  // φ = 0.0005, n = 20, the exact upper limit at x = 0 (0.168) covers either way,
  // but a Wald interval [0, 0] at x = 0 lies below φ.
  reference = 0;
  CouvertureBinomiale(0, libelles, courbe, 0.025, 23, 20, 20, 0.0005, 0.0015, 0, reference, erreurMoyenne, avis_);
  int16_t err = 0;
  EXPECT_NEAR(courbe(1, 2), DensiteBinomiale(0, 0.0005, 20, err), 1e-12);
  // Started above 0.001 and falling below it, the tolerance 1e-4 stays: [0, 0]
  // is within 1e-4 of 0.00005.
  CouvertureBinomiale(0, libelles, courbe, 0.025, 23, 20, 20, 0.002, 0.00005, 0, reference, erreurMoyenne, avis_);
  EXPECT_EQ(courbe(501, 2), 0);
}

TEST_F(OneSampleCoverage, SizeGrids) {
  EXPECT_EQ(GrilleTailles(20, 1020, 500, true).size(), 335u);
  EXPECT_EQ(GrilleTailles(20, 1020, 500, true).back(), 1022);
  EXPECT_EQ(GrilleTailles(20, 1020, 500, true)[1], 23);
  EXPECT_EQ(GrilleTailles(20, 519, 500, true).size(), 500u);
  EXPECT_EQ(GrilleTailles(30, 20, 500, true), (std::vector<int32_t>{30, 31}));

  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  double reference = 0, erreurMoyenne = 0;
  const std::string texte =
      CouvertureBinomiale(0, libelles, courbe, 0.025, 8, 30, 20, 0.3, 0.3, 0, reference, erreurMoyenne, avis_);
  ASSERT_EQ(courbe.Points(), 2);
  EXPECT_EQ(texte.rfind("Error", 0), 0u);
  EXPECT_NE(texte.find("\r\n31\t -> "), std::string::npos);
  // The hypergeometric n grid carries the point and the size columns, its curve the rates at M = 1.
  int32_t marques = 0;
  const std::string hyp = CouvertureHypergeometrique(0, libelles, courbe, 0.025, 1, 3, 4, 6, 0, 0, 0, marques, avis_);
  EXPECT_NE(hyp.find("\r\n5\t -> 4\t -> "), std::string::npos);
  ASSERT_EQ(courbe.Points(), 2);

  // The Wald-type method 29 is refused over sizes, nothing computed.
  avis_.clear();
  courbe = CourbeTemoin();
  EXPECT_TRUE(CouvertureBinomiale(0, libelles, courbe, 0.025, 29, 20, 30, 0.3, 0.3, 0, reference, erreurMoyenne, avis_)
                  .empty());
  EXPECT_EQ(avis_, AvisCalcul{Avis::Simple("non disponible pour phi fixe")});
  EXPECT_EQ(courbe.Points(), 3);
}

TEST_F(OneSampleCoverage, DescendingGridsAndFailures) {
  std::vector<std::string> libelles;
  CourbeCouverture courbe;
  double reference = 0, erreurMoyenne = 0;
  // Mended: the limit cache is sized from the end with the larger counts, so a
  // grid run from the larger to the smaller value computes.
  EXPECT_FALSE(CouverturePoisson(0, libelles, courbe, 0.025, 7, 10, 10, 2, 0.5, 0, reference, avis_).empty());
  EXPECT_EQ(courbe.Points(), 251);
  EXPECT_GT(courbe(1, 1) + courbe(1, 2), 0);
  EXPECT_FALSE(CouvertureBinomialeNegative(0, libelles, courbe, 0.025, 7, 3, 3, 0.6, 0.1, 0, reference, avis_).empty());
  EXPECT_EQ(courbe.Points(), 251);
  EXPECT_TRUE(avis_.empty());
  // A proportion outside [0, 1]: the density fails.
  courbe = CourbeTemoin();
  EXPECT_TRUE(
      CouvertureBinomiale(0, libelles, courbe, 0.025, 8, 20, 20, 1.5, 1.5, 0, reference, erreurMoyenne, avis_).empty());
  EXPECT_EQ(avis_, (AvisCalcul{Avis::Simple("Erreur Calcul binomiale"), Avis::Simple("Erreur!")}));
  EXPECT_EQ(courbe.Points(), 3);
}

// A study whose follower asks to stop returns no text and no notice, its
// curve array as it was; the shares it was told grow within [0, 1). One
// routine of each family of the coverage window.
TEST_F(OneSampleCoverage, AStopLeavesNoPartialResult) {
  struct Cas {
    const char* nom;
    std::function<std::string(CourbeCouverture&, const Avancement&)> etude;
  };
  const std::vector<Cas> cas = {
      {"binomial grid",
       [this](CourbeCouverture& c, const Avancement& a) {
         std::vector<std::string> L;
         double reference = 0, erreur = 0;
         return CouvertureBinomiale(0, L, c, 0.025, 1, 30, 30, 0.01, 0.99, 0, reference, erreur, avis_, a);
       }},
      {"binomial point",
       [this](CourbeCouverture& c, const Avancement& a) {
         FixeRoutineBlythStillCasella({});
         std::vector<std::string> L;
         double reference = 0, erreur = 0;
         return CouvertureBinomiale(0, L, c, 0.025, 1, 30, 30, 0.3, 0.3, 0, reference, erreur, avis_, a);
       }},
      {"poisson ratio grid",
       [this](CourbeCouverture& c, const Avancement& a) {
         std::vector<std::string> L;
         double reference = 0;
         return CouvertureRapportPoisson(L, c, 0.025, 5, 10, 10, 0.5, 2, 1, 0, reference, avis_, a);
       }},
      // The searches of the exact limits of each pair ask too: the stop falls
      // inside one of them.
      {"difference point, exact limits",
       [this](CourbeCouverture& c, const Avancement& a) {
         return CouvertureDifferenceBinomiales(c, 0.025, 19, 20, 20, 0.2, 0.2, 0.3, avis_, a);
       }},
      {"binomial ratio grid",
       [this](CourbeCouverture& c, const Avancement& a) {
         return CouvertureRapportBinomiales(c, 0.025, 1, 10, 10, 0.5, 2, 0.3, avis_, a);
       }},
      {"odds ratio table",
       [this](CourbeCouverture&, const Avancement& a) {
         double reference = 0;
         return TableCouvertureOddsRatio(10, 10, 0.5, 0.3, 0, reference, 0.025, avis_, a);
       }},
      // From empty Casella caches, whose filling the follower hears inside the
      // library: the stop then falls in the middle of a library call.
      {"Blyth-Still-Casella grid",
       [this](CourbeCouverture& c, const Avancement& a) {
         FixeRoutineBlythStillCasella({});
         std::vector<std::string> L;
         double reference = 0, erreur = 0;
         return CouvertureBinomiale(0, L, c, 0.025, 16, 120, 120, 0.2, 0.4, 0, reference, erreur, avis_, a);
       }},
      {"poisson ratio table",
       [this](CourbeCouverture&, const Avancement& a) {
         FixeRoutineBlythStillCasella({});
         return TableCouvertureRapportPoisson(10, 10, 0.5, 0.5, 0.05, 0, avis_, a);
       }},
      {"difference table",
       [this](CourbeCouverture&, const Avancement& a) {
         double reference = 0;
         return TableCouvertureDifferenceBinomiales(6, 6, 0.5, 0.3, 0, reference, 0.025, avis_, a);
       }},
  };
  for (const Cas& c : cas) {
    std::vector<double> parts;
    CourbeCouverture courbe = CourbeTemoin();
    const std::string complet = c.etude(courbe, [&](double p) {
      parts.push_back(p);
      return true;
    });
    EXPECT_FALSE(complet.empty()) << c.nom;
    ASSERT_GE(parts.size(), 2u) << c.nom;
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end())) << c.nom;
    EXPECT_GE(parts.front(), 0) << c.nom;
    EXPECT_LT(parts.back(), 1) << c.nom;

    avis_.clear();
    courbe = CourbeTemoin();
    int appels = 0;
    const size_t arret = parts.size() / 2;
    EXPECT_EQ(c.etude(courbe, [&](double) { return size_t(++appels) <= arret; }), "") << c.nom;
    EXPECT_EQ(size_t(appels), arret + 1) << c.nom;
    EXPECT_TRUE(avis_.empty()) << c.nom;
    ASSERT_EQ(courbe.Points(), 3) << c.nom;
    EXPECT_EQ(courbe(3, 2), 7) << c.nom;
    EXPECT_EQ(courbe(1, 1), 0) << c.nom;
  }
}

}  // namespace
