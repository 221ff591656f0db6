// The engine's own data file.
#include "engine/language/own_data_file.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/io_error.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

// bytesOf views an array of names as one run of characters, which is valid for the records only
// while a name has no padding.
static_assert(sizeof(ObjectName) == 8, "names are read and written as 8 bytes each");

std::string pgmhdr(72, ' ');

namespace {

constexpr ObjectName kBlankName{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// Record 2: the length of a real in bytes is its third integer.
constexpr int32_t kLayoutWords[] = {1, 2, 8, 11, 3};
// Must stay equal to the third word of kLayoutWords: writeHead stores that word and GmpVer
// compares it with this constant.
constexpr int32_t kRealBytes = 8;
constexpr int32_t kReserved = 3, kTemporary = 20;

constexpr Bilingual kUnusable{" Le fichier ne peut pas \xeatre utilis\xe9 par cette version du programme.",
                              " File cannot be used by this version of program."};
constexpr Bilingual kFileError{" *** ERREUR sur le fichier PGM", " *** ERROR in PGM file"};

// For text that is all blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string trimmed(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// The header read, after one blank, as the print width allows.
std::string headerLine() {
  // One column goes to the leading blank. The lower bound of 0 keeps a zero width from turning
  // into a huge unsigned length.
  const std::string header = trimmed(pgmhdr);
  return " " + header.substr(0, static_cast<std::size_t>(std::max(lstctl.width - 1, 0)));
}

void reportDamaged() {
  LogError({kMessageStart, Tr(kFileError), headerLine(),
            Tr({" Le fichier est incomplet ou endommag\xe9.", " File is incomplete or damaged."}), Tr(kUnusable)});
}

std::span<const char> bytesOf(std::span<const ObjectName> names) {
  return {reinterpret_cast<const char*>(names.data()), names.size() * sizeof(ObjectName)};
}
std::span<char> bytesOf(std::span<ObjectName> names) {
  return {reinterpret_cast<char*>(names.data()), names.size() * sizeof(ObjectName)};
}
std::string_view textOf(std::span<const ObjectName> names) {
  const auto bytes = bytesOf(names);
  return {bytes.data(), bytes.size()};
}

// Views elements 1 .. n, leaving out the unused slot 0; the array must hold at least n + 1
// elements.
template <typename T>
std::span<const T> from1(const std::vector<T>& array, int32_t n) {
  return std::span<const T>(array).subspan(1, static_cast<std::size_t>(n));
}

// Records 1 to 5; counts: record 3, sizes: record 4, bounds: record 5.
void writeHead(fio::Unit& save, const int32_t (&counts)[6], const int32_t (&sizes)[9], const int32_t (&bounds)[3]) {
  save.writeUnformatted({std::string_view(svdhdr).substr(0, 72)});
  save.writeUnformatted({kDataFileVersion, runValues.missingCode, kLayoutWords[0], kLayoutWords[1],
                         kLayoutWords[2], kLayoutWords[3], kLayoutWords[4]});
  save.writeUnformatted({std::span<const int32_t>(counts)});
  save.writeUnformatted({std::span<const int32_t>(sizes)});
  save.writeUnformatted({std::span<const int32_t>(bounds)});
}

// A category block of the table: its first position p (object number),
// then the header and k values; false when it lies outside the storage.
bool valueBlock(int32_t position, int32_t& k) {
  // For position p the owner's object number is at p - 2, the header at p - 1 and the values at p
  // .. p + k - 1. With p = 3 and k = 2 the block fills slots 1 to 4, so ncat must be at least 4.
  // The header is read only after its own slot is known to be inside.
  if (position - 2 < 1 || position - 1 > ncat) return false;
  k = CategoryCount(vals[static_cast<std::size_t>(position - 1)]);
  return position - 1 + int64_t{k} <= ncat;
}
// Same layout as valueBlock, but the count is text in an I4 field. It can come out negative, hence
// the extra test on k.
bool nameBlock(int32_t position, int32_t& k) {
  if (position - 2 < 1 || position - 1 > ncat) return false;
  k = ReadI4(noms[static_cast<std::size_t>(position - 1)]);
  return k >= 0 && position - 1 + int64_t{k} <= ncat;
}

// Writes the table as it stands, without renumbering. The sizes come from tabsiz, except that ncat
// stands for the length of both category arrays. The two category records are written only when
// ncat is positive, the same condition under which GmpLec reads them.
void writeAllObjects(fio::Unit& save) {
  const int32_t n = datcnt.nobj;
  writeHead(save, {n, kReserved, kTemporary, datcnt.nobsum, datcnt.labobj, datcnt.frqobj},
            {tabsiz.xmis, tabsiz.xmin, tabsiz.xmax, ncat, tabsiz.vuse, tabsiz.lval, tabsiz.lnom, tabsiz.vsav,
             tabsiz.valpha},
            {tabsiz.vnom, tabsiz.unom, ncat});
  save.writeUnformatted({textOf(from1(vnom, n))});
  save.writeUnformatted({from1(xmis, n), from1(xmin, n), from1(xmax, n)});
  save.writeUnformatted({from1(lval, n), from1(lnom, n), from1(valpha, n)});
  if (ncat > 0) {
    save.writeUnformatted({from1(vals, ncat)});
    save.writeUnformatted({textOf(from1(noms, ncat))});
  }
}

// Works in two passes over the save list: the first measures the category storage, the second
// copies the blocks and renumbers them. The object at place i of the list becomes object i of the
// file, so owners, label and frequency are all rewritten to i.
void writeSubset(fio::Unit& save) {
  const int32_t n = std::max(pbrec.nobsav, 0);
  const auto object = [](int32_t i) { return vsav[static_cast<std::size_t>(i)]; };

  // The rebuilt storage takes what the subset needs, however often an object
  // stands in the list.
  int64_t valueRoom = 0, nameRoom = 0;
  // A block takes k + 2 slots: owner, header and k entries. Each occurrence in the list counts,
  // since the second pass copies the block once per occurrence. Blocks that lie outside the
  // storage are left out by the same tests in both passes.
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t o = object(i);
    int32_t k = 0;
    if (lval[static_cast<std::size_t>(o)] > 0 && valueBlock(lval[static_cast<std::size_t>(o)], k)) valueRoom += k + 2;
    if (lnom[static_cast<std::size_t>(o)] > 0 && nameBlock(lnom[static_cast<std::size_t>(o)], k)) nameRoom += k + 2;
  }
  std::vector<double> newvals(static_cast<std::size_t>(std::max<int64_t>(valueRoom, 1)) + 1, 0.0);
  // Sized for the larger of the two needs because the names record is written with c entries, a
  // length that comes from the value blocks.
  std::vector<ObjectName> newnoms(static_cast<std::size_t>(std::max<int64_t>({valueRoom, nameRoom, 1})) + 1,
                                  kBlankName);
  std::vector<int32_t> newlval(static_cast<std::size_t>(n) + 1, 0), newlnom(static_cast<std::size_t>(n) + 1, 0);

  // t and q are the positions the next value and name block will get. They start at 3 because
  // slots 1 and 2 hold the first block's owner and header.
  int32_t t = 3, q = 3, newlab = 0, newfrq = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t o = object(i);
    // An object listed more than once leaves its last place as the new label or frequency number;
    // one that is not in the list leaves 0, meaning none.
    if (o == datcnt.labobj && o > 0) newlab = i;
    if (o == datcnt.frqobj && o > 0) newfrq = i;
    const int32_t vp = lval[static_cast<std::size_t>(o)];
    int32_t k = 0;
    if (vp > 0 && valueBlock(vp, k)) {
      newlval[static_cast<std::size_t>(i)] = t;
      newvals[static_cast<std::size_t>(t - 2)] = i;
      // Copies the header together with its k values. For a first block with k = 2, slot 1 gets
      // the owner, slots 2 to 4 the copy, and t moves from 3 to 7; the next block then has its
      // owner in slot 5 and its header in slot 6.
      std::copy_n(vals.begin() + (vp - 1), k + 1, newvals.begin() + (t - 1));
      t += k + 2;
    }
    const int32_t np = lnom[static_cast<std::size_t>(o)];
    if (np > 0 && nameBlock(np, k)) {
      newlnom[static_cast<std::size_t>(i)] = q;
      WriteI4(newnoms[static_cast<std::size_t>(q - 2)], i);
      std::copy_n(noms.begin() + (np - 1), k + 1, newnoms.begin() + (q - 1));
      q += k + 2;
    }
  }
  // Slots used by the value blocks: t is always two past the next free slot's predecessor plus
  // one, so t = 7 gives c = 4, and no blocks at all gives 0.
  const int32_t c = t - 3;

