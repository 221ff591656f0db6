// Both tails of the laws by code: a negative scale reads the upper tail from
// the law's complement, the quantile search stops in relative terms deep in
// either tail, and the closed-form quantiles keep the digits of a small p or
// 1 - p. Every value is from mpmath at 50 to 120 digits (regularized
// incomplete gamma and beta, ncdf, cot, erfinv, findroot on the logarithm of
// the tail; the noncentral t by quad of Φ(t·√(u/ν) - δ) against the χ²_ν
// density), for the double nearest each point and probability.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/families/student.h"
#include "built_libraries.h"
#include "law_operations.h"
#include "value_rows.h"

namespace {

struct Point {
  const char* code;
  std::array<double, 7> P;
  double x;
  double attendu;
  double relatif;
};

double F(const Point& r, int16_t& e) {
  return ValeurEtStatut(
      RepartitionDistribution(r.code, 0, 0, 0, r.x, r.P[0], r.P[1], r.P[2], r.P[3], r.P[4], r.P[5], r.P[6], 1e-10), e);
}

double Q(const Point& r, int16_t& e) {
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = r.code, .P = {r.P[0], r.P[1], r.P[2], r.P[3], r.P[4], r.P[5], r.P[6]}}, 0, r.x,
                           1e-10),
      e);
}

void Verifie(const Point& r, double v, int16_t e, const char* quoi) {
  EXPECT_EQ(e, 0) << quoi << ' ' << r.code << " at " << r.x;
  EXPECT_NEAR(v, r.attendu, r.relatif * std::fabs(r.attendu)) << quoi << ' ' << r.code << " at " << r.x;
}

