// Vector readers for keyword and category value lists: one list grammar,
// two ways of placing the values.
#include "engine/language/value_lists.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Passed to ReaderDiagnostic as the subject, so that a message from the shared ListReader names
// the reader that was called.
constexpr Bilingual kAvectx{"de vecteur (AVECTX)", "vector (AVECTX)"};
constexpr Bilingual kAvecty{"de vecteur (AVECTY)", "vector (AVECTY)"};
// Texts and name prefixes are held in a buffer of this many characters.
constexpr std::size_t kLongestText = 255;

std::string T(const Bilingual& text) { return std::string(Tr(text)); }
std::string span(int32_t a, int32_t b) { return std::string(ParagraphSpan(a, b)); }

// The result is a view into word, which must outlive it; a word of blanks gives an empty view.
std::string_view trimmed(const std::string& word) {
  const auto end = word.find_last_not_of(' ');
  return std::string_view(word).substr(0, end == std::string::npos ? 0 : end + 1);
}

// Full ends the list quietly and counts as success, while Error means that a diagnostic has
// already been issued and err is set.
enum class Stored { Yes, Full, Error };
// Puts one value (a number, or a text for the text types) into the next element.
using Store = std::function<Stored(double number, std::string_view text)>;

int32_t saturated(double x) {
  // NaN fails to equal itself and becomes 0. The clamp then makes the cast defined for large
  // values: 3e9 is stored as 2147483647. Fractions are cut toward zero, so rounding has to happen
  // before.
  if (!(x == x)) return 0;
  return static_cast<int32_t>(std::clamp(x, -2147483648.0, 2147483647.0));
}

// Element `offset` of the requested vector.
void put(const ValueVectors& v, int32_t type, int64_t offset, double number, std::string_view text) {
  const auto i = static_cast<std::size_t>(offset);
  switch (type) {
    case kRealElement: v.reals[i] = number; return;
    case kShortRealElement: v.shortReals[i] = static_cast<float>(number); return;
    case kIntegerElement: v.integers[i] = saturated(number); return;
    case kLogicalElement: v.logicals[i] = number != 0 ? 1 : 0; return;
    default: break;
  }
  const std::size_t length = type == kTextInRealElement ? 8 : static_cast<std::size_t>(v.textLength);
  // Texts are fixed-length fields without a terminating zero: at length 4, ABCDEF is stored as
  // ABCD and AB is padded with two blanks.
  std::string element(text.substr(0, std::min(text.size(), length)));
  element.resize(length, ' ');
  if (type == kTextInRealElement) {
    std::memcpy(&v.reals[i], element.data(), 8);
    return;
  }
  std::memcpy(v.texts + i * length, element.data(), length);
}

// The items of one command's list, from the "=" at d to the terminator at t.
class ListReader {
 public:
  // The subject and the store are kept by reference, so both must outlive the reader.
  ListReader(const Bilingual& subject, int32_t type, int32_t k, int32_t t, const Store& store)
      : subject_(subject), type_(type), k_(k), t_(t), store_(store) {}

  // False after a diagnostic.
  bool read(int32_t d, int32_t& err) {
    // The sign that precedes the item is handed to the backward scans as their stopping word. It
    // is the equals sign for the first item and the separator afterwards.
    std::string previous = "=";
    for (;;) {
      int32_t e = 0;
      // In a text list a quoted separator belongs to the text; in a number list the quote marks
      // are ignored. Without a further separator the item runs to the terminator.
      for (int32_t q = d + 1; q < t_ && e == 0; ++q)
        if (partxt[q] == specials.separator && (type_ < kTextElement || parmrk[q] == 0)) e = q;
      if (e == 0) e = t_;
      const Stored stored = type_ >= kTextElement ? textItem(d, e, err) : numberItem(d, e, previous, err);
      if (stored == Stored::Error) return false;
      // When the vector is full the remaining items are skipped without being read, hence also
      // without being checked.
      if (stored == Stored::Full || e == t_) return true;
      d = e;
      previous = std::string(1, specials.separator);
    }
  }

