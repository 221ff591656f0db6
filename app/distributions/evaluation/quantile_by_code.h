// The p-quantile of a distribution given by its code: a closed form for one
// component, otherwise a bracketing search on the distribution function by
// code, solved for the untransformed variable and mapped back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/platform/runtime/progress.h"

// The status: 0, -1 (value 0, or an infinite support bound returned at p = 0
// or 1), 22 (accepted within 1e-6 in probability under a coarse accuracy), or
// the positive flag of a distribution-function value the search met. The
// search asks the follower before each evaluation of the distribution
// function (at share 0: it cannot tell how far it got, a caller that can
// answers for it) and fails with -1 once told to stop.
ResultatLoi CalculeQuantile(int32_t& NombrePas, const LoiDonnee& Loi, int16_t ModeIntervalle, double Proba,
                            double Precision, const Avancement& avancement = {});

// CalculeQuantile of one plain component (no transformation, no truncation)
// of parameters P1 ... P7, where its law has a closed form: the answer once
// the support rules have run (0 with Echec for a request refused), nothing
// when the whole routine must answer.
std::optional<ResultatLoi> QuantileUnComposant(const std::string& Tdis, int16_t ModeIntervalle, double Proba,
                                               double P1, double P2, double P3, double P4, double P5, double P6,
                                               double P7, double Precision);

// The normal quantile of the rational approximation 26.2.23 of Abramowitz and
// Stegun (|error| < 4.5e-4); p = 0 or 1 is the run-time error 11.
double QuantileNormaleApproche(double p);
