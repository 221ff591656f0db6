// The three fixed pieces of the engine's banner that the output window looks
// for in a listing: a piece of the logo's top row (it also tells that the
// listing is paged), a piece of the logo's last row, and the word that ends
// the banner. The banner writes them from here, so the two cannot drift.
#pragma once

#include <string_view>

namespace tarvo::banner {

inline constexpr std::string_view kLogoTopRow = "/============\\";  // 14 characters
inline constexpr std::string_view kLogoLastRow = "\\________/";     // 10 characters
inline constexpr std::string_view kClosingWord = "Tarvo team.";     // 11 characters, the program's author

static_assert(kLogoTopRow.size() == 14 && kLogoLastRow.size() == 10 && kClosingWord.size() == 11);

}  // namespace tarvo::banner
