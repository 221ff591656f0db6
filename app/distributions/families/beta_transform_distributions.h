// Distribution functions of monotone transforms of a Beta variable (power,
// inverse, second kind) through I_x(a, b), and of the J-Beta law by Simpson
// integration of its density over a normaliser kept in CacheRepartition.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// c within 1e-14 of 0 is the uniform law; otherwise I at x^(1/c), complemented for c < 0.
double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err);
double RepartitionBetaInverse(double x, double a, double b, int16_t& err);  // traps nothing
double RepartitionBetaTypeII(double x, double a, double b, int16_t& err);   // traps nothing
// The integral of the J-Beta density from 0 to x over its integral on [0, 1],
// never above 1. The normaliser is reused for equal P1 .. P5 when tolerance is 0;
// tolerance comes back raised to at least 1e-6, and err 22 when an integration
// stopped at the level limit. A failure gives 0 with err -1.
double RepartitionJBeta(double x, double P1, double P2, double P3, double P4, double P5, int16_t levels,
                        double& tolerance, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaTransformees();
