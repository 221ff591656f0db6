// The discriminant analysis of a product comparison: the eigen analysis that
// the whole-block multivariate test left on the discriminant unit turned into
// discriminant variables (their coefficients on the measures, correlations
// with the derived variables, coefficients on the groups, group means and
// effect, within-group covariances and the table of eigenvalues), and the
// reduced protocol of every subject's scores.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_driver.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/basic_statistics.h"
#include "engine/analyses/derived_protocol.h"
#include "engine/analyses/description_codes.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Turns the eigen analysis stored on the discriminant unit into listing tables and scores. ZepDis
// builds a Discriminant and calls run, which reads the unit's records in their stored order,
// checks them, and derives coefficients that the later steps reuse. Subject scores are written by
// ZepScr from the calibrated coefficients. Group means left in a_.zbar are needed again by the
// eigenvalue table, which comes last. Matrices are stored by columns, symmetric ones packed, and a
// nonzero return value tells that the analysis stopped early.
constexpr int32_t kSubjectUnit = 2;

// Index arithmetic is done in 64 bits by the callers and converted only here, so products of
// dimensions don't overflow 32 bits.
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
PagedListing Out() { return PagedListing(lstunt, 0); }

// Room for n lines: an empty line on the same page, the title and an empty
// line on a new one (no title in interactive mode or when told so).
void Check(int32_t n, bool title = true) {
  if (!PageCheck(n, title ? PageTitle::NotInteractive : PageTitle::None)) {
    // Same page: a blank line separates the table from what precedes it. On a new page the blank
    // line is written only after a title.
    Out().record(kMessageStart);
  } else if (title && interm == 0) {
    Out().record(kMessageStart);
  }
}

void Title(std::string_view text) {
  Out().record(" " + std::string(text));
  Out().record(" " + std::string(text.size(), '='));
}

std::string_view DiscriminantTitle() { return Tr({"Variables Discriminantes: ", "Discriminant Variables: "}); }

// A failure: its lines on the listing, then in the log.
void Failure(const std::vector<std::string>& lines) {
  // The same lines go to both places, but the log gets the message start in front of them.
  for (const std::string& line : lines) Out().record(line);
  std::vector<std::string> logged{std::string(kMessageStart)};
  logged.insert(logged.end(), lines.begin(), lines.end());
  LogError(logged);
}

std::string Indented(std::string_view text) { return std::string(22, ' ') + std::string(text); }

void ProblemIn(std::string_view what, int32_t code) {
  Failure({Indented(fio::FormatText("(3A,I5,A)", {Tr({"*** Probl\xe8me dans ", "*** Problem in "}), what, " (code", code, ")."})),
           Indented(Tr({"==> Proc\xe9" "dure interrompue.", "==> Procedure was aborted."}))});
}

// The reduced protocol: each subject of a used group scored on the
// discriminant variables (coef nmesur x nk). Written on the derived unit, or
// saved, with a copy on the derived unit when it is open for the listing.
int32_t ZepScr(int32_t derivedUnit, const double* coef, int32_t nk, int32_t subjects) {
  auto& records = fio::units()[kSubjectUnit];
  // The subjects' records are read from the beginning, so the unit must already hold at least
  // `subjects` of them.
  records.rewind();
  const bool save = popts.psave != 0;
  const bool copy = derivedUnit > 0 && fio::units().isOpen(derivedUnit);
  if (copy) fio::units()[derivedUnit].rewind();
  std::vector<double> factors(ix(dsgn.ngfac1)), x(ix(dsgn.nmesur)), scores(ix(nk));
  char label[8];
  int32_t count = 0;
  bool saving = save;
  for (int32_t s = 0; s < subjects; ++s) {
    int number = 0, index = 0;
    double f = 0;
    // The list must follow the layout of the stored record. It is read even for a subject that is
    // then skipped, since reading is what moves to the next record.
    records.readUnformatted({number, std::span<char>(label, 8), f, index, std::span<double>(factors), std::span<double>(x)});
    const int32_t g = gnum[ix(index)];
    // Only groups with a positive gsup take part; the others are neither scored nor counted.
    if (gsup[ix(g)] <= 0) continue;
    for (int32_t k = 0; k < nk; ++k) {
      double sum = 0;
      // Column k of coef starts at k * nmesur: with 3 measures, measure j = 2 of variable k = 1
      // uses coef[5].
      for (int32_t j = 0; j < dsgn.nmesur; ++j) sum += x[ix(j)] * coef[ix(j + int64_t{k} * dsgn.nmesur)];
      scores[ix(k)] = sum;
    }
    // Once a save fails, no further save is tried, but the copy on the derived unit and the count
    // go on to the last subject.
    if (save && saving) saving = SaveDerivedRecord({std::string_view(label, 8), f, 0.0, g, factors, scores});
    if (copy)
      fio::units()[derivedUnit].writeUnformatted({std::string_view(label, 8), f, 0.0, g, std::span<const double>(factors),
                                                  std::span<const double>(scores)});
    ++count;
  }
  return count;
}

