#include "app/distributions/library_calls.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<BibliothequeNumerique, int32_t>, int64_t>& Compteurs() {
  static std::map<std::pair<BibliothequeNumerique, int32_t>, int64_t> counts;
  return counts;
}

}  // namespace

int64_t NombreAppels(BibliothequeNumerique library, int32_t code) {
  const auto it = Compteurs().find({library, code});
  return it == Compteurs().end() ? 0 : it->second;
}

void CompteAppel(BibliothequeNumerique library, int32_t code) { ++Compteurs()[{library, code}]; }
