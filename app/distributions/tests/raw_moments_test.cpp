#include "app/distributions/evaluation/raw_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/inverse_gaussian.h"
#include "app/distributions/families/laplace.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/families/student.h"
#include "app/distributions/families/triangular.h"
#include "built_libraries.h"

namespace {

struct Appel {
  int16_t resultat;
  SortiesMoments s;
};

Appel Moments(const std::string& code, double p1, double p2, double p3, double p4, double p5, double p6 = 0,
              double p7 = 1, const std::string& transformation = "", int16_t troncature = 0,
              const std::vector<double>& donnees = {0}) {
  InitialiseCodesDistributions();  // the Burr codes, as the program's start-up fills them
  Appel a;
  a.resultat = MomentsBruts(code, transformation, troncature, p1, p2, p3, p4, p5, p6, p7, donnees, 4, a.s);
  return a;
}

// Mean, variance, skewness and kurtosis by closed forms, to 1e-12 relative.
TEST(MomentsBruts, FourMomentsAgainstClosedForms) {
  REQUIERT_BIBLIOTHEQUES();
  const double w = std::exp(0.25);  // lognormal, σ = 0.5
  const double npq = 12 * 0.3 * 0.7;
  struct Cas {
    const char* nom;
    Appel a;
    double moyenne, variance, asymetrie, aplatissement;  // NaN: not checked
  };
  const double nan = std::nan("");
  const Cas cas[] = {
      {"Beta(2, 3)", Moments("Bet", 2, 3, 0, 0, 0), 0.4, 0.04, 2.0 / 7, 3 - 6.0 * 36 / 336},
      {"Gamma(3)", Moments("Gamma", 0, 3, 0, 0, 1), 3, 3, 2 / std::sqrt(3.0), 5},
      {"lognormal 0.5", Moments("Lno", 0, 0, 0, 0, 0.5), std::exp(0.125), (w - 1) * w, (w + 2) * std::sqrt(w - 1),
       std::pow(w, 4) + 2 * std::pow(w, 3) + 3 * w * w - 3},
      {"inverse Gaussian 2", Moments("IG", 0, 0, 0, 0, 2), 2, 8, 3 * std::sqrt(2.0), 33},
      {"logistic", Moments("lo", 0, 0, 0, 0, 0), 0, M_PI * M_PI / 3, 0, 4.2},
      // F(5, 12): skewness (2·5 + 10)·√(8·8)/(6·√(5·15)).
      {"F(5, 12)", Moments("F", 5, 12, 0, 0, 0), 1.2, 1.08, 160 / (6 * std::sqrt(75.0)), nan},
      {"Student 10", Moments("tg", 0, 10, 0, 0, 0), 0, 1.25, 0, 4},
      {"binomial", Moments("1B", 0.3, 12, 0, 0, 0), 3.6, npq, 0.4 / std::sqrt(npq), 3 + (1 - 6 * 0.21) / npq},
      {"Poisson 4", Moments("1P", 4, 0, 0, 0, 0), 4, 4, 0.5, 3.25},
      {"negative binomial", Moments("1BN1", 0.4, 3, 0, 0, 0), 4.5, 11.25, 1.6 / std::sqrt(1.8), 5 + 0.16 / 1.8},
      // Hypergeometric N = 20, n = 5, K = 8.
      {"hypergeometric", Moments("1HG", 20, 5, 8, 0, 0), 2, 5 * 0.4 * 0.6 * 15.0 / 19,
       40 * std::sqrt(19.0) / (std::sqrt(7200.0) * 18), nan},
      {"beta-binomial", Moments("1BB", 2, 3, 10, 0, 0), 4, 6, nan, nan},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto proche = [](double v, double ref) { EXPECT_NEAR(v, ref, 1e-12 * std::max(1.0, std::fabs(ref))); };
    proche(c.a.s.moyenne.valeur, c.moyenne);
    proche(c.a.s.variance.valeur, c.variance);
    if (!std::isnan(c.asymetrie)) proche(c.a.s.asymetrie.valeur, c.asymetrie);
    if (!std::isnan(c.aplatissement)) proche(c.a.s.aplatissement.valeur, c.aplatissement);
  }
}

TEST(MomentsBruts, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  Appel a = Moments("nor", 0, 0, 0, 0, 0, 5, 2);
  EXPECT_EQ(a.resultat, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 5);
  EXPECT_DOUBLE_EQ(a.s.variance.valeur, 4);
  EXPECT_DOUBLE_EQ(a.s.mu3.valeur, 0);
  EXPECT_DOUBLE_EQ(a.s.aplatissement.valeur, 3);
  EXPECT_EQ(a.s.textes[46], "5");
  EXPECT_EQ(a.s.textes[47], "5");
  EXPECT_EQ(a.s.textes[40], "1");
  EXPECT_EQ(a.s.textes[43], "2.0000");

  // The scaled exponential: cumulants 2, 4, 16, 96 (kurtosis 3 + 96/16).
  a = Moments("Exp", 0, 0, 0, 0, 0, 0, 2);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 2);
  EXPECT_DOUBLE_EQ(a.s.variance.valeur, 4);
  EXPECT_DOUBLE_EQ(a.s.mu3.valeur, 16);
  EXPECT_DOUBLE_EQ(a.s.aplatissement.valeur, 9);
  EXPECT_EQ(a.s.textes[35], "96.0000");

