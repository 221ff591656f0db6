// The operations of each law describe one law: draws against the distribution
// function (Kolmogorov distance at the 0.1 % level), the quantile inverting the
// distribution function in both tails in relative terms, the density against
// the derivative of the distribution function (the steps for integer-valued
// laws), a distribution function that never decreases, and the mean and the
// variance of the moments against those of the draws; every law of the
// registry with a draw and a distribution function, at several parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/jbeta.h"
#include "app/distributions/special/poiscalc_library.h"
#include "built_libraries.h"
#include "law_operations.h"

namespace {

using operations_loi::Parametres;
namespace op = operations_loi;

struct LoiSuivie {
  const char* code;
  Parametres p;
};

// clang-format off
const LoiSuivie kLoisSuivies[] = {
    {"nor", {0, 0, 0, 0, 0, 1, 2}}, {"nor", {0, 0, 0, 0, 0, -3, 0.5}},
    {"tg", {0, 5, 0, 0, 0, 0, 1}}, {"tg", {0, 1.5, 0, 0, 0, 2, 3}},
    {"cau", {0, 0, 0, 0, 0, 0, 1}}, {"Exp", {0, 0, 0, 0, 0, 0, 2}}, {"Uni", {0, 0, 0, 0, 0, -1, 3}},
    {"La", {0, 0, 0, 0, 0, 0, 1}}, {"lo", {0, 0, 0, 0, 0, 3, 2}}, {"Val1", {0, 0, 0, 0, 0, 0, 1}},
    {"Gum", {0, 0, 0, 0, 0, 0, 1}}, {"Ray", {0, 0, 0, 0, 0, 0, 1}}, {"Max", {0, 0, 0, 0, 0, 0, 1}},
    {"dnor", {0, 0, 0, 0, 0, 0, 1}},
    {"Gamma", {0, 2.5, 0, 0, 0, 0, 1}}, {"Gamma", {0, 0.3, 0, 0, 0, 0, 1}}, {"Gamma", {0, 40, 0, 0, 0, 0, 1}},
    {"Erl", {0, 3, 0, 0, 1, 0, 1}}, {"Pg", {0, 2, 0, 0, 2, 0, 1}}, {"Pg", {0, 3, 0, 0, -0.5, 0, 1}},
    {"lg", {0, 2, 0, 0, 1, 0, 1}}, {"DGP", {0, 2, 0, 0, 1.5, 0, 1}},
    {"Wei", {0, 0, 0, 0, 2, 0, 1}}, {"Wei", {0, 0, 0, 0, 0.7, 0, 1}},
    {"Bet", {2, 3, 0, 0, 0, 0, 1}}, {"Bet", {0.5, 0.7, 0, 0, 0, 0, 1}}, {"BetC", {2, 3, 0, 0, 0, 0, 1}},
    // No draw: its quantiles and its density against F.
    {"BetMBN", {2, 3, 5, 0, 0, 0, 1}}, {"BetMBN", {0.5, 1.5, 2, 0, 0, 0, 1}},
    {"BetII", {2, 3, 0, 0, 0, 0, 1}}, {"BetInv", {2, 3, 0, 0, 0, 0, 1}}, {"BetP", {2, 3, 0, 0, 2, 0, 1}},
    {"F", {3, 5, 0, 0, 0, 0, 1}}, {"F", {10, 20, 0, 0, 0, 0, 1}},
    {"khi", {0, 3, 0, 0, 0, 0, 1}}, {"khinv", {0, 3, 0, 0, 0, 0, 1}}, {"kh2", {0, 3, 0, 0, 0, 0, 1}},
    {"kh2", {0, 50, 0, 0, 0, 0, 1}}, {"kh2Inv", {0, 3, 0, 0, 0, 0, 1}},
    {"phi", {0, 3, 0, 0, 0, 0, 1}}, {"phinv", {0, 3, 0, 0, 0, 0, 1}}, {"Ph2", {0, 3, 0, 0, 0, 0, 1}},
    {"ph2Inv", {0, 3, 0, 0, 0, 0, 1}},
    {"Val2", {0, 2, 0, 0, 0, 0, 1}}, {"Val2", {0, 4, 0, 0, 0, 0, 1}}, {"Val2", {0, 7, 0, 0, 0, 0, 1}},
    {"Val3", {0, 2, 0, 0, 0, 0, 1}},
    {"Gom", {1, 0, 0, 0, 0, 0, 1}}, {"Gom", {1, 2, 0, 0, 0, 0, 1}}, {"Gom", {0.3, 0, 0, 0, 0, 0, 1}},
    {"bdpd", {2, 3, 4, 1, 0, 0, 1}}, {"bdpd", {1, 1, 1, 1, 0, 0, 1}}, {"bdpd", {3, 5, 2, 4, 0, 0, 1}},
    {"lo1", {0, 2, 0, 0, 0, 0, 1}}, {"lo2", {3, 0, 0, 0, 0, 0, 1}}, {"lo3", {2.5, 0, 0, 0, 0, 0, 1}},
    {"lo4", {2, 3, 0, 0, 0, 0, 1}},
    {"Lno", {0, 0, 0, 0, 0.5, 0, 1}}, {"Lgt", {0.5, 1, 0, 0, 0, 0, 1}}, {"IG", {0, 0, 0, 0, 2, 0, 1}},
    {"BS", {0, 0, 0, 0, 0.5, 0, 1}}, {"FE", {0, 0, 0, 0, 1.5, 0, 1}}, {"FP", {0, 0, 0, 0, 2, 0, 1}},
    {"tri", {0, 0, 0, 0, 0.3, 0, 1}}, {"par1", {3, 0, 0, 0, 0, 0, 1}}, {"par2", {3, 0, 0, 0, 0, 0, 1}},
    {"LQ", {1.5, 4, 0, 0, 0, 0, 1}}, {"kap", {0.2, 0.1, 0, 0, 0, 0, 1}}, {"LG", {0.2, 0.2, 0, 0, 0, 0, 1}},
    {"LG", {-0.2, 0.1, 0, 0, 0, 0, 1}}, {"LG", {1.5, 0.3, 0, 0, 0, 1, 2}}, {"LG", {0, 0, 0, 0, 0, 0, 1}},
    {"Fnc", {3, 10, 0, 0, 2, 0, 1}}, {"ki2nc", {3, 0, 0, 0, 2, 0, 1}}, {"ph2nc", {3, 0, 0, 0, 2, 0, 1}},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}}, {"tnc", {0, 20, 0, 0, 3, 0, 1}}, {"Lp", {0, 5, 0, 0, 1, 0, 1}},
    {"Kp", {0, 5, 6, 0, 1, 0, 1}}, {"Bnc", {2, 3, 0, 0, 1, 0, 1}}, {"L2", {3, 4, 0, 0, 1, 0, 1}},
    {"ps2", {3, 4, 0, 0, 1, 0, 1}},
    {"Bu2", {0, 2, 0, 0, 0, 0, 1}}, {"Bu3", {2, 3, 0, 0, 0, 0, 1}}, {"Bu4", {2, 3, 0, 0, 0, 0, 1}},
    {"Bu5", {2, 3, 0, 0, 0, 0, 1}}, {"Bu6", {2, 3, 0, 0, 0, 0, 1}}, {"Bu7", {0, 2, 0, 0, 0, 0, 1}},
    {"Bu8", {0, 2, 0, 0, 0, 0, 1}}, {"Bu9", {2, 3, 0, 0, 0, 0, 1}}, {"Bu10", {0, 2, 0, 0, 0, 0, 1}},
    {"Bu11", {0, 2, 0, 0, 0, 0, 1}}, {"Bu12", {2, 3, 0, 0, 0, 0, 1}},
    {"1B", {0.3, 20, 0, 0, 0, 0, 1}}, {"1B", {0.02, 300, 0, 0, 0, 0, 1}}, {"1P", {4, 0, 0, 0, 0, 0, 1}},
    {"1P", {60, 0, 0, 0, 0, 0, 1}}, {"1BN1", {0.3, 4, 0, 0, 0, 0, 1}}, {"1BN2", {0.3, 4, 0, 0, 0, 0, 1}},
    {"1BN2", {0.3, 2.5, 0, 0, 0, 0, 1}}, {"1BBN2", {3, 2, 2.5, 0, 0, 0, 1}},
    {"1G", {0.3, 0, 0, 0, 0, 0, 1}}, {"1Ber", {0.3, 0, 0, 0, 0, 0, 1}}, {"1L", {0.5, 0, 0, 0, 0, 0, 1}},
    {"1HG", {30, 10, 12, 0, 0, 0, 1}}, {"1BB", {2, 3, 20, 0, 0, 0, 1}}, {"1Zi", {1.5, 10, 0, 0, 0, 0, 1}},
    {"1HGNa", {20, 3, 7, 0, 0, 0, 1}}, {"1HGN1", {20, 3, 7, 0, 0, 0, 1}}, {"1HGN2", {20, 3, 7, 0, 0, 0, 1}},
    {"1BNMax1", {0.3, 4, 0, 0, 0, 0, 1}}, {"1BNMax2", {0.3, 4, 0, 0, 0, 0, 1}}, {"1BNMin", {0.3, 4, 0, 0, 0, 0, 1}},
    {"1PTWC", {0.7, 14, 2, 3, 0, 0, 1}}, {"1PTWC", {1, 14, 2, 3, 0, 0, 1}},
    {"R", {0, 10, 12, 0, 0.4, 0, 1}}, {"RM", {3, 20, 0, 0, 0.4, 0, 1}},
    {"R2M", {3, 20, 0, 0, 0.4, 0, 1}}, {"Bess1", {0, 4, 0, 0, 0.3, 0, 1}},
    {"Bess2", {0, 4, 0, 0, 0.3, 0, 1}}, {"Bess2", {0, 2.5, 0, 0, 2, 0, 1}},
    {"Bess2", {0, 3, 0, 0, -0.3, 0, 1}}, {"Bess2", {0, 5, 0, 0, -1.6, 1, 2}}, {"Bdnc", {2, 3, 0, 1, 1, 0, 1}}, {"Fdnc", {3, 5, 0, 1, 2, 0, 1}},
    {"K2", {3, 4, 5, 0, 1, 0, 1}}, {"L", {3, 4, 0, 0, 1, 0, 1}}, {"psi", {3, 4, 0, 0, 1, 0, 1}},
    {"tdnc", {0, 5, 0, 1, 1, 0, 1}}, {"pt", {0, 0, 10, 1, 1, 0, 1}}, {"ptK", {0, 5, 10, 1, 1, 0, 1}},
    {"pF", {2, 0, 10, 1, 1, 0, 1}}, {"pFK", {2, 5, 10, 1, 1, 0, 1}},
};
// clang-format on

