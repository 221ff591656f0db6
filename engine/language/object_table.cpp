// The object table: default entries, resizing, and the director's set-up steps.
#include "engine/language/object_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/language/stage_result.h"
#include "engine/runtime/format.h"
#include "engine/runtime/io_error.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

// Holds the engine's object table as parallel global arrays and builds, resizes and releases them.
// SetUpObjectTable runs first: it works out the counts in datcnt, then either fills fresh arrays
// through GmpDef or adapts a table read by the caller's function through GmpExt. SetUpValueArrays
// follows, because it sizes its arrays by the nused that SetUpObjectTable sets. Elements are
// numbered from 1, so a vector holds one slot more than its count, and vnom also uses slot 0.
// Failed allocations are logged under a tag and come back as a stage result or an error flag.
DataCounts datcnt{};
TableSizes tabsiz{};
// Length in use of vals and noms, which may be shorter than their storage: 0 still goes with one
// allocated element.
int32_t ncat = 0;
int32_t lastob = 0;
int32_t complt = 1;
std::vector<ObjectName> vnom;
std::vector<double> xmis, xmin, xmax;
// lval and lnom give an object's position in vals and noms; 0 means it has no category block.
std::vector<int32_t> vuse, vsav, valpha, lval, lnom;
std::vector<ObjectName> unom;
std::vector<double> vals;
std::vector<ObjectName> noms;
std::vector<double> ymin, ymax;

