// Distribution functions of the one-sided p-value of a t test and of the
// p-value of an F test, in the sampling form (noncentral t, noncentral F) and
// the predictive form (K-prime, K-square). The statistic whose null law
// leaves p above it is divided by the scale c before its own law is applied.
// p <= 0 gives 0 and p >= 1 gives 1 with no call; a failed inner routine or
// a run-time error (c = 0 among them) gives -1 with err -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionPValeurTConditionnelle(double p, double nu, double c, double delta, double accuracy, int16_t& err);
double RepartitionPValeurTPredictive(double p, double nu1, double nu2, double c, double delta, double accuracy,
                                     int16_t& err);
double RepartitionPValeurFConditionnelle(double p, double nu1, double nu2, double c, double lambda, double accuracy,
                                         int16_t& err);
double RepartitionPValeurFPredictive(double p, double n1, double n2, double n3, double c, double rho,
                                     double accuracy, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPValeurs();
// The records of the p-value methods, which only the support sees.
std::span<const Famille> MethodesPValeurs();
