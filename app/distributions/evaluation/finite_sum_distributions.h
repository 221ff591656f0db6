// Distribution functions that are finite sums of probabilities: the weighted
// difference of two binomial counts, the noncentral (Fisher) hypergeometric law
// with its mid-p form, the conditional play-the-winner law, the Zipf law and the
// empirical law of a sorted sample. The play-the-winner normaliser and the Zipf
// H(n, s) are kept in CacheRepartition for the last parameters.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

// F of n2·X1 - n1·X2 (X1 - X2 when n1 = n2); a failure gives -1 with the flag -1.
double RepartitionDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err);
double RepartitionHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err);
// P(X < x) + P(X = x) / 2.
double RepartitionMidPHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err);
double RepartitionPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err);
// Reads the flag: one that is not 0 on entry gives -1.
double RepartitionZipf(double x, double s, double n, int16_t& err);
// The step function k/m of a sample v(1 .. m) sorted increasingly (element 0 unused).
double RepartitionEmpirique(double x, const std::vector<double>& v, int16_t& err);
// The smoothed law of the same sample: mass 1/(m - 1) spread evenly over each
// gap between neighbours, as its density and moments have it; a tie is a
// gap of no width, so a jump.
double RepartitionEmpiriqueLissee(double x, const std::vector<double>& v, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesSommesFinies();
