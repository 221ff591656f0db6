// Simpson integration of a density named by a kind text, by the successive
// halvings of IntegreSimpsonParMoities (simpson_rule.h), with its stop, its
// tolerance and its flags. The kind "BetaJ" is the J-Beta density, which
// reads ParametreJBeta for its c; P3 is not used. A kind other than "BetaJ"
// has no integrand: 0 with the flag -1.
#pragma once

#include <cstdint>
#include <string>

double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double P3, double P4,
                             double P5, double P6, int16_t levels, double& tolerance, int16_t& err);
