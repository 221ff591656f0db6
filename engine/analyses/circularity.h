// How far the pooled covariance of a derived protocol with several occasion
// contrasts departs from circularity: the table of block indicators and the
// multivariate (Boik) indicator.
#pragma once

#include <cstdint>

#include "engine/language/object_table.h"

namespace tarvo {

// S packed of order nv * w (derived index (i - 1) w + k); names[1 .. nv].
// eps: 0 for one variable, -1 when it cannot be computed. diagonal[0 .. nv-1]
// the indicator of each variable.
void ZepCir(const double* S, std::int32_t w, std::int32_t nv, const ObjectName* names, double& eps,
            double* diagonal);

}  // namespace tarvo