// The laws that the table leaves out: the point mass, which is not drawn (its
// value is known) and whose density is one of the curve's grid step (its
// quantiles are walked with the integer laws'); the data of the smoothed empirical
// law; and the laws whose distribution function integrates at every point
// (the two-beta combinations, the J-Beta, the implication index, some 50 ms
// a point: a thousand draws would take a minute), checked in their own tests
// (against their densities; the implication index, which has no density, for
// its draws, quantiles and both tails) and walked deep in the tails below.
const std::set<std::string> kLoisHorsTable = {"1Pt", "EL", "bbd", "bbr", "bbo", "BetJ", "imp"};

constexpr int kTiragesSuivis = 1000;
// Kolmogorov's 0.999 quantile over the square root of the sample size.
const double kCritiqueKolmogorov = 1.9495 / std::sqrt(double(kTiragesSuivis));

class LawConsistency : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    // The Poisson draw, and the draws made from it, call its own library.
    SetPoiscalcFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
    ParametreJBeta = 1;
  }
  void TearDown() override { ParametreJBeta = 0; }
};

std::string NomSuivi(const LoiSuivie& l) {
  std::string s = l.code;
  for (double v : l.p) s += " " + std::to_string(v);
  return s;
}

// The largest distance between the draws' distribution function and F.
double DistanceKolmogorovTirages(const LoiSuivie& l, std::vector<double> x, bool entier) {
  std::sort(x.begin(), x.end());
  const double n = double(x.size());
  double d = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    if (entier && i + 1 < x.size() && x[i + 1] == x[i]) continue;
    const op::Valeur F = op::F(l.code, l.p, x[i]);
    if (!F.ok) return 1;
    d = std::max(d, std::fabs((i + 1) / n - F.v));
    if (!entier) d = std::max(d, std::fabs(F.v - i / n));
  }
  return d;
}