// With the scale -1, F(x) = P(V >= -x): the upper tail of V, down to 1e-305.
const Point kQueuesSuperieures[] = {
    {"nor", {0, 0, 0, 0, 0, 0, -1}, -6.3613409, 1.0000000156542236e-10, 1e-12},
    {"nor", {0, 0, 0, 0, 0, 0, -1}, -20, 2.7536241186062337e-89, 1e-12},
    {"nor", {0, 0, 0, 0, 0, 0, -1}, -37, 5.7255712225245768e-300, 1e-11},
    {"tg", {0, 5, 0, 0, 0, 0, -1}, -100, 9.4800071123118137e-10, 1e-12},
    {"tg", {0, 5, 0, 0, 0, 0, -1}, -1e4, 9.4901662287588064e-20, 1e-12},
    // Huge degrees of freedom, where the normal law from 1e10 on and 1 - x
    // rounded below were 1e-7 to 1e-5 off (mpmath at 50 digits,
    // I_(ν/(ν + t²))(ν/2, ½)/2).
    {"tg", {0, 5e9, 0, 0, 0, 0, -1}, -2, 0.02275013197517469, 1e-12},
    {"tg", {0, 1e10, 0, 0, 0, 0, -1}, -3, 0.0013498980349539808, 1e-12},
    {"tg", {0, 2e10, 0, 0, 0, 0, -1}, -30, 4.9067637182181031e-198, 1e-12},
    {"tg", {0, 1e12, 0, 0, 0, 0, -1}, -30, 4.9067149229646632e-198, 1e-12},
    {"cau", {0, 0, 0, 0, 0, 0, -1}, -1e8, 3.1830988618379066e-9, 1e-12},
    // Where t² leaves the doubles (0 before): 1/(π·1e155) to 1e-310, and
    // I_x(¾, ½)/2 at x = ν/(ν + t²) (mpmath betainc at 50 digits).
    {"cau", {0, 0, 0, 0, 0, 0, -1}, -1e155, 3.1830988618379067e-156, 1e-12},
    {"tg", {0, 1.5, 0, 0, 0, 0, -1}, -1e200, 3.7708524320162464e-301, 1e-12},
    {"Gamma", {0, 3, 0, 0, 0, 0, -1}, -100, 1.8976107553682284e-40, 1e-12},
    {"Gamma", {0, 3, 0, 0, 0, 0, -1}, -500, 8.9414146362243808e-213, 1e-12},
    {"Gamma", {0, 0.5, 0, 0, 0, 0, -1}, -30, 9.4857375710738484e-15, 1e-12},
    {"Exp", {0, 0, 0, 0, 0, 0, -1}, -600, 2.6503965530043108e-261, 1e-12},
    {"kh2", {0, 10, 0, 0, 0, 0, -1}, -1000, 1.8702907209159497e-208, 1e-12},
    {"Bet", {3, 4, 0, 0, 0, 0, -1}, -0.99999, 1.4999760001e-19, 1e-10},
    {"lo", {0, 0, 0, 0, 0, 0, -1}, -40, 4.248354255291589e-18, 1e-12},
    {"lo", {0, 0, 0, 0, 0, 0, -1}, -700, 9.8596765437597709e-305, 1e-12},
    {"lo4", {2, 3, 0, 0, 0, 0, -1}, -40, 3.0670592295751643e-52, 1e-10},
    {"La", {0, 0, 0, 0, 0, 0, -1}, -700, 4.9298382718798854e-305, 1e-12},
    {"Gum", {0, 0, 0, 0, 0, 0, -1}, -3, 1.8921786948382926e-9, 1e-12},
    {"Val1", {0, 0, 0, 0, 0, 0, -1}, -40, 4.248354255291589e-18, 1e-12},
    {"Wei", {0, 0, 0, 0, 2, 0, -1}, -5, 1.3887943864964021e-11, 1e-12},
    {"Wei", {0, 0, 0, 0, 0.5, 0, -1}, -1e4, 3.720075976020836e-44, 1e-11},
    // Closed forms: (1 + x)^-3, x^-3, Φ(-ln x/σ), I_{ν2/(ν1 x + ν2)}(ν2/2, ν1/2),
    // I_{1/(1 + x)}(b, a), (1 - x)²/(1 - c) at the double nearest 1 - 1e-10,
    // and P(χ²_4 <= 4/x²) for the extreme value law of type II.
    {"par2", {3, 0, 0, 0, 0, 0, -1}, -1e10, 9.9999999970000000006e-31, 1e-12},
    {"par1", {3, 0, 0, 0, 0, 0, -1}, -1e10, 1e-30, 1e-12},
    {"Lno", {0, 0, 0, 0, 0.7, 0, -1}, -1e5, 4.4036810291079546873e-61, 1e-12},
    {"F", {3, 10, 0, 0, 0, 0, -1}, -1e6, 1.1139845158726552728e-27, 1e-12},
    {"BetII", {3, 4, 0, 0, 0, 0, -1}, -1e6, 1.499991600027999928e-23, 1e-12},
    {"tri", {0, 0, 0, 0, 0.3, 0, -1}, -0.9999999999, 1.4285716649724983261e-20, 1e-12},
    {"Val2", {0, 4, 0, 0, 0, 0, -1}, -1e6, 1.9999999999973333333e-24, 1e-12},
    // The noncentral t (ν = 5, δ = 1) in both tails.
    {"tnc", {0, 5, 0, 0, 1, 0, -1}, -60, 9.9864610849451019e-8, 1e-9},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}, -50, 2.1863076813186966e-9, 1e-9},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}, -1000, 6.8520702564953462e-16, 1e-9},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}, -1e4, 6.852119639286334e-21, 1e-9},
    // Laws whose series keep an absolute accuracy, their tails below a tenth
    // computed directly, in both tails down to 1e-165: the Lambda-prime law
    // (mpmath quad at 60 digits of Φ(x - δ√(v/ν)) against the χ²_ν density,
    // on 400 pieces in ln v), the Lambda-square law, the multiple
    // correlation and its square and the K-square law (their negative
    // binomial mixtures of regularized χ² and beta tails at 50 digits, the
    // upper beta tails as lower ratios of the exchanged shapes, summed to
    // 1e-45 of the sum).
    {"Lp", {0, 5, 0, 0, 1, 0, -1}, -5.9584034780480559, 9.9999961551041237e-7, 1e-12},
    {"Lp", {0, 5, 0, 0, 1, 0, 1}, -3.9891253478847237, 1.0000000863278409e-6, 1e-12},
    {"Lp", {0, 5, 0, 0, 1, 0, 1}, -20, 2.4701221366211406e-93, 1e-11},
    {"Lp", {0, 5, 0, 0, 1, 0, -1}, -20, 2.0502237613592136e-71, 1e-11},
    {"Lp", {0, 200, 0, 0, 10, 0, 1}, -20, 2.6832345206610892e-165, 1e-11},
    {"Lp", {0, 30, 0, 0, 0.5, 0, -1}, -20, 1.1575844338620186e-84, 1e-11},
    {"Lp", {0, 17, 0, 0, 2.55, 1.5, 2}, 0.35, 0.0022146738561306921, 1e-12},
    {"L2", {3, 4, 0, 0, 1, 0, -1}, -13.293895649244908, 9.9999961174453135e-7, 1e-12},
    {"L2", {3, 4, 0, 0, 1, 0, -1}, -300, 7.3182651032146503e-155, 1e-11},
    {"L2", {50, 50, 0, 0, 100, 0, 1}, 1e-10, 6.7580775276159491e-253, 1e-11},
    {"L2", {1, 10, 0, 0, 5, 0, -1}, -30, 0.0016929848019612091, 1e-12},
    {"RM", {3, 20, 0, 0, 0.4, 0, -1}, -0.94441859657672822, 9.9999961288538232e-7, 1e-12},
    {"RM", {6, 50, 0, 0, 0.9, 0, -1}, -0.9999, 1.9211925213507280e-54, 1e-10},
    {"RM", {6, 50, 0, 0, 0.9, 0, 1}, 1e-6, 1.5844603136849004e-45, 1e-12},
    {"R2M", {3, 20, 0, 0, 0.4, 0, -1}, -0.94107714977645707, 9.9999909353740018e-7, 1e-12},
    {"R2M", {6, 50, 0, 0, 0.8, 0, -1}, -0.99999, 1.3611627100062865e-83, 1e-12},
    {"R2M", {3, 200, 0, 0, 0.5, 0, 1}, 0.001, 6.9198561839525203e-31, 1e-12},
    {"R2M", {11, 15, 0, 0, 0.3, 0, 1}, 0.5, 0.033056200986103068, 1e-12},
    {"K2", {3, 10, 12, 0, 1.5, 0, 1}, 0.05, 0.0078960929116892374, 1e-12},
    // The paired difference's upper tail, the cells exchanged (mpmath's
    // quad of the integral over the second cell).
    {"bdpd", {3, 5, 2, 4, 0, 0, -1}, -0.9, 1.2814653281249975376e-7, 1e-12},
    // Away from δ (the lower tail at δ > 0), and between 1e-6 and 0.1, where
    // 1 - P(T > x) kept only the series' absolute accuracy.
    {"tnc", {0, 10, 0, 0, 2, 0, 1}, -8, 3.883879291924563e-9, 1e-9},
    {"tnc", {0, 30, 0, 0, 2, 0, 1}, -13.856406460551018, 7.1346610366968738e-20, 1e-9},
    {"tnc", {0, 5, 0, 0, 1, 0, 1}, -1.5, 0.013170072496862751, 1e-12},
    {"tnc", {0, 5, 0, 0, 1, 0, -1}, -4, 0.032897577086961427, 1e-12},
    // Above 0 far below δ, where the series kept only its absolute accuracy
    // (4.5e-12 for 6.4e-18); mpmath quad at 20 digits, as the rows above.
    {"tnc", {0, 5, 0, 0, 10, 0, 1}, 1, 6.3647659066107795797e-18, 1e-9},
    {"tnc", {0, 5, 0, 0, 10, 0, 1}, 3, 4.8751917931349550716e-7, 1e-9},
    {"tnc", {0, 30, 0, 0, 8, 0, 1}, 2, 3.0132633218782307595e-9, 1e-9},
    {"tnc", {0, 5, 0, 0, -10, 0, -1}, 1, 6.3647659066107795797e-18, 1e-9},
    // Beyond 1e50, where the series give out: (ν/2)^(ν/2) E[(Z + δ)₊^ν] x^-ν
    // / Γ(ν/2 + 1), exact there to 1e-90, with E[(Z + δ)₊^ν] = Γ(ν + 1)
    // e^(-δ²/4) D_(-ν-1)(-δ)/√(2π) (mpmath pcfd, 50 digits; at -δ for the
    // lower tail).
    {"tnc", {0, 3, 0, 0, 1, 0, -1}, -1e55, 5.6540686352584983984e-165, 1e-9},
    {"tnc", {0, 3, 0, 0, -2, 0, -1}, -1e55, 7.523413993999700851e-168, 1e-9},
    {"tnc", {0, 0.5, 0, 0, 5, 0, -1}, -1e60, 1.7353192268758461743e-30, 1e-9},
    {"tnc", {0, 5, 0, 0, 0.5, 0, -1}, -1e51, 2.8851006914258435121e-254, 1e-9},
    {"tnc", {0, 1, 0, 0, 3, 0, -1}, -1e200, 2.393958597438012682e-200, 1e-9},
    {"tnc", {0, 2, 0, 0, 10, 0, 1}, -1e52, 1.4529276957119803137e-129, 1e-9},
    // 1 - P(Gamma(2) <= 30 ln 10) of the log-gamma law, from the gamma's upper tail.
    {"lg", {0, 2, 0, 0, 1, 0, 1}, 1e-30, 7.0077552789821376e-29, 1e-12},
    // One point far in the upper tail of each law that has a complement of
    // its own, mpmath at 50 digits for the double nearest the point:
    // regularized incomplete gamma and beta ratios of the chi, chi-square,
    // gamma-power, beta-transform and logistic forms, erfc, expm1 and findroot
    // (the generalized lambda's 1 - u, the complementary beta's quantile of
    // the exchanged shapes), the Bessel laws' sums of two gamma variables
    // integrated in closed form, the Wilks U's beta form, sums of binomial,
    // negative binomial, Poisson and Fisher hypergeometric terms for the
    // continuous and fiducial counting laws, quad of Φ against the χ² density
    // for the p-value law of the t test and the Poisson mixture of beta ratios
    // for that of the F test, Student's t for the correlation at ρ = 0, and
    // 1 - p for the predictive p-value laws at δ = ρ = 0.
    {"khi", {0, 3, 0, 0, 0, 0, -1}, -30, 8.8516902371255815e-195, 1e-9},
    {"Ray", {0, 0, 0, 0, 0, 0, -1}, -30, 3.6938830684872562e-196, 1e-9},
    {"Max", {0, 0, 0, 0, 0, 0, -1}, -30, 8.8516902371255815e-195, 1e-9},
    {"khinv", {0, 3, 0, 0, 0, 0, -1}, -10000000000.0, 2.6596152026762179e-31, 1e-9},
    {"kh2Inv", {0, 3, 0, 0, 0, 0, -1}, -1e+20, 2.6596152026762179e-31, 1e-9},
    {"dnor", {0, 0, 0, 0, 0, 0, -1}, -30, 9.8134278542963741e-198, 1e-9},
    {"Val3", {0, 2, 0, 0, 0, 0, -1}, 1e-30, 1.0000000000000002e-60, 1e-9},
    {"Erl", {0, 3, 0, 0, 1, 0, -1}, -500, 8.9414146362243808e-213, 1e-9},
    {"Pg", {0, 2, 0, 0, 2, 0, -1}, -100000.0, 1.4635157047120711e-135, 1e-9},
    {"lo1", {0, 2, 0, 0, 0, 0, -1}, -200, 1.9151695967140057e-174, 1e-9},
    {"lo2", {3, 0, 0, 0, 0, 0, -1}, -200, 4.1516895802102126e-87, 1e-9},
    {"lo3", {2.5, 0, 0, 0, 0, 0, -1}, -200, 3.8704180994347331e-217, 1e-9},
    {"phi", {0, 3, 0, 0, 0, 0, -1}, -15, 5.5315428511783541e-146, 1e-9},
    {"phinv", {0, 3, 0, 0, 0, 0, -1}, -10000000000.0, 1.3819765978853419e-30, 1e-9},
    {"Ph2", {0, 3, 0, 0, 0, 0, -1}, -300, 8.8516902371255815e-195, 1e-9},
    {"ph2Inv", {0, 3, 0, 0, 0, 0, -1}, -1e+20, 1.3819765978853419e-30, 1e-9},
    {"LG", {0.2, -0.2, 0, 0, 0, 0, -1}, -1000000000000.0, 3.124999999921875e-57, 1e-9},
    {"Bess1", {0, 4, 0, 0, 0.3, 0, -1}, -300, 5.6617607525026256e-91, 1e-9},
    {"Bess2", {0, 4, 0, 0, 0.3, 0, -1}, -300, 5.9708702926829288e-49, 1e-9},
    {"BMp", {2, 3, 0, 0, 0, 0, -1}, -0.99999999, 5.0000000253713886e-24, 1e-9},
    {"BNMp", {2, 3, 0, 0, 0, 0, -1}, -0.99999999, 2.0000000401485558e-24, 1e-9},
    {"BetMel", {2, 3, 0, 0, 0, 0, -1}, -0.99999999, 4.000000030297111e-24, 1e-9},
    {"BetIIs", {2, 3, 0, 0, 0, 0, -1}, -1e+20, 5.0e-60, 1e-9},
    {"BetInv", {2, 3, 0, 0, 0, 0, -1}, -1e+20, 6.0e-40, 1e-9},
    {"BetP", {2, 3, 0, 0, 0.5, 0, -1}, -0.9999999999, 3.200000793347627e-29, 1e-9},
    {"BS", {0, 0, 0, 0, 0.5, 0, -1}, -100, 1.4884687758892855e-87, 1e-9},
    {"LQ", {0.2, 0.9, 0, 0, 0, 0, -1}, -0.899999999999, 2.227743045645753e-13, 1e-9},
    {"FE", {0, 0, 0, 0, 1.5, 0, -1}, -40, 2.7863581160037791e-31, 1e-9},
    {"Gams", {3, 2, 0, 0, 0, 0, -1}, -100, 9.5055377822776719e-82, 1e-9},
    {"DGP", {0, 2, 0, 0, 0.5, 0, -1}, -20, 3.8399150414115814e-172, 1e-9},
    {"Gom", {1.5, 0, 0, 0, 0, 0, -1}, -6, 6.9357501618247898e-263, 1e-9},
    {"IG", {0, 0, 0, 0, 2, 0, -1}, -2000, 1.5605795702391625e-113, 1e-9},
    // μ = 0.01: Φ(-(x/μ + 1)/√x) far below the doubles, e^(2/μ) bringing it back.
    {"IG", {0, 0, 0, 0, 0.01, 0, -1}, -0.15, 2.5107332851718890e-287, 1e-9},
    {"Lgt", {0.2, 1.2, 0, 0, 0, 0, -1}, -0.99999999, 2.2603968542579452e-52, 1e-9},
    {"FP", {0, 0, 0, 0, 2, 0, -1}, -0.999999999999, 1.999955756558757e-12, 1e-9},
    {"U", {2, 3, 10, 0, 0, 0, -1}, -0.999999, 2.749992781494349e-17, 1e-12},
    {"U", {2, 3, 10, 0, 0, 0, -1}, -0.99999999, 2.7499999692667635e-23, 1e-12},
    {"BetC", {2, 0.2, 0, 0, 0, 0, -1}, -0.9999999999990905, 2.5008902704881774e-61, 1e-9},
    {"BinC", {0.01, 20, 0, 0, 0, 0, -1}, -19.5, 5.0000000000000021e-41, 1e-9},
    {"BinNegC", {0.3, 4, 0, 0, 0, 0, -1}, -200.5, 2.4409826371666373e-27, 1e-9},
    {"PoiC", {4, 0, 0, 0, 0, 0, -1}, -60.5, 1.091444049538793e-49, 1e-9},
    {"BinCF", {5, 20, 0, 0, 0, 0, -1}, -0.9999999999, 5.3130087894687288e-196, 1e-9},
    {"BinNegF", {4, 10, 0, 0, 0, 0, -1}, -0.9999999999, 3.6400033119248244e-108, 1e-9},
    {"PoiCF", {4, 1, 0, 0, 0, 0, -1}, -300, 2.3400119619129549e-124, 1e-9},
    {"pt", {0, 0, 12, 1.5, 2.5, 0, -1}, -0.9999999999, 3.1036508527662246e-13, 1e-9},
    {"ptK", {0, 3, 12, 1, 0, 0, -1}, -0.999999999999, 9.999778782798785e-13, 1e-9},
    {"pFK", {3, 3, 12, 1, 0, 0, -1}, -0.999999999999, 9.999778782798785e-13, 1e-9},
    {"pF", {3, 0, 12, 1.5, 2.5, 0, -1}, -0.9999999999, 1.5595349697304618e-11, 1e-9},
    {"R", {0, 10, 12, 0, 0, 0, -1}, -0.9999999999, 7.2187535821461843e-60, 1e-9},
    // The counting laws at a negative scale, P(V >= 19), P(V >= 40),
    // P(V >= 200) (204 trials), P(V >= 100), P(V >= 1), P(V >= 80): the
    // binomial's two last terms, the regularized incomplete gamma P(40, 4) and
    // beta I_0.7(200, 4), 0.7^100, p itself and the hypergeometric terms
    // from 80 to 100 (N = 1000, 120 successes, 100 drawn).
    {"1B", {0.3, 20, 0, 0, 0, 0, -1}, -19, 1.6620338978100e-9, 1e-12},
    {"1P", {4, 0, 0, 0, 0, 0, -1}, -40, 3.0063477381244054e-26, 1e-12},
    {"1BN1", {0.3, 4, 0, 0, 0, 0, -1}, -200, 4.0185804007831006e-27, 1e-12},
    {"1BN2", {0.3, 4, 0, 0, 0, 0, -1}, -204, 4.0185804007831006e-27, 1e-12},
    {"1G", {0.3, 0, 0, 0, 0, 0, -1}, -100, 3.2344765096247631e-16, 1e-12},
    {"1Ber", {1e-20, 0, 0, 0, 0, 0, -1}, -1, 1e-20, 1e-12},
    {"1HG", {1000, 100, 120, 0, 0, 0, -1}, -80, 4.6550308544582869e-68, 1e-12},
    // 120.7 marked units: the terms from 90 on in gamma functions (60 digits).
    {"1HG", {1000, 100, 120.7, 0, 0, 0, -1}, -90, 5.0200546611737918e-89, 1e-11},
    // The beta-binomial laws, sums of their terms C(n, k) B(k + a, n - k + b)/B(a, b):
    // (2, 30, 100) from 90 on; the negative hypergeometric laws of N = 200,
    // r = 3, s = 150 as beta-binomials (3, 148, 50) and (3, 150, 47) from 45 on.
    {"1BB", {2, 30, 100, 0, 0, 0, -1}, -90, 7.0123100069741441e-20, 1e-12},
    {"1HGN1", {200, 3, 150, 0, 0, 0, -1}, -45, 1.5600808952693661e-36, 1e-12},
    {"1HGN2", {200, 3, 150, 0, 0, 0, -1}, -48, 1.5600808952693661e-36, 1e-12},
    {"1HGNa", {200, 3, 150, 0, 0, 0, -1}, -48, 1.067552265822059e-39, 1e-12},
    // The logarithmic series (p = 0.5) from 100 on: mpmath's nsum of p^j/j over -ln(1 - p).
    {"1L", {0.5, 0, 0, 0, 0, 0, -1}, -100, 2.2540645723903903e-32, 1e-12},
    // The other counting laws from 1e-14 to 1e-288, mpmath at 50 digits: the
    // maximum negative binomial as I_p(k, c) + I_{1-p}(k, c) (betainc) at k =
    // 400 and, shifted by c, 1904; the riff-shuffle, the generalized
    // beta-binomials, the noncentral hypergeometric (N = 1000, 100 drawn, 120
    // marked, odds 3 and 0.5) and the play-the-winner law (θ = 0.3 and 1, N,
    // r, s) as sums of their terms from the point on; the beta-negative-
    // binomial at a whole s, a whole b, at neither (s = 4.5, b = 3.5: its far
    // series; a = 60: the terms first) and in trials, its terms summed to
    // 1e-25 of the sum where they fall fast (a = 20, 60: mpmath's hyp3f2 is
    // 26 % off at k = 3 there), else P(k) · 3F2(1, k + s, k + b; k + 1, k + a
    // + b + s; 1) (hyp3f2, with nsum's Euler-Maclaurin sum of the terms to 20
    // digits); Zipf as Hurwitz zeta differences (ζ(s, k) - ζ(s, n + 1))/(ζ(s)
    // - ζ(s, n + 1)).
    {"1BNMax2", {0.3, 4, 0, 0, 0, 0, -1}, -400, 3.2561677549156694671e-57, 1e-12},
    {"1BNMax1", {0.3, 4, 0, 0, 0, 0, -1}, -1900, 3.6462469252109666432e-288, 1e-11},
    {"1BNMin", {0.01, 200, 0, 0, 0, 0, -1}, -190, 6.2841818827120499464e-266, 1e-11},
    {"1BB1", {2, 3, 40, 0, 0.6, 0, -1}, -40, 3.651240772016405494e-20, 1e-11},
    // At fractional shapes: 0.4^40 B(42.5, 3.5)/B(2.5, 3.5) at 40 digits.
    {"1BB1", {2.5, 3.5, 40, 0, 0.6, 0, -1}, -40, 1.9719409046416386e-20, 1e-11},
    {"1BB2", {2, 30, 60, 0, 0.5, 0, -1}, -55, 1.2263638017653564685e-23, 1e-11},
    {"1BB3", {2, 30, 100, 0, 0, 0, -1}, -90, 7.0123100069741441368e-20, 1e-12},
    {"1BBN1", {5, 3, 4, 0, 0, 0, -1}, -100000, 1.4105651285032291279e-20, 1e-11},
    {"1BBN1", {20, 3, 4.5, 0, 0, 0, -1}, -10000, 2.4217632204188642241e-56, 1e-11},
    {"1BBN1", {2, 3.5, 4.5, 0, 0, 0, -1}, -10000000, 1.9490584394589663941e-12, 1e-10},
    {"1BBN1", {60, 2.5, 3.5, 0, 0, 0, -1}, -10000, 2.1992625007795232025e-152, 1e-10},
    {"1BBN2", {3, 2.5, 0.7, 0, 0, 0, -1}, -100000.7, 2.1083359597079073085e-14, 1e-10},
    {"1HGNC", {1000, 100, 120, 0, 3, 0, -1}, -90, 2.8270043564318547379e-55, 1e-11},
    {"1HGNC", {1000, 100, 120, 0, 0.5, 0, -1}, -60, 2.2836528206722466057e-51, 1e-11},
    {"1BBN1", {60, 2.5, 3.5, 0, 0, 0, -1}, -20, 4.2979616523814184144e-15, 1e-12},
    {"1PTWC", {0.3, 60, 3, 2, 0, 0, -1}, -40, 4.4258402217226232102e-20, 1e-11},
    {"1PTWC", {0.5, 200, 3, 2, 0, 0, -1}, -190, 2.5065042590172346371e-57, 1e-11},
    {"1PTWC", {1, 200, 3, 2, 0, 0, -1}, -190, 0.00041027428217184103213, 1e-12},
    {"1Zi", {3, 1e7, 0, 0, 0, 0, -1}, -9e6, 9.7569481857399092918e-16, 1e-11},
    {"1Zi", {1.2, 1e6, 0, 0, 0, 0, -1}, -999000, 0.000011977920771917806934, 1e-11},
    // The Beta-M-binomial from its six cells' beta ratios at 50 digits.
    {"BetMB", {2, 3, 5, 0, 0, 0, -1}, -0.99999999, 4.1077385145340447e-31, 1e-9},
    {"HGF", {100, 20, 5, 0, 0, 0, -1}, -84, 9.2518123580289974e-13, 1e-9},
    // The continuous hypergeometric laws (N = 1000, 120 marked, 100 drawn;
    // odds 1, 3 and 0.5): P(V > k + 1) + (k + 1 - z)·P(k + 1) at z = 80.5,
    // 90.5 and 60.25, Fisher's terms C(120, k)·C(880, 100 - k)·ψ^k over their
    // sum (mpmath at 50 digits).
    {"HGC", {1000, 100, 120, 0, 0, 0, -1}, -80.5, 2.6951704297989506165e-70, 1e-11},
    {"HGncC", {1000, 100, 120, 0, 3, 0, -1}, -90.5, 1.6180542329500191832e-57, 1e-11},
    {"HGncC", {1000, 100, 120, 0, 0.5, 0, -1}, -60.25, 4.0301542726934850694e-53, 1e-11},
    {"HGncF", {3, 10, 12, 30, 0, 0, -1}, -1e6, 2.2029189742225163e-46, 1e-9},
    // The Berger-Hsu angle's upper tail from the lower at π - φ: ½ I_{sin²(π
    // - φ)}(ν/2, ½) at 50 digits (ν = 1: (π - φ)/π).
    {"b", {0, 5, 0, 0, 0, 0, -1}, -3.1415926535, 9.9098189801902804e-52, 1e-12},
    {"b", {0, 20, 0, 0, 0, 0, -1}, -3.14159265358, 5.8001785070698001e-222, 1e-11},
    {"b", {0, 1, 0, 0, 0, 0, -1}, -3.14159265, 1.1426666107522485e-9, 1e-12},
    // The difference, ratio and odds ratio of two Beta variables conditioned
    // on X1 (the program conditions on X2): mpmath quad at 50 digits of X1's
    // density against X2's regularized incomplete beta at x1 - x, x1/x and
    // x1/(x1 + x(1 - x1)).
    {"bbd", {3, 2, 2, 4, 0, 0, -1}, -0.9999999, 9.9999979789459314e-28, 1e-12},
    {"bbd", {3, 2, 2, 4, 0, 0, -1}, -0.99, 9.8015937264190823e-8, 1e-12},
    {"bbr", {2, 3, 5, 2, 0, 0, -1}, -1e8, 2.8571428404761905e-41, 1e-12},
    {"bbo", {2, 3, 4, 5, 0, 0, -1}, -1e10, 1.3999999190464259e-28, 1e-12},
    {"bbo", {2, 3, 4, 5, 0, 0, -1}, -30, 0.001734005324056725, 1e-12},
    // The negative Beta M-binomial law, the law of its density: the upper part
    // of its cell 0, w·I_{1-x}(b + 1, a + t + 1) at 60 digits, over the masses
    // of its 100001 cells and the rest below them (betainc at 20 digits).
    {"BetMBN", {2, 3, 5, 0, 0, 0, -1}, -0.99999, 1.9603956390120905e-18, 1e-12},
    {"BetMBN", {2, 3, 5, 0, 0, 0, -1}, -0.9999999999, 1.9605060723608684e-38, 1e-12},
    // Within 1e-14 of 1, where F was cut to 1: the same at 1 - x = 2^-50, the
    // masses of the cells at 25 digits.
    {"BetMBN", {2, 3, 5, 0, 0, 0, -1}, -0.99999999999999911182, 1.2200255209658240776e-58, 1e-12},
    {"BetMBN", {0.5, 1.5, 2, 0, 0, 0, -1}, -0.99999999999999911182, 1.8370265348455843665e-37, 1e-12},
    // The J-Beta law at c = 0, the Beta law: I_{1e-8}(3, 2) at 50 digits.
    {"BetJ", {2, 3, 0.5, 1.5, 1, 0, -1}, -0.99999999, 4.000000030297111e-24, 1e-12},
};

