// K-prime distribution function.
#pragma once

#include <cstdint>

namespace tarvo {

// P(K' <= x) for K' = (delta sqrt(V1/nu1) + Z)/sqrt(V2/nu2), V1 and V2 chi-square
// with nu1 and nu2 degrees of freedom, Z standard normal; to the absolute
// accuracy eps in at most nmax steps. Falls back on the symmetry
// P(K'(nu1, nu2, delta) <= x) = 1 - P(K'(nu2, nu1, x) <= delta) when the sums stop
// changing early. ierr -1, 0, 1, 2, 3, 4, or 5 added when the value lies more
// than eps outside [0, 1].
double KpDis(const double& x, const double& nu1, const double& nu2, const double& delta,
             const double& eps, const std::int32_t& nmax, std::int32_t& ierr);

}  // namespace tarvo
