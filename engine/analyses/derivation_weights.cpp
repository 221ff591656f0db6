// Which groups a comparison uses and the weighting of its derived protocol.
#include "engine/analyses/derivation_weights.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Coefficients, weights and differences no larger than this count as zero in the tests below, so
// rounding residue neither brings a group into use nor breaks a match with the stored comparison.
constexpr double kEps = std::numeric_limits<double>::epsilon();
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

// 1.0 when the first sum, or with checkAll a later column's, is not zero.
template <class Sum>
double NotContrasts(double first, int32_t columns, int32_t checkAll, Sum&& sum) {
  if (std::fabs(first) > kEps) return 1.0;
  if (checkAll != 0)
    for (int32_t k = 2; k <= columns; ++k)
      if (std::fabs(sum(k)) > kEps) return 1.0;
  return 0.0;
}

}  // namespace

// With prodfl 0, column g of w belongs to group g and v is overwritten with 0 or 1. Otherwise the
// columns of w are shared by the groups and v holds the group coefficients. In both cases gsup
// receives the rank of a used group, or 0, and cmpst.ngused the number of used groups.
void ZepDrv(int32_t* gsup, const double* ag, const double* at, double* v, const double* w, double* udpw,
            int32_t checkAll, int32_t& same, int32_t unit, DerivationWeights& out) {
  out = DerivationWeights{};
  // The earlier ngused is saved before the reset because the reuse test near the end compares it
  // with the new count.
  const int32_t previous = cmpst.ngused, K = ngroup, T = dsgn.noccas;
  cmpst.ngused = 0;
  double accumulator = 0;
  const auto W = [&](int32_t o, int32_t k) { return w[ix(o + int64_t{k - 1} * T)]; };
  const auto V = [&](int32_t g, int32_t l) -> double& { return v[ix(g + int64_t{l - 1} * K)]; };
  // Ranks follow group order and q collects the group sizes. Subtracting ngused later gives the
  // degrees of freedom: used groups of 10 and 12 give 22 - 2 = 20.
  const auto use = [&](int32_t g) {
    gsup[g] = ++cmpst.ngused;
    out.q += ag[g];
  };
  if (popts.prodfl == 0) {
    for (int32_t g = 1; g <= K; ++g) {
      double d = 0;
      bool any = false;
      for (int32_t o = 1; o <= T; ++o)
        if (std::fabs(W(o, g)) > kEps && at[o] > 0) {
          // Weights 1 and -1 on two occasions with at 1 give d = 2. A group of 10 then adds 0.2 to
          // the accumulator, and two such groups give pw = 1 / 0.4 = 2.5.
          d += W(o, g) * W(o, g) / at[o];
          any = true;
        }
      if (!any) {
        V(g, 1) = 0;
        gsup[g] = 0;
        continue;
      }
      V(g, 1) = 1;
      use(g);
      // A group without weight adds no term.
      if (ag[g] > 0) accumulator += d / ag[g];
      // Stored by rank, not by group number, and read that way by ZepPro. The any test above
      // ensures that d has at least one term.
      udpw[cmpst.ngused] = 1 / d;
    }
  } else {
    double s = 0;
    for (int32_t o = 1; o <= T; ++o) s += W(o, 1);
    out.os = NotContrasts(s, cmpst.ncocc, checkAll, [&](int32_t k) {
      double t = 0;
      for (int32_t o = 1; o <= T; ++o) t += W(o, k);
      return t;
    });
    for (int32_t o = 1; o <= T; ++o)
      if (at[o] > 0) accumulator += W(o, 1) * W(o, 1) / at[o];
    double first = 0;
    for (int32_t g = 1; g <= K; ++g) {
      if (std::fabs(V(g, 1)) > kEps) {
        use(g);
        if (ag[g] > 0) out.gn += V(g, 1) * V(g, 1) / ag[g];
        first += V(g, 1);
        continue;
      }
      V(g, 1) = 0;
      gsup[g] = 0;
      // A group whose first coefficient is zero is still used when a later column needs it.
      // Coefficients within rounding that are met before that column become exact zeros.
      for (int32_t l = 2; l <= cmpst.ncgrp; ++l) {
        if (std::fabs(V(g, l)) > kEps) {
          use(g);
          break;
        }
        V(g, l) = 0;
      }
    }
    out.gs = NotContrasts(first, cmpst.ncgrp, checkAll, [&](int32_t l) {
      double t = 0;
      for (int32_t g = 1; g <= K; ++g) t += V(g, l);
      return t;
    });
    // With specfl 0 the ranks just given are replaced by the group numbers, so groups with zero
    // coefficients also count in ngused and q.
    if (popts.specfl == 0) {
      cmpst.ngused = K;
      out.q = 0;
      for (int32_t g = 1; g <= K; ++g) {
        out.q += ag[g];
        gsup[g] = g;
      }
    }
  }
  // Reached when no term could be formed, for example when no group is used or at has no positive
  // value. The return comes before pw is set and before ngused is taken from q, so err must be
  // tested first.
  if (accumulator == 0) {
    LogError({kMessageStart, Tr({" ==> Cette comparaison n'est pas trait\xe9" "e.", " ==> This comparison was not processed."})});
    out.err = 1;
    return;
  }
  out.pw = 1 / accumulator;
  out.q -= cmpst.ngused;

  same = same != 0 && cmpst.ngused == previous ? 1 : 0;
  if (same == 0) return;
  // The store is read in order: the group ranks, then the occasion weights. ZepPro skips these two
  // records to reach the cross-products.
  auto& store = fio::units()[unit];
  store.rewind();
  std::vector<int> used(ix(K));
  store.readUnformatted({std::span<int>(used)});
  for (int32_t g = 1; g <= K; ++g)
    if ((used[ix(g - 1)] > 0) != (gsup[g] > 0)) same = 0;
  if (same == 0) return;
  const int64_t n = int64_t{T} * cmpst.ncocc;
  std::vector<double> old(ix(n));
  store.readUnformatted({std::span<double>(old)});
  for (int64_t i = 0; i < n; ++i)
    if (std::fabs(old[ix(i)] - w[ix(i + 1)]) > kEps) same = 0;
}

}  // namespace tarvo
