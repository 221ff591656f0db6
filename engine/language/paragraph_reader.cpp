// The paragraph reader: significant characters of a group of command lines.
#include "engine/language/paragraph_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/run_follower.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Turns command lines into the shared paragraph text and writes the notices about commands that
// were not used. RDPARA takes lines through readLine, which leaves in heldLength how much of the
// buffer is real, and appends the characters that count after parlen, each with a mark telling
// quoted from plain, until the end word is complete. Later steps work on that same text: INSSEP
// adds separators and ReportLeftOverCommands squeezes out what is finished with. The longer
// notices ask NEWPAG for room, write their records to the listing, add to linesUsed and repeat the
// records as a log warning.
constexpr Bilingual kCommandsRead{" COMMANDES LUES:", " COMMANDS READ:"};

// Characters of the line in the buffer that its record held; the rest of the
// buffer is padding. A buffer the reader did not fill counts as full.
int32_t heldLength = -1;

// The next line of the command unit, cut or padded to the line length; false
// at the end of the file (a read error counts as the end).
bool readLine(char* line) {
  auto& table = fio::units();
  if (!table.isOpen(cmdunt.unit)) return false;
  std::string record;
  try {
    table[cmdunt.unit].read("(A)", {record});
  } catch (const fio::IoError&) {
    return false;
  }
  const auto width = static_cast<std::size_t>(cmdunt.lineLength);
  const std::size_t n = std::min(record.size(), width);
  std::copy_n(record.begin(), n, line);
  std::fill(line + n, line + width, ' ');
  heldLength = static_cast<int32_t>(n);
  return true;
}

// Trailing blanks are dropped but one character stays, so a blank line still makes a log record.
// The rest is cut by the listing width: 200 characters at width 132 give records of 132 and 68. A
// width of zero or less becomes 1, since a zero step would never end the loop.
void echoLine(const char* line) {
  int32_t n = cmdunt.lineLength;
  while (n > 1 && line[n - 1] == ' ') --n;
  const int32_t piece = lstctl.width > 0 ? lstctl.width : 1;
  auto& log = fio::units()[lstctl.logUnit];
  for (int32_t at = 0; at < n; at += piece)
    log.writeList({std::string_view(line + at, static_cast<std::size_t>(std::min(piece, n - at)))});
}

}  // namespace

