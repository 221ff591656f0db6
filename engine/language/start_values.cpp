// Start-up settings of a run and the per-problem defaults of the listing.
#include "engine/language/start_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"

namespace tarvo {

using std::int32_t;

namespace {

// Largest print width the listing's records allow.
constexpr int32_t kMaxPrintWidth = 132;
// Command lines are read on at most this many columns before COMM says otherwise.
constexpr int32_t kStartCommandColumns = 80;
constexpr int32_t kFewestTerminalLines = 20;

}  // namespace

void SetStartValues() {
  // Platform: file names read from commands keep their case (a case-sensitive
  // file system), so the flag starts set.
  geomet = Geometry{55, 80, 25, 80, 79, 2, unit_numbers::kCommandFile, kStartCommandColumns,
                    unit_numbers::kDefaultFile, 1};
  lstunt = unit_numbers::kListing;
  lstctl.logUnit = unit_numbers::kLog;
  pagtit = "ZEP" + std::string(12, ' ');
  interm = 0;
  cmdunt = CommandUnit{unit_numbers::kCommandFile, kStartCommandColumns};
}

void GmpIni(BannerRoutine banner, int32_t linelength, int32_t& err) {
  err = 0;
  geomet.terminalLines = std::max(geomet.terminalLines, kFewestTerminalLines);
  geomet.terminalColumns = std::min(linelength, geomet.terminalColumns);
  geomet.terminalWidth = geomet.terminalColumns - 1;
  geomet.commandLineLength = std::min(linelength, kStartCommandColumns);

  cmdunt = CommandUnit{geomet.initialCommandUnit, geomet.commandLineLength};
  lstctl.width = std::min(geomet.pageColumns, kMaxPrintWidth);
  lstctl.pageLength = geomet.pageLines;

  // The readers' messages go to the log; the special characters are set
  // before the scratch unit is opened, so that a failure can be reported.
  specials = SpecialCharacters{};
  specials.messageUnit = lstctl.logUnit;

  OPENCK(unit_numbers::kScratch[0], " ", "SCRATCH", "UNFORMATTED", 0, err);
  if (err != 0) {
    err = 1;
    return;
  }

  runValues.precision = DBL_EPSILON;
  runValues.tiny = DBL_MIN;
  runValues.logTiny = std::log(DBL_MIN);
  runValues.huge = DBL_MAX;
  runValues.logHuge = std::log(DBL_MAX);
  runValues.halfTiny = 1.1125369292536007E-308;
  runValues.twiceTiny = 4.450147717014403E-308;
  runValues.factorialLimit = 171;
  runValues.exponentLimit = 710;
  runValues.missingCode = std::pow(10.0, 306);
  runValues.missingCodeRead = vb::StrtodC("1E306");
  runValues.largestInteger = 2147483647;

  lstctl.linesUsed = 1;
  lstctl.page = 0;
  ProblemStartValues();

  int32_t count = 0;
  if (banner) banner(lstunt, count);
  lstctl.linesUsed += count;
}

void GmpPrb() {
  ProblemDefaults();
  SaveDefaults();
  pageTitle = pagtit;
  pageTitle.resize(132, ' ');
}

}  // namespace tarvo
