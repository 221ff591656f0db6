// The inference on the effect of one comparison.
#include "engine/analyses/effect_inference.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/bayes_results.h"
#include "engine/analyses/effect_statements.h"
#include "engine/analyses/listing_pages.h"
#include "engine/analyses/support_computations.h"
#include "engine/analyses/variance_tables.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Prints the inference on a comparison's effect, one variable at a time. ZepEff builds an
// Inference, whose constructor settles which parts apply, and run then sends a variable to student
// when the effect has one degree of freedom and to fisher otherwise. Both fill a Result, write the
// scratch and distribution records, reserve the lines on the page and only then print the result,
// the frequentist lines and, where limits apply, the statements. A product comparison is tested
// with the pooled variance; a solution without equal variances can follow it or stand alone.
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

// Texts for a value that could not be computed. Their widths of 13, 9 and 8 are those of the A13,
// A9 and A8 fields in resultLine, so the columns stay aligned.
constexpr std::string_view kNoCalibrated = "    /        ", kNoStatistic = "    /    ", kNoProbability = "     /  ";
constexpr std::string_view kNoBound = "    /     ";
constexpr std::string_view kPooledMark = "  ", kUnequalMark = " A";

// One result of a variable: the numbers and the texts of the listing.
struct Result {
  // A scale of zero means that no test was made, and p = -1 that there is no probability; a failed
  // BetaIx gives -1 too.
  double effect = 0, scale = 0, statistic = 0, df2 = 0, p = -1;
  std::string calibrated{kNoCalibrated}, statisticText{kNoStatistic}, pText{kNoProbability};
  EffectLimits limits;
  // Set by limitsOf; until then the limits hold nothing to print and the bounds are shown as "/".
  bool bounds = false;
};

// One-sided Student probability beyond t with df degrees of freedom.
double Student(double t, double df) {
  int32_t error = 0;
  // The incomplete beta ratio at x is the probability that |T| stays below |t|, so half of the
  // rest is one tail. With t = 1 and df = 1, x is 0.5, the ratio 0.5 and the result 0.25. The sign
  // of t is lost in the square.
  const double x = t * t / (df + t * t);
  const double ratio = BetaIx(x, 0.5, df / 2, error);
  return error != 0 ? -1.0 : (1 - ratio) / 2;
}

class Inference {
 public:
  explicit Inference(const EffectInputs& in) : in_(in), fr_(engineLanguage == EngineLanguage::French) {
    // With a single group contrast, an analysis of nonzero kind has its k2 divided by the given
    // divisor. sk_ below is the root of the result, so this must come first.
    k2_ = in.kind != 0 && in.ncgrp == 1 ? in.k2 / *in.divisor : in.k2;
    G_ = in.G;
    limits_ = G_ > 0 || popts.limfl != 0;
    freq_ = limits_ && popts.freqfl != 0;
    bayes_ = limits_ && popts.bayfl != 0;
    // For this kind with several group contrasts neither limits nor distributions are produced; a
    // G_ of zero also turns off the statements tied to a guarantee.
    if (in.kind == 1 && in.ncgrp > 1) {
      G_ = 0;
      limits_ = freq_ = bayes_ = false;
    }
    // The two frequentist forms exclude each other: a given limit is tested, and without one the
    // limits for the guarantee G_ are shown.
    freqTest_ = freq_ && popts.limfl != 0;
    freqLimits_ = freq_ && popts.limfl == 0;
    // A negative in.welch means that the solution without equal variances is available; zero or
    // more gives the reason why not, which varianceNote prints.
    welch_ = in.welch < 0 && cmpst.ngused > 1;
    product_ = popts.prodfl != 0;
    // Degrees of freedom of the pooled error: 2 occasion contrasts with r = 12 give 24.
    dl_ = cmpst.ncocc * in.r;
    sk_ = std::sqrt(k2_);
  }

  void run() {
    if (in_.oneDf == 1) out_.write("(21X,A)", {Tr({"(seuil unilat\xe9ral)", "(one-sided test)"})});
    // With one group there is no between-group variance question, so no note is needed. A false
    // answer means that no test exists, and nothing more is printed.
    if (cmpst.ngused > 1 && !varianceNote()) return;
    // Only the product analysis writes variance records, so only then is the unit started again.
    if (product_) fio::units()[in_.unit].rewind();
    for (int32_t i = 1; i <= in_.nv; ++i) {
      if (in_.oneDf == 1)
        student(i);
      else
        fisher(i);
    }
    if (popts.anovfl != 0 && !product_) {
      NEWPAG(2, 0);
      out_.record(kMessageStart);
      out_.record(Tr({" (Le tableau ANOVA est supprim\xe9 car la comparaison est de type quelconque)",
                      " (ANOVA table was cancelled because comparison is general type)"}));
    }
  }

