// Distribution functions of the counting families: binomial, the four negative
// binomials, geometric, Poisson, logarithmic series, Bernoulli, point mass. All
// but the logarithmic series are closed forms over I_x(a, b) or the chi-square.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/distributions/codes/family_record.h"

double RepartitionBinomiale(double x, double p, int32_t n, int16_t& err);
double RepartitionBinomialeNegative(double x, double p, double s, int16_t& err);
double RepartitionBinomialeNegativeEssais(double x, double p, double s, int16_t& err);
// 0 where the formula goes below 0 (outside the support).
double RepartitionBinomialeNegativeMaximale(double x, double p, double c, int16_t& err);
double RepartitionBinomialeNegativeMinimale(double x, double p, double r, int16_t& err);
double RepartitionGeometrique(double x, double p, int16_t& err);
double RepartitionPoisson(double x, double lambda, int16_t& err);
// Stops at 1 once the sum reaches 1 - 1e-14, and never exceeds 1.
double RepartitionSerieLogarithmique(double x, double p, int16_t& err);
// The step function: 1 - p on [0, 1).
double RepartitionBernoulli(double x, double p, int16_t& err);
double RepartitionPonctuelle(double x, double a);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesComptage();

// The moment rows that laws of other families share.
void MomentsBinomiale(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);
void MomentsBinomialeNegative(std::string_view code, const ParametresMoments&, EtatMoments&, const std::vector<double>&,
                              int16_t&);
void MomentsPoisson(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);
