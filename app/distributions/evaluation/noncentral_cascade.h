// The cheaper exits that the noncentral laws try before their one library
// call: tails from the moments, limits recognised by the skewness, and the
// moment-matched approximation after a run-time error (flag 22 marks every
// value that is not the exact computation).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace noncentrees {

inline constexpr int32_t kLimiteIterations = 20000;
inline constexpr double kToleranceAsymetrie = 0.001;

// One library call; the flag follows its status. A missing library raises.
double Bibliotheque(int32_t code, int16_t& err, double x1, double x2, double x3, double x4, double x5,
                    double x6 = 0);

struct Moments {
  double moyenne = 0, variance = 0, mu3 = 0, asymetrie = 0;
  int16_t fm = -1, fv = -1, fs = -1;
};

Moments MomentsDe(const char* code, double P1, double P2, double P3, double P4, double P5);

// 0 below mean − k·sd (when that bound is not negative, if asked), 1 above
// mean + K·sd; nothing when the moments are not available.
std::optional<double> Queues(const Moments& m, double x, double k, double K, bool borneBassePositive);

// Two laws taken as one when their skewness agree.
bool MemeAsymetrie(const Moments& a, const Moments& b, double ecart);

// Below it a tail that a series gives to an absolute accuracy is computed
// directly, relative to it.
inline constexpr double kQueueRelative = 0.1;

// The approximation after a trapped error: its value with 22, or -1 with -1.
double Repli(double x, const char* code, double P1, double P2, double P3, double P4, double P5, int16_t& err);

void Marque22(int16_t& err);

double Complement(double v, bool echange);

// An accuracy >= 1 or <= 1e-14 becomes 1e-13.
void BornePrecision(double& precision);

// The library's doubly noncentral laws take no accuracy below 1e-10, the
// finer one of a quantile search included: their small tails are summed in
// relative terms whatever the accuracy.
inline double PrecisionDoublementNonCentree(double precision) { return precision < 1e-10 ? 1e-10 : precision; }

}  // namespace noncentrees
