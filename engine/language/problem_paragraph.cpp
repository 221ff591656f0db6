// The PROBLEME paragraph.
#include "engine/language/problem_paragraph.h"

#include <algorithm>
#include <vector>

#include "engine/language/file_opening.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_program.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

// Reads the PROBLEME paragraph into the problem settings and connects the data file they describe.
// ProblemStartValues gives the values that may carry over from problem to problem, ProblemDefaults
// renews those that hold for one problem only, and GmpPro then reads the keywords over both.
// GmpPro takes the keywords in table order, reports what is left, settles the reading mode with
// chooseMode and only then checks the unit and opens the file, since the opening depends on
// datform.
ProblemRecord pbrec{};
int32_t probno = 0;
int32_t datunt = unit_numbers::kDefaultData;
std::string datfil(kFileNameLength, ' ');
std::string datfmt(640, ' ');
std::string pbtitl(160, ' ');
std::string datcon(16, ' ');
int32_t rewdat = 1, bref = 0, lisdon = 0, pgmfil = 0, memfil = 0;
std::string datform = "FORMATTED";

namespace {

// These values index kKeywords, so both lists must keep the same order. GmpPro reads in this order
// too, because after an error it names the keywords from the failing entry on as not analysed.
enum { kObjects, kAdd, kSubjects, kUnit, kFile, kFormat, kTitle, kContent, kRewind, kBrief, kData };
constexpr KeywordDefinition kKeywords[] = {
    {{";OBJETS", ";OBJECTS"}, 4, 4}, {{";ADD", ";ADD"}, 4, 4},         {{";SUJETS", ";SUBJECTS"}, 4, 4},
    {{";UNITE", ";UNIT"}, 5, 5},     {{";FICHIER", ";FILE"}, 3, 3},    {{";FORMAT", ";FORMAT"}, 7, 7},
    {{";TITRE", ";TITLE"}, 6, 6},    {{";CONTENU", ";CONTENT"}, 5, 5}, {{"REMBOBINE", "REWIND"}, 4, 4},
    {{"BREF", "BRIEF"}, 4, 5},       {{"DONNEES", "DATA"}, 3, 3}};
// The longest keywords, ;SUBJECTS and REMBOBINE, have 9 characters.
constexpr int32_t kEntryWidth = 9;
constexpr Bilingual kParagraphName{"paragraphe PROB", "PROB paragraph"};
constexpr Bilingual kDataWord{"DONNEES", "DATA"};
constexpr Bilingual kFreeWord{"LIBRE", "FREE"};

std::string padded(std::string_view text, std::size_t length) {
  std::string t(text);
  t.resize(length, ' ');
  return t;
}

std::string leftJustified(const std::string& text) {
  const auto start = text.find_first_not_of(' ');
  return padded(start == std::string::npos ? std::string_view() : std::string_view(text).substr(start),
                text.size());
}

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void upcase(std::string& text) { UPCASE(text.data(), static_cast<int32_t>(text.size())); }

// The reading mode of the format text; false for a format of no known kind.
bool chooseMode(bool given) {
  // Tested before given; ProblemDefaults puts the free word in datfmt, so PGM does not linger from
  // an earlier problem.
  if (datfmt.compare(0, 3, "PGM") == 0) {
    pgmfil = 1;
    datform = "UNFORMATTED";
    pbrec.modlec = kOwnDataFile;
    return true;
  }
  // With neither OBJECTS nor FORMAT the mode of the previous problem stays, and datform follows
  // from it: modes 3 to 5 are unformatted. OBJECTS alone goes on below, where the default free
  // word brings back free format.
  if (!given) {
    datform = pbrec.modlec > kEditFormat ? "UNFORMATTED" : "FORMATTED";
    return true;
  }
  pgmfil = 0;
  datform = "FORMATTED";
  if (datfmt.compare(0, 3, Tr(kFreeWord).substr(0, 3)) == 0) {
    pbrec.modlec = kFreeFormat;
  } else if (datfmt[0] == '(') {
    // BIN may stand first or after one letter: SBIN gives single precision, BIN and DBIN give
    // double.
    pbrec.modlec = kEditFormat;
  } else if (datfmt.compare(0, 3, "BIN") == 0 || datfmt.compare(1, 3, "BIN") == 0) {
    datform = "UNFORMATTED";
    pbrec.modlec = datfmt[0] == 'S' ? kBinarySingle : kBinaryDouble;
  } else {
    LogError({kMessageStart, Tr({" *** ERREUR. Type de FORMAT inconnu.", " *** ERROR. Unknown FORMAT type."})});
    return false;
  }
  return true;
}

// The named file is connected elsewhere: that unit lets it go, so it is read
// from its start.
void releaseOtherUnit(int32_t other) {
  const std::string name = datfil.substr(0, datfil.find_last_not_of(' ') + 1);
  std::vector<std::string> lines{
      std::string(kMessageStart),
      std::string(Tr({" *** ATTENTION. Le fichier:", " *** WARNING. File:"})),
      " " + name,
      fio::FormatText("(A,I4,A,I4)", {Tr({" \xe9tait DEJA associ\xe9 \xe0 l'unit\xe9", " was ALREADY associated to unit"}),
                                      other, Tr({" et non \xe0 l'unit\xe9", " and not to unit"}), datunt}),
      std::string(Tr({" comme indiqu\xe9 dans le pr\xe9sent paragraphe PROB.", " as indicated in this PROB paragraph."})),
      std::string(Tr({" En cons\xe9quence le fichier est REFERME et sa lecture", " Therefore file was CLOSED and reading "})),
      std::string(Tr({" se fera \xe0 partir du DEBUT quelle que soit l'option de rembobinage.",
                      " will start at TOP of file regardless of the rewind option."}))};
  // The seven records above; the two counts must change with them.
  NEWPAG(7, 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += 7;
  LogWarning(lines);
  fio::units().close(other);
}

}  // namespace

void ProblemStartValues() {
  probno = 0;
  datcnt = DataCounts{};
  datcnt.nresv = 3;
  datcnt.ntemp = 20;
  pbrec.modlec = kFreeFormat;
  rewdat = 1;
  memfil = 0;
  pgmfil = 0;
  lisdon = 0;
  bref = 0;
  datunt = unit_numbers::kDefaultData;
  datfil.assign(kFileNameLength, ' ');
  datform = "FORMATTED";
}

void ProblemDefaults() {
  ++probno;
  datcnt.nobjad = 0;
  trflag = 0;
  // The largest 32-bit value, so the number of subjects has no limit of its own until SUJETS gives
  // one.
  pbrec.nsujet = 2147483647;
  pbrec.ngarde = 0;
  pbrec.okdon = 1;
  bref = 0;
  datcon = padded(Tr(kDataWord), 16);
  datfmt = padded(Tr(kFreeWord), 640);
  pbtitl.assign(160, ' ');
  datcnt.nalpha = 0;
  datcnt.labobj = datcnt.frqobj = 0;
  complt = 1;
}

void GmpPro(int32_t first, int32_t& last, int32_t& err) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  int32_t kpos = 0, epos = 0;
  // Called after each keyword. It does nothing while err is 0; otherwise it names the unread
  // keywords and GmpPro returns, with the settings read so far already changed.
  const auto failed = [&](std::size_t entry) {
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    err = 1;
    return true;
  };

