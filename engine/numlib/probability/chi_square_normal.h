// Chi-square, standard normal and noncentral chi-square distribution functions.
// Not re-entrant (static storage).
#pragma once

#include <cstdint>

namespace tarvo {

// P(chi2_nu <= x); Wilson-Hilferty normal approximation when nu > numax.
// ierr 0, 1 (bad argument, value -1) or 2 (2000 terms used, partial value).
double ChiDis(const double& x, const double& nu, const double& numax, std::int32_t& ierr);

// P(chi2_nu > x), computed as the smaller tail or as the complement of the
// other, so that it keeps its relative digits where it is small; arguments,
// status and failure value as ChiDis.
double ChiDisUpper(const double& x, const double& nu, const double& numax, std::int32_t& ierr);

// Standard normal distribution function.
double NorDis(const double& z);

// The Poisson mixture sum over j of w_j P(chi2_(nu + 2j) <= x), w_j = e^-c c^j / j!,
// summed from its largest weight, at j = the integer part of c, outwards both
// ways: the weights and the chi-square values recur by products alone, so a
// term costs no logarithm or exponential.
class ChiSquarePoissonMixture {
 public:
  // Evaluates the chi-square value at the largest weight (ChiDis with numax).
  ChiSquarePoissonMixture(double x, double nu, double c, double numax);
  double startIndex() const { return k_; }
  double startWeight() const { return w_; }
  // P(chi2_(nu + 2k) <= x) at the start k, and the status ChiDis gave it.
  double startValue() const { return g_; }
  std::int32_t startError() const { return startError_; }
  // Adds at most terms terms until the rest, bounded by the Poisson tails beyond
  // both ends (the one above times the chi-square value there), plus 1e-14 per
  // unit of the sum of j times each term for rounding, is below budget. status 0;
  // 2 when the terms ran out first; 3 when the rounding measure reached budget * 1e14.
  double Sum(double budget, std::int64_t terms, std::int32_t& status) const;

 private:
  double x_, nu_, c_, k_, w_ = 0.0, g_ = 0.0, logStep_ = 0.0;
  std::int32_t startError_ = 0;
};

// P(chi'2_nu(lambda) <= nu x) summed to the absolute accuracy tol in at most
// nmax + 1 Poisson terms; ierr 0 to 4.
double NchDis(const double& x, const double& nu, const double& lambda, const double& tol,
              const std::int32_t& nmax, std::int32_t& ierr);

}  // namespace tarvo