TEST(DeuxQueues, NegativeScaleKeepsTheUpperTail) {
  REQUIERT_BIBLIOTHEQUES();
  for (const Point& r : kQueuesSuperieures) {
    int16_t e = 0;
    const double v = F(r, e);
    Verifie(r, v, e, "F");
  }
}

// The lower tails of the laws whose F is the complement of an inner
// function, taken from the inner upper tail directly: the inverse and the
// power beta law (I_{1-1/x}(b, a), I_{1-x^(-2)}(b, a)) and the fiducial
// Poisson and binomial laws (1 minus the sums of their first Poisson and
// binomial terms) and the fiducial hypergeometric laws, mpmath at 40 digits
// for the double nearest each point.
TEST(DeuxQueues, LowerTailsOfTheLawsWhoseFIsAComplement) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"BetInv", {2, 3, 0, 0, 0, 0, 1}, 1.00000001, 3.9999997770703560e-24, 1e-12},
      {"BetP", {2, 3, 0, 0, -0.5, 0, 1}, 1.00000001, 3.1999997496562907e-23, 1e-12},
      {"PoiCF", {4, 1, 0, 0, 0, 0, 1}, 0.01, 4.1334718262633404e-10, 1e-12},
      {"BinCF", {5, 20, 0, 0, 0, 0, 1}, 0.001, 1.7423839907914292e-13, 1e-12},
      // The noncentral fiducial hypergeometric at small odds: the continuous
      // form's upper tail at 1.5, P(Y > 2) + ½ P(Y = 2), of the noncentral
      // hypergeometric law (42, 13 drawn, 12 marked) summed in mpmath at 60 digits.
      {"HGncF", {3, 10, 12, 30, 1.5, 0, 1}, 1e-4, 1.5045107844919694733e-7, 1e-12},
      {"HGncF", {3, 10, 12, 30, 1.5, 0, 1}, 1e-10, 1.5052631571421052634e-19, 1e-12},
      {"HGncF", {3, 10, 12, 30, 1.5, 0, 1}, 1e-60, 1.5052631578947368421e-119, 1e-12},
      // The fiducial hypergeometric law just above 5 marked units: 1 minus the
      // sum of the six first terms C(K, k) C(100 - K, 20 - k)/C(100, 20) in
      // gamma functions at the double K (mpmath, 40 digits), where 1 - F had
      // kept two digits at 6e-12 and none at 6e-16.
      {"HGF", {100, 20, 5, 0, 0, 0, 1}, 5.0000000001, 6.2066553111655033e-16, 1e-11},
      {"HGF", {100, 20, 5, 0, 0, 0, 1}, 5.000001, 6.2066681298057226e-12, 1e-11},
      {"HGF", {100, 20, 5, 0, 0, 0, 1}, 5.5, 7.8507303152081031e-6, 1e-12},
      {"HGF", {100, 20, 5, 0, 0, 0, 1}, 19.5, 0.15594237097974559, 1e-12},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
}

// The lower tails that the distribution functions lost to cancellation or to
// their integrals' absolute accuracy, computed directly: the Berger-Hsu angle
// (½ I_{sin²φ}(n/2, ½) at 50 digits, n = 8 for ν = 8.5 as the series rounds
// it), the combinations of two Beta variables (as above, conditioned on X1;
// the odds ratio and the ratio are positive) and the J-Beta law at c = 0
// (I_x(2, 3)), and the negative Beta M-binomial law, whose F was 1 minus
// an undivided sum of another law's cells.
TEST(DeuxQueues, LowerTailsComputedDirectly) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"b", {0, 2, 0, 0, 0, 0, 1}, 1e-10, 2.5000000000000002e-21, 1e-12},
      {"b", {0, 5, 0, 0, 0, 0, 1}, 1e-5, 1.6976527262327103e-26, 1e-12},
      {"b", {0, 5, 0, 0, 0, 0, 1}, 0.05, 5.2988527801718425e-8, 1e-12},
      {"b", {0, 6, 0, 0, 0, 0, 1}, 1e-50, 1.5625000000000001e-301, 1e-12},
      {"b", {0, 8.5, 0, 0, 0, 1, 2}, 1.125, 3.1716466789636790e-11, 1e-12},
      {"bbd", {3, 2, 2, 4, 0, 0, 1}, -0.9999, 5.7137857238051189e-29, 1e-12},
      {"bbd", {3.4, 5.1, 6.8, 8.5, 0, 1.5, 2}, -0.3, 4.0300813356986304e-10, 1e-12},
      {"bbr", {3, 2, 2, 4, 0, 0, 1}, 1e-10, 2.8571428570238098e-31, 1e-12},
      {"bbr", {2, 3, 4, 5, 0, 0, 1}, 0.05, 0.0032134469696964733, 1e-12},
      {"bbo", {2, 3, 4, 5, 0, 0, 1}, 1e-10, 9.9999999900000007e-20, 1e-12},
      {"bbo", {2, 3, 4, 5, 0, 0, 1}, 0.05, 0.017016113325702142, 1e-12},
      {"bbo", {2, 3, 4, 5, 0, 0, 1}, -0.3, 0, 0},
      {"bbr", {2, 3, 4, 5, 0, 0, 1}, -0.3, 0, 0},
      {"BetJ", {2, 3, 0.5, 1.5, 1, 0, 1}, 1e-10, 5.9999999992000004e-20, 1e-12},
      // The cells below the point and the part of its own (betainc at 25 digits).
      {"BetMBN", {2, 3, 5, 0, 0, 0, 1}, 0.05, 9.8735344483175658e-6, 1e-12},
      {"BetMBN", {2, 3, 5, 0, 0, 0, 1}, 0.001, 3.5065654676960864e-14, 1e-10},
      // Below 1e-14, where F was cut to 0: the part of cell 0's kernel below
      // x, w·I_x(a + t + 1, b + 1), over the law's mass.
      {"BetMBN", {2, 3, 5, 0, 0, 0, 1}, 1e-20, 9.8025271230344298543e-159, 1e-12},
      {"BetMBN", {0.5, 1.5, 2, 0, 0, 0, 1}, 1e-20, 5.5813190836948764166e-70, 1e-12},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  // The quantile of the Berger-Hsu angle at 1e-20, refused while F was 0 there
  // (findroot on ½ I_{sin²φ}(5/2, ½) at 30 digits).
  const Point q = {"b", {0, 5, 0, 0, 0, 0, 1}, 1e-20, 0.00014257068288519277, 1e-9};
  int16_t e = 0;
  Verifie(q, Q(q, e), e, "Q");
}

