/*
 * Each limit is one quantile at probability p; Degeneree first answers zero parameters, which
 * would otherwise reach the law or divide by zero.
 */
#include "app/frequentist/quantile_limits.h"

#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"

namespace {

constexpr double kPrecision = 1e-11;

// The degenerate laws: a = 0 puts the mass at 1 (b != 0); b = 0 has no value.
bool Degeneree(double a, double b, std::optional<double>& result, int16_t& err) {
  if (a != 0 && b != 0) return false;
  // The flag is -1 even where a = 0 supplies the value 1, so a caller must read both.
  err = -1;
  if (a == 0 && b != 0) result = 1.0;
  return true;
}

}  // namespace

std::optional<double> LimiteBeta(double a, double b, double p, int16_t& err) {
  std::optional<double> result;
  if (Degeneree(a, b, result, err)) return result;
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = std::string(CodeBet), .P = {.P1 = a, .P2 = b}, .E = 1}, 0, p, kPrecision), err);
}

std::optional<double> LimiteGamma(double a, double b, double p, int16_t& err) {
  std::optional<double> result;
  if (Degeneree(a, b, result, err)) return result;
  // The rate b goes in as its inverse: b = 4 gives P7 = 0.25.
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = std::string(CodeGamma), .P = {.P2 = a, .P7 = 1 / b}, .E = 1e100}, 0, p,
                           kPrecision),
      err);
}
