// Entry of the distribution-functions library: the law selected by code, and three
// moment constants (the mean factors of the K-prime, Lambda-prime and noncentral
// Student laws) selected by negative codes.
#include "numlibs/elemfn/elemfn.h"

#include <cmath>
#include <limits>

#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/noncentral_chi_square.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/numlib/probability/lambda_square.h"
#include "engine/numlib/probability/noncentral_beta.h"
#include "numlibs/elemfn/conventions.h"
#include "numlibs/elemfn/doubly_noncentral_f.h"
#include "numlibs/elemfn/doubly_noncentral_student.h"
#include "numlibs/elemfn/k_prime.h"
#include "numlibs/elemfn/k_square.h"
#include "numlibs/elemfn/lambda_prime.h"
#include "numlibs/elemfn/noncentral_beta.h"
#include "numlibs/elemfn/noncentral_chi_square.h"
#include "numlibs/elemfn/noncentral_student.h"
#include "numlibs/elemfn/normal_quantile.h"
#include "numlibs/elemfn/poisson.h"
#include "numlibs/elemfn/psi_square.h"
#include "numlibs/elemfn/student.h"

namespace {

constexpr std::int32_t kUnknownCode = 99;

// Limit flag of codes 6 and 12; nothing reads it.
std::int32_t limitFlag = 0;

// ln Gamma for positive arguments only: NaN elsewhere, so that a mean that does
// not exist gives 0 like the other refused cases.
double LogGammaPositive(double v) {
  return v > 0.0 ? std::lgamma(v) : std::numeric_limits<double>::quiet_NaN();
}

// exp(l) times the factor, or 0 when l is below the floor or not a number, or when
// the degrees of freedom are not positive.
double MeanFactor(double l, double nu, double factor) {
  if (!(l >= tarvo::dist::kExpFloor)) return 0.0;
  if (!(nu > 0.0)) return 0.0;
  return std::exp(l) * factor;
}

// Count for the Poisson law: nearest integer, halves away from zero; NaN becomes
// a negative count, which the law refuses.
std::int32_t PoissonCount(double v) {
  if (std::isnan(v)) return -1;
  const double r = std::round(v);
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (r < std::numeric_limits<std::int32_t>::min()) return -1;
  return static_cast<std::int32_t>(r);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t elemfn(
    const std::int32_t* code, double* result, std::int32_t* ierr, const std::int32_t* nmax,
    const double* x1, const double* x2, const double* x3, const double* x4, const double* x5,
    const double* x6) {
  using namespace tarvo;
  *result = 0.0;
  *ierr = 0;
  std::int32_t& e = *ierr;
  switch (*code) {
    case 1: *result = BetaIx(*x1, *x2, *x3, e); break;
    case 2: *result = BncDis(*x1, *x2, *x3, *x4, *x5, *nmax, e); break;
    case 3: *result = ChiDis(*x1, *x2, *x3, e); break;
    case 4: *result = K2Dis(*x1, *x2, *x3, *x4, *x5, *x6, *nmax, e); break;
    case 5: *result = KpDis(*x1, *x2, *x3, *x4, *x5, *nmax, e); break;
    case 6: *result = NcbDis(*x1, *x2, *x3, *x4, *x5, *nmax, limitFlag, e); break;
    case 7: *result = NccDis(*x1, *x2, *x3, *x4, *x5, *nmax, e); break;
    case 8: *result = LpDis(*x1, *x2, *x3, *x4, *nmax, e); break;
    case 9: *result = NorDis(*x1); break;
    case 10: *result = NchDis(*x1, *x2, *x3, *x4, *nmax, e); break;
    case 11: *result = PoiDis(PoissonCount(*x1), *x2, e); break;
    case 12: *result = Psi2Dis(*x1, *x2, *x3, *x4, *x5, *nmax, limitFlag, e); break;
    case 13: *result = NorInv(*x1); break;
    case 14: *result = ChiNcDis(*x1, *x2, *x3, *x4, *nmax, e); break;
    case 15: *result = FdncDis(*x1, *x2, *x3, *x4, *x5, *x6, e); break;
    case 16: *result = TdncDis(*x1, *x2, *x3, *x4, *x5, e); break;
    case 17: *result = TncDis(*x1, *x2, *x3, *x4, *nmax, e); break;
    case 18: *result = StuDis(*x1, *x2, *x3, e); break;
    case 19: *result = ChiDisUpper(*x1, *x2, *x3, e); break;
    case -5: {
      const double l = LogGammaPositive((*x2 + 1.0) / 2.0) + LogGammaPositive((*x3 - 1.0) / 2.0) -
                       LogGammaPositive(*x2 / 2.0) - LogGammaPositive(*x3 / 2.0);
      *result = MeanFactor(l, *x2, std::sqrt(*x3 / *x2));
      break;
    }
    case -8: {
      const double l = LogGammaPositive((*x2 + 1.0) / 2.0) - LogGammaPositive(*x2 / 2.0);
      *result = MeanFactor(l, *x2, std::sqrt(2.0 / *x2));
      break;
    }
    case -17: {
      const double l = LogGammaPositive((*x2 - 1.0) / 2.0) - LogGammaPositive(*x2 / 2.0);
      *result = MeanFactor(l, *x2, std::sqrt(*x2 / 2.0));
      break;
    }
    default: *ierr = kUnknownCode; break;
  }
  return 0;
}
