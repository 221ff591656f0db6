// The program's composite Simpson rule on a function tabulated at equal steps.
#pragma once

#include <cstdint>
#include <vector>

// The integral over [a, b] of the values y(1) .. y(n + 1) at a, a + h, ..., b
// (element 0 of y takes no part): the 1/3 rule for even n; for odd n the 3/8
// rule on the last three intervals after the 1/3 rule on the others. Any
// run-time error (n = 0, n = 1, too few values, an overflow) gives 0 with err
// -1 (err is left alone otherwise), for the caller to report.
double IntegreSimpsonTableau(double a, double b, int32_t n, const std::vector<double>& y, int16_t& err);
