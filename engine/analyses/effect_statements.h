// What the listing says about the estimate of a comparison: the approximate F
// test without pooled covariances, the root mean square of an effect, and the
// probability statements on the true effect. Static work storage: one call
// at a time.
#pragma once

#include <cstdint>

namespace tarvo {

// F test of the s contrasts y (s x g, the variable fastest) when each used
// group keeps its own covariance: S the numerator degrees of freedom, K the
// first of the g variables in each group's packed sums of squares and
// products scp (ndimpk values per used group, in the order of grp), coef the
// group-side columns (ngroup x s), n[k - 1] the size of group k, grp the
// ngused group numbers. F = df2 = 0 when there is no test; err the InvSym code.
void HetTst(std::int32_t s, std::int32_t g, double S, std::int32_t K, const double* y, const double* scp,
            const double* coef, const double* n, const std::int32_t* grp, double& F, double& df2,
            std::int32_t& err);

// Block k (columns c(k - 1) + 1 .. ck) of the effect columns A (p rows) against
// the packed error covariances E: metric nonzero measures the columns in the
// packed metric S. q the variance factor of the effect.
void EffRms(std::int32_t metric, double q, const double* S, const double* E, const double* A, std::int32_t k,
            std::int32_t p, std::int32_t c, double& rms, double& sd, double& ratio, double& se);

// The statements at guarantee gamma on the true effect of observed value d
// and scale s (a, nu its degrees of freedom); signed: statements on the
// signed effect; sdflag: the standard deviation sdobs and its interval;
// approx: every statement is approximate; ncomp > 0: an effect of ncomp
// components judged by its norm; limit: the negligibility limit under limfl.
void EffStm(double gamma, double d, double s, double sdobs, double a, double nu, std::int32_t signed_,
            std::int32_t sdflag, std::int32_t approx, std::int32_t ncomp, double limit);

}  // namespace tarvo
