// The test without pooled covariances, the effect's root mean square and the
// statements on the true effect.
#include "engine/analyses/effect_statements.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/listing_pages.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"
#include "engine/numlib/probability/inversion.h"
#include "engine/numlib/probability/noncentral_beta.h"
#include "engine/numlib/probability/statement_callbacks.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Sizes and offsets are formed in 64 bits before this conversion, so products such as R * L do not
// wrap in 32.
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
// Element (i, j) from 1 of a packed symmetric matrix, either triangle.
std::size_t packed(int64_t i, int64_t j) { return i >= j ? ix(i * (i - 1) / 2 + j - 1) : ix(j * (j - 1) / 2 + i - 1); }

// Work storage of HetTst, kept between calls.
std::vector<double> O, M, V, W;

}  // namespace

// Builds V = O' M O, the covariance of the contrasts when each group keeps its own matrix, and the
// quadratic form Q = y' V^-1 y. Q is then treated as having mean S and variance var, which fixes
// df2 and the factor that turns Q into F. The number of used groups and the packed stride come
// from cmpst, so they must agree with grp and scp.
void HetTst(int32_t s, int32_t g, double S, int32_t K, const double* y, const double* scp, const double* coef,
            const double* n, const int32_t* grp, double& F, double& df2, int32_t& err) {
  err = 0;
  F = df2 = 0;
  const int32_t G = cmpst.ngused, L = s * g, R = G * g;
  // O is R x L by columns. The row of variable k in group j meets the column of variable k in
  // contrast f, so each coefficient fills the diagonal of a g x g block and the other entries keep
  // this zero.
  O.assign(ix(int64_t{R} * L), 0.0);
  M.assign(ix(int64_t{R} * (R + 1) / 2), 0.0);
  V.assign(ix(int64_t{L} * (L + 1) / 2), 0.0);
  W.assign(M.size(), 0.0);
  // The g x g block of group j's matrix for variables K .. K + g - 1.
  const auto Sj = [&](int32_t j, int32_t f, int32_t e) {
    // Here j is the position among the used groups, which is how scp is laid out, whereas size
    // goes through grp to the real group number.
    return scp[int64_t{j - 1} * cmpst.ndimpk + static_cast<int64_t>(packed(K + f - 1, K + e - 1))];
  };
  const auto size = [&](int32_t j) { return n[grp[j - 1] - 1]; };
  for (int32_t j = 1; j <= G; ++j) {
    for (int32_t f = 1; f <= s; ++f)
      for (int32_t k = 1; k <= g; ++k)
        O[ix(int64_t{(j - 1) * g + k - 1} + int64_t{(f - 1) * g + k - 1} * R)] =
            coef[ix(grp[j - 1] - 1 + int64_t{f - 1} * ngroup)];
    // M is block diagonal, one block per group, and only lower triangles are written because
    // packed() serves both. nu has to exceed 4: nu - 2 divides here, and (nu - 2)(nu - 3) - 2
    // divides in D, which at nu = 4 is 2 * 1 - 2 = 0.
    const double nj = size(j), nu = nj - g;
    for (int32_t f = 1; f <= g; ++f)
      for (int32_t e = 1; e <= f; ++e) M[packed((j - 1) * g + f, (j - 1) * g + e)] = Sj(j, f, e) / (nj * (nu - 2));
  }
  ProdAtSA(O.data(), M.data(), V.data(), R, L);
  int32_t info = 0;
  // V is inverted in place; both W and Q below use the inverse.
  InvSym(V.data(), L, info);
  if (info != 0) {
    const PagedListing out(lstunt, 0);
    out.write(Tr({"(11X,'*** Inversion de matrice impossible (code',I5,').'/15X,'Pas de test.')",
                  "(11X,'*** Matrix inversion is impossible (code',I5,').'/15X,'No test.')"}),
              {info});
    err = info;
    return;
  }
  // W = O V^-1 O' carries the inverse back to group and variable coordinates, where the moments of
  // Q are summed. M must survive until then, since Mb reads it again.
  ProdASAt(O.data(), V.data(), W.data(), R, L);
  double Q = 0;
  ProdAtSA(y, V.data(), &Q, L, 1);

  // Blocks of W and M between groups i and l, variables f and e.
  const auto Wb = [&](int32_t i, int32_t l, int32_t f, int32_t e) { return W[packed((i - 1) * g + f, (l - 1) * g + e)]; };
  const auto Mb = [&](int32_t j, int32_t f, int32_t e) { return M[packed((j - 1) * g + f, (j - 1) * g + e)]; };
  double D = 0, C = 0;
  for (int32_t j = 1; j <= G; ++j) {
    const double nj = size(j), nu = nj - g;
    // T runs over four variable indices and gives the share of one group alone in the second
    // moment of Q.
    double T = 0;
    for (int32_t f = 1; f <= g; ++f)
      for (int32_t e = 1; e <= g; ++e)
        for (int32_t t = 1; t <= g; ++t)
          for (int32_t u = 1; u <= g; ++u)
            T += (Wb(j, j, f, e) * Wb(j, j, t, u) + 2 * Wb(j, j, f, t) * Wb(j, j, e, u)) *
                 ((nu - 2) * (nu - 3) * Sj(j, f, e) * Sj(j, t, u) +
                  (nu - 2) * (Sj(j, f, t) * Sj(j, e, u) + Sj(j, e, t) * Sj(j, f, u)));
    D += T / (nj * nj * (nu - 2) * (nu - 2) * ((nu - 2) * (nu - 3) - 2));
    // Pairs of different groups are visited once, with l > j; var counts C twice to stand for both
    // orders.
    for (int32_t l = j + 1; l <= G; ++l)
      for (int32_t f = 1; f <= g; ++f)
        for (int32_t e = 1; e <= g; ++e)
          for (int32_t t = 1; t <= g; ++t)
            for (int32_t u = 1; u <= g; ++u)
              C += (Wb(j, j, f, e) * Wb(l, l, t, u) + 2 * Wb(j, l, f, t) * Wb(j, l, e, u)) * Mb(j, f, e) * Mb(l, t, u);
  }
  const double var = 2 * C + D - S * S;
  // Positive only when var exceeds 2S, the variance of a chi-square on S degrees of freedom.
  // Otherwise no finite df2 fits, and F and df2 keep the zeros set on entry.
  const double excess = S * var - 2 * S * S;
  if (excess > 0) {
    // Matches Q to a multiple of an F variable on S and df2 degrees of freedom having mean S and
    // variance var. With S = 1 and var = 3, excess = 1, df2 = 2 * (1 * 4 / 1 + 1) = 10 and F = 10Q
    // / 8.
    df2 = 2 * (S * (S * S + var) / excess + 1);
    F = df2 * Q / (S * (df2 - 2));
  }
}

