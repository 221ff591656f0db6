// The descriptive statistics of a comparison's derived protocol and its sums
// of squares and products.
#pragma once

#include <cstdint>

#include "engine/analyses/derived_protocol.h"

namespace tarvo {

// Labels are contiguous 8-character texts: groupLabels[k - 1] of group k,
// contrastLabels of the ncgrp group contrasts, derivedLabels of the nv ncocc
// derived variables, names[i - 1] of variable i. G: the groups shown (ngused
// with GSTAT, else 0); scpAllowed: the effects' sums of squares may be
// printed, scaled by s.
struct DescriptionInputs {
  std::int32_t same = 0, G = 0, nv = 0, scpAllowed = 1;
  double s = 1;
  const char* groupLabels = nullptr;
  const char* contrastLabels = nullptr;
  const char* derivedLabels = nullptr;
  const char* names = nullptr;
  const std::int32_t* supg = nullptr;  // [j], j = 1 .. ngused
};
void ZepDes(const DescriptionInputs& in, const DerivedStatistics& st);

// c A' A (mode 0) or c A' W A of A (k x nv ncocc), and with several occasion
// contrasts of a PRODUIT comparison its sum over the contrasts.
void ZepScp(std::int32_t nv, std::int32_t k, const double* A, double c, std::int32_t mode, const double* W,
            const char* derivedLabels, const char* names);

}  // namespace tarvo
