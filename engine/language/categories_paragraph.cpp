// The CATEGORIES paragraph.
#include "engine/language/categories_paragraph.h"

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/language/edit_descriptor.h"
#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/paragraph_reader.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/value_lists.h"
#include "engine/runtime/format.h"
#include "engine/runtime/run_stop.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Rebuilds two parallel stores, vals for the categories of objects and noms for their names, from
// the commands of one paragraph. GmpCat first gathers a row per object in ordered maps, through
// readCommands and loadKeptBlocks, then lays the rows end to end. A block in either store is the
// object, a header or count, then the k entries, so matching blocks have equal length k + 2 and
// both stores have length ncat. lval and lnom point at the first entry of an object's block, not
// at its start. Objects left without names get default ones, and the final count must fill the
// name store exactly.
enum { kPreceding, kCodes, kTexts, kBounds, kNames };
constexpr KeywordDefinition kKeywords[] = {{{"&PRECEDENT", "&PRECEDING"}, 7, 7},
                                           {{";CODES", ";CODES"}, 4, 4},
                                           {{";TEXTES", ";TEXTS"}, 4, 4},
                                           {{";BORNES", ";BOUNDS"}, 4, 4},
                                           {{";NOMS", ";NAMES"}, 4, 4}};
constexpr int32_t kEntryWidth = 10;
constexpr Bilingual kParagraphName{"paragraphe CATEG", "CATEG paragraph"};
constexpr int32_t kMostValues = 500;
// One less than the other lists, because a closing entry is added after the bounds: 499 bounds
// make 500 entries.
constexpr int32_t kMostBounds = 499;
// Added to the count in the header of text categories. Three codes give the header -3, three texts
// -100003, and two bounds +3; the sign and the size thus tell the three kinds apart.
constexpr double kTextHeader = 100000.0;
constexpr int32_t kStorageStop = 99;