// Averages over the block: l is the mean square of the effect per row and column, g the mean error
// variance, h = g * q that of the effect. One column (3, 4) with metric 0 gives l = 25 / 2; with g
// = 2 and q = 0.5, h = 1 and ratio = 12.5.
void EffRms(int32_t metric, double q, const double* S, const double* E, const double* A, int32_t k, int32_t p,
            int32_t c, double& rms, double& sd, double& ratio, double& se) {
  double trace = 0, ss = 0;
  // Columns are numbered from 1 through the whole of A and E: k = 2 with c = 3 takes columns 4 to
  // 6.
  for (int32_t i = c * (k - 1) + 1; i <= c * k; ++i) {
    trace += E[packed(i, i)];
    const double* a = A + int64_t{i - 1} * p;
    for (int32_t r = 1; r <= p; ++r) {
      if (metric == 0) {
        ss += a[r - 1] * a[r - 1];
        continue;
      }
      for (int32_t t = 1; t <= p; ++t) ss += a[r - 1] * S[packed(r, t)] * a[t - 1];
    }
  }
  const double g = trace / c, h = g * q, l = ss / (static_cast<double>(p) * c);
  if (h > 0) {
    ratio = l / h;
    sd = std::sqrt(g);
    se = std::sqrt(h);
  } else {
    // When h is not above zero nothing is divided and no root is taken; sd and se receive g and h
    // as they are.
    ratio = 0;
    sd = g;
    se = h;
  }
  rms = std::sqrt(l);
}

