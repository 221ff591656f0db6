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
