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

// Below it a series accurate to an absolute accuracy is asked again for the
// accuracy relative to its tail.
inline constexpr double kQueueRelative = 1e-3;

// The lower tail (superieure false: F) or the upper tail (true: 1 - F, taken
// from F) of a law whose series serie(precision, flag) gives F to an
// absolute accuracy: in a far tail the series is summed again to the
// accuracy relative to that tail, down to its floor of 1e-13, so that a tail
// of 1e-6 keeps more than the five digits that 1e-11 leaves it.
template <class Serie>
double QueueRelative(Serie&& serie, double precision, bool superieure, int16_t& err) {
  const int16_t entree = err;
  double v = serie(precision, err);
  if (err < 0 || v < 0 || v > 1) return v;
  const double queue = superieure ? 1 - v : v;
  if (queue > 0 && queue < kQueueRelative) {
    int16_t propre = entree;
    const double w = serie(std::max(queue * precision, 1e-13), propre);
    if (propre >= 0 && w >= 0 && w <= 1) {
      err = propre;
      v = w;
    }
  }
  return superieure ? 1 - v : v;
}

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
