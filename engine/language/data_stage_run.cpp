// The data-stage run and its listing.
#include "engine/language/data_stage_run.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/data_pass.h"
#include "engine/language/dictionary.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/own_data_file.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_program.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Lists are indexed from 1 with 32-bit numbers. The cast turns a negative index into a huge one,
// so callers must pass zero or more.
std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// Only trailing blanks go, and text made wholly of blanks gives an empty view. The result points
// into the argument, so that storage must outlive it.
std::string_view Trimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}
int32_t TrimmedLength(std::string_view text) { return static_cast<int32_t>(Trimmed(text).size()); }

// text in pieces of (print width - 1) characters, each after one blank.
void WritePieces(int32_t unit, std::string_view text) {
  // The blank in front takes one column of the print width. The width must be at least 2, or the
  // piece length would be 0 and the loop below would never advance.
  const auto piece = static_cast<std::size_t>(lstctl.width - 1);
  // Empty text still produces one record. The line counts computed by the callers rely on that.
  if (text.empty()) text = " ";
  for (std::size_t p = 0; p < text.size(); p += piece) WriteRecord(unit, " " + std::string(text.substr(p, piece)));
}

// Numbered names four per line, " #", the number (I3), " (", the name, ")";
// with paging the lines go in blocks as large as the room left on the page.
void WriteNumberedNames(int32_t unit, const std::vector<int32_t>& numbers, const std::vector<ObjectName>& names,
                        int32_t paging) {
  auto& out = fio::units()[unit];
  const auto count = static_cast<int32_t>(numbers.size());
  std::vector<fio::Value> line;
  // Writes the group that starts at index first, counted from 0. The last group may hold fewer
  // than four names.
  const auto writeLine = [&](int32_t first) {
    line.clear();
    for (int32_t i = first; i < std::min(first + 4, count); ++i) {
      line.emplace_back(numbers[at(i)]);
      line.emplace_back(NameText(names[at(i)]));
    }
    // As many groups as names, so that no " #" stands after the last one.
    const std::string format = "(" + std::to_string(line.size() / 2) + "(' #',I3,' (',A,')'))";
    out.write(fio::Format(format), line);
  };
  // Rounds up to whole lines, so 5 names need 2 lines and an empty list needs none.
  int32_t remaining = (count + 3) / 4;
  int32_t next = 0;
  while (remaining > 0) {
    int32_t block = remaining;
    // The block is at least one line even when the page is full, so remaining shrinks on every
    // turn. With 10 lines to write and 4 left on the page, 4 are written, NEWPAG is called, and
    // the next block is sized from the updated linesUsed.
    if (paging != 0) block = std::min(remaining, std::max(lstctl.pageLength - lstctl.linesUsed, 1));
    for (int32_t l = 0; l < block; ++l, next += 4) writeLine(next);
    lstctl.linesUsed += block;
    remaining -= block;
    // No page change follows the last block, so whatever the caller prints next can still use the
    // rest of the page.
    if (remaining > 0 && paging != 0) NEWPAG(0, 1);
  }
}

constexpr Bilingual kFormatHeading[] = {{"  ", "  "}, {" FORMAT DES DONNEES", " INPUT FORMAT"},
                                        {" ------------------", " ------------"}};
// Indexed by mode - kBinaryDouble, so the double precision text must come first and the two mode
// codes must stay consecutive in that order.
constexpr Bilingual kBinary[] = {
    {" NON FORMATEES: BINAIRE (DOUBLE PRECISION)", " UNFORMATTED: BINARY (DOUBLE PRECISION)"},
    {" NON FORMATEES: BINAIRE (SIMPLE PRECISION)", " UNFORMATTED: BINARY (SINGLE PRECISION)"}};

void WriteLines(int32_t unit, std::initializer_list<Bilingual> lines) {
  for (const Bilingual& line : lines) WriteRecord(unit, Tr(line));
}

