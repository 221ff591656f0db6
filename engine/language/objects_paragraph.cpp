// The OBJETS paragraph.
#include "engine/language/objects_paragraph.h"

#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/language/value_lists.h"

namespace tarvo {

using std::int32_t;

namespace {

// These values index both kKeywords and the KeywordTable built from it, so the two lists must keep
// the same order.
enum { kNames, kLabel, kUse, kMissing, kMinimum, kMaximum, kFrequency, kComplete, kAlpha };
constexpr KeywordDefinition kKeywords[] = {
    {{";NOMS", ";NAMES"}, 4, 4},         {{";LABEL", ";LABEL"}, 4, 4},         {{";UTILES", ";USE"}, 5, 4},
    {{";MANQUANT", ";MISSING"}, 4, 4},   {{";MINIMUM", ";MINIMUM"}, 4, 4},     {{";MAXIMUM", ";MAXIMUM"}, 4, 4},
    {{";FREQUENCE", ";FREQUENCY"}, 5, 5}, {{"COMPLETS", "COMPLETE"}, 4, 4},    {{";ALPHA", ";ALPHA"}, 6, 6}};
constexpr int32_t kEntryWidth = 10;
constexpr Bilingual kParagraphName{"paragraphe OBJ", "OBJ paragraph"};

}  // namespace

void GmpObj(int32_t first, int32_t& last, int32_t& err) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  const int32_t n = datcnt.nobj;
  int32_t kpos = 0, epos = 0, firstSet = 0, lastSet = 0;
  // Does nothing while err is 0. After a reader's error it hands KWSKIP the keywords from the
  // failing entry onward and sets err to 1, so GmpObj returns at the first paragraph error.
  const auto failed = [&](std::size_t entry) {
    if (err == 0) return false;
    KWSKIP(Tr(kParagraphName), interm, table.from(entry));
    err = 1;
    return true;
  };
  const NameList objects{vnom[1].data(), 8, 1, n};
  const NameList objectsOrNone{vnom[0].data(), 8, 0, n};

  // Names come first: they are stored straight into vnom, the storage that objects and
  // objectsOrNone are built on, and the later commands refer to objects through those lists.
  AVECTX(table[kNames], first, last, kTextElement, objects, 0, 1, 1, n, firstSet, lastSet, kpos, epos, err,
         ValueVectors{.texts = vnom[1].data(), .textLength = 8});
  if (failed(kNames)) return;

  // The label and frequency objects: one item, 0 for none.
  const auto oneObject = [&](std::size_t entry, int32_t& object) {
    // The number is read into a local and copied only when the command was found without error;
    // otherwise datcnt keeps its earlier label or frequency object.
    int32_t read = 0, count = 0;
    AVECTZ(table[entry], first, last, objectsOrNone, std::span<int32_t>(&read, 1), 1, 1, count, kpos, epos, err);
    if (err == 0 && kpos != 0) object = read;
  };
  oneObject(kLabel, datcnt.labobj);
  if (failed(kLabel)) return;

  int32_t count = 0;
  AVECTZ(table[kUse], first, last, objects, std::span<int32_t>(vuse).subspan(1), 1, n, count, kpos, epos, err);
  if (failed(kUse)) return;
  // kpos is 0 when the command is absent, and the count already in datcnt then stands.
  if (kpos != 0) datcnt.nused = count;

  const struct {
    std::size_t entry;
    std::vector<double>* values;
  } limits[] = {{kMissing, &xmis}, {kMinimum, &xmin}, {kMaximum, &xmax}};
  for (const auto& limit : limits) {
    // Slot 0 of the limit arrays is unused, so the reader gets the address of slot 1, matching the
    // numbering of objects from 1.
    AVECTX(table[limit.entry], first, last, kRealElement, objects, 1, 1, 1, n, firstSet, lastSet, kpos, epos, err,
           ValueVectors{.reals = limit.values->data() + 1});
    if (failed(limit.entry)) return;
  }

  oneObject(kFrequency, datcnt.frqobj);
  if (failed(kFrequency)) return;

  complt = LSCALX(table[kComplete], first, last, complt, kpos, epos, err);
  if (failed(kComplete)) return;

  AVECTZ(table[kAlpha], first, last, objects, std::span<int32_t>(valpha).subspan(1), 1, n, count, kpos, epos, err);
  if (failed(kAlpha)) return;
  if (kpos != 0) datcnt.nalpha = count;

  // Runs last, once each reader above has had its turn at the text in first .. last.
  ReportLeftOverCommands(first, last);
}

}  // namespace tarvo
