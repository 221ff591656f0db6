// The multivariate tests of one block of derived variables: with equal
// within-group covariance matrices, without and, over several occasion
// contrasts, with circularity, and without equal covariance matrices; the
// calibrated effect and its statements, the Bayes-results record, and the
// records of the eigen analysis that the discriminant analysis and the
// covariate adjustment read back. The result code is 0 when the test with
// equal covariance matrices could be made, 9999 when there are fewer
// residual degrees of freedom than derived variables, else the code of the
// inverse square root.
#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/per_comparison_analysis.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/bayes_results.h"
#include "engine/analyses/effect_statements.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/matrix_printing.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/packed_products.h"
#include "engine/numlib/algebra/symmetric_matrix.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
// Entries of a packed triangle, 6 for n = 3; the product is formed in 64 bits.
int64_t Packed(int32_t n) { return int64_t{n} * (n + 1) / 2; }
// Element (i, j) of a packed matrix, from 1.
std::size_t At(int32_t i, int32_t j) {
  // Ordering the indexes lets callers pass them either way: At(2, 3) and At(3, 2) are both 2 + 3 -
  // 1 = 4.
  const int64_t lo = std::min(i, j), hi = std::max(i, j);
  return ix(lo + hi * (hi - 1) / 2 - 1);
}

double Trace(const double* s, int32_t n) {
  double t = 0;
  for (int32_t i = 1; i <= n; ++i) t += s[At(i, i)];
  return t;
}

// Upper tail of the F law with df1 and df2 degrees of freedom at F; -1 when
// it has no value.
double FProbability(double df1, double df2, double F) {
  if (df2 <= 0) return -1;
  int32_t err = 0;
  // The upper tail is one minus the incomplete beta function with parameters df1 / 2 and df2 / 2
  // at df1 F / (df1 F + df2). F = 0 gives the argument 0 and so probability 1.
  const double ratio = BetaIx(df1 * F / (df1 * F + df2), df1 / 2, df2 / 2, err);
  return err != 0 ? -1.0 : 1 - ratio;
}

// The dashes under a column heading: a word, or words one blank apart, as one run.
std::string Dashes(std::string_view heading) {
  std::string line(heading);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The neighbours are looked up in the heading because the line is already partly overwritten.
    // "Rapport F     dl1" becomes one run of 9 dashes, the five blanks, then 3 dashes.
    const bool inside = line[i] == ' ' && i > 0 && i + 1 < line.size() && heading[i - 1] != ' ' && heading[i + 1] != ' ';
    if (line[i] != ' ' || inside) line[i] = '-';
  }
  return line;
}

// Pagination is off in this writer, so its ask() does nothing; pages are requested by calling
// NEWPAG directly before the lines are written.
PagedListing Out() { return PagedListing(lstunt, 0); }

void TooFewSubjects() { Out().write("(15X,A)", {Tr({"Effectif insuffisant. Pas de test.", "Insufficient count. No test."})}); }

void NoInverseSquareRoot(int32_t code) {
  // The literal is split after \xe9 because the next letter, e, is a hexadecimal digit and would
  // be read as part of the escape.
  Out().write("(11X,A,I5,A)", {Tr({"*** Inversion de racine carr\xe9" "e de matrice impossible (code",
                                   "*** Inversion of square root of matrix is impossible (code"}),
                               code, ")."});
  Out().write("(15X,A)", {Tr({"Pas de test.", "No test."})});
}

void EqualityHeading(bool with) {
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string_view word = with ? Tr({"Avec", "With"}) : Tr({"Sans", "Without"});
  Out().write("(15X,2A)", {word, Tr({" \xe9galit\xe9 des variances-covariances intra-groupes",
                                     " homogeneity of within-group variances-covariances"})});
  Out().write("(15X,A)", {fr ? std::string(52, '=') : std::string(57, '=')});
}

void CircularityHeading(bool with) {
  Out().write("(15X,3A)", {"--- ", with ? Tr({"Avec", "With"}) : Tr({"Sans", "Without"}),
                           Tr({" condition de circularit\xe9:", " circularity assumption:"})});
}

