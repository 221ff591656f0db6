/*
 * Finds binomial limits as quantiles of the fiducial law, one weight of the observed point per
 * limit. LimitesFiduciairesBinomiale settles the end cases x = 0 and x = n itself and asks
 * Quantile for the rest. If both limits are wanted, neither flag is set and they come out in the
 * wrong order, Croisement replaces them by bisection on the distribution functions. The flags are
 * not cleared on entry, so the caller must pass them as 0.
 */
#include "app/frequentist/fiducial_binomial_limits.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"

namespace {

constexpr double kPrecision = 1e-9;
constexpr int kDemiPasMaximum = 200;

double Quantile(double p, int32_t x, int32_t n, double weight, int16_t& err) {
  return ValeurEtStatut(
      QuantileDistribution(
          0, {.Tdis = std::string(CodeBinCF), .P = {.P1 = double(x), .P2 = double(n - x), .P3 = weight}, .E = 1}, 0, p,
          kPrecision),
      err);
}

ResultatLoi Repartition(const LoiParCode& loi, double t, int32_t x, int32_t n, double weight) {
  return RepartitionDistribution(loi, std::string(CodeBinCF), 0, 0, 1, t, x, n - x, weight, 0, 0, 0, 1, kPrecision);
}

// Bisection on G_lower(t) = 1 - G_upper(t) inside [lower, upper].
void Croisement(int32_t x, int32_t n, double weightLower, double weightUpper, double& lower, double& upper,
                int16_t& errLower, int16_t& errUpper) {
  // The limits arrive with lower above upper; swapped, they bracket the crossing.
  std::swap(lower, upper);
  const LoiParCode loi = TrouveLoi(std::string(CodeBinCF));  // once for every halving
  for (int halvings = 1;; ++halvings) {
    if (halvings > kDemiPasMaximum) {
      errLower = errUpper = -1;
      return;
    }
    const double mid = (lower + upper) / 2;
    const ResultatLoi FL = Repartition(loi, mid, x, n, weightLower), FU = Repartition(loi, mid, x, n, weightUpper);
    // A halving on a failed value would place the limits anywhere.
    if (FL.Echoue() || FU.Echoue()) {
      errLower = errUpper = -1;
      return;
    }
    // gL rises with t and gU falls, so gU > gL puts the crossing to the right of mid. For x = 1, n
    // = 2, weights (0, 1) and α = 0.36 the crossed limits are 0.6 and 0.4; at mid = 0.5 both
    // functions are 0.25 and both limits become 0.5.
    const double gL = FL.valeur;
    const double gU = 1 - FU.valeur;
    // Where the laws meet exactly both limits are there: kept on one side
    // only, the other limit stayed where the crossing began.
    if (gL == gU) {
      lower = upper = mid;
      return;
    }
    (gU - gL > 0 ? lower : upper) = mid;
    if (std::fabs(upper - lower) < kPrecision) return;
  }
}

}  // namespace

void LimitesFiduciairesBinomiale(int16_t side, double alpha, int32_t x, int32_t n, double weightLower,
                                 double weightUpper, double& lower, double& upper, int16_t& errLower,
                                 int16_t& errUpper) {
  try {
    if (side != 0) {
      if (x == 0) lower = 0;
      else if (weightLower == 0 && x == n) lower = 1;
      else lower = Quantile(alpha, x, n, weightLower, errLower);
    }
    if (side != 1) {
      if (x == n) upper = 1;
      else if (weightUpper == 1 && x == 0) upper = 0;
      else upper = Quantile(1 - alpha, x, n, weightUpper, errUpper);
    }
    if (side != 0 && side != 1 && errLower == 0 && errUpper == 0 && lower > upper)
      Croisement(x, n, weightLower, weightUpper, lower, upper, errLower, errUpper);
  } catch (const std::exception&) {
    errLower = errUpper = -1;
  }
}
