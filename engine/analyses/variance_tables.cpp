// The analysis-of-variance table of a comparison.
#include "engine/analyses/variance_tables.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/bayes_results.h"
#include "engine/analyses/listing_pages.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Indexed by a record's code, which ANOTAB clamps to 0..3 so that a stray code cannot read past
// the table.
constexpr std::string_view kNotes[] = {"  ", " a", " A", " A"};
constexpr std::string_view kAdjustedNote = " A";
// Eight characters, the width of the F and probability fields it stands in for, so the columns
// after it do not shift.
constexpr std::string_view kNoRatio = "     /  ";

// A sum of squares in its 14 columns, leaving a blank after its exponent form
// when the degrees of freedom that follow fill their 6.
std::string SumOfSquares(double ss, int32_t df) {
  const std::string own = FittingDescriptor('G', ss, 14, 7);
  // Five digits or fewer leave a blank inside the I6 field, so 99999 needs no care but 119998
  // fills it. The value is then formatted on trial, since only a form ending in a blank already
  // separates the two numbers. Otherwise 13 columns and 1X keep the total at 14.
  if (df < 100000 || fio::FormatText("(" + own + ")", {ss}).back() == ' ') return own;
  return FittingDescriptor('G', ss, 13, 6) + ",1X";
}

struct Table {
  PagedListing out{lstunt, 1};
  std::string title;
  bool listed;

  // Also called by ask after a page break, so both headings stay identical.
  void heading() const {
    out.record(Tr({" Variable   Source  Somme-des-Carr\xe9s    dl  Carr\xe9-Moyen       F     Proba",
                   " Variable   Source   Sum of Squares     df  Mean Square       F     Proba"}));
    out.record(" " + std::string(72, '-'));
  }
  // Room for n lines; a new page opens with the title and the heading.
  void ask(int32_t n, bool withHeading) const {
    int32_t fresh = 0;
    // NEWPAG reports a page change through fresh; ANOTAB's first call passes withHeading false
    // because it prints the heading itself straight afterwards.
    NEWPAG(n, 0, fresh);
    if (fresh != 0) {
      out.record(" " + title);
      out.record(" ");
      if (withHeading) heading();
    }
  }
  void adjusted(std::string_view which, double d1, double d2, double p) const {
    // The test sits here so that ANOTAB's adjust can call this unconditionally and still write its
    // Bayes records when nothing is listed.
    if (listed)
      out.write("(10X,A,A," + FittingDescriptor('F', d1, 9, 2) + "," + FittingDescriptor('F', d2, 9, 2) + ",18X,F8.4,A)",
                {Tr({"   dl modifi\xe9s ", "   adjusted df "}), which, d1, d2, p, kAdjustedNote});
  }
};

}  // namespace

double FProbability(double f, double d1, double d2) {
  // Maps F to the beta variable, whose ratio is the lower tail. For f = 3 with d1 = d2 = 2, x = 6
  // / 8 = 0.75, the ratio I_x(1, 1) is 0.75 and the result 0.25.
  const double x = d1 * f / (d2 + d1 * f);
  int32_t error = 0;
  const double ratio = BetaIx(x, d1 / 2, d2 / 2, error);
  return error != 0 ? -1.0 : 1 - ratio;
}

void WriteVarianceScratch(int32_t unit, const VarianceRecord& r) {
  // The field order must match the readUnformatted call in ANOTAB; the label goes out as exactly 8
  // characters, with no terminator.
  fio::units()[unit].writeUnformatted(
      {std::string_view(r.label, 8), r.msc, r.msa, r.dfc, r.dfa, r.f, r.p, r.code});
}