void RDPARA(char* line, int32_t first, int32_t echo, std::string_view endword, char parchar,
            int32_t& next, int32_t& nlines, int32_t& eof, int32_t& err) {
  // Between two groups the run can stop with nothing half done.
  AskRunFollower();
  // Cleared only after the follower was asked, so a stop, which leaves by exception, does not
  // touch the caller's values. parlen is not cleared: new characters go after those already held.
  next = nlines = eof = err = 0;
  const auto endlen = static_cast<int32_t>(endword.size());
  int32_t quoted = 0, pending = 0, matching = 0, candidate = 0, count = 0;

  if (echo != 0) {
    if (lstctl.logUnit == lstunt) {
      NEWPAG(2, 0);
      lstctl.linesUsed += 2;
    }
    WriteRecord(lstctl.logUnit, Tr(kCommandsRead));
    WriteRecord(lstctl.logUnit, kMessageStart);
  }

  const auto store = [&](char c, int32_t mark) {
    // Tested before the step, so position 24000 can still be filled and the next character is
    // refused. RDPARA then returns with err = 1 and eof still 0.
    if (parlen >= kParagraphCapacity) {
      const std::string message = fio::FormatText(
          "(A,A,I5,A)", {Tr(kReaderErrorLine),
                         Tr({"TROP DE COMMANDES: maximum autoris\xe9=", "TOO MANY COMMANDS: maximum is"}),
                         kParagraphCapacity, Tr({" caract\xe8res non blancs.", " non-blank characters."})});
      LogError({"", message});
      err = 1;
      return false;
    }
    ++parlen;
    partxt[parlen] = c;
    parmrk[parlen] = mark;
    return true;
  };

  for (;;) {
    // A line handed in by the caller is used once and is not counted in nlines; later rounds read
    // their own.
    if (first != 0) {
      first = 0;
    } else {
      if (!readLine(line)) break;
      ++nlines;
    }
    if (echo != 0) echoLine(line);

    // The padding of a short record is not read: a quoted text cut at a line
    // end (a long path) goes on with the next line's first character, exactly.
    const int32_t end = heldLength < 0 ? cmdunt.lineLength : std::min(heldLength, cmdunt.lineLength);
    for (int32_t column = 1; column <= end; ++column) {
      char c = line[column - 1];
      if (c == '\'') {
        // An apostrophe switches the quoted state and is not stored, unless it directly follows
        // another: the pair then stores one. 'l''an' is held as l'an with all marks 1, while ''
        // outside a quoted text stores one apostrophe with mark 0. An end word that had begun is
        // dropped here, so it cannot run across an apostrophe.
        quoted = 1 - quoted;
        matching = 0;
        if (pending != 0) {
          if (!store(c, quoted)) return;
          pending = 0;
        } else {
          pending = 1;
        }
        continue;
      }
      pending = 0;
      if (c == '\t') line[column - 1] = c = ' ';
      if (quoted != 0) {
        if (!store(c, 1)) return;
        continue;
      }
      // Plain blanks are not stored, so an end word may be spaced out or run over a line end. The
      // comment sign is tested after the quoted case and so is ordinary text between apostrophes.
      if (c == ' ') continue;
      if (c == specials.comment) break;
      if (!store(c, 0)) return;
      if (matching != 0) {
        // candidate is where the attempt began in partxt and count the characters held since. With
        // end word AAB and text AAAB, the first three characters fail, the search finds the next
        // A, candidate goes from 1 to 2 and count falls to 2, and B then completes the word. The
        // restart looks for endword.front(), so parchar has to be that same character.
        if (++count == endlen) {
          if (ParagraphSpan(candidate, parlen) == endword) {
            next = column;
            return;
          }
          // The end word may still begin later among the characters held.
          const std::string_view held = ParagraphSpan(candidate + 1, parlen);
          const auto m = held.find(endword.front());
          if (m == std::string_view::npos) {
            matching = 0;
          } else {
            candidate += static_cast<int32_t>(m) + 1;
            count -= static_cast<int32_t>(m) + 1;
          }
        }
      } else if (c == parchar) {
        if (endlen == 1) {
          next = column;
          return;
        }
        candidate = parlen;
        count = 1;
        matching = 1;
      }
    }
    // The line end of a short record parts two apostrophes as a blank does.
    if (end < cmdunt.lineLength) pending = 0;
  }

  // Reached only when no further line could be read and the end word was not completed, so next is
  // still 0.
  eof = 1;
  if (quoted != 0) {
    const std::string message =
        std::string(Tr(kReaderErrorLine)) + std::string(Tr({"Fin de fichier atteinte", "End-of-file reached"}));
    LogError({"", message, Tr({" et les APOSTROPHES ne sont pas \xe9quilibr\xe9" "es.", " and odd number of QUOTES."})});
    err = 1;
  }
}

void INSSEP(char p, char q, int32_t start) {
  const char pattern[1] = {p};
  // The scan starts at 2 at the earliest because the character before p is looked at. With p '('
  // and q ';', AB(C becomes AB;(C and parlen goes from 4 to 5. It stops once the text is full,
  // leaving later p as they are.
  for (int32_t pos = std::max(start, 2); pos <= parlen && parlen < kParagraphCapacity;) {
    int32_t hits = 0, at = 0;
    FNDDLM(std::string_view(pattern, 1), pos, parlen, 0, 1, hits, std::span<int32_t>(&at, 1));
    if (hits == 0) return;
    int32_t i = at;
    if (partxt[i - 1] != q && partxt[i - 1] != p) {
      // Moved from the end backwards, or each copy would overwrite the next character to move.
      for (int32_t k = parlen; k >= i; --k) {
        partxt[k + 1] = partxt[k];
        parmrk[k + 1] = parmrk[k];
      }
      partxt[i] = q;
      parmrk[i] = 0;
      ++parlen;
      ++i;
    }
    pos = i + 1;
  }
}