// What one calibrated-effect test is given.
struct CalInputs {
  double* M = nullptr;        // packed p x p, overwritten
  // p is the order of M, s the number of contrasts, and q the number of contrast rows summed into
  // M: s, or r_ * s_ when components are pooled under circularity. q bounds the rank of M and
  // decides which tests are made.
  int32_t p = 1, s = 1, q = 1;
  bool save = false;          // the records of the eigen analysis on unit
  int32_t unit = -1;
  bool print = false;
  // m is the residual degrees of freedom, sigma the variance scale of the single-row F test, and c
  // the factor put on the eigenvalues of M before they enter Wilks' lambda and the largest root.
  double m = 0, sigma = 1, c = 1;
  bool printCoefficients = false;
  const double* C = nullptr;  // the calibrated effect, s x p
  const char* labels = nullptr;
  // Statements and Bayes records are made only when this is positive.
  double a = 0;
  int32_t kind = 0, type1 = 1, type2 = 0;
  std::string_view tag;
};

// The calibrated-effect indicator and the tests of M.
void ZepCal(const CalInputs& in) {
  // With q = 1 a single exact F test is made from the trace; otherwise M is diagonalized and
  // Wilks' lambda, the trace and the largest root are printed. In both cases the records on the
  // unit are written before the print flag is looked at, so a call can save without printing.
  const int32_t p = in.p, q = in.q;
  // The trace is taken here because Diagon later overwrites M. The threshold t is relative to the
  // mean eigenvalue, so it follows the scale of the data.
  const double tr = Trace(in.M, p), t = 1e-12 * tr / p, df1 = double{1} * p * q;
  // Stays blank unless record() writes a Bayes record; it then holds "@" and the count in three
  // digits, such as @007. heading() prints it, so record() has to run first.
  std::string code = "    ";
  std::vector<double> values(ix(p)), vectors(ix(int64_t{p} * p)), work(ix(p));
  auto& unit = fio::units();
  const int32_t statementLines = in.a > 0 ? (q == 1 ? 3 : 1) : 0;
  const auto record = [&](double I, bool written) {
    if (!(in.a > 0 && popts.bayfl != 0 && written)) return;
    DistributionRecord r;
    // Under circularity (type2 = 1) p is already the number of blocks and m was multiplied by r_,
    // so p is stored as it is and m is divided by ncocc; otherwise p is divided and m kept.
    r.i = {in.type2 == 0 ? p / cmpst.ncocc : p, in.kind != 0 ? dsgn.ncovar : 0, in.kind, in.type1, in.type2};
    r.name = in.tag;
    const double root = std::sqrt(in.sigma);
    r.r = {I, 1.0, root, root, in.type2 == 0 ? in.m : in.m / cmpst.ncocc};
    r.c1 = in.kind == -1 ? cmpst.ncgrp * cmpst.ncocc : cmpst.ncgrp;
    r.c2 = cmpst.ncocc;
    WriteDistributionRecord(r);
    code = fio::FormatText("(A1,I3.3)", {"@", runst.baycnt});
  };
  const auto heading = [&](const Bilingual& column) {
    const std::string_view rest = Tr({"    Rapport F     dl1     dl2    Proba", "      F Ratio     df1     df2    Proba"});
    Out().write("(1X,A4,9X,2A)", {code, Tr(column), rest});
    Out().write("(14X,2A)", {Dashes(Tr(column)), Dashes(rest)});
  };
  const auto indicator = [&](double I) {
    Out().record(kMessageStart);
    Out().write("(10X,A,G15.7)", {Tr({"Effet calibr\xe9: indicateur num\xe9rique de grandeur =",
                                      "Calibrated effect: numerical index of magnitude ="}),
                                  I});
    Out().record(kMessageStart);
  };
  const auto statements = [&](double I) {
    if (in.a > 0) EffStm(in.a, I, std::sqrt(in.sigma), std::sqrt(in.sigma), p, in.m, 0, 0, 0, q, 0.0);
  };

  // M comes from one contrast row and has rank one: its trace is its only nonzero eigenvalue. The
  // diagonalization is therefore needed only for the saved eigenvector, and it works on a copy.
  if (q == 1) {
    if (in.save) {
      cmpst.nkroot = 1;
      std::vector<double> copy(in.M, in.M + Packed(p));
      int32_t ierr = 0;
      Diagon(p, copy.data(), values.data(), work.data(), vectors.data(), 1, ierr);
      // The layout is the one used further down for several rows: a record with order, rank bound,
      // error code, trace, sum of eigenvalues and threshold, then the eigenvalues, then the
      // vectors.
      unit[in.unit].writeUnformatted({p, int32_t{1}, ierr, tr, values[0], t});
      unit[in.unit].writeUnformatted({values[0]});
      unit[in.unit].writeUnformatted({std::span<const double>(vectors.data(), ix(p))});
    }
    if (!in.print) return;
    const double I = std::sqrt(tr / p), df2 = in.m - p + 1;
    double so = 0, F = 0, P = -1;
    if (df2 > 0) {
      // Hotelling's T-squared as an exact F with p and m - p + 1 degrees of freedom. With p = 3, m
      // = 20, sigma = 1 and trace 6: df2 = 18, scale = 20 / 18 = 1.111, and F = 2 / 1.111 = 1.8.
      const double scale = in.m * in.sigma / df2;
      so = std::sqrt(scale);
      F = (tr / p) / scale;
      P = FProbability(p, df2, F);
    }
    record(I, df2 > 0);
    const bool coefficients = in.printCoefficients && in.s == 1;
    if (coefficients) {
      NEWPAG(5, 0);
      Out().record(kMessageStart);
      Out().write("(10X,A)", {Tr({"Effet calibr\xe9:", "Calibrated effect:"})});
      const std::string blank(8, ' ');
      PrtMRC(lstunt, 1, in.C, p, p, 1, in.labels, blank.data(), 8, 8);
    }
    NEWPAG(3 + 3 * (coefficients ? 1 : 0) + statementLines, 0);
    indicator(I);
    // The index of magnitude needs no residual degrees of freedom, so it has been printed even
    // when the test cannot be made.
    if (df2 <= 0) {
      Out().write("(22X,A)", {Tr({"*** Degr\xe9s de libert\xe9 insuffisants. Pas de test.",
                                  "*** Degrees of freedom too small. No test."})});
      return;
    }
    heading({"          Echelle", "            Scale"});
    Out().write("(22X,G13.5," + FittingDescriptor('F', F, 9, 4) + "," + FittingDescriptor('F', df1, 8, 2) + "," +
                    FittingDescriptor('F', df2, 8, 2) + ",F9.4,A2)",
                {so, F, df1, df2, P, "  "});
    statements(I);
    return;
  }

  int32_t ierr = 0;
  Diagon(p, in.M, values.data(), work.data(), vectors.data(), in.save ? 1 : 0, ierr);
  // M is a sum of q outer products of length p, so its rank cannot exceed the smaller of the two;
  // the count of eigenvalues is checked against this below.
  const int32_t bound = std::min(p, q);
  if (ierr != 0) {
    if (in.save) unit[in.unit].writeUnformatted({p, bound, ierr, tr, 0.0, t});
    if (in.print) {
      NEWPAG(2, 0);
      Out().write("(22X,A,I5,A)", {Tr({"*** ERREUR lors de diagonalisation (code", "*** ERROR when diagonalizing (code"}),
                                   ierr, ")."});
      Out().write("(22X,A)", {"    Test impossible."});
    }
    return;
  }
  // Counts the leading eigenvalues above t, relying on descending order, and keeps at least one.
  // Eigenvalues 5, 2 and 1e-15 give n = 2.
  int32_t n = 1;
  while (n < p && values[ix(n)] > t) ++n;
  // Wilks' lambda is the inverse of the product of 1 + c times the eigenvalue. With c = 0.1 and
  // eigenvalues 5 and 2: 1.5 * 1.2 = 1.8, lambda = 0.556, and the largest root is 0.5 / 1.5 =
  // 0.333.
  double product = 1, sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    product *= 1 + in.c * values[ix(i)];
    sum += values[ix(i)];
  }
  const double wilks = 1 / product, theta = in.c * values[0] / (1 + in.c * values[0]);
  // Saved ahead of the accuracy check, so the records exist even when the warning below ends the
  // call. Only the n leading vectors are kept, p values each.
  if (in.save) {
    cmpst.nkroot = n;
    unit[in.unit].writeUnformatted({p, bound, ierr, tr, sum, t});
    unit[in.unit].writeUnformatted({std::span<const double>(values.data(), ix(n))});
    unit[in.unit].writeUnformatted({std::span<const double>(vectors.data(), ix(int64_t{p} * n))});
  }
  // Two signs of lost precision: more eigenvalues than the rank allows, or a sum that does not
  // give back the trace. No test is made from such values.
  if (n > bound || std::fabs(tr - sum) > t) {
    NEWPAG(4, 0);
    Out().write("(22X,A,I4)", {Tr({"*** Attention. Le rang de la matrice est au plus", "*** Warning. The rank of the matrix is at most"}),
                               bound});
    Out().write("(22X,A,I4,A)", {Tr({"    et", "    whereas"}), n,
                                 Tr({" valeurs propres ont \xe9t\xe9 trouv\xe9" "es...", " eigen values were extracted..."})});
    Out().write("(22X,A,G14.7,A,G14.7)", {"    Trace:", tr, Tr({" Trace calcul\xe9" "e:", " Calculated trace:"}), sum});
    Out().write("(22X,A)", {Tr({"    Donc probl\xe8me de pr\xe9" "cision num\xe9rique.", "    So there is a numerical accuracy problem."})});
    return;
  }
  if (!in.print) return;
  const double I = std::sqrt(tr / df1), T = tr * in.m * in.c, m = in.m;

  // Wilks' lambda: Rao's F, exact below three dimensions.
  const double u = bound;
  double df2 = 0, lambda = wilks;
  std::string_view mark = "  ";
  // With a bound of 1 or 2 Rao's F is exact. For p = 3, q = 2, m = 20 and Wilks' lambda 0.556: df1
  // = 6, df2 = 18 * 2 = 36, the root is 0.745, and F = 0.255 * 6 / 0.745, about 2.05.
  if (u < 3) {
    df2 = (m - p + 1) * u;
    if (u == 2) lambda = std::sqrt(wilks);
  } else {
    // Here p and q are both at least 3, so the divisor is at least 13. For p = q = 3, vv = sqrt(77
    // / 13) = 2.43. The mark A goes with a probability that is approximate.
    const double pq = double{1} * p * q;
    const double vv = std::sqrt((pq * pq - 4) / (double{1} * p * p + double{1} * q * q - 5));
    df2 = (m - (p - q + 1) / 2.0) * vv - (pq - 2) / 2;
    lambda = std::pow(wilks, 1 / vv);
    mark = " A";
  }
  const double F = (1 - lambda) * (df2 / df1) / lambda, P = FProbability(df1, df2, F);

  // The trace with its F approximation.
  double df2t = 0, Ft = 0;
  // The divisor e - 2 is m - p - 3 and must stay positive. Otherwise df2t remains 0 and
  // FProbability gives -1 for the trace.
  if (m > p + 3) {
    const double e = m - p - 1, b = df1 * m / e;
    const double d = ((e + q) * 2 * m * ((m + 1) / (m - p)) * b) / ((e - 2) * e) * df1;
    df2t = 2 * ((df1 - 2) * b * b + 2 * d) / (d - 2 * b * b);
    Ft = (df2t / ((df2t - 2) * b)) * T;
  }
  const double Pt = FProbability(df1, df2t, Ft);

  record(I, true);
  NEWPAG(5 + 3 * (in.printCoefficients ? 1 : 0) + statementLines, 0);
  indicator(I);
  heading({"    Statistique  ", "    Statistic    "});
  const auto row = [](double statistic, double f, double d1, double d2) {
    return "(10X,A8," + FittingDescriptor('G', statistic, 13, 6) + "," + FittingDescriptor('F', f, 13, 4) + "," +
           FittingDescriptor('F', d1, 8, 2) + "," + FittingDescriptor('F', d2, 8, 2) + ",F9.4,A2)";
  };
  Out().write(row(wilks, F, df1, df2), {Tr({"Lb Wilks", "Wilks'L "}), wilks, F, df1, df2, P, mark});
  Out().write(row(T, Ft, df1, df2t), {"Trace   ", T, Ft, df1, df2t, Pt, " A"});
  Out().write("(10X,A8," + FittingDescriptor('G', theta, 13, 6) + ")", {Tr({"VP max. ", "Max. EV "}), theta});
  statements(I);
}

