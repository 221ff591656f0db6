// Limit searches on hypergeometric models: Blaker's upper limit of the number K
// of marked items in a population of N when x are found among n drawn, and an
// upper limit of the odds ratio ψ of a 2x2 table from the law of its first
// cell given the margins, with weights of the observed point. The other limit
// comes from the symmetry of the model.
#pragma once

#include <cstdint>

// α two-sided; mode and spare are not read. -1 with err -1 on a run-time failure.
int32_t LimiteBlakerHypergeometrique(int16_t mode, double alpha, int32_t x, int32_t N, int32_t n, double& spare,
                                     int16_t& err);
// Downwards from K0, the first K whose acceptability with the opposite boundary
// k - 1 or k reaches α.
double BorneAcceptationHypergeometrique(double alpha, int32_t K0, int32_t x, int32_t k, int32_t N, int32_t n,
                                        int16_t& err);

// The two tails of the first cell x1 at ψ (margins N, m successes, n1 in the
// first group), and whether the opposite boundary k matches the observed tail.
bool TestAcceptabiliteHypergeometrique(int32_t x1, int32_t k, int32_t N, int32_t m, int32_t n1, double w1,
                                       double w2, double psi, double tolerance, double& tailUpper,
                                       double& tailLower, double& sum, int16_t& err);
// α one-sided, mode 0. 1e300 when there is no upper limit (x1 = n1 or x2 = 0),
// 0 for x1 = 0 with w2 = 1; -1 with err -1 on failure.
double LimiteOddsRatioConditionnelle(int16_t mode, double alpha, double tolerance, int32_t x1, int32_t n1,
                                     int32_t x2, int32_t n2, double w1, double w2, int16_t& err);
