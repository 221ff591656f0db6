// Poisson mixtures sum_j w_j G_j, w_j = e^-c c^j / j!, of values G_j that fall
// with j (central chi-square or incomplete beta values with a growing parameter),
// summed from the largest weight outwards both ways. The weights and the values
// recur by products alone, so a term costs no logarithm or exponential.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/numlib/probability/probability_common.h"

namespace tarvo::probability {

// The term at the start k, the largest weight (k the integer part of c): its
// weight, its value G_k and the logarithm of the step D_k = G_k - G_(k+1).
struct PoissonMixtureStart {
  double c, k, weight, value, logStep;
};

// A bound on the law's tail beyond the point: which tail (the lower one when
// the point lies below the law's bulk) and the logarithm of the bound.
struct MixtureTail {
  bool lower;
  double logBound;
};

// The weight of the largest term, at the integer part of c.
inline double PoissonModeWeight(double c, double k) {
  return std::exp(k * std::log(c) - c - std::lgamma(k + 1.0));
}

// Adds at most terms terms until the rest, bounded by the Poisson tails beyond
// both ends (the one above times the value there, the one below times 1, or
// times Steps::valueSum / c where the values add up to little), plus 1e-14 per
// unit of the sum of j times each term for rounding, is below budget. status 0;
// 2 when the terms ran out first; 3 when the rounding measure reached budget * 1e14.
// Steps gives the ratios of the steps between values: up(m) = D_m / D_(m-1) and
// down(m) = D_(m-1) / D_m, a bound on the sum of all values, and the law's tail.
template <class Steps>
double SumPoissonMixture(const Steps& steps, const PoissonMixtureStart& start, double budget,
                         std::int64_t terms, std::int32_t& status) {
  status = 0;
  if (terms <= 0) {
    status = 2;
    return 0.0;
  }
  // Far in a tail the whole law is within the budget of 0 or 1: the walk would
  // be all bound, the weights near the start falling too slowly for it.
  if (start.value < budget || 1.0 - start.value < budget) {
    const MixtureTail tail = steps.tail();
    if ((tail.lower ? start.value : 1.0 - start.value) < budget && tail.logBound < std::log(budget))
      return tail.lower ? 0.0 : 1.0;
  }
  const double limit = budget / kRelativeTolerance;
  const double c = start.c, overC = 1.0 / c, valueSum = steps.valueSum();
  double value = 0.0, rounding = 0.0;
  const auto add = [&](double j, double w, double g) {
    const double t = w * g;
    if (t > 0.0) {
      value += t;
      rounding += j * t;
    }
    return rounding < limit;
  };
  const auto charge = [&] { return rounding >= kRoundingMeasureFloor ? kRelativeTolerance * rounding : 0.0; };
  // Upwards: index hi, its weight and value, and the step to the next value;
  // downwards the same at lo, the step being the one to the value below.
  double hi = start.k, lo = start.k, wHi = start.weight, wLo = start.weight;
  double gHi = start.value, gLo = start.value;
  FloorTracked stepUp(start.logStep), stepDown(start.logStep);
  if (!add(start.k, start.weight, start.value)) {
    status = 3;
    return value;
  }
  std::int64_t added = 1;
  // The Poisson mass beyond each end is below a geometric series in the ratio
  // of the next weights; the one above is times the value there, the one below
  // times 1. Each side is walked until its share is met, then both in turn
  // while their sum and the rounding charge still reach the budget.
  double wNext = 0.0, gNext = 0.0, above = 0.0, below = 0.0;
  const auto boundAbove = [&] {
    // One division for the next weight, w c / (hi + 1), and the tail's factor
    // (hi + 2) / (hi + 2 - c); it depends on the index alone, so that it overlaps
    // the chain of weights, which costs a multiplication a step.
    const double gap = hi + 2.0 - c, wc = wHi * (c / ((hi + 1.0) * gap));
    wNext = wc * gap;
    // Plain comparisons: fmax and fmin are library calls that spill the loop's registers.
    const double g = gHi - stepUp.value();
    gNext = g > 0.0 ? g : 0.0;
    above = wc * (hi + 2.0) * gNext;
  };
  // Below, each weight is at most the next one down, so the rest is at most
  // that weight times the sum of all values.
  const auto boundBelow = [&] {
    const double geometric = 1.0 / (c - lo + 1.0), bySum = valueSum * overC;
    below = lo > 0.0 ? wLo * lo * (geometric < bySum ? geometric : bySum) : 0.0;
  };
  const auto up = [&] {
    hi += 1.0;
    wHi = wNext;
    gHi = gNext;
    stepUp.Multiply(steps.up(hi));
    return add(hi, wHi, gHi);
  };
  const auto down = [&] {
    wLo *= lo * overC;
    stepDown.Multiply(steps.down(lo));
    gLo += stepDown.value();
    lo -= 1.0;
    return add(lo, wLo, gLo);
  };
  boundAbove();
  boundBelow();
  // A weight that overflowed gives no bound: no further term can be added. The
  // later bounds are products of finite falling numbers.
  if (std::isnan(above + below)) {
    status = 2;
    return value;
  }
  // Down first while the tail below holds at least half of what is left: the walk
  // then turns once, and the choice of a side below is the same almost every step.
  while (lo > 0.0 && below >= 0.5 * (budget - charge()) && added < terms) {
    const bool kept = down();
    boundBelow();
    ++added;
    if (!kept) {
      status = 3;
      return value;
    }
  }
  for (;;) {
    const double left = budget - charge();
    if (above + below < left) return value;
    if (added >= terms) {
      status = 2;
      return value;
    }
    bool kept;
    if (above >= below || lo <= 0.0) {
      // Past 2^53 the index no longer moves.
      if (hi + 1.0 == hi) {
        status = 2;
        return value;
      }
      kept = up();
      boundAbove();
    } else {
      kept = down();
      boundBelow();
    }
    ++added;
    if (!kept) {
      status = 3;
      return value;
    }
  }
}

}  // namespace tarvo::probability
