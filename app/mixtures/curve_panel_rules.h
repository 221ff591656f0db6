// The arithmetic of a mixture window's curve panel that needs no widget: the
// text table of the plotted values and the pointer read-out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The plotted values: point 1 to n, then curve 1 to m (element 0 of each
// index unused); a negative value marks a curve without value at that point.
// The points lie evenly from AbscisseMin (point 1) to AbscisseMax (point n).
using ValeursTracees = std::vector<std::vector<double>>;

// One line a point: the abscissa with at most 20 decimals, then per curve two
// blanks and the value with 6 decimals; CR LF each, no heading. A table of
// fewer than two points is the run-time error 9.
std::string TableValeursCourbes(const ValeursTracees& v, double AbscisseMin, double AbscisseMax);

// The read-out at the pointer's abscissa X (the picture's scale runs from 0 at
// point 1 to 1 at point n): "x=" with at most max(2, decimales) decimals, two
// blanks, then the function's name, "=" and the values of 0 or more with 3
// decimals, joined by " | " (nothing after the blanks when no value).
std::string LectureCourbes(double X, const ValeursTracees& v, double AbscisseMin, double AbscisseMax,
                           const std::string& fonction, int16_t decimales);
