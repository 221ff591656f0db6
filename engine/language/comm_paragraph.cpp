// The COMM paragraph.
#include "engine/language/comm_paragraph.h"

#include <algorithm>
#include <string>

#include "engine/language/file_opening.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Applies the paragraph that sets line, page and print sizes and chooses where commands are read
// from. GmpCmm reads each keyword into a local value first, so a malformed command is refused
// before any setting changes. It then updates the shared listing and command settings, removes the
// commands read from the paragraph text and reports the rest. Changing the command unit comes
// last, after the checks on the file and the unit.
enum { kFile, kCoFile, kInter, kUnit, kColumns, kPrintColumns, kPageLines, kRewind };
constexpr KeywordDefinition kKeywords[] = {
    {{";FICHIER", ";FILE"}, 3, 3},     {{";COFICHIER", ";COFILE"}, 5, 5}, {{"INTER", "INTER"}, 5, 5},
    {{";UNITE", ";UNIT"}, 5, 5},       {{";COLONNES", ";COLUMNS"}, 4, 4}, {{";PCOLONNES", ";PCOLUMNS"}, 3, 3},
    {{";PLIGNES", ";PLINES"}, 3, 3},   {{"REMBOBINE", "REWIND"}, 4, 4}};
constexpr int32_t kEntryWidth = 10;
constexpr auto kNameLength = static_cast<int32_t>(kFileNameLength);
constexpr Bilingual kParagraphName{"paragraphe COMM", "COMM paragraph "};
constexpr Bilingual kNoInteractiveMode{" *** ATTENTION. Mode interactif non disponible: l'ex\xe9" "cution continue en diff\xe9r\xe9.",
                                       " *** WARNING. Interactive mode not available: the run goes on in batch mode."};
// The listing's records carry the page header; wider widths would only make
// enormous headers.
constexpr int32_t kWidestPrint = 256;

// Tests the first seven characters in capitals, so longer names that begin this way count as the
// console too.
bool isConsole(const std::string& name) { return name.compare(0, 7, "CONSOLE") == 0; }

}  // namespace

