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

// An integer-valued law as the search reads it: the code, the truncation
// (CTronc set when a side is truncated; ProbaD the probability below D,
// ProbaDE the one between the bounds D and E), the components, and the
// location c and scale d of the whole. A view, as the components are.
struct LoiDiscreteDonnee {
  const std::string& Tdis;
  int16_t CTronc;
  double ProbaD, ProbaDE, D, E;
  ComposantesLoi Composantes;
  double TransPosition, TransEchelle;
};

// The quantile found: Resultat holds k2 (EntierSup), or 0 with the status -1
// on failure, else the flag of the distribution function at the bounds
// returned; EntierInf = k1, the integer below k2, ProbaInf = F(k1) and
// ProbaSup = F(k2) (0 when k2 = k1).
struct QuantileDiscretTrouve {
  ResultatLoi Resultat{};
  double EntierInf = 0, EntierSup = 0, ProbaInf = 0, ProbaSup = 0;
};

// MinEntier … MaxEntier is the support searched, the law's own integers k; a
// law moved or scaled up by its component or by the whole answers its values
// c + d·k.
QuantileDiscretTrouve CalculeQuantileDiscret(double p, const LoiDiscreteDonnee& loi, double MinEntier, double MaxEntier,
                                             double Precision);
