// Brent's root finder (van Wijngaarden-Dekker-Brent, in the form of the
// published zbrent routine) and the two limit searches of the fiducial-Bayesian
// interpretation window: unit steps until the target is bracketed, then secant
// steps.
#pragma once

#include <functional>

// The text the window shows when the 100 iterations of RacineBrent are used up,
// the same in both languages.
inline constexpr const char* kTexteBrentEpuise = "Maximum number of iterations exceeded in zbrent";

// The root of f in [x1, x2] to tol: -1 when f(x1) and f(x2) have one sign
// (f is not called again); 0 with epuise set when 100 iterations do not meet
// the tolerance (epuise is left alone otherwise).
double RacineBrent(const std::function<double(double)>& f, double x1, double x2, double tol, bool& epuise);

// The limit δ·s at which P(|T| > d/s) under the noncentral Student law of
// noncentrality δ reaches target; 0 when the unit steps do not bracket it.
double LimiteValeurAbsolueStudentNonCentree(double d, double s, double nu, double target, double tol);

// The limit L with Pr(|L + s·T| < d) = 1 - target; target is overwritten with
// 1 - target, also on failure. 0 when there is no such limit.
double LimiteValeurAbsolueStudent(double d, double s, double nu, double& target, double tol);