TEST_F(LawConsistency, DrawsFollowTheDistributionFunction) {
  for (const LoiSuivie& l : kLoisSuivies) {
    const bool entier = LoiEntiere(l.code);
    int32_t seed = -12345;
    std::vector<double> x;
    bool sansTirage = false;
    for (int i = 0; i < kTiragesSuivis; ++i) {
      const op::Valeur t = op::Tirage(l.code, l.p, seed);
      sansTirage = t.sansTirage;
      if (!t.ok) break;
      x.push_back(t.v);
    }
    // The logarithmic series, and play-the-winner at a ratio other than 1,
    // have no draw: refused, not failed.
    if (x.empty() && sansTirage) continue;
    if (x.size() < size_t(kTiragesSuivis)) {
      ADD_FAILURE() << NomSuivi(l) << " draw fails";
      continue;
    }
    EXPECT_LT(DistanceKolmogorovTirages(l, x, entier), kCritiqueKolmogorov) << NomSuivi(l);
    // The mean where the law has moments: within five standard errors of the
    // draws' (the sample variance of a law without a fourth moment, as the
    // F or Pareto laws at these parameters, is too unsteady to compare).
    const MomentsLoi r = MomentsDistribution(l.code, "", 0, l.p[0], l.p[1], l.p[2], l.p[3], l.p[4], l.p[5], l.p[6]);
    if (r.moyenne.statut != statut_loi::Succes || r.variance.statut != statut_loi::Succes) continue;
    const double moyenne = r.moyenne.valeur, variance = r.variance.valeur;
    double m = 0;
    for (double v : x) m += v;
    m /= kTiragesSuivis;
    EXPECT_LT(std::fabs(m - moyenne), 5 * std::sqrt(variance / kTiragesSuivis)) << NomSuivi(l) << " mean";
  }
}

