// The cheaper exits that the noncentral laws try before their one library
// call: tails from the moments, limits recognised by the skewness, and the
// moment-matched approximation after a run-time error (flag 22 marks every
// value that is not the exact computation).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/distributions/evaluation/distribution_moments.h"

namespace noncentrees {

inline constexpr int32_t kLimiteIterations = 20000;
inline constexpr double kToleranceAsymetrie = 0.001;

// One library call; the flag follows its status. A missing library raises.
double Bibliotheque(int32_t code, int16_t& err, double x1, double x2, double x3, double x4, double x5,
                    double x6 = 0);

MomentsLoi MomentsDe(const char* code, double P1, double P2, double P3, double P4, double P5);

// 0 below mean − k·sd (when that bound is not negative, if asked), 1 above
// mean + K·sd; nothing when the moments are not available.
std::optional<double> Queues(const MomentsLoi& m, double x, double k, double K, bool borneBassePositive);

// Two laws taken as one when their skewness agree.
bool MemeAsymetrie(const MomentsLoi& a, const MomentsLoi& b, double ecart);

// Below it a tail that a series gives to an absolute accuracy is computed
// directly, relative to it.
inline constexpr double kQueueRelative = 0.1;

// The weights W_j of a Poisson mixture of mean c, or of a negative binomial
// one of shape h and ratio q (ln q and ln(1 - q) given, so that a small q or
// 1 - q keeps its digits), as logarithms.
struct PoidsMelange {
  double c = 0;                     // the Poisson mean; 0 for the negative binomial weights
  double h = 0, lnq = 0, ln1q = 0;  // the negative binomial ones
  // A mean of 0 is the single weight W_0 = 1.
  static PoidsMelange Poisson(double c) {
    return c > 0 ? PoidsMelange{.c = c} : PoidsMelange{.h = 1, .lnq = -HUGE_VAL};
  }
  static PoidsMelange BinomialeNegative(double h, double lnq, double ln1q) {
    return {.h = h, .lnq = lnq, .ln1q = ln1q};
  }
  double Log(double j) const;
  // ln(W_(j+1)/W_j).
  double LogRapport(double j) const;
  // At least W_(k+1)/W_k for every k > j.
  double RapportMajorant(double j) const;
  double Mode() const;
};

// How the T_j of a mixture run in j.
enum class FormeTermes {
  Croissants,  // rising throughout
  EnCloche,    // rising, then falling
  Bornes       // anything in [0, 1]
};

// Σ_j W_j·T_j of positive terms in logarithms, T_j in [0, 1], lnTerme(j) its
// logarithm, asked at j0, j0 + 1, … in turn. What follows term j is at most
// the weight beyond j times 1, or times T_j once bell-shaped T fall: the sum
// stops below 1e-17 of itself, in either tail. Where the T rise throughout,
// the leading weights below the mode that together stay under 1e-20 are
// passed over: the T that follow are larger, so they leave out less than
// 1e-20 of the sum. Nothing when a term is NaN or the sum does not settle
// within termes terms.
std::optional<double> SommeMelange(const PoidsMelange& w, FormeTermes forme, int64_t termes,
                                   const std::function<double(double j)>& lnTerme);

// The tail of a law asked (the lower one, or the upper one when superieure)
// from its F and that tail's direct sum: the sum where the tail by F is below
// kQueueRelative, or F failed, and the sum settles, with the flag as it came
// in (entree); else the tail by F, or the failure (-1 with -1).
double QueueDirecte(double F, bool superieure, int16_t entree, int16_t& err,
                    const std::function<std::optional<double>()>& somme);

// ln(e^a + e^b).
double SommeLog(double a, double b);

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