namespace {

// Upper end of the quantile searches, and the bound printed where a quantile is not above zero and
// cannot divide.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr std::string_view kLess = " < ", kMore = " > ";

// The lines of EffStm, each counted on the listing.
struct Statements {
  PagedListing out{lstunt, 0};
  bool fr = engineLanguage == EngineLanguage::French;

  // Returns an edit descriptor fitted to v, not the number itself: callers splice it into the
  // format and pass v again among the values.
  static std::string value(double v) { return EDITFE(10, -6, v, 1e-30); }
  std::string_view signedLabel() const { return fr ? " effet vrai " : " true effect "; }
  std::string_view absoluteLabel() const { return fr ? "|effet vrai|" : "|true effect|"; }

  void precision(int32_t c, double v, double p, std::string_view mark) const {
    out.write("(" + std::to_string(c) + "X,A," + value(v) + ",A,F7.4,A)",
              {fr ? "Pr(|effet vrai - effet obs| < " : "Pr(|true effect - obs effect| < ", v, ") =", p, mark});
  }
  void question(int32_t c, bool negligible, std::string_view label, std::string_view comparator, double v, double p,
                std::string_view mark) const {
    const std::string_view q = negligible ? (fr ? "n\xe9gligeable ?" : "negligible ?") : (fr ? "notable     ?" : "notable    ?");
    out.write("(" + std::to_string(c) + "X,A,2X,A,A,A," + value(v) + ",A,F7.4,A)",
              {q, "Pr(", label, comparator, v, ") =", p, mark});
  }
  void interval(int32_t c, double lo, std::string_view label, double hi, double p, std::string_view mark) const {
    out.write("(" + std::to_string(c) + "X,A," + value(lo) + ",3A," + value(hi) + ",A,F7.4,A)",
              {"Pr(", lo, kLess, label, kLess, hi, ") =", p, mark});
  }
  void error(std::string_view label, int32_t code) const {
    out.write("(16X,2A,A)", {"* ", label, MessagesCalcul(code, !fr)});
  }
  std::string_view precisionError() const { return fr ? "Ecart|effetvrai-obs|: " : "|true-obs| deviation: "; }
  std::string_view negligibleError() const { return fr ? "Effet n\xe9gligeable   : " : "Negligible effect   : "; }
  std::string_view notableError() const { return fr ? "Effet notable       : " : "Notable effect      : "; }
};

// Blank by default, " a" when this one computation was approximate, " A" when the caller declares
// all of them so.
constexpr std::string_view kMarks[] = {"  ", " a", " A"};
constexpr int32_t kApproximation = 5;  // the code of "approximation impossible"

}  // namespace

