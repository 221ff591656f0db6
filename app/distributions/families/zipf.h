// The Zipf law, whose distribution function is a ratio of generalized harmonic
// numbers; H(n, s) is kept in CacheRepartition for the last parameters.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Reads the flag: one that is not 0 on entry gives -1.
double RepartitionZipf(double x, double s, double n, int16_t& err);
// Its upper tail, summed directly (below x = 1, where F is 0, it is 1).
double ComplementZipf(double x, double s, double n, int16_t& err);

double DensiteZipf(double x, double s, double n, int16_t err);  // the flag is taken by value

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesZipf();
