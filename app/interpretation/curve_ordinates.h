// The ordinates of the interpretation window's three curves, as the read-out
// under the pointer and the text table take them. No widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/support/curve_readout.h"

// Point i (from 1; row 0 unused) of column c: 1 the distribution, 2 the
// deviation distribution; columns 0 and 3 stay 0.
using OrdonneesInterpretation = std::vector<std::array<double, 4>>;

// The column curve k shows: the deviation's for curve 3 once it holds the
// deviation distribution, else the distribution's.
int ColonneCourbe(int k, bool ecartPresent);

// Column c's points, evenly spread from minimum to maximum.
PointsLecture PointsCourbe(const OrdonneesInterpretation& o, int c, double minimum, double maximum);

// "x  y" a line, x with at most 20 decimals, y with max(6, decimals); CR LF
// each, no heading. A curve of fewer than two points has no abscissa step:
// the run-time error 9.
std::string TableCourbe(const PointsLecture& p, int16_t decimalesProbabilites);
