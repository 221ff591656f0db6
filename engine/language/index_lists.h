// References to members of a list of names (most often the objects): one
// item, a list between parentheses, the index list after a keyword, and the
// keyword whose value is a list of items.
//
// An item is a name or a number, or a range of them with an optional step
// (A>D, 1>10:2); a list of AVECTZ may repeat an item (3*A, 2*(A>C)). Every
// irregularity is one diagnostic block in the log and err = 1.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/language/keyword_readers.h"

namespace tarvo {

// Fixed-length texts numbered lower .. upper, stored one after the other.
struct NameList {
  const char* first;    // entry `lower`
  std::int32_t length;  // declared length of each entry
  std::int32_t lower, upper;
  std::string_view operator[](std::int32_t i) const {
    return {first + static_cast<std::ptrdiff_t>(i - lower) * length, static_cast<std::size_t>(length)};
  }
};

// The index list that may stand in parentheses at position (the character
// after the keyword); vpos the "=" that starts the value (0 after an error
// of the parentheses).
void INDVEY(const KeywordEntry& keyword, const NameList& names, std::int32_t position, std::int32_t last,
            std::int32_t& count, std::int32_t& vpos, std::span<std::int32_t> vector, std::int32_t capacity,
            std::int32_t& err);

// Every command of keyword in first .. last: its list of items expanded into
// vector(0 ..) from the first element again, at most upper - lower + 1
// indices; each command read is blanked.
void AVECTZ(const KeywordEntry& keyword, std::int32_t first, std::int32_t last, const NameList& names,
            std::span<std::int32_t> vector, std::int32_t lower, std::int32_t upper, std::int32_t& count,
            std::int32_t& kpos, std::int32_t& epos, std::int32_t& err);

// Calls each(index) for every index from, from + step, ... up to to;
// returns false as soon as each does.
template <typename Each>
bool ForEachIndex(std::int32_t from, std::int32_t to, std::int32_t step, Each each) {
  const std::int64_t n = (std::int64_t{to} - from + step) / step;
  std::int64_t index = from;
  for (std::int64_t j = 0; j < n; ++j, index += step)
    if (!each(static_cast<std::int32_t>(index))) return false;
  return true;
}

// Keeps the entries of list(0 .. count-1) that differ from v and from every
// entry kept before them, at the front in their order; count := their number.
void DEDUPL(std::span<std::int32_t> list, std::int32_t& count, std::int32_t v);

}  // namespace tarvo
