// The program's composite Simpson rules: on a function tabulated at equal
// steps, and on a function by successive halvings.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The integral over [a, b] of the values y(1) .. y(n + 1) at a, a + h, ..., b
// (element 0 of y takes no part): the 1/3 rule for even n; for odd n the 3/8
// rule on the last three intervals after the 1/3 rule on the others. Any
// run-time error (n = 0, n = 1, too few values, an overflow) gives 0 with err
// -1 (err is left alone otherwise), for the caller to report.
double IntegreSimpsonTableau(double a, double b, int32_t n, const std::vector<double>& y, int16_t& err);

// Simpson values over [a, b] of f(x, err) from successive halvings of the
// extended trapezoidal rule. Stops when a value from a refined estimate
// changes by less than tolerance·|previous| (or two in a row are 0).
// tolerance is first raised to 1e-6 in the caller's variable; levels < 1, or
// the last level reached, give the flag 22 (with 0, or the last value); no
// integrand, or an arithmetic error, gives 0 with the flag -1.
double IntegreSimpsonParMoities(const std::function<double(double, int16_t&)>& f, double a, double b, int16_t levels,
                                double& tolerance, int16_t& err);