void KWSKIP(std::string_view parname, int32_t inter, std::span<const std::string_view> keywords) {
  if (inter == 0) return;
  const auto nleft = static_cast<int32_t>(keywords.size());
  const int32_t lines = (nleft - 1) / 5 + 11;
  NEWPAG(lines, 0);
  const Bilingual first{" *** ATTENTION. Suite \xe0 l'erreur pr\xe9" "c\xe9" "dente, les mots cl\xe9s suivants,",
                        " *** WARNING. Due to preceding error the following keywords,"};
  const Bilingual second{" s'ils ont \xe9t\xe9 fournis, n'ont pas \xe9t\xe9 analys\xe9s:",
                         " if specified, were not analyzed:"};
  // Five keywords a record, each after one blank.
  std::vector<std::string> records;
  for (int32_t k = 0; k < nleft; k += 5) {
    std::string record;
    for (int32_t j = k; j < std::min(k + 5, nleft); ++j) {
      record += ' ';
      record += keywords[j];
    }
    records.push_back(record);
  }
  std::vector<std::string> message{std::string(kMessageStart), " " + std::string(parname),
                                   std::string(kMessageStart), std::string(Tr(first)), std::string(Tr(second))};
  message.insert(message.end(), records.begin(), records.end());
  for (const std::string& record : message) WriteRecord(lstunt, record);
  lstctl.linesUsed += lines;
  LogWarning(message);
}

void ReportUnrecognised(int32_t first, int32_t last) {
  if (last <= first) return;
  // One column goes to the leading blank. At width 80 a piece is 79, so 100 characters need two
  // records, and with the two heading records lines is 4.
  const int32_t piece = std::max(lstctl.width - 1, 1);
  const int32_t lines = (last - first - 1) / piece + 3;
  std::vector<std::string> records{std::string(kMessageStart),
                                   std::string(Tr({" *** ATTENTION. Ces commandes ne sont pas reconnues:",
                                                   " *** WARNING. The following commands were not recognized:"}))};
  for (int32_t at = first + 1; at <= last; at += piece)
    records.push_back(" " + std::string(ParagraphSpan(at, std::min(at + piece - 1, last))));
  NEWPAG(lines, 0);
  for (const std::string& record : records) WriteRecord(lstunt, record);
  lstctl.linesUsed += lines;
  LogWarning(records);
  // Blanked only after the records were built from it; the next DELMRK then takes these positions
  // for separators and removes them.
  BlankParagraph(first + 1, last);
}

void ReportLeftOverCommands(int32_t first, int32_t& last) {
  const auto squeeze = [&] {
    // DELMRK changes parlen but cannot change the caller's last, so the loss in length is taken
    // off it here.
    const int32_t before = parlen;
    DELMRK(first, last);
    last -= before - parlen;
  };
  squeeze();
  if (last > first) {
    ReportUnrecognised(first, last);
    squeeze();
  }
}

void TraceParagraph(std::string_view prefix) {
  WriteRecord(lstctl.logUnit, kMessageStart);
  WriteRecord(lstctl.logUnit, engineLanguage == EngineLanguage::French
                                  ? " --- Analyse du paragraphe " + std::string(prefix)
                                  : " --- Analysis of " + std::string(prefix) + " paragraph");
}

void ReportIgnoredParagraphs(std::span<const std::array<int32_t, 2>> shown) {
  if (shown.empty()) return;
  std::vector<std::string> lines{
      std::string(kMessageStart),
      std::string(Tr({" *** ATTENTION. Le(s) paragraphe(s) suivant(s) est(sont) totalement ignor\xe9(s):",
                      " *** WARNING. The following paragraph(s) was(were) totally ignored because"})),
      std::string(Tr({"     soit le nom de paragraphe est incorrect,", "     either the paragraph name is incorrect,"})),
      std::string(Tr({"     soit une fin de paragraphe a \xe9t\xe9 mal plac\xe9" "e,",
                      "     or an end of paragraph is misplaced,"})),
      std::string(Tr({"     soit le paragraphe n'est pas utilis\xe9 par ce programme.",
                      "     or the paragraph is not used by this program."}))};
  for (const auto& range : shown) lines.push_back(" " + std::string(ParagraphSpan(range[0], range[1])));
  // Five heading records and one per range: two ranges make 7.
  const auto n = static_cast<int32_t>(lines.size());
  NEWPAG(n, 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += n;
  LogWarning(lines);
}

}  // namespace tarvo
