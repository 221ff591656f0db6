// Quantiles of a few fixed families with plain arguments, through the quantile
// of one component by code.
#pragma once

#include <cstdint>

#include "app/distributions/codes/law_result.h"

ResultatLoi QuantileBinomialeContinue(double p, double prob, int32_t n, double accuracy);
ResultatLoi QuantilePoissonContinue(double p, double lambda, double accuracy);
ResultatLoi QuantileBinomialeNegativeContinue(double p, double prob, double s, double accuracy);
ResultatLoi QuantileHypergeometriqueContinue(double p, int32_t N, int32_t r, double s, double accuracy);
ResultatLoi QuantileHypergeometriqueNonCentreeContinue(double p, int32_t N, int32_t r, int32_t s, double odds,
                                                       double accuracy);
ResultatLoi QuantileHypergeometriqueNonCentreeFiduciaire(double p, int32_t a, int32_t b, int32_t c, int32_t d,
                                                         double e, double accuracy);
ResultatLoi QuantileHypergeometriqueFiduciaire(double p, int32_t N, int32_t r, int32_t s, double c, double accuracy);
ResultatLoi QuantileBinomialeFiduciaire(double p, double n, int32_t r, double s, double accuracy);
ResultatLoi QuantileKhiDeux(double p, double scale, double df, double accuracy);

// These trap run-time errors: a failure gives -1 with err -1.
// p = 1 gives 1e300 and p = 0 gives -1e300 (flag 0), without a search.
double QuantileStudent(double p, double df, int16_t& err);
ResultatLoi QuantilePsiDeux(double p, double df1, double df2, double accuracy);
// scale·√Ψ² with the noncentrality third.
ResultatLoi QuantilePsi(double p, double scale, double df1, double df2, double third, double accuracy);
// scale·√Λ².
ResultatLoi QuantileLambda(double p, double P5, double scale, double P1, double P2, double accuracy);