// With ncomp > 0 only the chi-square route runs; otherwise the precision, negligible and notable
// statements follow, then the standard deviation. A failed computation prints its message in place
// of its own statement, and the next statements are still attempted.
void EffStm(double gamma, double d, double s, double sdobs, double a, double nu, int32_t signed_, int32_t sdflag,
            int32_t approx, int32_t ncomp, double limit) {
  const Statements st;
  const bool fr = st.fr;
  // Inversions get a tenth of the iteration limit that direct distribution calls receive.
  const int32_t steps = zepitm / 10;
  // In both forms b * sqrt(lambda) equals |d|. Unsigned, with d = 3, s = 1.5 and a = 4, b = 0.75
  // and lambda = 16, so 0.75 * 4 = 3. This is why b * sqrt(R) turns a quantile R into an effect.
  const double b = signed_ == 1 ? s : s / std::sqrt(a);
  const double lambda = signed_ == 1 ? (d / s) * (d / s) : a * (d / s) * (d / s);
  const auto mark = [approx](bool large) { return kMarks[approx == 1 ? 2 : large ? 1 : 0]; };
  // Shared by the helpers below, which overwrite them, so ierr and flag have to be read before the
  // next call.
  int32_t flag = 0, ierr = 0;
  const auto inverse = [&](double p, double a1, double l) {
    flag = ierr = 0;
    return NcbInv(p, a1, nu, l, zeptol, steps, flag, ierr);
  };
  const auto distribution = [&](double x, double a1, double l) {
    flag = ierr = 0;
    return NcbDis(x, a1, nu, l, zeptol, zepitm, flag, ierr);
  };
  // The degrees of freedom must be in dispar[0] before the call. The search starts from the
  // chi-square's mean and steps by its standard deviation, sqrt(2 * start).
  const auto chiQuantile = [&](double p, double start) {
    ierr = 0;
    return InvDis(ChiFun, p, 1, 0, 0.0, kLargest, start, std::sqrt(2 * start), zeptol, steps, ierr);
  };

  if (ncomp > 0) {
    const double A = a * ncomp;
    dispar[0] = A;
    const double R = chiQuantile(gamma, A);
    const bool large = A > 1000;
    if (ierr != 0)
      st.error(st.precisionError(), ierr);
    else if (R < 0)
      st.error(st.precisionError(), kApproximation);
    else
      st.precision(fr ? 19 : 17, s * std::sqrt(R / A), gamma, mark(large));
    // With several components only the precision statement is made; the two below need a single
    // one.
    if (ncomp > 1) return;
    dispar[0] = a;
    dispar[1] = nu;
    dispar[2] = lambda;
    // U + 1 and step are the mean and standard deviation of a noncentral chi-square on a, divided
    // by a, whose noncentrality is lambda times an independent chi-square on nu over nu. They only
    // place the start of the search.
    const double U = lambda / a;
    const double step = std::sqrt(2 / a * (lambda / nu * U + 2 * U + 1));
    for (const bool negligible : {true, false}) {
      ierr = 0;
      // The true effect lies below the gamma quantile, or above the 1 - gamma quantile, with
      // probability gamma in both cases.
      const double r = InvDis(NccFun, negligible ? gamma : 1 - gamma, 1, 0, 0.0, kLargest, U + 1, step, zeptol, steps, ierr);
      const std::string_view label = negligible ? st.negligibleError() : st.notableError();
      if (ierr != 0)
        st.error(label, ierr);
      else if (r < 0)
        st.error(label, kApproximation);
      else
        st.question(16, negligible, st.absoluteLabel(), negligible ? kLess : kMore, s * std::sqrt(r), gamma,
                    mark(large));
    }
    return;
  }

  const int32_t wide = signed_ == 1 ? 0 : 8;
  if (gamma > 0) {
    // Zero noncentrality: R concerns the distance between true and observed effect, hence an
    // interval symmetric about d.
    const double R = inverse(gamma, a, 0);
    if (ierr != 0) {
      st.error(st.precisionError(), ierr);
    } else {
      const double e = b * std::sqrt(R);
      if (signed_ == 1)
        st.interval((fr ? 18 : 17) + wide, d - e, st.signedLabel(), d + e, gamma, mark(flag != 0));
      else
        st.precision((fr ? 19 : 17) + wide, e, gamma, mark(flag != 0));
    }
  }
  const int32_t column = 16 + wide;
  // Negligible.
  if (popts.limfl == 1) {
    // With limfl the limit is given and its probability computed; without it gamma is given and
    // the limit is found.
    const double P = distribution((limit / b) * (limit / b), a, lambda);
    if (ierr != 0)
      st.error(st.negligibleError(), ierr);
    else
      st.question(column, true, st.absoluteLabel(), kLess, std::fabs(limit), P, mark(flag != 0));
  } else {
    const double R = inverse(gamma, a, lambda);
    if (ierr != 0)
      st.error(st.negligibleError(), ierr);
    else
      st.question(column, true, st.absoluteLabel(), kLess, b * std::sqrt(R), gamma, mark(flag != 0));
  }
  // Notable.
  if (signed_ == 1 && popts.limfl == 1) {
    // One tail: half of what lies outside the interval centred on d that reaches limit.
    const double t = (1 - distribution(((limit - d) / b) * ((limit - d) / b), 1, 0)) / 2;
    const bool more = d > 0 || (d == 0 && limit >= 0);
    // When limit lies past d in the stated direction the answer is the tail t, otherwise 1 - t.
    // For d = 2, limit = 3 gives Pr(> 3) = t and limit = 1 gives 1 - t.
    const bool beyond = more ? limit >= d : limit < d;
    if (ierr != 0)
      st.error(st.notableError(), ierr);
    else
      st.question(column, false, st.signedLabel(), more ? kMore : kLess, limit, d == 0 || beyond ? t : 1 - t,
                  mark(flag != 0));
  } else if (signed_ == 1) {
    // Turns a one-sided guarantee into a central one. For gamma = 0.9 the central part is 0.8, and
    // its end nearer zero than d is passed with probability 0.8 + 0.1; y = -1 picks that side, y =
    // 1 the far one when gamma is at most 0.5.
    const double R = inverse(std::fabs(1 - 2 * gamma), 1, 0);
    const double y = gamma <= 0.5 ? 1 : -1, sigma = d >= 0 ? 1 : -1;
    if (ierr != 0)
      st.error(st.notableError(), ierr);
    else
      st.question(column, false, st.signedLabel(), d >= 0 ? kMore : kLess, d + sigma * y * b * std::sqrt(R), gamma,
                  mark(flag != 0));
  } else if (popts.limfl == 1) {
    const double P = 1 - distribution((limit / b) * (limit / b), a, lambda);
    if (ierr != 0)
      st.error(st.notableError(), ierr);
    else
      st.question(column, false, st.absoluteLabel(), kMore, std::fabs(limit), P, mark(flag != 0));
  } else {
    const double R = inverse(1 - gamma, a, lambda);
    if (ierr != 0)
      st.error(st.notableError(), ierr);
    else
      st.question(column, false, st.absoluteLabel(), kMore, b * std::sqrt(R), gamma, mark(flag != 0));
  }
  // The standard deviation and its interval.
  if (sdflag != 1 || gamma <= 0) return;
  st.out.write("(8X,A,' =',G14.7)", {fr ? " \xe9" "cart-type " : "std deviation", sdobs});
  dispar[0] = nu;
  const double R1 = chiQuantile((1 + gamma) / 2, nu);
  // The second call clears ierr, so the first code is saved here.
  int32_t failed = ierr;
  const double R2 = chiQuantile((1 - gamma) / 2, nu);
  if (failed == 0) failed = ierr;
  if (failed != 0) {
    st.error(fr ? " \xe9" "cart-type : " : "std deviation: ", failed);
    return;
  }
  // The upper quantile divides to give the lower bound: gamma = 0.9 uses the 0.95 quantile for lo
  // and the 0.05 one for hi.
  const double lo = R1 > 0 ? sdobs * std::sqrt(nu / R1) : kLargest;
  const double hi = R2 > 0 ? sdobs * std::sqrt(nu / R2) : kLargest;
  st.interval((fr ? 18 : 17) + wide, lo, fr ? " \xe9" "cart-type " : "std deviation", hi, gamma,
              kMarks[nu > 1000 ? 1 : 0]);
}

}  // namespace tarvo