// One discriminant analysis over the comparison's shared state. It holds a reference, so the
// ComparisonAnalysis must outlive it, and it stores results in that object: the labels, the group
// means and the number of records.
class Discriminant {
 public:
  explicit Discriminant(ComparisonAnalysis& a) : a_(a), nk_(cmpst.nkroot), ndim_(cmpst.ndim) {}

  int32_t run() {
    // Cleared first, so that an early return leaves no count from an earlier comparison.
    a_.st.records = 0;
    Check(12);
    const std::string indent(15, ' ');
    Out().record(indent + std::string(31, '*'));
    Out().record(indent + std::string(Tr({"***  ANALYSE DISCRIMINANTE  ***", "***  DISCRIMINANT ANALYSIS  ***"})));
    Out().record(indent + std::string(31, '*'));
    Out().record(kMessageStart);

    auto& unit = fio::units()[a_.discriminantUnit];
    unit.rewind();
    std::vector<double> root(ix(cmpst.ndimpk)), C(ix(int64_t{cmpst.ncgrp} * ndim_)), lambda(ix(nk_)),
        V(ix(int64_t{ndim_} * nk_)), A(V.size());
    // The reading order is fixed: root, C, then either the trace alone (one dimension) or a status
    // record followed by the eigenvalues and the eigenvectors.
    unit.readUnformatted({std::span<double>(root)});
    unit.readUnformatted({std::span<double>(C)});
    double tr = 0;
    if (ndim_ == 1) {
      unit.readUnformatted({tr});
      // With a single dimension there is nothing to diagonalize: the eigenvector is 1, the
      // eigenvalue is the trace, and the calibrated coefficient is the root itself.
      V[0] = 1.0;
      lambda[0] = tr;
      A[0] = root[0];
    } else {
      int32_t p = 0, bound = 0, code = 0;
      double sum = 0;
      unit.readUnformatted({p, bound, code, tr, sum});
      // Tested before the eigenvalues are read, so nothing is computed from a failed
      // diagonalization.
      if (code != 0) {
        ProblemIn(Tr({"Diagonalisation", "Diagonalization"}), code);
        return code;
      }
      // Stops when more variables are asked for than the rank allows, or when the trace and the
      // sum of eigenvalues differ by more than a tolerance relative to the mean eigenvalue: with a
      // trace of 4 in 4 dimensions, by more than 1e-12.
      if (nk_ > bound || std::fabs(tr - sum) > 1e-12 * tr / ndim_) {
        precisionWarning(bound, tr, sum);
        return 1;
      }
      unit.readUnformatted({std::span<double>(lambda)});
      unit.readUnformatted({std::span<double>(V)});
      // A is the packed symmetric root times V. V gives the standardized coefficients, A the
      // calibrated ones.
      ProdSA(root.data(), V.data(), A.data(), ndim_, nk_);
    }
    // The same tolerance serves in the eigenvalue table as the limit below which a value counts as
    // zero.
    const double t = 1e-12 * tr / ndim_;
    // Must run before the tables, which take pointers into the label strings filled here.
    labels();

    const std::string& disc = a_.eign;
    std::vector<double> onMeasures(ix(int64_t{dsgn.nmesur} * nk_));
    // w is used from element 1, hence the + 1. The product carries coefficients on the derived
    // variables back to the original measures.
    ProdBlk(w.data() + 1, V.data(), onMeasures.data(), dsgn.ndepen, dsgn.noccas, cmpst.ncocc, nk_);
    Title(std::string(DiscriminantTitle()) +
          std::string(Tr({"Coefficients de d\xe9rivation Standardis\xe9s", "Standardized Coefficients of derivation"})));
    PrtMRC(lstunt, 1, onMeasures.data(), dsgn.nmesur, dsgn.nmesur, nk_, measures_.data(), disc.data(), 8, 8);
    // Overwrites the standardized coefficients with the calibrated ones. The scores below are
    // computed from what is left here, so this order matters.
    ProdBlk(w.data() + 1, A.data(), onMeasures.data(), dsgn.ndepen, dsgn.noccas, cmpst.ncocc, nk_);
    Check(6);
    Title(std::string(DiscriminantTitle()) +
          std::string(Tr({"Coefficients de d\xe9rivation Calibr\xe9s", "Calibrated Coefficients of derivation"})));
    PrtMRC(lstunt, 1, onMeasures.data(), dsgn.nmesur, dsgn.nmesur, nk_, measures_.data(), disc.data(), 8, 8);
    if (popts.psave != 0 || popts.protfl != 0) a_.st.records = ZepScr(a_.derivedUnit, onMeasures.data(), nk_, pbrec.ngarde);

    correlations(A);
    std::vector<double> groups(ix(int64_t{ngroup} * nk_));
    if (cmpst.ncgrp == 1) {
      // With one group contrast its coefficients in v are used as they are, and no eigenvectors
      // are needed.
      std::copy_n(v.begin() + 1, ngroup, groups.begin());
    } else if (const int32_t code = groupCoefficients(C, lambda, groups); code != 0) {
      return code;
    }
    // The coefficients of the used groups, in group order.
    const int32_t G = cmpst.ngused;
    // Squeezes out the unused groups, so that the columns match zbar. With groups 1 and 3 used out
    // of 3, column k = 1 takes groups[3] and groups[5] into used[2] and used[3].
    std::vector<double> used(ix(int64_t{G} * nk_));
    for (int32_t k = 0; k < nk_; ++k) {
      int32_t j = 0;
      for (int32_t g = 1; g <= ngroup; ++g)
        if (gsup[ix(g)] > 0) used[ix(j++ + int64_t{k} * G)] = groups[ix(g - 1 + int64_t{k} * ngroup)];
    }
    // Means of the discriminant variables, nk_ rows by G columns. They are computed even when no
    // statistics are printed, because eigenTable may read them.
    ProdAtB(A.data(), a_.st.ybar.data(), a_.zbar.data(), ndim_, nk_, G);
    if (description.stat != 0) {
      if (description.gstat != 0) {
        Check(6);
        Title(Tr({"Moyennes par groupe", "Group means"}));
        ZepTab(lstunt, 1, disc.data(), a_.zbar.data(), nk_, G, nk_, labg[1].data(), a_.supg.data() + 1, 8, 8);
      }
      std::vector<double> effect(ix(int64_t{nk_} * nk_));
      // Each entry sums, over the used groups, a mean times a group coefficient, which gives an
      // nk_ x nk_ matrix.
      ProdAB(a_.zbar.data(), used.data(), effect.data(), nk_, G, nk_);
      Check(4);
      Title(Tr({"Effet", "Effect"}));
      PrtMRC(lstunt, 1, effect.data(), nk_, nk_, nk_, disc.data(), disc.data(), 8, 8);
    }
    if (description.correl != 0 || description.covar != 0) {
      // Packed storage of a symmetric matrix: 3 variables take 6 values.
      std::vector<double> within(ix(int64_t{nk_} * (nk_ + 1) / 2));
      ProdAtSA(A.data(), a_.st.ys2.data(), within.data(), ndim_, nk_);
      const std::string title(Tr({"Covariances moyennes (intra)", "Covariances (within average)"}));
      PrtSym(lstunt, 1, within.data(), nk_, disc.data(), 0, title.data(), 28, 8, 28);
    }
    // Comes last because it rescales lambda in place.
    eigenTable(lambda, tr, t);
    return 0;
  }

