// Small computations several analyses share.
#include "engine/analyses/support_computations.h"

#include <cmath>
#include <limits>

#include "engine/analyses/analysis_state.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/numlib/probability/noncentral_beta.h"
#include "engine/numlib/probability/statement_callbacks.h"

namespace tarvo {

using std::int32_t;

// Both modes work on the size of the effect, so its sign is lost. Mode 0 calls the quantile twice
// and keeps going after a failure of the first, so one limit may be usable while error is set.
void EFFLIM(double effect, double scale, double df1, double df2, int32_t mode, double limit, double guarantee,
            EffectLimits& limits) {
  // The names bind by position: they must follow the order of the fields of EffectLimits, or
  // values would land in the wrong field without a compile error.
  auto& [probability, distance, numerator, upper, lower, beyond, inverse, error] = limits;
  error = 0;
  inverse = 0;
  const double b = std::fabs(effect);
  if (mode != 0) {
    const double c = std::fabs(limit);
    distance = ((c - b) / scale) * ((c - b) / scale);
    beyond = b <= c ? 0 : 1;
    numerator = beyond == 0 ? 1.0 : df1;
    // Turns the F ratio into the argument of the incomplete beta: distance 4 with df1 = 1 and df2
    // = 12 gives 4 / 16 = 0.25. Within the limit one degree of freedom and half the tail are used,
    // beyond it df1 and the whole tail.
    const double x = distance * df1 / (distance * df1 + df2);
    const double ratio = BetaIx(x, numerator / 2, df2 / 2, error);
    probability = error != 0 ? -1.0 : beyond == 0 ? (1 - ratio) / 2 : 1 - ratio;
    return;
  }
  constexpr int32_t kSteps = 2000;
  // A one-sided guarantee of 0.9 is the central 0.8 of a symmetric distribution. Below 0.5 the
  // same root is subtracted: 0.1 also gives 0.8.
  const double x = std::fabs(2 * guarantee - 1);
  int32_t failed = 0;
  const double q1 = NcbInv(x, 1.0, df2, 0.0, zeptol, kSteps, inverse, failed);
  if (failed != 0) {
    upper = -1;
    error = failed;
  } else {
    upper = guarantee >= 0.5 ? b + scale * std::sqrt(q1 / df1) : b - scale * std::sqrt(q1 / df1);
  }
  failed = 0;
  const double q2 = NcbInv(guarantee, df1, df2, 0.0, zeptol, kSteps, inverse, failed);
  if (failed != 0) {
    lower = -1;
    error = failed;
  } else {
    lower = b - scale * std::sqrt(q2 / df1);
  }
}

void CIRCEP(const double* matrix, int32_t order, int32_t blocks, double* coefficients) {
  // Element (r, c), c <= r, of the packed lower triangle.
  const auto element = [matrix](std::int64_t r, std::int64_t c) { return matrix[r * (r - 1) / 2 + c - 1]; };
  int32_t next = 0;
  for (int32_t j = 1; j <= blocks; ++j) {
    for (int32_t i = 1; i <= j; ++i) {
      const std::int64_t row0 = std::int64_t{j - 1} * order, col0 = std::int64_t{i - 1} * order;
      double tr = 0, ss = 0;
      for (int32_t k = 1; k <= order; ++k) {
        const double d = element(row0 + k, col0 + k);
        tr += d;
        ss += d * d;
        for (int32_t m = 1; m < k; ++m) {
          const double e = element(row0 + k, col0 + m);
          ss += 2 * e * e;
        }
      }
      // The squared trace over order times the sum of squares: a diagonal block of 1 and 3 gives
      // 16 / (2 * 10) = 0.8, a multiple of the identity 1. Elements below a block's diagonal count
      // twice, which takes the block as symmetric. A block of zeros gives 1 instead of 0 / 0.
      coefficients[next++] = ss > 0 ? tr * tr / (order * ss) : 1.0;
    }
  }
}

std::int64_t CELIDX(int32_t factors, const double* codes, const double* smallest, const double* largest) {
  constexpr std::int64_t kNoIndex = std::numeric_limits<std::int64_t>::max();
  // llround of a value beyond 64 bits (or NaN) has no result.
  const auto rounded = [](double v, std::int64_t& r) {
    if (!(std::fabs(v) < 9.2e18)) return false;
    r = std::llround(v);
    return true;
  };
  // Codes 2, 3 within 1 .. 3 and 1 .. 4: the first factor gives 1 + 1 = 2 and a stride of 3, the
  // second 2 + 2 * 3 = 8.
  std::int64_t index = 1, stride = 1;
  for (int32_t f = 0; f < factors; ++f) {
    std::int64_t lo = 0, x = 0, hi = 0, offset = 0, term = 0, width = 0;
    if (!rounded(smallest[f], lo) || !rounded(codes[f], x) || !rounded(largest[f], hi) ||
        __builtin_sub_overflow(x, lo, &offset) || __builtin_mul_overflow(offset, stride, &term) ||
        __builtin_add_overflow(index, term, &index))
      return kNoIndex;
    // The stride of the next factor is needed only when there is one.
    if (f + 1 < factors && (__builtin_sub_overflow(hi, lo, &width) || __builtin_add_overflow(width, 1, &width) ||
                            __builtin_mul_overflow(stride, width, &stride)))
      return kNoIndex;
  }
  return index;
}

void COVADJ(double* statistics, double* means, const double* coefficients, const double* weights,
            const int32_t* used, double sumFlag, int32_t V, int32_t C) {
  const std::int64_t ld = cmpst.ndim;
  const auto stat = [&](int32_t row, int32_t g) -> double& { return statistics[(g - 1) * ld + row - 1]; };
  for (int32_t k = 1; k <= C; ++k) {
    means[k - 1] = 0;
    // The mean stays 0 here, so the whole covariate value is adjusted for below.
    if (cmpst.ncocc > 1 || sumFlag == 0) continue;
    double sum = 0, total = 0;
    for (int32_t g = 1; g <= cmpst.ngused; ++g) {
      const double w = runst.gpond == 1 ? 1.0 : weights[used[g - 1] - 1];
      sum += w * stat(V + k, g);
      total += w;
    }
    means[k - 1] = total != 0 ? sum / total : 0;
  }
  // Works in place: a second call would subtract the adjustment again. The covariate rows are only
  // read. A covariate of 5 with mean 3 and coefficient 0.5 takes 1 off the variable.
  for (int32_t g = 1; g <= cmpst.ngused; ++g)
    for (int32_t i = 1; i <= V; ++i) {
      double adjustment = 0;
      for (int32_t k = 1; k <= C; ++k) adjustment += (stat(V + k, g) - means[k - 1]) * coefficients[(i - 1) * C + k - 1];
      stat(i, g) -= adjustment;
    }
}

}  // namespace tarvo
