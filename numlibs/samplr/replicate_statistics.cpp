#include "numlibs/samplr/replicate_statistics.h"

#include <algorithm>
#include <cmath>

namespace tarvo::samplr {
namespace {

struct Sums {
  double s = 0;  // sum of the values
  double q = 0;  // sum of their squares
};

Sums SumUp(const float* x, std::int32_t n) {
  Sums t;
  for (std::int32_t i = 0; i < n; ++i) {
    const double v = x[i];
    t.s += v;
    t.q += v * v;
  }
  return t;
}

float SingleSqrt(double v) { return static_cast<float>(std::sqrt(v)); }

// One replicate loop: draw() fills a sample of sampleSize values and returns
// its statistic. The stop request is counted down, never timed, per draw.
template <class Draw>
ReplicateSummary Replicates(std::int32_t draws, float* values, std::int64_t sampleSize, const StopRequest& stop,
                            Draw draw) {
  ReplicateSummary r;
  float total = 0;
  r.minimum = 1e30f;
  r.maximum = -1e30f;
  const std::int64_t perRequest = kDeviatesBetweenRequests / std::max<std::int64_t>(sampleSize, 1);
  const auto between = static_cast<std::int32_t>(std::max<std::int64_t>(perRequest, 1));
  std::int32_t countdown = between;
  for (std::int32_t t = 0; t < draws; ++t) {
    if (stop && --countdown == 0) {
      countdown = between;
      if (stop(static_cast<double>(t) / draws)) {
        r.stopped = true;
        return r;
      }
    }
    const float v = draw();
    values[t] = v;
    total += v;
    if (v < r.minimum) r.minimum = v;
    if (v > r.maximum) r.maximum = v;
  }
  r.mean = total / static_cast<float>(draws);
  return r;
}

}  // namespace

float OneSampleStatistic(std::int32_t code, const float* x, std::int32_t n, float r, float oneOverNm1) {
  const Sums t = SumUp(x, n);
  const double m = t.s / n;
  switch (code) {
    case kMean: return static_cast<float>(m);
    case kStandardDeviation: return SingleSqrt((t.q - t.s * t.s / n) * oneOverNm1);
    case kStudentT: {
      const float sn = SingleSqrt(n);
      const float sd = SingleSqrt((t.q - n * m * m) * oneOverNm1);
      return static_cast<float>(sn * (m - r) / sd);
    }
    default: {
      const float k = static_cast<float>(r / SingleSqrt(n));
      const float sd = SingleSqrt((t.q - t.s * m) * oneOverNm1);
      return static_cast<float>(code == kLowerLimit ? m - k * sd : m + k * sd);
    }
  }
}

float TwoSampleStatistic(std::int32_t code, const float* x, std::int32_t n1, const float* y, std::int32_t n2,
                         float r) {
  const Sums t1 = SumUp(x, n1), t2 = SumUp(y, n2);
  const double m1 = t1.s / n1, m2 = t2.s / n2;
  const double w = t1.q + t2.q - t1.s * m1 - t2.s * m2;
  const double inverses = 1.0 / n1 + 1.0 / n2;
  const double freedom = n1 + n2 - 2.0;
  switch (code) {
    case kMean: return static_cast<float>(m1 - m2);
    case kStandardDeviation: return static_cast<float>(std::sqrt(w / freedom));
    case kStudentT: {
      const float c = SingleSqrt(freedom / inverses);
      return static_cast<float>(c * (m1 - m2 - r) / SingleSqrt(w));
    }
    default: {
      const float k = r * SingleSqrt(inverses / freedom);
      const float sw = SingleSqrt(w);
      return static_cast<float>(code == kLowerLimit ? (m1 - m2) - k * sw : (m1 - m2) + k * sw);
    }
  }
}

ReplicateSummary get1(DeviateState& g, std::int32_t& seed, std::int32_t code, const Parent& parent, std::int32_t n,
                      float* sample, std::int32_t draws, float* values, float r, const StopRequest& stop) {
  const float oneOverNm1 = static_cast<float>(1.0 / (n - 1.0));
  return Replicates(draws, values, n, stop, [&] {
    getran(g, parent, n, sample, seed);
    return OneSampleStatistic(code, sample, n, r, oneOverNm1);
  });
}

ReplicateSummary get2(DeviateState& g, std::int32_t& seed, std::int32_t code, const Parent parents[2],
                      const std::int32_t n[2], float* sample, std::int32_t draws, float* values, float r,
                      const StopRequest& stop) {
  return Replicates(draws, values, std::int64_t{n[0]} + n[1], stop, [&] {
    getran(g, parents[0], n[0], sample, seed);
    getran(g, parents[1], n[1], sample + n[0], seed);
    return TwoSampleStatistic(code, sample, n[0], sample + n[0], n[1], r);
  });
}

Moments getmo(std::int32_t count, const float* values, float m) {
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const double d = static_cast<double>(values[i]) - m;
    const double dd = d * d;
    d1 += d;
    d2 += dd;
    d3 += dd * d;
    d4 += dd * dd;
  }
  const double s2 = static_cast<float>(d2), s3 = static_cast<float>(d3), s4 = static_cast<float>(d4);
  const double var = (s2 - d1 * d1 / count) / count;
  Moments mo;
  if (var > 0) {
    const double sd = SingleSqrt(var);
    mo.standardDeviation = static_cast<float>(sd);
    mo.skewness = static_cast<float>(s3 / (count * sd * sd * sd));
    mo.kurtosis = static_cast<float>(s4 / (count * var * var) - 3.0);
  }
  return mo;
}

}  // namespace tarvo::samplr