// Must follow GmpDat, which puts the numbers read and kept into pbrec. Skipped subjects are the
// difference: 100 read and 90 kept print 10. The two indented counts are parts of the line above
// them, nonaut of the skipped subjects and nmanq of the kept ones. Seven records are written,
// matching both the NEWPAG request and the amount added to linesUsed.
void WriteCounts(int32_t nonaut, int32_t nmanq) {
  const std::string ditto(Tr({"   \"    \"    \"    ", "   \"    \"     \"     "}));
  auto& out = fio::units()[lstunt];
  NEWPAG(7, 0);
  WriteRecord(lstunt, kMessageStart);
  out.write("(A,I10)", {Tr({" NOMBRE DE SUJETS LUS ............................",
                            " NUMBER OF SUBJECTS READ ........................."}),
                        pbrec.nsujet});
  out.write("(2A,I10)", {ditto, Tr({"ELIMINES .......................", "SKIPPED ......................"}),
                         pbrec.nsujet - pbrec.ngarde});
  out.write("(2A,7X,I10)",
            {ditto, Tr({"dont pour valeurs NON AUTORISEES", "  due to UNAUTHORIZED values ."}), nonaut});
  out.write("(2A,I10)", {ditto, Tr({"GARDES .........................", "KEPT ........................."}),
                         pbrec.ngarde});
  out.write("(2A,7X,I10)",
            {ditto, Tr({"dont avec donn\xe9" "es MANQUANTES ...", "  with MISSING data .........."}), nmanq});
  WriteRecord(lstunt, kMessageStart);
  lstctl.linesUsed += 7;
}

// Reports the save after the pass, since nsauv is known only then. The line count is worked out
// before printing so that NEWPAG can reserve the block; a record added or removed below must be
// matched in that count.
void WriteSaveReport(int32_t savmod, int32_t nsauv) {
  auto& out = fio::units()[lstunt];
  const int32_t width = lstctl.width - 1;
  const bool named = TrimmedLength(svdfil) > 0;
  // A named file adds a heading and the pieces of its name: with 79 usable columns, an
  // 80-character name takes 79 / 79 = 1 line more than a short one.
  int32_t lines = named ? 6 + (TrimmedLength(svdfil) - 1) / width : 4;
  if (savpgm == 0) {
    // Only an edit format can have a varying length. The 12 equals the number of characters
    // printed for the free format and is enough for the single line of a binary one. A
    // 100-character edit format in 79 columns counts 99 / 79 + 1 = 2 lines.
    const int32_t length = savmod == kEditFormat ? TrimmedLength(svdfmt) : 12;
    lines += (length - 1) / width + 1;
  }
  // The object list appears only for a partial save. It reserves its two heading lines plus a
  // first line of names, and WriteNumberedNames pages the rest.
  if (savall == 0) {
    NEWPAG(3, 0);
    WriteRecord(lstunt, kMessageStart);
    WriteRecord(lstunt, Tr({" OBJETS SAUVES:", " OBJECTS SAVED:"}));
    // Counted before the list is written, because WriteNumberedNames computes the room left from
    // linesUsed.
    lstctl.linesUsed += 2;
    std::vector<int32_t> numbers;
    std::vector<ObjectName> names;
    for (int32_t j = 1; j <= pbrec.nobsav; ++j) {
      // The number shown is the object's position in the save, while vsav[j] is its number in the
      // current object table: if vsav[1] is 7, object 7 is listed as #1.
      numbers.push_back(j);
      names.push_back(vnom[at(vsav[at(j)])]);
    }
    WriteNumberedNames(lstunt, numbers, names, 1);
  }
  // Requested after the object list, which may have moved to another page and changed the room
  // left.
  NEWPAG(lines, 0);
  out.write("(A,I10)", {Tr({" Unit\xe9 de sauvegarde des donn\xe9" "es .................",
                            " Save unit ......................................."}),
                        svdunt});
  out.write("(A,7X,A)", {Tr({" Rembobinage du fichier ..........................",
                             " Rewind save file ................................"}),
                         rewsav != 0 ? Tr({"Oui", "Yes"}) : Tr({"Non", "No "})});
  if (named) {
    WriteRecord(lstunt, Tr({" Nom du fichier de sauvegarde:", " Save file name:"}));
    WritePieces(lstunt, Trimmed(svdfil));
  }
  if (savpgm != 0) {
    WriteRecord(lstunt, Tr({" En-t\xeate du fichier PGM cr\xe9\xe9:", " Header of PGM file created:"}));
    // The header is cut to one line, unlike the file name and the formats, which are continued on
    // further lines.
    WriteRecord(lstunt, " " + std::string(Trimmed(svdhdr).substr(0, at(width))));
  } else {
    WriteRecord(lstunt, Tr({" Format des donnees sauvegard\xe9" "es:", " Save data format:"}));
    if (savmod == kFreeFormat) WritePieces(lstunt, std::string_view(svdfmt).substr(0, 12));
    if (savmod == kEditFormat) WritePieces(lstunt, Trimmed(svdfmt));
    if (savmod == kBinaryDouble || savmod == kBinarySingle)
      WriteRecord(lstunt, std::string(Tr({" Binaire non format\xe9 (", " Unformatted binary ("})) +
                              std::string(savmod == kBinaryDouble ? Tr({"double", "double"})
                                                                  : Tr({"simple", "single"})) +
                              std::string(Tr({" pr\xe9" "cision)", " precision)"})));
  }
  out.write("(A,I10)", {Tr({" Nombre de sujets sauvegard\xe9s ....................",
                            " Number of subjects saved ........................"}),
                        nsauv});
  lstctl.linesUsed += lines;
}

}  // namespace

