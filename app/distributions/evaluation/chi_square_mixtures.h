// Mixtures of upper chi-square ratios, the terms that the noncentral laws'
// upper tails sum: the ratios Q(s + j, w) in turn as they rise with j, and the
// noncentral chi-square's upper tail as their Poisson mixture.
#pragma once

#include <functional>
#include <optional>

namespace noncentrees {

// ln Q(s0 + j, w) for j = j0, j0 + 1, … in turn; NaN where the first ratio fails.
std::function<double(double)> QueuesGammaCroissantes(double s0, double w);

}  // namespace noncentrees

// P(χ'²(ν, λ) > v) as its Poisson mixture of upper chi-square ratios, in
// logarithms with a relative stop; nothing when it does not settle.
std::optional<double> SommeQueueKhiDeuxNonCentree(double v, double nu, double lambda);