void ANOTAB(int32_t records, int32_t k, const double* eps, int32_t scheffe, int32_t unit) {
  std::string_view full = popts.cmptit;
  full = full.substr(0, full.find_last_not_of(' ') + 1);
  // One column is kept for the leading blank that ask puts before the title; an all-blank title
  // gives length 0.
  const auto D = static_cast<std::size_t>(std::max<int32_t>(
      0, std::min(static_cast<int32_t>(full.size()), lstctl.width - 1)));
  const Table table{PagedListing(lstunt, 1), std::string(full.substr(0, D)), popts.anovfl != 0};
  // Lines to reserve: g for the two adjusted tests, e for the Scheffe line plus its own two when k
  // > 1. Asking for them together keeps a variable's block on one page.
  const int32_t g = k > 1 ? 2 : 0;
  const int32_t e = scheffe != 0 ? (k > 1 ? 3 : 1) : 0;
  if (table.listed) {
    table.ask(5 + g + e, false);
    table.heading();
  }
  auto& scratch = fio::units()[unit];
  scratch.rewind();
  // A single group leaves nothing to compare among groups.
  const int32_t among = ngroup - 1;
  for (int32_t i = 0; i < records; ++i) {
    VarianceRecord r{};
    scratch.readUnformatted({std::span<char>(r.label, 8), r.msc, r.msa, r.dfc, r.dfa, r.f, r.p, r.code});
    const std::string_view label(r.label, 8);
    const std::string_view note = kNotes[std::clamp(r.code, 0, 3)];
    const double ssc = r.msc * r.dfc, ssa = r.msa * r.dfa;
    if (table.listed) {
      table.ask(3 + g + e, true);
      const std::string ftext = r.msa > 0 ? FittingText('F', r.f, 8, 2) : std::string(kNoRatio);
      const std::string ptext = r.msa > 0 ? fio::FormatText("(F8.4)", {r.p}) : std::string(kNoRatio);
      const int32_t dfc = static_cast<int32_t>(std::lround(r.dfc)), dfa = static_cast<int32_t>(std::lround(r.dfa));
      table.out.write("(A/2X,A8,A," + SumOfSquares(ssc, dfc) + ",I6,G15.7,3A/10X,A," + SumOfSquares(ssa, dfa) +
                          ",I6,G15.7)",
                      {" ", label, Tr({" Comparaison:", " Comparison: "}), ssc, dfc, r.msc, ftext, ptext, note,
                       Tr({" Adjointe   :", " Associated: "}), ssa, dfa, r.msa});
    }
    const double anova[] = {ssc, r.dfc, r.msc, ssa, r.dfa, r.msa, r.f, r.p};
    WriteVarianceRecord("%anova ", label, anova, r.code);
    // Without error variance there is no ratio to adjust, and the Scheffe division below would be
    // by zero; such a record leaves only its %anova entry.
    if (r.msa <= 0) continue;

    // With k = 3, dfa = 21 and eps = 0.663342 this is 13.9202 / 15.0299 = 0.9262, giving 2.78 and
    // 19.45 df. eps[i] is read even when k is 1, so it must exist.
    const double epsHF = ((r.dfa + k) * eps[i] - 2) / (r.dfa - static_cast<double>(k) * k * eps[i]);
    // The Greenhouse-Geisser and Huynh-Feldt forms of a test of (df1, dfa).
    const auto adjust = [&](double df1, double f, double p, std::string_view gg, std::string_view hf) {
      // F stays as it is; only the degrees shrink, here 3 and 21 to 1.99 and 13.93.
      const double g1 = df1 * eps[i], g2 = r.dfa * eps[i];
      const double pg = FProbability(f, g1, g2);
      table.adjusted("(GG):", g1, g2, pg);
      const double gv[] = {g1, g2, pg};
      WriteVarianceRecord(gg, label, gv, 2);
      // An estimate of 1 or more must not enlarge the degrees, so they and p are kept unchanged:
      // eps = 1 with k = 3 and dfa = 21 gives 22 / 12.
      const bool whole = epsHF >= 1;
      const double h1 = whole ? df1 : epsHF * df1, h2 = whole ? r.dfa : epsHF * r.dfa;
      const double ph = whole ? p : FProbability(f, h1, h2);
      table.adjusted("(HF):", h1, h2, ph);
      const double hv[] = {h1, h2, ph};
      WriteVarianceRecord(hf, label, hv, 2);
    };
    if (k > 1) adjust(r.dfc, r.f, r.p, "%gg ", "%hf ");

    // The among test also guards the division by among that follows.
    if (scheffe == 0 || among == 0) continue;
    const double fs = ssc / (r.msa * among), df1s = static_cast<double>(among) * k;
    const double ps = FProbability(fs, df1s, r.dfa);
    if (table.listed)
      table.out.write("(7X,A,6X,2I7,15X," + FittingDescriptor('F', fs, 8, 2) + ",F8.4,A)",
                      {Tr({"Scheff\xe9        :", "Scheffe       : "}), static_cast<int32_t>(std::lround(df1s)),
                       static_cast<int32_t>(std::lround(r.dfa)), fs, ps, note});
    const double sv[] = {df1s, r.dfa, fs, ps};
    WriteVarianceRecord("%#scheffe ", label, sv, r.code);
    if (k > 1) adjust(df1s, fs, ps, "%#gg ", "%#hf ");
  }
}

}  // namespace tarvo
