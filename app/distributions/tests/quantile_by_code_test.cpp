#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/quantile_by_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/distributions/evaluation/closed_form_quantiles.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "built_libraries.h"

namespace {

// Normal quantiles: published values (z_0.975 = 1.959963984540054,
// z_0.9 = 1.2815515655446004, z_0.45 = -0.12566134685507402); the t quantile
// qt(0.001, 1.5) + 0.01 = -52.17443 (R 4.2).
constexpr double kZ975 = 1.959963984540054;
constexpr double kZ90 = 1.2815515655446004;
constexpr double kZ45 = -0.12566134685507402;

struct Quantile {
  std::string code = "nor", transfo;
  double r = 1;
  int16_t tronc = 0;
  double probaD = 0, probaDE = 1, D = 0, E = 0;
  int16_t mode = 0;
  std::vector<double> poids{0, 1}, p1{0, 0}, p2{0, 0}, p3{0, 0}, p4{0, 0}, p5{0, 0}, p6{0, 0}, p7{0, 1};
  double c = 0, d = 1, precision = 1e-10;
  int32_t pas = 0;
  int16_t erreur = 99;

  double Q(double p) {
    return ValeurEtStatut(
        CalculeQuantile(pas,
                        {code, transfo, r, tronc, probaD, probaDE, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d},
                        mode, p, precision),
        erreur);
  }
  double F(double x) {
    return ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, transfo, r, tronc, probaD, probaDE, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d},
                           x, 0, 1e-12),
        erreur);
  }
  void Deux() {
    poids = {0, 0.5, 0.5};
    for (auto* v : {&p1, &p2, &p3, &p4, &p5, &p6}) *v = {0, (*v)[1], (*v)[1]};
    p7 = {0, p7[1], p7[1]};
  }
};

Quantile De(const std::string& code, double a = 0, double b = 0, double e = 0) {
  Quantile q;
  q.code = code;
  q.p1[1] = a;
  q.p2[1] = b;
  q.p5[1] = e;
  return q;
}

class QuantileByCode : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(QuantileByCode, ClosedForms) {
  struct Cas {
    const char* code;
    double p, a, b, c, s, valeur;
    int16_t nonDisponible;
  };
  const Cas cas[] = {
      {"nor", 0.975, 0, 0, 0, 1, kZ975, 0},
      {"nor", 0.975, 0, 0, 0, -1, -kZ975, 0},
      {"Exp", 0.5, 0, 0, 0, 1, std::log(2.0), 0},
      {"Exp", 1, 0, 0, 0, 1, 0, -1},
      {"Val1", 0, 0, 0, 0, 1, 0, -1},
      {"La", 0.5, 0, 0, 0, 1, 0, 0},
      {"La", 0.25, 0, 0, 0, 1, -std::log(2.0), 0},
      {"tri", 0.3, 0, 0, 0.3, 1, 0.3, 0},
      {"tri", 0.075, 0, 0, 0.3, 1, 0.15, 0},
      {"tri", 1, 0, 0, 0.3, 1, 1, 0},
      {"Uni", 0.37, 0, 0, 0, 1, 0.37, 0},
      {"Bu1", 0.37, 0, 0, 0, 1, 0.37, 0},
      {"Bu12", 0.5, 1, 1, 0, 1, 1, 0},
      {"Gamma", 0.5, 0, 2, 0, 1, 0, -1},
      // Medians and quartiles in closed form: Weibull of shape 2, sqrt(ln 2);
      // Gompertz, ln(1 + ln 2/c); the logistic types of one shape 1 at 0.75,
      // ln 3 as the standard logistic; Rayleigh, sqrt(2 ln 2); Cauchy's upper
      // quartile 1; the half-normal's median z_0.75 = 0.6744897501960817.
      {"Wei", 0.5, 0, 0, 2, 1, 0.8325546111576977, 0},
      {"Wei", 0.5, 0, 0, 0, 1, 0, -1},
      {"Gom", 0.5, 1.5, 0, 0, 1, 0.3798724728739812, 0},
      {"lo1", 0.75, 0, 1, 0, 1, 1.0986122886681098, 0},
      {"lo2", 0.75, 1, 0, 0, 1, 1.0986122886681098, 0},
      {"Ray", 0.5, 0, 0, 0, 1, 1.1774100225154747, 0},
      {"cau", 0.75, 0, 0, 0, 1, 1, 0},
      {"cau", 1, 0, 0, 0, 1, 0, -1},
      {"dnor", 0.5, 0, 0, 0, 1, 0.6744897501960817, 0},
  };
  for (const auto& c : cas) {
    int16_t nd = 0, err = 0;
    const double q = QuantileExplicite(c.p, nd, c.code, c.a, c.b, c.c, c.s, err);
    EXPECT_NEAR(q, c.valeur, 1e-14) << c.code << " " << c.p;
    EXPECT_EQ(nd, c.nonDisponible) << c.code << " " << c.p;
  }
}

