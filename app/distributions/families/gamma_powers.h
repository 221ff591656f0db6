// The distribution functions and densities of powers of a standard gamma or a
// chi-square variable, which the gamma, chi-square, phi-square, Weibull and
// error laws share. A run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>

// P(χ²_df <= x), one call of the distribution-functions library, whose status
// 1 alone is a failure (flag -1); the flag is written on every call. The
// chi-square law itself is the power 1 below.
double RepartitionKhiDeux(double x, double df, int16_t& err);
// P(χ²_df > x), computed directly where it is the smaller tail.
double RepartitionKhiDeuxComplement(double x, double df, int16_t& err);

// X^(1/power) standard gamma with that shape; power < 0 the inverse form.
double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err);
// Its upper tail, computed directly.
double ComplementGammaPuissance(double x, double shape, double power, int16_t& err);
// Symmetric about 0; power 0 is the uniform law on [-1, 1].
double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err);
// X = scale · (χ² with df degrees of freedom)^power.
double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err);
double ComplementPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err);

// The densities, with the rules of density_helpers.h.
// Y = G^c, G standard gamma of shape a.
double DensiteGammaPuissance(double x, double a, double c, int16_t& err);
// Y = s·X^c, X chi-square with nu degrees of freedom.
double DensitePuissanceKhiDeux(double x, double nu, double c, double s, int16_t& err);
// Y = r·X and Y = X/q, X chi-square with q degrees of freedom.
double DensiteKhiDeuxEchelle(double x, double q, double r, int16_t& err);
double DensiteKhiDeuxReduite(double x, double q, int16_t& err);
// Symmetric about 0; c = 0 is the uniform law on [-1, 1].
double DensiteGammaPuissanceDouble(double x, double a, double c, int16_t& err);
