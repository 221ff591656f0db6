// Index lists and the index-vector reader.
#include "engine/language/index_lists.h"

#include <algorithm>
#include <string>

#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;

namespace {

constexpr Bilingual kAvectz{"de vecteur (AVECTZ)", "vector (AVECTZ)"};
constexpr Bilingual kItemix{"d'indice (ITEMIX)", "index (ITEMIX)"};
constexpr Bilingual kIndmix{"d'indice (INDMIX)", "index (INDMIX)"};
constexpr Bilingual kIndvey{"d'indice (INDVEY)", "index (INDVEY)"};
constexpr Bilingual kOutOfRange{"Indice hors limite pour ", "Index out of range for "};
constexpr Bilingual kNotFollowed{" non suivi de ", " should be followed by "};

std::string T(const Bilingual& text) { return std::string(Tr(text)); }
std::string span(int32_t a, int32_t b) { return std::string(ParagraphSpan(a, b)); }

// Setting words may be padded with blanks, which must not count when they are matched as
// delimiters; an all-blank word becomes empty. The view points into word and is valid only as long
// as word is.
std::string_view trimmed(const std::string& word) {
  const auto end = word.find_last_not_of(' ');
  return std::string_view(word).substr(0, end == std::string::npos ? 0 : end + 1);
}

bool unquoted(int32_t p, char c) { return partxt[p] == c && parmrk[p] == 0; }

// The first unquoted c in from .. to, 0 when none.
int32_t findUnquoted(char c, int32_t from, int32_t to) {
  // Positions of the paragraph start at 1, which leaves 0 free to mean "none".
  for (int32_t p = std::max(from, 1); p <= to; ++p)
    if (unquoted(p, c)) return p;
  return 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One reference of an item: a number or a name of the list. which: 1 when d1
// followed it.
bool reference(int32_t first, int32_t last, std::string_view d1,
               std::string_view d2, const NameList& names, int32_t L, int32_t w, int32_t& value,
               int32_t& epos, int32_t& which, int32_t& err) {
  which = 0;
  // An unquoted first digit decides for a number, so a name that starts with a digit has to be
  // quoted. The number is not compared with the bounds of the list here; ITEMIX does that.
  if (isDigit(partxt[first]) && parmrk[first] == 0) {
    INUM(first, last, 1, d1, d2, 1, epos, which, value, err);
    return err == 0;
  }
  // CNUM fills this buffer with the name and pads it with blanks. Only the first L characters are
  // compared, so longer spellings that agree on those are the same name.
  std::string name(64, ' ');
  CNUM(first, last, 1, d1, d2, 1, epos, which, name, err);
  if (err != 0) return false;
  const std::string written = name.substr(0, static_cast<std::size_t>(L));
  // When two entries of the list match, the lower index wins.
  for (int32_t g = names.lower; g <= names.upper; ++g) {
    if (SAMETX(written, names[g])) {
      value = g;
      return true;
    }
  }
  // The French message shows the L characters that were compared, the English one the whole
  // buffer.
  const std::string shown = engineLanguage == EngineLanguage::French ? written : name;
  ReaderDiagnostic(kItemix, HeadExcerpt(w, parlen),
                   {shown, T({"ne fait pas partie des noms connus.", "is an unknown name."})});
  err = 1;
  return false;
}

}  // namespace

namespace {

// One item in first .. last, followed by delimiter: its indices are from,
// from + step, ... up to to. Names are compared on their first L characters.
void ITEMIX(const KeywordEntry& keyword, int32_t first, int32_t last, char delimiter, const NameList& names,
            int32_t L, int32_t& from, int32_t& to, int32_t& step, int32_t& err) {
  // Describes an item without indices until the references have been read.
  from = 0;
  to = -1;
  step = 1;
  err = 0;
  const int32_t w = std::max(first - 17, 1);
  const std::string_view range = trimmed(specials.rangeWord), stepWord = trimmed(specials.stepWord);
  const std::string_view delim(&delimiter, 1);
  int32_t e = 0, which = 0;
  // which tells the two delimiters apart: 1 means that delim ended the item after a single
  // reference, 0 that the range word follows. e is the last character of the delimiter, so the
  // second reference starts at e + 1 even when the range word has several characters.
  if (!reference(first, last, delim, range, names, L, w, from, e, which, err)) return;
  if (which == 1) {
    to = from;
  } else {
    // Here the step word comes first in the call, so which = 1 means that an increment follows.
    if (!reference(e + 1, last, stepWord, delim, names, L, w, to, e, which, err)) return;
    if (which == 1) {
      int32_t w2 = 0;
      INUM(e + 1, last, 1, delim, delim, 1, e, w2, step, err);
      if (err != 0) return;
      // ForEachIndex divides by step, so 0 must not leave this routine.
      if (step == 0) step = 1;
    }
    // A range written downwards runs backwards without a sign: 10>1:2 gives 10, 8, 6, 4, 2. A
    // negative step on a rising range is left alone and yields no index.
    if (from > to && step > 0) step = -step;
  }
  // Both limits are checked, and not just the indices reached: with upper = 9, 1>10:2 is refused
  // although its last index would be 9.
  if (std::min(from, to) < names.lower || std::max(from, to) > names.upper) {
    ReaderDiagnostic(kItemix, HeadExcerpt(w, parlen), {T(kOutOfRange) + std::string(keyword.entry)});
    err = 1;
  }
}

}  // namespace

namespace {

// The items between opening (which must hold open) and closing, expanded
// into vector(0 .. count-1), at most capacity of them.
void INDMIX(const KeywordEntry& keyword, const NameList& names, int32_t opening, int32_t closing, char open,
            char close, std::span<int32_t> vector, int32_t capacity, int32_t& count, int32_t& err) {
  err = 0;
  count = 0;
  const int32_t w = std::max(opening - 17, 1);
  // The row of "+" under the excerpt is to end below the character at opening itself, hence the
  // extra 1 in its length.
  if (partxt[opening] != open) {
    Excerpt excerpt = HeadExcerpt(w, parlen);
    excerpt.pointer = opening + 1 - w;
    ReaderDiagnostic(kIndmix, excerpt, {std::string(keyword.entry) + T(kNotFollowed) + std::string(1, open)});
    err = 1;
    return;
  }
  for (int32_t start = opening + 1;;) {
    // An item ends at the next unquoted separator, or at closing when none is left. Since the
    // delimiter is part of the range given to ITEMIX, an empty item, as in "(A,)", is an error and
    // is not skipped.
    const int32_t c = findUnquoted(specials.separator, start, closing);
    const bool lastItem = c == 0;
    const int32_t end = lastItem ? closing : c;
    int32_t from = 0, to = 0, step = 0;
    ITEMIX(keyword, start, end, lastItem ? close : specials.separator, names, names.length, from, to, step, err);
    if (err != 0) return;
    const bool stored = ForEachIndex(from, to, step, [&](int32_t index) {
      // Counting comes before the test, so one index too many stops the loop before it is stored.
      // vector must have room for capacity entries.
      if (++count > capacity) return false;
      vector[static_cast<std::size_t>(count - 1)] = index;
      return true;
    });
    if (!stored) {
      // Takes back the index that did not fit; the first capacity indices remain in vector.
      count = capacity;
      ReaderDiagnostic(kIndmix, HeadExcerpt(w, parlen),
                       {T({" Trop d'indices", " Too many indices"}), T(kForKeyword) + std::string(keyword.entry)},
                       true);
      err = 1;
      return;
    }
    if (lastItem) return;
    start = end + 1;
  }
}

}  // namespace

// The list is optional: with "=" directly after the keyword, count is 0 and vpos is position.
// Otherwise the closing parenthesis is found first, INDMIX expands what lies before it, and "="
// must follow without a blank.
void INDVEY(const KeywordEntry& keyword, const NameList& names, int32_t position, int32_t last, int32_t& count,
            int32_t& vpos, std::span<int32_t> vector, int32_t capacity, int32_t& err) {
  err = 0;
  count = 0;
  vpos = position;
  const int32_t w = std::max(position - 17, 1);
  if (partxt[position] == '=') return;
  // The first unquoted closing parenthesis ends the list, so lists do not nest.
  const int32_t closing = findUnquoted(specials.closeParen, position + 1, last);
  if (closing == 0) {
    const std::string paren(1, specials.closeParen);
    ReaderDiagnostic(kIndvey, {span(w, std::min({last, w + 64, parlen}))},
                     {" " + paren + T({" manquant \xe0 la fin de la liste des indices", " is missing at end of index list"}),
                      T(kForKeyword) + std::string(keyword.entry)},
                     true);
    vpos = 0;
    err = 1;
    return;
  }
  INDMIX(keyword, names, position, closing, specials.openParen, specials.closeParen, vector, capacity, count, err);
  // vpos still equals position at this point, so a caller has to test err before using it.
  if (err != 0) return;
  if (partxt[closing + 1] == '=') {
    vpos = closing + 1;
    return;
  }
  ReaderDiagnostic(kIndvey, PointedExcerpt(closing + 1, w),
                   {" " + span(closing + 1, closing + 1) + T({" au lieu de = apr\xe8s ", " instead of = after "}) +
                    std::string(1, specials.closeParen)},
                   true);
  vpos = 0;
  err = 1;
}

// Loops over the commands with LocateKeyword, splits the value at its separators and has ITEMIX
// turn each piece into a range, which is stored as often as its factor says. count, kpos and epos
// describe the last command found; all are 0 when there is none.
void AVECTZ(const KeywordEntry& keyword, int32_t first, int32_t last, const NameList& names,
            std::span<int32_t> vector, int32_t lower, int32_t upper, int32_t& count, int32_t& kpos, int32_t& epos,
            int32_t& err) {
  count = kpos = epos = err = 0;
  const int32_t capacity = upper - lower + 1;
  const char term = specials.terminator, mark = specials.repetition;
  for (int32_t s = first;;) {
    int32_t k = 0, v = 0, t = 0;
    LocateKeyword(kAvectz, keyword, s, last, true, k, v, t, err);
    if (err != 0 || k == 0) return;
    kpos = k;
    epos = t;
    // The terminator directly after "=" means that there is no value.
    if (t == v + 1) {
      ReaderDiagnostic(kAvectz, HeadExcerpt(k, parlen),
                       {" " + std::string(1, term) + T({" manquant en fin de phrase", " is missing at end of sentence for "}),
                        T(kForKeyword) + std::string(keyword.entry)},
                       true);
      err = 1;
      return;
    }
    // A later command replaces the list of an earlier one and does not add to it.
    count = 0;
    for (int32_t p = v + 1;;) {
      // This search pays no heed to parentheses, so those after a factor can enclose one item or
      // one range, but no list.
      int32_t c = findUnquoted(specials.separator, p, t);
      const bool lastItem = c == 0;
      if (lastItem) c = t;
      int32_t start = p, end = c;
      char delimiter = lastItem ? term : specials.separator;
      int32_t factor = 1;
      if (parmrk[p] == 0) {
        int32_t m = 0;
        // Looks for the first repetition mark in the item; if that one is quoted, it belongs to a
        // name and there is no factor.
        for (int32_t q = p; q < c && m == 0; ++q)
          if (partxt[q] == mark) m = q;
        if (m != 0 && parmrk[m] == 0) {
          const std::string_view star(&mark, 1);
          int32_t e = 0, which = 0;
          // Everything before the mark has to be an integer. A factor of 0 or less is accepted,
          // and the item then adds nothing.
          INUM(p, m, 1, star, star, 1, e, which, factor, err);
          if (err != 0) return;
          start = m + 1;
          // With "2*(A>C),B" the item starts after "(" and ends at ")", one position before the
          // separator, so ")" takes the separator's place as delimiter. For a list A, B, C it
          // gives A, B, C, A, B, C.
          if (partxt[start] == specials.openParen) {
            ++start;
            end = c - 1;
            delimiter = specials.closeParen;
          }
        }
      }
      int32_t from = 0, to = 0, step = 0;
      ITEMIX(keyword, start, end, delimiter, names, names.length, from, to, step, err);
      if (err != 0) return;
      // An item without indices repeats nothing, however large its factor.
      const bool any = (std::int64_t{to} - from + step) / step > 0;
      for (int32_t r = 0; any && r < factor; ++r) {
        const bool stored = ForEachIndex(from, to, step, [&](int32_t index) {
          if (++count > capacity) return false;
          vector[static_cast<std::size_t>(count - 1)] = index;
          return true;
        });
        if (!stored) {
          count = capacity;
          ReaderDiagnostic(kAvectz, {span(k, std::min({t, k + 64, parlen}))},
                           {T({" Trop de valeurs", " Too many values"}),
                            T(kForKeyword) + std::string(keyword.entry.substr(0, keyword.min))},
                           true);
          err = 1;
          return;
        }
      }
      if (lastItem) break;
      p = c + 1;
    }
    // Blanks the command that was read. The terminator at t stays, as does one at k that is
    // matched as the keyword's first character: it closes the sentence before.
    BlankParagraph(partxt[k] == term ? k + 1 : k, t - 1);
    // The search resumes on the terminator and not after it, because a keyword entry may itself
    // begin with that character.
    s = t;
  }
}

// Works in place: kept never exceeds i, so no entry is overwritten before it is read. With v = 0,
// the list 3, 5, 3, 0, 5 becomes 3, 5 and count 2.
void DEDUPL(std::span<int32_t> list, int32_t& count, int32_t v) {
  int32_t kept = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t entry = list[i];
    bool repeated = entry == v;
    for (int32_t j = 0; j < kept && !repeated; ++j) repeated = list[j] == entry;
    if (!repeated) list[kept++] = entry;
  }
  count = kept;
}

}  // namespace tarvo