 private:
  // Parses one item from its right end to its left, because what a number means depends on the
  // sign before it. The forms are a number, n*number, and first>last with an optional step, which
  // may stand in parentheses behind a repetition count.
  Stored numberItem(int32_t d, int32_t e, const std::string& previous, int32_t& err) {
    const std::string_view range = trimmed(specials.rangeWord), stepWord = trimmed(specials.stepWord);
    const std::string_view star(&specials.repetition, 1), open(&specials.openParen, 1);
    int32_t count = 1, which = 0, s = 0, u = 0, g = 0;
    double firstValue = 0, lastValue = 0, step = 1;
    const std::string_view item = ParagraphSpan(d + 1, e);
    const auto r0 = item.find(range);
    if (r0 != std::string_view::npos) {
      const int32_t r = d + 1 + static_cast<int32_t>(r0);
      int32_t z = e - 1;
      if (partxt[z] == specials.closeParen) --z;
      double x = 0;
      // Going left from the end, the step word is met before the range word if a step was given.
      // When which is 1 the number just read is therefore the step, and the last value has still
      // to be read.
      DNUM(z, r, -1, stepWord, range, 1, s, which, x, err);
      if (err != 0) return Stored::Error;
      if (which == 1) {
        // A step of 0 is taken as 1; the count below divides by it.
        step = x == 0 ? 1 : x;
        DNUM(s - 1, r, -1, range, range, 1, s, which, lastValue, err);
        if (err != 0) return Stored::Error;
      } else {
        lastValue = x;
      }
      DNUM(s - 1, d, -1, open, previous, 1, u, which, firstValue, err);
      if (err != 0) return Stored::Error;
      // A descending range needs no sign on its step: 3>1 runs 3, 2, 1 and 3>1:0.5 goes down by
      // halves.
      if (firstValue > lastValue && step > 0) step = -step;
      // Here which is 1 if an opening parenthesis, at u, ended the scan. A repetition sign just
      // before it means that a count stands further left.
      if (which == 1 && partxt[u - 1] == specials.repetition) {
        INUM(u - 2, d, -1, previous, previous, 1, g, which, count, err);
        if (err != 0) return Stored::Error;
      }
    } else {
      double x = 0;
      DNUM(e - 1, d, -1, star, previous, 1, u, which, x, err);
      if (err != 0) return Stored::Error;
      if (which == 1) {
        INUM(u - 1, d, -1, previous, previous, 1, g, which, count, err);
        if (err != 0) return Stored::Error;
      }
      // A single number is a range of one value: with equal ends and a step of 1, m below becomes
      // 1. In 3*2.5 the value is 2.5 and count is 3.
      firstValue = lastValue = x;
    }
    if (type_ == kIntegerElement || type_ == kLogicalElement) {
      // Halves away from zero; a step that rounds to 0 is taken as 1.
      firstValue = std::round(firstValue);
      lastValue = std::round(lastValue);
      step = std::round(step);
      if (step == 0) step = 1;
    }
    // Number of values with both ends included: 1>2:0.25 gives 1.25/0.25 = 5, and 1>2:0.4 gives
    // 3.5, cut to 3, for 1, 1.4 and 1.8.
    double m = std::trunc((lastValue - firstValue + step) / step);
    // A step that points away from the last value yields no elements and no error, as for 1>3 with
    // a step of -1.
    if (!(m > 0)) return Stored::Yes;
    // The whole range is repeated, not its single values: 2*(1>3) stores 1, 2, 3, 1, 2, 3.
    for (int32_t c = 0; c < count; ++c) {
      double value = firstValue;
      for (double j = 0; j < m; ++j) {
        // Integer values are computed from the start value. Real values are summed step by step,
        // so a long range carries the accumulated rounding.
        const double stored = type_ == kIntegerElement || type_ == kLogicalElement ? firstValue + j * step : value;
        const Stored result = store_(stored, {});
        if (result != Stored::Yes) return result;
        value += step;
      }
    }
    return Stored::Yes;
  }

