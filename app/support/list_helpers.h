// Filling lists from separated texts. A list is anything with the list box's
// AddItem, Clear, ListCount and List(i).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "app/support/text_helpers.h"

template <class L>
concept ItemList = requires(L& list, const L& constList, std::string item, int i) {
  list.AddItem(item);
  list.Clear();
  { constList.ListCount() } -> std::convertible_to<int>;
  { constList.List(i) } -> std::convertible_to<std::string>;
};

// One item of RemplitListe: trimmed, upper case when asked, "…" (code 133) as
// "," and line feeds as blanks, indented.
std::string PrepareListItem(std::string_view piece, bool upperCase, int16_t indent);
bool IsLineBreak(std::string_view separator);

// Adds every piece of text that a separator ends; the text after the last
// separator is not added. An empty separator becomes ","; unless the separator
// is a line break, line breaks are removed from text. Both are written back.
template <ItemList L>
void RemplitListe(L& list, std::string& text, std::string& separator, int16_t upperCase, int16_t clearFirst,
                  int16_t indent) {
  if (clearFirst) list.Clear();
  if (separator.empty()) separator = ",";
  if (!IsLineBreak(separator)) text = RemplaceTexte(RemplaceTexte(text, "\r", ""), "\n", "");
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    list.AddItem(PrepareListItem(std::string_view(text).substr(start, end - start), upperCase != 0, indent));
  }
}

// RemplitListe, then the text after the last separator (the whole text when
// there is none) as one more item, unless it is blank or equal to the item
// before it. The calculator's function list and the find dialog's word lists
// end without a separator; the other callers take RemplitListe alone.
template <ItemList L>
void RemplitListeDernierCompris(L& list, std::string& text, std::string& separator, int16_t upperCase,
                                int16_t clearFirst, int16_t indent) {
  RemplitListe(list, text, separator, upperCase, clearFirst, indent);
  const size_t end = text.rfind(separator);
  const size_t start = end == std::string::npos ? 0 : end + separator.size();
  const std::string last = PrepareListItem(std::string_view(text).substr(start), upperCase != 0, indent);
  if (Trim(last).empty()) return;
  if (end != std::string::npos) {
    const size_t before = end == 0 ? std::string::npos : text.rfind(separator, end - 1);
    const size_t from = before == std::string::npos ? 0 : before + separator.size();
    if (PrepareListItem(std::string_view(text).substr(from, end - from), upperCase != 0, indent) == last) return;
  }
  list.AddItem(last);
}

// Adds text unless an item equal to it, ignoring case, is there already.
template <ItemList L>
void AjouteSansDoublon(L& list, const std::string& text) {
  const std::string key = UpperCase(text);
  for (int i = 0; i < list.ListCount(); ++i) {
    if (UpperCase(std::string(list.List(i))) == key) return;
  }
  list.AddItem(text);
}
