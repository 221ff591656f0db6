/*
 * Checks the ends of a law's support as BornesDistribution gives them, once location, scale,
 * mixture, truncation and transformation have been applied. A case fills a Bornes with its
 * arguments, calls it, and reads the ends, their flags and the status back from the same object.
 * An infinite end is written as ±1e308 and marked by the flag -1, a finite one has the flag 0. The
 * last test asks the quantiles and distribution functions of moved and scaled laws to agree with
 * the standard law.
 */
#include "app/distributions/evaluation/support_bounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "built_libraries.h"

namespace {

// The arguments and results of one call. Component i sits at index i of each vector, slot 0 being
// filler, so the defaults describe one component of weight 1, location 0 and scale 1, carried
// through c + d·X with c = 0 and d = 1.
struct Bornes {
  std::string code, transfo;
  double r = 1;
  int16_t tronc = 0;
  double D = 0, E = 0;
  std::vector<double> poids{0, 1}, p1{0, 0}, p2{0, 0}, p3{0, 0}, p4{0, 0}, p5{0, 0}, p6{0, 0}, p7{0, 1};
  double c = 0, d = 1;
  double L = 0, U = 0;
  // 9 is a value no row expects, so a flag or status the call left unwritten would show.
  int16_t Linf = 9, Uinf = 9, statut = 9;

