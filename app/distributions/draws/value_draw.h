// One value of one mixture component of a distribution given by its code: the
// family's variate, located and scaled, made absolute when asked, transformed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sampling run's one-value routine. value is set to 0 first and stays 0 on
// a refusal (flag -2); a run-time failure sets the flag to -1 and leaves the
// value last stored (-1 after an acceptance loop gave up). The flag is never
// cleared here, but the distribution functions that some rows call write it.
// The run rejects values outside the bounds: they are taken and not used
// (the beta variables are drawn on [0, 1] whatever the truncation).
void TireValeurDistribution(int16_t firstCall, double& value, std::string code, const std::string& transfoCopy,
                            const std::string& Transfo, double ValTransPuissance, int16_t absolute, double P1,
                            double P2, double P3, double P4, double P5, double P6, double P7, int16_t lowerOn,
                            int16_t upperOn, double lower, double upper, const std::vector<double>& param1,
                            int32_t& seed, int16_t& err);
