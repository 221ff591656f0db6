// The rows of the histogram window's table of classes (row, then column 1
// the simulated relative frequency, column 2 the theoretical value) placed on
// n points from Mini to Maxi: the class under the pointer and the text table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/distributions/evaluation/curve_points.h"

// The readout at abscissa x (clamped to [Mini, Maxi]): the class bounds, the
// simulated value and the exact one where the table has them and they are not
// negative. Nothing when Maxi equals Mini or the table has fewer than two rows.
std::optional<std::string> LectureClasse(double x, double Mini, double Maxi, const TableCourbes& table,
                                         int16_t NombreDecimales, int16_t Langue);

// The text table: a line "abscissa column1 column2" (15, 6 and 6 decimals) a
// row, each ended by CR LF. Nothing without a second column or with fewer
// than two rows.
std::optional<std::string> TableTexteClasses(double Mini, double Maxi, const TableCourbes& table);

// The plain decimal text of x, the shortest that reads back as x, "." as the point.
std::string TexteDecimalExact(double x);
