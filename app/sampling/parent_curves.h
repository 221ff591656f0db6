// What the parent curves of the simulator window need without a widget: each
// parent's support and the texts of the plotted range's ends, written with
// enough decimals to be told from the support's ends.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/sampling/sampling_theory.h"

// The support by code: the normal on (-1e100, 1e100); exponential, gamma and
// chi-square from the location; the uniform from the location over its scale.
std::pair<double, double> SupportParente(const DescripteurLoi& d);

// The end of the plotted range with the fewest decimals, from decimales to 15
// (at most that many, trailing zeros dropped), whose text differs from the
// support bound's when the two values differ; 15 when none does.
std::string TexteBoutAxe(double bout, double borneSupport, int16_t decimales);
