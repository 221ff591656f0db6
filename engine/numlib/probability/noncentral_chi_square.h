// Noncentral chi-square distribution function: the Poisson mixture of central
// chi-square values, its smaller tail summed directly from its largest terms.
#pragma once

#include <cstdint>

namespace tarvo {

// P(chi'2_nu(lambda) <= nu x) to the absolute accuracy tol in at most nmax + 1
// Poisson terms; ierr 0 to 4.
double NchDis(const double& x, const double& nu, const double& lambda, const double& tol,
              const std::int32_t& nmax, std::int32_t& ierr);

namespace probability {

// Both tails of the noncentral chi-square law at x (chi-square scale) for
// lambda > 0: the smaller one is the sum of its own positive terms, so that it
// keeps its relative digits down to the smallest doubles; the larger is 1 minus
// it. error bounds the absolute error of either. status 0; 2 when terms terms
// did not reach the relative accuracy of the sum (the value is then partial);
// 4 when the central value that starts the sum did not converge.
struct NoncentralChiSquareTails {
  double lower = 0.0, upper = 1.0, error = 0.0;
  std::int32_t status = 0;
};
NoncentralChiSquareTails NoncentralChiSquare(double x, double nu, double lambda, std::int64_t terms);

// The lower tail with the status of the distribution-function routines: 2 when
// the terms ran out, 3 when the error bound plus 1e-14 of the value exceeds
// tol / 2, 4 when the start failed.
double NoncentralChiSquareLower(double x, double nu, double lambda, double tol, std::int64_t terms,
                                std::int32_t& ierr);

}  // namespace probability

}  // namespace tarvo
