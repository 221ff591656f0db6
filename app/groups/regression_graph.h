// The curve of a polynomial regression on the group means, without widgets:
// the points of the small and large graphs with their ordinate ranges, the
// point under the pointer and its read-out, and the text table of the large
// graph's points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/groups/group_regression.h"

// The small graph's points.
inline constexpr int PointsPetitGraphe = 101;
// The large graph's points (NombrePointsGraphe once it is drawn).
inline constexpr int PointsGrandGraphe = 421;

// The sum of CoefficientEquation(a) x^a over a = DebutEquation..k.
double ValeurCourbeRegression(const AjustementRegression& r, double x);

// One curve: the ordinate of point i (1..N) at [i - 1], and the bounds to draw it in.
struct CourbeRegression {
  std::vector<double> ordonnees;
  double ordonneeMin = 0, ordonneeMax = 0;
};

// 101 points from AbscisseMin to AbscisseMax; the bounds of the observed means
// widened to every fitted mean, then parted by 1.1 when still equal.
CourbeRegression PetitGrapheRegression(const AjustementRegression& r);

// 421 points over the drawn range (widened to 0 for the proportional model);
// the small graph's bounds widened to every point, with no parting.
CourbeRegression GrandGrapheRegression(const AjustementRegression& r, double ordonneeMin, double ordonneeMax);

// The number d (1..N) of the point nearest the pointer at x: x scaled by N
// (not N - 1) and rounded half to even, as the read-out always did; the
// rounding overflow far left of the graph is the run-time error 6.
int16_t PointSousPointeur(double x, double debut, double fin, int n);

// The abscissa of point d: the step and its product with d - 1 are 32-bit
// floats, so the read-out and the table show what they always showed.
double AbscissePointGraphe(int d, double debut, double fin, int n);

// The tool tip under the pointer: "abscissa->ordinate", CalculImpossible for
// an ordinate of exactly -1; min(6, max(3, decimals)) decimals.
std::string ReleveGrapheRegression(double x, double debut, double fin, const std::vector<double>& ordonnees,
                                   int16_t decimales);

// One line per point: the abscissa with min(6, max(3, decimals)) decimals, a
// blank, the ordinate with max(6, decimals); "." and CR LF.
std::string TableGrapheRegression(double debut, double fin, const std::vector<double>& ordonnees,
                                  int16_t decimales);