// The closed forms invert the distribution function by code, at shapes other
// than those of the table above and in both tails.
TEST_F(QuantileByCode, ClosedFormsInvertTheDistributionFunction) {
  const std::vector<Quantile> lois = {
      De("Wei", 0, 0, 1.7), De("Gom", 1.5), De("lo1", 0, 2.5), De("lo2", 3), De("Ray"), De("cau"), De("dnor")};
  for (Quantile l : lois) {
    for (double p : {0.001, 0.3, 0.9, 0.999}) {
      int16_t nd = 0, err = 0;
      const double q = QuantileExplicite(p, nd, l.code, l.p1[1], l.p2[1], l.p5[1], 1, err);
      ASSERT_EQ(nd, 0) << l.code;
      EXPECT_NEAR(l.F(q), p, 1e-11) << l.code << " " << p;
      EXPECT_EQ(l.erreur, 0) << l.code;
    }
  }
}

// The Weibull quantile (-ln(1 - p))^(1/c) in its lower tail, where ln(1 - p)
// keeps only the digits of 1 - p. Values: mpmath at 40 digits,
// (-log1p(-p))**(1/c).
TEST_F(QuantileByCode, WeibullLowerTail) {
  struct Cas {
    double p, c, attendu;
  };
  const Cas cas[] = {
      {1e-10, 2, 1.000000000025e-5},
      {1e-10, 0.5, 1.0000000001e-20},
      {1e-15, 3, 1.0000000000000000017e-5},
      {1e-300, 1.7, 3.3838551534281981637e-177},
  };
  for (const Cas& c : cas) {
    int16_t err = 9;
    const double q = ValeurEtStatut(QuantileDistribution(0, {.Tdis = "Wei", .P = {.P5 = c.c}}, 0, c.p, 1e-10), err);
    // A power 1/c rounded in doubles costs |ln q| units in the last place.
    EXPECT_NEAR(q, c.attendu, 4e-16 * (1 - std::log(c.attendu)) * c.attendu) << c.p << " " << c.c;
    EXPECT_EQ(err, 0);
  }
}

// At a scale of 0 the distribution function fails; the laws whose quantile
// has a closed form here fail the same way rather than answer the location.
TEST_F(QuantileByCode, ScaleZeroFailsAsTheDistributionFunction) {
  struct Cas {
    const char* code;
    double P1, P2, P5;
  };
  const Cas cas[] = {{"Wei", 0, 0, 2}, {"Gom", 1.5, 0, 0}, {"lo1", 0, 2, 0}, {"lo2", 3, 0, 0},
                     {"Ray", 0, 0, 0}, {"cau", 0, 0, 0},   {"dnor", 0, 0, 0}};
  for (const Cas& c : cas) {
    int16_t errF = 9, errQ = 9;
    ValeurEtStatut(RepartitionDistribution(c.code, 0, 0, 0, 0.5, c.P1, c.P2, 0, 0, c.P5, 0, 0, 1e-10), errF);
    EXPECT_EQ(errF, -1) << c.code;
    EXPECT_EQ(
        ValeurEtStatut(QuantileDistribution(0, {.Tdis = c.code, .P = {.P1 = c.P1, .P2 = c.P2, .P5 = c.P5, .P7 = 0}}, 0,
                                            0.5, 1e-10),
                       errQ),
        0)
        << c.code;
    EXPECT_EQ(errQ, -1) << c.code;
    // The same law at scale 1 keeps its closed form.
    errQ = 9;
    ValeurEtStatut(QuantileDistribution(0, {.Tdis = c.code, .P = {.P1 = c.P1, .P2 = c.P2, .P5 = c.P5}}, 0, 0.5, 1e-10),
                   errQ);
    EXPECT_EQ(errQ, 0) << c.code;
  }
}

