// One untransformed variate V of a continuous family given by its code, drawn
// from uniform, normal, gamma and beta deviates, by inversion, or by a short
// rejection loop; and the randomised fiducial binomial draw.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The code or its parameter values have no draw (flag -2, no value).
struct TirageRefuse : std::runtime_error {
  TirageRefuse() : std::runtime_error("refused") {}
};
// An acceptance loop that gave up (value -1, flag -1).
struct TirageAbandonne : std::runtime_error {
  TirageAbandonne() : std::runtime_error("gave up") {}
};

// P holds the component's copies P1 to P7 at 1 to 7 (a row may change them);
// param1 is the whole first parameter array (the data of "EL"). Throws
// TirageRefuse, TirageAbandonne, or a run-time error for its caller's trap.
double TireVariableFamille(const std::string& code, double (&P)[8], const std::vector<double>& param1,
                           int32_t& seed, int16_t& err);

// Types 1 to 5 mix the k-th and (k + 1)-th order statistics of n uniforms by
// the weights 1/2, U, U{0,1}, Beta(1/2, 1/2) and the draw of type 5; any other
// type takes the upper one. A run-time failure gives 0 with the flag -1.
double TireFidBin(int16_t type, double k, double n, int32_t& seed, int16_t& err);