  a = Moments("kh2", 0, 4, 0, 0, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 4);
  EXPECT_DOUBLE_EQ(a.s.variance.valeur, 8);
  EXPECT_NEAR(Moments("Max", 0, 0, 0, 0, 0).s.moyenne.valeur, 2 * std::sqrt(2 / M_PI), 1e-14);
  // Γ(1.5) = √π/2.
  EXPECT_NEAR(Moments("Wei", 0, 0, 0, 0, 2).s.moyenne.valeur, std::sqrt(M_PI) / 2, 1e-14);
  EXPECT_NEAR(Moments("Val3", 0, 2, 0, 0, 0).s.moyenne.valeur, -std::sqrt(M_PI) / 2, 1e-14);
  a = Moments("Val1", 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 0.577215664901533);
  EXPECT_NEAR(a.s.mediane, -std::log(std::log(2.0)), 1e-15);
  a = Moments("Gum", 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, -0.577215664901533);
  EXPECT_NEAR(a.s.mediane, std::log(std::log(2.0)), 1e-15);

  // Student with 3 degrees of freedom has no fourth moment: the row fails there.
  a = Moments("tg", 0, 3, 0, 0, 0);
  EXPECT_EQ(a.resultat, -1);
  EXPECT_NEAR(a.s.variance.valeur, 3, 1e-14);
  EXPECT_EQ(a.s.bruts[3].statut, 0);
  EXPECT_EQ(a.s.bruts[4].statut, -1);
  EXPECT_EQ(a.s.textes[49], "-0.7746");  // ∓√(3/5)
  EXPECT_EQ(a.s.textes[50], "0.7746");

  a = Moments("par1", 2.5, 0, 0, 0, 0);
  EXPECT_EQ(a.resultat, 0);
  EXPECT_NEAR(a.s.moyenne.valeur, 5.0 / 3, 1e-14);
  EXPECT_NEAR(a.s.bruts[2].valeur, 5, 1e-13);
  EXPECT_EQ(a.s.bruts[3].statut, -1);

  a = Moments("Bu12", 1.5, 1, 0, 0, 0);
  EXPECT_EQ(a.s.moyenne.statut, 0);
  EXPECT_EQ(a.s.variance.statut, -1);

  // E[B^-3] of a Beta(3, 2) is infinite: order 3 is absent, as for "par1", not a failed step.
  a = Moments("BetInv", 3, 2, 0, 0, 0);
  EXPECT_EQ(a.resultat, 0);
  EXPECT_EQ(a.s.variance.statut, 0);
  EXPECT_EQ(a.s.bruts[3].statut, -1);

  a = Moments("bdpd", 1, 1, 1, 1, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 0);
  EXPECT_NEAR(a.s.variance.valeur, 0.1, 1e-15);

