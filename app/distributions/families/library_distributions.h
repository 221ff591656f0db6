// The standard normal, Student and chi-square distribution functions and the
// standard normal quantile, each one call of the distribution-functions
// library. Each writes the flag on every call: a success clears it.
#pragma once

#include <cstdint>

// Φ(x); err -1 for a library failure.
double RepartitionNormale(double x, int16_t& err);
// P(T_df <= t), the normal law above 1e10 degrees of freedom; the third
// argument is not read.
double RepartitionStudent(double t, double df, double unused, int16_t& err);
// P(χ²_df <= x); only the library's status 1 is a failure.
double RepartitionKhiDeux(double x, double df, int16_t& err);
// P(χ²_df > x), computed directly where it is the smaller tail.
double RepartitionKhiDeuxComplement(double x, double df, int16_t& err);
// Φ⁻¹(p).
double QuantileNormale(double p, int16_t& err);
// Φ⁻¹(p) with pc = 1 - p, from the smaller of the two.
double QuantileNormale(double p, double pc, int16_t& err);
// The half-normal quantile Φ⁻¹((1 + p)/2), the same way.
double QuantileDemiNormale(double p, double pc, int16_t& err);
