// The histogram of the dose simulations' fine class counts as a density, a
// distribution function, a survival function, a cumulative hazard or a hazard,
// and the texts under both ends of its axis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BornesDoses {
  std::string inf, sup;
  int16_t decimales = -1;  // -1: the bounds were written plainly (integer values)
};
// The fewest decimals from decimalesLimite on (10 when none up to 9 fits) that
// keep the two bounds apart and the marked value strictly between them (or
// the value at or beyond a bound).
BornesDoses TextesBornesDoses(double BorneInf, double BorneSup, double Repere, bool discrete, int16_t decimalesLimite);

struct HistogrammeDoses {
  std::vector<double> points;  // 1 .. the number of points; element 0 unused
  double maximum = 0;          // the ordinate maximum, 1 for kinds 2 and 3
};
// C: elements 0 .. 800, element 0 the count below the range; a missing element
// reads 0. N the number of draws; a continuous histogram groups pairs of fine
// classes into NClasses classes of width pas; a discrete one takes one fine
// class of span s each. Kinds as the curve kinds 1 .. 5.
HistogrammeDoses CalculeHistogrammeDoses(const std::vector<double>& C, int16_t genre, double N, int32_t NClasses,
                                         double pas, bool discrete, double s);
