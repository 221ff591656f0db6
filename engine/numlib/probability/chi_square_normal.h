// Chi-square and standard normal distribution functions.
// Not re-entrant (static storage).
#pragma once

#include <cstdint>

namespace tarvo {

// P(chi2_nu <= x); Wilson-Hilferty normal approximation when nu > numax.
// ierr 0, 1 (bad argument, value -1) or 2 (2000 terms used, partial value).
double ChiDis(const double& x, const double& nu, const double& numax, std::int32_t& ierr);

// P(chi2_nu > x), computed as the smaller tail or as the complement of the
// other, so that it keeps its relative digits where it is small; arguments,
// status and failure value as ChiDis.
double ChiDisUpper(const double& x, const double& nu, const double& numax, std::int32_t& ierr);

// Standard normal distribution function.
double NorDis(const double& z);

}  // namespace tarvo
