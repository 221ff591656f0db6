// Texts as the rich-text boxes count them: one unit per UTF-16 code unit, a
// line break two. The listing and log readers search in these units so that
// their positions are the boxes' caret positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using Texte16 = std::u16string;

Texte16 Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view text);

// InStr: the position from 1 of sought in text at or after position start
// (from 1); 0 when absent.
int32_t Position(std::u16string_view text, std::u16string_view sought, int32_t start = 1);
// The position from 1 of the last occurrence of sought that starts before
// limit; 0 when none.
int32_t DernierePosition(std::u16string_view text, std::u16string_view sought, int32_t limit);
// Mid$: count units from position start (from 1), cut at the end of the text.
Texte16 Milieu(std::u16string_view text, int32_t start, int32_t count = -1);
Texte16 Rogne(std::u16string_view text);
