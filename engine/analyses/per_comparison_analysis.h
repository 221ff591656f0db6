// The analyses of one block of variables of a comparison: the inference on
// each variable, the analysis-of-variance table, each variable without the
// circularity assumption and the whole block (the multivariate analyses).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/analyses/effect_inference.h"

namespace tarvo {

// What the multivariate analysis of a block is given (the seam's argument).
struct MultivariateCall {
  std::int32_t components = 1, blocks = 1, s = 1, start = 1, level = 2;
  double G = 0;
  std::int32_t kind = 0, blockFlag = 1, size = 0, printCoefficients = 0, discriminantUnit = -1;
  double eps = 0, m = 0, g = 0;
  std::int32_t rootLimit = 1;
  std::string_view tag;
  const double* S = nullptr;
  const double* B = nullptr;         // the effects from column start
  double* calibrated = nullptr;      // from column start
  double* work = nullptr;            // the packed work matrix
  const EffectInputs* arrays = nullptr;
};

struct AovInputs {
  EffectInputs effect;  // kind, Welch status, nv, ncgrp, q, one-df, r, k2, pw, unit, G and the arrays
  std::int32_t discriminantUnit = -1;
  std::int32_t scheffe = 0, sizeFlag = 0;
  double eps = 0;  // circularity indicator of the block
  std::string_view heading;
  std::int32_t headingFlag = 0;
  double* eff = nullptr;         // ncgrp x (nv ncocc), scaled in place when kind != 0 and ncgrp > 1
  double* calibrated = nullptr;  // the same size
  const double* gg = nullptr;    // Greenhouse-Geisser coefficient of each variable
  const double* S = nullptr;     // packed ncgrp x ncgrp weighting of the effect
};

// The veto of the discriminant analysis: 1 when it must not be made.
std::int32_t ZepAov(AovInputs in);

}  // namespace tarvo
