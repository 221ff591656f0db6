// Simpson integration of a density named by a kind text, from successive
// halvings of the extended trapezoidal rule. The kind "BetaJ" is the J-Beta
// density, which reads ParametreJBeta for its c; P3 is not used.
#pragma once

#include <cstdint>
#include <string>

// Stops when a Simpson value from a refined estimate changes by less than
// tolerance·|previous| (or two in a row are 0). tolerance is first raised to 1e-6 in the caller's variable;
// levels < 1, or the last level reached, give the flag 22 (with 0, or the last
// value); an arithmetic error gives 0 with the flag -1. A kind other than
// "BetaJ" has no integrand: 0 with the flag -1.
double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double P3, double P4,
                             double P5, double P6, int16_t levels, double& tolerance, int16_t& err);