 private:
  // False when an arbitrary comparison has no test.
  bool varianceNote() const {
    const std::string_view note = Tr({" \xe9galit\xe9 des variances intra-groupes", " homogeneity of within-group variances"});
    const auto line = [&](const Bilingual& text) { out_.write("(15X,2A)", {Tr(text), note}); };
    if (product_ && welch_ && cmpst.ncocc == 1) {
      line({"1er  cas: Avec", "1st case: With"});
      line({"2eme cas: Sans", "2nd case: Without"});
    } else if (product_) {
      line({"Avec", "With"});
      if (cmpst.ncocc == 1) {
        // Codes of 2 and more share one message, which prints in.welch itself as the amount of
        // memory to add.
        const int32_t why = std::min(in_.welch, 2);
        if (why <= 0)
          out_.write("(15X,2A)", {Tr({"(pas d'autre solution", "(no other solution"}), ")"});
        else if (why == 1)
          out_.write("(15X,2A)", {Tr({"(pas d'autre solution", "(no other solution"}),
                                  Tr({": effectif insuffisant)", ": insufficient count)"})});
        else
          out_.write("(15X,2A,I6,A)", {Tr({"(pas d'autre solution", "(no other solution"}),
                                       Tr({": m\xe9moire insuffisante manque", ": insufficient memory; add"}),
                                       in_.welch, ")"});
      }
    } else if (welch_) {
      line({"Sans", "Without"});
    } else {
      out_.record(Tr({" *** Comparaison de type quelconque et effectif insuffisant:",
                      " *** General type comparison and insufficient count:"}));
      out_.record("     test impossible.");
      // Neither the product test nor the unequal-variance one applies: run must stop here.
      return false;
    }
    return true;
  }

  // Lines of the frequentist part and of the statements.
  int32_t freqLines() const { return freqTest_ ? 1 : freqLimits_ ? 2 : 0; }
  // With a guarantee the caller's own line count applies; with just a limit it is 2, and otherwise
  // 0. These counts feed NEWPAG, so they must follow any change in what is printed.
  int32_t statementLines(int32_t withPrecision) const { return G_ > 0 ? withPrecision : popts.limfl != 0 ? 2 : 0; }