class Tests {
 public:
  explicit Tests(const MultivariateCall& call) : in_(call) {}

  int32_t run() {
    if (in_.level < 1) return 0;
    r_ = in_.components;
    k_ = in_.blocks;
    s_ = in_.s;
    // The derived variables come in k_ blocks of r_ components, component fastest: component c of
    // block b is variable (b - 1) * r_ + c.
    p_ = k_ * r_;
    // Rounded rather than truncated, so that a value a hair below a whole number does not lose a
    // degree of freedom in the comparisons.
    m0_ = static_cast<int32_t>(std::lround(in_.m));
    print_ = in_.level > 1 && k_ > 1;
    save_ = in_.discriminantUnit >= 0 && cmpst.discon != 0;
    c_ = 1 / (in_.m * in_.g);
    // For a single weighted contrast effectMatrix() leaves the weight out of M, so the variance is
    // divided by it instead.
    sigma_ = in_.kind != 0 && s_ == 1 ? in_.g / in_.S[0] : in_.g;
    // With blockFlag zero the caller must already have put the covariance block in work. Either
    // way PowSym later overwrites it with the inverse square root.
    E_ = in_.work;
    if (in_.blockFlag != 0) copyBlock(E_);

    int32_t code = 0;
    if (popts.prodfl != 0) {
      if (equalCovariances(code)) return code;
      if (!print_) return code;
      if (r_ > 1) circularity();
    }
    // Entered without group sizes too when prodfl is zero, since the message that no test is
    // possible is then printed there.
    if (in_.size != 0 || popts.prodfl == 0) unequalCovariances();
    return code;
  }

