// The data-stage director.
#include "engine/language/data_stage_director.h"

#include <array>
#include <string>
#include <vector>

#include "engine/language/categories_paragraph.h"
#include "engine/language/comm_paragraph.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/index_lists.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/objects_paragraph.h"
#include "engine/language/own_data_file.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/transformation_compiler.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

DataStageSeams dataStageSeams{GmpRun};

namespace {

// A paragraph name and the short form by which it is recognised (and traced).
struct ParagraphName {
  Bilingual name;
  Bilingual shortForm;
};
constexpr ParagraphName kComm{{"COMM", "COMM"}, {"COMM", "COMM"}};
constexpr ParagraphName kProblem{{"PROBLEME", "PROBLEM"}, {"PROB", "PROB"}};
constexpr ParagraphName kObjects{{"OBJETS", "OBJECTS"}, {"OBJ", "OBJ"}};
constexpr ParagraphName kSave{{"SAUVEGARDE", "SAVE"}, {"SAUV", "SAVE"}};
constexpr ParagraphName kCategories{{"CATEGORIES", "CATEGORIES"}, {"CATEG", "CATEG"}};
constexpr ParagraphName kTransformations{{"TRANSFORMATIONS", "TRANSFORMATIONS"}, {"TRAN", "TRAN"}};
constexpr ParagraphName kStop{{"STOP", "STOP"}, {"STOP", "STOP"}};

// The paragraphs a problem group may hold after PROBLEME, in the order they run.
struct ParagraphRow {
  const ParagraphName* name;
  ParagraphReader DataStageSeams::*seam;  // a reader still to come
  ParagraphReader reader;
};
// The size record follows the category storage that the paragraph rebuilt.
void readCategories(int32_t first, int32_t& last, int32_t& err) {
  GmpCat(first, last, err, ncat);
  tabsiz.vals = tabsiz.noms = ncat;
}
constexpr ParagraphRow kProblemParagraphs[] = {
    {&kObjects, nullptr, GmpObj},
    {&kSave, nullptr, GmpSav},
    {&kCategories, nullptr, readCategories}};

// The used list without repeats, the label and the frequency objects; and
// the names of its objects.
void cleanUsedList(bool objectsRead) {
  if (objectsRead) {
    const std::span<int32_t> used = std::span<int32_t>(vuse).subspan(1);
    DEDUPL(used, datcnt.nused, datcnt.labobj);
    DEDUPL(used, datcnt.nused, datcnt.frqobj);
  }
  for (int32_t i = 1; i <= datcnt.nused; ++i)
    unom[static_cast<std::size_t>(i)] = vnom[static_cast<std::size_t>(vuse[static_cast<std::size_t>(i)])];
}

constexpr int32_t kMostIgnored = 9;
constexpr int32_t kIgnoredShown = 11;

std::string endWord() {
  return specials.endWord.substr(0, specials.endWord.find_last_not_of(' ') + 1);
}

void trace(const ParagraphName& paragraph) { TraceParagraph(Tr(paragraph.shortForm)); }

void stopForErrors(int32_t& result) {
  LogError({kMessageStart, Tr(kRunStoppedLine)});
  result = kStageEnd;
}

bool startsWith(int32_t at, std::string_view word) {
  return ParagraphSpan(at, at + static_cast<int32_t>(word.size()) - 1) == word;
}

// The next paragraph character outside quotes from `from` on (the group's
// end mark at the latest).
int32_t nextParagraph(int32_t from) {
  int32_t hits = 0, at = 0;
  const char mark[1] = {specials.paragraph};
  FNDDLM(std::string_view(mark, 1), from, parlen, 0, 1, hits, std::span<int32_t>(&at, 1));
  return hits != 0 ? at : parlen + 1;
}

// Traces the paragraph whose name begins at `at` and replaces its paragraph
// character and name by blanks and a terminator; returns its text's range.
std::array<int32_t, 2> openParagraph(const ParagraphName& paragraph, int32_t at) {
  const std::string_view name = Tr(paragraph.name);
  const auto shortLength = static_cast<int32_t>(Tr(paragraph.shortForm).size());
  const int32_t nameEnd = PREFLN(ParagraphSpan(1, parlen), name, static_cast<int32_t>(name.size()),
                                 shortLength, at);
  trace(paragraph);
  BlankParagraph(at - 1, nameEnd - 1);
  partxt[nameEnd] = specials.terminator;
  return {nameEnd, nextParagraph(nameEnd) - 1};
}

// The first paragraph of that name outside quotes after `from`, opened;
// {0, 0} when the group has none. mark receives its paragraph character's place.
std::array<int32_t, 2> takeParagraph(const ParagraphName& paragraph, int32_t from, int32_t* mark = nullptr) {
  const std::string pattern = specials.paragraph + std::string(Tr(paragraph.shortForm));
  int32_t hits = 0, at = 0;
  FNDDLM(pattern, from, parlen, 0, 1, hits, std::span<int32_t>(&at, 1));
  if (hits == 0) return {0, 0};
  if (mark) *mark = at;
  return openParagraph(paragraph, at + 1);
}

// Paragraphs still marked in from .. before the end mark: no step used them.
// Each is shown up to the next paragraph, and not into the transformations
// paragraph, which begins at cut.
void reportIgnored(int32_t from, int32_t endMark, int32_t cut) {
  std::array<int32_t, kMostIgnored> found{};
  int32_t count = 0;
  const char mark[1] = {specials.paragraph};
  FNDDLM(std::string_view(mark, 1), from, endMark - 1, 0, kMostIgnored, count, found);
  std::vector<std::array<int32_t, 2>> shown;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t at = found[k];
    int32_t end = std::min(at + kIgnoredShown - 1, nextParagraph(at + 1) - 1);
    if (at < cut) end = std::min(end, cut - 1);
    shown.push_back({at, end});
  }
  ReportIgnoredParagraphs(shown);
}

}  // namespace

