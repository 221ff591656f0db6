// The discrete distribution functions made continuous (linear between the
// integers, rising from 0 at -1) and their fiducial forms, distribution
// functions in the model's parameter for fixed data, which the interval
// procedures invert. A failure of an inner routine fails the form (-1, err -1).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionPoissonContinue(double x, double lambda, int16_t& err);
double RepartitionBinomialeNegativeContinue(double x, double p, double s, int16_t& err);
double RepartitionBinomialeContinue(double x, double p, int32_t n, int16_t& err);
// The probability outside the support counts as 0, as it does for odds 1.
double RepartitionHypergeometriqueContinue(double x, double N, double r, double s, double odds, int16_t& err);

double RepartitionPoissonFiduciaire(double x, double n, double c, int16_t& err);
double RepartitionBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err);
// Traps nothing: a run-time error reaches the caller.
double RepartitionBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err);
double RepartitionHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err);
double RepartitionHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                       int16_t& err);

// Densities of the fiducial forms of the discrete laws: the difference quotient
// of the fiducial distribution function over ±1e-7, forward within 1e-14 of 0
// and (Poisson, negative binomial, binomial) backward within 1e-14 of 1. A
// failure value of the distribution function enters the quotient as a number;
// a trapped error gives -1 with err -1.
double DensitePoissonFiduciaire(double x, double n, double c, int16_t& err);
double DensiteBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err);
double DensiteBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err);
double DensiteHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err);
double DensiteHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                   int16_t& err);
