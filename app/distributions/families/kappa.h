// The four-parameter kappa law of Hosking in standard form (shapes h and k),
// which holds the Gumbel, generalized extreme value, generalized logistic and
// generalized Pareto laws as cases.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// A run-time error (an overflowing power or exponential) gives -1 with the flag -1.
double RepartitionKappa(double x, double h, double k, int16_t& err);
// 1 - F, computed directly: the upper tail keeps its relative digits.
double ComplementKappa(double x, double h, double k, int16_t& err);
double QuantileKappa(double p, double h, double k, int16_t& err);
// pc = 1 - p, exact where it is the smaller: the upper tail keeps its digits.
double QuantileKappaDeuxQueues(double p, double pc, double h, double k, int16_t& err);
// Outside the support -1 with the flag untouched.
double DensiteKappa(double x, double h, double k, int16_t& err);
// The support; ±1e308 for an infinite end, whose flag becomes -1 (a finite end
// leaves its flag as the caller set it). Always returns 0; a run-time error
// gives the whole real line.
int16_t BornesKappa(double h, double k, double& lower, int16_t& lowerInfinite, double& upper,
                    int16_t& upperInfinite);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesKappa();