 private:
  void precisionWarning(int32_t bound, double tr, double sum) const {
    Failure({Indented(fio::FormatText("(A,I4)", {Tr({"*** Attention. Le rang de la matrice est au plus",
                                                     "*** Warning. The rank of the matrix is at most"}),
                                                 bound})),
             Indented(fio::FormatText("(A,I4,A)", {Tr({"    et", "    whereas"}), nk_,
                                                   Tr({" valeurs propres ont \xe9t\xe9 trouv\xe9" "es...",
                                                       " eigen values were extracted..."})})),
             Indented(fio::FormatText("(A,G14.7,A,G14.7)",
                                      {"    Trace:", tr, Tr({" Trace calcul\xe9" "e:", " Calculated trace:"}), sum})),
             Indented(Tr({"    Donc probl\xe8me de pr\xe9" "cision num\xe9rique.", "    So there is a numerical accuracy problem."})),
             Indented(Tr({"    => Stop.", "    => Execution stopped."}))});
  }

  // "#  1    ", the measures' and the derived variables' labels.
  void labels() {
    a_.eign.clear();
    // A label is 8 characters wide, the width the printing routines are given: "#", three digits
    // and four blanks, as in "# 12    ".
    for (int32_t k = 1; k <= nk_; ++k) a_.eign += fio::FormatText("('#',I3,'    ')", {k});
    const int32_t T = dsgn.noccas;
    measures_.clear();
    for (int32_t i = 1; i <= dsgn.ndepen; ++i)
      for (int32_t t = 1; t <= T; ++t) {
        // One label for each variable and occasion, with occasions running fastest. A single
        // occasion shows the variable's name and a single variable the occasion's label; otherwise
        // the name stands at occasion 1 and later ones read like "...o002 ".
        if (T == 1)
          measures_.append(nomv[ix(i)].data(), 8);
        else if (dsgn.ndepen == 1)
          measures_.append(labt[ix(t)].data(), 8);
        else if (t == 1)
          measures_.append(nomv[ix(i)].data(), 8);
        else
          measures_ += fio::FormatText("('...o',I3.3,' ')", {t});
      }
  }