// The two laws that read F at the point itself (so that under a negative
// scale F fell and a moved law's quantile was refused) moved and scaled as
// every law is, X = 1 - 2V. The Berger-Hsu angle at ν = 5: F in both tails
// from P(Θ >= (1 - x)/2), ½ I_{sin²θ}(5/2, ½) or its complement; Wilks' U
// (2, 3, 10): its beta approximation's I_y(A/2, ν/2) at y = z/(z + ν), z =
// expm1(-ln u/t)·ν, or its complement; the quantiles from findroot on the
// logarithm of the tail; mpmath at 50 digits.
TEST(DeuxQueues, PointReadAtItsLocationAndScale) {
  REQUIERT_BIBLIOTHEQUES();
  const Point F_rows[] = {
      {"b", {0, 5, 0, 0, 0, 1, -2}, -5.25, 2.1348686008737959e-10, 1e-12},
      {"b", {0, 5, 0, 0, 0, 1, -2}, 0.875, 0.99999983840010007, 1e-15},
      {"U", {2, 3, 10, 0, 0, 1, -2}, -0.9999980926513671875, 2.3852388082636761e-17, 1e-12},
      {"U", {2, 3, 10, 0, 0, 1, -2}, -0.9375, 0.00077248470028346748, 1e-12},
      {"U", {2, 3, 10, 0, 0, 1, -2}, 0.9375, 0.99999861402670847, 1e-15},
  };
  for (const Point& r : F_rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  const Point Q_rows[] = {
      {"b", {0, 5, 0, 0, 0, 1, -2}, 1e-10, -5.2546706186402763, 1e-12},
      {"b", {0, 5, 0, 0, 0, 1, -2}, 1 - 1e-10, 0.97148531098880834, 1e-9},
      {"U", {2, 3, 10, 0, 0, 1, -2}, 1e-10, -0.99969240622317839, 1e-9},
      {"U", {2, 3, 10, 0, 0, 1, -2}, 1 - 1e-10, 0.99112909837996591, 1e-9},
  };
  for (const Point& r : Q_rows) {
    int16_t e = 0;
    Verifie(r, Q(r, e), e, "Q");
  }
}

// The kappa law (h 0.12, k 0.06) at location 1.5 and scale 2, next to its
// lower bound 1.5 + 2(1 - h^-k)/k, the first point the doubles hold inside
// it and two further in: F hangs on the distance to the bound, which the
// rounding of (x - 1.5)/2 would set. mpmath at 40 digits, (1 - h(1 -
// kz)^(1/k))^(1/h) at the exact z of each double x.
TEST(DeuxQueues, KappaNextToItsBoundAtALocationAndScale) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"kap", {0.12, 0.06, 0, 0, 0, 1.5, 2}, -3.0220693679030473, 2.6755799589905511e-142, 1e-12},
      {"kap", {0.12, 0.06, 0, 0, 0, 1.5, 2}, -3.0220693679030455, 1.4375110567062109e-126, 1e-12},
      {"kap", {0.12, 0.06, 0, 0, 0, 1.5, 2}, -3.0220693679, 1.1580024235017186e-99, 1e-12},
      {"kap", {0.12, 0.06, 0, 0, 0, 1.5, 2}, -3.02206936, 3.2555828475943911e-71, 1e-12},
      // (0.5, -0.1) at location 3, scale 1.5: (x - 3)/1.5 rounds below the lower end's double.
      {"kap", {0.5, -0.1, 0, 0, 0, 3, 1.5}, 1.9954948730521114, 8.825911993022302832e-33, 1e-12},
      {"kap", {0.5, -0.1, 0, 0, 0, 3, 1.5}, 1.9954948730521116, 6.380709769429263397e-32, 1e-12},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
}

// The noncentral chi-square, F, beta and Psi-square laws in both tails, far
// out and at large noncentralities, and the K-prime law. mpmath at 50 digits:
// the Poisson (λ/2) mixtures of regularized gammainc and betainc ratios,
// lower or upper, Σ_j P_j·Q(ν/2 + j, x/2), Σ_j P_j·I_w(b, a + j) at w = ν2/(ν1
// x + ν2) or 1 - x, and for Psi-square the negative binomial mixture of shape
// ν2/2 and ratio λ/(ν2 + λ) of I_yc(ν2/2 + j, ν1/2 + j) at yc = (ν2 + λ)/(ν1
// x + ν2 + λ) (its lower tail with I_y(ν1/2 + j, ν2/2 + j)), each summed to
// 1e-55 of the sum; the K-prime law by nested quad at 20 digits of Φ(x s2 -
// δ s1) against the χ densities of s2 and of s1; the quantiles by findroot
// on the logarithm of the tail at 40 digits.
const Point kMelangesNonCentrales[] = {
    {"ki2nc", {3, 0, 0, 0, 2, 0, -1}, -100, 3.225861781041829e-17, 1e-12},
    {"ki2nc", {3, 0, 0, 0, 2, 0, -1}, -1000, 2.0461997569577225e-199, 1e-12},
    {"ki2nc", {10, 0, 0, 0, 1000, 0, -1}, -1600, 7.8553627983168603e-17, 1e-12},
    {"ki2nc", {10, 0, 0, 0, 1000, 0, -1}, -3000, 8.705482365216037e-118, 1e-12},
    {"ki2nc", {0.5, 0, 0, 0, 50, 0, -1}, -400, 1.1892250555912955e-38, 1e-12},
    {"ki2nc", {10, 0, 0, 0, 1000, 0, 1}, 500, 2.0400191605730545e-21, 1e-12},
    {"ki2nc", {3, 0, 0, 0, 2, 0, 1}, 1e-10, 9.7841775448181521e-17, 1e-12},
    {"ph2nc", {4, 0, 0, 0, 20, 0, -1}, -50, 1.1424578257533888e-21, 1e-12},
    {"Fnc", {3, 10, 0, 0, 5, 0, -1}, -1e4, 4.6100997780356555e-16, 1e-12},
    {"Fnc", {3, 10, 0, 0, 5, 0, -1}, -1e8, 4.6244841555512885e-36, 1e-12},
    {"Fnc", {5, 100, 0, 0, 200, 0, -1}, -300, 3.7454128900659569e-21, 1e-12},
    {"Fnc", {5, 100, 0, 0, 200, 0, 1}, 1, 9.2743459997033449e-34, 1e-12},
    {"Fnc", {3, 10, 0, 0, 2, 0, 1}, 0.05, 0.0059786312456458856, 1e-12},
    {"Bnc", {2, 3, 0, 0, 1.5, 0, -1}, -0.9999999999, 9.6953149047868781e-30, 1e-12},
    {"Bnc", {2, 30, 0, 0, 100, 0, -1}, -0.99, 5.2848523979006975e-37, 1e-12},
    {"Bnc", {2, 30, 0, 0, 100, 0, 1}, 0.05, 1.8531679983914688e-17, 1e-12},
    {"ps2", {3, 10, 0, 0, 5, 0, -1}, -1e4, 1.1160141573728876e-17, 1e-12},
    {"ps2", {3, 10, 0, 0, 5, 0, -1}, -1e8, 1.1140048307693357e-37, 1e-12},
    {"ps2", {5, 100, 0, 0, 50, 0, -1}, -20, 0.0044189770310871435, 1e-12},
    {"ps2", {5, 100, 0, 0, 50, 0, -1}, -60, 8.4844548318792766e-17, 1e-12},
    {"ps2", {5, 100, 0, 0, 50, 0, 1}, 0.5, 4.9785645832651228e-9, 1e-12},
    {"psi", {3, 10, 0, 0, 1.5, 0, 1}, 0.05, 7.4652326511085178e-5, 1e-12},
    {"Kp", {0, 5, 8, 0, 2, 0, 1}, -10, 4.5678954600353699e-8, 1e-11},
    {"Kp", {0, 5, 8, 0, 2, 0, -1}, -100, 1.3159833149302412e-11, 1e-11},
    {"Kp", {0, 10, 20, 0, 5, 0, -1}, -40, 5.1442246171382074e-12, 1e-11},
    {"Kp", {0, 10, 20, 0, 5, 0, 1}, -3, 2.4001808615861847e-8, 1e-11},
    {"Kp", {0, 3, 30, 0, 1, 0, 1}, -8, 1.363827605146359e-10, 1e-11},
    // Large noncentralities: 30 digits for these mixtures; the K-prime law's
    // t values fail far out at δ·s1 ≈ 125, where the χ density is 1e-12 of
    // the top (the same value by the quad over s2 of Λ'(x·s2) at 20 digits).
    {"Fnc", {5, 50, 0, 0, 1e4, 0, -1}, -6000, 2.5237645898375531e-6, 1e-11},
    {"Bnc", {3, 40, 0, 0, 5000, 0, -1}, -0.995, 7.806169406679495e-10, 1e-11},
    {"Kp", {0, 30, 40, 0, 50, 0, -1}, -120, 2.914269124549684e-7, 1e-11},
};

// The laws whose upper tail is 1 - F, each with the reason; every other law
// of the registry with a distribution function takes its upper tail from a
// complement of its own and has a point in the table above.
struct SansComplement {
  const char* code;
  const char* raison;
};
const SansComplement kSansComplement[] = {
    {"Uni", "1 - x is exact"},
    {"1Pt", "a point mass: 1 - F is 0 or 1"},
    {"1EL", "k/m steps: 1 - F keeps its digits down to 1/m"},
    // Their tails are checked against independent values in tests of their own.
    {"psi", "NoncentralMixturesInBothTails, lower tail"}, {"AL", "the noncentral t's rows"},
    {"L", "LambdaSquareAtZSquaredInBothTails"}, {"L2", "LambdaSquareAtZSquaredInBothTails"},
    {"Lp", "its series' far tails"}, {"K2", "KSquareUpperTailAndItsPValueLaw"},
    {"tdnc", "DoublyNoncentralLawsInBothTails"}, {"Fdnc", "DoublyNoncentralLawsInBothTails"},
    {"Bdnc", "DoublyNoncentralLawsInBothTails"}, {"kap", "the kappa law's tests"},
    {"imp", "the implication law's tests"}, {"bdpd", "the paired difference's tests"},
    {"GN", "the corrected odds-ratio p-value's tests"},
    {"EL", "the empirical law's tests: its values are the data"},
};

// A mixture of counting laws at a negative scale sums its components' upper
// tails: Poisson mixtures (weights ½ and ½ of λ = 4 and 10, ¼ and ¾ of λ = 4
// and 2) at P(V >= 60) and P(V >= 40), mpmath's regularized gammainc at 50
// digits, where 1 - F gave 0.
TEST(DeuxQueues, CountingMixturesTakeTheirComponentsUpperTails) {
  REQUIERT_BIBLIOTHEQUES();
  struct Melange {
    std::vector<double> poids, lambda;
    double x, attendu;
  };
  const Melange rows[] = {
      {{0, 0.5, 0.5}, {0, 4, 10}, -60, 3.2609516639091867934e-27},
      {{0, 0.25, 0.75}, {0, 4, 2}, -40, 7.5158693454548003584e-27},
  };
  for (const Melange& r : rows) {
    const std::vector<double> zero(3, 0.0), un = {0, 1, 1};
    int32_t pas = 0;
    int16_t e = 0;
    const double v = ValeurEtStatut(
        CalculeRepartition(pas,
                           {"1P", "", 1, 0, 0, 1, 0, 0, {r.poids, r.lambda, zero, zero, zero, zero, zero, un}, 0, -1},
                           r.x, 0, 1e-10),
        e);
    EXPECT_EQ(e, 0) << r.x;
    EXPECT_NEAR(v, r.attendu, 1e-12 * r.attendu) << r.x;
  }
}

TEST(DeuxQueues, EveryLawTakesItsUpperTailFromAComplementOfItsOwn) {
  for (const Famille* f : LoisEnregistrees()) {
    const std::string code(f->code);
    if (!f->repartition) continue;
    if (std::any_of(std::begin(kSansComplement), std::end(kSansComplement),
                    [&](const SansComplement& s) { return code == s.code; }))
      continue;
    EXPECT_TRUE(f->complement) << code;
    EXPECT_TRUE(std::any_of(std::begin(kQueuesSuperieures), std::end(kQueuesSuperieures),
                            [&](const Point& r) { return code == r.code; }) ||
                std::any_of(std::begin(kMelangesNonCentrales), std::end(kMelangesNonCentrales),
                            [&](const Point& r) { return code == r.code && r.P[6] < 0; }))
        << code << " has no point in its upper tail";
  }
}

