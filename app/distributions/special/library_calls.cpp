/*
 * Keeps the call counts: codes -32 to 31 in the table, the rest in a map keyed by library and
 * code. NombreAppels must choose between them by the same test as CompteAppel.
 */
#include "app/distributions/special/library_calls.h"

#include <map>
#include <utility>

namespace appels_bibliotheques {

Table table{};

namespace {

std::map<std::pair<int, int32_t>, int64_t>& Autres() {
  static std::map<std::pair<int, int32_t>, int64_t> autres;
  return autres;
}

}  // namespace

void CompteAutre(BibliothequeNumerique library, int32_t code) { ++Autres()[{static_cast<int>(library), code}]; }

}  // namespace appels_bibliotheques

int64_t NombreAppels(BibliothequeNumerique library, int32_t code) {
  using namespace appels_bibliotheques;
  // Code -17 lands in slot 15; code 40 gives 72, past the 64 slots, and goes to the map.
  const int32_t i = code + kDecalage;
  if (i >= 0 && i < kTaille) return table[static_cast<std::size_t>(library)][static_cast<std::size_t>(i)];
  // A lookup with find adds no entry for a code never called.
  const auto it = Autres().find({static_cast<int>(library), code});
  return it == Autres().end() ? 0 : it->second;
}
