// The J-Beta law. Its density on [0, 1] is a Beta(a, b) kernel weighted by
// (1 + ρ·B(x))^c, B the binomial distribution function at s for [m] trials of
// probability x and ρ = r/m; its distribution function integrates the density
// by Simpson's rule over a normaliser kept in CacheRepartition. Its extra
// parameter c is program-wide.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/distributions/codes/family_record.h"

// The J-Beta law's c, set by the distribution window; the density, its
// integral, moments and draws read it at every evaluation.
extern double ParametreJBeta;

// c = 0: the Beta density; c = 1: normalised by Z = B(a, b) + ρ Σ_{i<=[s]}
// C(m, i) B(a + i, b + m - i), kept per (a, b, c, m, r, s); c = -0.5: the mean of
// those two; any other c: not normalised. Refused parameters give -1 with err -1;
// a failure gives -1 with err untouched.
double DensiteJBeta(double x, double a, double b, double c, double m, double r, double s, int16_t& err);

// Simpson integration of a density named by a kind text, by the successive
// halvings of IntegreSimpsonParMoities (simpson_rule.h), with its stop, its
// tolerance and its flags. The kind "BetaJ" is the J-Beta density, which
// reads ParametreJBeta for its c; P3 is not used. A kind other than "BetaJ"
// has no integrand: 0 with the flag -1.
double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double P3, double P4,
                             double P5, double P6, int16_t levels, double& tolerance, int16_t& err);

// The integral of the J-Beta density from 0 to x over its integral on [0, 1],
// never above 1. The normaliser is reused for equal P1 .. P5 when tolerance is 0;
// tolerance comes back raised to at least 1e-6, and err 22 when an integration
// stopped at the level limit. A failure gives 0 with err -1.
double RepartitionJBeta(double x, double P1, double P2, double P3, double P4, double P5, int16_t levels,
                        double& tolerance, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesJBeta();