TEST_F(QuantileByCode, EdgeRows) {
  Quantile q;
  EXPECT_NEAR(q.Q(0.975), kZ975, 1e-14);
  q.Deux();
  EXPECT_NEAR(q.Q(0.975), kZ975, 1e-6);
  EXPECT_EQ(q.erreur, 0);
  EXPECT_EQ(q.Q(0), -1e308);
  EXPECT_EQ(q.erreur, -1);
  // Mended: p = 1 gives the upper bound, as p = 0 gives the lower.
  EXPECT_EQ(q.Q(1), 1e308);
  EXPECT_EQ(q.erreur, -1);
  Quantile betas = De("Bet", 2, 3);
  betas.Deux();
  betas.p1[2] = 4;
  EXPECT_EQ(betas.Q(1), 1);
  EXPECT_EQ(betas.erreur, 0);
  for (double p : {-0.1, 1.2}) {
    EXPECT_EQ(q.Q(p), 0);
    EXPECT_EQ(q.erreur, -1);
  }
  Quantile replie = De("Exp");
  replie.transfo = "X=double(V) (V>ZERO)";
  EXPECT_NEAR(replie.Q(0.25), -std::log(2.0), 1e-8);
  EXPECT_NEAR(replie.Q(0.75), std::log(2.0), 1e-8);
  Quantile complement;
  complement.transfo = "X=1-V";
  EXPECT_NEAR(complement.Q(0.1), 1 - kZ90, 1e-8);
  complement.d = -1;
  EXPECT_NEAR(complement.Q(0.1), -kZ90 - 1, 1e-8);
  Quantile tronque;
  tronque.tronc = 1;
  tronque.probaD = 0.2;
  tronque.probaDE = 0.5;
  tronque.D = -10;
  tronque.E = 10;
  EXPECT_NEAR(tronque.Q(0.5), kZ45, 1e-14);
  Quantile place;
  place.c = 5;
  place.d = 2;
  EXPECT_NEAR(place.Q(0.975), kZ975, 1e-14);
  // "X=1/V" is searched on the law of 1/V: P(1/V <= x) = 0.5 + 1 - Φ(1/x) at x > 0.
  Quantile inverse;
  inverse.transfo = "X=1/V";
  EXPECT_NEAR(inverse.Q(0.5 + 1 - 0.975), 1 / kZ975, 1e-7);
  // Mended: stages stepped by (10·h)^k shrink for h < 0.1; this search
  // needs the growing step.
  Quantile t = De("tg", 0, 1.5);
  t.p6[1] = 0.01;
  EXPECT_NEAR(t.Q(0.001), -52.17443, 1e-5);
  EXPECT_EQ(t.erreur, 0);
}

TEST_F(QuantileByCode, InvertsTheDistributionFunction) {
  std::vector<Quantile> lois = {De("Gamma", 0, 3), De("tg", 0, 5), De("Fnc", 3, 10, 2), De("Bet", 2, 3),
                                De("Kp", 0, 5, 1)};
  lois[3].Deux();
  lois[3].p1[2] = 6;
  lois[4].p3[1] = 8;
  Quantile abs;
  abs.transfo = "X=|V|";
  lois.push_back(abs);
  Quantile expo;
  expo.transfo = "X=exp(V)";
  lois.push_back(expo);
  for (auto& l : lois) {
    for (double p : {0.01, 0.5, 0.99}) {
      const double x = l.Q(p);
      ASSERT_EQ(l.erreur, 0) << l.code << l.transfo << " " << p;
      EXPECT_NEAR(l.F(x), p, 1e-9) << l.code << l.transfo << " " << p;
    }
  }
}