void GmpDir(char* line, int32_t& grpread, int32_t& lineread, int32_t echoreq, int32_t ignreq,
            int32_t& result, int32_t linelength) {
  result = kStageGoOn;
  const std::string end = endWord();
  const auto endlen = static_cast<int32_t>(end.size());
  int32_t echo = echoreq != 0 && interm == 0 ? 1 : 0;
  bool held = grpread != 0;

  int32_t start = 1;
  for (;;) {
    if (!held) {
      parlen = 0;
      int32_t next = 0, nlines = 0, eof = 0, err = 0;
      RDPARA(line, lineread, echo, end, specials.paragraph, next, nlines, eof, err);
      lineread = 0;
      if (err != 0) return stopForErrors(result);
      if (eof != 0) {
        LogError({kMessageStart, Tr(kWarningLine),
                  Tr({" La fin du fichier de commandes a \xe9t\xe9 atteinte", " End of command file was reached"}),
                  Tr({" sans que soit trouv\xe9 de paragraphe de fin.", " but no end paragraph was found."}),
                  Tr({" ARRET DU PROGRAMME.", " PROGRAM WAS STOPPED."})});
        result = kStageEnd;
        return;
      }
    }
    held = false;

    start = 1;
    while (start <= parlen && partxt[start] == specials.paragraph) ++start;
    INSSEP(specials.paragraph, specials.terminator, start);
    UPCASQ(&partxt[1], &parmrk[1], '=', specials.terminator, parlen);

    if (startsWith(start, Tr(kComm.shortForm))) {
      const auto text = openParagraph(kComm, start);
      int32_t err = 0;
      GmpCmm(text[0], parlen - endlen, err, linelength);
      echo = echoreq != 0 && interm == 0 ? 1 : 0;
      if (err != 0) return stopForErrors(result);
      continue;
    }
    if (parlen <= endlen) continue;  // an empty group
    break;
  }

  if (startsWith(start, Tr(kStop.shortForm))) {
    ListingMessage({kMessageStart, Tr({" FIN DES DEMANDES. ARRET NORMAL.", " END OF REQUESTS. NORMAL END OF EXECUTION."})});
    result = kStageStop;
    return;
  }
  if (!startsWith(start, Tr(kProblem.shortForm))) {
    LogError({kMessageStart, Tr(kErrorLine),
              Tr({" Les demandes ne commencent pas par un paragraphe PROB.",
                  " Requests should begin with a PROB paragraph."})});
    result = kStageEnd;
    return;
  }

  auto problem = openParagraph(kProblem, start);
  int32_t err = 0;
  GmpPro(problem[0], problem[1], err);
  if (err != 0) {
    result = kStageEnd;
    return;
  }
  SetUpObjectTable(pgmfil != 0 ? ReadOwnObjectTable : nullptr, result);
  if (result != kStageGoOn) return;
  pbrec.nobsav = datcnt.nobsum;

  bool readerFailed = false;
  for (const ParagraphRow& row : kProblemParagraphs) {
    const ParagraphReader reader = row.reader ? row.reader : dataStageSeams.*row.seam;
    if (!reader) continue;  // not read yet: its paragraph is reported as ignored
    auto text = takeParagraph(*row.name, start);
    if (text[0] != 0) {
      reader(text[0], text[1], err);
      readerFailed |= err != 0;
    }
    if (row.name == &kObjects) cleanUsedList(text[0] != 0 && err == 0);
  }
  int32_t transformationsMark = parlen + 1;
  const auto transformations = takeParagraph(kTransformations, start, &transformationsMark);
  if (transformations[0] != 0) PrepareTransformations(transformations[0], transformations[1]);

  if (ignreq != 0) reportIgnored(start, parlen - endlen + 1, transformationsMark);
  if (readerFailed) return stopForErrors(result);

  SetUpValueArrays(result);
  if (result != kStageGoOn) return;
  if (transformations[0] != 0) {
    CompileTransformations(transformations[0], transformations[1], err, result);
    if (result != kStageGoOn) return;
    if (err != 0) return stopForErrors(result);
  }
  result = kStageGoOn;
}

}  // namespace tarvo