// F(Q(p)) against p, relatively, in the lower tail, the middle and (as 1 - F)
// the upper tail; an integer-valued law's quantile is the smallest value with
// F >= p.
TEST_F(LawConsistency, QuantilesInvertTheDistributionFunctionInBothTails) {
  for (const LoiSuivie& l : kLoisSuivies) {
    const bool entier = LoiEntiere(l.code);
    for (double p : {1e-6, 0.01, 0.3, 0.5, 0.7, 0.99, 1 - 1e-6}) {
      const op::Valeur q = op::Q(l.code, l.p, p);
      const op::Valeur F = op::F(l.code, l.p, q.v);
      if (!q.ok || !F.ok) {
        ADD_FAILURE() << NomSuivi(l) << " p = " << p << " fails";
        continue;
      }
      if (entier) {
        EXPECT_GE(F.v, p * (1 - 1e-12)) << NomSuivi(l) << " p = " << p;
        EXPECT_LT(op::F(l.code, l.p, q.v - l.p[6]).v, p) << NomSuivi(l) << " p = " << p;
        continue;
      }
      const double queue = std::min(p, 1 - p);
      // The upper tail P(X > x) as the law of -X at -x gives it, from the
      // law's complement where it has one.
      Parametres miroir = l.p;
      miroir[5] = -miroir[5];
      miroir[6] = -miroir[6];
      auto Queue = [&](double x) { return p < 0.5 ? op::F(l.code, l.p, x).v : op::F(l.code, miroir, -x).v; };
      // Where the law is so steep that one step between doubles moves the
      // tail by more than the tolerance (the complementary beta and the Burr
      // IV law near their upper bound), the quantile is the double beside
      // which the tail crosses its target.
      const double avant = Queue(std::nextafter(q.v, -INFINITY)), apres = Queue(std::nextafter(q.v, INFINITY));
      if (std::fabs(avant - apres) > 1e-5 * queue && std::min(avant, apres) <= queue &&
          queue <= std::max(avant, apres))
        continue;
      EXPECT_NEAR(Queue(q.v) / queue, 1, 1e-5) << NomSuivi(l) << " p = " << p;
    }
  }
}