// F(Q(p)) = p for every transformation, on a law of V where the form is
// defined (standard normal; exponential on V > 0; uniform on [0, 1]).
TEST_F(QuantileByCode, TransformationsInvert) {
  const std::pair<const char*, const char*> formes[] = {
      {"X=|V|", "nor"}, {"X=double(V) (V>ZERO)", "Exp"}, {"X=sqr(|V|)", "nor"}, {"X=V^2", "nor"},
      {"X=|V|^r", "nor"}, {"X=1/V", "nor"}, {"X=log(|V|)", "nor"}, {"X=exp(V)", "nor"},
      {"X=arcsinus(V) [-1<=V<=1]", "Uni"}, {"X=arcsin(sqr(|V|)) [-1<=V<=1]", "Uni"}, {"X=|V|/(1+|V|)", "nor"},
      {"X=|V|/(1-|V|) [-1<=V<=1]", "Uni"}, {"X=exp(V)/(1+exp(V))", "nor"},
      {"X=log(V)/(1-|V|) [-1<=V<=1]", "Uni"}, {"X=1-V", "nor"}, {"X=V-1", "nor"}, {"X=(V-1)/(V+1)", "Exp"},
      {"X=2(V-1)/(V+1)", "Exp"}, {"X=1/(1+V)", "Exp"},
      {"X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]", "Uni"}};
  for (const auto& [forme, loi] : formes) {
    for (double r : {2.0, -1.0}) {
      if (r < 0 && std::string(forme) != "X=|V|^r") continue;
      Quantile q = De(loi);
      q.transfo = forme;
      q.r = r;
      q.c = 0.5;
      q.d = 2;
      for (double p : {0.01, 0.5, 0.99}) {
        const double x = q.Q(p);
        EXPECT_EQ(q.erreur, 0) << forme << " " << p;
        EXPECT_NEAR(q.F(x), p, 1e-8) << forme << " r " << r << " at " << p << ": x = " << x;
      }
    }
  }
}

// The support bounds hold the extreme quantiles.
TEST_F(QuantileByCode, BoundsHoldTheExtremeQuantiles) {
  std::vector<Quantile> lois = {De("Gamma", 0, 3), De("Bet", 2, 3), De("LG", 0.5, 0.5), De("par1", 3),
                                De("Wei", 0, 0, 2), De("tri", 0, 0, 0.3)};
  // Mended: the Beta group's lower bound is at most 1, so at Position 5 the
  // search bracketed from 1, where the Beta distribution function failed.
  lois[1].p6[1] = 5;
  lois[1].p7[1] = 2;
  lois[2].p7[1] = -1;
  for (const char* code : {"BMp", "BNMp"}) {
    lois.push_back(De(code, 2, 3));
    lois.back().p6[1] = 5;
  }
  for (auto& l : lois) {
    double L, U, r = 1;
    int16_t Linf, Uinf;
    ASSERT_EQ(BornesDistribution(l.code, 0, "", r, 0, 0, 0, {l.poids, l.p1, l.p2, l.p3, l.p4, l.p5, l.p6, l.p7}, 0, 1,
                                 L, Linf, U, Uinf),
              0);
    for (double p : {1e-6, 1e-4, 0.01, 1 - 1e-6}) {
      const double x = l.Q(p);
      EXPECT_EQ(l.erreur, 0) << l.code << " " << p;
      EXPECT_GE(x, L) << l.code << " " << p;
      EXPECT_LE(x, U) << l.code << " " << p;
    }
  }
}

// The search takes every point beyond 1e300 for an infinite bound: a component
// placed or scaled that far is refused before it (the implication law spent 80 s
// of steps to refuse); a scale of 1e50 is still searched. Reference: the Gamma(3) quantile at 0.3 by
// mpmath (findroot on the regularized gammainc), times 1e50.
TEST_F(QuantileByCode, ComponentsBeyondTheSearchsReachAreRefused) {
  for (const char* code : {"imp", "Gamma"}) {
    for (auto [position, echelle] : {std::pair{0.0, 1e300}, std::pair{1e300, 1.0}, std::pair{0.0, -1e300}}) {
      Quantile q = De(code, 2, 3);
      q.p3[1] = 4;
      q.p4[1] = 5;
      q.p6[1] = position;
      q.p7[1] = echelle;
      q.Q(0.3);
      EXPECT_EQ(q.erreur, -1) << code << ' ' << position << ' ' << echelle;
    }
  }
  Quantile g = De("Gamma", 0, 3);
  g.p7[1] = 1e50;
  EXPECT_NEAR(g.Q(0.3), 1.9137757941270625037e50, 1e-9 * 1.9137757941270625037e50);
  EXPECT_EQ(g.erreur, 0);
  // At 1e160 the variance leaves the doubles: the search steps by the mean,
  // where it stepped by the unscaled deviation and refused. Gamma(2) at 0.3:
  // findroot on 1 - (1 + x)e^-x in mpmath, times 1e160; the implication law's
  // quantile, from its own moments (no mean and spread given), is 1e160 times
  // the one at scale 1, to its search's accuracy.
  Quantile h = De("Gamma", 0, 2);
  h.p7[1] = 1e160;
  EXPECT_NEAR(h.Q(0.3), 1.0973492107034916496e160, 1e-9 * 1.0973492107034916496e160);
  EXPECT_EQ(h.erreur, 0);
  Quantile i = De("imp", 2, 3), i1 = De("imp", 2, 3);
  i.p3[1] = i1.p3[1] = 4;
  i.p4[1] = i1.p4[1] = 5;
  i.p7[1] = 1e160;
  i.probaDE = i1.probaDE = 0;
  const double q1 = i1.Q(0.3);
  EXPECT_NEAR(i.Q(0.3), 1e160 * q1, 1e-8 * std::fabs(1e160 * q1));
  EXPECT_EQ(i.erreur, 0);
}

