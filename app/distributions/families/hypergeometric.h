// The hypergeometric law, the negative hypergeometric laws (beta-binomial laws
// of whole parameters) and the noncentral (Fisher) hypergeometric law with its
// mid-p form. The distribution functions are summed one term per unit of x.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionHypergeometrique(double x, double N, double n, double K, int16_t& err);
// Its upper tail, the smaller tail summed directly at whole counts.
double ComplementHypergeometrique(double x, double N, double n, double K, int16_t& err);
double RepartitionHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double RepartitionHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);
// Their upper tails, from the beta-binomial's summed from its upper end.
double ComplementHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double ComplementHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);
double RepartitionHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err);
// Its upper tail, summed directly (whole counts).
double ComplementHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err);
// P(X < x) + P(X = x) / 2.
double RepartitionMidPHypergeometriqueNonCentree(double x, double N, double r, double s, double psi, int16_t& err);

// Outside the support 0, not -1.
double DensiteHypergeometrique(double x, double N, double n, double m, int16_t& err);
// The normalising sum is kept for the last (ψ, N, n, m).
double DensiteHypergeometriqueNonCentree(double x, double N, double n, double m, double psi, int16_t& err);
double DensiteHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double DensiteHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);
// Spread linearly between the integers from one below the support.
double DensiteHypergeometriqueContinue(double x, double N, double n, double m, double psi, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesHypergeometriques();