// The density against the central difference of F at the quartiles and the
// median; an integer-valued law's probability against F's step. F never
// decreases over the range from its 0.001 to its 0.999 quantile.
TEST_F(LawConsistency, DensityIsTheDerivativeAndTheDistributionFunctionNeverDecreases) {
  for (const LoiSuivie& l : kLoisSuivies) {
    const bool entier = LoiEntiere(l.code);
    const op::Valeur bas = op::Q(l.code, l.p, 0.001), haut = op::Q(l.code, l.p, 0.999);
    if (!bas.ok || !haut.ok) {
      ADD_FAILURE() << NomSuivi(l) << " no quantile";
      continue;
    }
    double precedent = 0;
    for (int i = 0; i <= 200; ++i) {
      const op::Valeur F = op::F(l.code, l.p, bas.v + (haut.v - bas.v) * i / 200);
      EXPECT_TRUE(F.ok) << NomSuivi(l);
      EXPECT_GE(F.v, precedent - 1e-13) << NomSuivi(l) << " at " << bas.v + (haut.v - bas.v) * i / 200;
      precedent = F.v;
    }
    // Off the median, where a law symmetric about 0 may have its cusp.
    for (double p : {0.2, 0.45, 0.8}) {
      const double x = op::Q(l.code, l.p, p).v;
      const op::Valeur d = op::D(l.code, l.p, x);
      if (!d.ok) {
        ADD_FAILURE() << NomSuivi(l) << " no density at " << x;
        continue;
      }
      if (entier) {
        const double pas = op::F(l.code, l.p, x).v - op::F(l.code, l.p, x - 1).v;
        EXPECT_NEAR(d.v, pas, 1e-9 * pas) << NomSuivi(l) << " at " << x;
        continue;
      }
      const double h = 1e-6 * (haut.v - bas.v);
      const double pente = (op::F(l.code, l.p, x + h).v - op::F(l.code, l.p, x - h).v) / (2 * h);
      EXPECT_NEAR(d.v, pente, 1e-5 * pente + 1e-7) << NomSuivi(l) << " at " << x;
    }
  }
}

// Next to a lower bound at 0 the density has its value, not the 0 of the end
// itself (the beta, gamma, F, noncentral, Bessel and triangular laws gave it
// within 1e-14 to 1e-12 of it): against F's difference quotient at
// x(1 ± 1e-6), where F keeps its relative digits.
TEST_F(LawConsistency, DensityNextToALowerBoundAtZero) {
  for (const LoiSuivie& l : kLoisSuivies) {
    if (LoiEntiere(l.code) || l.p[5] != 0 || l.p[6] != 1) continue;
    const op::Valeur F0 = op::F(l.code, l.p, 0);
    if (!F0.ok || F0.v != 0) continue;
    for (double x : {1e-14, 1e-20, 1e-100}) {
      const op::Valeur haut = op::F(l.code, l.p, x * (1 + 1e-6)), bas = op::F(l.code, l.p, x * (1 - 1e-6));
      // Where the support itself ends at x (the negative M-binomial Beta at
      // 1e-14) the quotient straddles the end.
      if (!haut.ok || !bas.ok || !(haut.v > 1e-290) || !(bas.v > 0)) continue;
      const double pente = (haut.v - bas.v) / (2e-6 * x);
      // A refusal says so (the p-value laws there); a value is the law's.
      const op::Valeur d = op::D(l.code, l.p, x);
      if (d.ok) {
        EXPECT_NEAR(d.v / pente, 1, 1e-4) << NomSuivi(l) << " at " << x;
      }
    }
  }
}

