#include "app/data/data_conversion.h"

#include <filesystem>

#include "app/data/data_format.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"

namespace {

bool Kept(char c) { return c == ' ' || c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// Bytes of the UTF-8 character that begins at text[i].
size_t CharacterLength(const std::string& text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
  if (i + n > text.size()) n = 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

bool BlankLine(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::string ConvertitLigne(const std::string& line, int16_t commaMode, int16_t characterMode) {
  const bool commas = commaMode == 1 || commaMode == 2;
  const char comma = commaMode == 1 ? '.' : ' ';
  const bool others = characterMode >= 1 && characterMode <= 3;
  const std::string other = characterMode == 1 ? "" : characterMode == 2 ? " " : "0";
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size();) {
    const size_t n = CharacterLength(line, i);
    char c = line[i];
    if (n == 1) {
      if (c == '\t' || c == ';') c = ' ';
      if (c == ',' && commas) c = comma;
    }
    // A line end left at the very end of a line stays as it is.
    const bool lastLineEnd = n == 1 && (c == '\r' || c == '\n') && i + 1 == line.size();
    if (others && !lastLineEnd && !(n == 1 && Kept(c))) {
      out += other;
    } else if (n == 1) {
      out += c;
    } else {
      out.append(line, i, n);
    }
    i += n;
  }
  return out;
}

std::string ConvertitTexte(const std::string& text, int16_t commaMode, int16_t characterMode, bool skipHeader,
                           int16_t headerLines) {
  std::string out;
  int dropped = skipHeader && headerLines > 0 ? headerLines : 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (dropped > 0) {
      --dropped;
      continue;
    }
    line = ConvertitLigne(line, commaMode, characterMode);
    if (!BlankLine(line)) out += line + "\r\n";
  }
  return out;
}

std::string FichierConversion() { return vb::WorkingFile("!TEMPOC"); }

std::string CopieAvantConversion(const std::string& kind, int16_t number) {
  return vb::WorkingFile("!TEMPOT" + kind + std::to_string(number) + ".DON");
}

void EcritFichierEchange(const std::string& path, const std::string& text) {
  const std::string lines = FinsDeLigneCrLf(text);
  const std::string bytes = EncodableWindows1252(lines) ? vb::ToWindows1252(lines) : lines;
  vb::WriteFileBytes(path, bytes);
}
