// Entry of the special-functions library: one routine selecting a computation
// by code, every argument by pointer. Arguments a code does not use are not read.
#include <mpfr.h>

#include <climits>
#include <cmath>

#include "numlibs/sfcore/bessel.h"
#include "numlibs/sfcore/gamma.h"
#include "numlibs/sfcore/harmonic_sum.h"
#include "numlibs/sfcore/hypergeometric.h"
#include "numlibs/sfcore/mp_real.h"

namespace tarvo::sf {
namespace {

constexpr int kUnknownCode = 99;
constexpr double kLnGammaLimit = 2.5563e305;

// Statuses of the multiple-precision layer, all negative.
constexpr int kMpInvalid = -4;
constexpr int kMpOverflow = -5;
constexpr int kMpUnderflow = -6;
constexpr int kMpTooSmallForDouble = -10;

bool FitsInt32(double v) { return v > INT_MIN - 1.0 && v < INT_MAX + 1.0; }

// Halves away from zero; false when the value has no 32-bit integer.
bool RoundToInt32(double v, int& out) {
  const double r = std::round(v);
  if (!FitsInt32(r)) return false;
  out = static_cast<int>(r);
  return true;
}

// The value of a code whose status is read from the size of its result; a NaN
// result (from a NaN argument) is reported too.
int OverflowStatus(double value) {
  return std::isnan(value) || std::fabs(value) >= kGammaOverflow ? 1 : 0;
}

void BesselCode(int code, double x, double order, double& result, int& ierr) {
  // The order is split by truncation; an order with no 32-bit integer part is refused.
  if (!FitsInt32(std::trunc(order))) {
    result = 0.0;
    ierr = 1;
    return;
  }
  const int n = static_cast<int>(std::trunc(order));
  const double f = order - n;
  result = code == 3 ? BesselINu(x, n, f, ierr) : BesselKNu(x, n, f, ierr);
}

// Status of the layer after the evaluation: the state of its result and its flags.
int EvaluationStatus(const MpReal& value) {
  if (mpfr_nan_p(value.get()) || mpfr_nanflag_p()) return kMpInvalid;
  if (mpfr_inf_p(value.get()) || mpfr_overflow_p()) return kMpOverflow;
  if (mpfr_underflow_p()) return kMpUnderflow;
  return 0;
}

void Hyp2F1MpCode(double x, double a, double b, double c, double& result, int& ierr) {
  const MpReal mx(x), ma(a), mb(b), mc(c);  // exact; the flags of the conversions are dropped
  mpfr_clear_flags();
  const MpReal value = Hyp2F1Mp(mx, ma, mb, mc, ierr);
  const int evaluation = EvaluationStatus(value);
  if (evaluation < 0) ierr = 10 * evaluation;

  mpfr_clear_flags();
  const double converted = value.ToDouble();
  int conversion = 0;
  if (std::isnan(converted)) {
    conversion = kMpInvalid;
  } else if (std::isinf(converted)) {
    conversion = kMpOverflow;
  } else if (converted == 0.0 && !mpfr_zero_p(value.get())) {
    conversion = kMpTooSmallForDouble;
  }
  ierr += conversion;
  result = converted;
}

void HarmonicCode(double s, double bound, double& result, int& ierr) {
  int n = 0;
  // A bound with no 32-bit integer is refused like a bound below 1.
  result = RoundToInt32(bound, n) ? HarmonicSum(s, n) : -1.0;
  // An overflowing sum (large negative exponents) is no result either.
  ierr = std::isfinite(result) && result > 0.0 ? 0 : 1;
}

void PolygammaCode(double order, double x, double& result, int& ierr) {
  int n = -1;  // an order with no 32-bit integer is out of range like 101
  if (!RoundToInt32(order, n)) n = -1;
  result = PolygammaX(n, x, ierr);
}

}  // namespace
}  // namespace tarvo::sf

extern "C" __attribute__((visibility("default"))) int sfcore(const int* code, double* result,
                                                             int* ierr, const double* a1,
                                                             const double* a2, const double* a3,
                                                             const double* a4) {
  using namespace tarvo::sf;
  *ierr = 0;
  SetWorkingPrecision();
  switch (*code) {
    case 1:
      *result = std::erf(*a1);
      break;
    case 2:
      *result = std::erfc(*a1);
      break;
    case 3:
    case 4:
      BesselCode(*code, *a1, *a2, *result, *ierr);
      break;
    case 5:
      *result = BetaAB(*a1, *a2, *ierr);
      break;
    case 6:
      *result = GammaX(*a1);
      *ierr = OverflowStatus(*result);
      break;
    case 7:
      if (*a1 > 0.0 && *a1 <= kLnGammaLimit) {
        *result = std::lgamma(*a1);
      } else {
        *result = kGammaOverflow;
        *ierr = 1;
      }
      break;
    case 8:
      *result = DigammaX(*a1);
      *ierr = OverflowStatus(*result);
      break;
    case 9:
      *result = Hyp2F1(*a1, *a2, *a3, *a4, *ierr);
      break;
    case 10:
      Hyp2F1MpCode(*a1, *a2, *a3, *a4, *result, *ierr);
      break;
    case 11:
      HarmonicCode(*a1, *a2, *result, *ierr);
      break;
    case 12:
      PolygammaCode(*a1, *a2, *result, *ierr);
      break;
    default:
      *ierr = kUnknownCode;
      break;
  }
  return 0;
}