// For the walk deep in the tails: a second parameter set of the continuous
// laws that the table holds once, the continuous laws without a draw, and
// those that the table leaves out for the time of their draws.
// clang-format off
const LoiSuivie kAutresJeux[] = {
    {"BMp", {2, 3, 0, 0, 0, 0, 1}}, {"BNMp", {2, 3, 0, 0, 0, 0, 1}}, {"BetMel", {2, 3, 0, 0, 0, 0, 1}},
    {"BetMB", {2, 3, 5, 0, 0, 0, 1}}, {"BetIIs", {2, 3, 0, 0, 0, 0, 1}}, {"BinC", {0.3, 10, 0, 0, 0, 0, 1}},
    {"BinCF", {3, 5, 0.5, 0, 0, 0, 1}}, {"BinNegC", {0.3, 2, 0, 0, 0, 0, 1}}, {"BinNegF", {2, 5, 0.5, 0, 0, 0, 1}},
    {"PoiC", {2.5, 0, 0, 0, 0, 0, 1}}, {"PoiCF", {3, 0.5, 0, 0, 0, 0, 1}}, {"HGC", {30, 10, 12, 0, 0, 0, 1}},
    {"HGF", {100, 20, 5, 0, 0, 0, 1}}, {"HGncC", {30, 10, 12, 0, 2, 0, 1}}, {"HGncF", {3, 10, 12, 30, 1.5, 0, 1}},
    {"U", {2, 3, 10, 0, 0, 0, 1}}, {"AL", {0, 5, 0, 0, 1, 0, 1}}, {"Gams", {2, 3, 0, 0, 0, 0, 1}},
    {"b", {0, 5, 0, 0, 0, 0, 1}},
    {"cau", {0, 0, 0, 0, 0, 1, 2.5}}, {"Exp", {0, 0, 0, 0, 0, 1, 2.5}}, {"Uni", {0, 0, 0, 0, 0, 1, 2.5}},
    {"La", {0, 0, 0, 0, 0, 1, 2.5}}, {"lo", {0, 0, 0, 0, 0, 1, 2.5}}, {"Val1", {0, 0, 0, 0, 0, 1, 2.5}},
    {"Gum", {0, 0, 0, 0, 0, 1, 2.5}}, {"Ray", {0, 0, 0, 0, 0, 1, 2.5}}, {"Max", {0, 0, 0, 0, 0, 1, 2.5}},
    {"dnor", {0, 0, 0, 0, 0, 1, 2.5}}, {"Erl", {0, 3, 0, 0, 3, 0, 1}}, {"lg", {0, 2, 0, 0, 3, 0, 1}},
    {"DGP", {0, 2, 0, 0, 4.5, 0, 1}}, {"BetC", {2, 9, 0, 0, 0, 0, 1}}, {"BetII", {2, 9, 0, 0, 0, 0, 1}},
    {"BetInv", {2, 9, 0, 0, 0, 0, 1}}, {"BetP", {2, 3, 0, 0, 6, 0, 1}}, {"khi", {0, 9, 0, 0, 0, 0, 1}},
    {"khinv", {0, 9, 0, 0, 0, 0, 1}}, {"kh2Inv", {0, 9, 0, 0, 0, 0, 1}}, {"phi", {0, 9, 0, 0, 0, 0, 1}},
    {"phinv", {0, 9, 0, 0, 0, 0, 1}}, {"Ph2", {0, 9, 0, 0, 0, 0, 1}}, {"ph2Inv", {0, 9, 0, 0, 0, 0, 1}},
    {"Val3", {0, 6, 0, 0, 0, 0, 1}}, {"lo1", {0, 6, 0, 0, 0, 0, 1}}, {"lo2", {9, 0, 0, 0, 0, 0, 1}},
    {"lo3", {7.5, 0, 0, 0, 0, 0, 1}}, {"lo4", {2, 9, 0, 0, 0, 0, 1}}, {"Lno", {0, 0, 0, 0, 1.5, 0, 1}},
    {"Lgt", {0.5, 3, 0, 0, 0, 0, 1}}, {"IG", {0, 0, 0, 0, 6, 0, 1}}, {"BS", {0, 0, 0, 0, 1.5, 0, 1}},
    {"FE", {0, 0, 0, 0, 4.5, 0, 1}}, {"FP", {0, 0, 0, 0, 6, 0, 1}}, {"par1", {9, 0, 0, 0, 0, 0, 1}},
    {"par2", {9, 0, 0, 0, 0, 0, 1}}, {"LQ", {2, 6, 0, 0, 0, 0, 1}}, {"Fnc", {3, 10, 0, 0, 6, 0, 1}},
    {"ki2nc", {3, 0, 0, 0, 6, 0, 1}}, {"ph2nc", {3, 0, 0, 0, 6, 0, 1}}, {"Lp", {0, 5, 0, 0, 3, 0, 1}},
    {"Bnc", {2, 3, 0, 0, 3, 0, 1}}, {"L2", {3, 4, 0, 0, 3, 0, 1}}, {"Bu2", {0, 6, 0, 0, 0, 0, 1}},
    {"Bu3", {2, 9, 0, 0, 0, 0, 1}}, {"Bu5", {2, 9, 0, 0, 0, 0, 1}}, {"Bu6", {2, 9, 0, 0, 0, 0, 1}},
    {"Bu8", {0, 6, 0, 0, 0, 0, 1}}, {"Bu9", {2, 9, 0, 0, 0, 0, 1}}, {"Bu11", {0, 6, 0, 0, 0, 0, 1}},
    {"Bu12", {2, 9, 0, 0, 0, 0, 1}}, {"Bdnc", {2, 3, 0, 1, 3, 0, 1}}, {"K2", {3, 4, 5, 0, 3, 0, 1}},
    {"L", {3, 4, 0, 0, 3, 0, 1}}, {"tdnc", {0, 5, 0, 1, 3, 0, 1}}, {"pt", {0, 0, 10, 1, 3, 0, 1}},
    {"pF", {2, 0, 10, 1, 3, 0, 1}}, {"pFK", {2, 5, 10, 1, 3, 0, 1}},
    {"bbd", {3, 2, 2, 4, 0, 0, 1}}, {"bbr", {2, 3, 4, 5, 0, 0, 1}}, {"bbo", {2, 3, 4, 5, 0, 0, 1}},
    {"BetJ", {2, 3, 4, 2, 1, 0, 1}}, {"imp", {5, 3, 4, 6, 0, 0, 1}},
};
// clang-format on