namespace {

// The problem summary on unit; paging = 1 reserves its lines with NEWPAG.
void GmpSum(int32_t unit, int32_t paging) {
  // Must run before GmpDat, because pbrec.nsujet still holds the requested maximum here and the
  // pass overwrites it with the number read.
  auto& out = fio::units()[unit];
  const int32_t width = lstctl.width - 1;
  const int32_t mode = pbrec.modlec;
  const bool named = TrimmedLength(datfil) > 0;
  // A blank title counts as one character, in step with the substring written below, so it still
  // takes a line.
  int32_t lines = (std::max(TrimmedLength(pbtitl), 1) - 1) / width + 17;
  if (named) lines += 4 + (TrimmedLength(datfil) - 1) / width;
  // Only continuation lines are added here: a 200-character format in 79 columns adds 199 / 79 =
  // 2.
  if (mode == kEditFormat) lines += (TrimmedLength(datfmt) - 1) / width;
  if (paging != 0) NEWPAG(lines, 0);

  WriteRecord(unit, kMessageStart);
  out.write("(A,I3)", {Tr({" PROBLEME No.", " PROBLEM No."}), probno});
  WriteRecord(unit, Tr({" ---------------", " --------------"}));
  WritePieces(unit, std::string_view(pbtitl).substr(0, at(std::max(TrimmedLength(pbtitl), 1))));
  WriteRecord(unit, kMessageStart);
  WriteLines(unit, {{"     OBJETS    OBJETS    OBJETS   NB.MAX.  LABEL DE  FREQ. DE     SUJETS AVEC",
                     "      INPUT     ADDED     TOTAL  MAX. NO.   SUBJECT   SUBJECT   SUBJECTS WITH"},
                    {"     ENTRES   AJOUTES     TOTAL    SUJETS     SUJET     SUJET  VAL.MANQUANTES",
                     "    OBJECTS   OBJECTS   OBJECTS  SUBJECTS     LABEL     FREQ.  MISSING VALUES"},
                    {"     ------   -------    ------   -------  --------  --------  --------------",
                     "    -------   -------   -------  --------   -------   -------  --------------"}});
  // The largest 32-bit integer means that no limit applies and is shown as a word. Both words are
  // padded to 10 characters, the width of the I10 field, to keep the column aligned.
  const std::string subjects = pbrec.nsujet >= 2147483647 ? std::string(Tr({"      TOUS", "       ALL"}))
                                                          : fio::FormatText("(I10)", {pbrec.nsujet});
  const std::string blank(8, ' ');
  // Object number 0 means that no label or frequency object was chosen. Eight blanks then fill the
  // field so that the columns after it do not shift.
  const auto nameOf = [&](int32_t o) { return o > 0 ? std::string(NameText(vnom[at(o)])) : blank; };
  out.write("(1X,3I10,A10,2(2X,A8),8X,A8)",
            {datcnt.nobjin, datcnt.nobjad, datcnt.nobj, subjects, nameOf(datcnt.labobj), nameOf(datcnt.frqobj),
             complt != 0 ? Tr({"ELIMINES", "SKIPPED "}) : Tr({"  GARDES", "    KEPT"})});
  WriteRecord(unit, kMessageStart);
  WriteLines(unit, {{"  UNITE DES   FICHIER", "       DATA    REWIND"},
                    {"    DONNEES REMBOBINE", "       UNIT      FILE"},
                    {"  --------- ---------", "       ----    ------"}});
  out.write("(1X,I10,7X,A3)", {datunt, rewdat != 0 ? Tr({"OUI", "YES"}) : Tr({"NON", "NO "})});
  if (named) {
    WriteLines(unit, {{"  ", "  "}, {" NOM DU FICHIER DE DONNEES", " DATA FILE NAME"},
                      {" -------------------------", " --------------"}});
    WritePieces(unit, Trimmed(datfil));
  }
  if (mode == kOwnDataFile) {
    WriteLines(unit, {{"  ", "  "}, {" EN-TETE DU FICHIER PGM DE DONNEES", " PGM DATA FILE HEADER"},
                      {" ---------------------------------", " --------------------"}});
    WriteRecord(unit, " " + pgmhdr.substr(0, at(width)));
  } else {
    for (const Bilingual& line : kFormatHeading) WriteRecord(unit, Tr(line));
    if (mode == kFreeFormat) WriteRecord(unit, Tr({" LIBRE", " FREE"}));
    if (mode == kEditFormat) WritePieces(unit, Trimmed(datfmt));
    if (mode == kBinaryDouble || mode == kBinarySingle) WriteRecord(unit, Tr(kBinary[mode - kBinaryDouble]));
  }
  lstctl.linesUsed += lines;

  const Bilingual usedHeading{" OBJETS UTILISES:", " OBJECTS USED:"};
  // The brief listing prints object numbers only, 15 per line, and returns before the names. For
  // 31 objects NEWPAG is asked for 30 / 15 + 4 = 6 lines: three of heading and three of numbers.
  // With no used object only the heading is written.
  if (bref != 0) {
    if (paging != 0) NEWPAG((datcnt.nused - 1) / 15 + 4, 0);
    WriteLines(unit, {{"  ", "  "}, {"  ", "  "}, usedHeading});
    lstctl.linesUsed += 3;
    if (datcnt.nused > 0) {
      out.write(fio::Format("(1X,15I4)"), std::vector<fio::Value>(vuse.begin() + 1, vuse.begin() + 1 + datcnt.nused));
      lstctl.linesUsed += (datcnt.nused - 1) / 15 + 1;
    }
    return;
  }
  // Reserves the three heading lines and one line of names, so the heading is not left alone at
  // the foot of a page.
  if (paging != 0) NEWPAG(4, 0);
  WriteLines(unit, {{"  ", "  "}, {"  ", "  "}, usedHeading});
  lstctl.linesUsed += 3;
  std::vector<int32_t> numbers(vuse.begin() + 1, vuse.begin() + 1 + datcnt.nused);
  // unom runs parallel to vuse: entry i names object vuse[i], as filled in by cleanUsedList. Both
  // lists start at index 1, hence the + 1.
  std::vector<ObjectName> names(unom.begin() + 1, unom.begin() + 1 + datcnt.nused);
  WriteNumberedNames(unit, numbers, names, paging);
}

}  // namespace

