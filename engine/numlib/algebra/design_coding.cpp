// Design coding of the comparison stages: orthogonal polynomials over weighted
// abscissae, contrast bases, factor products, weighting and cell numbers.
#include "engine/numlib/algebra/design_coding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/runtime/run_stop.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Stop code of an internal error of the comparison stage.
constexpr int32_t kInternalErrorStop = 99;

// Repeated multiplication makes the power 0 of any x equal to 1, including x = 0, which the
// constant terms below rely on.
double power(double x, int32_t j) {
  double p = 1.0;
  for (int32_t t = 0; t < j; ++t) p *= x;
  return p;
}

}  // namespace

// Fills r, n rows by D + 1 columns with degree d in column d + 1, with coefficients to be applied
// to the n points. Two simple cases return early; otherwise the polynomials are built degree by
// degree, chosen by m, d1, f and g, recorded if asked, and then weighted and scaled. Columns that
// are not chosen keep unscaled values.
void PolOrt(int32_t D, int32_t d1, int32_t m, int32_t f, int32_t g, int32_t n, const double* x,
            const double* w, int32_t wr, int32_t unit, int32_t& out, double* r) {
  auto R = [r, n](int32_t i, int32_t col) -> double& {
    return r[(i - 1) + static_cast<std::size_t>(col - 1) * n];
  };
  out = 0;
  // Written into the header record as well, so that a reader of the unit can tell whether
  // polynomial coefficients follow.
  const bool uc = d1 > 0 && m > 0 && wr != 0;
  fio::Unit* record = nullptr;
  const std::vector<double> ones(n > 0 ? n : 0, 1.0);
  if (wr != 0) {
    record = &fio::units()[unit];
    record->rewind();
    record->writeUnformatted({std::span<const double>(w, n)});
    record->writeUnformatted({D, d1, uc});
  }
  double sw = 0.0, sw2 = 0.0;
  for (int32_t i = 1; i <= n; ++i) {
    R(i, 1) = 1.0;
    sw += w[i - 1];
    sw2 += w[i - 1] * w[i - 1];
  }
  if (m >= 1 && d1 == 0) {  // the weighted mean
    if (record) {
      record->writeUnformatted({std::span<const double>(ones)});
      out = 1;
    }
    // Weights 1 and 3 give the coefficients 0.25 and 0.75, whose sum is 1.
    for (int32_t i = 1; i <= n; ++i) R(i, 1) = w[i - 1] / sw;
    return;
  }
  if (m >= 1 && f != 0) {  // the slope through the origin
    if (record) {
      record->writeUnformatted({1.0});
      record->writeUnformatted({0.0, 1.0});
      // The first of the two recorded columns stays zero, which leaves the fitted line without an
      // intercept.
      std::vector<double> data(2 * static_cast<std::size_t>(n), 0.0);
      for (int32_t i = 0; i < n; ++i) data[n + i] = x[i];
      record->writeUnformatted({std::span<const double>(data)});
      out = 2;
    }
    double swx2 = 0.0;
    for (int32_t i = 0; i < n; ++i) swx2 += w[i] * x[i] * x[i];
    // The least-squares slope: for x = 1, 2 with unit weights the coefficients are 1/5 and 2/5.
    // Some weighted x must differ from 0.
    for (int32_t i = 1; i <= n; ++i) R(i, 2) = x[i - 1] * w[i - 1] / swx2;
    return;
  }
  // For positive m this is the mean weight less a term for unequal weights. Equal weights of 4
  // give 4; weights 1 and 3 give 2 - 2/4 = 1.5.
  const double scaleBase = m <= 0 ? sw : sw / n - ((sw2 - sw * sw / n) / (n - 1)) / sw;

  std::vector<double> c(D + 1, 0.0);
  // Moments M(r, j), 0 <= r <= j <= D, at j(j+1)/2 + r.
  std::vector<double> moments(static_cast<std::size_t>(D + 1) * (D + 2) / 2, 0.0);
  // M(r, j) is the weighted sum of x to the power j times the polynomial of degree r. Row k - 1
  // can be filled in pass k, as column k then holds that polynomial.
  auto M = [&moments](int32_t row, int32_t j) -> double& { return moments[j * (j + 1) / 2 + row]; };
  c[0] = 1.0;
  double c0 = 0.0;
  if (uc) record->writeUnformatted({1.0});
  for (int32_t k = 1; k <= D; ++k) {
    if (k == 1) {
      M(0, 0) = sw;
      for (int32_t j = 1; j <= D; ++j) {
        double sum = 0.0;
        for (int32_t i = 0; i < n; ++i) sum += w[i] * power(x[i], j);
        M(0, j) = sum;
      }
    } else {
      for (int32_t j = k - 1; j <= D; ++j) {
        double sum = 0.0;
        for (int32_t i = 1; i <= n; ++i) sum += w[i - 1] * power(x[i - 1], j) * R(i, k);
        M(k - 1, j) = sum;
      }
    }
    // The leading coefficient is fixed at 1, and the others follow from the highest down, each
    // making the new polynomial orthogonal to one of lower degree. For x = 0, 1, 2 with unit
    // weights this gives x - 1, then x*x - 2x + 1/3.
    c[k] = 1.0;
    for (int32_t row = k - 1; row >= 0; --row) {
      double sum = 0.0;
      for (int32_t t = row + 1; t <= k; ++t) sum += M(row, t) * c[t];
      // The divisor is the weighted sum of squares of an earlier polynomial. It vanishes if there
      // are too few distinct abscissae, so positive weights on at least D of them are needed.
      c[row] = -sum / M(row, row);
    }
    // Minus the weighted mean of x, kept because c is overwritten by the next degree.
    if (k == 1) c0 = c[0];
    if (uc) record->writeUnformatted({std::span<const double>(c.data(), k + 1)});
    for (int32_t i = 1; i <= n; ++i) {
      double p = 0.0;
      for (int32_t t = 0; t <= k; ++t) p += c[t] * power(x[i - 1], t);
      R(i, k + 1) = p;
    }
  }
  if (f != 0 && D >= 1) {
    // An intercept column whose weighted products with the abscissae sum to zero.
    double s = 0.0;
    for (int32_t i = 1; i <= n; ++i) s += w[i - 1] * R(i, 2) * R(i, 2);
    for (int32_t i = 1; i <= n; ++i) {
      // Column 1 must be computed first, since it reads the centred abscissae that the next
      // statement replaces with x itself. For x = 0, 1, 2 and unit weights it becomes 1, 0.4,
      // -0.2.
      R(i, 1) = (c0 * sw * R(i, 2) + s) / (c0 * c0 * sw + s);
      R(i, 2) = x[i - 1];
    }
  }

  // The chosen columns, by degree (degree 0 is column 1).
  std::vector<int32_t> degrees;
  // With m = -1, f and g zero, D = 4 and d1 = 2 the list is 1, 3, 4, leaving out d1 itself. For m
  // = 1 it is d1 alone, and for larger m degrees 1 to d1.
  if (m <= 0) {
    if (f != 0)
      degrees.push_back(0);
    else if (m == -1 && d1 > 0)
      for (int32_t d = 1; d <= std::min(D, d1 - 1); ++d) degrees.push_back(d);
    if (g == 0)
      for (int32_t d = d1 + 1; d <= D; ++d) degrees.push_back(d);
  } else if (m == 1) {
    if (d1 <= D) degrees.push_back(d1);
  } else {
    for (int32_t d = 1; d <= std::min(d1, D); ++d) degrees.push_back(d);
  }
  const int32_t count = static_cast<int32_t>(degrees.size());

  if (record) {
    // The columns are recorded here because the loops below overwrite them with scaled
    // coefficients.
    std::vector<double> data;
    if (m >= 1) data = ones;
    for (int32_t d : degrees)
      for (int32_t i = 1; i <= n; ++i) data.push_back(R(i, d + 1));
    record->writeUnformatted({std::span<const double>(data)});
    out = static_cast<int32_t>(data.size()) / (n > 0 ? n : 1);
  }

  const bool alone = (m >= 1 && count == 1) || (m <= 0 && g != 0);
  for (int32_t d : degrees) {
    double swr2 = 0.0;
    for (int32_t i = 1; i <= n; ++i) swr2 += w[i - 1] * R(i, d + 1) * R(i, d + 1);
    // A column on its own is divided by its weighted sum of squares and so estimates a regression
    // coefficient. Several columns are divided by the root instead, which puts them on a common
    // scale.
    const double divisor = alone ? swr2 : std::sqrt(swr2);
    for (int32_t i = 1; i <= n; ++i) R(i, d + 1) = R(i, d + 1) * w[i - 1] / divisor;
  }
  if (!alone) {
    // One factor serves the chosen columns, so their relative sizes stay equal; for m of 0 or less
    // it also reverses their signs. Three points with unit weights and degrees 1 and 2 give
    // sqrt(2), and degree 1 becomes -1, 0, 1.
    const double factor = m <= 0 ? -std::sqrt(count / sw)
                                 : std::sqrt(2.0 * count / (scaleBase * (n - 1)));
    for (int32_t d : degrees)
      for (int32_t i = 1; i <= n; ++i) R(i, d + 1) *= factor;
  }
}