  // 1 − V for V ~ Beta(2, 3).
  const Appel v = Moments("Bet", 2, 3, 0, 0, 0);
  a = Moments("Bet", 2, 3, 0, 0, 0, 0, 1, "X=1-V");
  EXPECT_NEAR(a.s.moyenne.valeur, 0.6, 1e-15);
  EXPECT_NEAR(a.s.variance.valeur, 0.04, 1e-15);
  EXPECT_NEAR(a.s.mu3.valeur, -v.s.mu3.valeur, 1e-15);
  EXPECT_GT(v.s.mu3.valeur, 0);
  a = Moments("Bet", 2, 3, 0, 0, 0, 0, 1, "X=V-1");
  EXPECT_NEAR(a.s.moyenne.valeur, -0.6, 1e-15);
  EXPECT_NEAR(a.s.mu3.valeur, v.s.mu3.valeur, 1e-15);

  a = Moments("1Ber", 0.3, 0, 0, 0, 0);
  EXPECT_NEAR(a.s.variance.valeur, 0.21, 1e-15);
  EXPECT_NEAR(a.s.asymetrie.valeur, 0.4 / std::sqrt(0.21), 1e-14);
  a = Moments("1Ber", 1, 0, 0, 0, 0);
  EXPECT_EQ(a.s.variance.valeur, 0);
  EXPECT_EQ(a.s.textes[41], "");
  a = Moments("1B", 0.5, 10, 0, 0, 0);
  EXPECT_DOUBLE_EQ(a.s.aplatissement.valeur, 17.5 / 6.25);
  a = Moments("1G", 0.5, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(a.s.variance.valeur, 2);
  EXPECT_DOUBLE_EQ(a.s.aplatissement.valeur, 38.0 / 4);
  a = Moments("1L", 0.5, 0, 0, 0, 0);
  EXPECT_NEAR(a.s.moyenne.valeur, 1 / std::log(2.0), 1e-15);
  EXPECT_NEAR(a.s.bruts[2].valeur, 2 / std::log(2.0), 1e-14);

  a = Moments("EL", 0, 0, 0, 0, 0, 0, 1, "", 0, {0, 0, 1, 2});
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 1);
  EXPECT_NEAR(a.s.bruts[2].valeur, 4.0 / 3, 1e-15);
  a = Moments("1EL", 0, 0, 0, 0, 0, 0, 1, "", 0, {0, 0, 1, 2});
  EXPECT_NEAR(a.s.bruts[2].valeur, 5.0 / 3, 1e-15);

  a = Moments("F1", 3, 10, 0, 0, 0);
  EXPECT_EQ(a.resultat, -1);
  EXPECT_NEAR(a.s.moyenne.valeur, 7.0 / 22, 1e-15);
  EXPECT_EQ(a.s.variance.statut, -1);
}

// A scale under which the variance leaves the doubles: the mean keeps its
// value, the variance is not available (it was the unscaled one, flag 0).
TEST(MomentsBruts, AVarianceBeyondTheDoublesIsNotAvailable) {
  const Appel a = Moments("Gamma", 0, 2, 0, 0, 0, 0, 1e160);
  EXPECT_EQ(a.s.moyenne.statut, 0);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 2e160);
  EXPECT_EQ(a.s.variance.statut, -1);
  const Appel b = Moments("Gamma", 0, 2, 0, 0, 0, 0, 1e150);
  EXPECT_EQ(b.s.variance.statut, 0);
  EXPECT_DOUBLE_EQ(b.s.variance.valeur, 2e300);
}

