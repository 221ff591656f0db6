// The reading of the simulator library's coordinates file "!SAMPLR.COO": the
// number of samples, the moments and extremes of the simulated statistic,
// then one pair a class (its abscissa and its count), and the relative
// frequencies of the classes; with the values of each parent that the
// parents' statement shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"

struct SimulationLue {
  int32_t N = 0;
  double Moyenne = 0, EcartType = 0, Asymetrie = 0, Minimum = 0, Maximum = 0;
  // Classes from 0: abscissa and count.
  std::vector<double> Abscisses, Effectifs;
};

// The most classes a file may hold.
inline constexpr int kClassesSimulation = 1000;

// The file read with the runtime's Input #; with ms (the m/s statistic) the
// mean, standard deviation, extremes and abscissae are multiplied by the
// square root of S. A missing or empty file, a bad number or more than 1000
// pairs raise the run-time error of the failed read.
SimulationLue LitCoordonneesSimulation(const std::string& path, bool ms, double S);

// The m/s factor S: the sum of 1/n over the sizes of the parents in use.
double FacteurMs(const std::vector<double>& tailles);

// With N above 1, table becomes (K, 2) with each class's count over the total
// in column 1; the result is the largest frequency (a class equal to it does
// not replace it). With N = 1 the table is left alone and the mode is 0.
double FrequencesSimulees(const SimulationLue& s, TableCourbes& table);

// The parent's values for its statement: location, scale and shape from its
// code and the texts of its two parameter boxes; shape keeps the caller's
// value for the families without one.
struct ValeursParente {
  double location = 0, scale = 0, shape = 0;
};
ValeursParente ParametresParente(const std::string& code, const std::string& Param1, const std::string& Param2,
                                 double shape);
