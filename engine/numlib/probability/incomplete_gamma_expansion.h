// Incomplete gamma ratios at a large shape, where the series and the continued
// fraction need a number of terms that grows with the square root of the shape.
#pragma once

#include <cmath>

namespace tarvo::probability {

// True where UniformGammaRatio holds its accuracy (about 1e-15 of the value):
// a > 500 and |x - a| <= a/2. Inline, since the chi-square asks at every point.
inline bool UniformGammaExpansionServes(double a, double x) { return a > 500.0 && std::fabs(x - a) <= 0.5 * a; }

// Q(a, x) = Gamma(a, x)/Gamma(a) when upper, else P(a, x) = 1 - Q(a, x), each
// with its own relative accuracy.
double UniformGammaRatio(double a, double x, bool upper);

}  // namespace tarvo::probability
