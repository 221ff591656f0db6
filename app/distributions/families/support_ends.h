// The distance from a component's point to an end of its law's support,
// with what the scaled point lost to its roundings.
#pragma once

#include <algorithm>
#include <cmath>

#include "app/distributions/codes/family_record.h"
#include "app/distributions/special/guarded_functions.h"

// The remainder of a component's point (ResteDuPoint): for the distribution
// function at c.z, and for the density at v.
inline double ResteDuPoint(const ComposanteRepartition& c) { return ResteDuPoint(c.v, c.P6, c.P7, c.z); }
inline double ResteDuPoint(const ComposanteDensite& c, double v) { return ResteDuPoint(c.x, c.P6, c.P7, v); }
// The same where the point lies within 2^-20 of the end e of the standard
// support (z - e exact there), 0 farther off: (z - e) + ResteAuBout is the
// distance to the end, whose tail the roundings of z would cut to a few
// digits, and a point farther off keeps its value as z gives it.
inline bool PresDuBout(double z, double e) { return std::fabs(z - e) < 0x1p-20 * std::max(1.0, std::fabs(e)); }
inline double ResteAuBout(const ComposanteRepartition& c, double e) {
  return PresDuBout(c.z, e) ? ResteDuPoint(c) : 0.0;
}
// Next to either end lo or hi (an infinite end is never near).
inline double ResteAuxBouts(const ComposanteRepartition& c, double lo, double hi) {
  return PresDuBout(c.z, lo) || PresDuBout(c.z, hi) ? ResteDuPoint(c) : 0.0;
}
inline double ResteAuxBouts(const ComposanteDensite& c, double v, double lo, double hi) {
  return PresDuBout(v, lo) || PresDuBout(v, hi) ? ResteDuPoint(c, v) : 0.0;
}
inline double ResteAuBout(const ComposanteDensite& c, double v, double e) {
  return PresDuBout(v, e) ? ResteDuPoint(c, v) : 0.0;
}
