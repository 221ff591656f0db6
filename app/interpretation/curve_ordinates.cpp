#include "app/interpretation/curve_ordinates.h"

#include "app/platform/runtime/runtime_error.h"

int ColonneCourbe(int k, bool ecartPresent) { return k == 3 && ecartPresent ? 2 : 1; }

PointsLecture PointsCourbe(const OrdonneesInterpretation& o, int c, double minimum, double maximum) {
  PointsLecture p;
  p.min = minimum;
  p.max = maximum;
  for (size_t i = 1; i < o.size(); ++i) p.valeurs.push_back(o[i].at(size_t(c)));
  return p;
}

std::string TableCourbe(const PointsLecture& p, int16_t decimalesProbabilites) {
  if (p.valeurs.size() < 2) vb::Raise(vb::err::Subscript);
  return TableTexteCourbe(p, decimalesProbabilites);
}
