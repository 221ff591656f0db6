// The SAUVEGARDE paragraph.
#include "engine/language/save_paragraph.h"

#include <algorithm>

#include "engine/language/file_opening.h"
#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

int32_t svdunt = -999;
std::string svdfil(kFileNameLength, ' ');
std::string svdhdr(72, ' ');
std::string svdfmt(640, ' ');
std::string svdcon(16, ' ');
int32_t savall = 1, rewsav = 1, savon = 0, savpgm = 0;
std::string svdform = "FORMATTED";

namespace {

enum { kUnit, kFile, kHeader, kFormat, kContent, kObjects, kRewind };
// Rows stand in the order of the enum above, because GmpSav picks them as table[kUnit],
// table[kFile] and so on.
constexpr KeywordDefinition kKeywords[] = {
    {{";UNITE", ";UNIT"}, 5, 5},       {{";FICHIER", ";FILE"}, 3, 3},     {{";ENTETE", ";HEADER"}, 4, 5},
    {{";FORMAT", ";FORMAT"}, 7, 7},    {{";CONTENU", ";CONTENT"}, 5, 5}, {{";OBJETS", ";OBJECTS"}, 4, 4},
    {{"REMBOBINE", "REWIND"}, 4, 4}};
constexpr int32_t kEntryWidth = 9;
constexpr Bilingual kParagraphName{"paragraphe SAUV", "SAVE paragraph"};
constexpr Bilingual kDataWord{"DONNEES", "DATA"};
constexpr Bilingual kFreeWord{"LIBRE", "FREE"};
constexpr std::string_view kDerivedWord = "DERIV";
constexpr std::size_t kFormatShown = 40;

// Brings a text to exactly length characters: a shorter one gains blanks, a longer one is cut.
std::string padded(std::string_view text, std::size_t length) {
  std::string t(text);
  t.resize(length, ' ');
  return t;
}

// On an all-blank text find_last_not_of gives npos, npos + 1 wraps to 0, and the result is empty.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void upcase(std::string& text) { UPCASE(text.data(), static_cast<int32_t>(text.size())); }

// BIN may follow one leading letter, as in SBIN. An empty text would make the second compare
// throw; svdfmt is kept at 640 characters.
bool isBinary(const std::string& format) {
  return format.compare(0, 3, "BIN") == 0 || format.compare(1, 3, "BIN") == 0;
}
// Only three letters count, in the language of the run: LIB in French, FRE in English.
bool isFree(const std::string& format) { return format.compare(0, 3, Tr(kFreeWord).substr(0, 3)) == 0; }

// The connection form of the format; false for a format of no known kind.
bool chooseForm() {
  // SaveDefaults does not reset savpgm, so it is set here both ways.
  savpgm = svdfmt.compare(0, 3, "PGM") == 0 ? 1 : 0;
  if (savpgm != 0 || isBinary(svdfmt)) {
    svdform = "UNFORMATTED";
    return true;
  }
  if (svdfmt[0] == '(' || isFree(svdfmt)) {
    svdform = "FORMATTED";
    return true;
  }
  LogError({kMessageStart,
            Tr({" *** ERREUR. Le type de format de sauvegarde est inconnu", " *** ERROR. Unknown save format type"}),
            Tr({" ou un format FORTRAN ne commence pas par une parenth\xe8se:",
                " or FORTRAN format does not begin with a parenthesis:"}),
            " " + trimmed(svdfmt.substr(0, kFormatShown))});
  return false;
}

// Connects the save unit to the save file; err = 1 when it cannot be.
void connect(int32_t& err) {
  err = 0;
  if (!isBlank(svdfil)) {
    // Writing would overwrite the data being read, a command file, the
    // listing or the log.
    if (RefuseRunFile(svdfil, {datunt, unit_numbers::kCommandFile, cmdunt.unit, unit_numbers::kDefaultFile, lstunt,
                               lstctl.logUnit})) {
      err = 1;
      return;
    }
    // A file connected to another unit, or in the other form, is closed before OPENCK connects it
    // again, for instance when the save changes from free format to BIN.
    if (const auto connected = fio::units().unitOf(CommandFilePath(svdfil))) {
      // Already on the save unit in the same form: it keeps its position.
      if (*connected == svdunt && fio::units()[svdunt].form() ==
                                      (svdform == "UNFORMATTED" ? fio::Form::Unformatted : fio::Form::Formatted))
        return;
      fio::units().close(*connected);
    }
  }
  OPENCK(svdunt, isBlank(svdfil) ? std::string(" ") : svdfil, "UNKNOWN", svdform, 0, err);
}

}  // namespace

// The language must be set before this call, as the default format and content words come from Tr.
void SaveDefaults() {
  svdunt = -999;
  svdfil.assign(kFileNameLength, ' ');
  svdhdr.assign(72, ' ');
  svdfmt = padded(Tr(kFreeWord), 640);
  svdcon = padded(Tr(kDataWord), 16);
  pbrec.codsav = 1;
  savall = 1;
  rewsav = 1;
  savon = 0;
}

