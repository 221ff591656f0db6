// Deviates of the standard families from the shared generator. Each
// routine takes its parameters, then the caller's seed, then a flag; a failure
// gives -1 with the flag -1 unless the routine says otherwise. Every loop that
// repeats until acceptance gives up after kEssaisMaximum tries.
#pragma once

#include <cstdint>

#include "app/distributions/codes/law_result.h"

inline constexpr int32_t kEssaisMaximum = 1000000;

// 0 with Echec after 100001 rejected tries, 0 with 2 when a shape below 1
// underflows, -1 with Echec for a shape below 1e-16. Traps its run-time errors
// (0 with Echec).
ResultatLoi TireGamma(double a, int32_t& seed);
// Whole shape; sets the flag to 0 on entry. Leaves run-time errors to its caller.
double TireGammaEntier(int32_t n, int32_t& seed, int16_t& err);
// Cheng's BB and BC; leaves run-time errors to its caller.
double TireBeta(double a, double b, int32_t& seed, int16_t& err);
double TireBetaIntervalle(double lo, double hi, double a, double b, int32_t& seed, int16_t& err);
// Through the Poisson library; a mean the library refuses (not in (0, 2e9])
// gives -1 with the flag -1, the mean 0 its count 0.
int32_t TirePoisson(double mu, int32_t& seed, int16_t& err);
// Failures before the r-th success, and the number of trials s + failures: the
// Poisson mixed by a gamma of shape s, a real count as well as a whole one.
int32_t TireBinomialeNegative(double p, double s, int32_t& seed, int16_t& err);
double TireBinomialeNegativeEssais(double p, double s, int32_t& seed, int16_t& err);
// The count s of a negative binomial's draw: a whole s through a Long (too large
// a one is the run-time error of its rounding), a fractional one as it stands.
double CompteBinomialeNegative(double s);
// Inversion for n min(p, 1-p) < 30, BTPE above; the flag is 1 for p outside
// [0, 1] or n < 0, else 0. p = 0, p = 1 and n = 0 give their single value.
int32_t TireBinomiale(double p, int32_t n, int32_t& seed, int16_t& err);
// Sets the flag to 0; the inner flags are not passed on, but a failed inner
// draw (a shape below 0, n below 0) gives -1 with the flag -1. A shape 0 is
// the beta's point at that end.
int32_t TireBetaBinomiale(double a, double b, double n, int32_t& seed, int16_t& err);
int32_t TirePlayTheWinnerRapportUn(int32_t N, int32_t r, int32_t s, int32_t& seed, int16_t& err);
int32_t TireZipf(int32_t n, double s, int32_t& seed, int16_t& err);
// -ln of the spacing of order statistics j and j + n - k + 1 of n uniforms;
// leaves run-time errors (an index out of range) to its caller.
double TireMoinsLogEspacement(int32_t n, int32_t k, int32_t j, int32_t& seed, int16_t& err);

// A whole value that does not fit a Long is an overflow (a run-time error).
int32_t VersLong(double x);