constexpr ObjectName kBlankName{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// The work rows of the objects that have or receive categories, by object:
// the object, the header (or the count written with I4) and the categories.
using ValueRow = std::vector<double>;
using NameRow = std::vector<ObjectName>;

// The name store holds 8-character elements only, so object numbers and counts are kept in it as
// text.
ObjectName I4Name(int32_t n) {
  ObjectName name = kBlankName;
  WriteI4(name, n);
  return name;
}

std::string T(const Bilingual& text) { return std::string(Tr(text)); }

// Does not return: the failure is reported, then RunStop with code 99 ends the run.
[[noreturn]] void storageFailed(std::string_view tag) {
  ReportAllocationFailure(tag);
  throw RunStop(kStorageStop);
}

// The array again with n elements numbered from 1, all fill.
template <typename T>
void freshStorage(std::vector<T>& array, int64_t n, const T& fill, std::string_view tag) {
  // Positions in the storage are held in 32 bits, so a larger array could not be addressed.
  if (n > INT32_MAX) storageFailed(tag);
  try {
    // Element 0 is allocated but not used, which keeps the positions starting at 1. The swap also
    // gives up the capacity of the former array.
    std::vector<T>(static_cast<std::size_t>(n) + 1, fill).swap(array);
  } catch (const std::bad_alloc&) {
    storageFailed(tag);
  }
}

void reportNoObjectList(std::string_view entry) {
  // Skips the first character of the table entry, the semicolon of the keywords read through
  // readCommands.
  LogError({kMessageStart, T(kErrorLine) + T({"Une liste de ", "A list of "}) + std::string(entry.substr(1, 9)),
            Tr({" a \xe9t\xe9 donn\xe9" "e sans qu'aucun objet ne lui soit associ\xe9.",
                " was given but no object was associated to it."})});
}

void reportObject(const Bilingual& what, int32_t object) {
  LogError({kMessageStart, Tr({" *** ERREUR.", " *** ERROR."}), Tr(what),
            T({" pour l'objet ", " for object "}) + std::string(NameText(vnom[static_cast<std::size_t>(object)]))});
}
constexpr Bilingual kCountsDiffer{" Noms et codes/textes/bornes ne correspondent pas",
                                  " Names and codes/texts/bounds do not match"};
constexpr Bilingual kNamesWithout{" Des noms sont donn\xe9s sans codes/textes/bornes associ\xe9s",
                                  " Names given but no corresponding codes/texts/bounds"};

void reportTotals() {
  LogError({kMessageStart, T(kErrorLine) + T({"Nombre total de noms et nombre total", "Total number of names does not"}),
            Tr({" de codes/textes/bornes ne correspondent pas.", " correspond to total number of codes/texts/bounds."}),
            Tr({" Redonnez enti\xe8rement le paragraphe.", " Reenter whole paragraph."})});
}

// Every command of one keyword, each read by its own call; store(object,
// count) for each object of its list. False after an error (reported).
template <typename Store>
bool readCommands(const KeywordTable& table, std::size_t entry, int32_t first, int32_t last, int32_t type,
                  int32_t capacity, const ValueVectors& vectors, Store store) {
  const int32_t n = datcnt.nobj;
  // The names are passed as one run of characters, 8 per object, starting at object 1; element 0
  // of vnom is skipped.
  const NameList objects{vnom[1].data(), 8, 1, n};
  // Holds at least one element, so the list has storage even when there are no objects.
  std::vector<int32_t> list(static_cast<std::size_t>(std::max(n, 1)));
  for (int32_t from = first;;) {
    int32_t count = 0, values = 0, kpos = 0, epos = 0, err = 0;
    AVECTY(table[entry], from, last, type, objects, list, 1, n, count, capacity, values, kpos, epos, err, vectors);
    if (err != 0) {
      KWSKIP(Tr(kParagraphName), interm, table.from(entry));
      return false;
    }
    // A position of zero means that no further command of this keyword was found, which is the
    // normal way out.
    if (kpos == 0) return true;
    if (count == 0) {
      reportNoObjectList(table[entry].entry);
      return false;
    }
    // An object named twice in one list would otherwise be stored twice.
    DEDUPL(list, count, 0);
    // The objects of one list share the same values. The next AVECTY call reuses the value buffer,
    // so store must copy what it needs.
    for (int32_t i = 0; i < count; ++i) store(list[static_cast<std::size_t>(i)], values);
    if (epos >= last) return true;
    // The next search starts where this command ended.
    from = epos;
  }
}

// The blocks of a table read from the engine's own data file, into the rows.
void loadKeptBlocks(std::map<int32_t, ValueRow>& values, std::map<int32_t, NameRow>& names) {
  const int32_t n = datcnt.nobj;
  // The usable end is the smaller of the recorded length and the array's last position, element 0
  // not being counted. An empty array gives -1 and its loop does not start.
  const auto held = [](std::size_t size) { return std::min<int64_t>(ncat, static_cast<int64_t>(size) - 1); };
  const int64_t valueEnd = held(vals.size());
  for (int64_t p = 1; p < valueEnd;) {
    const int64_t size = CategoryCount(vals[static_cast<std::size_t>(p + 1)]) + 2;
    // A block whose header announces more entries than remain ends the loading; the blocks before
    // it are kept.
    if (p + size - 1 > valueEnd) break;
    const double object = vals[static_cast<std::size_t>(p)];
    // Blocks of objects outside 1 .. n are stepped over, not loaded.
    if (object >= 1 && object <= n)
      values[static_cast<int32_t>(object)].assign(vals.begin() + p, vals.begin() + p + size);
    p += size;
  }
  const int64_t nameEnd = held(noms.size());
  for (int64_t q = 1; q < nameEnd;) {
    const int64_t size = ReadI4(noms[static_cast<std::size_t>(q + 1)]) + 2;
    // A negative count would give a size below 2 and could keep q from advancing.
    if (size < 2 || q + size - 1 > nameEnd) break;
    const int32_t object = ReadI4(noms[static_cast<std::size_t>(q)]);
    if (object >= 1 && object <= n) names[object].assign(noms.begin() + q, noms.begin() + q + size);
    q += size;
  }
}

// The default names of an object's categories: texts as they stand, numbers
// as the listing prints them, the last class "*MAXIMUM".
void writeDefaultNames(int32_t object, int32_t g, int32_t k, bool texts, bool bounds) {
  // Needs lval of the object already set and room in noms up to g + 1 + k; the caller checks both.
  const auto o = static_cast<std::size_t>(object);
  noms[static_cast<std::size_t>(g)] = I4Name(object);
  noms[static_cast<std::size_t>(g + 1)] = I4Name(k);
  for (int32_t j = 0; j < k; ++j) {
    const double value = vals[static_cast<std::size_t>(lval[o] + j)];
    ObjectName& name = noms[static_cast<std::size_t>(g + 2 + j)];
    if (texts) {
      // A text category is 8 characters lying in a double, so its bytes are copied and never
      // formatted as a number.
      std::memcpy(name.data(), &value, 8);
    } else {
      const std::string format = "(" + EDITFE(8, -4, value, runValues.twiceTiny) + ")";
      name = MakeName(fio::FormatText(format, {value}));
    }
  }
  // The last entry of a bounds block is the missing code, not a bound, so the name formatted from
  // it is replaced. Bounds 10 and 20 give three names, the third being this one.
  if (bounds && k > 0) noms[static_cast<std::size_t>(g + 1 + k)] = MakeName("*MAXIMUM");
}

}  // namespace