// The quantile deep in either tail, by the search or the closed form.
TEST(DeuxQueues, QuantilesDeepInEitherTail) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();  // the Burr codes
  const Point rows[] = {
      // The search.
      {"kh2", {0, 100, 0, 0, 0, 0, 1}, 1e-100, 0.39116223402411125, 1e-9},
      {"Gamma", {0, 1e6, 0, 0, 0, 0, 1}, 1e-30, 988579.41024492642, 1e-12},
      {"Gamma", {0, 0.3, 0, 0, 0, 0, 1}, 1e-12, 6.972699096409361e-41, 1e-9},
      {"Gamma", {0, 3, 0, 0, 0, 0, 1}, 0.999999999999999, 41.338374259893286, 1e-11},
      {"tg", {0, 5, 0, 0, 0, 0, 1}, 1e-12, -393.95695957760377, 1e-10},
      {"tg", {0, 5, 0, 0, 0, 0, 1}, 0.999999999999, 393.95870264999018, 1e-10},
      {"tg", {0, 1, 0, 0, 0, 0, 1}, 1e-10, -3183098861.8379066, 1e-9},
      // Beyond 1e-154, where the search's normal start squared p to 0; a
      // Student quantile near -1e20, twenty stages of steps out; a median of
      // 5e-16, below the body's bracket of 1e-14.
      {"Gamma", {0, 3, 0, 0, 0, 0, 1}, 1e-300, 1.8171205928321396741e-100, 1e-9},
      {"kh2", {0, 10, 0, 0, 0, 0, 1}, 1e-300, 5.2103421693947038108e-60, 1e-9},
      {"dnor", {0, 0, 0, 0, 0, 0, -1}, 1e-300, -37.065787880772130393, 1e-12},
      {"tg", {0, 5, 0, 0, 0, 0, 1}, 1e-100, -1.5683925590993378027e20, 1e-9},
      {"Gamma", {0, 0.02, 0, 0, 0, 0, 1}, 0.5, 5.0686676564801788997e-16, 1e-9},
      // Beyond the search's stages of steps, where x = ν/(ν + t²) lies below
      // 1e-17 (t near -1e60 and -1e199), and the search just short of it at
      // ν = 30: findroot on ln I_x(ν/2, ½) = ln 2p at 80 digits.
      {"tg", {0, 5, 0, 0, 0, 0, 1}, 1e-300, -1.5683925590993378011e60, 1e-13},
      {"tg", {0, 0.5, 0, 0, 0, 0, 1}, 1e-100, -1.0284911563163399707e199, 1e-12},
      {"tg", {0, 1.5, 0, 0, 0, 0, 1}, 1e-200, -1.1245005997832135526e133, 1e-12},
      {"tg", {0, 5, 0, 0, 0, 0, -1}, 1e-45, -1568392559.0993378126, 1e-13},
      {"tg", {0, 30, 0, 0, 0, 0, 1}, 1e-300, -50178575360.505080714, 1e-10},
      // A quantile near 1e-301, which a bracket 1e-300 wide left at
      // 1e-300/1024: 1 - (1 - p)^(1/3) = p/3 to 1e-300.
      {"Bet", {1, 3, 0, 0, 0, 0, 1}, 1e-300, 3.3333333333333333e-301, 1e-12},
      // The Birnbaum-Saunders upper tail at 1e-300 under the scale -1, which
      // answered 22 (a tail of 1e-19): 1/X has the law of X, the lower
      // quantile ((w + √(w² + 4))/2)², w = a·Φ⁻¹(1e-300), mpmath at 50 digits.
      {"BS", {0, 0, 0, 0, 0.5, 0, -1}, 1e-300, -345.11893850173982465, 1e-13},
      // The Lambda-prime's upper tail of 2^-53, met only within 2e-7 where its
      // series refused the search's accuracy and the search relaxed its
      // tolerance with it (findroot on the logarithm of the quad of
      // Φ(δ√(v/ν) - x) against the χ²_ν density; the tail's local power is
      // 80, so 1e-11 in x is 1e-9 in the tail).
      {"Lp", {0, 5, 0, 0, 3, 0, 1}, 1 - 1e-16, 15.193506255985494, 1e-11},
      // The fiducial Poisson's upper tail under the scale -1, which answered
      // the end -1 (its tail 0.95) at any p: P(X > x) is the continuous
      // Poisson's F at n - c = 2.5 and mean x, F(2; x) + ½·P(3; x) (findroot
      // on its logarithm at 40 digits; its local power near 28 at 1e-10).
      {"PoiCF", {3, 0.5, 0, 0, 0, 0, -1}, 1e-10, -31.033634004271031, 3e-11},
      {"PoiCF", {3, 0.5, 0, 0, 0, 0, -1}, 1e-300, -707.98635852913693, 1e-13},
      // Its median under the scale -1, refused before: that of Gamma(4).
      {"PoiCF", {4, 1, 0, 0, 0, 0, -1}, 0.5, -3.6720607488508961, 1e-14},
      // The noncentral t at δ = 10, where the search's accuracy is finer than
      // its series can certify (mpmath quad, findroot on F - p).
      {"tnc", {0, 20, 0, 0, 10, 0, 1}, 0.5, 10.157441156802164, 1e-12},
      {"tnc", {0, 50, 0, 0, 10, 0, 1}, 0.5, 10.058674514942123, 1e-12},
      {"tnc", {0, 20, 0, 0, 10, 0, 1}, 0.3, 9.2105199358219558, 1e-12},
      // The search on a law's complement at 1 - 1e-12 (findroot on the
      // logarithm of the inverse Gaussian's tail; the continuous Poisson's
      // linear piece solved in closed form).
      {"IG", {0, 0, 0, 0, 2, 0, 1}, 0.999999999999, 172.02028696421187, 1e-10},
      {"PoiC", {4, 0, 0, 0, 0, 0, 1}, 0.999999999999, 24.428245092822604, 1e-10},
      // The continuous hypergeometric laws moved and scaled: the ends of the
      // support were the count's own, unscaled (under the scale 2 F was
      // already 3e-7 at the lower one, the quantile of 1e-6 refused) or [-1,
      // 0] under the scale -1 (every quantile refused). Bisection at 40
      // digits on Σ_{i<=k} P(i) + (v - k)·P(k + 1), its upper tail under the
      // scale -1, with the gamma-function binomials at 20.4 marked units.
      {"HGC", {51, 17, 20.4, 0, 0, 1.5, 2}, 1e-6, -0.34760987010278522154, 1e-12},
      {"HGC", {30, 10, 12, 0, 0, 0, -1}, 0.5, -3.4903594771241830065, 1e-13},
      {"HGncC", {30, 10, 12, 0, 1.5, 0, -1}, 0.5, -4.1873573897473083884, 1e-13},
      // The negative Beta M-binomial law below 1e-14, where its quantile fell
      // while F was cut to 0 there: x^A/(A·B(a + 1, 1)) = p·S (A = a + t +
      // 1, S the law's mass from its cells at 25 digits), exact far below
      // 1e-30.
      {"BetMBN", {2, 3, 5, 0, 0, 0, 1}, 1e-300, 1.7827183853128736646e-38, 1e-11},
      {"BetMBN", {0.5, 1.5, 2, 0, 0, 0, 1}, 1e-300, 1.1813018918389945309e-86, 1e-11},
      // The K-prime law at 1e-300, which took minutes before it was refused:
      // its tail's power law C·|x|^-ν2, exact there to 1e-100, with C =
      // (ν2/2)^(ν2/2)/Γ(ν2/2 + 1)·E[(Z ∓ δ·s)₊^ν2] by mpmath quad at 45 digits
      // over s = √(χ²_ν1/ν1) (the upper tail under the scale -1).
      {"Kp", {0, 5, 6, 0, 1, 0, 1}, 1e-300, -1.222806814601536783725206e+50, 1e-13},
      {"Kp", {0, 5, 6, 0, 1, 0, -1}, 1e-300, -2.682380894868333752273886e+50, 1e-13},
      // Its upper tail of 2^-53, searched on its complement: findroot on the
      // logarithm of the nested quad of Φ(δ·s - w) against the χ densities of
      // s and of u = w/x at 30 digits.
      {"Kp", {0, 5, 6, 0, 1, 0, 1}, 0.9999999999999999, 1223.538307567558629, 1e-13},
      // Above 30 degrees of freedom, where the power-law guess was not taken
      // (35 s for these two): the power law at 1e-300 as above (its terms in
      // 1/x² are 1e-15 there), and at 1e-20 findroot on the logarithm of the
      // nested quad of Φ(x·u - δ·s) against the χ densities of u and s at 30
      // digits.
      {"Kp", {0, 5, 40, 0, 1, 0, 1}, 1e-300, -166252286.27720380667, 1e-14},
      {"Kp", {0, 5, 40, 0, 1, 0, 1}, 1e-20, -15.509766567754023626, 1e-14},
      // The closed forms.
      {"cau", {0, 0, 0, 0, 0, 0, 1}, 1e-6, -318309.88618274349, 1e-13},
      {"cau", {0, 0, 0, 0, 0, 0, 1}, 0.9999999, 3183098.8635132447, 1e-12},
      {"cau", {0, 0, 0, 0, 0, 0, -1}, 1e-100, -3.1830988618379066517e99, 1e-14},
      {"Exp", {0, 0, 0, 0, 0, 0, 1}, 1e-20, 9.9999999999999995e-21, 1e-14},
      {"Exp", {0, 0, 0, 0, 0, 0, 1}, 1e-10, 1.00000000005e-10, 1e-14},
      {"Exp", {0, 0, 0, 0, 0, 0, -1}, 1e-20, -46.051701859880914, 1e-14},
      {"Gum", {0, 0, 0, 0, 0, 0, 1}, 1e-20, -46.051701859880914, 1e-14},
      {"Bu7", {0, 2, 0, 0, 0, 0, 1}, 1e-100, -57.564627324851142, 1e-14},
      {"Bu10", {0, 2, 0, 0, 0, 0, 1}, 0.999999999999, 5.3220475776202014, 1e-12},
      {"Bu12", {2, 3, 0, 0, 0, 0, 1}, 1e-18, 5.7735026918962579e-10, 1e-14},
      // Burr XI: findroot of (x - sin(2πx)/(2π))^2 at 150 digits.
      {"Bu11", {0, 2, 0, 0, 0, 0, 1}, 1e-100, 1.1497334617660814529e-17, 1e-13},
      {"Bu11", {0, 2, 0, 0, 0, 0, 1}, 1e-6, 0.05346638485741040533, 1e-13},
      {"Bu11", {0, 2, 0, 0, 0, 0, 1}, 0.999999, 0.99576429535731127712, 1e-13},
      // Its upper tail under the scale -1, from 1 - p as given (1e-30 gave the
      // bound and 1e-10 a tail 8e-8 off): 1 - G = 1 - (1 - q)^(1/2).
      {"Bu11", {0, 2, 0, 0, 0, 0, -1}, 1e-30, -0.99999999995764345712, 1e-15},
      {"Bu11", {0, 2, 0, 0, 0, 0, -1}, 1e-10, -0.99980339833852742821, 1e-15},
      // The paired difference near 1 from its upper tail (findroot on the
      // logarithm of mpmath's quad of that tail): the double 0.999999999999
      // leaves a tail of 9.99978e-13, whose quantile lies 6.7e-8 above that of
      // 1e-12, found under the scale -1.
      {"bdpd", {3, 5, 2, 4, 0, 0, 1}, 0.999999999999, 0.97366557513516502461, 1e-12},
      {"bdpd", {3, 5, 2, 4, 0, 0, -1}, 1e-12, -0.97366550978070989745, 1e-12},
      // Burr VIII: ln tan(p^(1/k)·π/2) at 60 digits.
      {"Bu8", {0, 2, 0, 0, 0, 0, 1}, 1e-100, -114.67767194441282933, 1e-13},
      {"Bu8", {0, 2, 0, 0, 0, 0, 1}, 0.999999999999, 27.872607713163599022, 1e-12},
      {"nor", {0, 0, 0, 0, 0, 0, -1}, 1e-20, -9.2623400897984076, 1e-14},
      {"dnor", {0, 0, 0, 0, 0, 0, 1}, 1e-10, 1.2533141373155003e-10, 1e-14},
      {"Ray", {0, 0, 0, 0, 0, 0, 1}, 1e-20, 1.414213562373095e-10, 1e-14},
      {"par2", {3, 0, 0, 0, 0, 0, 1}, 1e-20, 3.3333333333333332e-21, 1e-14},
      {"lo", {0, 0, 0, 0, 0, 0, 1}, 1e-20, -46.051701859880914, 1e-14},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    const double v = Q(r, e);
    Verifie(r, v, e, "Q");
  }
}

