// The numbers the system computes with under one name each: π, its
// multiples and ln √(2π) as the routines write them, the bounds of the
// exponential, and 1e308, which stands for an infinite bound of a support,
// an interval or a result.
#pragma once

// π, π/2 and 2π as the routines that name them write them (kPiEcrit is 7 ulp
// below the double nearest to π; kDemiPiEcrit and kDeuxPiEcrit are those
// digits too): the bounds, draws and densities that use them rest on these
// digits. Where no routine writes π, it is std::numbers::pi.
inline constexpr double kPiEcrit = 3.14159265358979;
inline constexpr double kDemiPiEcrit = 1.5707963267949;
inline constexpr double kDeuxPiEcrit = 6.28318530717958;
// ln √(2π) to the 15 digits the densities were written with (2 ulp above the
// rounded value): their last digits rest on it.
inline constexpr double kLnRacineDeuxPi = 0.918938533204673;
// e^x is 0 below kBorneExpInf (the log of the smallest double) and overflows
// from kBorneExpSup.
inline constexpr double kBorneExpInf = -744.440071921381;
inline constexpr double kBorneExpSup = 709.78271;
inline constexpr double kBorneInfinie = 1e308;
