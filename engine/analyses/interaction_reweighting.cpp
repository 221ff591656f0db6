/*
 * Rewrites the N x m coefficient columns in C so that they follow the cell sizes behind each
 * point. Cell sizes are first gathered into one weight per point; then a single term gets a fresh
 * basis from BasCon, while a product of terms has its existing columns rotated and rescaled
 * through an eigen decomposition. C is written only in the last step of either path, so an error
 * return leaves it as it came.
 */
#include "engine/analyses/interaction_reweighting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/numlib/algebra/design_coding.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"

namespace tarvo {

using std::int32_t;

namespace {
constexpr double kRelativeThreshold = 1e-12;
constexpr std::string_view kTag = "ZepOVW";
}

void ZepOVW(double* C, const int32_t* x, const double* s, int32_t N, int32_t m, int32_t P, int32_t r, int32_t f,
            int32_t terms, int32_t sideOption, int32_t sumFlag, int32_t& error) {
  error = 0;
  std::vector<double> area;
  AllocateArray(area, N, 0.0, kTag);
  double* wp = area.data() + 1;
  // Rows whose index lies outside 1..P map to 0: they add no weight and receive zeros in the
  // rewritten columns.
  auto pointOf = [&](int32_t i) { return x[i - 1] >= 1 && x[i - 1] <= P ? x[i - 1] : 0; };
  if (sumFlag != 0) {
    for (int32_t i = std::max(f, 1); i <= N; ++i)
      if (const int32_t k = pointOf(i); k > 0) wp[k - 1] += s[i - 1];
    // Exactly equal weights, or fewer than two points, leave C untouched.
    if (P < 2 || std::all_of(wp, wp + P, [&](double v) { return v == wp[0]; })) return;
  } else {
    std::vector<double> inverse(static_cast<std::size_t>(P), 0.0);
    std::vector<int32_t> count(static_cast<std::size_t>(P), 0);
    for (int32_t i = std::max(f, 1); i <= N; ++i) {
      const int32_t k = pointOf(i);
      // A cell of size 0 carries no weight: it stays out of the inverse sum.
      if (k == 0 || s[i - 1] == 0.0) continue;
      inverse[k - 1] += 1.0 / s[i - 1];
      ++count[k - 1];
    }
    // Count squared over the sum of inverses is count times the harmonic mean: sizes 2 and 4 give
    // 4 / 0.75 = 5.33, where the plain sum gives 6.
    for (int32_t k = 1; k <= P; ++k)
      wp[k - 1] = count[k - 1] > 0 ? double(count[k - 1]) * count[k - 1] / inverse[k - 1] : 0.0;
  }
  auto column = [&](int32_t j) { return C + static_cast<std::size_t>(j - 1) * N; };
  if (terms <= 1) {
    if (sideOption != 0 && m == r) return;
    // This path fills P - 1 columns (at least one) whatever m is, so C needs room for them.
    const int32_t columns = std::max(P - 1, 1);
    std::vector<double> basis;
    AllocateArray(basis, std::int64_t{std::max(P, 2)} * columns + 1, 0.0, kTag);
    const int32_t ld = std::max(P, 2);
    BasCon(P, ld, 0, wp, basis.data() + 1);
    for (int32_t j = 1; j <= columns; ++j)
      for (int32_t i = 1; i <= N; ++i) {
        const int32_t k = pointOf(i);
        column(j)[i - 1] = k > 0 ? basis[1 + static_cast<std::size_t>(j - 1) * ld + k - 1] : 0.0;
      }
    return;
  }
  std::vector<double> work;
  AllocateArray(work, std::int64_t{P} + 2 * std::int64_t{P} * m + std::int64_t{m} * (m + 1) / 2, 0.0, kTag);
  double* D = work.data() + 1;
  double* A = D + P;
  double* B = A + static_cast<std::size_t>(P) * m;
  double* S = B + static_cast<std::size_t>(P) * m;
  // A point without weight stays out of the weighted products.
  for (int32_t k = 1; k <= P; ++k) D[k - 1] = wp[k - 1] != 0.0 ? 1.0 / wp[k - 1] : 0.0;
  // When several rows share a point, the last one supplies its row of A.
  for (int32_t j = 1; j <= m; ++j)
    for (int32_t i = std::max(f, 1); i <= N; ++i)
      if (const int32_t k = pointOf(i); k > 0) A[(k - 1) + static_cast<std::size_t>(j - 1) * P] = column(j)[i - 1];
  ProdAtWA(A, D, S, P, m);
  std::vector<double> lambda(static_cast<std::size_t>(m)), scratch(static_cast<std::size_t>(m)),
      V(static_cast<std::size_t>(m) * m);
  int32_t ierr = 0;
  Diagon(m, S, lambda.data(), scratch.data(), V.data(), 1, ierr);
  if (ierr != 0) {
    error = 1;
    return;
  }
  double trace = 0.0;
  for (double l : lambda) trace += l;
  // The limit is relative to the mean eigenvalue, so it does not depend on the scale of C.
  const double theta = kRelativeThreshold * trace / m;
  double inverseSum = 0.0;
  for (double l : lambda) {
    // Redundant product columns: no weighted basis to scale them to.
    if (!(l > theta)) {
      error = 2;
      return;
    }
    inverseSum += 1.0 / l;
  }
  // The harmonic mean of the eigenvalues becomes the common scale: 1 and 4 give h = 1.6 and
  // squared factors 1.6 and 0.4, so both products end at 1.6.
  const double h = m / inverseSum;
  ProdAB(A, V.data(), B, P, m, m);
  for (int32_t j = 1; j <= m; ++j) {
    const double g = std::sqrt(h / lambda[static_cast<std::size_t>(j - 1)]);
    // Rows before f had no part in the weights but are rewritten too.
    for (int32_t i = 1; i <= N; ++i) {
      const int32_t k = pointOf(i);
      column(j)[i - 1] = k > 0 ? g * B[(k - 1) + static_cast<std::size_t>(j - 1) * P] : 0.0;
    }
  }
}

}  // namespace tarvo
