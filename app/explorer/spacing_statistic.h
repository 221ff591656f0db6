// The maximum-spacing statistic of the distribution explorer's spacing mode:
// Hn = -ln(n + 1) - (1/(n + 1)) Σ ln D(i) over the n + 1 spacings of sorted
// values in (0, 1), so that exp(-Hn) is the scaled geometric mean of the
// spacings.
#pragma once

#include <vector>

// u[0] = 0 and u[1 .. n] sorted ascending; 0 when a spacing is 0 or less (its
// logarithm fails) or when there is no value.
double StatistiqueHn(const std::vector<double>& u);