  std::string title(int32_t i, bool withNull) const {
    // Fixed layout of 60 characters. Each text is as long as the piece it replaces (12 + 14 = 26
    // at 6, 8 + 14 = 22 at 38), so writing the first does not shift the second.
    std::string t(60, ' ');
    if (withNull && in_.hyp0[i] != 0)
      t.replace(6, 26, fio::FormatText("(A,G14.7)", {Tr({"Hyp. nulle =", " Null hyp. ="}), in_.hyp0[i]}));
    if (freqTest_) t.replace(38, 22, fio::FormatText("(A,G14.7)", {Tr({"Limite =", " Limit ="}), in_.xlim[i]}));
    return t;
  }
  std::string_view name(int32_t i) const { return {in_.names[i].data(), 8}; }
  void heading(int32_t i, const std::string& titleText) const {
    out_.record(" ");
    out_.write("(1X,A8,A)", {name(i), titleText});
    out_.record(" ========");
  }
  void header(std::string_view code, bool calibratedColumn) const {
    // Without calibrated effects the column becomes 13 blanks, which keeps the following columns
    // in place.
    const std::string_view cal = calibratedColumn ? Tr({"...calibr\xe9   ", "...calibr.   "}) : "             ";
    const std::string_view calRule = calibratedColumn ? "   -------   " : "             ";
    if (in_.oneDf == 1) {
      out_.write("(1X,A4,3A)", {code, Tr({"    Effet   ", "   Effect   "}), cal,
                                Tr({"   Echelle    t Student      dl   Proba", "     Scale      t Stat.      df   Proba"})});
      out_.write("(5X,3A)", {Tr({"    -----   ", "   ------   "}), calRule,
                             Tr({"   -------    ---------      --   -----", "     -----      -------      --   -----"})});
    } else {
      out_.write("(1X,A4,3A)", {code, Tr({"    Effet   ", "   Effect   "}), cal,
                                Tr({"   Echelle    Rapport F     dl1     dl2   Proba",
                                    "     Scale      F Ratio     df1     df2   Proba"})});
      out_.write("(5X,3A)", {Tr({"    -----   ", "   ------   "}), calRule,
                             Tr({"   -------    ---------     ---     ---   -----",
                                 "     -----      -------     ---     ---   -----"})});
    }
  }
  void resultLine(const Result& r, std::string_view mark) const {
    // The descriptor is chosen from the value, since degrees of freedom may be fractional when
    // variances are not pooled.
    const std::string df2 = FittingDescriptor('F', r.df2, 8, 2);
    if (in_.oneDf == 1)
      out_.write("(5X,G13.5,A13,G13.5,A9," + df2 + ",A8,A)",
                 {r.effect, r.calibrated, r.scale, r.statisticText, r.df2, r.pText, mark});
    else
      out_.write("(5X,G13.5,A13,G13.5,A9," + FittingDescriptor('F', in_.q, 8, 2) + "," + df2 + ",A8,A)",
                 {r.effect, r.calibrated, r.scale, r.statisticText, in_.q, r.df2, r.pText, mark});
  }
  void frequentist(const Result& r, std::string_view mark) const {
    const std::string_view negligible = Tr({"n\xe9gligeable ? ", "negligible ? "});
    const std::string_view notable = Tr({"notable     ? ", "notable    ? "});
    if (freqTest_) {
      const std::string skip = fr_ ? "12X" : "13X";
      const std::string_view question = r.limits.beyond == 0 ? negligible : notable;
      const std::string df2 = FittingDescriptor('F', r.df2, 8, 2);
      if (in_.oneDf == 1) {
        // With one degree of freedom the result line shows a t, so the distance, a squared
        // quantity, is brought to the same scale by its root.
        const double distance = std::sqrt(r.limits.distance);
        out_.write("(8X,A8,A14," + skip + "," + FittingDescriptor('F', distance, 11, 4) + "," + df2 + ",F8.4,A)",
                   {"(Freq.) ", question, distance, r.df2, r.limits.probability, mark});
      } else {
        out_.write("(8X,A8,A14," + skip + "," + FittingDescriptor('F', r.limits.distance, 11, 4) + "," +
                       FittingDescriptor('F', r.limits.numerator, 8, 2) + "," + df2 + ",F8.4,A)",
                   {"(Freq.) ", question, r.limits.distance, r.limits.numerator, r.df2, r.limits.probability, mark});
      }
    } else if (freqLimits_) {
      const std::string lead = in_.oneDf == 1 ? "(8X" : "(16X";
      const auto line = [&](std::string_view question, std::string_view comparator, double bound) {
        // The field is 10 wide in both cases, for a number or for the "/" text.
        const std::string descriptor = r.bounds ? EDITFE(10, -6, bound, 1e-30) : "A10";
        const fio::Value value = r.bounds ? fio::Value(bound) : fio::Value(kNoBound);
        out_.write(lead + ",4A," + descriptor + ",A,F7.4,A)",
                   {"(Freq.) ", question, Tr({" |effet vrai|", " |true effect|"}), comparator, value,
                    Tr({"  pour", "  for "}), G_, mark});
      };
      // These are bounds on an absolute effect, so a negative limit is shown as 0.
      line(negligible, " < ", std::max(0.0, r.limits.upper));
      line(notable, " > ", std::max(0.0, r.limits.lower));
    }
  }
  void limitsOf(Result& r, int32_t i, double df1) const {
    if (!freq_) return;
    // Reads the effect, the scale and the degrees of freedom from r, so the callers set these
    // first, and they call only when a test could be made.
    EFFLIM(r.effect, r.scale, df1, r.df2, freqTest_ ? 1 : 0, in_.xlim[i], G_, r.limits);
    r.bounds = true;
  }
  std::string distribution(std::int32_t fisher, std::int32_t pooled, const Result& r, double s, double df) const {
    if (!bayes_) return "    ";
    DistributionRecord record;
    record.i = {1, in_.kind != 0 ? dsgn.ncovar : 0, in_.kind, pooled, fisher};
    // Takes the name through current_, which student and fisher set before anything else.
    record.name = name(current_);
    record.r = {r.effect, s, r.scale, sk_, df};
    record.c1 = in_.kind == -1 ? in_.ncgrp * cmpst.ncocc : in_.ncgrp;
    record.c2 = cmpst.ncocc;
    WriteDistributionRecord(record);
    // Built after the record is written, from the run's counter: 7 gives "@007". Without
    // distributions four blanks fill the same place in the header.
    return fio::FormatText("(A1,I3.3)", {"@", runst.baycnt});
  }
  void scratch(int32_t i, double msc, double msa, double f, double p) const {
    VarianceRecord record{};
    std::copy_n(in_.names[i].data(), 8, record.label);
    record.msc = msc;
    record.msa = msa;
    record.dfc = in_.q;
    record.dfa = dl_;
    record.f = f;
    record.p = p;
    WriteVarianceScratch(in_.unit, record);
  }