  void correlations(const std::vector<double>& A) const {
    std::vector<double> R(A.size());
    const double* ys2 = a_.st.ys2.data();
    ProdSA(ys2, A.data(), R.data(), ndim_, nk_);
    for (int32_t i = 1; i <= ndim_; ++i) {
      // The diagonal of the packed matrix: row 3 is at index 5. A slightly negative value from
      // rounding is taken as zero before the root.
      const double s = std::sqrt(std::max(0.0, ys2[ix(int64_t{i} * (i + 1) / 2 - 1)]));
      for (int32_t k = 0; k < nk_; ++k) {
        double& r = R[ix(i - 1 + int64_t{k} * ndim_)];
        // R holds the products of the covariance matrix with A, so only the derived variable's
        // deviation is divided out. A variable without variance gets 9, a value no correlation can
        // take.
        r = s > 0 ? r / s : 9.0;
      }
    }
    Check(6);
    Title(std::string(DiscriminantTitle()) + std::string(Tr({"Corr\xe9lations avec les Variables", "Correlations with Variables"})));
    PrtMRC(lstunt, 1, R.data(), ndim_, ndim_, nk_, a_.derivedLabels.data(), a_.eign.data(), 8, 8);
  }

  // The groups' coefficients v U, U the eigenvectors of C C'; the VecPro code.
  int32_t groupCoefficients(const std::vector<double>& C, const std::vector<double>& lambda, std::vector<double>& groups) const {
    const int32_t s = cmpst.ncgrp;
    // G has the packed size for s contrasts. The work arrays keep at least one element so that
    // their pointers stay usable.
    std::vector<double> G(ix(int64_t{s} * (s + 1) / 2)), U(ix(int64_t{s} * nk_)),
        work(ix(std::max<int64_t>(int64_t{s} * (s - 1) / 2, 1)));
    std::vector<int32_t> pivots(ix(std::max(s - 1, 1)));
    for (int32_t j = 1; j <= s; ++j)
      for (int32_t i = 1; i <= j; ++i) {
        // Entry (i, j) of C C', upper triangle packed by columns: (1, 2) goes to index 1 and (2,
        // 2) to index 2.
        double sum = 0;
        for (int32_t c = 0; c < ndim_; ++c) sum += C[ix(i - 1 + int64_t{c} * s)] * C[ix(j - 1 + int64_t{c} * s)];
        G[ix(i + int64_t{j} * (j - 1) / 2 - 1)] = sum;
      }
    int32_t info = 0;
    // The eigenvalues are already known from the unit, so only the vectors U are asked for.
    VecPro(s, nk_, G.data(), lambda.data(), U.data(), work.data(), pivots.data(), info);
    if (info != 0) {
      NEWPAG(2, 0);
      ProblemIn(Tr({"Vecteurs Propres", "Eigen Vectors"}), info);
      return info;
    }
    // Goes from the contrasts back to the groups: v (ngroup x s) times U (s x nk_).
    ProdAB(v.data() + 1, U.data(), groups.data(), ngroup, s, nk_);
    Check(6);
    Title(std::string(Tr({"Coefficients de d\xe9rivation", "Coefficients of derivation"})) +
          std::string(Tr({" sur les Groupes", " on Groups"})));
    PrtMRC(lstunt, 1, groups.data(), ngroup, ngroup, nk_, labg[1].data(), a_.eign.data(), 8, 8);
    return 0;
  }

