// Tidying and searching the paragraph text.
#include "engine/language/paragraph_text.h"

#include <algorithm>
#include <cstdio>

#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;

// Holds the paragraph text and the routines that shorten, search and compare it. partxt, parmrk
// and parlen are one shared state: removePositions shifts text and marks together and blanks the
// places set free, which keeps the slack after the text blank for readers that look past its end.
// DELMRK does its squeezing through removePositions, and FNDDLM searches through ParagraphSpan.
std::array<char, kParagraphCapacity + 1 + kParagraphSlack> partxt = [] {
  std::array<char, kParagraphCapacity + 1 + kParagraphSlack> blank;
  blank.fill(' ');
  return blank;
}();
std::array<int32_t, kParagraphCapacity + 1 + kParagraphSlack> parmrk{};
int32_t parlen = 0;

namespace {

// The last valid index, 24064, as slot 0 exists but is not used.
constexpr int32_t kLastSlot = kParagraphCapacity + kParagraphSlack;

// Removes positions a .. b, moving the text and marks after them left.
void removePositions(int32_t a, int32_t b) {
  const int32_t n = b - a + 1;
  if (n <= 0) return;
  for (int32_t k = b + 1; k <= parlen; ++k) {
    partxt[k - n] = partxt[k];
    parmrk[k - n] = parmrk[k];
  }
  // Removing 3 .. 5 from a text of 10 moves 6 .. 10 to 3 .. 7 and blanks 8 .. 10.
  for (int32_t k = std::max(parlen - n + 1, 1); k <= parlen; ++k) {
    partxt[k] = ' ';
    parmrk[k] = 0;
  }
  parlen -= n;
}

bool isSeparator(char c) { return c == ' ' || c == specials.terminator; }

}  // namespace

std::string_view ParagraphSpan(int32_t first, int32_t last) {
  first = std::max(first, 1);
  // Clamped to the buffer and not to parlen, so a span may reach into the blanks after the text.
  // The result is a view: a later edit shows through it.
  last = std::min(last, kLastSlot);
  if (last < first) return {};
  return std::string_view(&partxt[first], static_cast<std::size_t>(last - first + 1));
}

void BlankParagraph(int32_t first, int32_t last) {
  for (int32_t k = std::max(first, 1); k <= std::min(last, kLastSlot); ++k) partxt[k] = ' ';
}

void DELMRK(int32_t first, int32_t last) {
  if (parlen <= 0) return;
  last = std::min(last, parlen);
  // Quoted runs go.
  for (int32_t i = first; i <= last;) {
    if (parmrk[i] == 0) {
      ++i;
      continue;
    }
    int32_t end = i;
    while (end + 1 <= last && parmrk[end + 1] != 0) ++end;
    // i stays where it is, because the text after the run has moved into its place.
    removePositions(i, end);
    last -= end - i + 1;
  }
  if (last < first) return;
  // Runs of blanks and terminators shrink to one terminator, or to nothing
  // where nothing precedes them or nothing is in them to keep.
  for (int32_t i = first; i <= last;) {
    if (!isSeparator(partxt[i])) {
      ++i;
      continue;
    }
    int32_t end = i;
    while (end + 1 <= last && isSeparator(partxt[end + 1])) ++end;
    const bool hasTerminator =
        std::find(&partxt[i], &partxt[end] + 1, specials.terminator) != &partxt[end] + 1;
    const bool reachesLast = end == last;
    int32_t keep = i;
    // A; ;B becomes A;B: the terminator is kept at 2, positions 3 and 4 go and last falls from 5
    // to 3. A run that fills the whole remaining range from first on leaves nothing.
    if (hasTerminator && !(reachesLast && i == first)) {
      partxt[i] = specials.terminator;
      keep = i + 1;
    }
    removePositions(keep, end);
    last -= end - keep + 1;
    i = keep;
  }
}

void FNDDLM(std::string_view pattern, int32_t first, int32_t last, int32_t quoted, int32_t maxhits,
            int32_t& hits, std::span<int32_t> positions) {
  hits = 0;
  const auto length = static_cast<int32_t>(pattern.size());
  if (length == 0 || maxhits <= 0) return;
  last = std::min(last, kLastSlot);
  for (int32_t p = std::max(first, 1); p + length - 1 <= last;) {
    const std::string_view rest = ParagraphSpan(p, last);
    const auto at = rest.find(pattern);
    if (at == std::string_view::npos) return;
    const int32_t m = p + static_cast<int32_t>(at);
    // Only the mark of the first character decides. A quoted match is passed over at its full
    // length, just like a counted one.
    if (parmrk[m] == 0 || quoted != 0) {
      positions[hits] = m;
      if (++hits >= maxhits) return;
    }
    p = m + length;
  }
}

bool SAMETX(std::string_view a, std::string_view b) {
  // AB and AB followed by two blanks differ here, although their trimmed texts agree.
  if (a.size() != b.size()) return false;
  const auto trimmedLength = [](std::string_view t) {
    const auto end = t.find_last_not_of(' ');
    return end == std::string_view::npos ? std::size_t{0} : end + 1;
  };
  const std::size_t n = trimmedLength(a);
  if (n != trimmedLength(b)) return false;
  const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::size_t i = 0; i < n; ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

void ITOTXT(int32_t n, std::span<char> text, int32_t& length) {
  char digits[16];
  const int written = std::snprintf(digits, sizeof digits, "%d", n);
  // A text too short for the number keeps its leading digits: 12345 in three places gives 123 and
  // length 3.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(written), text.size());
  std::fill(text.begin(), text.end(), ' ');
  std::copy_n(digits, count, text.begin());
  length = static_cast<int32_t>(count);
}

}  // namespace tarvo