  std::vector<ObjectName> names(static_cast<std::size_t>(n) + 1);
  std::vector<double> missing(static_cast<std::size_t>(n) + 1), lowest(missing), highest(missing);
  std::vector<int32_t> texts(static_cast<std::size_t>(n) + 1);
  // Gathers the per-object entries in list order, so that slot i of each record describes the
  // object now numbered i.
  for (int32_t i = 1; i <= n; ++i) {
    const auto o = static_cast<std::size_t>(object(i));
    const auto s = static_cast<std::size_t>(i);
    names[s] = vnom[o];
    missing[s] = xmis[o];
    lowest[s] = xmin[o];
    highest[s] = xmax[o];
    texts[s] = valpha[o];
  }
  // Lengths here are those of the subset, not of tabsiz. For 10 objects the upper bound of the
  // names is 10 + 3 + 20 = 33.
  writeHead(save, {n, kReserved, kTemporary, n, newlab, newfrq}, {n, n, n, c, n, n, n, n, n},
            {n + kReserved + kTemporary, n, c});
  save.writeUnformatted({textOf(from1(names, n))});
  save.writeUnformatted({from1(missing, n), from1(lowest, n), from1(highest, n)});
  save.writeUnformatted({from1(newlval, n), from1(newlnom, n), from1(texts, n)});
  if (c > 0) {
    save.writeUnformatted({from1(newvals, c)});
    save.writeUnformatted({textOf(from1(newnoms, c))});
  }
}