// Each reader starts from the value already in its setting, and the first failure ends the
// paragraph. The form is chosen before the unit because connect passes svdform on. A unit given by
// number is checked and connected, a file name alone goes to the default save unit, and with
// neither, saving stays off without an error.
void GmpSav(int32_t first, int32_t& last, int32_t& err) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  int32_t kpos = 0, epos = 0;
  const auto failed = [&](std::size_t entry) {
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    err = 1;
    return true;
  };

  svdunt = ISCALX(table[kUnit], first, last, svdunt, kpos, epos, err);
  if (failed(kUnit)) return;

  CSCALX(table[kFile], first, last, svdfil, kpos, epos, err);
  if (failed(kFile)) return;
  const auto start = svdfil.find_first_not_of(' ');
  // padded builds a new string before the assignment, so the view into svdfil is still valid while
  // it is copied.
  svdfil = padded(start == std::string::npos ? std::string_view() : std::string_view(svdfil).substr(start), kFileNameLength);
  if (kpos != 0 && geomet.keepNameCase == 0) upcase(svdfil);

  CSCALX(table[kHeader], first, last, svdhdr, kpos, epos, err);
  if (failed(kHeader)) return;

  CSCALX(table[kFormat], first, last, svdfmt, kpos, epos, err);
  if (failed(kFormat)) return;
  // chooseForm and SaveMode compare with capitals, so a format typed as pgm or bin has to be
  // raised first.
  if (kpos != 0) upcase(svdfmt);

  CSCALX(table[kContent], first, last, svdcon, kpos, epos, err);
  if (failed(kContent)) return;
  if (kpos != 0) {
    upcase(svdcon);
    // Anything but DON (DAT in English) sets the content code to 0, and SaveMode then returns 0.
    if (svdcon.compare(0, 3, Tr(kDataWord).substr(0, 3)) != 0) pbrec.codsav = 0;
  }

  // Objects by name or number, 0 for none at all.
  const int32_t most = std::max(datcnt.nobsum, 0);
  const NameList objects{vnom[0].data(), 8, 0, most};
  int32_t count = 0;
  AVECTZ(table[kObjects], first, last, objects, std::span<int32_t>(vsav).subspan(1), 1, most, count, kpos, epos,
         err);
  if (failed(kObjects)) return;
  if (kpos != 0) {
    savall = 0;
    // The list starts at vsav[1]. OBJETS=0 gives count 1 with first entry 0, so nobsav is 0;
    // OBJETS=2,4 gives 2.
    pbrec.nobsav = count > 0 && vsav[1] == 0 ? 0 : count;
  }

  rewsav = LSCALX(table[kRewind], first, last, rewsav, kpos, epos, err);
  if (failed(kRewind)) return;

  ReportLeftOverCommands(first, last);

  if (!chooseForm()) {
    err = 1;
    return;
  }
  if (svdunt >= 0) {
    // The log joins the units in use: its records would go into the save.
    UNITCK(err, lstunt, svdunt,
           {unit_numbers::kScratch[0], unit_numbers::kScratch[1], unit_numbers::kScratch[2],
            unit_numbers::kScratch[3], lstunt, cmdunt.unit, unit_numbers::kCommandFile,
            unit_numbers::kDefaultFile, datunt, lstctl.logUnit});
    if (err != 0) return;
    savon = 1;
    connect(err);
    return;
  }
  if (!isBlank(svdfil)) {
    svdunt = unit_numbers::kDefaultSave;
    connect(err);
    if (err != 0) return;
  }
  // With neither unit nor file svdunt is still negative, so savon becomes 0 and the next line also
  // drops the PGM flag.
  savon = svdunt >= 0 ? 1 : 0;
  savpgm = savpgm != 0 && savon != 0 ? 1 : 0;
}

int32_t SaveMode() {
  if (savon == 0 || pbrec.codsav <= 0) return 0;
  if (savpgm != 0) return kOwnDataFile;
  if (isFree(svdfmt)) return kFreeFormat;
  // SBIN gives single precision, BIN or DBIN double. What falls through begins with a parenthesis,
  // as chooseForm admits nothing else.
  if (isBinary(svdfmt)) return svdfmt[0] == 'S' ? kBinarySingle : kBinaryDouble;
  return kEditFormat;
}

// Has to follow GmpSav, which sets the content code to 0 and raises svdcon to capitals. SaveMode
// returns 0 for -1 as well.
void PrepareDerivedSave() {
  if (savon != 0 && pbrec.codsav == 0 && svdcon.compare(0, kDerivedWord.size(), kDerivedWord) == 0)
    pbrec.codsav = -1;
}

}  // namespace tarvo
