// The generalized lambda law, given by its quantile function; its
// distribution function inverts that quantile by bisection.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Q(p) = (p^λ1 - 1)/λ1 - ((1 - p)^λ2 - 1)/λ2, a logarithm where a λ is 0; 0
// with err -1 on a run-time error.
double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err);
// The p with Q(p) = x by bisection (within 1e-9, at most 10000 halvings); err
// is set to 0 on entry. The support bounds are kept in CacheRepartition.
double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err);
// 1/Q'(F(x)); clears err first.
double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLambdaGeneralisee();