// Prints the problem summary, prepares the input and save files, runs the pass and then reports
// its counts. err becomes 1 only when the content code of a PGM input file is unreadable or wrong;
// the return then comes before the save file is touched and before any subject is read.
void GmpRun(int32_t& err) {
  err = 0;
  GmpSum(lstunt, 1);
  if (bref == 0) GmpDic(lstunt, 1);
  if (trflag != 0) {
    WriteRecord(lstctl.logUnit, kMessageStart);
    WriteRecord(lstctl.logUnit,
                Tr({" --- Ex\xe9" "cution des Transformations ---", " --- Transformations are being executed ---"}));
  }
  auto& units = fio::units();
  // The content code is read once, while memfil is 0. This branch also bypasses the rewind, so the
  // file stays placed just after the code, where GmpDat goes on reading. Once memfil is set,
  // rewdat alone decides whether to rewind.
  if (pgmfil != 0 && memfil == 0) {
    int32_t code = 0;
    bool readable = true;
    try {
      units[datunt].readUnformatted({code});
    } catch (const fio::IoError& e) {
      // System errors go on to the caller. Other I/O errors, such as a file that ends too early,
      // become the message about an incomplete or damaged file.
      if (e.kind() == fio::IoErrorKind::System) throw;
      readable = false;
    }
    // Code 1 marks a data file. The value found is shown only if the read succeeded, since
    // otherwise code still holds its initial 0.
    if (!readable || code != 1) {
      const std::string found = readable ? fio::FormatText("(A,I4)", {Tr({" Code CONTENU trouv\xe9:", " CONTENT code found:"}), code})
                                         : std::string(Tr({" Le fichier est incomplet ou endommag\xe9.",
                                                           " File is incomplete or damaged."}));
      LogError({kMessageStart, std::string(Tr(kErrorLine)) + std::string(Tr({"Le code de CONTENU du fichier PGM",
                                                                              "CONTENT code for INPUT file PGM"})),
                Tr({" en ENTREE ne correspond pas \xe0 un fichier de DONNEES.", " does not correspond to a DATA file."}),
                found});
      err = 1;
      return;
    }
    // Set only after the code was accepted, so a rejected file is not taken as already opened.
    memfil = 1;
  } else if (rewdat != 0) {
    units[datunt].rewind();
  }

  // Stays at kNoSave unless saving is on and codsav is positive; GmpDat then saves nothing and no
  // save report is printed.
  int32_t savmod = kNoSave;
  if (savon != 0 && pbrec.codsav > 0) {
    // The rewind has to precede GmpEcr and the code record, or the subjects would not follow them
    // in the file.
    if (rewsav != 0) units[svdunt].rewind();
    if (savpgm != 0) {
      savmod = kOwnDataFile;
      GmpEcr();
      // The content code goes out after GmpEcr and directly before the subjects that GmpDat saves.
      // The input side above expects the same order, with the code just ahead of the data.
      units[svdunt].writeUnformatted({pbrec.codsav});
    } else {
      savmod = SaveMode();
    }
  }
  int32_t nonaut = 0, nmanq = 0, nsauv = 0;
  // Replaces the subject limit in pbrec by the numbers read and kept, so the summary belongs
  // before this call and the counts after it.
  GmpDat(nonaut, nmanq, nsauv, savmod);
  WriteCounts(nonaut, nmanq);
  if (savmod > kNoSave) WriteSaveReport(savmod, nsauv);
  // Released only now because the pass executes the transformations on the subjects it reads.
  if (trflag != 0) FreeTransformationProgram();
}

}  // namespace tarvo
