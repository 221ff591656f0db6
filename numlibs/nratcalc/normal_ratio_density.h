// Density of the ratio X/Y of two jointly normal variables.
#pragma once

#include <cstdint>

namespace tarvo {

// Density at w of X/Y, X ~ N(a sx, sx^2), Y ~ N(b sy, sy^2), corr(X, Y) = rho:
// a and b are the standardized means. ierr 0; 1 for rho outside (-1, 1) or a
// scale <= 0 (result 0); 2 when the largest term or the density overflows
// (result 0); 3 when the series still moves at its last index (the partial sum
// is returned).
double NormalRatioDensity(double w, double a, double b, double sx, double sy, double rho,
                          std::int32_t& ierr);

}  // namespace tarvo