// Writes k - 1 columns in which column j compares parts 1 to j with part j + 1. The weights are
// read only when k exceeds 2 and helmert is 0, and ld must be at least k.
void BasCon(int32_t k, int32_t ld, int32_t helmert, const double* w, double* c) {
  auto C = [c, ld](int32_t i, int32_t j) -> double& {
    return c[(i - 1) + static_cast<std::size_t>(j - 1) * ld];
  };
  // One point is compared with nothing: its single coefficient is +1, so
  // that a one-part comparison keeps the sign of its mean.
  if (k <= 2) {
    C(1, 1) = 1.0;
    if (k == 2) C(2, 1) = -1.0;
    return;
  }
  if (helmert != 0) {
    for (int32_t j = 1; j <= k - 1; ++j) {
      // Makes the squares of a column sum to 2: column 1 is 1, -1 and column 2 is 0.577, 0.577,
      // -1.155.
      const double v = 1.0 / std::sqrt(j * (j + 1) / 2.0);
      for (int32_t i = 1; i <= j; ++i) C(i, j) = v;
      C(j + 1, j) = -j * v;
      for (int32_t i = j + 2; i <= k; ++i) C(i, j) = 0.0;
    }
    return;
  }
  double sw = 0.0, sw2 = 0.0;
  for (int32_t i = 0; i < k; ++i) {
    sw += w[i];
    sw2 += w[i] * w[i];
  }
  const double scale = sw / k - ((sw2 - sw * sw / k) / (k - 1)) / sw;
  const double factor = 2.0 / scale;
  double sj = 0.0;
  for (int32_t j = 1; j <= k - 1; ++j) {
    sj += w[j - 1];
    // Sets the length of column j. With equal weights the columns equal those of the unweighted
    // branch: for k = 3 and unit weights, g is 1 and then 1.155.
    const double gj = std::sqrt(sj * w[j] / (sj + w[j]) * factor);
    // The first j parts enter in proportion to their weights and together balance the -gj below,
    // so the column sums to zero.
    for (int32_t i = 1; i <= j; ++i) C(i, j) = gj * w[i - 1] / sj;
    C(j + 1, j) = -gj;
    for (int32_t i = j + 2; i <= k; ++i) C(i, j) = 0.0;
  }
}

