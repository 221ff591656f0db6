// Keyword location and scalar value readers.
#include "engine/language/keyword_readers.h"

#include <algorithm>
#include <cstdlib>

#include "app/platform/runtime/number_text.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"

namespace tarvo {

using std::int32_t;

namespace {

// Texts of the diagnostics: the subject of each routine, then the pieces of
// the detail records of every row (row 0 unused).
enum Subject { kPositm, kCscalx, kIscalx, kLscalx, kInum, kDnum, kCnum };
// Indexed by Subject, so the order here and in the enumeration must agree.
constexpr Bilingual kSubjects[] = {
    {"de mot cl\xe9 (POSITM)", "keyword (POSITM)"}, {"de texte (CSCALX)", "text (CSCALX)"},
    {"de nombre (ISCALX)", "number (ISCALX)"},     {"de logique (LSCALX)", "logical (LSCALX)"},
    {"de nombre (INUM)", "number (INUM)"},         {"de nombre (DNUM)", "number (DNUM)"},
    {"de texte (CNUM)", "text (CNUM)"}};

constexpr Bilingual kOr{" ou ", " or "};
constexpr Bilingual kTooManyFigures{"Trop de chiffres.", "Too many figures."};
constexpr Bilingual kNotAbbreviation{" non admis comme abr\xe9viation de ", " not a legal abbreviation for "};
constexpr Bilingual kMissingNumber{"Pas de nombre ", "Missing number "};

// The fixed pieces of one message. The readers put the variable parts, such as the offending text
// or a delimiter, between them.
struct DetailTexts {
  Bilingual a{}, b{}, c{};
};
// Readers pick their row by number: 1 to 3 LocateKeyword, 4 the shared loop, 5 ISCALX, 6 and 7
// LSCALX, 8 and 9 the scans of INUM and DNUM, 10 INUM, 11 and 12 DNUM, 13 checkDelimiter, 14 to 16
// CNUM. An inserted row would shift all those after it.
constexpr DetailTexts kRows[17] = {
    {},
    {kNotAbbreviation},
    {{" non suivi de ", " should be followed by "}, {" ni ", " or "}},
    {{" manquant en fin de phrase", " is missing at end of sentence for "}, kForKeyword},
    {{"Pas de = apr\xe8s ", "Missing = after "}, kForKeyword},
    {{"le s\xe9parateur apr\xe8s la valeur de ", "Separator following value of "},
     {" est en \"commentaire\".", " is in \"comment\"."}},
    {kNotAbbreviation},
    {{" Pas de ", " Missing "}, {" apr\xe8s", " after"}, kForKeyword},
    {{"Incr\xe9ment et limite incoh\xe9rents.", "Increment and limit are inconsistent"}},
    {{"Pas de caract\xe8re ", "Missing character "}, {" le nombre: ", " number: "}},
    {kMissingNumber, kOr, kTooManyFigures},
    {kMissingNumber},
    {kTooManyFigures},
    {{"Texte ill\xe9gal trouv\xe9: ", "Illegal text found: "}, {" au lieu de ", " instead of "}, kOr},
    {{"Le pas de lecture doit \xeatre de 1.", "Increment must be 1."}},
    {{"DELIMITEUR manquant apr\xe8s ", "Missing DELIMITER after "}},
    {{"NOM manquant avant ", "Missing NAME before "}}};
constexpr Bilingual kAfter{"apr\xe8s ", "after "};
constexpr Bilingual kBefore{"avant ", "before"};

std::string T(const Bilingual& text) { return std::string(Tr(text)); }
std::string span(int32_t a, int32_t b) { return std::string(ParagraphSpan(a, b)); }
std::string at(int32_t k) { return span(k, k); }
std::string direction(int32_t step) { return T(step > 0 ? kAfter : kBefore); }

Excerpt head(int32_t h) { return HeadExcerpt(h, parlen); }

// ReaderDiagnostic leaves out the marker line when pointer is negative, which happens when p lies
// before floor. Raising it to 0, or to 1 on request, keeps that line in the message.
Excerpt pointed(int32_t p, int32_t floor, bool atLeastOne = false) {
  Excerpt excerpt = PointedExcerpt(p, floor);
  if (atLeastOne) excerpt.pointer = std::max(excerpt.pointer, 1);
  excerpt.pointer = std::max(excerpt.pointer, 0);
  return excerpt;
}

void diagnose(Subject subject, const Excerpt& excerpt, std::initializer_list<std::string> details,
              bool firstAsItStands = false) {
  ReaderDiagnostic(kSubjects[subject], excerpt, details, firstAsItStands);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
// Quotes are not looked at here; callers test parmrk where it matters.
bool opensValue(char c) { return c == '=' || c == specials.openParen; }

// First position of text lying wholly in p .. last, 0 when none.
int32_t find(std::string_view text, int32_t p, int32_t last) {
  const std::string_view range = ParagraphSpan(p, last);
  const auto k = range.find(text);
  // The offset counts from the start of the range, taken as 1 when p is smaller.
  return k == std::string_view::npos ? 0 : std::max(p, 1) + static_cast<int32_t>(k);
}

// A view of the setting itself, so it follows a change of the terminator.
std::string_view terminator() { return std::string_view(&specials.terminator, 1); }

// Whether the delimiter's characters stand at e in the reading direction.
bool delimiterAt(int32_t e, int32_t step, std::string_view d) {
  // e is the first delimiter character met in the reading direction: the leftmost one forwards,
  // the rightmost one backwards. A two-character delimiter met at e = 10 covers 10 and 11
  // forwards, but 9 and 10 backwards.
  const auto n = static_cast<int32_t>(d.size());
  const int32_t a = step > 0 ? e : e - n + 1;
  const int32_t b = a + n - 1;
  // The bounds are tested first, so a delimiter cut off by either end of the paragraph does not
  // match.
  return a >= 1 && b <= parlen && ParagraphSpan(a, b) == d;
}

// The delimiter check that ends INUM, DNUM and CNUM.
void checkDelimiter(Subject subject, int32_t step, std::string_view d1, std::string_view d2, int32_t w,
                    int32_t& epos, int32_t& which, int32_t& err) {
  // On entry epos is the first character after the value; on success it is the far end of the
  // delimiter, from which a caller can go on reading. d1 is tried first, so which becomes 1 when
  // d1 and d2 are equal. For d2 it keeps the 0 set by the caller.
  const int32_t e = epos;
  epos = e + step * (static_cast<int32_t>(d1.size()) - 1);
  if (delimiterAt(e, step, d1)) {
    which = 1;
    return;
  }
  epos = e + step * (static_cast<int32_t>(d2.size()) - 1);
  if (delimiterAt(e, step, d2)) return;
  const DetailTexts& row = kRows[13];
  diagnose(subject, pointed(e, w),
           {T(row.a) + at(e) + T(row.b) + std::string(d1) + T(row.c) + std::string(d2)});
  err = 1;
}

bool inconsistent(int32_t first, int32_t last, int32_t step) {
  // The step must be nonzero and lead from first towards last; equal positions suit either
  // direction. The product is formed in 64 bits so that it cannot overflow.
  return step == 0 || static_cast<int64_t>(step) * (last - first) < 0;
}

void reportInconsistent(Subject subject, int32_t w, int32_t hi) {
  diagnose(subject, {span(w, std::min(w + 64, hi))}, {T(kRows[8].a)});
}

void reportNoDelimiter(Subject subject, int32_t last, int32_t step, int32_t w, int32_t lo, int32_t hi) {
  const DetailTexts& row = kRows[9];
  diagnose(subject, pointed(last, w, true), {T(row.a) + direction(step) + T(row.b), span(lo, hi)});
}

// Whether the text is a number as written in commands: a sign, digits with
// an optional point, an optional exponent with its own digits.
bool wellFormedNumber(std::string_view t) {
  // The scan of DNUM accepts the characters of a number loosely; this decides whether they form
  // one. "5.", ".5" and "1E+5" pass; ".", "E5" and "1E" do not.
  std::size_t i = 0;
  if (i < t.size() && isSign(t[i])) ++i;
  std::size_t mantissa = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  }
  if (mantissa == 0) return false;
  if (i == t.size()) return true;
  if (std::string_view("EeDd").find(t[i]) == std::string_view::npos) return false;
  ++i;
  if (i < t.size() && isSign(t[i])) ++i;
  std::size_t exponent = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++exponent;
  return exponent > 0 && i == t.size();
}

// The decimal point is "." whatever locale the calling program has set.
double toDouble(std::string text) {
  // The C conversion does not know "D" as an exponent letter: "2D3" is converted as "2E3", giving
  // 2000.
  for (char& ch : text)
    if (ch == 'D' || ch == 'd') ch = 'E';
  return vb::StrtodC(text.c_str());
}

// Blanks a command from its keyword up to its terminator, so that it is not found again. A
// terminator at k, matched as the keyword's first character, is kept because it ends the sentence
// before; the one at t is kept for the next command.
void consume(int32_t k, int32_t t) {
  BlankParagraph(partxt[k] == specials.terminator ? k + 1 : k, t - 1);
}

}  // namespace

// Takes the words and their shortest abbreviations for the language in force at construction; a
// later change of language does not reach an existing table. width has to be at least the length
// of the longest word, since full_ records the length before padding.
KeywordTable::KeywordTable(std::span<const KeywordDefinition> definitions, int32_t width) {
  for (const KeywordDefinition& d : definitions) {
    std::string entry(Tr(d.word));
    full_.push_back(static_cast<int32_t>(entry.size()));
    min_.push_back(engineLanguage == EngineLanguage::French ? d.minFr : d.minEn);
    entry.resize(static_cast<std::size_t>(width), ' ');
    entries_.push_back(std::move(entry));
  }
  // Made in a second loop because entries_ may reallocate while it grows, which would leave
  // earlier views pointing at moved strings.
  for (const std::string& e : entries_) views_.emplace_back(e);
}

// The entry holds a view into the table, so the table must outlive it.
KeywordEntry KeywordTable::operator[](std::size_t i) const { return {views_[i], full_[i], min_[i]}; }

std::span<const std::string_view> KeywordTable::from(std::size_t i) const {
  return std::span<const std::string_view>(views_).subspan(i);
}

// At most 65 characters, from h to h + 64, cut at end.
Excerpt HeadExcerpt(int32_t h, int32_t end) { return {span(h, std::min(h + 64, end))}; }

// Up to 25 characters on either side of p, not before floor. The pointer is the number of "+"
// signs: with p = 40 and floor = 1 the excerpt starts at 15 and 25 signs end just before p. For p
// below floor it is negative, which callers have to allow for.
Excerpt PointedExcerpt(int32_t p, int32_t floor) {
  const int32_t f = std::max(p - 25, floor);
  const int32_t g = std::min(p + 25, parlen);
  return {span(f, g), p - f};
}

// Builds one block and logs it in a single call: an empty record, the heading, the excerpt, the
// marker line if pointer is not negative, then the details. These are indented by one blank,
// except the first when firstAsItStands is set.
void ReaderDiagnostic(const Bilingual& subject, const Excerpt& excerpt, std::initializer_list<std::string> details,
                      bool firstAsItStands) {
  std::vector<std::string> records{
      "", std::string(Tr({" *** ERREUR dans une analyse ", " *** ERROR when analyzing "})) + T(subject) + ":",
      " " + excerpt.text};
  if (excerpt.pointer >= 0) records.push_back(" " + std::string(excerpt.pointer, '+'));
  bool first = true;
  for (const std::string& detail : details) {
    records.push_back(first && firstAsItStands ? detail : " " + detail);
    first = false;
  }
  LogError(records);
}

void POSITM(const KeywordEntry& keyword, int32_t first, int32_t last, int32_t& kpos, int32_t& vpos,
            int32_t& epos, int32_t& err) {
  LocateKeyword(kSubjects[kPositm], keyword, first, last, false, kpos, vpos, epos, err);
}

// Finds the next unquoted occurrence by its shortest abbreviation, checks the remaining letters up
// to the sign that opens the value, then looks for the terminator. kpos = 0 with err = 0 means
// that there is none. With equalsOnly the value must open with an unquoted "=", otherwise "(" will
// do as well.
void LocateKeyword(const Bilingual& subject, const KeywordEntry& keyword, int32_t first, int32_t last,
                   bool equalsOnly, int32_t& kpos, int32_t& vpos, int32_t& epos, int32_t& err) {
  const auto opens = [&](int32_t q) {
    return equalsOnly ? partxt[q] == '=' && parmrk[q] == 0 : opensValue(partxt[q]);
  };
  kpos = vpos = epos = err = 0;
  const std::string_view prefix = keyword.entry.substr(0, keyword.min);
  const std::string_view word = keyword.entry.substr(0, keyword.full);
  for (int32_t p = first; p <= last;) {
    const int32_t k = find(prefix, p, last);
    if (k == 0) return;
    // Set before the quote test, so that a quoted occurrence is passed over and the loop still
    // advances.
    p = k + keyword.min;
    // Two positions are tested because the first may be a terminator that belongs to the entry,
    // the word itself starting at the second.
    if (parmrk[k] != 0 || parmrk[k + 1] != 0) continue;
    kpos = k;
    bool abbreviated = false;
    // Beyond the shortest form, each position must open the value or hold the next letter of the
    // word. For a word ABCDEF with a minimum of 3, "ABC=" and "ABCD=" pass, while "ABCX" is
    // reported as a bad abbreviation and not skipped as another word.
    for (int32_t j = keyword.min + 1; j <= keyword.full && !abbreviated; ++j) {
      const int32_t q = k + j - 1;
      vpos = q;
      if (opens(q)) {
        abbreviated = true;
      } else if (partxt[q] != keyword.entry[j - 1]) {
        ReaderDiagnostic(subject, head(k), {span(k, q) + T(kRows[1].a) + std::string(word)});
        err = 1;
        return;
      }
    }
    // The whole word was written, or no longer form than the minimum exists, so the next character
    // has to open the value.
    if (!abbreviated) {
      const int32_t q = k + keyword.full;
      vpos = q;
      if (parmrk[q] != 0 || !opens(q)) {
        const DetailTexts& row = kRows[2];
        const std::string alternative = equalsOnly ? "" : T(row.b) + std::string(1, specials.openParen);
        ReaderDiagnostic(subject, pointed(q, k), {span(k, q - 1) + T(row.a) + "=" + alternative});
        err = 1;
        return;
      }
    }
    // A quoted terminator is part of the value; the search goes on behind it until an unquoted one
    // is found or last is passed.
    for (int32_t s = vpos + 1;;) {
      const int32_t t = s <= last ? find(terminator(), s, last) : 0;
      if (t == 0) {
        const DetailTexts& row = kRows[3];
        ReaderDiagnostic(subject, head(k),
                         {" " + std::string(terminator()) + T(row.a), T(row.b) + std::string(keyword.entry)}, true);
        err = 1;
        return;
      }
      epos = t;
      if (parmrk[t] == 0) return;
      s = t + 1;
    }
  }
}

namespace {

// The loop shared by the text and integer readers: each occurrence located,
// its value read by readValue(k, v, t), then consumed.
template <typename ReadValue>
void readEachOccurrence(Subject subject, const KeywordEntry& keyword, int32_t first, int32_t last,
                        int32_t& kpos, int32_t& epos, int32_t& err, ReadValue readValue) {
  // Cleared once for the whole loop: after it, kpos and epos describe the last occurrence, or are
  // 0 if there was none.
  err = kpos = epos = 0;
  for (int32_t s = first;;) {
    int32_t k = 0, v = 0, t = 0;
    POSITM(keyword, s, last, k, v, t, err);
    if (err != 0 || k == 0) return;
    kpos = k;
    epos = t;
    // POSITM also accepts "(" after the keyword, but a scalar takes no index list.
    if (partxt[v] != '=') {
      const DetailTexts& row = kRows[4];
      diagnose(subject, pointed(v, k),
               {T(row.a), span(k, v - 1), T(row.b) + std::string(keyword.entry.substr(0, keyword.full))});
      err = 1;
      return;
    }
    // False means that the reader has already logged its error; the command then stays in the
    // paragraph.
    if (!readValue(k, v, t)) return;
    // Must come after readValue, which reads the value straight from the paragraph.
    consume(k, t);
    // The terminator is searched again because it can be the first character of the next keyword.
    s = t;
  }
}

}  // namespace

// value keeps its contents when the keyword does not occur. Otherwise the last occurrence wins:
// its text is cut to the size of value or padded with blanks.
void CSCALX(const KeywordEntry& keyword, int32_t first, int32_t last, std::span<char> value, int32_t& kpos,
            int32_t& epos, int32_t& err) {
  readEachOccurrence(kCscalx, keyword, first, last, kpos, epos, err, [&](int32_t, int32_t v, int32_t t) {
    const std::string_view text = ParagraphSpan(v + 1, t - 1);
    const std::size_t n = std::min(text.size(), value.size());
    std::fill(value.begin(), value.end(), ' ');
    std::copy_n(text.begin(), n, value.begin());
    return true;
  });
}

// Returns deflt when the keyword does not occur, otherwise the value of its last occurrence. After
// a number that cannot be read the result is 0 and not deflt, so err must be tested first.
int32_t ISCALX(const KeywordEntry& keyword, int32_t first, int32_t last, int32_t deflt, int32_t& kpos,
               int32_t& epos, int32_t& err) {
  int32_t result = deflt;
  readEachOccurrence(kIscalx, keyword, first, last, kpos, epos, err, [&](int32_t k, int32_t v, int32_t t) {
    int32_t e = 0, which = 0, n = 0;
    INUM(v + 1, t, 1, terminator(), terminator(), 1, e, which, n, err);
    result = n;
    if (err != 0) return false;
    // INUM ignores quotes when it checks the delimiter, whereas t is the first unquoted
    // terminator. If they differ, the number was followed by a quoted terminator.
    if (e != t) {
      const DetailTexts& row = kRows[5];
      diagnose(kIscalx, pointed(e, k), {T(row.a) + std::string(keyword.entry) + T(row.b)});
      err = 1;
      return false;
    }
    return true;
  });
  return result;
}

// A logical keyword has no value: its presence gives 1, or 0 with "NO" written directly before it,
// and its absence leaves deflt. When it occurs several times, the last one decides. The
// occurrences read are blanked.
int32_t LSCALX(const KeywordEntry& keyword, int32_t first, int32_t last, int32_t deflt, int32_t& kpos,
               int32_t& epos, int32_t& err) {
  int32_t result = deflt;
  err = kpos = epos = 0;
  const std::string_view prefix = keyword.entry.substr(0, keyword.min);
  const std::string_view word = keyword.entry.substr(0, keyword.full);
  const char term = specials.terminator;
  for (int32_t p = first; p <= last;) {
    const int32_t k = find(prefix, p, last);
    if (k == 0) return result;
    p = k + keyword.min;
    if (parmrk[k] != 0 || parmrk[k + 1] != 0) continue;
    kpos = k;
    bool complete = true;
    // Letters beyond the shortest form must match the word until an unquoted terminator cuts it
    // short; complete stays true only if the full word was written.
    for (int32_t j = keyword.min + 1; j <= keyword.full; ++j) {
      const int32_t q = k + j - 1;
      epos = q;
      if (partxt[q] == term && parmrk[q] == 0) {
        complete = false;
        break;
      }
      if (partxt[q] != keyword.entry[j - 1]) {
        diagnose(kLscalx, head(k), {span(k, q) + T(kRows[6].a) + std::string(word)});
        err = 1;
        return result;
      }
    }
    if (complete) {
      const int32_t q = k + keyword.full;
      epos = q;
      // After the full word the terminator must follow at once, so neither "=" nor a blank is
      // accepted.
      if (partxt[q] != term || parmrk[q] != 0) {
        const DetailTexts& row = kRows[7];
        diagnose(kLscalx, head(k),
                 {T(row.a) + std::string(1, term) + T(row.b), span(k, epos - 1), T(row.c) + std::string(word)},
                 true);
        err = 1;
        return result;
      }
    }
    result = 1;
    const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // k > 2 keeps both positions inside the paragraph. The letters may be in either case but must
    // be unquoted.
    if (k > 2 && up(partxt[k - 2]) == 'N' && up(partxt[k - 1]) == 'O' && parmrk[k - 2] == 0 &&
        parmrk[k - 1] == 0) {
      result = 0;
      // Moved back so that "NO" is blanked along with the word.
      kpos = k - 2;
    }
    BlankParagraph(kpos, epos - 1);
  }
  return result;
}

// Reads an integer from first towards last. With check set, a delimiter must follow: epos is then
// its far end and which says whether it was d1. Without check, epos is the first position after
// the number. value is 0 after a number that cannot be read, but keeps its old contents when the
// range and step do not agree.
void INUM(int32_t first, int32_t last, int32_t step, std::string_view d1, std::string_view d2, int32_t check,
          int32_t& epos, int32_t& which, int32_t& value, int32_t& err) {
  const int32_t lo = std::min(first, last), hi = std::max(first, last), w = std::max(lo - 17, 1);
  if (inconsistent(first, last, step)) {
    reportInconsistent(kInum, w, hi);
    err = 1;
    return;
  }
  err = 0;
  value = 0;
  bool negative = false, complete = true;
  int32_t count = 0;
  std::int64_t v = 0;  // past ten digits only the count matters
  const auto beyond = [&](int32_t q) { return step > 0 ? q > last : q < last; };
  if (step > 0) {
    for (int32_t q = first; !beyond(q); q += step) {
      const char c = partxt[q];
      if (isDigit(c)) {
        // Ten digits fit easily in 64 bits. Further ones are counted but not added, so v cannot
        // overflow and the count gives the error away.
        if (++count <= 10) v = v * 10 + (c - '0');
      } else if (isSign(c) && q == first) {
        negative = c == '-';
      } else {
        epos = q;
        complete = false;
        break;
      }
    }
  } else if (!isDigit(partxt[first])) {
    // Leaves count at 0, which leads to the message about a missing number below.
    complete = false;
  } else {
    // From the last digit back to the sign; a sign ends the number.
    v = partxt[first] - '0';
    count = 1;
    // The weight of the current digit. Reading "-12" backwards gives 2, then 2 + 1 * 10 = 12, then
    // the sign, hence -12.
    std::int64_t m = 1;
    bool signMet = false;
    for (int32_t q = first + step; !beyond(q); q += step) {
      const char c = partxt[q];
      if (isDigit(c) && !signMet) {
        if (++count <= 10) {
          m *= 10;
          v += (c - '0') * m;
        }
      } else if (isSign(c) && !signMet) {
        negative = c == '-';
        signMet = true;
      } else {
        epos = q;
        complete = false;
        break;
      }
    }
  }
  // The number ran up to last, so nothing is left in the range to serve as a delimiter.
  if (complete) {
    if (check != 0) {
      reportNoDelimiter(kInum, last, step, w, lo, hi);
      err = 1;
      return;
    }
    epos = last + step;
  }
  // Ten digits may still exceed a 32-bit integer; that too is no number.
  if (count == 0 || count > 10 || v > 2147483647) {
    // The message names the character before the number, in the reading direction.
    const int32_t p = std::max(first - step, 1);
    const DetailTexts& row = kRows[10];
    diagnose(kInum, pointed(p, w, true),
             {T(row.a) + direction(step) + " " + at(p) + T(row.b) + T(row.c)});
    err = 1;
    return;
  }
  value = static_cast<int32_t>(negative ? -v : v);
  which = 0;
  if (check == 0) return;
  checkDelimiter(kInum, step, d1, d2, w, epos, which, err);
}

// Scans the characters that can belong to a number, in either direction, then has wellFormedNumber
// judge the text found. The same rules for check, epos and which hold as in INUM. value is set
// only once the text has been accepted as a number.
void DNUM(int32_t first, int32_t last, int32_t step, std::string_view d1, std::string_view d2, int32_t check,
          int32_t& epos, int32_t& which, double& value, int32_t& err) {
  const int32_t lo = std::min(first, last), hi = std::max(first, last), w = std::max(lo - 17, 1);
  if (inconsistent(first, last, step)) {
    reportInconsistent(kDnum, w, hi);
    err = 1;
    return;
  }
  err = 0;
  // digitsAllowed matters backwards: a sign ends its part, so only an exponent letter may lead on
  // to more digits. partStart is the first position read of the mantissa or exponent.
  bool digitsAllowed = true, point = false, exponent = false, complete = true;
  int32_t partStart = first, count = 0;
  const auto beyond = [&](int32_t q) { return step > 0 ? q > last : q < last; };
  for (int32_t q = first; !beyond(q); q += step) {
    const char c = partxt[q];
    if (isDigit(c) && digitsAllowed) {
      ++count;
    } else if (isSign(c) && digitsAllowed && (step > 0 ? q == partStart : q != partStart)) {
      if (step < 0) digitsAllowed = false;
    } else if (c == '.' && !point) {
      point = true;
    } else if ((c == 'E' || c == 'D' || c == 'e' || c == 'd') && !exponent) {
      exponent = true;
      digitsAllowed = true;
      partStart = q + step;
    } else {
      epos = q;
      complete = false;
      break;
    }
  }
  if (complete) {
    if (check != 0) {
      reportNoDelimiter(kDnum, last, step, w, lo, hi);
      err = 1;
      return;
    }
    epos = last + step;
  }
  const int32_t p = std::max(first - step, 1);
  const auto missingNumber = [&] {
    diagnose(kDnum, pointed(p, w, true), {T(kRows[11].a) + direction(step) + " " + at(p)});
    err = 1;
  };
  if (count == 0) return missingNumber();
  // The distance is the number of characters in the number, since epos is the first position
  // beyond it.
  if (std::abs(epos - first) > 75) {
    diagnose(kDnum, head(w), {T(kRows[12].a)});
    err = 1;
    return;
  }
  // The text is taken from left to right in both cases, so the conversion does not depend on the
  // reading direction.
  const std::string text = step > 0 ? span(first, epos - 1) : span(epos + 1, first);
  // Scanned but no number ("1E", "E5"): as if no digit had been found.
  if (!wellFormedNumber(text)) return missingNumber();
  value = toDouble(text);
  which = 0;
  if (check == 0) return;
  checkDelimiter(kDnum, step, d1, d2, w, epos, which, err);
}

// Copies the name that starts at first, up to the first unquoted character that can end one. text
// is blank-padded, and a longer name is cut to its size without a message.
void CNUM(int32_t first, int32_t last, int32_t step, std::string_view d1, std::string_view d2, int32_t check,
          int32_t& epos, int32_t& which, std::span<char> text, int32_t& err) {
  const int32_t w = std::max(first - 17, 1);
  if (step != 1 || last < first) {
    diagnose(kCnum, head(w), {T(kRows[14].a)});
    err = 1;
    return;
  }
  err = 0;
  std::fill(text.begin(), text.end(), ' ');
  epos = 0;
  const auto trimmed = [](const std::string& word) {
    const auto end = word.find_last_not_of(' ');
    return std::string_view(word).substr(0, end == std::string::npos ? 0 : end + 1);
  };
  const std::string_view range = trimmed(specials.rangeWord), stepWord = trimmed(specials.stepWord);
  const auto startsWith = [](int32_t q, std::string_view word) {
    // An empty word is refused outright, because it would otherwise count as found at any
    // position.
    return !word.empty() && ParagraphSpan(q, std::min(q + static_cast<int32_t>(word.size()) - 1, parlen)) == word;
  };
  bool stopped = false;
  for (int32_t q = first; q <= last && !stopped; ++q) {
    // Quoted characters belong to the name, even if they look like a delimiter.
    if (parmrk[q] != 0) continue;
    const char c = partxt[q];
    // Any of these ends the name, whether or not the caller asked for it as d1 or d2;
    // checkDelimiter then refuses one that was not expected.
    if (c == specials.separator || c == specials.terminator || c == specials.openParen ||
        c == specials.closeParen || startsWith(q, range) || startsWith(q, stepWord)) {
      epos = q;
      stopped = true;
    }
  }
  if (!stopped) {
    if (check != 0) {
      diagnose(kCnum, head(w), {T(kRows[15].a) + span(first, last)});
      err = 1;
      return;
    }
    epos = last + 1;
  }
  // A delimiter in the first position means that the name is empty.
  if (epos <= first) {
    diagnose(kCnum, pointed(first, w, true), {T(kRows[16].a) + at(first)});
    err = 1;
    return;
  }
  const std::string_view name = ParagraphSpan(first, epos - 1);
  std::copy_n(name.begin(), std::min(name.size(), text.size()), text.begin());
  which = 0;
  if (check == 0) return;
  checkDelimiter(kCnum, 1, d1, d2, w, epos, which, err);
}

}  // namespace tarvo
