/*
 * Reads the paragraph that says where the Bayesian results go, then settles the unit and file and
 * opens them when needed. RDBAYS reads unit, file and rewind in that order, then treats three
 * cases: a unit given, neither given, or a file alone. The outcome is left in runst.bayunt and
 * runst.bayfil, with popts.bayfl telling whether results are saved and popts.bayrew whether the
 * unit was rewound. A failure clears bayfl and sets err.
 */
#include "engine/analyses/bayes_paragraph.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "engine/analyses/analysis_state.h"
#include "engine/language/file_opening.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// These values index kKeywords, so both must keep the same order.
enum { kUnit, kFile, kRewind };
constexpr KeywordDefinition kKeywords[] = {
    {{";UNITE", ";UNIT"}, 5, 5}, {{";FICHIER", ";FILE"}, 3, 3}, {{"REMBOBINE", "REWIND"}, 4, 4}};
// Wide enough for the longest keyword, REMBOBINE, with its 9 characters.
constexpr int32_t kEntryWidth = 9;
constexpr Bilingual kParagraphName{"paragraphe BAYES", "BAYES paragraph"};

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string i4(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

// Needs a name that is not blank, since the trimming relies on finding a character. The name is
// cut to one less than the listing width to leave room for the blank before it.
void alreadyAssociated(int32_t other) {
  const std::string_view name(runst.bayfil);
  const std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
  const std::string shown(name.substr(first, std::min(last - first + 1, static_cast<std::size_t>(lstctl.width - 1))));
  const bool fr = engineLanguage == EngineLanguage::French;
  LogError({kMessageStart, Tr({" *** ERREUR. Le fichier \"Bay\xe9sien\":", " *** ERROR. \"Bayesian\" file:"}),
            " " + shown,
            fr ? " est DEJA associ\xe9 \xe0 l'unit\xe9" + i4(other) + " et non \xe0 l'unit\xe9" + i4(runst.bayunt) +
                     " comme indiqu\xe9."
               : " is ALREADY associated to unit" + i4(other) + ", not" + i4(runst.bayunt) + " as indicated.",
            Tr({" Risque de destruction => Arr\xeat.", " Destruction may occur => Execution stopped."})});
}

}  // namespace

void RDBAYS(int32_t first, int32_t& last, int32_t& err) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  int32_t kpos = 0, epos = 0;
  // To be called after each reader with that reader's entry. On an error it passes the keywords
  // from that entry on to KWSKIP, turns the save off and brings err to 1.
  const auto failed = [&](std::size_t entry) {
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    popts.bayfl = 0;
    err = 1;
    return true;
  };

  runst.bayunt = ISCALX(table[kUnit], first, last, runst.bayunt, kpos, epos, err);
  if (failed(kUnit)) return;
  runst.bayfil.resize(kFileNameLength, ' ');
  CSCALX(table[kFile], first, last, runst.bayfil, kpos, epos, err);
  if (failed(kFile)) return;
  // File names keep their case.
  const auto start = runst.bayfil.find_first_not_of(' ');
  // Leading blanks are dropped and the name padded back to its fixed length. A name of blanks only
  // becomes empty and then blank again, which the tests below take as no file given.
  runst.bayfil = start == std::string::npos ? std::string() : runst.bayfil.substr(start);
  runst.bayfil.resize(kFileNameLength, ' ');
  popts.bayrew = LSCALX(table[kRewind], first, last, 0, kpos, epos, err);
  if (failed(kRewind)) return;
  ReportLeftOverCommands(first, last);

  popts.bayfl = 1;
  bool open = false;
  auto& units = fio::units();
  // The unit on which the file is already open, if any; a blank name matches none.
  const auto onUnit = [&]() -> std::optional<int> {
    return blank(runst.bayfil) ? std::nullopt : units.unitOf(CommandFilePath(runst.bayfil));
  };
  if (runst.bayunt >= 0) {
    if (UnitHeldByRun(runst.bayunt, -1)) {
      popts.bayfl = 0;
      err = 1;
      return;
    }
    if (blank(runst.bayfil)) {
      // A unit without a file name is opened if closed. If it is open on a named file, it is
      // closed and opened again without one; if open with no name, it is used as it stands.
      open = !units.isOpen(runst.bayunt);
      if (!open && !units[runst.bayunt].file().empty()) {
        units.close(runst.bayunt);
        open = true;
      }
    } else {
      const auto connected = onUnit();
      // A file already open on the requested unit is kept open; one open on a different unit is
      // refused.
      open = !connected;
      if (connected && *connected != runst.bayunt) {
        alreadyAssociated(*connected);
        popts.bayfl = 0;
        err = 1;
        return;
      }
    }
  } else if (blank(runst.bayfil)) {
    // Not an error: err stays 0 and the problem goes on without this save, after a warning in both
    // listing and log.
    popts.bayfl = 0;
    const std::string_view lines[] = {
        kMessageStart, Tr({" *** ATTENTION. Ni UNITe ni FICHier ne sont donn\xe9s.", " *** WARNING. No UNIT or FIle command entered."}),
        Tr({" Aucune sauvegarde \"Bay\xe9sienne\" ne sera donc faite.", " Therefore no \"Bayesian\" save will be done."})};
    NEWPAG(3, 0);
    for (std::string_view line : lines) WriteRecord(lstunt, line);
    // Matches the three records just written and the 3 given to NEWPAG.
    lstctl.linesUsed += 3;
    LogWarning({lines[0], lines[1], lines[2]});
    return;
  } else {
    // With a file alone the default unit is taken, unless the file is already open elsewhere.
    runst.bayunt = unit_numbers::kBayesResults;
    const auto connected = onUnit();
    open = !connected;
    if (connected && *connected != runst.bayunt) {
      // The file is used where it is, unless that unit holds another of the run's files.
      runst.bayunt = *connected;
      if (UnitHeldByRun(runst.bayunt, -1)) {
        popts.bayfl = 0;
        err = 1;
        return;
      }
    }
  }
  if (open) {
    OPENCK(runst.bayunt, blank(runst.bayfil) ? std::string_view(" ") : std::string_view(runst.bayfil), "UNKNOWN",
           "FORMATTED", 0, err);
    if (err != 0) {
      popts.bayfl = 0;
      return;
    }
  }
  // A file opened here is rewound even without the keyword. One that was already open keeps its
  // position unless a rewind was asked for.
  popts.bayrew = popts.bayrew != 0 || open ? 1 : 0;
  if (popts.bayfl != 0 && popts.bayrew != 0) units[runst.bayunt].rewind();
}

}  // namespace tarvo
