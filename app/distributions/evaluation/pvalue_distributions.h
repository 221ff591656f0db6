// Distribution functions and densities of the one-sided p-value of a t test
// and of the p-value of an F test, in the sampling form (noncentral t,
// noncentral F) and the predictive form (K-prime, K-square). The statistic
// whose null law leaves p above it is divided by the scale c before its own law
// is applied. p <= 0 gives 0 and p >= 1 gives 1 with no call; a failed inner
// routine or a run-time error (c = 0 among them) gives -1 with err -1.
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

// f(q/s)/(s·f0(q)) at the null law's (1 - p)-quantile q. p outside (0, 1)
// gives -1 with the flag untouched; an inner -1 is passed on as -1; a
// run-time error gives -1 with the flag 0. loc, scale, dfa and var are the
// approximation parameters of the row's law.
double DensitePValeurTEchantillonnage(double p, double delta, double nu, double s, double loc, double scale,
                                      double dfa, double var, int16_t& err);
double DensitePValeurTPredictive(double p, double delta, double nu1, double nu2, double s, double loc, double scale,
                                 double dfa, double var, int16_t& err);
double DensitePValeurFEchantillonnage(double p, double lambda, double nu1, double nu2, double s, double loc,
                                      double scale, double dfa, int16_t& err);
double DensitePValeurFPredictive(double p, double theta, double nu1, double nu2, double nu3, double s, double loc,
                                 double scale, double dfa, int16_t& err);
