#include "app/distributions/families/library_distributions.h"

#include <cmath>
#include <numbers>

#include "app/distributions/codes/family_rows.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/trapped_evaluation.h"

namespace {

// The library's value with the flag it calls for; a library that cannot be
// loaded, or a value that is no number, gives -1 with the flag -1.
template <class Echec>
double Appel(int16_t& err, Echec echec, int32_t code, double x1, double x2 = 0, double x3 = 0) {
  int16_t status = 0;
  const double v = SousPiege(status, -1, -1.0, [&] {
    const ElemfnResult r = AppelleElemfn(code, 0, x1, x2, x3);
    status = echec(r.status) ? -1 : 0;
    return r.value;
  });
  err = status;
  return v;
}

// The failures of a status, as types so that the test is inlined in each call.
struct StatutPositif {
  bool operator()(int32_t s) const { return s > 0; }
};
struct StatutUn {
  bool operator()(int32_t s) const { return s == 1; }
};

}  // namespace

double RepartitionNormale(double x, int16_t& err) { return Appel(err, StatutPositif{}, 9, x); }

namespace {

// Past the library's normal approximation: its error, some 4e-9 at 2e6 degrees
// of freedom and 1e-5 relative in the far tails, is above the accuracy asked,
// where the uniform expansion of the incomplete gamma holds every digit. The
// Student law's, from 1e10 degrees of freedom on, was 2e-7 to 1e-5 off in its
// tails, where the incomplete beta ratio keeps them.
constexpr double kSansApproximationNormale = 1e308;

}  // namespace

double RepartitionStudent(double t, double df, double /*unused*/, int16_t& err) {
  return Appel(err, StatutPositif{}, 18, t, df, kSansApproximationNormale);
}

double RepartitionKhiDeux(double x, double df, int16_t& err) {
  return Appel(err, StatutUn{}, 3, x, df, kSansApproximationNormale);
}

double RepartitionKhiDeuxComplement(double x, double df, int16_t& err) {
  return Appel(err, StatutUn{}, 19, x, df, kSansApproximationNormale);
}

double QuantileNormale(double p, int16_t& err) { return Appel(err, StatutPositif{}, 13, p); }

double QuantileNormale(double p, double pc, int16_t& err) {
  return pc < kQueueQuantile ? -QuantileNormale(pc, err) : QuantileNormale(p, err);
}

double QuantileDemiNormale(double p, double pc, int16_t& err) {
  if (pc < kQueueQuantile) return -QuantileNormale(pc / 2, err);
  // (1 + p)/2 keeps no digit of p below 1e-16: √2·erf⁻¹(p) by its series,
  // whose next term is 7π²p⁴/480 of the value.
  if (p < 1e-4) {
    err = 0;
    return std::sqrt(std::numbers::pi / 2) * p * (1 + std::numbers::pi * p * p / 12);
  }
  return QuantileNormale((1 + p) / 2, err);
}