// Reads values before names, since the name store takes its size from the values. Most errors
// leave at once with err = 1, and what was already rebuilt stays as it is.
void GmpCat(int32_t first, int32_t& last, int32_t& err, int32_t& ncat) {
  err = 0;
  const KeywordTable table(kKeywords, kEntryWidth);
  const int32_t n = datcnt.nobj;
  int32_t g = 1;
  std::map<int32_t, ValueRow> valueRows;
  std::map<int32_t, NameRow> nameRows;

  // With no text between the two positions nothing is read, and control goes straight to the
  // default names and the checks.
  if (first + 1 < last) {
    int32_t kpos = 0, epos = 0;
    // The default 1 keeps the preceding categories when the keyword is absent.
    const int32_t keep = LSCALX(table[kPreceding], first, last, 1, kpos, epos, err);
    if (err != 0) {
      KWSKIP(Tr(kParagraphName), interm, table.from(kPreceding));
      err = 1;
      return;
    }
    if (keep == 0) {
      ncat = 0;
      // The positions are cleared with the storage; a position left over would point into an empty
      // array.
      for (int32_t i = 1; i <= n; ++i) lval[static_cast<std::size_t>(i)] = lnom[static_cast<std::size_t>(i)] = 0;
      std::vector<double>().swap(vals);
      std::vector<ObjectName>().swap(noms);
    } else if (pgmfil != 0 && !vals.empty() && !noms.empty()) {
      loadKeptBlocks(valueRows, nameRows);
    }

    std::vector<double> values(kMostValues, 0.0);
    const struct {
      std::size_t entry;
      int32_t type, capacity;
    } kinds[] = {{kCodes, kRealElement, kMostValues},
                 {kTexts, kTextInRealElement, kMostValues},
                 {kBounds, kRealElement, kMostBounds}};
    for (const auto& kind : kinds) {
      // The kinds are read in the order of the table, whatever their order in the paragraph. An
      // object given twice keeps the row stored last, so bounds replace codes.
      const bool ok = readCommands(table, kind.entry, first, last, kind.type, kind.capacity,
                                   ValueVectors{.reals = values.data()}, [&](int32_t object, int32_t count) {
        // Codes 1, 2, 3 for object 4 give the row 4, -3, 1, 2, 3. Bounds 10, 20 for object 2 give
        // 2, 3, 10, 20 and the missing code, the header counting classes and not bounds.
        ValueRow row{static_cast<double>(object)};
        if (kind.entry == kCodes) row.push_back(-count);
        if (kind.entry == kTexts) row.push_back(-(kTextHeader + count));
        if (kind.entry == kBounds) row.push_back(count + 1);
        row.insert(row.end(), values.begin(), values.begin() + count);
        if (kind.entry == kBounds) row.push_back(runValues.missingCode);
        valueRows[object] = std::move(row);
      });
      if (!ok) {
        err = 1;
        return;
      }
    }

    // Summed in 64 bits so that freshStorage can refuse a total too large before it is narrowed.
    int64_t total = 0;
    for (const auto& [object, row] : valueRows) total += static_cast<int64_t>(row.size());
    if (total > 0) {
      freshStorage(vals, total, 0.0, "GmpCat_1");
      ncat = static_cast<int32_t>(total);
      int32_t p = 1;
      for (const auto& [object, row] : valueRows) {
        // Skips the object and the header; the header is therefore found at lval - 1.
        lval[static_cast<std::size_t>(object)] = p + 2;
        std::copy(row.begin(), row.end(), vals.begin() + p);
        p += static_cast<int32_t>(row.size());
      }
    }

    std::vector<char> names(static_cast<std::size_t>(kMostValues) * 8, ' ');
    bool namesRead = false;
    const bool ok = readCommands(table, kNames, first, last, kTextElement, kMostValues,
                                 ValueVectors{.texts = names.data(), .textLength = 8},
                                 [&](int32_t object, int32_t count) {
      // Same shape as a value row, so that the two blocks of an object have the same length.
      NameRow row{I4Name(object), I4Name(count)};
      for (int32_t j = 0; j < count; ++j)
        row.push_back(MakeName(std::string_view(names.data() + static_cast<std::ptrdiff_t>(j) * 8, 8)));
      nameRows[object] = std::move(row);
      namesRead = true;
    });
    if (!ok) {
      err = 1;
      return;
    }

    // Without any category the storage of names is not rebuilt, and names
    // given for an object would be dropped without a word.
    if (namesRead && ncat == 0) {
      reportObject(kNamesWithout, nameRows.begin()->first);
      err = 1;
      return;
    }
    if (namesRead && ncat > 0) {
      freshStorage(noms, ncat, kBlankName, "GmpCat_2");
      int32_t q = 1;
      for (const auto& [object, row] : nameRows) {
        const int32_t k = ReadI4(row[1]);
        // The block would end at q + k + 1. With ncat = 5 and q = 1, three names end at 5 and fit,
        // while four would end at 6 and are refused before anything is copied.
        if (int64_t{q} + k + 1 > ncat) {
          reportTotals();
          err = 1;
          return;
        }
        lnom[static_cast<std::size_t>(object)] = q + 2;
        std::copy(row.begin(), row.end(), noms.begin() + q);
        q += k + 2;
      }
      // Default names are appended after the names that were given.
      g = q;
    }
  }

  // No names at all: the store is made as long as the values and filled from its start by the loop
  // below.
  if (noms.empty()) {
    freshStorage(noms, std::max(ncat, 1), kBlankName, "GmpCat_3");
    g = 1;
  }
  const int64_t room = static_cast<int64_t>(noms.size()) - 1;
  for (int32_t object = 1; object <= n; ++object) {
    const auto o = static_cast<std::size_t>(object);
    if (lval[o] > 0) {
      const double h = vals[static_cast<std::size_t>(lval[o] - 1)];
      const int32_t k = CategoryCount(h);
      if (lnom[o] > 0) {
        // Names already present must be as many as the categories, since both are addressed with
        // the same category number.
        if (k != ReadI4(noms[static_cast<std::size_t>(lnom[o] - 1)])) {
          reportObject(kCountsDiffer, object);
          err = 1;
          return;
        }
        continue;
      }
      // Default names go only where the name storage has room for them.
      if (int64_t{g} + k + 1 > room) {
        reportTotals();
        err = 1;
        return;
      }
      lnom[o] = g + 2;
      writeDefaultNames(object, g, k, std::fabs(std::round(h)) > kTextHeader, h > 0);
      g += k + 2;
    } else if (lnom[o] > 0) {
      // Names whose object has no categories would have nothing to label.
      reportObject(kNamesWithout, object);
      err = 1;
      return;
    }
  }
  // g is the next free position, so g - 1 is the length filled; it must equal the length of the
  // value store.
  if (g - 1 != ncat) {
    reportTotals();
    err = 1;
    return;
  }
  ReportLeftOverCommands(first, last);
}

}  // namespace tarvo