 private:
  // The p x p block of the derived variables' covariances from start.
  void copyBlock(double* E) const {
    // start counts from 1; the block lies on the diagonal of ys2, its first variable being number
    // start.
    const int32_t first = in_.start - 1;
    for (int32_t j = 1; j <= p_; ++j)
      for (int32_t i = 1; i <= j; ++i) E[At(i, j)] = in_.arrays->ys2[At(first + i, first + j)];
  }
  void ask() const { NEWPAG(std::min(r_, 2) + (s_ == 1 ? 13 : 7), 0); }

  // M := C'C, or C' S C for a weighted effect of several contrasts (C: s x n).
  void effectMatrix(const double* C, int32_t n, double* M) const {
    // C is stored with the contrast fastest, so an entry of M is the product of two columns of C.
    // A weight for one contrast is left to sigma_, which is why s_ < 2 takes this branch whatever
    // the kind.
    if (s_ < 2 || in_.kind == 0) {
      for (int32_t j = 1; j <= n; ++j)
        for (int32_t i = 1; i <= j; ++i) {
          double sum = 0;
          for (int32_t f = 0; f < s_; ++f) sum += C[ix(f + int64_t{i - 1} * s_)] * C[ix(f + int64_t{j - 1} * s_)];
          M[At(i, j)] = sum;
        }
    } else {
      ProdAtSA(C, in_.S, M, s_, n);
    }
  }

