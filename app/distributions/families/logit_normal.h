// The logit-normal law on (0, 1). A run-time error gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err);
double ComplementLogitNormale(double x, double mu, double sigma, int16_t& err);  // its upper tail, directly
// -1 outside [0, 1).
double DensiteLogitNormale(double x, double m, double s, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLogitNormales();
