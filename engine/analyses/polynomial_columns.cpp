/*
 * Computes orthogonal polynomials over the points of one side of a design and copies the degrees a
 * regression term asks for into columns over the cells. The kind and the intercept are first
 * turned into a range of degrees; PolOrt then fills a table with one column per degree, and each
 * wanted column is spread over the K cells through their point indices.
 */
#include "engine/analyses/polynomial_columns.h"

#include <cstddef>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/numlib/algebra/design_coding.h"

namespace tarvo {

using std::int32_t;

namespace {
constexpr int32_t kPolynomialUnit = 4;
}

void ZepReg(int32_t d, int32_t kind, int32_t intercept, int32_t proportional, int32_t K, int32_t /*freeColumns*/,
            int32_t K2, int32_t N, const double* x, const int32_t* index, const int32_t* other, const double* w,
            double* C, double* C2, int32_t& components, int32_t& status) {
  components = 0;
  status = 0;
  constexpr double kOther[3] = {0.0, 1.0, -1.0};
  for (int32_t i = 0; i < K2; ++i) C2[i] = other[i] >= 0 && other[i] <= 2 ? kOther[other[i]] : 0.0;
  const int32_t flag = intercept != 0 || proportional != 0 ? 1 : 0;
  int32_t kind1 = kind, d1 = d;
  // These settings make the first loop below write degree 0 alone, the constant column, and the
  // second loop is skipped.
  if (intercept != 0 && N > 1) {
    kind1 = -1;
    d1 = 1;
  }
  int32_t first = 0, L = 0;
  if (kind1 <= 0) {
    first = d1 + 1;
    L = N - 1;
    // No degree lies above d: kind -2 then has no columns, while kind -1 keeps the lower ones. N =
    // 4 and d = 3 give L = 2, and degrees 1 and 2 are written.
    if (flag == 0 && L < first) {
      if (kind1 == -2 || N <= 2) return;
      L = N - 2;
    }
  } else {
    L = d1;
    first = kind1 == 1 || d1 == 0 ? d1 : 1;
  }
  std::vector<double> wrk;
  AllocateArray(wrk, std::int64_t{N} * (L + 1), 0.0, "ZepReg");
  double* table = wrk.data() + 1;
  const int32_t save = popts.partfl != 0 && intercept == 0 ? 1 : 0;
  PolOrt(L, d1, kind1, flag, intercept, N, x, w, save, kPolynomialUnit, status, table);
  auto write = [&](int32_t j) {
    ++components;
    double* c = C + static_cast<std::size_t>(components - 1) * K;
    for (int32_t i = 0; i < K; ++i) {
      const int32_t p = index[i];
      // A cell whose index falls outside 1 .. N gets 0.
      c[i] = p >= 1 && p <= N ? table[static_cast<std::size_t>(j) * N + p - 1] : 0.0;
    }
  };
  if (kind1 == -1)
    for (int32_t j = flag == 0 ? 1 : 0; j <= d1 - 1; ++j) write(j);
  if (intercept == 0 || N == 1)
    for (int32_t j = first; j <= L; ++j) write(j);
}

}  // namespace tarvo