  datcnt.nobjin = ISCALX(table[kObjects], first, last, datcnt.nobjin, kpos, epos, err);
  if (failed(kObjects)) return;
  // Kept at once, as the next read reuses kpos.
  const bool objectsGiven = kpos != 0;
  datcnt.nobjad = ISCALX(table[kAdd], first, last, datcnt.nobjad, kpos, epos, err);
  if (failed(kAdd)) return;
  pbrec.nsujet = ISCALX(table[kSubjects], first, last, pbrec.nsujet, kpos, epos, err);
  if (failed(kSubjects)) return;

  const int32_t previousUnit = datunt;
  datunt = ISCALX(table[kUnit], first, last, datunt, kpos, epos, err);
  if (failed(kUnit)) return;
  // memfil is narrowed step by step: same unit here, then same file name, then no rewind, and at
  // the end a file of the engine's own kind. If it is still 1 then, the file stays connected and
  // is not opened again.
  memfil = datunt == previousUnit ? 1 : 0;
  const std::string previousFile = datfil;

  datfil.assign(kFileNameLength, ' ');
  CSCALX(table[kFile], first, last, datfil, kpos, epos, err);
  if (failed(kFile)) return;
  datfil = leftJustified(datfil);
  if (kpos != 0 && geomet.keepNameCase == 0) upcase(datfil);
  if (memfil != 0) memfil = datfil == previousFile ? 1 : 0;