// Every code × a bad value in each parameter and in p: a number with its flag.
TEST_F(QuantileByCode, HostileArguments) {
  const double mauvais[] = {std::nan(""), INFINITY, -INFINITY, 0, -1, 1e300};
  for (const Famille* d : LoisEnregistrees()) {
    if (!FamilleEvaluee(d) || LoiEntiere(d->code)) continue;
    for (int arg = 0; arg <= 7; ++arg) {
      for (double m : mauvais) {
        Quantile q = De(std::string(d->code), 2, 3, 1);
        q.p3[1] = 4;
        q.p4[1] = 5;
        if (d->code == CodeEL) q.p1 = {0, 1, 2, 3};
        double p = 0.3;
        std::vector<double>* v[] = {&q.p1, &q.p2, &q.p3, &q.p4, &q.p5, &q.p6, &q.p7};
        if (arg < 7) (*v[arg])[1] = m;
        else p = m;
        const double x = q.Q(p);
        if (q.erreur != -1) {
          EXPECT_FALSE(std::isnan(x)) << d->code << " arg " << arg << " " << m;
        }
      }
    }
  }
}

TEST_F(QuantileByCode, OneComponentWrappers) {
  int16_t err = 9;
  EXPECT_NEAR(ValeurEtStatut(QuantileDistribution(0, {.Tdis = "nor"}, 0, 0.975, 1e-10), err), kZ975, 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_NEAR(ValeurEtStatut(RepartitionDistribution("nor", 0, 0, 0, kZ975, 0, 0, 0, 0, 0, 0, 1, 1e-10), err), 0.975,
              1e-15);
  EXPECT_EQ(err, 0);
}

// The closed forms of one component through its location and scale, and the
// answers where the closed form fails. Values: 2 + 3 ln 3 (logistic, location 2,
// scale 3, p = 0.75), ln 3 (scale -1 reverses p), sqrt(ln 2) (Weibull c = 2,
// p = 0.5), from the closed forms.
TEST_F(QuantileByCode, OneComponentClosedForms) {
  struct Cas {
    const char* code;
    double p, P5, P6, P7, attendu;
    int16_t erreur;
  };
  const Cas cas[] = {
      {"lo", 0.75, 0, 2, 3, 5.295836866004329, 0},
      {"lo", 0.75, 0, 0, -1, 1.0986122886681098, 0},
      {"Wei", 0.5, 2, 0, 1, 0.8325546111576977, 0},
      {"lo", 1.5, 0, 0, 1, 0, -1},     // p outside [0, 1]
      {"lo", 1, 0, 0, 1, 1e308, -1},   // ln(1/0): the infinite upper bound
      {"lo", 0, 0, 0, 1, -1e308, -1},  // ln 0: the infinite lower bound
  };
  for (const Cas& c : cas) {
    int16_t err = 9;
    const double q = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = c.code, .P = {.P5 = c.P5, .P6 = c.P6, .P7 = c.P7}}, 0, c.p, 1e-10), err);
    EXPECT_NEAR(q, c.attendu, 4e-16 * std::fabs(c.attendu)) << c.code << " " << c.p;
    EXPECT_EQ(err, c.erreur) << c.code << " " << c.p;
  }
}

