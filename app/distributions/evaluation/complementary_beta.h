// The complementary Beta ("BetC"): the law whose distribution function is the
// Beta quantile function. Its evaluation searches a Beta quantile through the
// evaluation by code, which it is itself reached from.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// 0 for x <= 0 and 1 for x >= 1 with no search; -1 with err -1 when the
// quantile search fails.
double RepartitionBetaComplementaire(double x, double a, double b, double accuracy, int16_t& err);

// 1/f(q) at the Beta quantile q of x. -1 with the flag untouched for both
// shapes <= 0 or x outside [0, 1]; -1 with the flag cleared to 0 when the
// quantile fails or on a run-time error.
double DensiteBetaComplementaire(double x, double a, double b, int16_t& err);