// Multiplies each of the m columns of a, row by row, with each of the k columns of d. The array a
// needs room for m*k columns of ld rows; with m = 2 and k = 3, block 3 goes to columns 5 and 6.
void KronCol(double* a, const double* d, int32_t ld, int32_t m, int32_t k) {
  auto column = [ld](double* base, int32_t j) { return base + static_cast<std::size_t>(j - 1) * ld; };
  // d may lie in a just after its first m columns, where the blocks are written.
  const std::vector<double> factor(d, d + static_cast<std::size_t>(k > 0 ? k : 0) * ld);
  // Last block first, so that the old columns 1 to m are read before block 1 overwrites them.
  for (int32_t t = k; t >= 1; --t) {
    const double* dt = factor.data() + static_cast<std::size_t>(t - 1) * ld;
    for (int32_t c = 1; c <= m; ++c) {
      const double* old = column(a, c);
      double* target = column(a, (t - 1) * m + c);
      for (int32_t i = 0; i < ld; ++i) target[i] = dt[i] * old[i];
    }
  }
}

// Modes 1 and 2 turn one side into weights that average over it and may scale the other; mode 3
// may scale both, and mode 4 works on single cells.
void Rescal(int32_t mode, int32_t ng, int32_t no, int32_t ncg, int32_t nco, const double* wg,
            const double* wo, int32_t g1, int32_t o1, int32_t scg, int32_t sco,
            const int32_t* gidx, const int32_t* oidx, const double* gsize, const double* osize,
            double* cg, double* co, const int32_t* cidx, const double* csize) {
  if (mode < 1 || mode > 4) throw RunStop(kInternalErrorStop);
  auto scaleRows = [](double* coef, int32_t rows, int32_t cols, int32_t from, const double* weight,
                      const int32_t* idx, const double* size) {
    for (int32_t row = from; row <= rows; ++row) {
      if (idx[row - 1] <= 0) continue;
      // A row is weighted by its share of the level it belongs to: weights 2 and 3 in a level of
      // size 5 give the factors 0.4 and 0.6. Rows with an index of 0 or less are left as they are.
      const double factor = weight[row - 1] / size[idx[row - 1] - 1];
      for (int32_t col = 1; col <= cols; ++col)
        coef[(row - 1) + static_cast<std::size_t>(col - 1) * rows] *= factor;
    }
  };
  auto normalise = [](double* coef, int32_t count, int32_t from, const double* weight,
                      const int32_t* idx) {
    double total = 0.0;
    for (int32_t i = from; i <= count; ++i)
      if (idx[i - 1] > 0) total += weight[i - 1];
    for (int32_t i = 1; i <= count; ++i) coef[i - 1] = idx[i - 1] >= 1 ? weight[i - 1] / total : 0.0;
  };
  if (mode == 4) {
    for (int32_t g = 1; g <= ng; ++g)
      for (int32_t o = 1; o <= no; ++o) {
        // Cells are stored with o running fastest, and cells numbered 0 or less stay unchanged.
        const std::size_t at = (o - 1) + static_cast<std::size_t>(g - 1) * no;
        if (cidx[at] > 0) co[at] *= wg[g - 1] * wo[o - 1] / csize[cidx[at] - 1];
      }
    return;
  }
  if ((mode == 1 || mode == 3) && sco != 0) scaleRows(co, no, nco, o1, wo, oidx, osize);
  if (mode == 1) {
    normalise(cg, ng, g1, wg, gidx);
    return;
  }
  if (scg != 0) scaleRows(cg, ng, ncg, g1, wg, gidx, gsize);
  if (mode == 2) normalise(co, no, o1, wo, oidx);
}

