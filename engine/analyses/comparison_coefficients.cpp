/*
 * Turns a part map, which gives each group and occasion cell a part number, into coefficient
 * columns for the two sides. CLSPRT comes first: it classifies the map and fills the point indexes
 * u and v. PNTWGT reduces cell sizes to point weights for one side. GETUVW then needs the shape,
 * u, v and map just as CLSPRT had them, because the type decides which of them it reads. Nothing
 * is kept between calls.
 */
#include "engine/analyses/comparison_coefficients.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/numlib/algebra/design_coding.h"
#include "engine/runtime/run_stop.h"

namespace tarvo {

using std::int32_t;

namespace {

// Largest difference at which two ratios of part weights still count as equal.
constexpr double kCrossTolerance = 1e-10;
constexpr int32_t kInternalErrorStop = 99;

std::size_t cell(int32_t k, int32_t t, int32_t T) { return static_cast<std::size_t>(k - 1) * T + (t - 1); }

// Part numbers outside 1 .. n add nothing, so weights is never written past its n entries.
void partWeightsOf(const int32_t* map, int32_t n, int32_t K, int32_t T, int32_t from, const double* gw,
                   const double* ow, double* weights) {
  std::fill(weights, weights + n, 0.0);
  for (int32_t k = from; k <= K; ++k)
    for (int32_t t = 1; t <= T; ++t)
      if (const int32_t p = map[cell(k, t, T)]; p > 0 && p <= n) weights[p - 1] += gw[k - 1] * ow[t - 1];
}

}  // namespace

// The first group with a cell in a part, g0, is the reference, and later groups are compared with
// it through differences of part numbers. For two groups and two occasions, rows 1 2 and 1 2 give
// type 1, rows 1 1 and 2 2 type 2, and rows 1 2 and 2 1 type 3 if the weights allow it.
void CLSPRT(const int32_t* map, int32_t n, int32_t K, int32_t T, const double* gw, const double* ow,
            PartShape& s, double* partWeights, int32_t* u, int32_t* v) {
  s = PartShape{};
  auto at = [&](int32_t k, int32_t t) { return map[cell(k, t, T)]; };
  bool constant = true;
  // Stops after the first group with a cell in a part, so v and cells describe that row alone.
  for (int32_t k = 1; k <= K && s.g0 == 0; ++k) {
    u[k - 1] = 0;
    for (int32_t t = 1; t <= T; ++t) v[t - 1] = at(k, t);
    for (int32_t t = 1; t <= T; ++t) {
      const int32_t p = at(k, t);
      if (p <= 0) continue;
      if (s.g0 == 0) {
        s.g0 = k;
        s.t0 = t;
      }
      s.op = std::max(s.op, p);
      if (p != at(k, s.t0)) constant = false;
      ++s.cells;
    }
  }
  if (s.g0 == 0) s.g0 = K + 1;  // no cell in a part: the reader never asks
  else {
    u[s.g0 - 1] = at(s.g0, s.t0);
    s.gp = std::max(1, u[s.g0 - 1]);
  }
  s.rows = 1;
  if (K == 1) {
    u[0] = 1;
    s.gp = 1;
    s.type = 1;
    return;
  }
  bool shifts = true, unitStep = true, other = false;
  for (int32_t k = s.g0 + 1; k <= K && !other; ++k) {
    u[k - 1] = at(k, s.t0);
    s.gp = std::max(s.gp, u[k - 1]);
    bool mismatched = false, compared = false;
    int32_t shift = 0;
    for (int32_t t = 1; t <= T; ++t) {
      const int32_t mine = at(s.g0, t), theirs = at(k, t);
      // A cell of g0 with no counterpart here is accepted only when this group has no cell in a
      // part at all. A cell here that g0 lacks leads to type 4.
      if (theirs <= 0) {
        if (mine > 0) mismatched = true;
        continue;
      }
      if (mine <= 0) {
        other = true;
        break;
      }
      const int32_t d = mine - theirs;
      if (!compared) {
        compared = true;
        ++s.rows;
        shift = d;
        if (std::abs(d) > 1) unitStep = false;
        continue;
      }
      if (d != shift) shifts = false;
      if (std::abs(d) != std::abs(shift)) unitStep = false;
      if (theirs != at(k, s.t0)) constant = false;
    }
    if (compared && mismatched) other = true;
  }
  if (!other && shifts) {
    // Each row holds a single part, so only the groups differ: the occasion side shrinks to one
    // point and v to 0 or 1.
    if (constant || T == 1) {
      s.type = 2;
      s.op = 1;
      for (int32_t t = s.t0; t <= T; ++t)
        if (v[t - 1] > 1) v[t - 1] = 1;
      return;
    }
    // Rows that differ by a constant yet hold several parts, such as 1 2 and 3 4, are not an
    // occasion pattern; the different part at t0 sends the map on to type 4.
    for (int32_t k = s.g0 + 1; k <= K && !other; ++k)
      if (at(k, s.t0) > 0 && at(k, s.t0) != at(s.g0, s.t0)) other = true;
    if (!other) {
      s.type = 1;
      s.gp = 1;
      for (int32_t k = s.g0; k <= K; ++k)
        if (u[k - 1] > 1) u[k - 1] = 1;
      return;
    }
  } else if (!other && unitStep && n == 2) {
    partWeightsOf(map, n, K, T, 1, gw, ow, partWeights);
    const auto weight = [&](int32_t p) { return partWeights[p - 1]; };
    // The ratio of the part weights must be the same at each shared occasion. For rows 1 2 and 2 1
    // it is w1/w2, then w2/w1, so the two parts must weigh the same. The negated test also turns a
    // NaN ratio into type 4.
    for (int32_t k = s.g0 + 1; k <= K && !other; ++k) {
      if (at(k, s.t0) <= 0) continue;
      const double R = weight(at(s.g0, s.t0)) / weight(at(k, s.t0));
      for (int32_t t = s.t0 + 1; t <= T && !other; ++t)
        if (at(s.g0, t) > 0 && at(k, t) > 0 &&
            !(std::fabs(weight(at(s.g0, t)) / weight(at(k, t)) - R) <= kCrossTolerance))
          other = true;
    }
    if (!other) {
      s.type = 3;
      return;
    }
  }
  s.type = 4;
  partWeightsOf(map, n, K, T, s.g0, gw, ow, partWeights);
}

void PNTWGT(const int32_t* x, const double* sizes, int32_t cells, int32_t points, int32_t first, int32_t sum,
            double* weights) {
  std::vector<double> inverse(static_cast<std::size_t>(std::max(points, 0)), 0.0);
  std::vector<int32_t> count(inverse.size(), 0);
  std::fill(weights, weights + points, 0.0);
  for (int32_t i = std::max(first, 1); i <= cells; ++i) {
    const int32_t p = x[i - 1];
    if (p < 1 || p > points) continue;
    if (sum != 0) {
      weights[p - 1] += sizes[i - 1];
    } else if (sizes[i - 1] != 0.0) {
      inverse[p - 1] += 1.0 / sizes[i - 1];
      ++count[p - 1];
    }
  }
  if (sum != 0) return;
  // Sizes 10 and 40 in one point give 4 / (0.1 + 0.025) = 32, where their sum would be 50. A point
  // without a counted cell keeps weight 0.
  for (int32_t p = 1; p <= points; ++p)
    if (count[p - 1] > 0) weights[p - 1] = double(count[p - 1]) * count[p - 1] / inverse[p - 1];
}

void GETUVW(int32_t helmert, int32_t equal, const PartShape& shape, int32_t K, int32_t T, const int32_t* u,
            const int32_t* v, const int32_t* map, const double* gw, const double* ow, const double* gpw,
            const double* opw, double* gc, double* oc) {
  const int32_t type = shape.type, gp = shape.gp, op = shape.op;
  // A shape that CLSPRT has not filled has type 0 and stops the run here.
  if (type < 1 || type > 4) throw RunStop(kInternalErrorStop);
  double table[3] = {0.0, 1.0, -1.0};
  if (helmert != 0) {
    double S[2] = {0.0, 0.0};
    for (int32_t k = 1; k <= K; ++k)
      for (int32_t t = 1; t <= T; ++t)
        if (const int32_t p = map[cell(k, t, T)]; p == 1 || p == 2) S[p - 1] += gw[k - 1] * ow[t - 1];
    const double c = S[1] / (S[0] + S[1]);
    table[1] = c;
    table[2] = -c;
  }
  const double plain[3] = {0.0, 1.0, -1.0};
  auto lookUp = [](const double* entries, int32_t p) { return p >= 0 && p <= 2 ? entries[p] : 0.0; };
  auto column = [](double* base, int32_t rows, int32_t j) { return base + static_cast<std::size_t>(j - 1) * rows; };
  // Columns of a basis over the points of one side, read through its point index.
  auto basis = [&](int32_t points, int32_t rows, const int32_t* index, const double* weights, double* out) {
    // One column fewer than there are points, but at least one; the output needs room for that
    // many columns of rows entries.
    const int32_t columns = std::max(1, points - 1);
    std::vector<double> b(static_cast<std::size_t>(std::max(points, 2)) * columns, 0.0);
    // The basis is over points, not rows: each row then copies the entry of its point, and a row
    // outside the points gets 0.
    BasCon(points, std::max(points, 2), equal, weights, b.data());
    for (int32_t j = 1; j <= columns; ++j) {
      double* c = column(out, rows, j);
      for (int32_t i = 1; i <= rows; ++i) {
        const int32_t p = index[i - 1];
        c[i - 1] = p >= 1 && p <= points ? b[static_cast<std::size_t>(j - 1) * std::max(points, 2) + p - 1] : 0.0;
      }
    }
  };
  switch (type) {
    case 1: {
      double* c = oc;
      if (helmert != 0)
        for (int32_t t = 1; t <= T; ++t) c[t - 1] = lookUp(table, v[t - 1]);
      else
        basis(op, T, v, opw, oc);
      double* g = gc;
      // CLSPRT cut u to at most 1 for this type, so the group column is 1 for the groups taking
      // part and 0 for the others.
      for (int32_t k = 1; k <= K; ++k) g[k - 1] = lookUp(plain, u[k - 1]);
      break;
    }
    case 2: {
      double* g = gc;
      if (helmert != 0)
        for (int32_t k = 1; k <= K; ++k) g[k - 1] = lookUp(table, u[k - 1]);
      else
        basis(gp, K, u, gpw, gc);
      double* c = oc;
      for (int32_t t = 1; t <= T; ++t) c[t - 1] = lookUp(plain, v[t - 1]);
      break;
    }
    case 3: {
      double* c = oc;
      for (int32_t t = 1; t <= T; ++t) c[t - 1] = lookUp(table, v[t - 1]);
      double G1 = 0.0, G2 = 0.0;
      for (int32_t k = 1; k <= K; ++k) {
        if (u[k - 1] == 1) G1 += gw[k - 1];
        if (u[k - 1] == 2) G2 += gw[k - 1];
      }
      double* g = gc;
      for (int32_t k = 1; k <= K; ++k)
        g[k - 1] = u[k - 1] == 1 ? G1 / (G1 + G2) : u[k - 1] == 2 ? -G2 / (G1 + G2) : 0.0;
      break;
    }
    default:
      // The map does not split into a group and an occasion factor, so each group gets its own
      // occasion column: oc needs K columns, and gc is not written.
      for (int32_t k = 1; k <= K; ++k) {
        double* c = column(oc, T, k);
        for (int32_t t = 1; t <= T; ++t) c[t - 1] = lookUp(table, map[cell(k, t, T)]);
      }
  }
}

}  // namespace tarvo