// The Lambda-square law at z² ("L") on its half-line, both tails summed
// directly: its F and its upper tail, the quantile deep in either tail, and
// nothing below 0 (F(-1) answered F(1), and the density 2z·f was negative
// there). mpmath at 40 digits: the negative binomial mixture of regularized
// incomplete gamma ratios (lower or upper) at z², to weights of 1e-45; the
// quantiles by findroot on the logarithm of the tail.
TEST(DeuxQueues, LambdaSquareAtZSquaredInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  const Point repartitions[] = {
      {"L", {3, 4, 0, 0, 1, 0, 1}, 1e-10, 8.8446502264661883e-31, 1e-12},
      {"L", {1, 2, 0, 0, 0.5, 0, 1}, 1e-200, 6.3830764864229228e-201, 1e-12},
      {"L", {2, 50, 0, 0, 100, 0, 1}, 1e-100, 1.1802353871573833e-212, 1e-12},
      {"L", {3, 10, 0, 0, 1.5, 0, 1}, 0.05, 8.5776671248451983e-5, 1e-12},
      {"L", {3, 4, 0, 0, 1, 0, -1}, -5, 1.3810018342145574e-12, 1e-12},
      {"L", {3, 4, 0, 0, 1, 0, -1}, -12, 7.0704555396176316e-74, 1e-12},
      {"L", {3, 4, 0, 0, 1, 0, -1}, -20, 7.4663924733766693e-207, 1e-11},
      {"L", {10, 3, 0, 0, 20, 0, -1}, -10, 7.0809002940502562e-28, 1e-11},
      {"L", {2, 50, 0, 0, 100, 0, -1}, -16, 4.9089099693423715e-18, 1e-11},
      {"L", {3, 4, 0, 0, 0, 0, -1}, -20, 7.3316715915506779e-260, 1e-11},
      {"L", {3, 4, 0, 0, 1, 0, 1}, -1, 0, 0},
      {"L", {3, 4, 0, 0, 1, 0, -1}, 0.5, 1, 0},
  };
  for (const Point& r : repartitions) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  const Point quantiles[] = {
      {"L", {2, 50, 0, 0, 100, 0, 1}, 1e-30, 9.2048281322521171e-10, 1e-10},
      {"L", {3, 4, 0, 0, 1, 0, -1}, 1e-100, -13.991835386787366, 1e-10},
      {"L", {2, 50, 0, 0, 100, 0, -1}, 1e-12, -14.342629008673604, 1e-10},
  };
  for (const Point& r : quantiles) {
    int16_t e = 0;
    Verifie(r, Q(r, e), e, "Q");
  }
  EXPECT_FALSE(operations_loi::D("L", {3, 4, 0, 0, 1, 0, 1}, -0.5).ok);
  EXPECT_FALSE(operations_loi::D("psi", {3, 4, 0, 0, 1, 0, 1}, -0.5).ok);
  int16_t e = 0;
  EXPECT_EQ(F({"psi", {3, 4, 0, 0, 1, 0, 1}, -1, 0, 0}, e), 0);
}

// The Lambda-square law where its mixture is long: a large noncentrality
// over the second degrees of freedom (7.3, 1000, 1e4), or a small second
// degree of freedom (1, 1, 100; 2, 0.5, 10; 20, 3, 40). The upper chi-square
// ratios of the upper sum reach 1 by their rounding before the weights die
// out, and the lower sum's first ratios are near 1 with series terms beyond
// the doubles: the sums failed, leaving 1 - F (0 with the flag 0 far out) or
// F to its absolute accuracy (the quantile at 0.999 3e-8 off). mpmath at 400
// digits: the negative binomial mixture of regularized incomplete gamma
// ratios, the upper ones rising from gammainc at the first term by the
// Poisson terms, the lower ones as their complements, summed until the
// weights beyond fall below 1e-45 of the sum; the quantiles by findroot on
// the logarithm of the tail. Beyond 1e5 second degrees of freedom (300, 1e6,
// 30) the series takes the noncentral chi-square limit for the law, 9e-7 off
// in the middle; the mixture, the same sum at 400 digits, holds it there.
TEST(DeuxQueues, LambdaSquareLongMixturesInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  const std::array<double, 7> large = {7.3, 1000, 0, 0, 10000, 0, 1}, largeHaut = {7.3, 1000, 0, 0, 10000, 0, -1};
  const Point repartitions[] = {
      {"L2", large, 100, 5.4663035492118837e-247, 1e-11},
      {"L2", large, 1172.0989417189845, 0.00099999999999999397, 1e-11},
      {"L2", largeHaut, -1712, 9.9864066139597599e-7, 1e-11},
      {"L2", largeHaut, -4400, 2.0588707898205962e-200, 1e-10},
      {"L2", {1, 1, 0, 0, 100, 0, -1}, -28697.143606433685, 9.4534711564325888e-64, 1e-10},
      {"L2", {2, 0.5, 0, 0, 10, 0, -1}, -2407.25911773186, 1.3352179346140967e-52, 1e-10},
      {"L2", {20, 3, 0, 0, 40, 0, -1}, -300, 3.8136730370303043e-90, 1e-10},
      {"L2", {300, 1e6, 0, 0, 30, 0, 1}, 1.0514074167055651, 0.30000026261480747, 1e-11},
      {"L2", {300, 1e6, 0, 0, 30, 0, -1}, -1.0975933178938684, 0.49999999999998153, 1e-11},
  };
  for (const Point& r : repartitions) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  const Point quantiles[] = {
      {"L2", large, 1e-100, 362.28312932999084, 1e-10},
      {"L2", large, 0.001, 1172.0989417189845, 1e-10},
      {"L2", large, 0.999, 1586.9290478703032, 1e-10},
      {"L2", {1, 1, 0, 0, 100, 0, 1}, 0.999999999999, 5135.2613045773665, 1e-10},
      {"L2", {20, 3, 0, 0, 40, 0, -1}, 1e-30, -103.13343461341829, 1e-10},
      {"L2", {300, 1e6, 0, 0, 30, 0, 1}, 0.5, 1.0975933178938642, 1e-12},
  };
  for (const Point& r : quantiles) {
    int16_t e = 0;
    Verifie(r, Q(r, e), e, "Q");
  }
}

// The simple correlation's tail near 1 (n = 51, ρ = 0.9999): the upper one
// at r = 0.9987, 1 - 1e-16, failed in the K-prime law and failed the upper
// quantiles' searches that passed there; 1 minus the lower tail holds it.
// mpmath at 40 digits: Hotelling's density with its 2F1, integrated by quad
// in ln(1 + r) from -1 to the point, scaled by its largest value.
TEST(DeuxQueues, SimpleCorrelationTailNearOne) {
  REQUIERT_BIBLIOTHEQUES();
  const Point r{"R", {0, 50, 49, 0, 0.9999, 0, -1}, -0.9986631583734438, 1 - 9.999999999639715e-17, 1e-15};
  int16_t e = 0;
  Verifie(r, F(r, e), e, "F");
}

// The doubly noncentral t (ν = 5, δ = 1, λ = 1), F (3 and 10 degrees of
// freedom, λ1 = 2, λ2 = 1) and beta (a = 2, b = 3, λ1 = 1.5, λ2 = 1) in both
// tails, their densities and their quantiles at 1e-10 and 1 - 1e-10. mpmath at
// 40 digits: the t by quad of Φ(t·√(v/ν) - δ) (of its derivative for the
// density) against the noncentral χ² density in its Bessel form, F and beta by
// the double Poisson sum of regularized incomplete beta ratios (of beta
// densities) taken 60 standard deviations past each mean, the quantiles by
// findroot on the logarithm of the tail; λ = 0 is the noncentral t's value.
TEST(DeuxQueues, DoublyNoncentralLawsInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  const std::array<double, 7> t = {0, 5, 0, 1, 1, 0, 1}, tu = {0, 5, 0, 1, 1, 0, -1};
  const std::array<double, 7> f = {3, 10, 0, 1, 2, 0, 1}, fu = {3, 10, 0, 1, 2, 0, -1};
  const std::array<double, 7> b = {2, 3, 0, 1, 1.5, 0, 1}, bu = {2, 3, 0, 1, 1.5, 0, -1};
  const Point repartitions[] = {
      {"tdnc", t, -1000, 4.155996743985849e-16, 1e-9},
      {"tdnc", t, -36, 6.842515755013513e-9, 1e-9},
      {"tdnc", {0, 5, 0, 0, 1, 0, 1}, -36, 1.1268770989313446e-8, 1e-9},
      {"tdnc", t, -3, 0.00097552225074134761, 1e-9},
      {"tdnc", t, 0.5, 0.31848272551529314, 1e-9},
      {"tdnc", tu, -30, 1.9196380844417867e-6, 1e-9},
      {"tdnc", {0, 10, 0, 20, -2, 0, 1}, -1, 0.61063042476175106, 1e-9},
      {"tdnc", {0, 10, 0, 20, -2, 0, 1}, -40, 1.4601357761648578e-14, 1e-9},
      {"tdnc", {0, 10, 0, 20, -2, 0, -1}, -8, 3.6949013187466942e-13, 1e-9},
      {"Fdnc", f, 1e-10, 6.289586735704613e-16, 1e-9},
      {"Fdnc", f, 0.001, 1.988090297907236e-5, 1e-9},
      {"Fdnc", fu, -1000, 5.1868096587395977e-12, 1e-9},
      {"Bdnc", b, 1e-20, 3.8379782410207445e-40, 1e-9},
      {"Bdnc", bu, -0.999, 5.8743742440708877e-9, 1e-9},
  };
  for (const Point& r : repartitions) {
    int16_t e = 0;
    const double v = F(r, e);
    Verifie(r, v, e, "F");
  }
  const Point densites[] = {
      {"tdnc", t, 0.5, 0.37596406031805498, 1e-9},   {"tdnc", t, -20, 3.1816238492003978e-8, 1e-9},
      {"Fdnc", f, 0.7, 0.42583552972302458, 1e-9},   {"Bdnc", b, 0.3, 1.6103914297620378, 1e-9},
  };
  for (const Point& r : densites) {
    const operations_loi::Valeur d = operations_loi::D(r.code, r.P, r.x);
    EXPECT_TRUE(d.ok) << r.code << " at " << r.x;
    EXPECT_NEAR(d.v, r.attendu, r.relatif * r.attendu) << r.code << " at " << r.x;
  }
  const Point quantiles[] = {
      {"tdnc", t, 1e-10, -83.881012861990195, 1e-9},      {"tdnc", t, 1 - 1e-10, 216.25335249892234, 1e-9},
      {"Fdnc", f, 1e-10, 2.934845854752642e-7, 1e-9},     {"Fdnc", f, 1 - 1e-10, 551.32571347612510, 1e-9},
      {"Bdnc", b, 1 - 1e-10, 0.99974282190697965, 1e-12},
  };
  for (const Point& r : quantiles) {
    int16_t e = 0;
    const double v = Q(r, e);
    Verifie(r, v, e, "Q");
  }
}

