// The partition of a formula's comparison: the weight and the mean of every
// variable over each part's cells, the polynomial fitted to the part means
// from the orthogonal polynomials left on scratch unit 4, the partition
// table, the table of the part means and the fitted polynomial's
// coefficients in powers of the abscissa.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

constexpr int32_t kPolynomialUnit = 4;

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
PagedListing Out() { return PagedListing(lstunt, 0); }

// A view into the name itself, valid only as long as the name is; a name of blanks gives an empty
// view.
std::string_view Trimmed(const ObjectName& name) {
  const std::string_view text(name.data(), 8);
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// One run fills T_ with a row per part: the weight, then each variable's mean and, with a
// regression, its fitted values. accumulate() has to come first because regression() projects the
// means it leaves; regression() in turn fills A_ and P_, which coefficients() combines. An object
// serves a single run, since labels() appends to partLabels_ without emptying it.
class Partition {
 public:
  Partition(const FormulaWork& work, const double* wg, const double* wo)
      : n_(work.partitionCells), kind_(work.regressionKind), c_(work.regressionStatus), wg_(wg), wo_(wo) {}

  void run() {
    // With two variables R is 3 without a regression (weight and two means) and 5 with one
    // (weight, then mean and fitted values twice).
    const int32_t V = dsgn.nvaria, R = c_ >= 1 ? 2 * V + 1 : V + 1;
    AllocateArray(W_, n_, 0.0, "ZepPPM");
    AllocateArray(T_, int64_t{n_} * R, 0.0, "ZepPPM");
    accumulate();
    labels(R);
    if (c_ >= 1) regression();
    if (popts.tablfl != 0) table();
    NEWPAG(c_ >= 1 ? 8 : 7, 0);
    Out().record(kMessageStart);
    Out().record(Tr({" Moyennes des parties", " Part means"}));
    Out().record(std::string(Tr({" ====================", " =========="})));
    PrtMRC(lstunt, 1, T_.data() + 1, n_, n_, R, partLabels_.data(), rowLabels_.data(), 8, 8);
    // P_ is filled only when the flag read from the scratch unit announces a triangle of power
    // coefficients; without it nothing can be converted.
    if (!P_.empty()) coefficients();
  }

 private:
  // Stored by columns with slot 0 unused: with three parts, T(2, 3) is at 2 + 2 * 3 = 8.
  double& T(int32_t p, int32_t column) { return T_[ix(p + int64_t{column - 1} * n_)]; }
  // Column of the mean of variable v, then of its fitted values.
  int32_t meanColumn(int32_t v) const { return c_ >= 1 ? 2 * v : v + 1; }

  void accumulate() {
    const int32_t N = dsgn.noccas, V = dsgn.nvaria;
    // Groups are counted by rank here; gapp gives their place in xbar, where the size closes each
    // block of nxbar values.
    const auto size = [](int32_t g) { return xbar[ix(nxbar + int64_t{gapp[ix(g)] - 1} * nxbar)]; };
    const auto mean = [](int32_t m, int32_t g) { return xbar[ix(m + int64_t{gapp[ix(g)] - 1} * nxbar)]; };
    for (int32_t g = 1; g <= ngroup; ++g)
      for (int32_t t = 1; t <= N; ++t) {
        const int32_t p = part[ix(t + int64_t{g - 1} * N)];
        if (p <= 0) continue;
        const double weight = wo_[t] * wg_[g];
        W_[ix(p)] += weight;
        T(p, 1) += tarvo::at[ix(t)] * size(g);
        for (int32_t v = 1; v <= V; ++v) T(p, meanColumn(v)) += weight * mean((v - 1) * N + t, g);
      }
    // A part weighted 0 throughout has means and fitted values 0.
    empty_.assign(ix(n_) + 1, false);
    for (int32_t p = 1; p <= n_; ++p) {
      // Recorded now because W_ may be replaced below and is replaced again by regression(), while
      // the means belong to this weight.
      empty_[ix(p)] = W_[ix(p)] == 0;
      for (int32_t v = 1; v <= V; ++v) T(p, meanColumn(v)) = empty_[ix(p)] ? 0.0 : T(p, meanColumn(v)) / W_[ix(p)];
    }

    const bool gp = runst.gpond == 2, op = runst.opond == 2, es = dirst.eqsize != 0, ew = dirst.eqwgt != 0;
    // Under these four pairs of settings the weights summed above stand. Otherwise W_ and the
    // weight column are rebuilt from the cells, and the means stay as they are.
    if ((es && ew) || (gp && op) || (es && op) || (ew && gp)) return;
    std::vector<double> sum(ix(n_) + 1, 0.0), inverse(ix(n_) + 1, 0.0);
    for (int32_t g = 1; g <= ngroup; ++g)
      for (int32_t t = 1; t <= N; ++t) {
        const int32_t p = part[ix(t + int64_t{g - 1} * N)];
        if (p <= 0) continue;
        const double ng = size(g), a = tarvo::at[ix(t)];
        if (gp) {
          sum[ix(p)] += ng;
          inverse[ix(p)] += ng / a;
        } else if (op) {
          sum[ix(p)] += a;
          inverse[ix(p)] += a / ng;
        } else {
          sum[ix(p)] += 1;
          inverse[ix(p)] += 1 / (ng * a);
        }
      }
    for (int32_t p = 1; p <= n_; ++p) {
      W_[ix(p)] = sum[ix(p)];
      // The squared sum over the sum of inverses. With gp, sizes 10 and 30 at values 1 and 3 of at
      // give 40 and 10 + 10, hence 1600 / 20 = 80. In the last branch two cells with products 10
      // and 30 give 4 / (0.1 + 0.0333) = 30, twice their harmonic mean. A part without cells gets
      // 0.
      T(p, 1) = inverse[ix(p)] != 0 ? sum[ix(p)] * sum[ix(p)] / inverse[ix(p)] : 0.0;
    }
  }

  void labels(int32_t R) {
    rowLabels_ = Tr({"* Poids ", "* Weight"});
    for (int32_t v = 1; v <= dsgn.nvaria; ++v) {
      rowLabels_.append(nomv[ix(v)].data(), 8);
      // Each label is eight characters, the width given to PrtMRC. The literals are split after
      // \xe9 because the hex escape would otherwise take in the letters c, a or e that follow.
      if (c_ >= 1)
        rowLabels_ += kind_ < 0 ? Tr({"\xe9" "cart   ", "residual"}) : Tr({"ajust\xe9" "es", "adjusted"});
    }
    rowLabels_.resize(ix(int64_t{R} * 8), ' ');
    for (int32_t p = 1; p <= n_; ++p)
      partLabels_ += fio::FormatText(engineLanguage == EngineLanguage::French ? "('Part.',I3)" : "('Part ',I3)", {p});
  }

  // The part means' projection on the polynomial columns read back.
  void regression() {
    // The records come in a fixed order: weights, degrees and flag, the triangle if flagged, then
    // the n_ by c_ columns; a read left out would shift the later ones. The weights read replace
    // W_, so the projection uses the weights stored with the columns.
    auto& unit = fio::units()[kPolynomialUnit];
    unit.rewind();
    unit.readUnformatted({std::span<double>(W_.data() + 1, ix(n_))});
    int32_t degree = 0, uc = 0;
    unit.readUnformatted({degree, fitted_, uc});
    if (uc != 0) {
      AllocateArray(P_, int64_t{degree + 1} * (degree + 2) / 2, 0.0, "ZepPPM");
      // Row j holds j coefficients from slot 1 + j(j - 1) / 2 on, so row 3 fills slots 4 to 6.
      for (int32_t j = 1; j <= degree + 1; ++j)
        unit.readUnformatted({std::span<double>(P_.data() + 1 + int64_t{j - 1} * j / 2, ix(j))});
      degree_ = degree;
    }
    std::vector<double> B(ix(int64_t{n_} * c_));
    unit.readUnformatted({std::span<double>(B)});
    const auto b = [&](int32_t p, int32_t j) { return B[ix(p - 1 + int64_t{j - 1} * n_)]; };
    AllocateArray(A_, int64_t{c_} * dsgn.nvaria, 0.0, "ZepPPM");
    // Each column is projected on its own, which holds only because the columns are orthogonal
    // under W_. For weights 1 and 1, a column -1, 1 and means 3 and 7, s is 2 and the sum 4, so
    // the coefficient is 2; with 5 from a constant column of ones the fitted values are 3 and 7.
    for (int32_t j = 1; j <= c_; ++j) {
      double s = 0;
      for (int32_t p = 1; p <= n_; ++p) s += b(p, j) * b(p, j) * W_[ix(p)];
      for (int32_t v = 1; v <= dsgn.nvaria; ++v) {
        double sum = 0;
        for (int32_t p = 1; p <= n_; ++p) sum += b(p, j) * W_[ix(p)] * T(p, meanColumn(v));
        A_[ix(j + int64_t{v - 1} * c_)] = s > 0 ? sum / s : 0.0;
      }
    }
    for (int32_t v = 1; v <= dsgn.nvaria; ++v)
      for (int32_t p = 1; p <= n_; ++p) {
        double sum = 0;
        for (int32_t j = 1; j <= c_; ++j) sum += b(p, j) * A_[ix(j + int64_t{v - 1} * c_)];
        T(p, meanColumn(v) + 1) = empty_[ix(p)] ? 0.0 : sum;
      }
  }

  // The part of every cell, the occasions across, their labels written downwards.
  void table() const {
    const int32_t N = dsgn.noccas;
    int32_t L = 1;
    for (int32_t t = 1; t <= N; ++t) {
      L = std::max(L, static_cast<int32_t>(Trimmed(labt[ix(t)]).size()));
      if (L > 7) break;
    }
    // Digits of the largest part number, which is the width of a cell: 9 parts give 1, 10 parts
    // give 2.
    const int32_t e = static_cast<int32_t>(std::floor(std::log10(static_cast<double>(n_)))) + 1;
    NEWPAG(L + 6, 0);
    Out().record(kMessageStart);
    Out().record(" === PARTITION ===");
    Out().record(" " + std::string(17, '='));
    // Twelve characters go to the row label and its bar. At width 132 with two digits, 60
    // occasions fit across; later ones go to further tables.
    const int32_t across = std::max(1, (lstctl.width - 12) / e);
    for (int32_t first = 1; first <= N; first += across) {
      const int32_t last = std::min(N, first + across - 1), width = (last - first + 1) * e;
      NEWPAG(L + (first == 1 ? 3 : 4), 0);
      if (first > 1) Out().record(kMessageStart);
      for (int32_t r = 0; r < L; ++r) {
        std::string line(12, ' ');
        for (int32_t t = first; t <= last; ++t) {
          const std::string_view label = Trimmed(labt[ix(t)]);
          line += std::string(ix(e - 1), ' ') + (r < static_cast<int32_t>(label.size()) ? label[ix(r)] : ' ');
        }
        Out().record(line);
      }
      const std::string dashes = std::string(11, ' ') + std::string(ix(width + 2), '-');
      Out().record(dashes);
      for (int32_t g = 1; g <= ngroup; ++g) {
        // The two lines are the row itself and the closing dashes, so a full page still ends with
        // a closed table.
        if (lstctl.linesUsed + 2 > lstctl.pageLength) {
          Out().record(dashes);
          NEWPAG(0, 1);
        }
        std::string line = "  " + std::string(labg[ix(g)].data(), 8) + " |";
        for (int32_t t = first; t <= last; ++t) {
          const int32_t p = part[ix(t + int64_t{g - 1} * N)];
          line += p > 0 ? fio::FormatText("(I" + std::to_string(e) + ")", {p}) : std::string(ix(e), ' ');
        }
        Out().record(line + "|");
      }
      Out().record(dashes);
    }
  }

  // The fitted polynomial in powers of the abscissa.
  void coefficients() {
    const int32_t D = fitted_ + 1, V = dsgn.nvaria;
    const auto P = [&](int32_t j, int32_t i) { return P_[ix(int64_t{j - 1} * j / 2 + i)]; };
    const auto A = [&](int32_t j, int32_t v) { return A_[ix(j + int64_t{v - 1} * c_)]; };
    std::vector<double> table(ix(int64_t{D} * V));
    std::string degrees;
    for (int32_t i = 1; i <= D; ++i) {
      degrees += fio::FormatText(engineLanguage == EngineLanguage::French ? "('degr\xe9',I3)" : "('degr.',I3)", {i - 1});
      for (int32_t v = 1; v <= V; ++v) {
        double sum = 0;
        if (std::abs(kind_) < 2) {
          // Apart from the constant a single degree is fitted here, so the last row of the
          // triangle takes the last coefficient and the constant's joins power 0.
          sum = P(D, i) * A(c_, v) + (i == 1 ? A(1, v) : 0.0);
        } else {
          // Row j has no power above j - 1, so the rows before i add nothing.
          for (int32_t j = i; j <= D; ++j) sum += P(j, i) * A(j, v);
        }
        table[ix(i - 1 + int64_t{v - 1} * D)] = sum;
      }
    }
    NEWPAG(6, 0);
    Out().record(kMessageStart);
    Out().record(Tr({" Coefficients du polyn\xf4me ajust\xe9", " Coefficients of adjusted polynomial"}));
    Out().record(" " + std::string(engineLanguage == EngineLanguage::French ? 31 : 35, '='));
    PrtMRC(lstunt, 1, table.data(), D, D, V, degrees.data(), nomv[1].data(), 8, 8);
  }

  int32_t n_, kind_, c_;
  // Borrowed from the caller and read from index 1, like the group numbers.
  const double* wg_;
  const double* wo_;
  int32_t fitted_ = 0, degree_ = 0;
  std::vector<double> W_, T_, A_, P_;  // 1-based
  std::vector<bool> empty_;
  std::string rowLabels_, partLabels_;
};

}  // namespace

void ZepPPM(const FormulaWork& work, const double* wgrp, const double* wocc) { Partition(work, wgrp, wocc).run(); }

}  // namespace tarvo
