// The generalized lambda law, given by its quantile function; its
// distribution function inverts that quantile by Newton's steps on ln u.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Q(p) = (p^λ1 - 1)/λ1 - ((1 - p)^λ2 - 1)/λ2, a logarithm where a λ is 0; 0
// with err -1 on a run-time error or where Q is infinite. pc is 1 - p, the
// smaller of the two keeping its digits.
double QuantileLambdaGeneralisee(double p, double pc, double lambda1, double lambda2, int16_t& err);
double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err);
// The u with Q(u) = x, each tail from its own side so that it keeps its
// relative digits; err is set to 0 on entry, -1 (with -1) when the inversion
// fails. The support bounds are kept in CacheRepartition.
// x + dx is the point, dx the remainder of one scaled from a shifted law next
// to a finite end (ResteAuxBouts).
double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err, double dx = 0);
// 1 - F(x), the same way.
double ComplementLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err, double dx = 0);
// 1/Q'(F(x)); -1 outside the support; clears err first.
double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err, double dx = 0);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLambdaGeneralisee();