// The doubly noncentral t's quantiles from 1e-10 to 1e-300 in either tail
// (the upper one under the scale -1), where the density underflows and the
// search's steps from the mean fell short of them. mpmath at 50 digits:
// findroot in ln|x| on the logarithm of the tail, the tail being the quad
// over u = |x|·√(v/ν) of Φ(-u - δ) (lower) or Φ(δ - u) (upper) against the
// noncentral χ² density in its Bessel form at v, scaled to order 1 for quad's
// absolute tolerance. Each quantile within 1e-9/k relative, k the tail's
// local power d ln P/d ln|x| (mpmath; ν where the power law holds), so that
// the tail at it is within 1e-9 of p. At ν = 0.5 the 1e-300 quantile (near
// -1e600) is beyond the doubles: refused.
TEST(DeuxQueues, DoublyNoncentralTQuantilesDeepInEitherTail) {
  REQUIERT_BIBLIOTHEQUES();
  struct Ligne {
    double nu, delta, lambda, p;
    bool superieure;
    double quantile, puissance;
  };
  const Ligne lignes[] = {
      {5, 1, 1, 1e-10, false, -83.8810128619902, 5},
      {5, 1, 1, 1e-10, true, 216.25335607788708, 5},
      {5, 1, 1, 1e-50, false, -8389489707.4935083, 5},
      {5, 1, 1, 1e-50, true, 21626508875.9827, 5},
      {5, 1, 1, 1e-100, false, -8.3894897074935071e+19, 5},
      {5, 1, 1, 1e-100, true, 2.1626508875982701e+20, 5},
      {5, 1, 1, 1e-200, false, -8.3894897074935081e+39, 5},
      {5, 1, 1, 1e-200, true, 2.16265088759827e+40, 5},
      {5, 1, 1, 1e-300, false, -8.3894897074935087e+59, 5},
      {5, 1, 1, 1e-300, true, 2.1626508875982701e+60, 5},
      {2, -1, 3, 1e-10, false, -65532.415070860858, 2},
      {2, -1, 3, 1e-10, true, 12965.561294348359, 2},
      {2, -1, 3, 1e-50, false, -6.5532415061083783e+24, 2},
      {2, -1, 3, 1e-50, true, 1.2965561277107743e+24, 2},
      {2, -1, 3, 1e-100, false, -6.553241506108379e+49, 2},
      {2, -1, 3, 1e-100, true, 1.2965561277107741e+49, 2},
      {2, -1, 3, 1e-200, false, -6.5532415061083785e+99, 2},
      {2, -1, 3, 1e-200, true, 1.2965561277107743e+99, 2},
      {2, -1, 3, 1e-300, false, -6.5532415061083787e+149, 2},
      {2, -1, 3, 1e-300, true, 1.2965561277107741e+149, 2},
      {10, 0.5, 20, 1e-10, false, -8.3627264619084603, 10.8},
      {10, 0.5, 20, 1e-10, true, 11.431101215129353, 10.6},
      {10, 0.5, 20, 1e-50, false, -79700.539202366344, 10},
      {10, 0.5, 20, 1e-50, true, 110257.20554600153, 10},
      {10, 0.5, 20, 1e-100, false, -7970053915.2721319, 10},
      {10, 0.5, 20, 1e-100, true, 11025720549.782648, 10},
      {10, 0.5, 20, 1e-200, false, -7.9700539152721314e+19, 10},
      {10, 0.5, 20, 1e-200, true, 1.1025720549782649e+20, 10},
      {10, 0.5, 20, 1e-300, false, -7.9700539152721328e+29, 10},
      {10, 0.5, 20, 1e-300, true, 1.1025720549782649e+30, 10},
      {30, -2, 20, 1e-10, false, -10.055251844928897, 25.3},
      {30, -2, 20, 1e-10, true, 4.2684585446734467, 19.8},
      {30, -2, 20, 1e-50, false, -233.64139514298279, 30},
      {30, -2, 20, 1e-50, true, 111.41153908227524, 30},
      {30, -2, 20, 1e-100, false, -10846.045215041089, 30},
      {30, -2, 20, 1e-100, true, 5172.6825950078746, 30},
      {30, -2, 20, 1e-200, false, -23367097.433084097, 30},
      {30, -2, 20, 1e-200, true, 11144208.239220759, 30},
      {30, -2, 20, 1e-300, false, -50342885315.192001, 30},
      {30, -2, 20, 1e-300, true, 24009468823.516998, 30},
  };
  for (const Ligne& l : lignes) {
    const Point r = {"tdnc", {0, l.nu, 0, l.lambda, l.delta, 0, l.superieure ? -1.0 : 1.0}, l.p, 0, 0};
    int16_t e = 0;
    const double q = Q(r, e);
    const double attendu = l.superieure ? -l.quantile : l.quantile;
    EXPECT_EQ(e, 0) << l.nu << ' ' << l.delta << ' ' << l.lambda << " at " << l.p << (l.superieure ? " upper" : "");
    EXPECT_NEAR(q / attendu, 1, 1e-9 / l.puissance)
        << l.nu << ' ' << l.delta << ' ' << l.lambda << " at " << l.p << (l.superieure ? " upper" : "");
  }
  int16_t e = 0;
  Q({"tdnc", {0, 0.5, 0, 1, 1, 0, 1}, 1e-300, 0, 0}, e);
  EXPECT_EQ(e, -1);
}

// The noncentral mixtures above in both tails, and quantiles searched there.
TEST(DeuxQueues, NoncentralMixturesInBothTails) {
  REQUIERT_BIBLIOTHEQUES();
  for (const Point& r : kMelangesNonCentrales) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  const Point quantiles[] = {
      {"ki2nc", {3, 0, 0, 0, 2, 0, -1}, 1e-100, -520.65218655573966, 1e-12},
      {"ki2nc", {10, 0, 0, 0, 1000, 0, 1}, 1e-20, 507.52347376123427, 1e-12},
      {"Fnc", {5, 100, 0, 0, 200, 0, -1}, 1e-50, -1405.0023259952084, 1e-11},
      {"Bnc", {2, 30, 0, 0, 100, 0, -1}, 1e-40, -0.9925294858988482, 1e-12},
      {"ps2", {5, 100, 0, 0, 50, 0, -1}, 1e-50, -275.45449974948206, 1e-12},
      {"ps2", {5, 100, 0, 0, 50, 0, 1}, 1e-20, 3.1778649727354546e-5, 1e-10},
  };
  for (const Point& r : quantiles) {
    int16_t e = 0;
    Verifie(r, Q(r, e), e, "Q");
  }
}

// Next to 0, where the series cut their lower tail to 0 (below 1e-14 or
// 1e-15), a small first shape still leaves it large: the upper tail is its
// complement there, not 1; and F is the complement of the upper tail where
// it is cut to 1. Both tails from mpmath at 60 digits: the Poisson
// or negative binomial mixtures of regularized incomplete beta and gamma
// ratios, summed until a term is below 1e-45 of the sum.
TEST(DeuxQueues, UpperTailNextToZeroIsTheComplementOfTheLowerOne) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"Bnc", {0.01, 1, 0, 0, 5, 0, -1}, -1e-16, 0.94321105570414852, 1e-12},
      {"Bnc", {0.01, 1, 0, 0, 5, 0, 1}, 1e-16, 0.056788944295851483, 1e-12},
      {"Bnc", {0.01, 1, 0, 0, 5, 0, -1}, -1e-20, 0.9482078672466045, 1e-12},
      {"Bnc", {0.01, 1, 0, 0, 5, 0, 1}, 1e-20, 0.0517921327533955, 1e-12},
      {"Bnc", {0.01, 1, 0, 0, 5, 0, -1}, -1e-300, 0.9999179150013761, 1e-12},
      {"Bnc", {0.01, 1, 0, 0, 5, 0, 1}, 1e-300, 8.2084998623898783e-5, 1e-12},
      {"Bnc", {0.25, 3.65, 0, 0, 0.1, 0, -1}, -1e-20, 0.99998586953539481, 1e-12},
      {"Bnc", {0.25, 3.65, 0, 0, 0.1, 0, 1}, 1e-20, 1.4130464605190435e-5, 1e-12},
      {"Fnc", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-20, 0.99999277116640444, 1e-12},
      {"Fnc", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-20, 7.2288335955603626e-6, 1e-12},
      {"Fnc", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-30, 0.99999997714042101, 1e-12},
      {"Fnc", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-30, 2.2859578988315197e-8, 1e-12},
      {"ps2", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-16, 0.99992793267549279, 1e-12},
      {"ps2", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-16, 7.2067324507208169e-5, 1e-12},
      {"ps2", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-20, 0.99999279326754928, 1e-12},
      {"ps2", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-20, 7.2067324507208169e-6, 1e-12},
      {"psi", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-10, 0.99999279326754928, 1e-12},
      {"psi", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-10, 7.2067324507208171e-6, 1e-12},
      {"L2", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-16, 0.99992576707372172, 1e-12},
      {"L2", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-16, 7.4232926278276746e-5, 1e-12},
      {"L2", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-20, 0.99999257670737217, 1e-12},
      {"L2", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-20, 7.4232926278276746e-6, 1e-12},
      {"L", {0.5, 7.3, 0, 0, 0.1, 0, -1}, -1e-10, 0.99999257670737217, 1e-12},
      {"L", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1e-10, 7.4232926278276748e-6, 1e-12},
      // And where F is cut to 1 far out in a heavy upper tail, or next to 1.
      {"ps2", {0.5, 7.3, 0, 0, 0.1, 0, 1}, 1000, 0.99999998036958506738, 1e-12},
      {"psi", {3, 10, 0, 0, 1.5, 0, 1}, 25, 0.99999999998845461741, 1e-12},
      {"Bnc", {1, 0.01, 0, 0, 5, 0, 1}, 0.9999999999999999, 0.29687634825697981073, 1e-12},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
}

// The quantile above 1/2 of these laws is searched on their complement:
// with the scale -1, F(Q(p)) = p in relative terms for the upper tails 1e-12
// to 1e-100 (F itself is checked against independent values above).
TEST(DeuxQueues, NoncentralQuantilesInvertTheComplement) {
  REQUIERT_BIBLIOTHEQUES();
  const std::pair<const char*, std::array<double, 7>> lois[] = {
      {"ki2nc", {3, 0, 0, 0, 2, 0, -1}},     {"ki2nc", {10, 0, 0, 0, 1000, 0, -1}},
      {"ph2nc", {4, 0, 0, 0, 20, 0, -1}},    {"Fnc", {5, 100, 0, 0, 200, 0, -1}},
      {"Bnc", {2, 30, 0, 0, 100, 0, -1}},    {"ps2", {5, 100, 0, 0, 50, 0, -1}},
      {"psi", {3, 10, 0, 0, 5, 0, -1}},
  };
  for (const auto& [code, P] : lois) {
    for (double p : {1e-12, 1e-30, 1e-100}) {
      int16_t e = 0;
      const Point q = {code, P, p, 0, 0};
      const double x = Q(q, e);
      ASSERT_EQ(e, 0) << code << " at " << p;
      const Point f = {code, P, x, p, 1e-9};
      Verifie(f, F(f, e), e, "F(Q)");
    }
  }
  // The K-prime law's complement is its lower tail at -δ, an integral.
  int16_t e = 0;
  const Point q = {"Kp", {0, 5, 8, 0, 2, 0, -1}, 1e-12, 0, 0};
  const double x = Q(q, e);
  ASSERT_EQ(e, 0);
  const Point f = {"Kp", q.P, x, 1e-12, 1e-9};
  Verifie(f, F(f, e), e, "F(Q)");
}

// The K-square law's upper tail, summed directly, and the predictive p-value
// law of the F test, whose small p-values are that tail. mpmath at 40 digits:
// the negative binomial mixture of regularized beta ratios of the law, to
// weights of 1e-50; the F law's upper quantile by findroot on the logarithm
// of its beta ratio.
TEST(DeuxQueues, KSquareUpperTailAndItsPValueLaw) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"K2", {3, 4, 5, 0, 1, 0, -1}, -50, 0.00074198836671483669, 1e-12},
      {"K2", {3, 4, 5, 0, 1, 0, -1}, -1000, 4.6592832621651488e-7, 1e-12},
      {"K2", {3, 4, 5, 0, 30, 0, -1}, -200, 0.0035954629502804038, 1e-12},
      {"pFK", {2, 5, 10, 1, 1, 0, 1}, 1e-6, 5.2355795205531489e-6, 1e-9},
      {"pFK", {2, 5, 10, 1, 1, 0, 1}, 1e-12, 5.8100029982816809e-12, 1e-9},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    const double v = F(r, e);
    Verifie(r, v, e, "F");
  }
  // The quantile at 1 - 1e-10 (findroot on the logarithm of the tail).
  const Point q = {"K2", {3, 4, 5, 0, 1, 0, 1}, 1 - 1e-10, 29402.024757943741, 1e-9};
  int16_t e = 0;
  Verifie(q, Q(q, e), e, "Q");
}

// The p-value law of the t test at small p: the statistic from the lower
// quantile and the noncentral t's upper tail directly; at δ = 0 and c = 1 it
// is p itself.
TEST(DeuxQueues, PValueOfTheTTestAtSmallP) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"pt", {0, 0, 50, 1.5, 2.5, 0, 1}, 1e-10, 0.0069499840234739568, 1e-9},
      {"pt", {0, 0, 12, 1.5, 2.5, 0, 1}, 1e-6, 0.019707380411831084, 1e-9},
      {"pt", {0, 0, 12, 1, 0, 0, 1}, 1e-10, 1e-10, 1e-9},
      {"pt", {0, 0, 12, 1, 0, 0, 1}, 1e-30, 1e-30, 1e-9},
      // δ < 0: the noncentral t's tail away from δ.
      {"pt", {0, 0, 12, 1, -1.5, 0, 1}, 1e-10, 2.8498175394195020e-13, 1e-9},
      {"pt", {0, 0, 12, 1, -1.5, 0, 1}, 0.01, 0.00011810207200248851, 1e-9},
      {"pt", {0, 0, 50, 1.5, -2.5, 0, 1}, 1e-10, 1.7791655094761868e-12, 1e-9},
      {"pt", {0, 0, 12, 1, -1, 0, 1}, 1e-30, 2.2291024101486036e-32, 1e-9},
      // The statistic near 1e100, the central t's tail at δ = 0: p itself at
      // c = 1, and ½ I_x(3/2, ½), x = 3/(3 + (t/2)²), at c = 2 (mpmath, 80 digits).
      {"pt", {0, 0, 3, 1, 0, 0, 1}, 1e-300, 1e-300, 1e-12},
      {"pt", {0, 0, 3, 2, 0, 0, 1}, 1e-300, 8.0000000000000002005e-300, 1e-12},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    const double v = F(r, e);
    Verifie(r, v, e, "F");
  }
  // The statistic near 4.8e66, beyond the noncentral t's series: the
  // statistic by findroot on ln(½ I_x(3/2, ½)), its upper tail by the
  // parabolic-cylinder form of the rows beyond 1e50 above (mpmath, 50 digits).
  const Point loin{"pt", {0, 0, 3, 1, 1.5, 0, 1}, 1e-200, 9.9003583471262156582e-200, 1e-9};
  int16_t e = 0;
  Verifie(loin, F(loin, e), e, "F");
}

