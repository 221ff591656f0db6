// The inference on the effect of one comparison, variable by variable: the
// listing's results and statements, the Bayes-results records and the
// scratch records of the analysis-of-variance table.
#pragma once

#include <cstdint>

#include "engine/language/object_table.h"

namespace tarvo {

struct EffectInputs {
  std::int32_t kind = 0;   // 0 the comparison's variables; -1 / 1 covariate coefficients / adjusted variables
  std::int32_t welch = 0;  // < 0: the solution without equal variances exists; 1 too few subjects; >= 2 memory missing
  std::int32_t nv = 0, ncgrp = 1;
  double q = 1;            // degrees of freedom of the comparison
  std::int32_t oneDf = 1;
  double r = 0;            // residual degrees of freedom per occasion-side column
  double k2 = 1, pw = 1;   // variance factor; multiplier of the sums of squares
  std::int32_t unit = 4;   // scratch unit of the variance records
  double G = 0.9;          // guarantee
  const ObjectName* names = nullptr;  // names[i], i = 1 .. nv
  const double* hyp0 = nullptr;       // [i], i = 1 .. nv
  const double* xlim = nullptr;
  const double* divisor = nullptr;    // of k2 (kind != 0, ncgrp = 1); the metric of EffRms
  const double* eff = nullptr;        // ncgrp x derived variables
  const double* ys2 = nullptr;        // packed pooled covariances
  const double* yqg = nullptr;        // the used groups' packed sums of squares (HetTst)
  const double* v = nullptr;          // group-side coefficients (ngroup x ncgrp)
  const double* ag = nullptr;         // ag[k - 1] the size of group k
  const std::int32_t* supg = nullptr; // the ngused group numbers
  const double* ene = nullptr;        // [i - 1]: scale and degrees of freedom without equal variances
  const double* qne = nullptr;
};

void ZepEff(const EffectInputs& in);

}  // namespace tarvo