  void student(int32_t i) {
    current_ = i;
    const std::string t = title(i, true);
    // Both solutions will be printed for this variable, so the lines for the two are reserved
    // together and the second is not cut off on another page.
    const bool alongside = product_ && welch_ && cmpst.ncocc == 1;
    if (product_) {
      Result r;
      r.effect = in_.eff[ix(int64_t{i - 1} * in_.ncgrp)];
      r.df2 = dl_;
      // Diagonal element i of a packed symmetric matrix: i = 3 is at index 5. When it is not
      // positive the result keeps its "/" texts.
      const double d = in_.ys2[ix(int64_t{i} * (i + 1) / 2 - 1)];
      double s = 0;
      if (d > 0) {
        s = std::sqrt(d);
        r.scale = sk_ * s;
        r.statistic = r.effect / r.scale;
        r.p = Student(r.statistic, dl_);
        r.calibrated = fio::FormatText("(G13.5)", {r.effect / s});
        r.statisticText = FittingText('F', r.statistic, 9, 4);
        r.pText = fio::FormatText("(F8.4)", {r.p});
        limitsOf(r, i, 1.0);
      }
      // The variance table works with F, so t is squared and the one-sided probability doubled.
      // With effect 3, s = 2, k2 = 0.25 and pw = 1, the scale is 1 and t is 3; the mean squares 36
      // and 4 give F = 9, the square of t.
      scratch(i, r.effect * r.effect * in_.pw / k2_, d * in_.pw, r.statistic * r.statistic, 2 * r.p);
      const std::string code = distribution(0, 1, r, s, in_.r);
      // Worked case with a limit test and a guarantee: 6 + 1 + 5 = 12 lines, plus 4 + 1 + 3 = 8
      // for the second solution.
      int32_t lines = 6 + freqLines() + statementLines(5);
      if (alongside) lines += 4 + freqLines() + statementLines(3);
      NEWPAG(lines, 0);
      heading(i, t);
      header(code, true);
      resultLine(r, kPooledMark);
      frequentist(r, kPooledMark);
      if (limits_ && r.scale > 0) EffStm(G_, r.effect, r.scale, s, 1.0, dl_, 1, 1, 0, 0, in_.xlim[i]);
    }
    if (!welch_) return;
    Result u;
    u.effect = in_.eff[ix(int64_t{i - 1} * in_.ncgrp)];
    u.df2 = in_.qne[i - 1];
    u.scale = in_.ene[i - 1];
    // Both values must be positive; otherwise the line is printed with "/" for the statistic and
    // the probability.
    const bool solved = u.df2 > 0 && u.scale > 0;
    if (solved) {
      u.statistic = u.effect / u.scale;
      u.p = Student(u.statistic, u.df2);
      u.statisticText = FittingText('F', u.statistic, 9, 4);
      u.pText = fio::FormatText("(F8.4)", {u.p});
      limitsOf(u, i, 1.0);
    }
    // There is no common deviation to divide by here, so the column is blank rather than "/".
    u.calibrated = std::string(13, ' ');
    const std::string code = distribution(0, 0, u, 0.0, u.df2);
    if (product_) {
      // The name and title already stand above the pooled result, so a blank line is enough.
      out_.record(" ");
    } else {
      NEWPAG(6 + freqLines() + statementLines(3), 0);
      heading(i, t);
    }
    header(code, false);
    resultLine(u, kUnequalMark);
    frequentist(u, kUnequalMark);
    if (limits_ && solved) EffStm(G_, u.effect, u.scale, u.scale, 1.0, u.df2, 1, 0, 1, 0, in_.xlim[i]);
  }

