// Noncentral beta law as the Poisson mixture of incomplete beta ratios
// sum_j e^-c c^j/j! I_x(a + j, b), c = lambda/2, summed from the largest weight
// outwards with each ratio after the first from the one-step recurrence in a.
#include "numlibs/elemfn/noncentral_beta.h"

#include <cmath>

#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/numlib/probability/poisson_mixture.h"
#include "numlibs/elemfn/conventions.h"

namespace tarvo {
namespace {

using namespace dist;
using probability::MixtureTail;

constexpr std::int32_t kShapeTooLarge = 6;
constexpr double kShapeLimit = 1e6;

// Steps between the ratios I_x(a + j, b) and I_x(a + j + 1, b):
// D_j = x^(a+j) (1-x)^b Gamma(a+j+b) / (Gamma(a+j+1) Gamma(b)).
struct BetaSteps {
  double x, a, b, lambda;
  double up(double m) const { return x * (a + b + m - 1.0) / (a + m); }
  double down(double m) const { return (a + m) / (x * (a + b + m - 1.0)); }
  // I_x(n, b) for a whole n is the chance of at least n successes before the b-th
  // failure, successes having the chance x; I falls with its first shape, so the
  // ratios add up to at most 1 plus the mean count of successes, b x/(1 - x).
  double valueSum() const { return 1.0 + b * x / (1.0 - x); }
  // Chernoff's bound for X = Y/(Y + Z) beyond x, E e^(t(Y(1-x) - xZ)) at its best t,
  // in p = 1 - 2t(1 - x): the positive root of 2x(a + b)p^2 + (lambda x - 2a)p - lambda,
  // taken in the form that subtracts nothing; likewise 1 - xp, from the equation.
  MixtureTail tail() const {
    const double r = lambda * x - 2.0 * a, root = std::sqrt(r * r + 8.0 * x * (a + b) * lambda);
    const double p = r > 0.0 ? 2.0 * lambda / (root + r) : (root - r) / (4.0 * x * (a + b));
    const double q = 2.0 * b * x * p * p / ((2.0 * a * p + lambda) * (1.0 - x));
    return {p > 1.0, -a * std::log(p) + lambda * (1.0 - p) / (2.0 * p) - b * std::log(q)};
  }
};

}  // namespace

double BncDis(const double& x, const double& a, const double& b, const double& lambda,
              const double& eps, const std::int32_t& nmax, std::int32_t& ierr) {
  ierr = kSuccess;
  if (!(x >= 0.0 && x <= 1.0) || !Positive(a) || !Positive(b) || !NonNegative(lambda) ||
      !AccuracyOk(eps)) {
    ierr = kDomain;
    return 0.0;
  }
  if (x <= kTiny) return 0.0;
  if (x + kTiny >= 1.0) return 1.0;

  std::int32_t inner = 0;
  if (lambda < kTiny) {
    const double value = BetaIx(x, a, b, inner);
    if (inner != 0) ierr = kInnerFailure;
    return value;
  }
  if (b > kShapeLimit) {
    // The limit as b grows: P(chi'2(2a, lambda) <= 2b x/(1 - x)).
    const double point = (b / a) * x / (1.0 - x);
    const double dof = 2.0 * a;
    const double value = NchDis(point, dof, lambda, eps, nmax, inner);
    if (inner != 0) ierr = kInnerFailure;
    return value;
  }
  if (a > kShapeLimit) {
    ierr = kShapeTooLarge;
    return 0.0;
  }

  const double c = lambda / 2.0;
  const double k = std::floor(c);
  const double shape = a + k;
  const double ratio = BetaIx(x, shape, b, inner);
  if (inner != 0) {
    ierr = kInnerFailure;
    return 0.0;
  }
  // ln D_k, through ln B(a + k, b) rather than differences of log-gamma values,
  // which lose about b ln b rounding units when b is large.
  const double logStep =
      shape * std::log(x) + b * std::log1p(-x) - std::log(shape) - incbeta::BETALN(shape, b);
  return probability::SumPoissonMixture(BetaSteps{x, a, b, lambda},
                                        {c, k, probability::PoissonModeWeight(c, k), ratio, logStep},
                                        eps / 2.0, static_cast<std::int64_t>(nmax) + 1, ierr);
}

}  // namespace tarvo