// The searches of one law in a row share its support and moments: a call at
// other arguments, or after one that failed, must not take them from the last.
// Values: the Beta(2, 3) quantiles at 0.5 and 0.9 by mpmath (findroot on
// betainc at 30 digits), moved by location 10 and scale 2.
TEST_F(QuantileByCode, SearchesInARowKeepNothingOfAnotherLaw) {
  constexpr double kMediane = 0.38572756813238955, kQ90 = 0.67953941627818167;
  struct Cas {
    double a, p, P6, P7, attendu;
    int16_t erreur;
  };
  const Cas cas[] = {
      {2, 0.5, 0, 1, kMediane, 0},      {2, 0.5, 10, 2, 10 + 2 * kMediane, 0}, {2, 0.9, 10, 2, 10 + 2 * kQ90, 0},
      {-1, 0.5, 10, 2, 0, -1},          {2, 0.9, 10, 2, 10 + 2 * kQ90, 0},     {2, 0.9, 0, 1, kQ90, 0},
      {2, 0.5, 0, 1, kMediane, 0},
  };
  for (const Cas& c : cas) {
    int16_t err = 9;
    const double q = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = "Bet", .P = {.P1 = c.a, .P2 = 3, .P6 = c.P6, .P7 = c.P7}}, 0, c.p, 1e-10),
        err);
    EXPECT_NEAR(q, c.attendu, 1e-10) << c.a << " " << c.p << " " << c.P6;
    EXPECT_EQ(err, c.erreur) << c.a << " " << c.p << " " << c.P6;
  }
}

// The Student and gamma searches start from the law's own guess (Hill's for t,
// Wilson and Hilferty's or the series' for the gamma) and end by Newton steps:
// each branch of the guesses, below ν = 1 where t has none, and a negative
// scale, where the search starts from the moments. Values: mpmath at 40
// digits, bisection on betainc (t) and gammainc (gamma); then x = P6 + P7·q.
TEST_F(QuantileByCode, StudentAndGammaFromTheLawsGuess) {
  struct Cas {
    const char* code;
    double forme, p, q;
  };
  const Cas cas[] = {
      {"tg", 1, 0.002, -159.15284869128069157},     {"tg", 1, 0.97, 10.578894993405626072},
      {"tg", 2, 0.3, -0.61721339984836768183},      {"tg", 3, 0.002, -8.0526130745416549122},
      {"tg", 3, 0.97, 2.9505104700829280942},       {"tg", 8.5, 0.3, -0.54463301407916852296},
      {"tg", 8.5, 0.97, 2.1684696480813251607},     {"tg", 1e4, 0.002, -2.8788298906499140568},
      {"tg", 0.5, 0.3, -1.0095258786071661156},     {"tg", 0.5, 0.97, 114.27548254186666252},
      {"Gamma", 0.1, 0.002, 6.2188015231056944864e-28}, {"Gamma", 0.1, 0.97, 0.86692650238827506467},
      {"Gamma", 0.5, 0.3, 0.074235930916272719042}, {"Gamma", 1, 0.97, 3.5065578973199807885},
      {"Gamma", 3, 0.002, 0.24320351599751172835},  {"Gamma", 3, 0.3, 1.9137757941270625038},
      {"Gamma", 3, 0.97, 6.9838084633892682486},    {"Gamma", 100, 0.002, 73.632818579464335697},
      {"Gamma", 100, 0.97, 119.63509548629225268},
  };
  for (const Cas& c : cas)
    for (const auto& [position, echelle] : {std::pair{0.0, 1.0}, std::pair{1.5, 2.0}, std::pair{1.5, -2.0}}) {
      // Moved by 1.5, a quantile near 1e-28 is below the last digit of x.
      if (position != 0 && std::fabs(c.q) < 1e-12) continue;
      int16_t err = 9;
      // A negative scale reverses the law: the quantile of 1 - p, reflected.
      const double p = echelle < 0 ? 1 - c.p : c.p;
      const double q = ValeurEtStatut(
          QuantileDistribution(0, {.Tdis = c.code, .P = {.P2 = c.forme, .P6 = position, .P7 = echelle}}, 0, p, 1e-10),
          err);
      const double attendu = position + echelle * c.q;
      EXPECT_NEAR(q, attendu, 1e-8 * std::fabs(attendu) + 1e-14) << c.code << " " << c.forme << " " << c.p << " "
                                                                  << echelle;
      EXPECT_EQ(err, 0) << c.code << " " << c.forme << " " << c.p << " " << echelle;
    }
}

