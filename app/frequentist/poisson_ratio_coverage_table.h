// Exact error rates of eighteen interval methods for the ratio τ = λ1/λ2 of two
// Poisson rates observed over the exposures n1 and n2, one line per method:
// the Bayesian and "exact" ones decided by a beta-prime distribution function
// at the true ratio of the means, the others through their limits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/platform/runtime/progress.h"
#include "app/support/computation_notices.h"

// The question the window asks before the table: above 1e6 data pairs, whether
// to go on (question 5 under title 400, Yes and No); none otherwise, nor when
// the table cannot list the counts, which it then tells itself.
std::optional<QuestionCalcul> QuestionCouvertureRapportPoisson(double n1, double n2, double lambda1, double lambda2);

// Each limit at AlphaTotal / 2; coverage rates when Couverture != 0, error
// rates otherwise. A failure (numbered message 2 under title 2 in avis) gives
// an empty text, as does a stop by avancement (no notice then).
std::string TableCouvertureRapportPoisson(double n1, double n2, double lambda1, double lambda2, double AlphaTotal,
                                          int16_t Couverture, AvisCalcul& avis, const Avancement& avancement = {});
