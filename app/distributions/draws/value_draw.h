// One value of one mixture component of a distribution given by its code: the
// family's variate, located and scaled, made absolute when asked, transformed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"

// The sampling run's one-value routine: the value with its status, the flag
// that the law's draw left (the deviates and the distribution functions that
// some rows call write it). A refusal (Refus) gives 0; a failed draw (Echec)
// the value its row left, untransformed: 0 after a run-time error, -1 after
// an acceptance loop gave up. The run rejects values outside the bounds: they
// are taken and not used (the beta variables are drawn on [0, 1] whatever the
// truncation).
ResultatLoi TireValeurDistribution(int16_t firstCall, std::string code, const std::string& transfoCopy,
                                   const std::string& Transfo, double ValTransPuissance, int16_t absolute, double P1,
                                   double P2, double P3, double P4, double P5, double P6, double P7, int16_t lowerOn,
                                   int16_t upperOn, double lower, double upper, const std::vector<double>& param1,
                                   int32_t& seed);