  // The test with equal covariance matrices, without circularity: true when
  // the call ends here.
  bool equalCovariances(int32_t& code) {
    if (print_) {
      ask();
      if (cmpst.ngused > 1) EqualityHeading(true);
      if (r_ > 1) CircularityHeading(false);
    }
    // With fewer residual degrees of freedom than variables the covariance matrix is singular and
    // has no inverse square root. Returning false lets run() go on: with r_ = 2, k_ = 3 and m = 5
    // this test fails on p_ = 6, but the one under circularity needs only 3.
    if (m0_ < p_) {
      code = 9999;
      TooFewSubjects();
      return false;
    }
    int32_t err = 0;
    PowSym(E_, -0.5, p_, 1e-12 * Trace(E_, p_) / p_, err);
    if (err != 0) {
      code = err;
      NoInverseSquareRoot(err);
      return false;
    }
    // The records are sequential, so their order is a contract with the readers: the inverse
    // square root, the calibrated effect, then either the single value of M or the records ZepCal
    // writes. The rewind makes this call's records the first on the unit.
    if (in_.discriminantUnit >= 0) {
      auto& unit = fio::units()[in_.discriminantUnit];
      unit.rewind();
      unit.writeUnformatted({std::span<const double>(E_, ix(Packed(p_)))});
      if (!save_ && !print_) return true;
    }
    // The effect is multiplied by the inverse square root of E, so that C'C has the same nonzero
    // eigenvalues as B'B times the inverse of E.
    ProdAS(in_.B, E_, in_.calibrated, s_, p_);
    if (save_)
      fio::units()[in_.discriminantUnit].writeUnformatted(
          {std::span<const double>(in_.calibrated, ix(int64_t{s_} * p_))});
    std::vector<double> M(ix(Packed(p_)));
    effectMatrix(in_.calibrated, p_, M.data());
    // One variable needs no eigen analysis: M is a single number. Nothing is left to print either,
    // since print_ requires more than one block.
    if (save_ && p_ == 1) {
      fio::units()[in_.discriminantUnit].writeUnformatted({M[0]});
      return true;
    }
    CalInputs cal;
    cal.M = M.data();
    cal.p = p_;
    cal.s = s_;
    cal.q = s_;
    cal.save = save_;
    cal.unit = in_.discriminantUnit;
    cal.print = print_;
    cal.m = in_.m;
    cal.sigma = sigma_;
    cal.c = c_;
    cal.printCoefficients = in_.printCoefficients != 0 && r_ * s_ == 1;
    cal.C = in_.calibrated;
    cal.labels = in_.arrays->names[1].data();
    cal.a = in_.G;
    cal.kind = in_.kind;
    cal.tag = in_.tag;
    ZepCal(cal);
    return false;
  }

