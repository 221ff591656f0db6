// The empirical law of a sorted sample and its smoothed form; a draw goes
// through the quantile by code.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

// The step function k/m of a sample v(1 .. m) sorted increasingly (element 0 unused).
double RepartitionEmpirique(double x, const std::vector<double>& v, int16_t& err);
// The smoothed law of the same sample: mass 1/(m - 1) spread evenly over each
// gap between neighbours, as its density and moments have it; a tie is a
// gap of no width, so a jump.
double RepartitionEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err);
// P(X > x) of the smoothed law, computed directly.
double ComplementEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err);

// data(1 .. n), element 0 unused; the smoothed form expects it sorted.
double DensiteEmpirique(double x, const std::vector<double>& data, int16_t& err);
double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& err);
