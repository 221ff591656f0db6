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
// an acceptance loop gave up. The truncation is the run's alone: it rejects
// the values outside the bounds, and every family, the beta-type ones among
// them, draws over its whole support.
ResultatLoi TireValeurDistribution(std::string code, const std::string& Transfo, double ValTransPuissance,
                                   int16_t absolute, double P1, double P2, double P3, double P4, double P5, double P6,
                                   double P7, const std::vector<double>& param1, int32_t& seed);
