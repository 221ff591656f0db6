/*
 * Fills one slot per component of a distribution by calling the approximation routine of the law's
 * record, and returns empty arrays when there is no such routine.
 */
#include "app/distributions/evaluation/density_dispatch.h"

ApproximationsDensite PrepareApproximations(const Famille* famille, const std::vector<double>& Poids,
                                            const std::vector<double>& Param1, const std::vector<double>& Param2,
                                            const std::vector<double>& Param3, const std::vector<double>& Param4,
                                            const std::vector<double>& NonCentre) {
  ApproximationsDensite a;
  // The other laws take none: nothing is allocated for them.
  if (!famille || !famille->approximation) return a;
  const size_t m = Poids.size();
  a.A1.assign(m, 0);
  a.A2.assign(m, 0);
  a.A3.assign(m, 0);
  for (size_t j = 1; j < m; ++j) {
    // Written as a negation so that a NaN weight is skipped along with zero and negative ones.
    if (!(Poids[j] > 0)) continue;
    famille->approximation(Param1.at(j), Param2.at(j), Param3.at(j), Param4.at(j), NonCentre.at(j), a.A1[j], a.A2[j],
                           a.A3[j], a.var);
  }
  return a;
}