  // Reads one text item, which is either a literal text, possibly repeated, or a range of numbered
  // names. Unlike a number item it must respect quote marks, as a quoted sign is part of the text.
  Stored textItem(int32_t d, int32_t e, int32_t& err) {
    const std::string_view range = trimmed(specials.rangeWord), stepWord = trimmed(specials.stepWord);
    const std::string_view blank = " ";
    // With no character between the two signs there is nothing to store; the pointer is moved one
    // place right, to where the value was expected.
    if (e <= d + 1) {
      Excerpt excerpt = PointedExcerpt(d, k_);
      excerpt.pointer += 1;
      ReaderDiagnostic(subject_, excerpt, {T({" Pas de VALEUR apr\xe8s ", " VALUE is missing after "}) + span(d, d)}, true);
      err = 1;
      return Stored::Error;
    }
    int32_t r = 0;
    for (int32_t q = d + 1; q <= e - 1 && r == 0; ++q)
      if (parmrk[q] == 0 && ParagraphSpan(q, q + static_cast<int32_t>(range.size()) - 1) == range) r = q;
    int32_t count = 1, which = 0, g = 0;
    if (r == 0) {
      int32_t p = 0;
      for (int32_t q = d + 1; q <= e - 1 && p == 0; ++q)
        if (partxt[q] == specials.repetition) p = q;
      std::string_view text;
      // The first repetition sign decides. If it is quoted, the whole item is text, even when an
      // unquoted one follows; otherwise 3*AB stores AB three times.
      if (p != 0 && parmrk[p] == 0) {
        INUM(p - 1, d + 1, -1, blank, blank, 0, g, which, count, err);
        if (err != 0) return Stored::Error;
        text = ParagraphSpan(p + 1, e - 1);
      } else {
        text = ParagraphSpan(d + 1, e - 1);
      }
      text = text.substr(0, std::min(text.size(), kLongestText));
      for (int32_t c = 0; c < count; ++c) {
        const Stored result = store_(0, text);
        if (result != Stored::Yes) return result;
      }
      return Stored::Yes;
    }

    const auto term = [&] { return span(d, e); };
    const int32_t a = r + static_cast<int32_t>(range.size());
    int32_t step = 1, s = 0, lastNumber = 0, u = 0, firstNumber = 0;
    // A closing parenthesis is left out here; the opening one is looked for further down, once the
    // first name has been located.
    const int32_t z = partxt[e - 1] == specials.closeParen ? e - 2 : e - 1;
    // Digits are read leftward, and s stops on the character before them. For V1>V3 this gives 3,
    // with s on the V of the second term.
    INUM(z, a, -1, blank, blank, 0, s, which, lastNumber, err);
    if (err != 0) return Stored::Error;
    // The number read so far was the step if the step word stands at s, so the last number is read
    // anew from its left.
    if (parmrk[s] == 0 && ParagraphSpan(s, s + static_cast<int32_t>(stepWord.size()) - 1) == stepWord) {
      step = lastNumber == 0 ? 1 : lastNumber;
      INUM(s - 1, a, -1, blank, blank, 0, s, which, lastNumber, err);
      if (err != 0) return Stored::Error;
    }
    // Having stopped before the second term's first character, the scan found digits alone, and a
    // range of names needs a name.
    if (s < a) {
      ReaderDiagnostic(subject_, PointedExcerpt(s, k_),
                       {T({" Pas de NOM avant le nombre pour le 2\xe8me terme de la boucle:",
                           " Missing NAME before number for 2nd term of loop:"}),
                        term()},
                       true);
      err = 1;
      return Stored::Error;
    }
    // Length of the name in the second term. The first term is compared over the same length,
    // ending at u, just before its number.
    const int32_t L = s - a + 1;
    INUM(r - 1, d - 1, -1, blank, blank, 0, u, which, firstNumber, err);
    if (err != 0) return Stored::Error;
    // The first test keeps the span from starting before position 1 of the paragraph.
    if (u - L + 1 < 1 || ParagraphSpan(u - L + 1, u) != ParagraphSpan(a, s)) {
      const int32_t h = std::max(k_, e - 65);
      ReaderDiagnostic(subject_, {span(h, std::min(h + 64, e))},
                       {T({" Les 2 NOMS dans la boucle ne sont pas IDENTIQUES:", " The 2 NAMES in loop are not IDENTICAL:"}),
                        term()},
                       true);
      err = 1;
      return Stored::Error;
    }
    // Position just before the first name. For =2*(V1>V3) with the equals sign at 10, u is 14 and
    // b is 13, the parenthesis; the count is read from 11 and g comes to rest at 10, which equals
    // d. Anything else left between d and the name is an error.
    const int32_t b = u - L;
    if (b != d) {
      if (partxt[b] == specials.openParen) {
        if (partxt[b - 1] == specials.repetition) {
          INUM(b - 2, d, -1, blank, blank, 0, g, which, count, err);
          if (err != 0) return Stored::Error;
        } else {
          g = b - 1;
        }
        if (g != d) {
          ReaderDiagnostic(subject_, PointedExcerpt(g, k_),
                           {T({" ERREUR devant la boucle:", " ERROR before loop:"}), term()}, true);
          err = 1;
          return Stored::Error;
        }
      } else {
        Excerpt excerpt = PointedExcerpt(b - 1, k_);
        excerpt.pointer += 1;
        ReaderDiagnostic(subject_, excerpt,
                         {T({" ERREUR devant le 1er terme de la boucle:", " ERROR before 1st term of loop:"}), term()},
                         true);
        err = 1;
        return Stored::Error;
      }
    }
    // V3>V1 therefore gives V3, V2, V1.
    if (firstNumber > lastNumber && step > 0) step = -step;
    const std::string_view whole = ParagraphSpan(a, s);
    // The two names were found equal, so the second one serves as prefix for the generated texts.
    const std::string prefix(whole.substr(0, std::min(whole.size(), kLongestText)));
    // The number keeps all its digits, up to the element length.
    for (int32_t c = 0; c < count; ++c) {
      const bool complete = ForEachIndex(firstNumber, lastNumber, step, [&](int32_t j) {
        char digits[16];
        int32_t length = 0;
        ITOTXT(j, digits, length);
        const Stored result = store_(0, prefix + std::string(digits, static_cast<std::size_t>(length)));
        // ForEachIndex reports only that it was stopped; the member remembers whether the vector
        // was full or an error occurred.
        stopped_ = result;
        return result == Stored::Yes;
      });
      if (!complete) return stopped_;
    }
    return Stored::Yes;
  }

