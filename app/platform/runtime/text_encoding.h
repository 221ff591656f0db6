// Texts in memory are UTF-8. Files that the program writes are Windows-1252,
// the encoding of the earlier program's files, so that they move both ways
// between the platforms; files read may be either.
#pragma once

#include <string>
#include <string_view>

namespace vb {

// Windows-1252 bytes to UTF-8.
std::string FromWindows1252(std::string_view bytes);
// UTF-8 to Windows-1252; a character that the code page lacks becomes "?".
std::string ToWindows1252(std::string_view utf8);
// The first character that Windows-1252 lacks, which ToWindows1252 writes
// "?": its byte offset (npos when the page has them all) and its bytes.
struct CharacterAt {
  size_t at = std::string_view::npos;
  std::string_view character;
};
CharacterAt FirstOutsideWindows1252(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);
// The bytes of a text file read from disk, as UTF-8: kept as they are when they
// are valid UTF-8 (a leading byte-order mark dropped), else read as Windows-1252.
std::string DecodeFileText(std::string_view bytes);
// Characters (not bytes) in a UTF-8 text.
size_t CharacterCount(std::string_view utf8);

}  // namespace vb
