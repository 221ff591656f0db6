// What the analysis driver holds while it analyses one comparison: the
// derived protocol, its weights and labels, the work arrays and units, for
// the parts of the analysis that run inside the driver's call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/derivation_weights.h"
#include "engine/analyses/derived_protocol.h"

namespace tarvo {

struct ComparisonAnalysis {
  std::int32_t df = 0, same = 0;
  DerivationWeights weights;
  DerivedStatistics st;
  std::vector<std::int32_t> supg;  // [j], j = 1 .. ngused: the used groups in order
  std::vector<double> udpw;        // [j] the weight of used group j (PRODUIT off)
  std::string contrastLabels;      // ncgrp group-contrast labels, 8 characters each
  std::string derivedLabels;       // ndim derived-variable labels
  std::int32_t nv = 0;             // variables in force
  std::int32_t nmin = 0;           // smallest used group
  std::int32_t welch = 0;          // every used group allows the solution without equal variances
  std::int32_t scheffe = 0;        // the analysis-of-variance table adds the Scheffe test
  std::int32_t onscratch = 0;      // the derived records go to the derived-protocol unit
  std::int32_t veto = 0;           // the discriminant analysis must not run
  double eps = 0;                  // circularity indicator of all variables
  std::vector<double> wrk0, wrk1, wrk2;  // calibrated effects, per-variable indicators, weighting
  // Work units opened for this comparison, -1 when not open; the driver
  // closes every one at its end.
  std::int32_t discriminantUnit = -1, derivedUnit = -1, reducedUnit = -1;
  std::vector<double> zbar;        // the discriminant analysis: group means (nkroot x ngused)
  std::string eign;                // and labels of its variables
};

// The reuse store of the next comparison on scratch unit 3: the used groups,
// the occasion side and the two cross-product blocks.
void WriteReuseStore(const ComparisonAnalysis& a);

}  // namespace tarvo
