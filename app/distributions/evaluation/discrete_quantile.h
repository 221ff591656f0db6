// The quantile of an integer-valued distribution given by its code: the
// smallest integer k2 of a range with F(k2) >= p, by bisection over the
// distribution function and the probability of single values (for the Poisson,
// negative-binomial, binomial and hypergeometric laws from a start near the
// quantile); above 1/2, and at a negative scale, on the law's upper tail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"

// Gives k2 (EntierSup) with k1 = EntierInf the integer below it, ProbaInf =
// F(k1) and ProbaSup = F(k2) (0 when k2 = k1). MinEntier … MaxEntier is the
// support searched, the law's own integers k; a law moved or scaled up by its
// component or by the call answers its values c + d·k. The status is -1 with
// the value 0 on failure, else the flag of the distribution function at the
// bounds returned.
ResultatLoi CalculeQuantileDiscret(double p, double& EntierInf, double& EntierSup, double& ProbaInf, double& ProbaSup,
                                   const std::string& Tdis, int16_t CTronc, double ProbaD, double ProbaDE,
                                   double MinEntier, double MaxEntier, double D, double E,
                                   const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                                   double Precision);
