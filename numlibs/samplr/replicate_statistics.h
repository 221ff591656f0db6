// The statistic of each replicate sample and the moments of the replicate values.
#pragma once

#include <cstdint>
#include <functional>

#include "numlibs/samplr/random_deviates.h"

namespace tarvo::samplr {

// Statistic codes.
enum : std::int32_t { kMean = 1, kStandardDeviation = 2, kStudentT = 3, kLowerLimit = 4, kUpperLimit = 5 };

// The statistic of one sample x[0..n) against the reference value r; oneOverNm1
// is 1/(n - 1) rounded to single precision.
float OneSampleStatistic(std::int32_t code, const float* x, std::int32_t n, float r, float oneOverNm1);
// The statistic of two samples x[0..n1) and y[0..n2) against r.
float TwoSampleStatistic(std::int32_t code, const float* x, std::int32_t n1, const float* y, std::int32_t n2,
                         float r);

struct ReplicateSummary {
  float mean = 0;
  float minimum = 0;
  float maximum = 0;
  bool stopped = false;  // the draws ended early: the other fields mean nothing
};

// Asked with the share of the draws done; true stops the draws.
using StopRequest = std::function<bool(double share)>;

// Draws `draws` samples of parent 1 (get1) or of both parents (get2) into the
// sample buffer, stores each statistic in values[0..draws) and sums them up.
// A stop request, when given, is asked about every kDeviatesBetweenRequests
// deviates drawn (at least once a sample).
ReplicateSummary get1(DeviateState& g, std::int32_t& seed, std::int32_t code, const Parent& parent, std::int32_t n,
                      float* sample, std::int32_t draws, float* values, float r, const StopRequest& stop = {});
ReplicateSummary get2(DeviateState& g, std::int32_t& seed, std::int32_t code, const Parent parents[2],
                      const std::int32_t n[2], float* sample, std::int32_t draws, float* values, float r,
                      const StopRequest& stop = {});

// Under two milliseconds of normal deviates: the request costs nothing beside them
// and a stop is answered well within the progress window's pace.
constexpr std::int32_t kDeviatesBetweenRequests = 1 << 15;

struct Moments {
  float standardDeviation = 0;
  float skewness = 0;
  float kurtosis = 0;  // excess kurtosis
};

// Moments of values[0..count) about m, divisor count; all 0 without spread.
Moments getmo(std::int32_t count, const float* values, float m);

}  // namespace tarvo::samplr
