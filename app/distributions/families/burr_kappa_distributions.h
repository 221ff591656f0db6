// Distribution functions of the Burr types II to XII and of the four-parameter
// kappa law in standard form, the kappa quantile and the Burr type XI quantile.
// A run-time error (an overflowing power or exponential) gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionBurrTypeII(double x, double k, int16_t& err);
double RepartitionBurrTypeIII(double x, double c, double k, int16_t& err);
double RepartitionBurrTypeIV(double x, double c, double k, int16_t& err);
double RepartitionBurrTypeV(double x, double c, double k, int16_t& err);
double RepartitionBurrTypeVI(double x, double c, double k, int16_t& err);
double RepartitionBurrTypeVII(double x, double k, int16_t& err);
double RepartitionBurrTypeVIII(double x, double k, int16_t& err);
double RepartitionBurrTypeIX(double x, double c, double k, int16_t& err);
double RepartitionBurrTypeX(double x, double r, int16_t& err);
double RepartitionBurrTypeXI(double x, double r, int16_t& err);
double RepartitionBurrTypeXII(double x, double c, double k, int16_t& err);
// x with F(x) = p by the bracketing search on [0, 1]; the tolerance may be
// rewritten to p/10.
double QuantileBurrTypeXI(double p, double r, double& tolerance, int16_t& err);
double RepartitionKappa(double x, double h, double k, int16_t& err);
double QuantileKappa(double p, double h, double k, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBurrKappa();
