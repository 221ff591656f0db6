// The Poisson law; its distribution function is the upper tail of a chi-square.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

double RepartitionPoisson(double x, double lambda, int16_t& err);
// P(X > x), the upper tail computed directly.
double ComplementPoisson(double x, double lambda, int16_t& err);

double DensitePoisson(double x, double lambda, int16_t& err);
// Spread linearly between the integers, as the binomial one is.
double DensitePoissonContinue(double x, double lambda, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPoisson();

// The moment row that laws of other families share.
void MomentsPoisson(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);
