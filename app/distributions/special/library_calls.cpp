#include "app/distributions/special/library_calls.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>

namespace {

// The codes in use (elemfn -17..18, sfcore 1..12, poiscalc 0) are counted in a plain table,
// since the wrappers sit in inner loops; any other code in a map.
constexpr int32_t kDecalage = 32;
constexpr int32_t kTaille = 2 * kDecalage;

struct Compteurs {
  std::array<std::array<int64_t, kTaille>, 4> table{};
  std::map<std::pair<int, int32_t>, int64_t> autres;

  int64_t* entree(BibliothequeNumerique library, int32_t code) {
    const int32_t i = code + kDecalage;
    if (i < 0 || i >= kTaille) return nullptr;
    return &table[static_cast<std::size_t>(library)][static_cast<std::size_t>(i)];
  }
};

Compteurs& Tous() {
  static Compteurs counts;
  return counts;
}

}  // namespace

int64_t NombreAppels(BibliothequeNumerique library, int32_t code) {
  if (const int64_t* n = Tous().entree(library, code)) return *n;
  const auto it = Tous().autres.find({static_cast<int>(library), code});
  return it == Tous().autres.end() ? 0 : it->second;
}

void CompteAppel(BibliothequeNumerique library, int32_t code) {
  if (int64_t* n = Tous().entree(library, code)) {
    ++*n;
  } else {
    ++Tous().autres[{static_cast<int>(library), code}];
  }
}