  CSCALX(table[kFormat], first, last, datfmt, kpos, epos, err);
  if (failed(kFormat)) return;
  const bool formatGiven = kpos != 0;
  if (formatGiven) upcase(datfmt);

  CSCALX(table[kTitle], first, last, pbtitl, kpos, epos, err);
  if (failed(kTitle)) return;
  // The title field has 117 places, 3 of them for the dash and its blanks, which leaves 114 at
  // most. At width 80 the title is cut to 62 characters, and below width 18 nothing of it is
  // shown.
  const int32_t shown = std::clamp(lstctl.width - 18, 0, 114);
  pageTitle.replace(15, 117, padded(" - " + pbtitl.substr(0, static_cast<std::size_t>(shown)), 117));

  CSCALX(table[kContent], first, last, datcon, kpos, epos, err);
  if (failed(kContent)) return;
  if (kpos != 0) {
    upcase(datcon);
    // Only the first three letters count. okdon was set to 1 by ProblemDefaults and is only ever
    // cleared here.
    if (datcon.compare(0, 3, Tr(kDataWord).substr(0, 3)) != 0) pbrec.okdon = 0;
  }

  rewdat = LSCALX(table[kRewind], first, last, rewdat, kpos, epos, err);
  if (failed(kRewind)) return;
  memfil = memfil != 0 && rewdat == 0 ? 1 : 0;
  bref = LSCALX(table[kBrief], first, last, bref, kpos, epos, err);
  if (failed(kBrief)) return;
  lisdon = LSCALX(table[kData], first, last, lisdon, kpos, epos, err);
  if (failed(kData)) return;

  // Has to follow the last keyword, or commands still to be read would be reported. It precedes
  // the checks, so the warning appears even when the paragraph is then rejected.
  ReportLeftOverCommands(first, last);

  if (!chooseMode(objectsGiven || formatGiven)) {
    err = 1;
    return;
  }
  // A PGM file, or a content other than data, is let through without a number of objects.
  if (pgmfil == 0 && datcnt.nobjin <= 0 && pbrec.okdon > 0) {
    LogError({kMessageStart, Tr({" *** ERREUR. Le nombre d'OBJETS est NUL ou NEGATIF.",
                                 " *** ERROR. Number of OBJECTS is ZERO or NEGATIVE."})});
    err = 1;
    return;
  }
  // The log joins the units in use: its records would go into the data file.
  UNITCK(err, lstunt, datunt,
         {unit_numbers::kScratch[0], unit_numbers::kScratch[1], unit_numbers::kScratch[2],
          unit_numbers::kScratch[3], lstunt, unit_numbers::kDefaultSave, cmdunt.unit,
          unit_numbers::kCommandFile, unit_numbers::kDefaultFile, lstctl.logUnit});
  if (err != 0) return;

  memfil = memfil != 0 && pgmfil != 0 ? 1 : 0;
  if (memfil != 0) return;
  if (isBlank(datfil)) {
    OPENCK(datunt, " ", "OLD", datform, 1, err);
    return;
  }
  // Asked before the search for a connected unit, since releaseOtherUnit would otherwise close the
  // listing, the log or the command file if the paragraph named one of them.
  if (RefuseRunFile(datfil, {lstunt, lstctl.logUnit, unit_numbers::kCommandFile, cmdunt.unit})) {
    err = 1;
    return;
  }
  if (const auto connected = fio::units().unitOf(CommandFilePath(datfil))) {
    // A file already on datunt is left connected as it is; one on another unit is closed there
    // before datunt opens it.
    if (*connected == datunt) return;
    releaseOtherUnit(*connected);
  }
  OPENCK(datunt, datfil, "OLD", datform, 1, err);
}

int32_t PREFLN(std::string_view text, std::string_view name, int32_t last, int32_t first, int32_t offset) {
  // The character at first is taken as already agreed. With text XYOBJECT, name OBJETS, first 1,
  // last 6 and offset 3, the start is 3, then B, J and E agree at 4, 5 and 6, C differs from T,
  // and the result is 6.
  int32_t agreed = offset + first - 1;
  for (int32_t i = first + 1; i <= last; ++i) {
    const int32_t at = offset + i - 1;
    // The bounds come first, so a last beyond either text ends the comparison without reading
    // outside it.
    if (at < 1 || at > static_cast<int32_t>(text.size()) || i > static_cast<int32_t>(name.size()) ||
        text[at - 1] != name[i - 1])
      break;
    agreed = at;
  }
  return agreed;
}

}  // namespace tarvo