  const Bilingual& subject_;
  int32_t type_, k_, t_;
  const Store& store_;
  Stored stopped_ = Stored::Yes;
};

// Blanks a command that has been read but keeps the terminators around it, since the one at t also
// bounds the next command.
void consume(int32_t k, int32_t t) { BlankParagraph(partxt[k] == specials.terminator ? k + 1 : k, t - 1); }

}  // namespace

// Runs through the commands in turn, so a later one may overwrite elements set by an earlier one.
// Values beyond upper are dropped without a diagnostic, unlike in AVECTY.
void AVECTX(const KeywordEntry& keyword, int32_t first, int32_t last, int32_t type, const NameList& indexNames,
            int32_t indexMode, int32_t stride, int32_t lower, int32_t upper, int32_t& firstSet, int32_t& lastSet,
            int32_t& kpos, int32_t& epos, int32_t& err, const ValueVectors& values) {
  // These bounds form an empty range, which is what the caller gets when no command is found.
  firstSet = upper + 1;
  lastSet = lower - 1;
  kpos = epos = err = 0;
  // Largest index whose full group of stride elements fits: with lower 1, upper 10 and stride 3 it
  // is 3, covering elements 7 to 9. The product is formed in 64 bits, and stride must not be 0.
  const int32_t highest = static_cast<int32_t>((int64_t{upper} + int64_t{lower - 1} * (stride - 1)) / stride);
  const std::string_view close(&specials.closeParen, 1);
  for (int32_t search = first;;) {
    int32_t k = 0, v = 0, t = 0;
    POSITM(keyword, search, last, k, v, t, err);
    if (err != 0 || k == 0) return;
    kpos = k;
    epos = t;
    int32_t d = v, i = lower;
    if (partxt[v] != '=') {
      if (indexMode == 0) {
        int32_t e = 0, which = 0;
        INUM(v + 1, t, 1, close, close, 1, e, which, i, err);
        if (err != 0) return;
        if (i < lower || i > highest) {
          ReaderDiagnostic(kAvectx, HeadExcerpt(k, t),
                           {T({"Indice hors limite pour ", "Index out of range for "}) + std::string(keyword.entry)});
          err = 1;
          return;
        }
        if (partxt[e + 1] != '=') {
          ReaderDiagnostic(kAvectx, PointedExcerpt(k, 1),
                           {" " + span(e + 1, e + 1) + T({" au lieu de = apr\xe8s ", " instead of = after "}) +
                            std::string(close)},
                           true);
          err = 1;
          return;
        }
        d = e + 1;
      } else {
        const NameList names{indexNames.first, indexNames.length, lower, highest};
        int32_t n = 0, index = 0;
        INDVEY(keyword, names, v, t, n, d, std::span<int32_t>(&index, 1), 1, err);
        if (err != 0) return;
        if (n > 0) i = index;
      }
    }
    // First element of the group: with lower 1 and stride 3, index 2 starts at element 4.
    int64_t c = lower + int64_t{stride} * (i - lower);
    firstSet = static_cast<int32_t>(std::min<int64_t>(firstSet, c));
    const Store store = [&](double number, std::string_view text) {
      if (c > upper) return Stored::Full;
      put(values, type, c - lower, number, text);
      ++c;
      // Full is reported together with the last element, so the reader stops at once instead of
      // parsing a value that has no place.
      return c - 1 == upper ? Stored::Full : Stored::Yes;
    };
    ListReader reader(kAvectx, type, k, t, store);
    // On an error the command is not blanked and lastSet keeps its former value, although some
    // elements may already have been written.
    if (!reader.read(d, err)) return;
    lastSet = static_cast<int32_t>(std::max<int64_t>(lastSet, c - 1));
    consume(k, t);
    search = t;
  }
}

