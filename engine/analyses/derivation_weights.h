// Which groups a comparison uses, its residual degrees of freedom, the two
// norm components and the weighting of its derived protocol.
#pragma once

#include <cstdint>

namespace tarvo {

struct DerivationWeights {
  double q = 0;   // residual degrees of freedom
  double gn = 0;  // group-side norm squared (PRODUIT)
  double pw = 0;  // weighting of the derived protocol
  double gs = 0, os = 0;  // 1.0: the group / occasion side is not a set of contrasts
  std::int32_t err = 0;   // 1: nothing to weight by, the comparison is not treated
};

// Arrays from 1 (element 0 unused): gsup, ag, udpw by group; at by occasion;
// v (ngroup x ncgrp) and w (noccas rows) by columns. checkAll: every column
// is checked for contrasts. same: the occasion side and the groups are the
// previous comparison's, checked against the reuse store on unit.
void ZepDrv(std::int32_t* gsup, const double* ag, const double* at, double* v, const double* w, double* udpw,
            std::int32_t checkAll, std::int32_t& same, std::int32_t unit, DerivationWeights& out);

}  // namespace tarvo
