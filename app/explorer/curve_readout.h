// The readout under the pointer and the text table of the drawn curve, from
// its readout points: n ordinates at equally spaced abscissas from min to max.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct PointsLecture {
  std::vector<double> valeurs;  // the ordinates, first point first
  double min = 0, max = 0;      // the abscissas of the first and last points
};

// The point (1 to n) nearest to the horizontal position xs, 0 at the first
// point and 1 at the last; an exact half goes to the lower one.
int IndexLecture(double xs, int n);

// "x=..  tag=y", the ordinate left out when negative; none without points.
std::optional<std::string> TexteLecture(const PointsLecture& p, double xs, const std::string& tag,
                                        int decimalesLimite, int decimalesProbabilite);

// One CR LF line per point: the abscissa, two blanks and the ordinate.
std::string TableTexteCourbe(const PointsLecture& p, int decimalesProbabilite);
