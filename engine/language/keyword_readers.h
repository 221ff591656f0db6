// Keyword location and the readers of one value in the paragraph text.
//
// A keyword that takes a value is an entry beginning with the terminator
// (";FICHIER"), found only where a command begins; a logical keyword has none
// and may carry the prefix "NO". The written word must begin with the
// entry's first `min` characters and may go on with its next characters, in
// order. Every irregularity is one diagnostic block in the log and err = 1;
// nothing here writes to the listing or stops the run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/settings.h"

namespace tarvo {

// One keyword: the entry in its table's declared width, its full length and
// its shortest accepted length (both count a leading terminator).
struct KeywordEntry {
  std::string_view entry;
  std::int32_t full;
  std::int32_t min;
};

// A paragraph's keywords, both builds side by side.
struct KeywordDefinition {
  Bilingual word;
  std::int32_t minFr;
  std::int32_t minEn;
};

// The table of a paragraph in the build's language.
class KeywordTable {
 public:
  KeywordTable(std::span<const KeywordDefinition> definitions, std::int32_t width);
  KeywordTable(const KeywordTable&) = delete;  // its views point into its own entries
  KeywordTable& operator=(const KeywordTable&) = delete;
  KeywordEntry operator[](std::size_t i) const;
  // Entries i to the end, in their declared width (the keywords not read).
  std::span<const std::string_view> from(std::size_t i) const;

 private:
  std::vector<std::string> entries_;
  std::vector<std::string_view> views_;
  std::vector<std::int32_t> full_, min_;
};

// Where the first command with keyword stands in first .. last: kpos its
// first character (its terminator), vpos the "=" or "(" after it, epos the
// terminator that ends it; all 0 when it does not occur.
void POSITM(const KeywordEntry& keyword, std::int32_t first, std::int32_t last, std::int32_t& kpos,
            std::int32_t& vpos, std::int32_t& epos, std::int32_t& err);
// POSITM with the diagnostics of another reader; with equalsOnly only an
// unquoted "=" opens the value (no "(" and no " ni (" in the diagnostic).
void LocateKeyword(const Bilingual& subject, const KeywordEntry& keyword, std::int32_t first,
                   std::int32_t last, bool equalsOnly, std::int32_t& kpos, std::int32_t& vpos,
                   std::int32_t& epos, std::int32_t& err);

// The diagnostic block every reader writes to the log: the heading with the
// reader's subject, the excerpt with its pointer (a run of "+", none when
// negative), then the detail records, each after one blank unless
// firstAsItStands lets the first one go as it is.
struct Excerpt {
  std::string text;
  std::int32_t pointer = -1;
};
// partxt(h .. min(h + 64, end)).
Excerpt HeadExcerpt(std::int32_t h, std::int32_t end);
// partxt(f .. min(p + 25, parlen)) with f = max(p - 25, floor); pointer p - f.
Excerpt PointedExcerpt(std::int32_t p, std::int32_t floor);
void ReaderDiagnostic(const Bilingual& subject, const Excerpt& excerpt,
                      std::initializer_list<std::string> details, bool firstAsItStands = false);
inline constexpr Bilingual kForKeyword{"pour le mot cl\xe9 ", "for keyword "};

// Text, integer and logical values. Each command read is blanked between its
// terminators; a keyword given twice is read twice and the last value wins.
void CSCALX(const KeywordEntry& keyword, std::int32_t first, std::int32_t last, std::span<char> value,
            std::int32_t& kpos, std::int32_t& epos, std::int32_t& err);
std::int32_t ISCALX(const KeywordEntry& keyword, std::int32_t first, std::int32_t last,
                    std::int32_t deflt, std::int32_t& kpos, std::int32_t& epos, std::int32_t& err);
std::int32_t LSCALX(const KeywordEntry& keyword, std::int32_t first, std::int32_t last,
                    std::int32_t deflt, std::int32_t& kpos, std::int32_t& epos, std::int32_t& err);

// One integer, real or name read from first by step (+1 or -1) towards last.
// With check set the item must be followed by d1 (which = 1) or d2 (which =
// 0), and epos is the delimiter's last character in the reading direction;
// without it epos is the first character after the item.
void INUM(std::int32_t first, std::int32_t last, std::int32_t step, std::string_view d1,
          std::string_view d2, std::int32_t check, std::int32_t& epos, std::int32_t& which,
          std::int32_t& value, std::int32_t& err);
void DNUM(std::int32_t first, std::int32_t last, std::int32_t step, std::string_view d1,
          std::string_view d2, std::int32_t check, std::int32_t& epos, std::int32_t& which,
          double& value, std::int32_t& err);
void CNUM(std::int32_t first, std::int32_t last, std::int32_t step, std::string_view d1,
          std::string_view d2, std::int32_t check, std::int32_t& epos, std::int32_t& which,
          std::span<char> text, std::int32_t& err);

}  // namespace tarvo
