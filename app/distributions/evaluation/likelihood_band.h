// The 95% likelihood confidence band of an empirical distribution function:
// at each level the values p of F whose Bernoulli Kullback-Leibler divergence
// from Fn stays below λ, with λ chosen so that the band covers F with
// probability 1 - α, that probability computed exactly by Noé's recursion.
// Arrays follow the sample: element 0 is unused unless said otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// Fn at x over a(1 .. N), a(0) = 0 and a(N + 1) the sentinel 1e100.
double RepartitionEmpiriqueBande(double x, const std::vector<double>& a, int16_t& err);
// The divergence of Fn(x) from p minus λ; n is not read.
double CritereDivergence(double p, double lambda, double x, int16_t n, const std::vector<double>& a);
// The coverage of the band of the first m levels at λ minus (1 - α); one is
// not read. A failed limit search raises EchecBande.
double ErreurCouverture(double lambda, double one, double alpha, int16_t m, const std::vector<double>& a);

// P(L(i) <= u(i) <= U(i), i = 1 .. n) for n uniform order statistics; L and U
// have elements 1 .. n + 1 (n + 1 receives sentinels). 0 for limits that are
// not admissible.
double ProbabiliteBandeNoe(int16_t n, std::vector<double>& L, std::vector<double>& U);

struct BandeConfiance {
  std::vector<double> lambda, L, U;  // elements 1 .. n
};

// The band of a sorted sample(1 .. n). false with message 11 in avis when a
// limit search fails other than by a criterion still below 0 at 1 - 2^-53,
// which takes that end as its limit (the Brent text first when the search
// used up its iterations); false with nothing told and bande emptied when
// avancement asked to stop.
bool CalculeBandesConfiance(const std::vector<double>& sample, BandeConfiance& bande, AvisCalcul& avis,
                            const Avancement& avancement = {});