// In the French text the literal is split after the accented letter because the following e is
// itself a hexadecimal digit and would be taken into the escape.
void reportVersion(std::string_view version) {
  const std::string expected = trimmed(kDataFileVersion), found = trimmed(version);
  if (engineLanguage == EngineLanguage::French)
    LogError({kMessageStart, " *** ERREUR de Version pour le fichier PGM", " Version attendue: " + expected,
              " Version trouv\xe9" "e : " + found, Tr(kUnusable)});
  else
    LogError({kMessageStart, " *** ERROR. Incorrect version for PGM file.", " Version expected: " + expected,
              " Version found   : " + found, Tr(kUnusable)});
}

void reportWordLength() {
  LogError({kMessageStart, Tr(kFileError), headerLine(),
            Tr({" Les longueurs de mots ne sont pas compatibles", " Word lengths are not compatible"}),
            Tr({" avec cette version du programme.", " with current version of program."}), Tr(kUnusable)});
}

// Sizes and counts a table can be built from, and records 6 to 10 within
// what is left of the file.
bool usableSizes(int32_t nobjf, int32_t labf, int32_t freqf, int64_t bytesLeft) {
  // Runs before anything is allocated or indexed with these numbers. Each per-object array may be
  // longer than nobjf but not shorter, since GmpLec fills nobjf entries of it.
  const int32_t perObject[] = {tabsiz.xmis, tabsiz.xmin, tabsiz.xmax, tabsiz.vuse, tabsiz.lval,
                               tabsiz.lnom, tabsiz.vsav, tabsiz.valpha, tabsiz.unom};
  if (nobjf < 0 || nobjf > kMostObjects || datcnt.nobjin < 0 || datcnt.nobjin > kMostObjects) return false;
  if (labf < 0 || labf > nobjf || freqf < 0 || freqf > nobjf) return false;
  for (int32_t size : perObject)
    if (size < nobjf || size > kMostObjects) return false;
  const int32_t c = tabsiz.vals;
  if (c < 0 || c > kMostObjects || tabsiz.noms < c || tabsiz.noms > kMostObjects) return false;
  // ReadOwnObjectTable writes reserved names just after the file's objects, so the names must
  // reach at least nobjf + 23.
  if (tabsiz.vnom < int64_t{nobjf} + kReserved + kTemporary || tabsiz.vnom > int64_t{kMostObjects} + 100) return false;
  const int64_t n = nobjf;
  // Each record counts 8 bytes beyond its data. Per object there are 8 bytes of name, three reals
  // and three 4-byte integers: 10 objects need 88 + 248 + 128 = 464 bytes, and 5 category
  // positions add 2 * 48 = 96. The sums are 64-bit so that large counts cannot overflow.
  int64_t needed = (8 + 8 * n) + (8 + 24 * n) + (8 + 12 * n);
  if (c > 0) needed += 2 * (8 + 8 * int64_t{c});
  return needed <= bytesLeft;
}

