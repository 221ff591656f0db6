/*
 * Defines the run-wide settings shared by the language stage and picks French or English texts by
 * engineLanguage at each call, so a change of language takes effect at the next lookup.
 */
#include "engine/language/settings.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvo {

using std::int32_t;

EngineLanguage engineLanguage = EngineLanguage::French;

std::string_view Tr(const Bilingual& text) {
  return engineLanguage == EngineLanguage::French ? text.fr : text.en;
}

Geometry geomet{};
CommandUnit cmdunt{unit_numbers::kCommandFile, 80};
int32_t interm = 0;
int32_t lstunt = unit_numbers::kListing;
SpecialCharacters specials{};
RunValues runValues{};

namespace {

std::string padded(std::string_view text, std::size_t length) {
  std::string t(text);
  t.resize(length, ' ');
  return t;
}

}  // namespace

// Blanks fill each name to 8 characters, the width of an object name.
std::array<std::string, 3> ReservedObjectNames() {
  if (engineLanguage == EngineLanguage::French)
    return {padded("&ETAT", 8), padded("&RANG", 8), padded("&MANQ", 8)};
  return {padded("&STATUS", 8), padded("&RANK", 8), padded("&MISS", 8)};
}

}  // namespace tarvo