  // The components of each block pooled under circularity.
  void circularity() {
    ask();
    CircularityHeading(true);
    if (m0_ < k_) {
      TooFewSubjects();
      return;
    }
    std::vector<double> E(ix(Packed(p_))), Ec(ix(Packed(k_)));
    // A fresh copy is needed because equalCovariances() may have replaced E_ by its inverse square
    // root.
    copyBlock(E.data());
    for (int32_t j = 1; j <= k_; ++j)
      for (int32_t i = 1; i <= j; ++i) {
        // Averages the covariances of like components over the r_ components. With r_ = 2, Ec(1,
        // 2) = (E(1, 3) + E(2, 4)) / 2.
        double sum = 0;
        for (int32_t c = 1; c <= r_; ++c) sum += E[At((i - 1) * r_ + c, (j - 1) * r_ + c)];
        Ec[At(i, j)] = sum / r_;
      }
    int32_t err = 0;
    PowSym(Ec.data(), -0.5, k_, 1e-12 * Trace(E.data(), p_) / k_, err);
    if (err != 0) {
      NoInverseSquareRoot(err);
      return;
    }
    std::vector<double> Bc(ix(int64_t{s_} * k_)), Cc(Bc.size()), Mc(Ec.size()), Mp(Ec.size(), 0.0);
    // Each component's effects are gathered from the k_ blocks, calibrated by the same pooled root
    // and added into Mp. The sum holds r_ * s_ contrast rows, which is the q given to ZepCal.
    for (int32_t c = 1; c <= r_; ++c) {
      for (int32_t b = 1; b <= k_; ++b)
        std::copy_n(in_.B + int64_t{(b - 1) * r_ + c - 1} * s_, s_, Bc.begin() + int64_t{b - 1} * s_);
      ProdAS(Bc.data(), Ec.data(), Cc.data(), s_, k_);
      effectMatrix(Cc.data(), k_, Mc.data());
      for (std::size_t e = 0; e < Mp.size(); ++e) Mp[e] += Mc[e];
    }
    CalInputs cal;
    cal.M = Mp.data();
    cal.p = k_;
    cal.s = s_;
    cal.q = r_ * s_;
    cal.print = true;
    // Pooling r_ components multiplies the degrees of freedom, and c is divided by r_ to match, so
    // the product m * c is unchanged.
    cal.m = r_ * in_.m;
    cal.sigma = sigma_;
    cal.c = c_ / r_;
    cal.labels = in_.arrays->names[1].data();
    cal.a = in_.G;
    cal.kind = in_.kind;
    cal.type2 = 1;
    cal.tag = in_.tag;
    ZepCal(cal);
  }

