// A row of a distribution function's tail: the smaller tail at a point, F
// itself below the median or 1 - F above it, from an independent value.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

struct LigneQueue {
  const char* name;
  std::function<double(int16_t&)> F;
  bool haute;     // the upper tail 1 - F
  double queue;   // the tail's value
};

// A lower tail keeps its relative digits; an upper one is read through F,
// which near 1 holds it to half a unit of 1's last place at best.
inline void VerifieQueues(std::span<const LigneQueue> rows) {
  for (const LigneQueue& r : rows) {
    int16_t err = 0;
    const double F = r.F(err);
    EXPECT_EQ(err, 0) << r.name;
    if (r.haute) EXPECT_NEAR(1.0 - F, r.queue, 1.2e-16 + 1e-13 * r.queue) << r.name;
    else EXPECT_NEAR(F, r.queue, 1e-13 * r.queue) << r.name;
  }
}