void GmpCmm(int32_t first, int32_t last, int32_t& err, int32_t maxcol) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  std::string name(kNameLength, ' ');
  name.replace(0, 7, "CONSOLE");
  int32_t kpos = 0, epos = 0;
  // To be called after each reader, because the next one reuses err. It also turns whatever error
  // code came back into 1.
  const auto failed = [&](std::size_t entry) {
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    err = 1;
    return true;
  };

  CSCALX(table[kFile], first, last, name, kpos, epos, err);
  if (failed(kFile)) return;
  // kpos is overwritten by the next reader, so whether a keyword was present has to be noted at
  // once.
  const bool fileGiven = kpos != 0;
  const int32_t interAsked = LSCALX(table[kInter], first, last, interm, kpos, epos, err);
  if (failed(kInter)) return;
  const bool interGiven = kpos != 0;
  const int32_t unit = ISCALX(table[kUnit], first, last, geomet.initialCommandUnit, kpos, epos, err);
  if (failed(kUnit)) return;
  const bool unitGiven = kpos != 0;
  const int32_t columns = ISCALX(table[kColumns], first, last, geomet.commandLineLength, kpos, epos, err);
  if (failed(kColumns)) return;
  const int32_t printColumns = ISCALX(table[kPrintColumns], first, last, geomet.pageColumns, kpos, epos, err);
  if (failed(kPrintColumns)) return;
  const bool printGiven = kpos != 0;
  const int32_t pageLines = ISCALX(table[kPageLines], first, last, geomet.pageLines, kpos, epos, err);
  if (failed(kPageLines)) return;
  const bool linesGiven = kpos != 0;
  const int32_t rewind = LSCALX(table[kRewind], first, last, 0, kpos, epos, err);
  if (failed(kRewind)) return;

  const auto start = name.find_first_not_of(' ');
  // Leading blanks would hide the console name from isConsole; the name is then padded back to its
  // fixed length.
  name = start == std::string::npos ? std::string(kNameLength, ' ') : name.substr(start);
  name.resize(kNameLength, ' ');
  // Without this conversion a console name in small letters is taken for a file.
  if (geomet.keepNameCase == 0) UPCASE(name.data(), kNameLength);

  // In the library INTER and NOINTER alike keep batch mode: the command file
  // is no terminal, and pauses would swallow program lines. The user who asked
  // for prompts is told that none will come.
  if (interGiven) {
    // Starts again from the default page sizes; widths and lengths given in the same paragraph are
    // applied further down and win.
    lstctl.width = geomet.pageColumns;
    lstctl.pageLength = geomet.pageLines;
    if (interAsked != 0) {
      ListingMessage({kMessageStart, Tr(kNoInteractiveMode)});
      LogWarning({kMessageStart, Tr(kNoInteractiveMode)});
    }
  }
  // A line may not be longer than the caller's buffer: 200 asked with a buffer of 160 gives 160.
  // Zero or a negative length falls back to the default.
  cmdunt.lineLength = std::min(columns, maxcol);
  if (cmdunt.lineLength <= 0) cmdunt.lineLength = geomet.commandLineLength;
  // Widths up to 78 are ignored without a message, and 300 becomes 256.
  if (printGiven && printColumns > 78) lstctl.width = std::min(printColumns, kWidestPrint);
  // Lengths up to 9 are ignored. When interm is set, the terminal's reserved lines are taken off.
  if (linesGiven && pageLines > 9) lstctl.pageLength = pageLines - (interm != 0 ? geomet.terminalReserve : 0);

  const int32_t before = parlen;
  DELMRK(first, last);
  // DELMRK shortens the paragraph text, so last moves back by the same amount: if parlen falls
  // from 400 to 380, last drops by 20.
  ReportUnrecognised(first, last - (before - parlen));

  if (!fileGiven && !unitGiven) return;
  const bool named = !isConsole(name);
  // A unit number counts only with a real file name and when it differs from the initial unit;
  // otherwise commands return to the initial unit.
  const bool givenUnit = unitGiven && unit != geomet.initialCommandUnit && named;
  // The listing or the log would feed itself through the echo without end; a
  // command file being read would lead back to this paragraph without end.
  if ((givenUnit || (!unitGiven && named)) &&
      RefuseRunFile(name, {lstunt, lstctl.logUnit, geomet.initialCommandUnit, cmdunt.unit})) {
    err = 1;
    return;
  }
  auto& units = fio::units();
  const int32_t entryUnit = cmdunt.unit;
  const auto closeCurrent = [&] {
    // The initial unit is left open, since later paragraphs can switch back to it.
    if (cmdunt.unit != geomet.initialCommandUnit) units.close(cmdunt.unit);
  };
  const auto openAt = [&](int32_t u) {
    cmdunt.unit = u;
    OPENCK(u, name, "OLD", "FORMATTED", 1, err);
    if (err != 0) cmdunt.unit = entryUnit;
    else if (rewind != 0) units[u].rewind();
  };
  if (givenUnit) {
    // The log joins the units in use: its records would go into the command file.
    UNITCK(err, lstunt, unit,
           {unit_numbers::kScratch[0], unit_numbers::kScratch[1], unit_numbers::kScratch[2],
            unit_numbers::kScratch[3], lstunt, unit_numbers::kDefaultSave, lstctl.logUnit});
    if (err != 0) return;
    closeCurrent();
    openAt(unit);
    return;
  }
  // Closed before opening, because the current unit may be the very number about to be opened
  // again.
  closeCurrent();
  if (!unitGiven && named) openAt(geomet.consoleCommandUnit);
  else cmdunt.unit = geomet.initialCommandUnit;
}

}  // namespace tarvo
