// Distribution functions of the noncentral chi-square and of its ratios to
// central chi-squares: Psi-square (and the central F through it), Lambda-square
// and K-square. Each is one call of the distribution-functions library after
// the cheaper exits of the noncentral cascade (tails from the moments, exact
// reductions, limits recognised by the skewness), with the moment-matched
// approximation after a run-time error.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// n2 and n3 >= 1e10 become 1e10 and the accuracy is clamped in the caller's
// variables; invalid parameters give 0 with err -1.
double RepartitionKDeux(double x, double n1, double& n2, double& n3, double rho, double& precision, int16_t& err);
// P(K² <= x), or P(K² > x) when superieure, either tail below a tenth summed
// directly so that it keeps its digits; the flag as RepartitionKDeux sets it
// (0 for a lower tail so summed).
double QueueKDeux(double x, double n1, double n2, double n3, double rho, double precision, bool superieure,
                  int16_t& err);

// Sets err to 0 first; invalid parameters give -1 with err -1.
double RepartitionPsiDeux(double x, double df1, double df2, double delta, double precision, int16_t& err);
// P(Ψ² <= x), or P(Ψ² > x) when superieure, summed directly where that tail
// is below a tenth, so that it keeps its relative digits down to the smallest
// doubles; the flag as it came in for a direct sum, else as RepartitionPsiDeux
// sets it.
double QueuePsiDeux(double x, double df1, double df2, double delta, double precision, bool superieure,
                    int16_t& err);
// Invalid parameters give 0 with err -1 (also for the one below).
double RepartitionLambdaDeux(double x, double P1, double P2, double P5, double precision, int16_t& err);
// P(Λ² <= x), or P(Λ² > x) when superieure, summed directly where that tail
// is below a tenth (or the series fails) so that it keeps its relative digits
// down to the smallest doubles; the flag as RepartitionLambdaDeux sets it,
// left as it came for a direct sum. lnx is ln x, known beyond the doubles
// where x is a square that underflows.
double QueueLambdaDeux(double x, double lnx, double P1, double P2, double P5, double precision, bool superieure,
                       int16_t& err);
// P(χ'²(ν, λ)/ν <= x); the clamped accuracy is written back.
double RepartitionKhiDeuxNonCentree(double x, double nu, double lambda, double& precision, int16_t& err);
// P(χ'²(ν, λ) > v), v on the chi-square scale, summed directly as the one above.
double ComplementKhiDeuxNonCentree(double v, double nu, double lambda, double precision, int16_t& err);