// The K-prime tails start from their power law (Student's tail on ν2
// degrees of freedom, scaled to the law's) and end by Newton steps, in a few
// evaluations of F where stepping from the mean took 35. Values: quantiles
// within 1e-12 of those of mpmath at 30 digits, where its F(q) = p to 4e-12
// relative: the double quadrature of Φ(q·s2 - δ·s1) over the two χ laws
// (lower tail), of P(χ²_ν2 < ν2 w²/q²) over w = δ·s1 + Z (upper tail; p is
// the double 0.999999999999, 1 - 9.99977878e-13).
TEST_F(QuantileByCode, KPrimeTailsFromTheirPowerLaw) {
  struct Cas {
    double nu1, nu2, delta, p, q;
  };
  const Cas cas[] = {
      {5, 10, 1.5, 1e-12, -27.309170803131682},
      {3, 30, 4, 1e-15, -11.333990211706363},
      {20, 8, -2, 1e-10, -73.741798218089968},
      {5, 10, 1.5, 1e-6, -6.3605313076410779},
      {5, 10, 1.5, 0.999999999999, 65.760122406506156},
  };
  for (const Cas& c : cas) {
    Quantile k = De("Kp", 0, c.nu1, c.delta);
    k.p3[1] = c.nu2;
    const int64_t avant = EvaluationsRepartition();
    const double q = k.Q(c.p);
    const int64_t evaluations = EvaluationsRepartition() - avant;
    EXPECT_NEAR(q, c.q, 1e-10 * std::fabs(c.q)) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.p;
    EXPECT_EQ(k.erreur, 0);
    EXPECT_LE(evaluations, 7) << c.nu1 << " " << c.nu2 << " " << c.delta << " " << c.p;
  }
}

// A quantile within a double of a finite end of the support, after location
// and scale, is that end in either tail. Values from mpmath at 60 digits: the
// arcsine law's F(v) = (2/pi) asin(sqrt v) for the beta of 1/2, 1/2 (the
// 1e-30 quantile lies 4.9e-60 from its end, the 1 - 1e-15 one 4.9e-30), the
// beta of 1, 0.01 with F(v) = 1 - (1 - v)^0.01 (0.37 lies 8.6e-21 from 1),
// and the gamma of shape 0.01 by its regularized incomplete function, whose
// 0.63 quantile is 4.863265853813969e-21 and 0.8 quantile
// 1.1531127259490573e-10 (not an end: 2.3e-10 from 1.5 after the scale 2).
TEST_F(QuantileByCode, QuantilesWithinADoubleOfAnEndOfTheSupport) {
  struct Cas {
    const char* code;
    double a, b, position, echelle, p, q, ecart = 0;  // an end exactly
  };
  const Cas cas[] = {
      {"Bet", 0.5, 0.5, 1.5, -2, 1e-30, -0.5},
      {"Bet", 0.5, 0.5, 0, -1, 1e-30, -1},
      {"Bet", 0.5, 0.5, 1.5, 1, 1e-30, 1.5},
      {"Bet", 0.5, 0.5, 1.5, 1, 0.999999999999999, 2.5},
      {"Bet", 0.5, 0.5, 1.5, -2, 0.999999999999999, 1.5},
      {"Bet", 1, 0.01, 0, 1, 0.37, 1},
      {"Bet", 1, 0.01, 1.5, -2, 0.37, -0.5},
      {"Bet", 0.01, 1, 1.5, -2, 0.63, 1.5},
      {"Bet", 0.01, 1, 1.5, 2, 0.63, 1.5},
      {"Gamma", 0, 0.01, 1.5, -2, 0.37, 1.5},
      {"Gamma", 0, 0.01, 1.5, 2, 0.63, 1.5},
      {"Gamma", 0, 0.01, 1.5, -2, 0.2, 1.5 - 2 * 1.1531127259490573e-10, 2e-14},
      {"Gamma", 0, 0.01, 1.5, 2, 0.8, 1.5 + 2 * 1.1531127259490573e-10, 2e-14},
  };
  for (const Cas& c : cas) {
    int16_t err = 9;
    const double q = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = c.code, .P = {.P1 = c.a, .P2 = c.b, .P6 = c.position, .P7 = c.echelle}}, 0,
                             c.p, 1e-10),
        err);
    EXPECT_NEAR(q, c.q, c.ecart) << c.code << " " << c.a << " " << c.b << " " << c.echelle << " " << c.p;
    EXPECT_EQ(err, 0) << c.code << " " << c.a << " " << c.b << " " << c.echelle << " " << c.p;
  }
}

// The median of a symmetric law is 0, where its F is ½ exactly: the double
// gamma power of shape 2 and power ½, whose F - ½ grows as x⁴/4 near 0,
// answered 7e-8 in either orientation, met within the accuracy in probability.
TEST_F(QuantileByCode, SymmetricLawsMedianIsZero) {
  for (const double echelle : {1.0, -1.0}) {
    int16_t err = 9;
    const double q = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = "DGP", .P = {.P2 = 2, .P5 = 0.5, .P7 = echelle}}, 0, 0.5, 1e-10), err);
    EXPECT_EQ(q, 0) << echelle;
    EXPECT_EQ(err, 0) << echelle;
  }
}