namespace {

constexpr ObjectName kBlankName{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// Zero-padded to three digits, so object 7 is "X007" followed by four blanks.
ObjectName defaultName(int32_t i) { return MakeName(fio::FormatText("(A,I3.3)", {"X", i})); }

// A fresh array of n elements numbered from 1 (n + 1 slots); false when the
// storage cannot be had.
template <typename T>
bool allocate(std::vector<T>& array, int64_t n, const T& fill) {
  // The bound is tested before n is converted to an unsigned size, where a negative count would
  // become huge.
  if (n < 0 || n > std::int64_t{kMostObjects} * 1000) return false;
  try {
    // The new vector is complete before the swap, so a failed allocation leaves the old contents
    // in place.
    std::vector<T>(static_cast<std::size_t>(n) + 1, fill).swap(array);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The array again with n elements, entries from..keep kept.
template <typename T>
bool reallocate(std::vector<T>& array, int64_t n, int32_t from, int32_t keep, const T& fill) {
  std::vector<T> fresh;
  if (!allocate(fresh, n, fill)) return false;
  // An empty array gives -1 here, so nothing is copied and the fill value stands everywhere.
  const int32_t last = static_cast<int32_t>(std::min<int64_t>({keep, n, static_cast<int64_t>(array.size()) - 1}));
  for (int32_t i = from; i <= last; ++i) fresh[static_cast<std::size_t>(i)] = array[static_cast<std::size_t>(i)];
  array.swap(fresh);
  return true;
}

// Needs vnom already sized for ntot, with ntot at least nobj + 3. With nobj = 10 and ntot = 15,
// the reserved names go to 11 to 13 and blanks to 14 and 15.
void setReservedNames() {
  const auto reserved = ReservedObjectNames();
  const int32_t n = datcnt.nobj;
  vnom[0] = kBlankName;
  for (int32_t j = 0; j < 3; ++j) vnom[static_cast<std::size_t>(n + 1 + j)] = MakeName(reserved[j]);
  for (int32_t i = n + 4; i <= datcnt.ntot; ++i) vnom[static_cast<std::size_t>(i)] = kBlankName;
}

void setObjectSizes() {
  const int32_t n = datcnt.nobj;
  tabsiz.xmis = tabsiz.xmin = tabsiz.xmax = tabsiz.vuse = tabsiz.lval = tabsiz.lnom = tabsiz.vsav = tabsiz.unom = n;
  tabsiz.valpha = n;
  tabsiz.vnom = datcnt.ntot;
}

// Drops the category blocks of objects nobj+1 .. oldn; false when the shorter
// storage cannot be had.
bool cutRemovedBlocks(int32_t oldn) {
  // A block whose first value is at b takes two slots before it, b - 2 and b - 1, the second being
  // the header that holds the count k. With b = 3 and k = 4 it covers 1 to 6, and a block at 9
  // moves to 3 once it is cut.
  if (ncat <= 0) return true;
  std::vector<double> values(vals);
  std::vector<ObjectName> names(noms);
  int32_t length = ncat;
  bool cut = false;
  for (int32_t j = datcnt.nobj + 1; j <= oldn; ++j) {
    const int32_t b = lval[static_cast<std::size_t>(j)];
    if (b <= 0) continue;
    // Positions come from the saved file: a block outside the storage is left.
    if (b - 2 < 1 || b - 1 > length) continue;
    const int32_t k = CategoryCount(values[static_cast<std::size_t>(b - 1)]);
    const int32_t size = k + 2;
    if (b - 2 + size - 1 > length) continue;
    values.erase(values.begin() + (b - 2), values.begin() + (b - 2 + size));
    const int32_t nb = lnom[static_cast<std::size_t>(j)];
    // Names have their own position, so their block is tested separately and left alone when it
    // does not fit.
    const bool namesCut = nb - 2 >= 1 && nb - 2 + size - 1 <= length;
    if (namesCut) names.erase(names.begin() + (nb - 2), names.begin() + (nb - 2 + size));
    lval[static_cast<std::size_t>(j)] = lnom[static_cast<std::size_t>(j)] = 0;
    // The loop runs to oldn, not nobj, because removed objects still to be handled need their
    // shifted positions too.
    for (int32_t i = 1; i <= oldn; ++i) {
      int32_t& v = lval[static_cast<std::size_t>(i)];
      if (v > b) v -= size;
      int32_t& m = lnom[static_cast<std::size_t>(i)];
      if (namesCut && m > nb) m -= size;
    }
    length -= size;
    cut = true;
  }
  if (!cut) return true;
  ncat = length;
  // One element remains even when every block is gone, so vals and noms keep a position 1.
  const int32_t kept = std::max(length, 1);
  if (!allocate(vals, kept, 0.0) || !allocate(noms, kept, kBlankName)) return false;
  for (int32_t p = 1; p <= length; ++p) {
    vals[static_cast<std::size_t>(p)] = values[static_cast<std::size_t>(p)];
    noms[static_cast<std::size_t>(p)] = names[static_cast<std::size_t>(p)];
  }
  return true;
}

// Sets result only on failure; the tag tells whether the numeric arrays or the name arrays ran out
// of room.
bool allocateFreshTable(int32_t& result) {
  const int32_t n = datcnt.nobj;
  const auto failed = [&](std::string_view tag) {
    ReportAllocationFailure(tag);
    result = kStageNoMemory;
    return false;
  };
  if (!allocate(xmis, n, 0.0) || !allocate(xmin, n, 0.0) || !allocate(xmax, n, 0.0) ||
      !allocate(vuse, n, 0) || !allocate(vsav, n, 0) || !allocate(valpha, n, 0) ||
      !allocate(lval, n, 0) || !allocate(lnom, n, 0))
    return failed("GmpDir_1");
  // vnom is numbered from 0: ntot + 1 entries.
  if (!allocate(vnom, datcnt.ntot, kBlankName) || !allocate(unom, n, kBlankName)) return failed("GmpDir_2");
  return true;
}

}  // namespace

// Longer text is cut to 8 characters and shorter text is padded with blanks.
ObjectName MakeName(std::string_view text) {
  ObjectName name = kBlankName;
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 8), name.begin());
  return name;
}

// The view points into name, includes its trailing blanks, and must not outlive it.
std::string_view NameText(const ObjectName& name) { return std::string_view(name.data(), name.size()); }

// Overwrites only the first four characters, right-justified: 12 becomes two blanks and "12". The
// last four keep what they had.
void WriteI4(ObjectName& name, int32_t n) {
  const std::string field = fio::FormatText("(I4)", {n});
  std::copy_n(field.begin(), 4, name.begin());
}

// Unreadable text gives 0, which a caller cannot tell from a stored 0.
int32_t ReadI4(const ObjectName& name) {
  int32_t n = 0;
  try {
    fio::ReadText(std::string_view(name.data(), 4), "(I4)", {n});
  } catch (const fio::IoError&) {
    return 0;
  }
  return n;
}

// The count is the last five digits of the rounded header, sign ignored: -200003.0 gives 3. The
// negated comparison also catches NaN, so the cast only sees values that fit.
int32_t CategoryCount(double header) {
  const double h = std::fabs(std::round(header));
  if (!(h < 2147483647.0)) return 0;
  return static_cast<int32_t>(h) % 100000;
}

// The arrays must already have their final size, names up to ntot. The limits start at -code and
// code, the reverse of the signs SetUpValueArrays gives ymin and ymax.
void GmpDef(std::vector<ObjectName>& names, std::vector<double>& missing, std::vector<double>& lowest,
            std::vector<double>& highest, std::vector<int32_t>& used, std::vector<int32_t>& values,
            std::vector<int32_t>& valueNames, std::vector<int32_t>& saved, std::vector<int32_t>& texts,
            int32_t nobj, int32_t ntot, int32_t namelen) {
  const double code = runValues.missingCode;
  for (int32_t i = 1; i <= nobj; ++i) {
    const auto s = static_cast<std::size_t>(i);
    missing[s] = code;
    lowest[s] = -code;
    highest[s] = code;
    values[s] = valueNames[s] = texts[s] = 0;
    used[s] = saved[s] = i;
    names[s] = defaultName(i);
  }
  (void)namelen;  // names are ObjectName, 8 characters
  const auto reserved = ReservedObjectNames();
  names[0] = kBlankName;
  for (int32_t j = 0; j < 3; ++j) names[static_cast<std::size_t>(nobj + 1 + j)] = MakeName(reserved[j]);
  for (int32_t i = nobj + 4; i <= ntot; ++i) names[static_cast<std::size_t>(i)] = kBlankName;
}

// Expects datcnt.nobj and datcnt.ntot to hold the new counts already, and oldn the count the
// arrays were built for. With equal counts only the reserved names and the recorded sizes are
// renewed.
void GmpExt(int32_t oldn, int32_t& err) {
  err = 0;
  const int32_t n = datcnt.nobj;
  const auto failed = [&](int tag) {
    ReportAllocationFailure("GmpExt_" + std::to_string(tag));
    err = 1;
  };
  if (n != oldn) {
    const bool grow = n > oldn;
    // Blocks are cut before lval and lnom shrink, since the positions of the removed objects are
    // read from their old entries.
    if (!grow && !cutRemovedBlocks(oldn)) return failed(10);
    // Tags are 1 to 9 when growing and 11 to 19 when shrinking, 10 being the block cut; a failure
    // on vnom is thus GmpExt_8 or GmpExt_18.
    const int first = grow ? 1 : 11;
    const int32_t keep = std::min(n, oldn);
    if (!reallocate(xmis, n, 1, keep, 0.0)) return failed(first);
    if (!reallocate(xmin, n, 1, keep, 0.0)) return failed(first + 1);
    if (!reallocate(xmax, n, 1, keep, 0.0)) return failed(first + 2);
    // Starts again at zero, as vsav does below; SetUpObjectTable numbers both afterwards.
    if (!allocate(vuse, n, 0)) return failed(first + 3);
    if (!reallocate(lval, n, 1, keep, 0)) return failed(first + 4);
    if (!reallocate(lnom, n, 1, keep, 0)) return failed(first + 5);
    // The text-object list grows with the save list, so ALPHA has room for
    // every object.
    if (!allocate(vsav, n, 0) || !reallocate(valpha, n, 1, keep, 0)) return failed(first + 6);
    if (!reallocate(vnom, datcnt.ntot, grow ? 0 : 1, keep, kBlankName)) return failed(first + 7);
    if (!allocate(unom, n, kBlankName)) return failed(first + 8);
    const double code = runValues.missingCode;
    // Only new objects get defaults; after shrinking, oldn + 1 is beyond n and the loop does not
    // run.
    for (int32_t i = oldn + 1; i <= n; ++i) {
      const auto s = static_cast<std::size_t>(i);
      xmis[s] = code;
      xmin[s] = -code;
      xmax[s] = code;
      lval[s] = lnom[s] = 0;
      vnom[s] = defaultName(i);
    }
  }
  setReservedNames();
  setObjectSizes();
}

// Only writes to the log, with the lines of after following the message as they stand; the caller
// sets its own result.
void ReportAllocationFailure(std::string_view tag, std::initializer_list<std::string_view> after) {
  std::vector<std::string> lines{
      std::string(kMessageStart),
      std::string(Tr({" ERREUR lors de l'allocation dynamique de m\xe9moire", " ERROR while dynamically allocating memory space"})) +
          " (" + std::string(tag) + ")."};
  for (std::string_view line : after) lines.emplace_back(line);
  LogError(lines);
}

void SetUpObjectTable(void (*readOwnTable)(int32_t& oldn, int32_t& err), int32_t& result) {
  result = kStageGoOn;
  int32_t oldn = -1;
  const bool ownFile = readOwnTable != nullptr;
  if (ownFile) {
    int32_t err = 0;
    readOwnTable(oldn, err);
    if (err != 0) {
      LogError({kMessageStart, Tr(kRunStoppedLine)});
      result = kStageEnd;
      return;
    }
  }
  // Counts that no storage can hold are refused before anything is allocated.
  const int64_t sum = int64_t{datcnt.nobjin} + datcnt.nobjad;
  // A negative nobjad lowers nobsum but not nobj: 10 and -3 give a sum of 7 and still 10 objects.
  const int64_t n = std::max<int64_t>(datcnt.nobjin, sum);
  if (sum > INT32_MAX || sum < INT32_MIN || n < 0 || n > kMostObjects) {
    ReportAllocationFailure("GmpDir_1");
    result = kStageNoMemory;
    return;
  }
  datcnt.nobsum = static_cast<int32_t>(sum);
  datcnt.nobj = static_cast<int32_t>(n);
  // Reserved entries follow the objects and temporary ones follow those: nobj = 10, nresv = 3 and
  // ntemp = 2 give lastrs = 13 and ntot = 15.
  datcnt.lastrs = datcnt.nobj + datcnt.nresv;
  datcnt.ntot = datcnt.lastrs + datcnt.ntemp;
  lastob = datcnt.lastrs;

  if (ownFile) {
    if (datcnt.nobj != oldn) {
      int32_t err = 0;
      GmpExt(oldn, err);
      if (err != 0) {
        result = kStageNoObjectRoom;
        return;
      }
    }
    // Needed after GmpExt, which leaves both lists at zero; each object then stands for itself.
    for (int32_t i = 1; i <= datcnt.nobj; ++i) vuse[static_cast<std::size_t>(i)] = vsav[static_cast<std::size_t>(i)] = i;
  } else {
    // Old storage is released first, so both tables need not fit in memory together.
    FreeObjectTable();
    if (!allocateFreshTable(result)) return;
    GmpDef(vnom, xmis, xmin, xmax, vuse, lval, lnom, vsav, valpha, datcnt.nobj, datcnt.ntot, 8);
    ncat = 0;
    setObjectSizes();
  }
  datcnt.nused = datcnt.nobj;
}

void SetUpValueArrays(int32_t& result) {
  result = kStageGoOn;
  // Values already loaded are kept; only an empty array gets its single element.
  if (vals.empty() || noms.empty()) {
    if ((vals.empty() && !allocate(vals, 1, 0.0)) || (noms.empty() && !allocate(noms, 1, kBlankName))) {
      ReportAllocationFailure("GmpDir_3");
      result = kStageNoMemory;
      return;
    }
  }
  tabsiz.vals = tabsiz.noms = ncat;
  const double code = runValues.missingCode;
  if (!allocate(ymin, datcnt.nused, code) || !allocate(ymax, datcnt.nused, -code)) {
    ReportAllocationFailure("GmpDir_4");
    result = kStageNoMemory;
    return;
  }
  tabsiz.ymin = tabsiz.ymax = datcnt.nused;
}

// Swapping with an empty vector gives the memory back, which clear() need not do. The counts in
// datcnt and tabsiz, and ncat, stay as they were.
void FreeObjectTable() {
  for (auto* a : {&xmis, &xmin, &xmax, &vals, &ymin, &ymax}) std::vector<double>().swap(*a);
  for (auto* a : {&vuse, &vsav, &valpha, &lval, &lnom}) std::vector<int32_t>().swap(*a);
  for (auto* a : {&vnom, &unom, &noms}) std::vector<ObjectName>().swap(*a);
}

}  // namespace tarvo
