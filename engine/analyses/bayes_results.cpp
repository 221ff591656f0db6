/*
 * Formats the records of the Bayes-results file and writes them on runst.bayunt; while popts.bayfl
 * is 0 the writers return at once. The problem and comparison headers share one helper, while the
 * distribution and variance records build their own layouts. Besides the unit, the only state
 * changed here is the running count runst.baycnt.
 */
#include "engine/analyses/bayes_results.h"

#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/problem_paragraph.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

constexpr std::size_t kTitleLength = 72;

// Cuts or blank-fills the title to exactly 72 characters, so it fills the A72 field.
std::string title72(std::string_view title) {
  std::string text(title.substr(0, std::min(title.size(), kTitleLength)));
  text.resize(kTitleLength, ' ');
  return text;
}

void header(std::string_view letter, int32_t number, std::string_view title) {
  if (popts.bayfl == 0) return;
  fio::units()[runst.bayunt].write("(A1,I3.3,A72)", {letter, number, title72(title)});
}

}  // namespace

void WriteProblemRecord() { header("P", probno, pbtitl); }

void WriteComparisonRecord() { header("&", popts.cmpcnt, popts.cmptit); }

void WriteDistributionRecord(const DistributionRecord& record) {
  if (popts.bayfl == 0) return;
  // Counted only while the output is on. A count of 3 gives the code "@003".
  ++runst.baycnt;
  const std::string code = fio::FormatText("(A1,I3.3)", {"@", runst.baycnt});
  std::string name(record.name.substr(0, std::min<std::size_t>(record.name.size(), 8)));
  name.resize(8, ' ');
  const auto& i = record.i;
  const auto& r = record.r;
  fio::units()[runst.bayunt].write("(A4,5I4,3X,A8/4X,3D22.14/4X,2D22.14,2I6)",
                                   {code, i[0], i[1], i[2], i[3], i[4], name, r[0], r[1], r[2], r[3], r[4],
                                    record.c1, record.c2});
}

void WriteVarianceRecord(std::string_view kind, std::string_view label, std::span<const double> reals,
                         int32_t code) {
  if (popts.bayfl == 0) return;
  std::string name(label.substr(0, std::min<std::size_t>(label.size(), 8)));
  name.resize(8, ' ');
  // The repeat count follows the span: five reals give "(A,1X,A8/4X,5D22.14,I3)".
  const std::string format = "(A,1X,A8/4X," + std::to_string(reals.size()) + "D22.14,I3)";
  fio::units()[runst.bayunt].write(format, {kind, name, reals, code});
}

}  // namespace tarvo
