// Noncentral chi-square distribution function on the chi-square scale.
#pragma once

#include <cstdint>

namespace tarvo {

// P(chi'2(nu, lambda) <= x) to the absolute accuracy eps in at most nmax + 1
// terms; ierr 0, 1, 2, 3 or 4.
double ChiNcDis(const double& x, const double& nu, const double& lambda, const double& eps,
                const std::int32_t& nmax, std::int32_t& ierr);

}  // namespace tarvo
