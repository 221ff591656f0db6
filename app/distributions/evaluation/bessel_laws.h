// The two Bessel-function laws, each exact: type 1 its mixture, type 2 an
// integral over one of its chi-squares; their densities are closed forms with
// a modified Bessel function, a scaled chi-square as their special and
// fallback form.
#pragma once

#include <cstdint>

// Clears the flag first; 22 marks the scaled chi-square fallback.
double DensiteBesselType1(double x, double m, double c, double loc, double scale, double dfa, int16_t& err);
// Exact (c = 0 the chi-square): the Bessel K form, or the law's integral where
// the form loses its digits; the fallback's arguments are not read, and a
// failed term gives -1 with the flag -1.
double DensiteBesselType2(double x, double m, double c, double loc, double scale, double dfa, int16_t& err);

// err 22 marks an approximate value.
double RepartitionBesselType1(double x, double n, double c, int16_t& err);
// P(X > x) of type 1, its exact mixture summed directly where it has one.
double ComplementBesselType1(double x, double n, double c, int16_t& err);
double RepartitionBesselType2(double x, double n, double c, int16_t& err);
double ComplementBesselType2(double x, double n, double c, int16_t& err);
// Type 2's exact F, 1 - F or density, from the integral over its second
// chi-square; -1 with err -1 when a term fails.
enum class NoyauBessel2 { Repartition, Complement, Densite };
double LoiBesselType2(double x, double n, double c, NoyauBessel2 noyau, int16_t& err);
