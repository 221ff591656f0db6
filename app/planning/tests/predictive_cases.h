// The two cases the sample-size window's tests and benchmark compute.
#pragma once

#include <cstdint>

#include "app/planning/predictive_probability.h"

// (A) the effect itself, frequentist negligible effect, future variance known:
// n 20 per group, 2 groups, Σv² 2, γ 0.95, x 1, d0 0.1, s0 1, b0 0.5.
inline DonneesPredictives CasA() {
  DonneesPredictives d;
  d.standardise = false;
  d.TypeEnonce = NegligeableFrequentiste;
  d.qInfini = true;
  d.gamma = 0.95;
  d.x = 1;
  d.Sv2 = 2;
  d.g = 2;
  d.d0 = 0.1;
  d.s0 = 1;
  d.b0 = 0.5;
  d.q0 = kDegresInfinis;
  return d;
}

// (B) the standardised effect: d0 0.5, s0 1, q0 30, b0 0.3, x 0.2, n 20.
inline DonneesPredictives CasB(int16_t type) {
  DonneesPredictives d;
  d.standardise = true;
  d.TypeEnonce = type;
  d.gamma = 0.95;
  d.x = 0.2;
  d.Sv2 = 2;
  d.g = 2;
  d.d0 = 0.5;
  d.s0 = 1;
  d.b0 = 0.3;
  d.q0 = 30;
  return d;
}
