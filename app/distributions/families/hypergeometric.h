// The hypergeometric law and the negative hypergeometric laws; the latter are
// beta-binomial laws of whole parameters. The distribution functions are
// summed one term per unit of x, and no sum exceeds 1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionHypergeometrique(double x, double N, double n, double K, int16_t& err);
double RepartitionHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double RepartitionHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesHypergeometriques();