// Each order leaves the doubles on its own under a location or scale: that
// order is not available, where its unscaled value was kept with flag 0, and
// the orders that stay doubles keep their values. Closed forms: the lognormal
// (σ = 3) at scale 1e97 has mean 1e97·e^4.5 and variance 1e194·e^9(e^9 - 1)
// (mpmath, 30 digits) and a third central moment of 3.88e308, whose skewness
// was reported as 0; N(1e200, 1) has E[X²] = 1e400 + 1 and its skewness 0
// and kurtosis 3 stay; Poisson(1e80) has E[X³] = 1e240(1 + 3e-80 + 1e-160),
// E[X⁴] about 1e320 (it was kept infinite with flag 0), kurtosis 3 + 1e-80.
TEST(MomentsBruts, AnOrderBeyondTheDoublesIsNotAvailableAndTheOthersStay) {
  REQUIERT_BIBLIOTHEQUES();
  const Appel l = Moments("Lno", 0, 0, 0, 0, 3, 0, 1e97);
  EXPECT_EQ(l.s.moyenne.statut, 0);
  EXPECT_NEAR(l.s.moyenne.valeur, 9.00171313005218135501e98, 1e-13 * 9.00171313005218135501e98);
  EXPECT_EQ(l.s.variance.statut, 0);
  EXPECT_NEAR(l.s.variance.valeur, 6.56518660534029357548e201, 1e-12 * 6.56518660534029357548e201);
  EXPECT_EQ(l.s.bruts[2].statut, 0);
  EXPECT_EQ(l.s.asymetrie.statut, -1);
  EXPECT_EQ(l.s.bruts[3].statut, -1);
  EXPECT_EQ(l.s.bruts[4].statut, -1);
  EXPECT_EQ(l.s.textes[44], "");
  EXPECT_EQ(l.s.textes[45], "");

  const Appel n = Moments("nor", 0, 0, 0, 0, 0, 1e200, 1);
  EXPECT_EQ(n.s.moyenne.statut, 0);
  EXPECT_DOUBLE_EQ(n.s.moyenne.valeur, 1e200);
  EXPECT_EQ(n.s.variance.statut, 0);
  EXPECT_DOUBLE_EQ(n.s.variance.valeur, 1);
  EXPECT_EQ(n.s.bruts[2].statut, -1);
  EXPECT_EQ(n.s.textes[29], "");
  EXPECT_EQ(n.s.asymetrie.statut, 0);
  EXPECT_EQ(n.s.asymetrie.valeur, 0);
  EXPECT_DOUBLE_EQ(n.s.aplatissement.valeur, 3);

  const Appel p = Moments("1P", 1e80, 0, 0, 0, 0);
  EXPECT_EQ(p.s.bruts[3].statut, 0);
  EXPECT_DOUBLE_EQ(p.s.bruts[3].valeur, 1e240);
  EXPECT_EQ(p.s.bruts[4].statut, -1);
  EXPECT_EQ(p.s.textes[31], "");
  EXPECT_DOUBLE_EQ(p.s.aplatissement.valeur, 3);
  EXPECT_DOUBLE_EQ(p.s.variance.valeur, 1e80);
}

TEST(MomentsBruts, PlayTheWinnerTakesEachCallsOwnOdds) {
  REQUIERT_BIBLIOTHEQUES();
  for (double q : {2.0, 0.5}) {
    SCOPED_TRACE(q);
    double m1 = 0, m2 = 0;
    int16_t err = 0;
    for (int32_t i = 0; i <= 10 - 2 - 3; ++i) {
      const double p = DensitePlayTheWinner(i, q, 10, 2, 3, err);
      m1 += i * p;
      m2 += double(i) * i * p;
    }
    const Appel a = Moments("1PTWC", q, 10, 2, 3, 0);
    EXPECT_NEAR(a.s.moyenne.valeur, m1, 1e-12);
    EXPECT_NEAR(a.s.variance.valeur, m2 - m1 * m1, 1e-12);
  }
}

// Each moment's own status: F(5, ν) has its moments of order k for ν > 2k
// (its row gives no fourth order); Student's t with 6 degrees of freedom all
// four, its kurtosis 3 + 6/(6 - 4).
TEST(MomentsBruts, EachMomentCarriesItsStatus) {
  REQUIERT_BIBLIOTHEQUES();
  constexpr int16_t S = statut_loi::Succes, E = statut_loi::Echec, R = statut_loi::Refus;
  struct Cas {
    const char* nom;
    Appel a;
    int16_t moyenne, variance, mu3, asymetrie, aplatissement, ordre3, ordre4;
    double valeurAplatissement;  // NaN: not checked
  };
  const double nan = std::nan("");
  const Cas cas[] = {
      {"F(5, 1.5)", Moments("F", 5, 1.5, 0, 0, 0), E, E, E, E, E, E, E, nan},
      {"F(5, 3)", Moments("F", 5, 3, 0, 0, 0), S, E, E, E, E, E, E, nan},
      {"F(5, 5)", Moments("F", 5, 5, 0, 0, 0), S, S, E, E, E, E, E, nan},
      {"F(5, 7)", Moments("F", 5, 7, 0, 0, 0), S, S, S, S, E, S, E, nan},
      {"t 6", Moments("tg", 0, 6, 0, 0, 0), S, S, S, S, S, S, S, 6},
      {"truncated", Moments("tg", 0, 6, 0, 0, 0, 0, 1, "", 1), R, R, R, E, E, R, E, nan},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const SortiesMoments& s = c.a.s;
    EXPECT_EQ(s.moyenne.statut, c.moyenne);
    EXPECT_EQ(s.variance.statut, c.variance);
    EXPECT_EQ(s.mu3.statut, c.mu3);
    EXPECT_EQ(s.asymetrie.statut, c.asymetrie);
    EXPECT_EQ(s.aplatissement.statut, c.aplatissement);
    EXPECT_EQ(s.bruts[3].statut, c.ordre3);
    EXPECT_EQ(s.bruts[4].statut, c.ordre4);
    if (!std::isnan(c.valeurAplatissement)) {
      EXPECT_NEAR(s.aplatissement.valeur, c.valeurAplatissement, 1e-12 * c.valeurAplatissement);
    }
  }
}

