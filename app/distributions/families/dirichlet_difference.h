// Distribution function of the difference of the second and third components
// of a four-cell Dirichlet law, by the Gil-Pelaez inversion of a weighted sum
// of three gamma variables.
#pragma once

#include <cstdint>
#include <string>

// P(D <= x) for kind "DirDif". P5 is the target of a quantile search in
// progress (0 for a plain value): far from it a coarse integration suffices.
// Traps nothing: a run-time error reaches the caller.
double RepartitionDifferenceDirichlet(const std::string& kind, double x, double P1, double P2, double P3,
                                      double P4, double P5);

// T, the upper end of the integration in p = t/(1 + t): the first step of 0.01
// where the integrand's magnitude drops below 1e-5, at most 1; 1e-20 (an empty
// range) when the integrand vanishes at both ends.
void BorneIntegrationDirichlet(double c1, double c2, double c3, double s1, double s2, double s3, double& T,
                               int16_t& err);