template <typename T>
bool allocate(std::vector<T>& array, int32_t n, const T& fill) {
  // Allocates n + 1 elements so that index n is valid with slot 0 unused. The new vector is
  // complete before the swap, so a failed allocation leaves the old array as it was.
  try {
    std::vector<T>(static_cast<std::size_t>(std::max(n, 0)) + 1, fill).swap(array);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

namespace {

// Checks the header records on the data unit: isold = 1 for the older layout;
// nobjf, labf and freqf from record 3, and nobjin and the table's lengths
// (tabsiz) as the file gives them. err = 1, with its message in the log,
// when the file cannot be used.
void GmpVer(int32_t& isold, int32_t& nobjf, int32_t& labf, int32_t& freqf, int32_t& err) {
  err = 0;
  isold = nobjf = labf = freqf = 0;
  // Blanked first, so that a failure while reading record 1 does not show the header of an earlier
  // file in the message.
  pgmhdr.assign(72, ' ');
  try {
    fio::Unit& data = fio::units()[datunt];
    data.readUnformatted({std::span<char>(pgmhdr)});
    char version[8];
    double missing = 0;
    int32_t words[5] = {};
    data.readUnformatted({std::span<char>(version), missing, std::span<int32_t>(words)});
    // All 8 characters are compared, trailing blanks included.
    const std::string_view read(version, 8);
    isold = read == kOlderDataFileVersion ? 1 : 0;
    if (read != kDataFileVersion && isold == 0) {
      reportVersion(read);
      err = 1;
      return;
    }
    if (words[2] != kRealBytes) {
      reportWordLength();
      err = 1;
      return;
    }
    int32_t counts[6] = {};
    data.readUnformatted({std::span<int32_t>(counts)});
    nobjf = counts[0];
    // The fourth count is the writer's nobsum, read plus added objects; for the problem reading
    // the file, all of them are objects read.
    datcnt.nobjin = counts[3];
    labf = counts[4];
    freqf = counts[5];
    int32_t sizes[9] = {};
    if (isold != 0) {
      // Records 4 and 6 of the older layout are skipped; its record 5 holds the sizes.
      data.readUnformattedRecord();
      int32_t s[9] = {};
      data.readUnformatted({std::span<int32_t>(s)});
      data.readUnformattedRecord();
      // Reorders the older sizes into the present order: the category length moves from ninth to
      // fourth place, and the last entry, for valpha, takes the length of xmis.
      const int32_t fromOlder[9] = {s[0], s[1], s[2], s[8], s[3], s[4], s[5], s[6], s[0]};
      std::copy(std::begin(fromOlder), std::end(fromOlder), sizes);
    } else {
      data.readUnformatted({std::span<int32_t>(sizes)});
    }
    int32_t bounds[3] = {};
    data.readUnformatted({std::span<int32_t>(bounds)});
    tabsiz.xmis = sizes[0];
    tabsiz.xmin = sizes[1];
    tabsiz.xmax = sizes[2];
    tabsiz.vals = sizes[3];
    tabsiz.vuse = sizes[4];
    tabsiz.lval = sizes[5];
    tabsiz.lnom = sizes[6];
    tabsiz.vsav = sizes[7];
    tabsiz.valpha = sizes[8];
    // Adjusts the upper bound of the names to the present 3 reserved and 20 temporary objects. A
    // file with bound 22 for 10 objects, 2 reserved and 10 temporary gives 22 + 1 + 10 = 33. The
    // clamp keeps the narrowing to 32 bits in range, and usableSizes then refuses a bound that is
    // too small.
    const int64_t names = int64_t{bounds[0]} + (kReserved - int64_t{counts[1]}) + (kTemporary - int64_t{counts[2]});
    tabsiz.vnom = static_cast<int32_t>(std::clamp<int64_t>(names, -1, INT32_MAX));
    tabsiz.unom = bounds[1];
    tabsiz.noms = bounds[2];
    // Record 5 has just been read, so bytesLeft covers the table records and whatever follows
    // them. By now nobjin and tabsiz already hold the file's numbers, even when err becomes 1.
    if (!usableSizes(nobjf, labf, freqf, static_cast<int64_t>(data.bytesLeft()))) {
      reportDamaged();
      err = 1;
    }
  } catch (const fio::IoError&) {
    reportDamaged();
    err = 1;
  }
}

}  // namespace

void GmpEcr() {
  fio::Unit& save = fio::units()[svdunt];
  if (savall != 0)
    writeAllObjects(save);
  else
    writeSubset(save);
}

namespace {

// Reads the object table of the file's nobjf objects and ncat category
// positions from the data unit into the arrays, each given from its first
// element. A record shorter than announced, or an array with too little room,
// is IoError Data.
void GmpLec(int32_t nobjf, int32_t ncat, std::span<double> xmis, std::span<double> xmin, std::span<double> xmax,
            std::span<int32_t> lval, std::span<int32_t> lnom, std::span<int32_t> valpha, std::span<double> vals,
            std::span<ObjectName> names, std::span<ObjectName> noms) {
  // The parameters hide the global arrays and ncat of the same names. Room is tested before the
  // first read, and the reads must follow the record order 6 to 10.
  const auto n = static_cast<std::size_t>(std::max(nobjf, 0));
  const auto c = static_cast<std::size_t>(std::max(ncat, 0));
  for (std::size_t room : {xmis.size(), xmin.size(), xmax.size(), lval.size(), lnom.size(), valpha.size(), names.size()})
    if (room < n) throw fio::IoError(fio::IoErrorKind::Data, "the object table has no room for the file's objects");
  if (vals.size() < c || noms.size() < c)
    throw fio::IoError(fio::IoErrorKind::Data, "the object table has no room for the file's categories");
  fio::Unit& data = fio::units()[datunt];
  data.readUnformatted({bytesOf(names.first(n))});
  data.readUnformatted({xmis.first(n), xmin.first(n), xmax.first(n)});
  data.readUnformatted({lval.first(n), lnom.first(n), valpha.first(n)});
  if (c > 0) {
    data.readUnformatted({vals.first(c)});
    data.readUnformatted({bytesOf(noms.first(c))});
  }
}

}  // namespace

void ReadOwnObjectTable(int32_t& oldn, int32_t& err) {
  err = 0;
  // The file kept connected from the problem before: so is its table.
  if (memfil != 0 && !vnom.empty()) {
    oldn = datcnt.nobj;
    return;
  }
  try {
    // With rewdat 0 the header is read from wherever the unit stands.
    if (rewdat != 0) fio::units()[datunt].rewind();
  } catch (const fio::IoError&) {
    reportDamaged();
    err = 1;
    return;
  }
  int32_t isold = 0, nobjf = 0, labf = 0, freqf = 0;
  // The header is judged before FreeObjectTable, so a file refused here leaves the arrays of the
  // earlier table in place.
  GmpVer(isold, nobjf, labf, freqf, err);
  if (err != 0) return;

  FreeObjectTable();
  // The lengths come from the file's sizes, already bounded by usableSizes. The category arrays
  // get at least one usable slot even when the file has no categories.
  if (!allocate(xmis, tabsiz.xmis, 0.0) || !allocate(xmin, tabsiz.xmin, 0.0) || !allocate(xmax, tabsiz.xmax, 0.0) ||
      !allocate(vuse, tabsiz.vuse, 0) || !allocate(lval, tabsiz.lval, 0) || !allocate(lnom, tabsiz.lnom, 0) ||
      !allocate(vsav, tabsiz.vsav, 0) || !allocate(valpha, tabsiz.valpha, 0) ||
      !allocate(vals, std::max(tabsiz.vals, 1), 0.0)) {
    ReportAllocationFailure("GmpDir_1");
    err = 1;
    return;
  }
  // vnom is numbered from 0.
  if (!allocate(vnom, tabsiz.vnom, kBlankName) || !allocate(unom, tabsiz.unom, kBlankName) ||
      !allocate(noms, std::max(tabsiz.noms, 1), kBlankName)) {
    ReportAllocationFailure("GmpDir_2");
    err = 1;
    return;
  }
  ncat = tabsiz.vals;
  try {
    // GmpLec counts from the first element it is given, so slot 0 is cut off each array.
    const auto rest = [](auto& array) { return std::span(array).subspan(1); };
    GmpLec(nobjf, ncat, rest(xmis), rest(xmin), rest(xmax), rest(lval), rest(lnom), rest(valpha), rest(vals),
           rest(vnom), rest(noms));
  } catch (const fio::IoError&) {
    reportDamaged();
    err = 1;
    return;
  }
  // Every category block must lie inside the storage: the data pass and the
  // dictionary read it.
  for (int32_t i = 1; i <= nobjf; ++i) {
    const int32_t v = lval[static_cast<std::size_t>(i)];
    const int32_t n = lnom[static_cast<std::size_t>(i)];
    if (v == 0 && n == 0) continue;
    // The order of the tests matters: v is bounded before it indexes vals. Both blocks are
    // measured with the count in the value header. With ncat = 4 and v = 3, a count of 2 ends at
    // slot 4 and passes, while 3 would end at 5 and is refused. An object with only one of the two
    // positions set fails as well.
    const bool inside = v >= 3 && v - 1 <= ncat && n >= 3 && n - 1 <= ncat &&
                        v + CategoryCount(vals[static_cast<std::size_t>(v - 1)]) - 1 <= ncat &&
                        n + CategoryCount(vals[static_cast<std::size_t>(v - 1)]) - 1 <= ncat;
    if (!inside) {
      reportDamaged();
      err = 1;
      return;
    }
  }
  const auto reserved = ReservedObjectNames();
  vnom[0] = kBlankName;
  // The file's names fill 1 .. nobjf; with 10 objects the reserved names go to 11 .. 13 and the
  // rest of vnom, from 14 on, is blanked.
  for (int32_t j = 0; j < kReserved; ++j) vnom[static_cast<std::size_t>(nobjf + 1 + j)] = MakeName(reserved[j]);
  for (int32_t i = nobjf + 1 + kReserved; i <= tabsiz.vnom; ++i) vnom[static_cast<std::size_t>(i)] = kBlankName;
  // Set only after every block has passed, so a damaged table does not change the label and
  // frequency objects.
  datcnt.labobj = labf;
  datcnt.frqobj = freqf;
  oldn = nobjf;
}

}  // namespace tarvo