TEST(MomentsBruts, RefusalsAndUnservedCodes) {
  REQUIERT_BIBLIOTHEQUES();
  for (const Appel& a : {Moments("nor", 0, 0, 0, 0, 0, 0, 1, "X=1/V"), Moments("nor", 0, 0, 0, 0, 0, 0, 1, "", 1),
                         Moments("norR", 0, 0, 0, 0, 0)}) {
    EXPECT_EQ(a.resultat, -1);
    EXPECT_EQ(a.s.moyenne.statut, -2);
    EXPECT_EQ(a.s.variance.statut, -2);
    EXPECT_EQ(a.s.bruts[3].statut, -2);
    EXPECT_EQ(a.s.variance.valeur, 1);
    EXPECT_EQ(a.s.textes[32], "");
  }
  SortiesMoments s;
  EXPECT_EQ(MomentsBruts("", "", 0, 0, 0, 0, 0, 0, 0, 1, {0}, 4, s), -1);
}

// The Bessel law with c = 0.5 is χ²(2n)/2, as its distribution function and
// density are: mean n, variance n (the general formula's limit at c = 0.5).
TEST(MomentsBruts, BesselHalfIsTheHalvedChiSquare) {
  REQUIERT_BIBLIOTHEQUES();
  const Appel a = Moments("Bess1", 0, 3, 0, 0, 0.5);
  EXPECT_DOUBLE_EQ(a.s.moyenne.valeur, 3);
  EXPECT_DOUBLE_EQ(a.s.variance.valeur, 3);
  const Appel b = Moments("Bess1", 0, 3, 0, 0, 0.5 + 1e-7);
  EXPECT_NEAR(b.s.moyenne.valeur, 3, 1e-5);
  EXPECT_NEAR(b.s.variance.valeur, 3, 1e-5);
}

