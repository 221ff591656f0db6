// Paragraph text set from a string, with the quoted characters marked by
// '^' in a second string; and read back.
#pragma once

#include <string>
#include <string_view>

#include "engine/language/paragraph_text.h"

namespace tarvo::testing {

inline void SetParagraph(std::string_view text, std::string_view quoted = {}) {
  partxt.fill(' ');
  parmrk.fill(0);
  parlen = static_cast<std::int32_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    partxt[i + 1] = text[i];
    parmrk[i + 1] = i < quoted.size() && quoted[i] == '^' ? 1 : 0;
  }
}

inline std::string Paragraph() { return std::string(ParagraphSpan(1, parlen)); }

inline std::string Marks() {
  std::string marks;
  for (std::int32_t k = 1; k <= parlen; ++k) marks += parmrk[k] != 0 ? '^' : '.';
  return marks;
}

}  // namespace tarvo::testing
