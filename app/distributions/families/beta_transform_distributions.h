// Distribution functions of monotone transforms of a Beta variable (power,
// inverse, second kind) through I_x(a, b).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// c within 1e-14 of 0 is the uniform law; otherwise I at x^(1/c), complemented for c < 0.
double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err);
// The inverse Beta's x + dx is the point, dx the remainder of one scaled from a
// shifted law next to the end 1 (ResteAuBout).
double RepartitionBetaInverse(double x, double a, double b, int16_t& err, double dx = 0);  // traps nothing
double RepartitionBetaTypeII(double x, double a, double b, int16_t& err);   // traps nothing
// Their upper tails, computed directly.
double ComplementBetaPuissance(double x, double a, double b, double c, int16_t& err);
double ComplementBetaInverse(double x, double a, double b, int16_t& err, double dx = 0);
double ComplementBetaTypeII(double x, double a, double b, int16_t& err);
double DensiteBetaTypeII(double x, double a, double b, int16_t& err);  // never writes err
double DensiteBetaInverse(double x, double a, double b, int16_t& err, double dx = 0);
double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaTransformees();