// Raw moments against ∫ x^k f(x) dx of the code's density (composite Simpson
// on a truncated support, or sums over the integers).
TEST(MomentsBruts, RawMomentsAreIntegralsOfTheDensity) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* nom;
    Appel a;
    std::function<double(double, int16_t&)> f;
    double bas, haut;
    bool entier;
  };
  const Cas cas[] = {
      {"Bet", Moments("Bet", 2.5, 3.5, 0, 0, 0), [](double x, int16_t& e) { return DensiteBeta(x, 2.5, 3.5, e); }, 0,
       1, false},
      {"Lno", Moments("Lno", 0, 0, 0, 0, 0.4), [](double x, int16_t& e) { return DensiteLognormale(x, 0.4, e); }, 0,
       40, false},
      {"IG", Moments("IG", 0, 0, 0, 0, 0.5), [](double x, int16_t& e) { return DensiteInverseGaussienne(x, 0.5, e); },
       0, 60, false},
      {"tg", Moments("tg", 0, 9, 0, 0, 0), [](double x, int16_t& e) { return DensiteStudent(x, 9, e); }, -2000, 2000,
       false},
      {"La", Moments("La", 0, 0, 0, 0, 0), [](double x, int16_t& e) { return DensiteLaplace(x, e); }, -60, 60, false},
      {"tri", Moments("tri", 0, 0, 0, 0, 0.3),
       [](double x, int16_t& e) { return DensiteTriangulaire(x, 0.3, e); }, 0, 1, false},
      {"1P", Moments("1P", 3.5, 0, 0, 0, 0), [](double x, int16_t& e) { return DensitePoisson(x, 3.5, e); }, 0, 100,
       true},
      {"1BN1", Moments("1BN1", 0.6, 2.5, 0, 0, 0),
       [](double x, int16_t& e) { return DensiteBinomialeNegative(x, 0.6, 2.5, e); }, 0, 300, true},
      {"1HG", Moments("1HG", 30, 7, 11, 0, 0),
       [](double x, int16_t& e) { return DensiteHypergeometrique(x, 30, 7, 11, e); }, 0, 7, true},
      {"1BB", Moments("1BB", 1.5, 2.5, 9, 0, 0),
       [](double x, int16_t& e) { return DensiteBetaBinomiale(x, 1.5, 2.5, 9, e); }, 0, 9, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (int k = 1; k <= 4; ++k) {
      if (c.a.s.bruts[k].statut != 0) continue;
      long double somme = 0;
      int16_t err = 0;
      if (c.entier) {
        for (int i = int(c.bas); i <= int(c.haut); ++i) somme += std::pow(double(i), k) * c.f(i, err);
      } else {
        const int n = 400000;
        const double h = (c.haut - c.bas) / n;
        for (int i = 0; i <= n; ++i) {
          const double x = c.bas + i * h;
          double fx = c.f(x, err);
          if (fx < 0) fx = 0;  // an end without a value carries no mass
          const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
          somme += w * std::pow(x, k) * fx;
        }
        somme *= h / 3;
      }
      EXPECT_NEAR(double(somme), c.a.s.bruts[k].valeur, 1e-8 * std::max(1.0, std::fabs(c.a.s.bruts[k].valeur))) << "order " << k;
    }
  }
}

// The noncentral rows against the densities of their laws, the same way.
TEST(MomentsBruts, NoncentralRowsAreIntegralsOfTheirDensities) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* nom;
    Appel a;
    std::function<double(double, int16_t&)> f;
    double bas, haut;
  };
  const Cas cas[] = {
      {"Fnc", Moments("Fnc", 4, 30, 0, 0, 3),
       [](double x, int16_t& e) { double n2 = 30; return DensiteFNonCentree(x, 4, n2, 3, 0, 0, 0, e); }, 0, 150},
      {"ps2", Moments("ps2", 4, 30, 0, 0, 3), [](double x, int16_t& e) { return DensitePsiDeux(x, 4, 30, 3, 1e-11, e); },
       0, 150},
      {"K2", Moments("K2", 4, 12, 30, 0, 3),
       [](double x, int16_t& e) { double n2 = 12, n3 = 30; return DensiteKDeux(x, 4, n2, n3, 3, 0, 0, 0, e); }, 0, 150},
      {"L2", Moments("L2", 4, 12, 0, 0, 3),
       [](double x, int16_t& e) { double n2 = 12; return DensiteLambdaDeux(x, 4, n2, 3, 0, 0, 0, e); }, 0, 150},
      {"Kp", Moments("Kp", 0, 9, 25, 0, 1.5),
       [](double x, int16_t& e) { return DensiteKPrime(x, 1.5, 9, 25, 0, 0, 0, 0, e); }, -60, 60},
      {"tnc", Moments("tnc", 0, 25, 0, 0, 1.5),
       [](double x, int16_t& e) { return DensiteStudentNonCentree(x, 1.5, 25, 0, 0, 0, 0, e); }, -60, 60},
      {"Lp", Moments("Lp", 0, 9, 0, 0, 1.5), [](double x, int16_t& e) { return DensiteLambdaPrime(x, 1.5, 9, 0, 0, 0, e); },
       -60, 60},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const int n = 60000;
    const double h = (c.haut - c.bas) / n;
    std::array<long double, 5> somme{};
    int16_t err = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = c.bas + i * h;
      double fx = c.f(x, err);
      if (fx < 0) fx = 0;
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      for (int k = 1; k <= 3; ++k) somme[k] += w * std::pow(x, k) * fx;
    }
    EXPECT_EQ(err, 0);
    for (int k = 1; k <= 3; ++k) {
      ASSERT_EQ(c.a.s.bruts[k].statut, 0) << "order " << k;
      const double v = double(somme[k] * h / 3);
      EXPECT_NEAR(v, c.a.s.bruts[k].valeur, 1e-8 * std::max(1.0, std::fabs(c.a.s.bruts[k].valeur))) << "order " << k;
    }
  }
}

