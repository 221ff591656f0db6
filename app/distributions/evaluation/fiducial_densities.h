// Densities of the fiducial forms of the discrete laws: the difference quotient
// of the fiducial distribution function over ±1e-7, forward within 1e-14 of 0
// and (Poisson, negative binomial, binomial) backward within 1e-14 of 1. A
// failure value of the distribution function enters the quotient as a number;
// a trapped error gives -1 with err -1.
#pragma once

#include <cstdint>

double DensitePoissonFiduciaire(double x, double n, double c, int16_t& err);
double DensiteBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err);
double DensiteBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err);
double DensiteHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err);
double DensiteHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                   int16_t& err);
