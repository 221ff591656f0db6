// The binomial law and the Bernoulli law, its one-trial case, whose distribution
// function is a closed form over I_x(a, b), and the weighted difference of two
// binomial counts, a finite sum of their probabilities.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

double RepartitionBinomiale(double x, double p, int32_t n, int16_t& err);
// P(X > x) at a whole x, the upper tail computed directly.
double ComplementBinomiale(double x, double p, int32_t n, int16_t& err);
// The step function: 1 - p on [0, 1).
double RepartitionBernoulli(double x, double p, int16_t& err);
double ComplementBernoulli(double x, double p, int16_t& err);  // its upper tail, p on [0, 1)
// F of n2·X1 - n1·X2 (X1 - X2 when n1 = n2); a failure gives -1 with the flag -1.
double RepartitionDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err);

double DensiteBinomiale(double x, double p, double n, int16_t& err);
// Clears err first.
double LogDensiteBinomiale(double x, double p, double n, int16_t& err);
// P(n2·X1 - n1·X2 = x), or P(X1 - X2 = x) when n1 = n2.
double DensiteDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err);
double DensiteBernoulli(double x, double p, int16_t& err);
// The discrete law spread linearly between the integers; one step past the last
// support point the probability is taken as 0.
double DensiteBinomialeContinue(double x, double p, double n, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBinomiales();

// The moment row that laws of other families share.
void MomentsBinomiale(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&);