  void fisher(int32_t i) {
    current_ = i;
    double E = 0, s = 0, F = 0, scale = 0;
    // Gives the size E of the effect, the deviation s, the ratio F and the scale; a scale of zero
    // skips the test below.
    EffRms(in_.kind != 0 && in_.ncgrp > 1 ? 1 : 0, k2_, in_.divisor, in_.ys2, in_.eff, i, in_.ncgrp, cmpst.ncocc, E, s,
           F, scale);
    if (product_) {
      Result r;
      r.effect = E;
      r.scale = scale;
      r.df2 = dl_;
      if (scale > 0) {
        int32_t error = 0;
        // The ratio at x is the probability of a smaller F. With q = 2, F = 3 and 12 error degrees
        // of freedom, x = 6 / 18, the ratio is 0.9122 and p = 0.0878.
        const double x = in_.q * F / (dl_ + in_.q * F);
        const double ratio = BetaIx(x, in_.q / 2, dl_ / 2, error);
        r.statistic = F;
        r.p = error != 0 ? -1.0 : 1 - ratio;
        r.calibrated = fio::FormatText("(G13.5)", {E / s});
        r.statisticText = FittingText('F', F, 9, 4);
        r.pText = fio::FormatText("(F8.4)", {r.p});
        limitsOf(r, i, in_.q);
      }
      // Here F and p already have the form of the variance table, so unlike in student they are
      // passed as they are.
      scratch(i, E * E * in_.pw / k2_, s * s * in_.pw, F, r.p);
      const std::string code = distribution(1, 1, r, s, in_.r);
      int32_t lines = 6 + freqLines() + statementLines(5);
      // The second solution needs just 4 lines here, since it has neither frequentist lines nor
      // statements.
      if (welch_ && cmpst.ncocc == 1) lines += 4;
      NEWPAG(lines, 0);
      heading(i, title(i, false));
      header(code, true);
      resultLine(r, kPooledMark);
      frequentist(r, kPooledMark);
      if (limits_ && scale > 0) EffStm(G_, E, scale, s, in_.q, dl_, 0, 1, 0, 0, in_.xlim[i]);
    }
    if (!(welch_ && cmpst.ncocc == 1)) return;
    double Fh = 0, m = 0;
    int32_t err = 0;
    HetTst(in_.ncgrp, 1, in_.q, i, in_.eff + int64_t{i - 1} * in_.ncgrp, in_.yqg, in_.v, in_.ag, in_.supg, Fh, m, err);
    Result u;
    u.effect = E;
    u.df2 = m;
    u.calibrated = std::string(13, ' ');
    if (Fh > 0 && m > 0) {
      int32_t error = 0;
      // Works back from the ratio to a scale for which (E / scale) squared equals Fh: E = 3 and Fh
      // = 4 give 1.5.
      u.scale = E / std::sqrt(Fh);
      const double x = in_.q * Fh / (m + in_.q * Fh);
      const double ratio = BetaIx(x, in_.q / 2, m / 2, error);
      u.p = error != 0 ? -1.0 : 1 - ratio;
      u.statisticText = FittingText('F', Fh, 9, 4);
      u.pText = fio::FormatText("(F8.4)", {u.p});
    }
    if (product_) {
      out_.record(" ");
    } else {
      NEWPAG(6, 0);
      out_.record(" ");
      out_.write("(1X,A8)", {name(i)});
      out_.record(" ========");
    }
    // The code is blank because no distribution is recorded for this solution.
    header("    ", false);
    resultLine(u, kUnequalMark);
  }

  // Kept as a reference: the inputs must stay alive until run returns.
  const EffectInputs& in_;
  bool fr_;
  PagedListing out_{lstunt, 0};
  double k2_, G_, dl_ = 0, sk_ = 0;
  bool limits_, freq_, bayes_, freqTest_ = false, freqLimits_ = false, welch_ = false, product_ = false;
  // The variable in progress, from 1; distribution reads its name through it.
  int32_t current_ = 0;
};

}  // namespace

void ZepEff(const EffectInputs& in) { Inference(in).run(); }

}  // namespace tarvo
