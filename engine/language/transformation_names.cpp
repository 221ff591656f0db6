// Object names in transformation formulas and the temporary objects.
#include "engine/language/transformation_names.h"

#include <algorithm>
#include <string>

#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

namespace {

// Turns the object names of formulas into object numbers and adds temporary objects to the name
// table. StartNames measures the names once, and NamesByLength gives a search order from those
// lengths, which NAMQUO and NAMPRE walk before noting each match in the formula's references.
// NAMTMP searches the table itself and appends a name it does not find. An order built before that
// lacks the new object, so NamesByLength has to run again before a lookup can find it.
constexpr std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// Trailing blanks of the 8 stored characters do not count, inner ones do; an all-blank name gives
// 0.
int32_t significantLength(const ObjectName& name) {
  int32_t n = 8;
  while (n > 0 && name[at(n - 1)] == ' ') --n;
  return n;
}

std::string_view nameOf(const CompilerNames& names, int32_t object) {
  return std::string_view(names.names[at(object)].data(), at(names.lengths[at(object)]));
}

std::string i4(int32_t n) { return fio::FormatText("(I4)", {n}); }

// The element is counted even when the record fails. References fill from index 1, so the 25th
// still fits the arrays of 26 and the 26th is refused. When both limits are passed at once, the
// message names the elements.
bool record(int32_t object, FormulaReferences& refs) {
  ++refs.elements;
  const bool tooManyElements = refs.elements > kMostElements;
  if (!tooManyElements && refs.count + 1 <= kMostReferences) {
    ++refs.count;
    refs.object[refs.count] = object;
    refs.slot[refs.count] = refs.elements;
    return true;
  }
  LogError({Tr({" *** ERREUR dans une formule: nombre limite d\xe9pass\xe9 pour", " *** ERROR in a formula:"}),
            std::string(Tr({"  les ", "  too many "})) +
                std::string(tooManyElements ? Tr({"ATOMES", "ATOMS"}) : std::string_view("VARIABLES"))});
  return false;
}

void unknownName(std::string_view text) {
  LogError({std::string(Tr({" *** ERREUR. Le nom: ", " *** ERROR. The name: "})) + std::string(text),
            Tr({"  ne fait pas partie des noms connus d'objets.", "  is an unknown object name."})});
}

}  // namespace

// The set keeps a view of the caller's table, so objects added later are written there. Lengths
// get ntot + 1 places up front because NAMTMP fills them by object number without growing the
// vector.
CompilerNames StartNames(std::span<ObjectName> names, int32_t lastrs, int32_t ntot, int32_t lastob) {
  CompilerNames set;
  set.names = names;
  set.lengths.assign(at(ntot) + 1, 0);
  set.lastrs = lastrs;
  set.ntot = ntot;
  set.lastob = lastob;
  for (int32_t i = 1; i <= lastob; ++i) set.lengths[at(i)] = significantLength(names[at(i)]);
  return set;
}

void ISRTDN(std::span<int32_t> keys, std::span<int32_t> numbers) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const int32_t key = keys[i], number = numbers[i];
    std::size_t j = i;
    // The strict comparison keeps equal keys in their first order: lengths 3, 8, 3 of objects 1,
    // 2, 3 come out as 8, 3, 3 with objects 2, 1, 3.
    for (; j > 0 && keys[j - 1] < key; --j) {
      keys[j] = keys[j - 1];
      numbers[j] = numbers[j - 1];
    }
    keys[j] = key;
    numbers[j] = number;
  }
}

std::vector<int32_t> NamesByLength(const CompilerNames& names) {
  std::vector<int32_t> keys, order;
  for (int32_t i = 1; i <= names.lastob; ++i) {
    keys.push_back(names.lengths[at(i)]);
    order.push_back(i);
  }
  ISRTDN(keys, order);
  return order;
}

bool NAMQUO(const CompilerNames& names, std::span<const int32_t> order, std::string_view quoted,
            FormulaReferences& refs) {
  const auto length = static_cast<int32_t>(quoted.size());
  for (const int32_t object : order) {
    const int32_t n = names.lengths[at(object)];
    if (n > length) continue;
    // Lengths only fall along the order, so no later name can have the right length.
    if (n < length) break;
    if (SAMETX(nameOf(names, object), quoted)) return record(object, refs);
  }
  unknownName(quoted);
  return false;
}

// Because longer names are tried first, "AB+1" with the names A and AB matches AB and returns 2.
// Among equal names the lowest number wins.
int32_t NAMPRE(const CompilerNames& names, std::span<const int32_t> order, std::string_view text,
               FormulaReferences& refs) {
  for (const int32_t object : order) {
    const int32_t n = names.lengths[at(object)];
    // A blank name would match the start of every text and return 0, which the caller reads as
    // failure.
    if (n == 0 || at(n) > text.size()) continue;
    if (SAMETX(nameOf(names, object), text.substr(0, at(n)))) return record(object, refs) ? n : 0;
  }
  unknownName(text.substr(0, 30));
  return 0;
}

int32_t NAMTMP(CompilerNames& names, std::string_view text) {
  // A longer name is known by its first 8 characters, as the table stores it.
  const ObjectName stored = MakeName(text);
  const int32_t length = significantLength(stored);
  const std::string_view key(stored.data(), at(length));
  for (int32_t i = 1; i <= names.lastob; ++i)
    if (names.lengths[at(i)] == length && SAMETX(nameOf(names, i), key)) return i;
  // Both limits hold: 20 temporary objects after lastrs, and no number above ntot.
  if (names.lastob - names.lastrs >= kTemporaryObjects || names.lastob >= names.ntot) {
    const std::string name(text);
    LogError({kMessageStart,
              std::string(Tr({" *** ERREUR. On ne peut utiliser plus de", " *** ERROR. Maximum number of temporary objects is"})) +
                  i4(kTemporaryObjects) + std::string(Tr({" objets temporaires.", "."})),
              engineLanguage == EngineLanguage::French ? "  " + name + " ne peut donc pas \xeatre cr\xe9\xe9."
                                                       : "  Therefore " + name + " cannot be created."});
    return 0;
  }
  const int32_t object = ++names.lastob;
  names.names[at(object)] = stored;
  // The length must be stored with the name, since the lookups compare only that many characters.
  names.lengths[at(object)] = length;
  return object;
}

void ReportTemporaryObjects(const CompilerNames& names) {
  const int32_t count = names.lastob - names.lastrs;
  if (count <= 0) return;
  const int32_t unit = lstctl.logUnit;
  WriteRecord(unit, kMessageStart);
  WriteRecord(unit, " --- Transformations:");
  WriteRecord(unit, " " + i4(count) +
                        std::string(Tr({" objet(s) temporaire(s) a(ont) \xe9t\xe9 utilis\xe9(s):",
                                        " temporary object(s) was(were) used:"})));
  std::string line = " ";
  for (int32_t i = names.lastrs + 1; i <= names.lastob; ++i) {
    line += " " + std::string(names.names[at(i)].data(), 8);
    // A record closes after five names or at the last one: 7 objects give records of 5 and 2, and
    // 10 give two with no empty third.
    if ((i - names.lastrs) % 5 == 0 || i == names.lastob) {
      WriteRecord(unit, line);
      line = " ";
    }
  }
}

}  // namespace tarvo