// The p-value laws of the predictive t test and of the F test, and the
// correlation law, deep in either tail, where a complement of the statistic's
// law kept only its absolute accuracy. The F test at ν1 = 2: the central F's
// tail (1 + 2s/ν2)^(-ν2/2) gives the statistic in closed form, the noncentral
// F's tails the Poisson mixtures of regularized incomplete beta ratios, each
// tail summed on its own (mpmath, 50 digits). The K-prime's far tails from its
// power law (ν2/2)^(ν2/2) E[W₊^ν2]/Γ(ν2/2 + 1) x^-ν2, W = Z + δ·s, E[W₊^ν2]
// by quad against the χ and normal densities (mpmath, 40 digits), x beyond
// 1e6, where the power law's own error is below 1e-12.
TEST(DeuxQueues, PValueAndCorrelationLawsDeepInEitherTail) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"pF", {2, 0, 10, 1, 1, 0, 1}, 1e-4, 0.00039855810055580982667, 1e-9},
      {"pF", {2, 0, 10, 1, 1, 0, 1}, 1e-20, 4.9709342726280718959e-20, 1e-9},
      {"pF", {2, 0, 10, 1, 1, 0, 1}, 1e-200, 4.9716145833333333333e-200, 1e-9},
      {"pF", {2, 0, 10, 1, 1, 0, -1}, -0.99999999999, 6.0653070989902482338e-12, 1e-9},
      {"pF", {2, 0, 10, 1, 1, 0, -1}, -0.9999999999999999, 6.7338430355405145735e-17, 1e-9},
      {"pF", {2, 0, 10, 1, 1, 0, -1}, -0.9, 0.062546241434048168321, 1e-9},
      // The statistic t at p = 1e-100 is 25645257189.481978 (findroot on
      // ln(½ I_x(5, ½)), x = 10/(10 + t²)).
      {"ptK", {0, 5, 10, 1, 1, 0, 1}, 1e-100, 2.5190122197206261068e-99, 1e-9},
      // r = ∓(1 - 1e-12), t = r·√(12/((1 - r)(1 + r))) = ∓2449516.8366941300.
      {"R", {0, 10, 12, 0, 0.4, 0, 1}, -0.999999999999, 7.7251080209083000724e-74, 1e-9},
      {"R", {0, 10, 12, 0, 0.4, 0, -1}, -0.999999999999, 8.0177075869114806807e-70, 1e-9},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    const double v = F(r, e);
    Verifie(r, v, e, "F");
  }
}

// The K-prime law where the noncentral t values of its integral fail (their
// series refuses a noncentrality δ·s1 beyond about 140): ν1 = 5, ν2 = 10, δ =
// ∓30, out to 1e-13 and, through the predictive p-value law of the t test, to
// 1e-17, where the series gave 0 with a flag of success. mpmath at 40 digits:
// E[Φ(x·s2 - δ·s1)] by nested quad against the two χ densities, split where Φ
// turns; the statistic at p = 1e-30 is 2564.5239317426152793 (findroot on
// ln(½ I_x(5, ½)), x = 10/(10 + t²)).
TEST(DeuxQueues, KPrimeWhereItsNoncentralTValuesFail) {
  REQUIERT_BIBLIOTHEQUES();
  const Point rows[] = {
      {"Kp", {0, 5, 10, 1, -30, 0, 1}, -1000, 2.234096104616452760583246e-13, 1e-11},
      {"Kp", {0, 5, 10, 1, 30, 0, -1}, -1000, 2.234096104616452760583246e-13, 1e-11},
      {"ptK", {0, 5, 10, 1, 30, 0, 1}, 1e-30, 1.833134440178851451956871e-17, 1e-9},
  };
  for (const Point& r : rows) {
    int16_t e = 0;
    Verifie(r, F(r, e), e, "F");
  }
  int16_t e = 0;
  const Point q = {"ptK", {0, 5, 10, 1, 30, 0, 1}, 1.833134440178851451956871e-17, 1e-30, 1e-9};
  Verifie(q, Q(q, e), e, "Q");
}

// Densities at huge parameters in the saddle-point form, against the
// log-gamma form in mpmath at 60 digits.
TEST(DeuxQueues, DensitiesAtHugeParameters) {
  REQUIERT_BIBLIOTHEQUES();
  auto relatif = [](double v, double r) { return r * v; };
  const LigneValeur rows[] = {
      {"gamma 1e15", [](int16_t& e) { return DensiteGammaPuissance(999999968377223.4, 1e15, 1, e); },
       7.651786321288421e-9, relatif(7.651786321288421e-9, 1e-12), 0},
      {"gamma 1e8", [](int16_t& e) { return DensiteGammaPuissance(100030000.0, 1e8, 1, e); }, 4.434507616922588e-7,
       relatif(4.434507616922588e-7, 1e-12), 0},
      {"gamma 1e13", [](int16_t& e) { return DensiteGammaPuissance(9999994000000.0, 1e13, 1, e); },
       2.0853547533853978e-8, relatif(2.0853547533853978e-8, 1e-12), 0},
      {"chi-square 1e12", [](int16_t& e) { return DensitePuissanceKhiDeux(1000001500000.0, 1e12, 1, 1, e); },
       1.6073261661195545e-7, relatif(1.6073261661195545e-7, 1e-12), 0},
      {"beta 1e10 2e10", [](int16_t& e) { return DensiteBeta(0.33334, 1e10, 2e10, e); }, 7297.8989763752768,
       relatif(7297.8989763752768, 1e-10), 0},
      {"t 1e10", [](int16_t& e) { return DensiteStudent(2.0, 1e10, e); }, 0.053990966522636471,
       relatif(0.053990966522636471, 1e-12), 0},
      {"t 1e5", [](int16_t& e) { return DensiteStudent(3.0, 1e5, e); }, 0.0044325353568058633,
       relatif(0.0044325353568058633, 1e-12), 0},
      {"t 5e3", [](int16_t& e) { return DensiteStudent(-40.0, 5e3, e); }, 1.2757728948629776e-302,
       relatif(1.2757728948629776e-302, 1e-12), 0},
      {"Poisson 1e9", [](int16_t& e) { return DensitePoisson(1000050000.0, 1e9, e); }, 3.6144327932709087e-6,
       relatif(3.6144327932709087e-6, 1e-12), 0},
      {"Poisson 1e5", [](int16_t& e) { return DensitePoisson(100300.0, 1e5, e); }, 0.00080356657110855651,
       relatif(0.00080356657110855651, 1e-12), 0},
      {"binomial 1e9", [](int16_t& e) { return DensiteBinomiale(300010000.0, 0.3, 1e9, e); }, 2.1696690344144855e-5,
       relatif(2.1696690344144855e-5, 1e-11), 0},
      {"binomial 1e6", [](int16_t& e) { return DensiteBinomiale(400500.0, 0.4, 1e6, e); }, 0.00048367141895521763,
       relatif(0.00048367141895521763, 1e-12), 0},
  };
  VerifieLignes(rows);
}

// The saddle-point means k·x and n·p held beyond a double: rounded, they put
// 1e-16·sqrt(n) into the deviance (4e-8 at shapes of 1e15, and 4e-4 where a
// shape of 5 made 1 - k/n lose its digits). Both tails, from 37 standard
// deviations out; mpmath at 60 digits, the log-gamma forms of x^(a-1)
// (1 - x)^(b-1)/B(a, b) and C(n, k) p^k (1 - p)^(n - k) at the double x.
TEST(DeuxQueues, BetaAndBinomialDensitiesAtShapesOf1e10To1e15) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    double a, b, x, valeur;
  };
  const Cas beta[] = {
      {1e10, 3e10, 0.24991989265015094, 8.8840646926433541152e-293},
      {1e10, 3e10, 0.25008010734984903, 1.0791895658282009616e-292},
      {1e12, 1e12, 0.4999869185245481, 5.9962826501258689045e-292},
      {1e12, 1e12, 0.5000070710678118, 1.5615599817940498558e-81},
      {1e14, 2e14, 0.3333323263208835, 7.7840455560967268448e-291},
      {1e14, 2e14, 0.3333334694160968, 54.625644838510451787},
      {3e14, 1e14, 0.7499991989265015, 9.801419239767388546e-291},
      {3e14, 1e14, 0.7500004330127019, 2.5496271330558836259e-80},
      {1e15, 1e15, 0.49999958632742414, 1.896191358010253309e-290},
      {1e15, 1e15, 0.5000000559016995, 132.97623271593511786},
      {1e14, 5, 0.9999999999991227, 1.957940885503296005e-18},
      {1e14, 5, 0.9999999999999277, 8257864038589.7874347},
  };
  for (const Cas& c : beta) {
    int16_t e = 0;
    EXPECT_NEAR(DensiteBeta(c.x, c.a, c.b, e), c.valeur, 1e-12 * c.valeur) << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(e, 0);
  }
  // k, p, n.
  const Cas binomiale[] = {
      {30000005000000, 0.3, 1e14, 4.8005587130717617897e-8},
      {30000160000000, 0.3, 1e14, 1.6874915306687445237e-272},
      {29999840000000, 0.3, 1e14, 1.6854082036848067742e-272},
      {1000000003000, 1e-3, 1e15, 3.9914010273920702726e-7},
  };
  for (const Cas& c : binomiale) {
    int16_t e = 0;
    EXPECT_NEAR(DensiteBinomiale(c.a, c.b, c.x, e), c.valeur, 1e-12 * c.valeur) << c.a << " " << c.x;
    EXPECT_EQ(e, 0);
  }
}

// Densities next to 0, once 0 within 1e-14 to 1e-12 of it (mpmath at 40
// digits: the F density; its Poisson mixture for the noncentral F, and the
// noncentral beta's Σ Pois(j; λ/2) Beta(a + j, b); x(1 + x)^-5/B(2, 3); 2x/c).
TEST(DeuxQueues, DensitiesNextToZero) {
  REQUIERT_BIBLIOTHEQUES();
  InitialiseCodesDistributions();
  const Point rows[] = {
      {"F", {3, 5, 0, 0, 0, 0, 1}, 1e-20, 2.3669930651961591884e-10, 1e-12},
      {"Fnc", {3, 10, 0, 0, 2, 0, 1}, 1e-20, 8.181834186433102982e-11, 1e-10},
      {"BetII", {2, 3, 0, 0, 0, 0, 1}, 1e-14, 1.1999999999999399986e-13, 1e-12},
      {"tri", {0, 0, 0, 0, 0.3, 0, 1}, 1e-20, 6.6666666666666665477e-20, 1e-14},
      {"Bnc", {2, 3, 0, 0, 1, 0, 1}, 1e-14, 7.2783679165515464869e-14, 1e-10},
  };
  for (const Point& r : rows) {
    const operations_loi::Valeur d = operations_loi::D(r.code, r.P, r.x);
    Verifie(r, d.v, d.ok ? 0 : -1, "D");
  }
}

// The upper tails of the counting laws that the frequentist limits sum,
// against sums of their terms in mpmath at 50 digits.
TEST(DeuxQueues, UpperTailsOfTheCountingLaws) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"binomial 100, 0.1: P(X > 60)", [](int16_t& e) { return ComplementBinomiale(60, 0.1, 100, e); },
       1.5912509968544471e-35, 1.5912509968544471e-35 * 1e-12, 0},
      {"Poisson 2: P(X > 40)", [](int16_t& e) { return ComplementPoisson(40, 2, e); }, 9.3406285195991478e-39,
       9.3406285195991478e-39 * 1e-12, 0},
      {"negative binomial 5, q 0.01: P(X > 20)",
       [](int16_t& e) { return ComplementBinomialeNegative(20, 0.01, 5, e); }, 1.2173885831260005e-38,
       1.2173885831260005e-38 * 1e-12, 0},
      {"binomial below its support", [](int16_t& e) { return ComplementBinomiale(-1, 0.1, 100, e); }, 1, 0, 0},
      {"binomial at n", [](int16_t& e) { return ComplementBinomiale(100, 0.1, 100, e); }, 0, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
