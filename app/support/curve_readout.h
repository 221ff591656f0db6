// The readout under the pointer and the text table of a drawn curve, from
// its readout points: n ordinates at equally spaced abscissas from min to max.
// Each window keeps its own decimals, names and separators.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PointsLecture {
  std::vector<double> valeurs;  // the ordinates, first point first
  double min = 0, max = 0;      // the abscissas of the first and last points
};

// The point (1 to n) nearest to the horizontal position xs, 0 at the first
// point and 1 at the last; an exact half goes to the lower one.
int IndexLecture(double xs, int n);

// The abscissa of point i (1 to n) spread evenly from min to max; min when
// there is a single point.
double AbscissePoint(double min, double max, int n, int i);

// "nomX=x  nomY=y", the ordinate and its name left out when negative.
std::string TexteLu(const std::string& nomX, double x, int16_t decimalesX, const std::string& nomY, double y,
                    int16_t decimalesY);

// TexteLu at the point nearest to xs; none without points.
std::optional<std::string> TexteLecture(std::span<const double> ordonnees, double min, double max, double xs,
                                        const std::string& nomX, int16_t decimalesX, const std::string& nomY,
                                        int16_t decimalesY);

// "x=..  tag=y": x with at most decimalesLimite decimals, y with
// max(3, decimalesProbabilite).
std::optional<std::string> TexteLecture(const PointsLecture& p, double xs, const std::string& tag,
                                        int decimalesLimite, int decimalesProbabilite);

// One CR LF line per point: the abscissa, the separator and the ordinate.
std::string TableTexteCourbe(std::span<const double> ordonnees, double min, double max, int16_t decimalesX,
                             const std::string& separateur, int16_t decimalesY);

// The same for several curves: lignes holds point 1 to n, each with curve 1
// to m (element 0 of both unused); the separator stands before each value.
std::string TableTexteColonnes(const std::vector<std::vector<double>>& lignes, double min, double max,
                               int16_t decimalesX, const std::string& separateur, int16_t decimalesY);

// The abscissa with at most 20 decimals, two blanks and the ordinate with
// max(6, decimalesProbabilite).
std::string TableTexteCourbe(const PointsLecture& p, int decimalesProbabilite);