// Tail quantiles where the doubles are sparse for their digits, answered by
// the nearer of two neighbouring doubles: within one double of the true
// value, or the end itself where that is the nearest double. References in
// mpmath at 50 digits: the difference of Beta(3, 2) and Beta(2, 4) by the
// integral of the first's regularized beta against the second's density,
// solved for its
// lower tail next to -1 and (under scale -1) for its upper tail next to 1 by
// bisection in the logarithm of the distance from the end; the continuous
// hypergeometric (30, 10, 12) at 1 - 2^-53 in closed form, 10 - 2^-53 / P(10)
// with P(10) = C(12, 10) / C(30, 10); the implication index of (5, 3, 4, 6)
// under scale -1, whose upper tail near 1 is the Beta(5, 13) probability of
// the root in v of its integrand's bound, integrated over Beta(4, 9) and
// Beta(3, 6) at 30 digits (1e-100 and 1e-300 lie 1e-20 and 1e-60 above -1).
TEST_F(QuantileByCode, TailQuantilesNextToAFiniteEndOtherThanZero) {
  struct Cas {
    const char* code;
    double a, b, c, e, echelle, p, q;
  };
  const Cas cas[] = {
      {"bbd", 3, 2, 2, 4, 1, 1e-90, -0.999999999999849486011749},
      {"bbd", 3, 2, 2, 4, 1, 1e-100, -0.9999999999999943894500258},
      {"bbd", 3, 2, 2, 4, 1, 1e-110, -0.9999999999999997908614915},
      {"bbd", 3, 2, 2, 4, 1, 1e-120, -0.9999999999999999922041661},
      {"bbd", 3, 2, 2, 4, -1, 1e-50, -0.9999999999998221720589972},
      {"bbd", 3, 2, 2, 4, -1, 1e-60, -0.9999999999999994376586748},
      {"bbd", 3, 2, 2, 4, -1, 1e-62, -0.999999999999999822172059},
      {"HGC", 30, 10, 12, 0, 1, 1 - 0x1p-53, 9.9999999999494595948057451551},
      {"imp", 5, 3, 4, 6, -1, 1e-60, -0.99999999999813781174821440752},
      {"imp", 5, 3, 4, 6, -1, 1e-100, -1},
      {"imp", 5, 3, 4, 6, -1, 1e-300, -1},
  };
  for (const Cas& c : cas) {
    int16_t err = 9;
    const double q = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = c.code, .P = {.P1 = c.a, .P2 = c.b, .P3 = c.c, .P4 = c.e, .P7 = c.echelle}}, 0,
                             c.p, 1e-10),
        err);
    const double uneDouble = c.q == -1 ? 0 : std::fabs(std::nextafter(c.q, 0.0) - c.q);
    EXPECT_LE(std::fabs(q - c.q), uneDouble) << c.code << " " << c.echelle << " " << c.p << ": " << q;
    EXPECT_EQ(err, 0) << c.code << " " << c.echelle << " " << c.p;
  }
}

// Body quantiles near 0 keep their digits where the density is small for
// their size: the double gamma power of shape 2 and power ½, whose density
// is |x|³e^(-x²) and F = ½ ± ½P(2, x²), near its median (references from
// P(2, y) = 1 - e^(-y)(1 + y) solved in mpmath at 40 digits); met only within
// the accuracy in probability they were 4e-8 to 1e-5 off.
TEST_F(QuantileByCode, BodyQuantilesNearZeroKeepTheirDigits) {
  const std::pair<double, double> cas[] = {
      {0.49999999, -0.014142607061749271883}, {0.4999999, -0.025151320125172593248},
      {0.499999, -0.044736277860415076769},   {0.5000001, 0.025151320121681410288},
      {0.500001, 0.044736277861036331717},
  };
  for (const double echelle : {1.0, -1.0})
    for (const auto& [p, ref] : cas) {
      int16_t err = 9;
      const double q = ValeurEtStatut(
          QuantileDistribution(0, {.Tdis = "DGP", .P = {.P2 = 2, .P5 = 0.5, .P7 = echelle}}, 0, p, 1e-10), err);
      EXPECT_NEAR(q / ref, 1, 1e-9) << p << " " << echelle;
      EXPECT_EQ(err, 0) << p << " " << echelle;
    }
}

}  // namespace