// Returns 1 if the columns of a occur in b side by side and in the same order, each element within
// tol. If na exceeds nb no position is tried and the result is 0.
int32_t ColDis(const double* a, const double* b, int32_t ld, int32_t na, int32_t nb, double tol) {
  auto matches = [&](int32_t colA, int32_t colB) {
    const double* pa = a + static_cast<std::size_t>(colA - 1) * ld;
    const double* pb = b + static_cast<std::size_t>(colB - 1) * ld;
    // Written as a negation so that a NaN counts as a difference.
    for (int32_t i = 0; i < ld; ++i)
      if (!(std::fabs(pa[i] - pb[i]) <= tol)) return false;
    return true;
  };
  for (int32_t s = 0; s <= nb - na; ++s) {
    bool all = true;
    for (int32_t c = 1; c <= na && all; ++c) all = matches(c, s + c);
    if (all) return 1;
  }
  return 0;
}

void IdxPro(int32_t* list1, const int32_t* list2, int32_t n, int32_t q, int32_t r,
            int32_t& ncell, int32_t& ok, int32_t& full) {
  ncell = 0;
  ok = 1;
  for (int32_t k = 0; k < n; ++k) {
    if (list1[k] >= 1 && list2[k] >= 1) {
      // The first factor runs fastest: with q = 3, levels 2 and 2 give cell 2 + 1*3 = 5. The
      // numbers are unique as long as list1 does not exceed q.
      list1[k] += (list2[k] - 1) * q;
      ++ncell;
    } else {
      list1[k] = 0;
      // An entry missing from list2 alone is accepted, but one that list2 numbers and list1 does
      // not clears ok.
      if (list2[k] != 0) ok = 0;
    }
  }
  full = 0;
  if (ncell <= 0 || q <= 0 || r <= 0) return;
  // ncell counts entries, not distinct cells, so finding whether the q*r cells are all occupied
  // takes a separate pass.
  std::vector<bool> seen(static_cast<std::size_t>(q) * r, false);
  for (int32_t k = 0; k < n; ++k)
    if (list1[k] >= 1 && list1[k] <= q * r) seen[list1[k] - 1] = true;
  for (bool s : seen)
    if (!s) return;
  full = 1;
}

// Closes the gaps between codes above base while keeping their order and letting equal codes stay
// equal. With base 0 and limit 10 the codes 2, 5, 9 become 1, 2, 3.
void RENUMC(int32_t* list, int32_t n, int32_t base, int32_t limit, int32_t& count,
            int32_t& last) {
  int32_t current = base;
  // Each step gives one code the number current + 1, so at most n steps run.
  for (;;) {
    bool found = false;
    int32_t next = 0;
    for (int32_t k = 0; k < n; ++k)
      if (list[k] > current && list[k] < limit && (!found || list[k] < next)) {
        next = list[k];
        found = true;
      }
    if (!found) break;
    const int32_t shift = next - (current + 1);
    // Everything above current moves down by the same amount, so the differences between the
    // remaining codes are kept for the next step.
    for (int32_t k = 0; k < n; ++k)
      if (list[k] > current) list[k] -= shift;
    ++current;
  }
  // last is the highest number given, or base if no code qualified, whereas count is the number of
  // list entries above base.
  last = current;
  count = 0;
  for (int32_t k = 0; k < n; ++k)
    if (list[k] > base) ++count;
}

}  // namespace tarvo