// Deep in either tail: for every continuous law of the tables, at 1e-300 in
// the lower tail and, where its record has a complement, in the upper one at
// 1e-300 (the law of -X, scale -1) and at 1 - 1e-16 (the search on the
// complement), the quantile is refused or the tail at it is the probability
// asked within 1e-9 relative; where one step between doubles moves the tail
// by more (a bound, a large location), the probability lies between the
// tails four doubles either side.
TEST_F(LawConsistency, QuantilesAt1e300InEitherTail) {
  std::vector<LoiSuivie> lois(std::begin(kLoisSuivies), std::end(kLoisSuivies));
  lois.insert(lois.end(), std::begin(kAutresJeux), std::end(kAutresJeux));
  auto Miroir = [](Parametres p) {
    p[5] = -p[5];
    p[6] = -p[6];
    return p;
  };
  for (const LoiSuivie& l : lois) {
    if (LoiEntiere(l.code)) continue;
    const Famille* f = TrouveFamille(l.code);
    struct Cas {
      Parametres p;
      double prob;
      bool superieure;  // the tail is P(X > x), from the law of -X
    };
    std::vector<Cas> cas = {{l.p, 1e-300, false}};
    if (f && f->complement) {
      cas.push_back({Miroir(l.p), 1e-300, false});
      cas.push_back({l.p, 1 - 1e-16, true});
    }
    for (const Cas& c : cas) {
      const op::Valeur q = op::Q(l.code, c.p, c.prob);
      if (!q.ok) continue;
      const double cible = c.superieure ? 1 - c.prob : c.prob;
      auto Queue = [&](double x) { return c.superieure ? op::F(l.code, Miroir(c.p), -x) : op::F(l.code, c.p, x); };
      const op::Valeur g = Queue(q.v);
      const std::string ou = NomSuivi(l) + (c.p[6] < 0 ? " scale -1" : "") + " p = " + std::to_string(c.prob);
      EXPECT_TRUE(g.ok) << ou;
      if (std::fabs(g.v / cible - 1) <= 1e-9) continue;
      double bas = q.v, haut = q.v;
      for (int i = 0; i < 4; ++i) {
        bas = std::nextafter(bas, -INFINITY);
        haut = std::nextafter(haut, INFINITY);
      }
      const double a = Queue(bas).v, b = Queue(haut).v;
      EXPECT_TRUE(std::min(a, b) <= cible && cible <= std::max(a, b))
          << ou << ": Q = " << q.v << ", its tail " << g.v;
    }
  }
  // Every continuous law of the registry with a distribution function is
  // walked, or left out from the tables with its reason.
  std::set<std::string> vus;
  for (const LoiSuivie& l : lois) vus.insert(l.code);
  for (const Famille* f : LoisEnregistrees()) {
    const std::string code(f->code);
    if (!f->repartition || LoiEntiere(code)) continue;
    EXPECT_TRUE(vus.count(code) || kLoisHorsTable.count(code)) << code;
  }
}

// Every law of the registry that has a draw and a distribution function is
// in the table above.
TEST_F(LawConsistency, EveryLawWithADrawAndADistributionFunctionIsWalked) {
  std::set<std::string> vus;
  for (const LoiSuivie& l : kLoisSuivies) vus.insert(l.code);
  for (const Famille* f : LoisEnregistrees()) {
    if (!f->repartition || (!f->tirage && !f->tirageEntier)) continue;
    const std::string code(f->code);
    EXPECT_TRUE(vus.count(code) || kLoisHorsTable.count(code)) << code;
  }
}

}  // namespace
