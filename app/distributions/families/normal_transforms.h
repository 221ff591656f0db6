// Families that are monotone transforms of a normal or a chi-square variable:
// lognormal, logit-normal, Birnbaum-Saunders, inverse Gaussian, gamma-power and
// its two-sided form, scaled power of a chi-square, and the error law. A
// run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionLognormale(double x, double sigma, int16_t& err);
double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err);
double RepartitionBirnbaumSaunders(double x, double a, int16_t& err);
double QuantileBirnbaumSaunders(double p, double a, int16_t& err);
// Mean mu, shape 1.
double RepartitionInverseGaussienne(double x, double mu, int16_t& err);
// X^(1/power) standard gamma with that shape; power < 0 the inverse form.
double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err);
// Symmetric about 0; power 0 is the uniform law on [-1, 1].
double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err);
// X = scale · (χ² with df degrees of freedom)^power.
double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err);
// Density proportional to exp(-|x|^(2/q) / 2).
double RepartitionErreur(double x, double q, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesNormalesTransformees();