  void eigenTable(std::vector<double>& lambda, double tr, double t) const {
    Check(std::min(nk_, 3) + 4);
    const std::string rule = std::string(10, ' ') + std::string(37, '-');
    Out().record(rule);
    Out().record(std::string(10, ' ') +
                 std::string(Tr({"|val.propre|% trace|%cumul\xe9|corr.can|", "|eigen val.|% trace|%cumul.|can.corr|"})));
    Out().record(rule);
    // Eigenvalues and trace are shown divided by the number of group contrasts. The percentages
    // are unaffected, since both parts carry the same factor.
    const double f = 1.0 / cmpst.ncgrp, trace = f * tr;
    const std::string descriptor = EDITFE(10, -6, trace, t);
    const std::string format = "(1X,A8,' |'," + descriptor + ",2('|',F7.2),'|',A8,'|',A1,'|',25A1)";
    // Without any group difference there is nothing to share out: one "*", 0 %.
    const bool differences = lambda[0] > t && tr > t;
    // Scales the bar so that the first eigenvalue gets 25 stars beyond the one every row has. With
    // values 8 and 2, the rows show 26 and lround(6.25) + 1 = 7 stars.
    const double scale = differences ? 25 / (f * lambda[0]) : 0;
    const DerivationWeights& dw = a_.weights;
    const int32_t G = cmpst.ngused;
    double cumulated = 0;
    PagedListing(lstunt, 1).rows(nk_, 1, [&](int32_t k) {
      std::string correlation(Tr({"ind\xe9" "fini", "undefin."}));
      const double l = lambda[ix(k - 1)];
      // The canonical correlation is computed only when gs is zero; otherwise the column keeps its
      // "undefined" text.
      if (dw.gs == 0) {
        double r2 = 0;
        if (cmpst.ncgrp == G - 1) {
          r2 = l / (dw.gn * dw.q + l);
        } else {
          // Sum of squares between the groups, from their means and sizes. Two groups of 5 with
          // means 1 and 3 give S1 = 20, S2 = 50 and 50 - 400 / 10 = 10.
          double S1 = 0, S2 = 0;
          for (int32_t j = 1; j <= G; ++j) {
            const double n = ag[ix(a_.supg[ix(j)])], z = a_.zbar[ix(k - 1 + int64_t{j - 1} * nk_)];
            S1 += n * z;
            S2 += n * z * z;
          }
          r2 = l / ((S2 - S1 * S1 / cmpst.nsubus) * dw.gn + dw.gn * dw.q);
        }
        correlation = fio::FormatText("(F8.5)", {std::sqrt(r2)});
      }
      const double scaled = f * l;
      // l was read before this overwrite, and the scale and the test for differences were fixed
      // before the loop, so later rows are not disturbed.
      lambda[ix(k - 1)] = scaled;
      cumulated += scaled;
      const int32_t stars = static_cast<int32_t>(std::lround(scale * scaled)) + 1;
      std::vector<fio::Value> row{std::string_view(a_.eign.data() + int64_t{k - 1} * 8, 8), scaled,
                                  differences ? 100 * scaled / trace : 0.0, differences ? 100 * cumulated / trace : 0.0,
                                  std::string_view(correlation)};
      // The format has room for one star in its own column and 25 after it, hence the cap at 26.
      for (int32_t n = 0; n < std::min(stars, 26); ++n) row.emplace_back(std::string_view("*"));
      Out().write(fio::Format(format), row);
    });
    // With one eigenvalue the trace would repeat the row above, so it is left out.
    if (nk_ > 1) {
      Check(2, false);
      Out().record(rule);
      Out().write("(1X,A8,' |'," + descriptor + ",'|')", {"Trace   ", trace});
    }
  }

  ComparisonAnalysis& a_;
  // Number of discriminant variables and of derived variables; they give the shape of most
  // matrices here.
  int32_t nk_, ndim_;
  std::string measures_;
};

}  // namespace

int32_t ZepDis(ComparisonAnalysis& a) { return Discriminant(a).run(); }

}  // namespace tarvo