// Heavy tails: at parameters where E[X^k] is infinite (a denominator's degrees
// of freedom, a shape, no larger than the order needs) the order is absent, and
// the orders below it stay present. The bounds follow from each law's
// construction: a chi-square with m degrees of freedom in a denominator gives
// E[(χ²/m)^-k] finite iff m > 2k, a chi (square root) iff m > k, a gamma of
// shape a iff a > k, a Beta(a, b) iff a > k, a gamma to the power p < 0 iff
// a + k·p > 0, a Pareto or Burr XII tail iff the index exceeds k.
TEST(MomentsBruts, OrdersAnInfiniteMomentLeavesAbsent) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* code;
    double p1, p2, p3, p4, p5;
    int presents;  // orders 1..presents exist, the others do not
  };
  const Cas cas[] = {
      {"K2", 3, 5, 2, 0, 2, 0},     {"K2", 3, 5, 4, 0, 2, 1},     {"K2", 3, 5, 6, 0, 2, 2},
      {"K2", 3, 5, 2.01, 0, 2, 1},  {"K2", 3, 5, 6.5, 0, 2, 3},   {"Kp", 0, 5, 1, 0, 1, 0},
      {"Kp", 0, 5, 2, 0, 1, 1},     {"Kp", 0, 5, 3, 0, 1, 2},     {"Kp", 0, 5, 3.5, 0, 1, 3},
      {"tnc", 0, 1, 0, 0, 1, 0},    {"tnc", 0, 2, 0, 0, 1, 1},    {"tnc", 0, 3, 0, 0, 1, 2},
      {"Fnc", 3, 2, 0, 0, 1, 0},    {"Fnc", 3, 4, 0, 0, 1, 1},    {"Fnc", 3, 6, 0, 0, 1, 2},
      {"BetII", 2, 1, 0, 0, 0, 0},  {"BetII", 2, 2, 0, 0, 0, 1},  {"BetII", 2, 3, 0, 0, 0, 2},
      {"BetInv", 2, 1, 0, 0, 0, 1}, {"BetInv", 3, 1, 0, 0, 0, 2}, {"bbr", 2, 3, 2, 1, 0, 1},
      {"bbr", 2, 3, 1, 1, 0, 0},    {"khinv", 0, 1.5, 0, 0, 0, 1}, {"kh2Inv", 0, 3, 0, 0, 0, 1},
      {"ph2Inv", 0, 5, 0, 0, 0, 2}, {"phinv", 0, 2, 0, 0, 0, 1},  {"Val2", 0, 2, 0, 0, 0, 1},
      {"Gamma", 0, 1, 0, 0, -0.7, 1}, {"tg", 0, 1, 0, 0, 0, 0},   {"tg", 0, 2, 0, 0, 0, 1},
      {"F", 3, 4, 0, 0, 0, 1},      {"ps2", 3, 6, 0, 0, 2, 2},    {"par1", 2, 0, 0, 0, 0, 1},
      {"Bu12", 1, 1.5, 0, 0, 0, 1}, {"Ddr2", 2, 1.5, 3, 0, 0, 1}, {"Ddr1", 1.5, 2, 3, 0, 0, 1},
      {"Dr", 2, 1.5, 3, 0, 0, 1},   {"brpd", 1, 2, 1.5, 1, 0, 1}, {"bbo", 2, 1.5, 3, 3, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " p3=" + std::to_string(c.p3) + " p2=" + std::to_string(c.p2));
    const Appel a = Moments(c.code, c.p1, c.p2, c.p3, c.p4, c.p5);
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(a.s.bruts[k].statut == statut_loi::Succes, k <= c.presents) << "order " << k;
    EXPECT_EQ(a.s.moyenne.statut == statut_loi::Succes, c.presents >= 1);
    EXPECT_EQ(a.s.variance.statut == statut_loi::Succes, c.presents >= 2);
    // The grid's cells of the mean and the variance: empty, not a number, where absent.
    EXPECT_EQ(a.s.textes[32].empty(), c.presents < 1);
    EXPECT_EQ(a.s.textes[25].empty(), c.presents < 2);
  }
}

}  // namespace