// Reads the first command alone and treats surplus values as an error. The indices span needs room
// for upper - lower + 1 entries.
void AVECTY(const KeywordEntry& keyword, int32_t first, int32_t last, int32_t type, const NameList& indexNames,
            std::span<int32_t> indices, int32_t lower, int32_t upper, int32_t& indexCount, int32_t capacity,
            int32_t& count, int32_t& kpos, int32_t& epos, int32_t& err, const ValueVectors& values) {
  indexCount = count = kpos = epos = err = 0;
  int32_t k = 0, v = 0, t = 0;
  POSITM(keyword, first, last, k, v, t, err);
  if (err != 0 || k == 0) return;
  kpos = k;
  epos = t;
  int32_t d = v;
  if (partxt[v] != '=') {
    const NameList names{indexNames.first, indexNames.length, lower, upper};
    INDVEY(keyword, names, v, t, indexCount, d, indices, upper - lower + 1, err);
    if (err != 0) return;
  }
  const Store store = [&](double number, std::string_view text) {
    if (count + 1 > capacity) {
      // A count one above capacity tells the caller that the list was too long; the values that
      // fitted have been stored.
      count = capacity + 1;
      ReaderDiagnostic(kAvecty, HeadExcerpt(k, t), {T({" Trop de valeurs apr\xe8s le =", " Too many values after ="})},
                       true);
      err = 1;
      return Stored::Error;
    }
    ++count;
    put(values, type, count - 1, number, text);
    return Stored::Yes;
  };
  ListReader reader(kAvecty, type, k, t, store);
  if (!reader.read(d, err)) return;
  consume(k, t);
}

}  // namespace tarvo