  // The approximate F test when each group keeps its own covariance matrix.
  void unequalCovariances() const {
    NEWPAG(8, 0);
    Out().record(kMessageStart);
    EqualityHeading(false);
    if (r_ > 1) CircularityHeading(false);
    if (in_.size == 0) {
      if (popts.prodfl == 0) TooFewSubjects();
      return;
    }
    // This test asks for at least as many residual degrees of freedom as its numerator has, s_ *
    // p_.
    if (m0_ < s_ * p_) {
      TooFewSubjects();
      return;
    }
    const double df1 = double{1} * s_ * p_;
    // The contrasts' estimates with the variable fastest.
    std::vector<double> y(ix(int64_t{s_} * p_));
    // B has the contrast fastest, y the variable fastest. With s_ = 2 and p_ = 3, the second
    // contrast of the first variable moves from B[1] to y[3].
    for (int32_t f = 0; f < s_; ++f)
      for (int32_t k = 0; k < p_; ++k) y[ix(int64_t{f} * p_ + k)] = in_.B[ix(int64_t{k} * s_ + f)];
    const EffectInputs& a = *in_.arrays;
    double F = 0, df2 = 0;
    int32_t err = 0;
    HetTst(s_, p_, df1, in_.start, y.data(), a.yqg, a.v, a.ag, a.supg, F, df2, err);
    // On an error only the headings already written remain; the result code of the call is not
    // touched.
    if (err != 0) return;
    Out().record(kMessageStart);
    if (df2 <= 0) {
      Out().write("(15X,A)", {Tr({"... Approximation impossible. Pas de test.", "... Approximation is impossible. No test."})});
      return;
    }
    const std::string_view heading = Tr({" Rapport F     dl1     dl2    Proba", "   F Ratio     df1     df2    Proba"});
    Out().write("(34X,A)", {heading});
    Out().write("(34X,A)", {Dashes(heading)});
    Out().write("(35X," + FittingDescriptor('F', F, 9, 4) + "," + FittingDescriptor('F', df1, 8, 2) + "," +
                    FittingDescriptor('F', df2, 8, 2) + ",F9.4,A)",
                {F, df1, df2, FProbability(df1, df2, F), " A"});
  }

  // Held by reference, so the call must outlive the object; ZepMvt uses the object within one
  // expression.
  const MultivariateCall& in_;
  int32_t r_ = 1, k_ = 1, s_ = 1, p_ = 1, m0_ = 0;
  bool print_ = false, save_ = false;
  double c_ = 1, sigma_ = 1;
  double* E_ = nullptr;
};

}  // namespace

// Returns 0 without doing anything when level is below 1. The code reflects only the test with
// equal covariance matrices; failures in the other two tests are printed or passed over, not
// returned.
int32_t ZepMvt(const MultivariateCall& call) { return Tests(call).run(); }

}  // namespace tarvo
