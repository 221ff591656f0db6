// Regularized incomplete beta ratio I_x(a, b): Didonato and Morris, ACM TOMS
// Algorithm 708, with fixed machine constants. Not re-entrant (static storage).
#pragma once

#include <cstdint>

namespace tarvo {

// I_x(a, b); ierr 0, 1 (bad argument or core failure) or 3 (value outside [0, 1]).
double BetaIx(const double& x, const double& a, const double& b, std::int32_t& ierr);

// The driver and the auxiliaries that are tested or called elsewhere, under
// their published names.
namespace incbeta {

void BRATIO(const double& a, const double& b, const double& x, const double& y,
            double& w, double& w1, std::int32_t& ierr);

void GRAT1(const double& a, const double& x, const double& r, double& p, double& q,
           const double& eps);
double BETALN(const double& a, const double& b);
double GAMLN1(const double& a);
double PSI(const double& x);
double EXPARG(const std::int32_t& l);
std::int32_t IPMPAR(const std::int32_t& i);

}  // namespace incbeta
}  // namespace tarvo
