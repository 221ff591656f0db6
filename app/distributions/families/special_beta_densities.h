// The two special Beta densities, built on a data set of five binomial groups
// (n trials, k successes) that the routines carry; their laws have no
// distribution function.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Π over the groups of Σ_m P(Bin(n, x) = m)·P(BetaBin(k, n - k + 1; n) = m); 0 at
// x = 0 and 1. A failure reaches the caller through err alone (no message: the
// routine runs once per plotted point).
double DensiteBetaSpeciale(double x, int16_t& err);
// The Simpson integral over 1000 grid weights w in (0, 0.2] of the groups'
// beta-binomial likelihood at shapes (w·x, (1 - w)·x) times a digamma factor; a
// and b are not read.
double DensiteBetaSpeciale1(double x, double a, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaSpeciales();
