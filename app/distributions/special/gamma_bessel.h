// The gamma function on the whole real line and the modified Bessel functions
// I and K of fractional order, computed in the program by the special-functions
// routines that the library sfcore is built from.
#pragma once

#include <cstdint>

// Γ(x); 1.79e308 at the poles, for arguments that underflow and beyond 171.624.
double FonctionGamma(double x);
// I (K) of order alpha + nb at x, 0 <= alpha < 1, nb >= 0. err 0 when computed;
// for invalid arguments 1 (I: 0 <= x <= 709) or -1 (K: 0 < x <= 705.342);
// negative when fewer orders than asked for were accurate. The result is 0 with
// any non-zero flag.
double BesselI(double x, int32_t nb, double alpha, int16_t& err);
double BesselK(double x, int32_t nb, double alpha, int16_t& err);
