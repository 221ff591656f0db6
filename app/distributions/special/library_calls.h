// Calls made to the numerical libraries, counted by routine code, so that the
// caches in front of them can be seen to work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class BibliothequeNumerique { Elemfn, Sfcore, Poiscalc, Nratcalc };

// The number of calls of the library with this routine code since the start.
int64_t NombreAppels(BibliothequeNumerique library, int32_t code);

namespace appels_bibliotheques {

// The codes in use (elemfn -17..18, sfcore 1..12, poiscalc 0) are counted in a
// plain table, inline since the wrappers sit in inner loops; any other code
// out of line.
inline constexpr int32_t kDecalage = 32;
inline constexpr int32_t kTaille = 2 * kDecalage;
using Table = std::array<std::array<int64_t, kTaille>, 4>;
extern Table table;
void CompteAutre(BibliothequeNumerique library, int32_t code);

}  // namespace appels_bibliotheques

inline void CompteAppel(BibliothequeNumerique library, int32_t code) {
  using namespace appels_bibliotheques;
  const int32_t i = code + kDecalage;
  if (i >= 0 && i < kTaille) [[likely]]
    ++table[static_cast<std::size_t>(library)][static_cast<std::size_t>(i)];
  else
    CompteAutre(library, code);
}