  // Runs the call on the object's own fields and overwrites its results, and r too where the
  // transformation sets it. The code table is set up first, so the tests need no fixture.
  Bornes& operator()() {
    InitialiseCodesDistributions();
    statut = BornesDistribution(code, 0, transfo, r, tronc, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d, L, Linf,
                                U, Uinf);
    return *this;
  }
};

Bornes De(const std::string& code, double pos = 0, double s = 1) {
  Bornes b;
  b.code = code;
  b.p6[1] = pos;
  b.p7[1] = s;
  return b;
}

TEST(SupportBounds, EdgeRows) {
  struct Cas {
    const char* nom;
    Bornes b;
    double L, U;
    int16_t Linf, Uinf, statut;
  };
  // Two components of equal weight on [0, 1] and [3, 4]: the support runs from the smallest end to
  // the largest, 0 to 4, across the gap.
  Bornes melange = De("Bet");
  melange.poids = {0, 0.5, 0.5};
  melange.p1 = melange.p2 = melange.p3 = melange.p4 = melange.p5 = {0, 2, 2};
  melange.p6 = {0, 0, 3};
  melange.p7 = {0, 1, 1};
  Bornes inverse = De("Gamma");
  inverse.transfo = "X=1/V";
  // Scale 0 shrinks the support to the point 0, where 1/V has no value, hence the status -1.
  Bornes pointNul = De("Bet", 0, 0);
  pointNul.transfo = "X=1/V";
  Bornes tronque = De("Bet");
  tronque.tronc = 1;
  tronque.D = 0.2;
  tronque.E = 0.8;
  // D = 2 lies above the law's upper end 1, so the lower end stays 0 while E = 0.8 still cuts the
  // upper one.
  Bornes auDessus = tronque;
  auDessus.D = 2;
  Bornes lg = De("LG", 0, -1);
  lg.p1[1] = lg.p2[1] = 0.5;
  // Squaring folds the whole line, so the lower end is 0 and not the square of an end.
  Bornes carre = De("nor");
  carre.transfo = "X=V^2";
  // V runs over [0, ∞), exp(V) over [1, ∞), and 1 - 2X turns that round: the upper end is 1 - 2·1
  // = -1 and the lower one is infinite.
  Bornes expo = De("Exp");
  expo.transfo = "X=exp(V)";
  expo.c = 1;
  expo.d = -2;
  Bornes binom = De("1B");
  binom.p2[1] = 10;
  // The kappa law with h = 2, k = 5 runs from (1 - 2^-5)/5 to 1/5.
  Bornes kappa = De("kap");
  kappa.p1[1] = 2;
  kappa.p2[1] = 5;
  Bornes kappaRetourne = kappa;
  kappaRetourne.p7[1] = -1;
  const std::vector<Cas> cas = {
      {"nor", De("nor"), -1e308, 1e308, -1, -1, 0},
      {"Bet", De("Bet"), 0, 1, 0, 0, 0},
      // The lower bound of the Beta group never exceeds 1.
      {"Bet 5 2", De("Bet", 5, 2), 1, 7, 0, 0, 0},
      {"Gamma -2 3", De("Gamma", 3, -2), -1e308, 3, -1, 0, 0},
      {"Bet mixture", melange, 0, 4, 0, 0, 0},
      {"Gamma 1/V", inverse, 1 / 1e308, 1e308, 0, -1, 0},
      {"[0, 0] 1/V", pointNul, 0, 0, 0, 0, -1},
      {"Bet truncated", tronque, 0.2, 0.8, 0, 0, 0},
      {"Bet D above", auDessus, 0, 0.8, 0, 0, 0},
      {"LG", lg, -2, 2, 0, 0, 0},
      {"Spe", De("Spe"), 0, 4, 0, 0, 0},
      {"imp", De("imp"), -1e308, 1, -1, 0, 0},
      {"AL has no rule", De("AL"), 1e308, -1e308, 0, 0, 0},
      {"nor V^2", carre, 0, 1e308, 0, -1, 0},
      {"Exp exp, 1 - 2X", expo, -1e308, -1, -1, 0, 0},
      {"1B", binom, 0, 10, 0, 0, 0},
      {"Bu5", De("Bu5", 0, 2), -2 * 1.5707963267949, 2 * 1.5707963267949, 0, 0, 0},
      {"kap finite ends", kappa, 0.19375, 0.2, 0, 0, 0},
      {"kap scale -1", kappaRetourne, -0.2, -0.19375, 0, 0, 0},
      // The p-value methods have a support, though the evaluations do not find them as laws.
      {"EXACT2", De("EXACT2"), -1, 1, 0, 0, 0},
      {"KOOP", De("KOOP"), 0, 1e308, 0, -1, 0},
  };
  // Taken by copy, because the call writes its results into the row and the table is const.
  for (auto c : cas) {
    c.b();
    EXPECT_DOUBLE_EQ(c.b.L, c.L) << c.nom;
    EXPECT_DOUBLE_EQ(c.b.U, c.U) << c.nom;
    EXPECT_EQ(c.b.Linf, c.Linf) << c.nom;
    EXPECT_EQ(c.b.Uinf, c.Uinf) << c.nom;
    EXPECT_EQ(c.b.statut, c.statut) << c.nom;
  }
}

TEST(SupportBounds, SquareRootWritesItsPowerBack) {
  Bornes b = De("Exp");
  b.transfo = "X=sqr(|V|)";
  // The call replaces this 3 by 0.5, the exponent of a square root, through its r argument.
  b.r = 3;
  b();
  EXPECT_EQ(b.r, 0.5);
  EXPECT_EQ(b.L, 0);
  EXPECT_EQ(b.U, 1e308);
}

// The laws whose standard support is a fixed interval take the component's
// location and scale like every other: pos + s·[lo, hi], the ends exchanged
// by a negative scale (here pos -0.75 and s ±2, exact in binary).
TEST(SupportBounds, FixedIntervalsFollowLocationAndScale) {
  struct Cas {
    const char* code;
    double s, L, U;
  };
  // The half π rounded as the EdgeRows table has it. M_PI / 2 differs by about 3e-15, more than
  // the four units in the last place that EXPECT_DOUBLE_EQ allows the Bu5 row.
  constexpr double kInf = 1e308, kDemiPi = 1.5707963267949;
  // For LQ on [0.2, 0.9] with s = -2, the ends are -0.75 - 1.8 = -2.55 and -0.75 - 0.4 = -1.15.
  const Cas cas[] = {
      {"bbd", 2, -2.75, 1.25},       {"bbd", -2, -2.75, 1.25},     {"Dd", 2, -2.75, 1.25},
      {"bdpd", 2, -2.75, 1.25},      {"bdpd", -0.5, -1.25, -0.25}, {"imp", 2, -kInf, 1.25},
      {"imp", -2, -2.75, kInf},      {"Ddr1", 2, -kInf, 1.25},     {"Ddr2", 2, -2.75, kInf},
      {"Ddr2", -2, -kInf, 1.25},     {"Ddr12", 2, -4.75, 3.25},    {"Dp", 2, -0.75, 1.25},
      {"Dp", -2, -2.75, -0.75},      {"par1", 2, 1.25, kInf},      {"par1", -2, -kInf, -2.75},
      {"LQ", 2, -0.35, 1.05},        {"LQ", -2, -2.55, -1.15},     {"Bu5", -2, -0.75 - 2 * kDemiPi, -0.75 + 2 * kDemiPi},
  };
  for (const Cas& c : cas) {
    Bornes b = De(c.code, -0.75, c.s);
    b.p1[1] = 0.2;  // the continuous logarithmic law on [0.2, 0.9]
    b.p2[1] = 0.9;
    b();
    EXPECT_EQ(b.statut, 0) << c.code << " " << c.s;
    EXPECT_DOUBLE_EQ(b.L, c.L) << c.code << " " << c.s;
    EXPECT_DOUBLE_EQ(b.U, c.U) << c.code << " " << c.s;
  }
}

// The quantiles and distribution functions of those laws moved and scaled
// are those of the standard law carried along: X = -0.75 + 2V gives
// Q_X(p) = -0.75 + 2·Q_V(p), and X = -0.75 - 2V gives -0.75 - 2·Q_V(1 - p).
TEST(SupportBounds, ShiftedDifferencesAreSearchedInsideTheirSupport) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  struct Loi {
    const char* code;
    double P[5];
  } const lois[] = {{"bbd", {3.4, 5.1, 6.8, 8.5, 0}}, {"bdpd", {5.1, 6.8, 8.5, 17, 0.3}}};
  for (const Loi& l : lois) {
    for (double p : {0.01, 0.3, 0.9}) {
      int16_t e0 = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0;
      // The quantile at prob of the law l with location pos and scale s, which follow the five
      // shapes in P; the status goes to e.
      const auto Q = [&](double prob, double pos, double s, int16_t& e) {
        return ValeurEtStatut(QuantileDistribution(0,
                                                   {.Tdis = l.code,
                                                    .P = {l.P[0], l.P[1], l.P[2], l.P[3], l.P[4], pos, s}},
                                                   0, prob, 1e-10),
                              e);
      };
      const double q = Q(p, 0, 1, e0), qc = Q(1 - p, 0, 1, e0);
      const double haut = Q(p, -0.75, 2, e1), bas = Q(p, -0.75, -2, e2);
      // The bitwise or is 0 only if all three statuses are 0.
      EXPECT_EQ(e0 | e1 | e2, 0) << l.code << " " << p;
      EXPECT_NEAR(haut, -0.75 + 2 * q, 1e-8) << l.code << " " << p;
      EXPECT_NEAR(bas, -0.75 - 2 * qc, 1e-8) << l.code << " " << p;
      // The way back: F at the quantile must return p, for the mirrored law as well, since bas is
      // already its quantile at p and not at 1 - p.
      const double F = ValeurEtStatut(RepartitionDistribution(l.code, 0, 0, 0, haut, l.P[0], l.P[1], l.P[2], l.P[3],
                                                              l.P[4], -0.75, 2, 1e-10),
                                      e3);
      const double Fb = ValeurEtStatut(RepartitionDistribution(l.code, 0, 0, 0, bas, l.P[0], l.P[1], l.P[2], l.P[3],
                                                               l.P[4], -0.75, -2, 1e-10),
                                       e4);
      EXPECT_EQ(e3 | e4, 0) << l.code << " " << p;
      EXPECT_NEAR(F, p, 1e-7) << l.code << " " << p;
      EXPECT_NEAR(Fb, p, 1e-7) << l.code << " " << p;
    }
  }
}

}  // namespace
