/*
 * Reads comparison formulas and conditions character by character and turns them into cell maps
 * and contrast columns. Indexed letters select cells, "_" unites them, "&" intersects the unions,
 * "," separates parts, "*" or "(" crosses partitions and "." separates the terms of an
 * interaction. Each level has its reader, which calls the one below and leaves pos on the
 * character that stopped it, with that character in next. RDFORM drives FormulaReading, which
 * builds each term's columns, crosses them with the earlier ones and weights the result. Errors
 * set err and end the reading, while warnings let it go on.
 */
#include "engine/analyses/formula_grammar.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/comparison_coefficients.h"
#include "engine/analyses/interaction_reweighting.h"
#include "engine/analyses/polynomial_columns.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/design_coding.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

namespace {

// Doubles as the end mark: code() gives it past the formula, so a reader that stops at a blank has
// reached the end or a gap in the text.
constexpr int32_t kBlank = ' ';
constexpr int32_t kExcerptSide = 25;
constexpr int32_t kShownFormula = 72;

// The formula as the readers see it: its characters in upper case, a blank
// past the end.
struct Text {
  // Positions are counted from 1. The stated length and the view's size may differ, and both bound
  // what is read.
  std::string_view s;
  int32_t length;
  int32_t code(int32_t pos) const {
    return pos >= 1 && pos <= length && pos <= static_cast<int32_t>(s.size()) ? UPCHAR(s[pos - 1]) : kBlank;
  }
  // a must be at least 1; an end before a gives an empty string, so an excerpt starting past the
  // text is harmless to build.
  std::string span(int32_t a, int32_t b) const {
    b = std::min(b, std::min(length, static_cast<int32_t>(s.size())));
    return a <= b ? std::string(s.substr(a - 1, b - a + 1)) : std::string();
  }
};

bool isLetter(int32_t c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(int32_t c) { return c >= '0' && c <= '9'; }

// Design tables of the problem.
int32_t groups() { return ngroup; }
int32_t occasions() { return dsgn.noccas; }
// The tables are stored by columns, one per factor, with numbering from 1: element 0 is not
// addressed. Group k of factor f sits at k + (f - 1) * ngroup.
int32_t groupLevel(int32_t k, int32_t f) { return gstr[static_cast<std::size_t>(k + (f - 1) * ngroup)]; }
int32_t occasionLevel(int32_t t, int32_t h) {
  return tstr[static_cast<std::size_t>(t + (h - 1) * dsgn.noccas)];
}
int32_t cellCount() { return groups() * occasions(); }
// Cells are numbered from 0 with the occasion running fastest: with 3 occasions, group 2 at
// occasion 1 is cell 3. The base, the cell sets and the partition maps all follow this order.
std::size_t cellOf(int32_t k, int32_t t) { return static_cast<std::size_t>(k - 1) * occasions() + (t - 1); }

std::string i4(int32_t n) { return fio::FormatText("(I4)", {n}); }

// Diagnostics.
enum class Heading { Simple, Reunion, Composition, Comparison, Condition, Warning, Helmert };
constexpr Bilingual kHeadings[] = {
    {" *** ERREUR dans une partie simple:", " *** ERROR in a simple part:"},
    {" *** ERREUR dans une \"r\xe9union\":", " *** ERROR in a \"union\":"},
    {" *** ERREUR dans une \"composition\":", " *** ERROR in a \"composition\":"},
    {" *** ERREUR dans la comparaison:", " *** ERROR in comparison:"},
    {" *** ERREUR dans la condition:", " *** ERROR in condition:"},
    {" * * * ATTENTION.", " * * * WARNING."},
    {" * * * ATTENTION. Dans la comparaison:", " * * * WARNING. In comparison:"},
};

// The excerpt a .. b and the "$" under P.
std::vector<std::string> pointed(Heading heading, const Text& f, int32_t a, int32_t b, int32_t P) {
  // The excerpt is indented by two and its first character is number a, so position P falls in
  // column P - a + 3; the blanks put "$" there. For a = 1 and P = 5, six blanks precede it.
  return {std::string(kMessageStart), std::string(Tr(kHeadings[static_cast<int>(heading)])), "  " + f.span(a, b),
          " " + std::string(static_cast<std::size_t>(std::max(0, P - a + 1)), ' ') + "$"};
}
// Keeps at most 25 characters on each side of P, cut at the start of the formula and at end.
std::vector<std::string> around(Heading heading, const Text& f, int32_t P, int32_t end) {
  return pointed(heading, f, std::max(1, P - kExcerptSide), std::min(end, P + kExcerptSide), P);
}

// Only reports; the caller has to set err itself.
void logError(std::vector<std::string> lines, std::initializer_list<Bilingual> message) {
  for (const Bilingual& m : message) lines.emplace_back(Tr(m));
  LogError(lines);
}

void warn(std::vector<std::string> lines, std::initializer_list<Bilingual> message) {
  for (const Bilingual& m : message) lines.emplace_back(Tr(m));
  const auto count = static_cast<int32_t>(lines.size());
  // Room for the whole message is asked for before writing, and linesUsed is raised by the same
  // count afterwards, which keeps the message together with the page accounting. The lines also go
  // to the log, and err is left alone.
  NEWPAG(count, 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += count;
  LogWarning(lines);
}

constexpr Bilingual kEmptySimple{" La partie simple pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE. On continue tout de m\xeame...",
                                 " The simple part preceding this character is EMPTY. Going on anyway..."};
constexpr Bilingual kEmptyComposition{
    " La composition pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE. On continue tout de m\xeame...",
    " The composition preceding this character is EMPTY. Going on anyway..."};
constexpr Bilingual kEmptyPart{" La partie pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE. On continue tout de m\xeame...",
                               " The part preceding this character is EMPTY. Going on anyway..."};
constexpr Bilingual kIllegalAtEnd{" Caract\xe8re ill\xe9gal en fin de formule.", " Illegal character at end of formula."};
constexpr Bilingual kBothPresent[] = {
    {" Il ne peut y avoir \xe0 la fois des MODALITES", " MODALITIES and FACTORS (non-indexed letters)"},
    {" ET des FACTEURS (lettres non-indic\xe9" "es).", " cannot BOTH be present."}};

// The modality or degree written from pos on; pos is left after the digits.
// Numbers too large for 32 bits read as the largest one.
int32_t readNumber(const Text& f, int32_t& pos, bool& any) {
  // Held in 64 bits and capped after each digit, so the product by ten cannot overflow. With no
  // digit the result is 0 and any is false, which tells a missing number from a written 0.
  std::int64_t value = 0;
  any = false;
  while (isDigit(f.code(pos))) {
    any = true;
    value = std::min<std::int64_t>(value * 10 + (f.code(pos) - '0'), INT32_MAX);
    ++pos;
  }
  return static_cast<int32_t>(value);
}

// What a composition, a reunion or a simple part leaves.
struct Piece {
  int32_t factor = 0;
  bool empty = false;
};

// Narrows cells, which must hold the base on entry, by one indexed letter after another: "A1B2"
// keeps the cells at level 1 of A and level 2 of B. It stops at the first character after a number
// that is not a letter.
void RDSIMP(const Text& f, int32_t& pos, int32_t& next, int32_t* cells, Piece& piece, int32_t& err) {
  piece = Piece{};
  if (pos > f.length) {
    const int32_t last = std::max(f.length, 1);
    logError(pointed(Heading::Simple, f, std::max(1, last - kExcerptSide), last, last), {kIllegalAtEnd});
    err = 1;
    return;
  }
  bool firstLetter = true;
  for (;;) {
    const int32_t c = f.code(pos);
    // letfac gives 0 for a character that names no factor, and its sign tells group factors from
    // occasion factors. Codes beyond the table count as unknown.
    const int32_t factor = c < static_cast<int32_t>(letfac.size()) ? letfac[static_cast<std::size_t>(c)] : 0;
    if (factor == 0) {
      logError(around(Heading::Simple, f, pos, f.length),
               {{" Ce caract\xe8re n'est le symbole d'AUCUN facteur.", " This character does not represent ANY factor."}});
      err = 1;
      return;
    }
    ++pos;
    bool any = false;
    const int32_t m = readNumber(f, pos, any);
    next = f.code(pos);
    if (!any) {
      // A letter without a number is accepted only when it is the whole simple part: "A" passes,
      // while "AB" and "A1B" are errors.
      if (firstLetter && !isLetter(next)) {
        piece.factor = factor;
        return;
      }
      logError(around(Heading::Simple, f, pos, f.length),
               {{" Quand une lettre est non-indic\xe9" "e, elle doit \xeatre", " When a letter is non-indexed, it must be"},
                {" le SEUL \xe9l\xe9ment de la partie simple.", " the ONLY element in the simple part."}});
      err = 1;
      return;
    }
    const int32_t levels = factor > 0 ? gmod[static_cast<std::size_t>(factor)] : tmod[static_cast<std::size_t>(-factor)];
    // A number capped by readNumber also ends here, as do 0 and any level above the factor's
    // count.
    if (m < 1 || m > levels) {
      std::vector<std::string> lines = around(Heading::Simple, f, pos, f.length);
      const std::string letter(1, static_cast<char>(c));
      lines.push_back(engineLanguage == EngineLanguage::French
                          ? " Le facteur " + letter + " n'a que" + i4(levels) + " modalit\xe9s."
                          : " Factor " + letter + " has only" + i4(levels) + " modalities.");
      LogError(lines);
      err = 1;
      return;
    }
    // Cells at another level are cleared and none is ever set, so repeated letters can only shrink
    // the set: "A1A2" leaves nothing.
    if (factor > 0) {
      for (int32_t k = 1; k <= groups(); ++k)
        if (groupLevel(k, factor) != m)
          for (int32_t t = 1; t <= occasions(); ++t) cells[cellOf(k, t)] = 0;
    } else {
      for (int32_t t = 1; t <= occasions(); ++t)
        if (occasionLevel(t, -factor) != m)
          for (int32_t k = 1; k <= groups(); ++k) cells[cellOf(k, t)] = 0;
    }
    firstLetter = false;
    if (!isLetter(next)) break;
  }
  // An empty set is no error at this level; the piece is flagged and the callers decide.
  if (std::none_of(cells, cells + cellCount(), [](int32_t x) { return x != 0; })) {
    piece.empty = true;
    warn(around(Heading::Warning, f, pos, f.length), {kEmptySimple});
  }
}

// Reads simple parts joined by "_". Each one starts from a fresh copy of the base, since a later
// part must not inherit the restrictions of an earlier one.
void RDREUN(const Text& f, int32_t& pos, int32_t& next, const int32_t* base, int32_t* cells, Piece& piece,
            int32_t& err) {
  RDSIMP(f, pos, next, cells, piece, err);
  // A lone factor goes back at once, whatever follows it; the character in next is judged by the
  // callers.
  if (err != 0 || piece.factor != 0) return;
  std::vector<int32_t> more(static_cast<std::size_t>(cellCount()));
  while (next == '_') {
    ++pos;
    std::copy(base, base + cellCount(), more.begin());
    Piece other;
    RDSIMP(f, pos, next, more.data(), other, err);
    if (err != 0) return;
    if (other.factor != 0) {
      logError(pointed(Heading::Reunion, f, std::max(1, pos - 26), std::min(f.length, pos + 24), pos - 1),
               {kBothPresent[0], kBothPresent[1]});
      err = 1;
      return;
    }
    // The union brings cells to 0 or 1, and emptiness is worked out again because a later part may
    // fill a set that began empty.
    for (int32_t i = 0; i < cellCount(); ++i) cells[i] = cells[i] != 0 || more[static_cast<std::size_t>(i)] != 0;
    piece.empty = std::none_of(cells, cells + cellCount(), [](int32_t x) { return x != 0; });
  }
}

// Reads unions joined by "&" and intersects them. As the unions are read first, "_" binds tighter:
// "A1_A2&B1" means level 1 or 2 of A, at level 1 of B.
void RDCMPS(const Text& f, int32_t& pos, int32_t& next, const int32_t* base, int32_t* cells, Piece& piece,
            int32_t& err) {
  RDREUN(f, pos, next, base, cells, piece, err);
  if (err != 0) return;
  if (piece.empty) warn(around(Heading::Warning, f, pos, f.length), {kEmptyComposition});
  if (piece.factor != 0) return;
  std::vector<int32_t> more(static_cast<std::size_t>(cellCount()));
  while (next == '&') {
    ++pos;
    std::copy(base, base + cellCount(), more.begin());
    Piece other;
    RDREUN(f, pos, next, base, more.data(), other, err);
    if (err != 0) return;
    if (other.factor != 0) {
      logError(pointed(Heading::Composition, f, std::max(1, pos - 26), std::min(f.length, pos + 24), pos - 1),
               {kBothPresent[0], kBothPresent[1]});
      err = 1;
      return;
    }
    for (int32_t i = 0; i < cellCount(); ++i) cells[i] = cells[i] != 0 && more[static_cast<std::size_t>(i)] != 0;
    // An intersection cannot regain cells, so empty once set remains right and needs no clearing.
    if (std::none_of(cells, cells + cellCount(), [](int32_t x) { return x != 0; })) {
      piece.empty = true;
      warn(around(Heading::Warning, f, pos, f.length), {kEmptyComposition});
    }
  }
}

void renumber(int32_t* map, int32_t& parts) {
  int32_t count = 0, last = 0;
  // Crossing, or a base that omits cells, can leave part numbers without a cell; the part count is
  // taken again from the renumbered map.
  RENUMC(map, cellCount(), 0, INT32_MAX, count, last);
  parts = last;
}

// A lone factor stands for the partition by all its levels: each base cell takes its level as part
// number, and cells outside the base stay 0.
void FACPRT(const Text& f, int32_t& pos, int32_t next, const int32_t* base, int32_t factor, int32_t* map,
            int32_t& parts, int32_t complete, int32_t& err) {
  for (int32_t k = 1; k <= groups(); ++k)
    for (int32_t t = 1; t <= occasions(); ++t) {
      const std::size_t c = cellOf(k, t);
      if (base[c] == 0) continue;
      if (factor > 0) {
        map[c] = groupLevel(k, factor);
      } else if (const int32_t level = occasionLevel(t, -factor); level > 0) {
        // Levels that are not positive leave the cell out of the partition.
        map[c] = level;
      }
    }
  parts = factor > 0 ? gmod[static_cast<std::size_t>(factor)] : tmod[static_cast<std::size_t>(-factor)];
  // A factor must close its composition, so a comma, "&" or "_" after it is an error. With a
  // complete base the level count is kept as the number of parts; otherwise the map is renumbered.
  if (next == kBlank || next == '.' || next == '*' || next == '(') {
    if (complete == 0) renumber(map, parts);
    return;
  }
  logError(around(Heading::Comparison, f, pos, f.length),
           {{" Caract\xe8re ill\xe9gal apr\xe8s un FACTEUR.", " Illegal character after a FACTOR."}});
  err = 1;
}

// Reads the parts separated by commas into map, where 0 means in no part and p means in part p.
// "A1,A2" numbers the two levels 1 and 2, whereas a lone factor is handed to FACPRT and accepted
// only as the first item.
void RDCOMP(const Text& f, int32_t& pos, int32_t& next, const int32_t* base, int32_t* map, int32_t& parts,
            int32_t complete, int32_t& err) {
  std::fill(map, map + cellCount(), 0);
  parts = 0;
  std::vector<int32_t> cells(base, base + cellCount());
  // Cancels the first ++pos of the loop, which on later rounds steps over the comma.
  --pos;
  bool first = true;
  do {
    ++pos;
    Piece piece;
    RDCMPS(f, pos, next, base, cells.data(), piece, err);
    if (err != 0) return;
    if (piece.factor != 0) {
      if (!first) {
        logError(pointed(Heading::Comparison, f, std::max(1, pos - 27), std::min(f.length, pos + 23), pos - 2),
                 {{" Cet op\xe9rateur ne peut s\xe9parer", " This operator cannot separate"},
                  {" des MODALITES et des FACTEURS (lettres non-indic\xe9" "es).",
                   " MODALITIES and FACTORS (non-indexed letters)."}});
        err = 1;
        return;
      }
      FACPRT(f, pos, next, base, piece.factor, map, parts, complete, err);
      return;
    }
    bool overlapping = false, received = false;
    if (!piece.empty) {
      for (int32_t i = 0; i < cellCount(); ++i) {
        if (cells[static_cast<std::size_t>(i)] == 0) continue;
        // A cell stays in the first part that claimed it: in "A1,A1_A2" the cells of A1 keep 1,
        // those of A2 get 2, and an overlap is reported.
        if (map[i] == 0) {
          map[i] = parts + 1;
          received = true;
        } else {
          overlapping = true;
        }
      }
      // Counted only when some cell was new, so part numbers have no gaps: "A1,A1" leaves one
      // part.
      if (received) ++parts;
    }
    if (overlapping)
      warn(around(Heading::Warning, f, pos, f.length),
           {{" La partie pr\xe9" "c\xe9" "dant ce caract\xe8re N'EST PAS DISJOINTE des pr\xe9" "c\xe9" "dentes.",
             " The part preceding this character is NOT DISJOINED from preceding parts."},
            {" On continue tout de m\xeame...", " Going on anyway..."}});
    if (!received) warn(around(Heading::Warning, f, pos, f.length), {kEmptyPart});
    // The next part starts again from the whole base.
    std::copy(base, base + cellCount(), cells.begin());
    first = false;
  } while (next == ',');
}

// Indexed by the enum below and by kDegrees, so the three orders have to agree. The spelling
// depends on the language: the second word is ORD in French and INT in English.
constexpr Bilingual kPrefixes[kPrefixWords] = {{"HEL", "HEL"}, {"ORD", "INT"}, {"PRO", "PRO"},
                                               {"MOY", "MEA"}, {"LIN", "LIN"}, {"QUA", "QUA"},
                                               {"CUB", "CUB"}, {"DEG", "DEG"}, {"REG", "REG"}};
enum { kHel, kOrd, kPro, kMoy, kLin, kQua, kCub, kDeg, kReg };

// kind 0 means no regression, which includes a HELMERT prefix; 1 and 2 tell the two families
// apart, and a leading "-" makes them negative, for the residual. A negative degree means none was
// written.
struct Prefix {
  int32_t kind = 0, degree = 0, helmert = 0, intercept = 0, proportional = 0;
};

// Reads an optional sign and a three-letter word. When no word is recognized, the term is a plain
// one and p keeps its zeros.
void RDPREF(const Text& f, int32_t& pos, Prefix& p) {
  p = Prefix{};
  int32_t sign = 1;
  if (f.code(pos) == '-') {
    ++pos;
    sign = -1;
  }
  // A prefix needs its three letters and at least one more character to apply to; anything shorter
  // is read as a partition.
  if (f.length - pos + 1 < 4) return;
  std::string word;
  for (int32_t i = 0; i < 3; ++i) word += static_cast<char>(f.code(pos + i));
  int32_t found = -1;
  for (int32_t k = 0; k < kPrefixWords && found < 0; ++k)
    if (word == Tr(kPrefixes[k])) found = k;
  if (found < 0) return;
  pos += 3;
  // In the order of the enum: 1 for PRO and LIN, 2 for QUA, 3 for CUB. The entries for DEG and REG
  // are placeholders, replaced by the number that follows.
  constexpr int32_t kDegrees[] = {0, 0, 1, 0, 1, 2, 3, 0, 0};
  switch (found) {
    case kHel:
      p.helmert = 1;
      return;
    case kReg:
      p.kind = 2 * sign;
      break;
    default:
      p.kind = sign;
      p.degree = kDegrees[found];
      p.intercept = found == kOrd ? 1 : 0;
      p.proportional = found == kPro ? 1 : 0;
      if (found != kDeg) return;
  }
  bool any = false;
  const int32_t degree = readNumber(f, pos, any);
  // A negative mark for "no degree written"; CheckRegression turns it into the highest degree
  // possible. "-REG2A" gives kind -2 and degree 2, "REGA" gives kind 2 and this mark.
  p.degree = any ? degree : -9999;
}

// Reads compositions joined by "*" or "(", which act alike and call for no closing bracket, and
// crosses them into one partition. Unlike a single empty part, an empty partition is an error.
void partitionOf(const Text& f, int32_t& pos, int32_t& next, const int32_t* base, int32_t* map, int32_t& parts,
                 int32_t complete, int32_t& err) {
  auto emptyPartition = [&] {
    logError(around(Heading::Comparison, f, pos, f.length),
             {{" La partition pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE.", " The partition preceding this character is EMPTY."}});
    err = 1;
  };
  RDCOMP(f, pos, next, base, map, parts, complete, err);
  if (err != 0) return;
  if (parts <= 0) return emptyPartition();
  // A single composition needs no renumbering here, as RDCOMP already numbered its parts.
  if (next != '*' && next != '(') return;
  std::vector<int32_t> Q(static_cast<std::size_t>(cellCount()));
  while (next == '*' || next == '(') {
    ++pos;
    int32_t q = 0;
    RDCOMP(f, pos, next, base, Q.data(), q, complete, err);
    if (err != 0) return;
    if (q <= 0) return emptyPartition();
    for (int32_t i = 0; i < cellCount(); ++i) {
      if (map[i] <= 0) continue;
      const int32_t other = Q[static_cast<std::size_t>(i)];
      // Gives each pair its own number, the first partition running fastest: with 2 parts so far,
      // part 2 crossed with part 3 becomes 2 + (3 - 1) * 2 = 6. A cell missing from either
      // partition drops out.
      map[i] = other == 0 ? 0 : map[i] + (other - 1) * parts;
    }
    parts *= q;
  }
  // Some pairs may have no cell, so the numbers are closed up only after the last crossing; doing
  // it earlier would not match the product in parts.
  renumber(map, parts);
}

}  // namespace

// k counts from 0 and must be below kPrefixWords; it is not checked.
std::string_view PrefixWord(int32_t k) { return Tr(kPrefixes[k]); }

// Reads one partition without prefix or terms. position and next are left at the stopping
// character, which the caller has to judge.
void RDPRTN(std::string_view formula, int32_t length, int32_t& position, int32_t& next, const int32_t* base,
            int32_t* map, int32_t& parts, int32_t baseComplete, int32_t& err) {
  err = 0;
  partitionOf(Text{formula, length}, position, next, base, map, parts, baseComplete, err);
}

// Marks in cells the part of the base that meets a condition. A condition is a single composition,
// so commas and crossings are refused, and an empty result is an error instead of a warning.
void RDCOND(std::string_view condition, int32_t length, const int32_t* base, int32_t* cells, int32_t& err) {
  err = 0;
  const Text f{condition, length};
  std::copy(base, base + cellCount(), cells);
  // Reading begins at the second character; the first is not examined.
  int32_t pos = 2, next = kBlank;
  Piece piece;
  RDCMPS(f, pos, next, base, cells, piece, err);
  if (err != 0) return;
  if (piece.empty) {
    logError(around(Heading::Condition, f, pos, f.length),
             {{" La composition pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE.", " The composition preceding this character is EMPTY."}});
    err = 1;
  } else if (next != kBlank) {
    logError(around(Heading::Condition, f, pos, f.length), {{" Caract\xe8re ill\xe9gal.", " Illegal character."}});
    err = 1;
  } else if (piece.factor != 0) {
    // A lone factor restricts nothing, so the condition keeps the whole base.
    std::copy(base, base + cellCount(), cells);
  }
}

namespace {

// The coefficient columns from column `from` (1-based) of a side of `rows` rows.
double* columnsFrom(double* c, int32_t rows, int32_t from) { return c + static_cast<std::size_t>(from - 1) * rows; }

// The weights of a term's points on one side (occasions or groups).
struct SideWeights {
  const int32_t* index;
  const double* sizes;  // ag or at
  int32_t cells, points, first, reference, eqflag, weighting;
};
// Returns 1 when the points count equally, with unit weights, and 0 when PNTWGT has filled them
// from the cell sizes. Regressions always take the second way.
int32_t prepareWeights(const SideWeights& side, bool regression, bool interaction, double* weights) {
  // Equal weights serve a plain term with at most two points, one inside an interaction, or one
  // under eqflag whose point count equals reference.
  const bool equal = !regression && (side.points <= 2 || interaction ||
                                     (side.eqflag != 0 && side.points == side.reference));
  if (equal) {
    std::fill(weights, weights + side.points, 1.0);
    return 1;
  }
  const int32_t sum = (side.eqflag != 0 || side.weighting == 2) && !(regression && interaction) ? 1 : 0;
  PNTWGT(side.index, side.sizes, side.cells, side.points, side.first, sum, weights);
  return 0;
}

// The sum of the weights of a side's cells from `first` on, by point.
std::vector<double> pooledWeights(const int32_t* index, const double* weights, int32_t cells, int32_t points,
                                  int32_t first) {
  std::vector<double> pooled(static_cast<std::size_t>(std::max(points, 1)), 0.0);
  for (int32_t i = std::max(first, 1); i <= cells; ++i)
    if (index[i - 1] >= 1 && index[i - 1] <= points) pooled[static_cast<std::size_t>(index[i - 1] - 1)] += weights[i - 1];
  return pooled;
}

constexpr Bilingual kCrossing[] = {
    {" INTERACTION. La PARTITION engendr\xe9" "e par le croisement", " INTERACTION. The PARTITION created by crossing"},
    {" des termes de chaque comparaison entre parties n'est", " the terms of each between-part comparison is"},
    {" PAS COMPLETE ou bien il y a des REDONDANCES,", " INCOMPLETE or there are some REDUNDANCIES."},
    {" la comparaison n'est donc PAS d'interaction.", " Thus, this is NOT an interaction type comparison."}};

// One term of a formula as it is read.
struct Term {
  int32_t start = 0;
  Prefix prefix;
  int32_t n = 0;  // parts
  int32_t* u = nullptr;  // its group point index
  int32_t* v = nullptr;  // its occasion point index
  int32_t gdf = 1, odf = 1, df = 1;
  int32_t N = 0;  // points of a regression's side
  int32_t equal = 1;
  bool regression() const { return prefix.kind != 0; }
};

// One reading of a formula: its terms one by one, each into columns crossed
// with those of the terms before it, then the reworking of an interaction
// and the final weighting.
struct FormulaReading {
  const Text f;
  const int32_t baseComplete, eqsize, eqwgt, capG, capO;
  const int32_t* const base;
  const double* const abscissae;
  const int32_t nabs;
  FormulaRecord& record;
  int32_t* const gidx;
  int32_t* const oidx;
  int32_t* const map;
  double* const gcoef;
  double* const ocoef;
  int32_t& err;
  const int32_t K = groups(), T = occasions();
  int32_t D = 1;  // the trimmed length, which bounds the excerpts
  const double* gw = nullptr;
  const double* ow = nullptr;
  std::vector<double> gpw, opw, partWeights;
  // L and M are the next free columns, from 1, on the group and occasion sides. term only tells
  // the first term (1) from later ones (2), whereas terms counts them.
  int32_t L = 1, M = 1, term = 1, terms = 0, pos = 1, next = kBlank;
  // Set by regression terms alone, so a plain term keeps the value of the regression before it and
  // Cross can still refuse the pair.
  bool zeroDegree = false;
  int32_t termsG = 0, termsO = 0, firstGroup = 0, firstOccasion = 0, groupsUsed = 0, occasionsUsed = 0;
  PartShape shape;

  // Resets the record, err and the column counts in cmpst; the counts begin at 1 because each term
  // multiplies them.
  FormulaReading(std::string_view formula, int32_t length, int32_t complete, const int32_t* b,
                 const DirectorState& director, const FormulaColumns& c, FormulaRecord& r, int32_t& e)
      : f{formula, length}, baseComplete(complete), eqsize(director.eqsize), eqwgt(director.eqwgt), capG(c.capG),
        capO(c.capO), base(b), abscissae(director.rabsc.data() + 1), nabs(director.nrabs), record(r), gidx(c.gidx),
        oidx(c.oidx), map(c.map), gcoef(c.gcoef), ocoef(c.ocoef), err(e) {
    record = FormulaRecord{};
    cmpst.ncgrp = cmpst.ncocc = 1;
    err = 0;
    // Found before any term is read, because the weights of the first term already depend on it.
    record.interaction = f.span(1, length).find('.') != std::string::npos ? 1 : 0;
    D = std::max(1, TrimmedLength(formula.data(), std::min<int32_t>(length, static_cast<int32_t>(formula.size()))));
    // Weighting option 1 takes vec1 in place of the sizes; the shift by one skips element 0 of
    // these arrays.
    gw = (runst.gpond == 1 ? vec1.data() : ag.data()) + 1;
    ow = (runst.opond == 1 ? vec1.data() : tarvo::at.data()) + 1;
    gpw.assign(static_cast<std::size_t>(std::max(K, 1)), 1.0);
    opw.assign(static_cast<std::size_t>(std::max(T, 1)), 1.0);
    // One past the last group, so that the first term's value always wins the minimum in Record;
    // firstOccasion works alike.
    firstGroup = K + 1;
    firstOccasion = T + 1;
  }

  // Always returns false, which lets a method report, set err and leave in one statement.
  bool rejected(std::vector<std::string> lines, std::initializer_list<Bilingual> message) {
    logError(std::move(lines), message);
    err = 1;
    return false;
  }
  bool regressionError(std::initializer_list<Bilingual> message) {
    return rejected(around(Heading::Comparison, f, pos, D), message);
  }
  // The formula's first characters in place of the excerpt.
  bool whole(std::initializer_list<Bilingual> message) {
    return rejected({std::string(kMessageStart), std::string(Tr(kHeadings[static_cast<int>(Heading::Comparison)])),
                     "  " + f.span(1, std::min(D, kShownFormula)), std::string(kMessageStart)},
                    message);
  }
  bool badCrossing() { return whole({kCrossing[0], kCrossing[1], kCrossing[2], kCrossing[3]}); }

  // The terms, "." between them, to the end of the formula.
  bool ReadTerms() {
    for (;;) {
      Term t;
      // The order matters: the partition follows the prefix in the text, the regression check
      // needs the side found by ReadPartition, and nothing is written to the columns before
      // CheckRoom has passed.
      if (!ReadPrefix(t) || !ReadPartition(t) || !CheckRegression(t) || !CheckRoom(t)) return false;
      BuildColumns(t);
      int32_t type = shape.type;
      // Cross must come before Record, as it still needs the counts of the earlier terms alone.
      if (term > 1 && !Cross(t, type)) return false;
      Record(t, type);
      if (next == '.') {
        ++pos;
        continue;
      }
      if (next != kBlank) return regressionError({kIllegalAtEnd});
      break;
    }
    if (record.multiPartTerms == 0) record.multiPartTerms = 1;
    // The status of a regression is dropped when more than one term has several parts.
    if (record.multiPartTerms > 1) record.regressionStatus = 0;
    return true;
  }

  // A regression's kind and flags go to the record.
  bool ReadPrefix(Term& t) {
    // Kept so that the HELMERT warning can show the term from its beginning.
    t.start = pos;
    RDPREF(f, pos, t.prefix);
    if (!t.regression()) return true;
    // A later regression term overwrites what an earlier one stored here.
    record.proportional = t.prefix.proportional;
    record.intercept = t.prefix.intercept;
    record.regressionKind = t.prefix.kind;
    if (t.prefix.intercept != 0 && t.prefix.kind < 0)
      return regressionError({{" REGRESSION. La r\xe9siduelle \xe0 l'ORDONNEE \xe0 l'origine", " REGRESSION. The residual of the INTERCEPT"},
                              {" n'est pas autoris\xe9" "e.", " is not authorized."}});
    return true;
  }

  // The term's parts into the map, then their shape and degrees of freedom.
  bool ReadPartition(Term& t) {
    partitionOf(f, pos, next, base, map, t.n, baseComplete, err);
    if (err != 0) return false;
    if (t.n <= 0)
      return regressionError({{" La comparaison pr\xe9" "c\xe9" "dant ce caract\xe8re est VIDE.",
                               " The comparison preceding this character is EMPTY."}});
    // The first term indexes its points in the first half of the arrays and each later one in the
    // second half, so gidx needs 2K entries and oidx 2T. Reusing the second half is why a term is
    // crossed before the next is read.
    t.u = gidx + (term == 1 ? 0 : K);
    t.v = oidx + (term == 1 ? 0 : T);
    partWeights.assign(static_cast<std::size_t>(t.n), 0.0);
    CLSPRT(map, t.n, K, T, gw, ow, shape, partWeights.data(), t.u, t.v);
    // Never below 1, so that a side the term does not divide still has one column and the products
    // of counts do not vanish.
    t.gdf = std::max(1, shape.gp - 1);
    t.odf = std::max(1, shape.op - 1);
    t.df = std::max(1, t.n - 1);
    return true;
  }

  // A regression's side, its degree and its abscissae.
  bool CheckRegression(Term& t) {
    if (!t.regression()) return true;
    Prefix& prefix = t.prefix;
    if (shape.type == 3 || shape.type == 4)
      return regressionError({{" REGRESSION. La comparaison pr\xe9" "c\xe9" "dant ce caract\xe8re",
                               " REGRESSION. The comparison preceding this character"},
                              {" concerne A LA FOIS des Groupes et des Occasions,", " concerns Groups AND Occasions,"},
                              {" ce qui est interdit en cas de r\xe9gression.", " which is not permitted in regressions."}});
    // Type 1 lies on the occasions; as types 3 and 4 were refused above, the other side is the
    // groups.
    t.N = shape.type == 1 ? shape.op : shape.gp;
    const int32_t N = t.N;
    // Comes before the two tests below, which need the real degree. With 4 parts, "REG" becomes
    // degree 3 and passes, whereas "-REG" becomes 3 as well and is refused, having no residual
    // left.
    if (prefix.degree < 0) prefix.degree = N - 1;
    if (prefix.kind == -2 && prefix.degree == N - 1)
      return regressionError({{" REGRESSION. La r\xe9siduelle de la r\xe9gression sur la",
                               " REGRESSION. The residual of the regression on the"},
                              {" comparaison pr\xe9" "c\xe9" "dente est VIDE.", " preceding comparison is EMPTY."}});
    if (prefix.degree >= N) {
      std::vector<std::string> lines = around(Heading::Comparison, f, pos, D);
      lines.emplace_back(Tr({" REGRESSION. La r\xe9gression demand\xe9" "e sur la comparaison",
                             " REGRESSION. The degree of the regression requested on"}));
      lines.push_back(engineLanguage == EngineLanguage::French
                          ? " pr\xe9" "c\xe9" "dente est de degr\xe9 >=" + i4(N) + " (nombre de parties)."
                          : " the preceding comparison is >=" + i4(N) + " (number of parts).");
      LogError(lines);
      err = 1;
      return false;
    }
    // Regression terms take their abscissae one after another from a single list: with 3 used and
    // 4 parts in this term, 7 must have been entered.
    if (nabs < record.abscissaUsed + N) {
      std::vector<std::string> lines = around(Heading::Comparison, f, pos, D);
      const bool fr = engineLanguage == EngineLanguage::French;
      lines.emplace_back(fr ? " REGRESSION. Le nombre de coefficients en abscisse (RAB)"
                            : " REGRESSION. The number of x-axis coefficients (XCO)");
      lines.push_back((fr ? " entr\xe9s (" : " entered (") + i4(nabs) + (fr ? ") est <" : ") is <") +
                      i4(record.abscissaUsed + N) +
                      (fr ? " (nombre de parties de la comparaison)." : " (number of parts in the comparison)."));
      lines.emplace_back(fr ? " Coefficients entr\xe9s:" : " These coefficients are:");
      std::vector<fio::Value> values(abscissae, abscissae + std::max(nabs, 0));
      for (std::string& line : fio::FormatRecords(fio::Format("(5(1X,G14.7))"), values)) lines.push_back(std::move(line));
      LogError(lines);
      err = 1;
      return false;
    }
    zeroDegree = prefix.degree == 0;
    return true;
  }

  // A general term stands alone with one degree of freedom; a product term
  // must fit in the columns left, and has its side's weights prepared.
  bool CheckRoom(Term& t) {
    if (shape.type == 4) {
      if (next == '.' || term > 1) {
        LogError({kMessageStart,
                  Tr({" *** ERREUR. Actuellement les INTERACTIONS ne sont pas", " *** ERROR. INTERACTIONS are not currently authorized"}),
                  Tr({" autoris\xe9" "es pour des comparaisons de type QUELCONQUE.", " when the comparison is the GENERAL type."})});
        err = 1;
        return false;
      }
      // Two parts, hence one degree of freedom, are the most a general term may have.
      if (t.n > 2) {
        const bool fr = engineLanguage == EngineLanguage::French;
        LogError({kMessageStart, Tr({" *** ERREUR.", " *** ERROR."}),
                  Tr({" En cas de type QUELCONQUE, 1 seul dl autoris\xe9.", " When type is GENERAL, only 1 df is authorized."}),
                  fr ? " Ici le type quelconque a" + i4(t.n - 1) + " dl." : " Here, general type with " + i4(t.n - 1) + " df's."});
        err = 1;
        return false;
      }
      return true;
    }
    // In 64 bits: counts near the 32-bit limit would wrap before the comparison.
    if (std::int64_t{t.gdf} + L - 1 > capG || std::int64_t{t.odf} + M - 1 > capO)
      return whole({{" Pas assez de place pour stocker les contrastes:", " Not enough room to store contrast vectors:"},
                    {" risque de destruction de tableaux. Arr\xeat.", " arrays may be destroyed. Execution stopped."}});
    // Type 3 counts on both sides, since it has columns of groups and of occasions;
    // ReworkInteraction passes these counts on.
    if (shape.type != 1) ++termsG;
    if (shape.type != 2) ++termsO;
    // Only a term lying on one side gets point weights; for type 3, equal keeps its initial 1.
    if (shape.type == 2)
      t.equal = prepareWeights({t.u, ag.data() + 1, K, shape.gp, shape.g0, shape.rows, eqsize, runst.gpond},
                               t.regression(), record.interaction != 0, gpw.data());
    else if (shape.type == 1)
      t.equal = prepareWeights({t.v, tarvo::at.data() + 1, T, shape.op, shape.t0, shape.cells, eqwgt, runst.opond},
                               t.regression(), record.interaction != 0, opw.data());
    return true;
  }

  // The term's columns from column L of the group side and M of the occasion side.
  void BuildColumns(Term& t) {
    Prefix& prefix = t.prefix;
    if (t.regression()) {
      int32_t components = 0, status = 0;
      const double* x = abscissae + record.abscissaUsed;
      // ZepReg receives the regression's own side first and the other side second, so the
      // arguments of the two calls mirror each other. The count it returns replaces the degrees of
      // freedom of the partition and decides how far L or M advances.
      if (shape.type == 1) {
        ZepReg(prefix.degree, prefix.kind, prefix.intercept, prefix.proportional, T, capO - M + 1, K, t.N, x, t.v, t.u,
               opw.data(), columnsFrom(ocoef, T, M), columnsFrom(gcoef, K, L), components, status);
        t.odf = components;
      } else {
        ZepReg(prefix.degree, prefix.kind, prefix.intercept, prefix.proportional, K, capG - L + 1, T, t.N, x, t.u, t.v,
               gpw.data(), columnsFrom(gcoef, K, L), columnsFrom(ocoef, T, M), components, status);
        t.gdf = components;
      }
      t.df = components;
      // Moves past this term's abscissae, so the next regression starts with its own.
      record.abscissaUsed += t.N;
      record.regressionStatus = status;
      return;
    }
    // HELMERT applies to exactly two parts. Otherwise it is switched off with a warning and the
    // term is built as a plain one.
    if (prefix.helmert != 0 && t.n != 2) {
      std::vector<std::string> lines{std::string(kMessageStart), std::string(Tr(kHeadings[static_cast<int>(Heading::Helmert)])),
                                     "  " + f.span(t.start, std::min({D, t.start + kShownFormula - 1}))};
      warn(lines, {{" l'option HELMERT est ignor\xe9" "e car la comparaison impliqu\xe9" "e a plusieurs dl.",
                    " HELMERT option is ignored because the comparison involved has more than 1 df."}});
      prefix.helmert = 0;
    }
    GETUVW(prefix.helmert, t.equal, shape, K, T, t.u, t.v, map, gw, ow, gpw.data(), opw.data(), columnsFrom(gcoef, K, L),
           columnsFrom(ocoef, T, M));
  }

  // A later term crossed with the terms before it.
  bool Cross(const Term& t, int32_t& type) {
    // Checked before the indices are combined, so a refused interaction leaves the earlier terms'
    // index as it was.
    if (zeroDegree)
      return regressionError({{" INTERACTION. Une interaction ne doit pas comporter", " INTERACTION. An interaction must not have any"},
                              {" de terme de REGRESSION de degr\xe9 ZERO.", " REGRESSION term whose degree is ZERO."}});
    int32_t ok = 0, full = 0;
    // Incomplete (a combination of points without a cell) or redundant (a
    // cell of this term outside the comparison so far).
    IdxPro(gidx, gidx + K, K, record.groupPoints, shape.gp, groupsUsed, ok, full);
    if (ok == 0 || full == 0) return badCrossing();
    // ok and full are reused here, which is why the group result is tested first.
    IdxPro(oidx, oidx + T, T, record.occasionPoints, shape.op, occasionsUsed, ok, full);
    if (ok == 0 || full == 0) return badCrossing();
    // Terms on different sides make a product comparison: type 1 crossed with type 2 gives 3.
    if (type != record.type) type = 3;
    // Multiplies the columns so far by those of the new term, which start at L and M; Record then
    // multiplies the counts to match.
    KronCol(gcoef, columnsFrom(gcoef, K, L), K, cmpst.ncgrp, t.gdf);
    KronCol(ocoef, columnsFrom(ocoef, T, M), T, cmpst.ncocc, t.odf);
    return true;
  }

  void Record(const Term& t, int32_t type) {
    // The intercept is passed on by its own flag, and the kind is cleared once the columns are
    // built.
    if (t.prefix.intercept != 0) record.regressionKind = 0;
    record.type = type;
    record.degree = t.prefix.degree;
    record.partProduct *= t.n;
    record.dfProduct *= t.df;
    // Crossed terms multiply their columns: 2 columns crossed with 3 give 6, and the next term
    // then starts at L = 7.
    cmpst.ncgrp *= t.gdf;
    cmpst.ncocc *= t.odf;
    record.groupPoints *= shape.gp;
    record.occasionPoints *= shape.op;
    if (t.n > 1) ++record.multiPartTerms;
    L = cmpst.ncgrp + 1;
    M = cmpst.ncocc + 1;
    // The smallest first group and first occasion over the terms are where the later scans of the
    // index begin.
    firstGroup = std::min(firstGroup, shape.g0);
    firstOccasion = std::min(firstOccasion, shape.t0);
    term = 2;
    ++terms;
  }

  // The columns of an interaction reworked side by side.
  bool ReworkInteraction() {
    if (record.interaction == 0) return true;
    int32_t error = 0;
    // A side with a single column needs no rework. The occasions come first, and the groups are
    // skipped if they fail.
    if (cmpst.ncocc > 1 && (record.type == 1 || record.type == 3))
      ZepOVW(ocoef, oidx, tarvo::at.data() + 1, T, cmpst.ncocc, record.occasionPoints, shape.cells, firstOccasion,
             termsO, eqwgt, eqwgt != 0 || runst.opond == 2 ? 1 : 0, error);
    if (error == 0 && cmpst.ncgrp > 1 && (record.type == 2 || record.type == 3))
      ZepOVW(gcoef, gidx, ag.data() + 1, K, cmpst.ncgrp, record.groupPoints, shape.rows, firstGroup, termsG, eqsize,
             eqsize != 0 || runst.gpond == 2 ? 1 : 0, error);
    // Code 2 is reported as an incomplete or redundant crossing; any other nonzero code only sets
    // err, with no message from here.
    if (error == 2) return badCrossing();
    if (error != 0) {
      err = 1;
      return false;
    }
    return true;
  }

  // The final weighting of the columns.
  void Weight() {
    const bool crossed = terms > 1;
    // After a crossing, shape describes the last term alone, so the counts left by IdxPro are used
    // instead.
    const int32_t inUseG = crossed ? groupsUsed : shape.rows, inUseO = crossed ? occasionsUsed : shape.cells;
    // Pooling is needed when some point gathers several groups, that is, when more groups are in
    // use than there are points: 5 groups over 3 points pool, 3 over 3 do not.
    const int32_t poolG = (record.type == 2 || record.type == 3) && inUseG > record.groupPoints ? 1 : 0;
    const int32_t poolO = (record.type == 1 || record.type == 3) && inUseO > record.occasionPoints ? 1 : 0;
    const std::vector<double> gsize = pooledWeights(gidx, gw, K, record.groupPoints, firstGroup);
    const std::vector<double> osize = pooledWeights(oidx, ow, T, record.occasionPoints, firstOccasion);
    Rescal(record.type, K, T, cmpst.ncgrp, cmpst.ncocc, gw, ow, firstGroup, firstOccasion, poolG, poolO, gidx, oidx,
           gsize.data(), osize.data(), gcoef, ocoef, map, partWeights.data());
  }
};

}  // namespace

// Runs the reading in its required order: the terms, then the rework of an interaction, then the
// weighting, which expects finished columns. After an error the later steps are skipped, so the
// columns are usable only when err is 0.
void RDFORM(std::string_view formula, int32_t length, int32_t baseComplete, const int32_t* base,
            const DirectorState& director, const FormulaColumns& columns, FormulaRecord& record, int32_t& err) {
  FormulaReading reading(formula, length, baseComplete, base, director, columns, record, err);
  if (!reading.ReadTerms() || !reading.ReworkInteraction()) return;
  reading.Weight();
}

}  // namespace tarvo
