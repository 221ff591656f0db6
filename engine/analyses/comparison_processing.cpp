/*
 * Reads one line of comparison formula into group columns (v) and occasion columns (w), with a
 * title and a description on the listing. ZepFor takes a FormulaLine through fixed steps:
 * weighting prefix, split at "/", condition into the cell mask, canonical form, a reading either
 * whole or part by part, then storing and describing. A step that returns false ends the line with
 * err still 1. Texts that a later line may repeat stay in reuse between calls, and loops are
 * expanded by FRMEXP, which overwrites the shared paragraph text.
 */
#include "engine/analyses/comparison_processing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/comparison_coefficients.h"
#include "engine/analyses/formula_grammar.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/file_opening.h"
#include "engine/language/keyword_readers.h"
#include "engine/language/listing.h"
#include "engine/language/paragraph_text.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/design_coding.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/numlib/probability/statement_callbacks.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

// Holds the expanded formula while RDFORM reads it. It is blank-filled to its capacity, so the
// used length has to travel beside it.
std::string frmbuf(kFormulaBuffer, ' ');

namespace {

constexpr std::size_t kLineLength = 255;
constexpr std::size_t kTitleLength = 72;
constexpr int32_t kIntraUnit = 91;
constexpr int32_t kShownText = 76;

// What a later line may repeat.
struct Reuse {
  // Both texts are stored as soon as they are split off, before they are parsed, so a line
  // rejected later still leaves them to be repeated. The condition keeps its leading "/".
  std::string comparison, condition;
  bool comparisonEntered = false, conditionEntered = false;
};
Reuse reuse;

std::size_t ix(std::int64_t i) { return static_cast<std::size_t>(i); }

// Room for the whole block is asked for before the first line is written, and linesUsed is moved
// on afterwards by the number written, to keep the page count right.
void listingLines(const std::vector<std::string>& lines) {
  NEWPAG(static_cast<int32_t>(lines.size()), 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
}

// A heading and a text cut into lines of (print width - 1), each after one blank.
void headedText(std::string heading, std::string_view text) {
  // At least 1, so the loop below moves on even with a very small width. A width of 80 cuts a text
  // of 100 characters into 79 and 21, and NEWPAG is asked for 99 / 79 + 2 = 3 lines, heading
  // included.
  const auto piece = static_cast<std::size_t>(std::max(lstctl.width - 1, 1));
  std::vector<std::string> lines{std::move(heading)};
  std::size_t at = 0;
  do {
    lines.push_back(" " + std::string(text.substr(at, piece)));
    at += piece;
  } while (at < text.size());
  NEWPAG((static_cast<int32_t>(text.size()) - 1) / static_cast<int32_t>(piece) + 2, 0);
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
}

// " Avec reprise de la dernière comparaison:" and the text repeated.
void reusing(bool comparison, std::string_view text) {
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string word = comparison ? (fr ? "comparaison" : "comparison") : (fr ? "condition  " : "condition ");
  headedText((fr ? " Avec reprise de la derni\xe8re " : " Reusing last ") + word + ":", text);
}

void nothingToReuse(bool comparison) {
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string word = comparison ? (fr ? "comparaison" : "comparison") : (fr ? "condition  " : "condition ");
  LogError({kMessageStart, (fr ? " *** ERREUR. La reprise de la derni\xe8re " : " *** ERROR. Reusing last ") + word,
            fr ? " est demand\xe9" "e mais AUCUNE n'a encore \xe9t\xe9 entr\xe9" "e." : " was requested, but NONE was entered."});
}

// The loop marks and stem separators of the formulas, from the run's special characters.
struct LoopCharacters {
  std::array<std::string, 2> marks;
  std::string separators;
};
LoopCharacters loopCharacters() {
  const std::string& c = runst.frmchr;  // "/.*,&_+(#"
  // With the characters shown above, the marks are "__" and ",,". The order of the separators
  // matters: FRMEXP uses all seven for a "__" loop but only the first five for a ",," loop, which
  // leaves out "&" and "_".
  return {{std::string(2, c[5]), std::string(2, c[3])}, {c[0], c[7], c[1], c[2], c[3], c[4], c[5]}};
}

// On success out is blank-filled to kFormulaBuffer, so callers must go by length and not by
// out.size(). On failure out keeps its old text.
bool expand(std::string_view text, std::string& out, int32_t& length) {
  const LoopCharacters loops = loopCharacters();
  int32_t fail = 1;
  FRMEXP(text, static_cast<int32_t>(text.size()), loops.marks, loops.separators, 7, 5, out, kFormulaBuffer, length,
         fail);
  return fail == 0;
}

// The canonical form: each "(" up to the next "." moved after the rest.
std::string canonical(std::string_view text) {
  // "A(C.B" becomes "A.B(C": the main text gathers in one string and the partition pieces, in
  // their order, in the other. A formula whose partition already stands at the end comes back
  // unchanged.
  std::string main, pieces;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '(') {
      main += text[i++];
      continue;
    }
    const std::size_t dot = text.find('.', i);
    if (dot == std::string_view::npos) {
      pieces += text.substr(i);
      break;
    }
    pieces += text.substr(i, dot - i);
    i = dot;
  }
  return main + pieces;
}

std::string padded(std::string_view text, std::size_t n) {
  std::string s(text.substr(0, n));
  s.resize(n, ' ');
  return s;
}

std::string title(std::string_view comparison, bool hasCondition, std::string_view condition) {
  std::string t;
  t += runst.gpond == 1 ? 'E' : 'N';
  t += runst.opond == 1 ? 'E' : 'N';
  t += ':';
  t += comparison.substr(0, 69);
  // The prefix takes 3 of the 72 characters, so a comparison of 68 still leaves room for one
  // character of the condition; past that the condition is left out, and padded cuts what runs
  // over.
  if (hasCondition && comparison.size() <= 68) t += condition;
  return padded(t, kTitleLength);
}

// Every return of ZepFor goes through here: PARTITION as on entry, and on
// failure no coefficients.
struct Exit {
  int32_t partfl;
  // A reference, so the destructor sees the value at the return and not the 1 it had when Exit was
  // built.
  int32_t& err;
  ~Exit() {
    popts.partfl = partfl;
    if (err != 0) {
      // Swapping with an empty vector gives the storage back, which clear() would not promise.
      std::vector<double>().swap(v);
      std::vector<double>().swap(w);
    }
  }
};

// What describe prints, filled by either way of reading. type runs from 1 to 4; intra is 0 for a
// comparison read whole and 1 to 3 within a partition; df is the sum over the parts.
struct Listed {
  int32_t type = 0, intra = 0, df = 0;
  FormulaRecord record;
};

void describe(const Listed& c) {
  const bool fr = engineLanguage == EngineLanguage::French;
  const bool nb = popts.prodfl != 0 && popts.specfl == 0;
  const FormulaRecord& r = c.record;
  std::vector<std::string> lines;
  if (r.intercept != 0 || r.regressionKind != 0) {
    // As many 14-wide values as fit after a blank: a width of 80 gives 78 / 14 = 5. The limits are
    // 1 and 9.
    const int32_t k = std::max(1, std::min((lstctl.width - 2) / 14, 9));
    lines.emplace_back(kMessageStart);
    lines.push_back(fio::FormatText(fr ? "(' ... REGRESSION. Degr\xe9 demand\xe9:',I4,1X,A)"
                                       : "(' ... REGRESSION. Degree requested:',I4,1X,A)",
                                    {r.degree, RegressionLabel(r.intercept, r.proportional, r.regressionKind)}));
    lines.emplace_back(fr ? "     Coefficients utilis\xe9s:" : "     Coefficients used:");
    // Entry 0 of rabsc is not used, and a negative count is taken as no coefficients.
    const std::vector<double> used(dirst.rabsc.begin() + 1, dirst.rabsc.begin() + 1 + std::max(r.abscissaUsed, 0));
    if (used.empty()) lines.push_back(fio::FormatText("(1x," + std::to_string(k) + "g14.7)", {}));
    // k a line, each line after a blank, no value run into the one before.
    for (std::size_t start = 0; start < used.size(); start += static_cast<std::size_t>(k)) {
      const std::vector<double> line(used.begin() + static_cast<std::ptrdiff_t>(start),
                                     used.begin() + static_cast<std::ptrdiff_t>(std::min(used.size(), start + k)));
      std::string format = "(1X";
      for (const std::string& descriptor : FittingGeneralRow(line, 14, 7)) format += "," + descriptor;
      const std::vector<fio::Value> values(line.begin(), line.end());
      for (std::string& record : fio::FormatRecords(fio::Format(format + ")"), values)) lines.push_back(std::move(record));
    }
    // Counts the lines gathered here and below: seven coefficients at five a line give 6 / 5 + 7 =
    // 8, that is three opening lines, two of values and three closing ones. The
    // associated-comparison note adds one.
    NEWPAG((r.abscissaUsed - 1) / k + 7 + (nb ? 1 : 0), 0);
  } else {
    NEWPAG(3 + (nb ? 1 : 0), 0);
  }
  constexpr Bilingual kTypes[] = {{"PRODUIT (Occasions/Groupes)", "PRODUCT (Occasions/Groups)"},
                                  {"PRODUIT (Groupes/Occasions)", "PRODUCT (Groups/Occasions)"},
                                  {"PRODUIT (Groupes*Occasions)", "PRODUCT (Groups*Occasions)"},
                                  {"QUELCONQUE", "GENERAL"}};
  constexpr Bilingual kIntra[] = {{"", ""}, {"intra Occasions", "within occasion"}, {"intra Groupes", "within group"},
                                  {"intra G & O", "within G & O"}};
  // The clamps keep the index inside the tables; the padding gives the type names one width.
  const std::string type = padded(Tr(kTypes[std::clamp(c.type, 1, 4) - 1]), fr ? 27 : 26);
  const std::string intra = padded(Tr(kIntra[std::clamp(c.intra, 0, 3)]), fr ? 15 : 16);
  lines.emplace_back(kMessageStart);
  lines.push_back(fr ? " ... La comparaison est de type " + type + " " + intra
                     : " ... The comparison is of the " + type + " type " + intra);
  lines.push_back(fio::FormatText(fr ? "(20X,'et a',I4,' degr\xe9(s) de libert\xe9.')"
                                     : "(20X,'and has',I4,' degree(s) of freedom.')",
                                  {c.df}));
  if (nb)
    lines.emplace_back(Tr({" ... N.B. La comparaison ADJOINTE met en jeu l'ENSEMBLE des GROUPES.",
                           " ... Note. The ASSOCIATED comparison involves ALL GROUPS."}));
  for (const std::string& line : lines) WriteRecord(lstunt, line);
  lstctl.linesUsed += static_cast<int32_t>(lines.size());
}

void warningBox() {
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string close = " * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";
  if (fr)
    listingLines({std::string(kMessageStart), " * * * * * * * * * * * *   ATTENTION   * * * * * * * * * * * *",
                  " * Pour cette comparaison, les solutions supposant \xe0 la fois *",
                  " * \xe9galit\xe9 des variances (ou des matrices de covariances) et *",
                  " * circularit\xe9 sont tr\xe8s sujettes \xe0 caution.                 *", close});
  else
    listingLines({std::string(kMessageStart), " * * * * * * * * * * * *    WARNING    * * * * * * * * * * * *",
                  " * For this comparison, solutions assuming both homogeneity  *",
                  " * of variances (or variance-covariance matrices) and        *",
                  " * circularity are very questionable.                        *", close});
}

// The work storage of one comparison.
struct Work {
  // capG and capO are the numbers of columns the two sides have room for, whatever number ends up
  // filled.
  int32_t K = 0, T = 0, capG = 0, capO = 0;
  std::vector<double> G, O;  // K x capG, T x capO (0-based)
  std::vector<int32_t> gidx, oidx, map;
  void allocate(int32_t k, int32_t t, int32_t cg, int32_t co) {
    K = k;
    T = t;
    capG = cg;
    capO = co;
    AllocateArray(G, std::int64_t{K} * cg, 0.0, "ZepFor");
    AllocateArray(O, std::int64_t{T} * co, 0.0, "ZepFor");
    // AllocateArray leaves an unused entry at the front for arrays counted from 1; dropping it
    // makes G and O count from 0, as the column routines expect.
    G.erase(G.begin());
    O.erase(O.begin());
    gidx.assign(ix(2 * std::int64_t{K}), 0);
    oidx.assign(ix(2 * std::int64_t{T}), 0);
    map.assign(ix(std::int64_t{K} * T), 0);
  }
  // The columns after the first usedG of the group side and usedO of the occasion side.
  FormulaColumns from(int32_t usedG = 0, int32_t usedO = 0) {
    // Gives the room that is left along with the moved pointers, so each part of a partition
    // writes after the columns already kept. The pointers hold only until the next allocate.
    return {capG - usedG, capO - usedO,        gidx.data(), oidx.data(), map.data(),
            G.data() + ix(std::int64_t{usedG} * K), O.data() + ix(std::int64_t{usedO} * T)};
  }
};

bool allSet(const int32_t* mask, std::int64_t n) {
  return std::all_of(mask, mask + n, [](int32_t x) { return x != 0; });
}

// One formula line read into a comparison: its weighting prefix, comparison
// and condition, the canonical form, then its columns read plainly or part by
// part, stored and described.
struct FormulaLine {
  const std::string text;
  const int32_t partition;  // PARTITION as on entry
  FormulaWork& work;
  const int32_t K = ngroup, T = dsgn.noccas;
  const std::int64_t cells = std::int64_t{K} * T;
  // Index in text of the first character after the weighting prefix, or 0 without one.
  std::size_t start = 0;
  std::string comparison, condition;
  bool hasCondition = false, repeated = false;
  // Nonzero for the cells that take part. It counts from 0 over an array that counts from 1, and
  // ReadCondition points it at lres when the line has a condition.
  int32_t* mask = lgtx.data() + 1;
  int32_t allCells = 0;
  Listed listed;
  Work wk;

  FormulaLine(std::string line, int32_t partfl, FormulaWork& w) : text(std::move(line)), partition(partfl), work(w) {}

  // The weighting letters before a ":" in the second or third column.
  bool ReadWeighting() {
    // Without a prefix both weightings stay as they are. One letter, as in "E:", sets only the
    // groups' weighting; with two, as in "EP:", the first is for the groups (1) and the second for
    // the occasions (2). The values go into runst and so outlast this line.
    if (text.size() <= 1 || (text[1] != ':' && (text.size() <= 2 || text[2] != ':'))) return true;
    const auto code = [](char letter) {
      const int32_t c = UPCHAR(letter);
      return c == 'N' || c == 'P' ? 2 : c == 'E' ? 1 : 0;
    };
    const std::size_t colon = text[1] == ':' ? 1 : 2;
    for (std::size_t i = 0; i < colon; ++i) {
      const int32_t weighting = code(text[i]);
      if (weighting == 0) {
        const bool fr = engineLanguage == EngineLanguage::French;
        const std::string two = text.substr(0, 2);
        LogError({kMessageStart,
                  fr ? " *** ERREUR. La pond\xe9ration " + two + " est inconnue." : " *** ERROR. " + two + " is an unknown weighting type.",
                  fr ? " Seules possibles: E: N: P:" : " Possible types: E: N: P:"});
        return false;
      }
      (i == 0 ? runst.gpond : runst.opond) = weighting;
    }
    start = colon + 1;
    return true;
  }

  // The comparison up to the first "/" and the condition from it; an empty
  // comparison repeats the last one entered.
  bool SplitComparison() {
    const std::string rest = text.substr(start);
    const std::size_t slash = rest.find('/');
    hasCondition = slash != std::string::npos;
    comparison = rest.substr(0, slash);
    // The "/" stays with the condition: "A.B/C1" splits into "A.B" and "/C1". That lets
    // ReadCondition know a lone "/" by its size of 1, as distinct from no condition at all.
    condition = hasCondition ? rest.substr(slash) : std::string();
    repeated = comparison.empty();
    if (repeated) {
      if (!reuse.comparisonEntered) {
        nothingToReuse(true);
        return false;
      }
      comparison = reuse.comparison;
      reusing(true, comparison);
    } else {
      reuse.comparison = comparison;
      reuse.comparisonEntered = true;
    }
    return true;
  }

  // The condition read into lres (a lone "/" repeats the last one), or lgtx
  // without one; then whether the mask holds every cell.
  bool ReadCondition() {
    if (hasCondition) {
      mask = lres.data() + 1;
      std::string given = condition;
      bool read = true;
      if (condition.size() == 1) {
        if (!reuse.conditionEntered) {
          nothingToReuse(false);
          return false;
        }
        given = reuse.condition;
        reusing(false, given);
        // If the design has not changed since, lres still holds the mask of the repeated condition
        // and need not be read again. This relies on ReadWithinParts putting the mask back after
        // using it.
        read = dirst.newdes != 0;
      } else {
        reuse.condition = condition;
        reuse.conditionEntered = true;
      }
      if (read) {
        std::string expanded;
        int32_t n = 0, failed = 0;
        if (!expand(given, expanded, n)) return false;
        // The cells are taken from lgtx and the result goes to lres, so lgtx is not altered by the
        // condition.
        RDCOND(expanded, n, lgtx.data() + 1, mask, failed);
        if (failed != 0) return false;
      }
    }
    allCells = allSet(mask, cells) ? 1 : 0;
    return true;
  }

  // The canonical form of a comparison given on this line, then the title.
  void RewriteCanonical() {
    // A repeated comparison is used as stored. The rewritten form replaces the stored one below,
    // so a later repeat starts from it.
    if (!repeated && comparison.find('(') != std::string::npos) {
      const std::string rewritten = canonical(comparison);
      if (rewritten != comparison) {
        headedText(std::string(Tr({" Formule r\xe9\xe9" "crite sous forme canonique:", " Formula rewritten in canonical form:"})),
                   rewritten + condition);
        comparison = rewritten;
        reuse.comparison = rewritten;
      }
    }
    // For a lone "/" the title shows the condition being repeated, not the bare slash.
    popts.cmptit = title(comparison, hasCondition, hasCondition && condition.size() == 1 ? reuse.condition : condition);
  }

  // No "(": the comparison is read as a whole.
  bool Plain() const { return comparison.find('(') == std::string::npos; }

  bool ReadPlain() {
    int32_t n = 0;
    if (!expand(comparison, frmbuf, n)) return false;
    // The occasion side needs at least K columns because a comparison of the general type stores
    // one occasion column per group.
    wk.allocate(K, T, std::max(K, 2), std::max({T, 2, K}));
    int32_t failed = 0;
    RDFORM(frmbuf, n, allCells, mask, dirst, wk.from(), listed.record, failed);
    if (failed != 0) return false;
    listed.type = listed.record.type;
    listed.df = listed.record.dfProduct;
    work.partitionCells = listed.record.partProduct;
    work.regressionStatus = listed.record.regressionStatus;
    if (popts.partfl != 0) {
      // The partition cell of each cell: its group point crossed with its occasion point.
      const int32_t parts = listed.record.occasionPoints;
      for (int32_t k = 1; k <= K; ++k)
        for (int32_t t = 1; t <= T; ++t) {
          // With 3 occasion points, group point 2 and occasion point 1 give (2 - 1) * 3 + 1 = 4.
          // An index below 1 on either side puts the cell outside the partition, as 0.
          const int32_t g = wk.gidx[ix(k - 1)], o = wk.oidx[ix(t - 1)];
          part[ix(t + std::int64_t{k - 1} * T)] = g < 1 || o < 1 ? 0 : (g - 1) * parts + o;
        }
      work.partitionCells = listed.record.groupPoints * listed.record.occasionPoints;
    }
    return true;
  }

  // Within the parts of a partition: the partition, then the main part read
  // in each of its parts, which must agree.
  bool ReadWithinParts() {
    const std::size_t open = comparison.find('(');
    std::vector<int32_t> cellMap(ix(cells), 0);
    int32_t parts = 0;
    if (!ReadPartition(comparison.substr(open), cellMap, parts)) return false;
    int32_t openErr = 0;
    OPENCK(kIntraUnit, " ", "SCRATCH", "UNFORMATTED", 0, openErr);
    if (openErr != 0) return false;
    auto& scratch = fio::units()[kIntraUnit];
    // The order of the two records matters: each pass of ReadParts rewinds and reads only the
    // first, which leaves the unit in front of the saved mask for the read after it.
    scratch.rewind();
    scratch.writeUnformatted({std::span<const int32_t>(cellMap)});
    scratch.writeUnformatted({std::span<const int32_t>(mask, ix(cells))});
    // A part adds at most K - 1 group columns and T - 1 occasion columns: 4 groups and 3 parts
    // need room for 3 * 3 + 1 = 10.
    wk.allocate(K, T, std::max((K - 1) * parts + 1, 2), std::max({(T - 1) * parts + 1, 2, K}));
    int32_t m = 0;
    if (!expand(comparison.substr(0, open), frmbuf, m)) return false;
    // PARTITION is off while the parts are read. It is set again at the end of this method, and on
    // an early return by Exit in ZepFor.
    popts.partfl = 0;
    int32_t ncgrp = 0, ncocc = 0;
    // The result is held and tested only after the mask is back: ReadParts overwrites the mask for
    // each part, and later lines may still use it.
    const bool agreed = ReadParts(scratch, m, parts, ncgrp, ncocc);
    // The condition mask as it was, whatever happened.
    scratch.readUnformatted({std::span<int32_t>(mask, ix(cells))});
    if (!agreed) return false;
    cmpst.ncgrp = ncgrp;
    cmpst.ncocc = ncocc;
    // Parts giving two distinct group columns and one shared occasion column, with 1 degree of
    // freedom each, make 2 * 1 = 2 and pass. If both sides gain a column, 2 * 2 = 4 exceeds the 2
    // degrees of freedom and the comparison is refused.
    if (std::int64_t{ncgrp} * ncocc != listed.df) {
      LogError({kMessageStart, Tr({" *** ERREUR. La comparaison intra n'est pas de type PRODUIT",
                                   " *** ERROR. The within comparison is not the PRODUCT type."}),
                Tr({" ce qui n'est pas autoris\xe9 actuellement.", " This is currently unauthorized."})});
      return false;
    }
    // The columns come from separate readings, so each side with more than one is brought to a
    // common norm.
    if (ncgrp > 1) NrmCol(wk.G.data(), K, ncgrp, ag.data() + 1);
    if (ncocc > 1) NrmCol(wk.O.data(), T, ncocc, tarvo::at.data() + 1);
    for (std::int64_t c = 0; c < cells; ++c) part[ix(c + 1)] = cellMap[ix(c)];
    popts.partfl = partition;
    return true;
  }

  // The partition (from "(") into the cell map, read to its end, and its kind.
  bool ReadPartition(const std::string& text, std::vector<int32_t>& cellMap, int32_t& parts) {
    std::string expanded;
    int32_t n = 0, failed = 0;
    if (!expand(text, expanded, n)) return false;
    // The text begins with "(", so reading starts at its second character.
    int32_t position = 2, next = 0;
    RDPRTN(expanded, n, position, next, mask, cellMap.data(), parts, allCells, failed);
    if (failed != 0) return false;
    if (position <= n) {
      // Shows up to 25 characters on either side of the stop. The extract starts after two blanks,
      // and the blanks before "$" are counted to put it right under the character at position.
      const int32_t a = std::max(1, position - 25), b = std::min(n, position + 25);
      LogError({kMessageStart, Tr({" *** ERREUR dans la comparaison:", " *** ERROR in comparison:"}),
                "  " + expanded.substr(ix(a - 1), ix(b - a + 1)), " " + std::string(ix(position - a + 1), ' ') + "$",
                Tr({" Caract\xe8re ill\xe9gal en fin de formule.", " Illegal character at end of formula."})});
      return false;
    }
    // A weighting of 1 takes vec1 on that side; any other value takes the group or occasion
    // weights.
    const double* gw = (runst.gpond == 1 ? vec1.data() : ag.data()) + 1;
    const double* ow = (runst.opond == 1 ? vec1.data() : tarvo::at.data()) + 1;
    PartShape shape;
    std::vector<double> weights(ix(parts), 0.0);
    std::vector<int32_t> u(ix(K)), pv(ix(T));
    CLSPRT(cellMap.data(), parts, K, T, gw, ow, shape, weights.data(), u.data(), pv.data());
    // Types 3 and 4 are both reported as within groups and occasions.
    listed.intra = std::min(shape.type, 3);
    return true;
  }

  // The main part (frmbuf, m characters) in each part of the cell map kept
  // on the scratch unit; the columns that repeat earlier ones are not kept.
  bool ReadParts(fio::Unit& scratch, int32_t m, int32_t parts, int32_t& ncgrp, int32_t& ncocc) {
    std::vector<int32_t> held(ix(cells));
    std::int32_t firstType = 0, firstOrder = 0, firstParts = 0;
    for (int32_t p = 1; p <= parts; ++p) {
      scratch.rewind();
      scratch.readUnformatted({std::span<int32_t>(held)});
      // Narrows the mask to the cells of part p. Cells with 0 in the map belong to no part and
      // enter no pass.
      for (std::int64_t c = 0; c < cells; ++c) mask[c] = held[ix(c)] == p ? 1 : 0;
      FormulaRecord record;
      int32_t fail = 0;
      // Starts after the columns kept so far, so the columns of a pass that were not kept are
      // overwritten by the next one.
      const FormulaColumns columns = wk.from(ncgrp, ncocc);
      const double* G = columns.gcoef;
      const double* O = columns.ocoef;
      RDFORM(frmbuf, m, allSet(mask, cells) ? 1 : 0, mask, dirst, columns, record, fail);
      if (fail != 0) return false;
      if (record.type == 4) {
        LogError({kMessageStart, Tr({" *** ERREUR. Une des composantes intra n'est pas de type PRODUIT.",
                                     " *** ERROR. One of the within components is not the PRODUCT type."})});
        return false;
      }
      // The parts are compared on three things: the type, the interaction order, and whether the
      // term has one part or several. The first part sets the values and its record is the one
      // described later.
      const int32_t order = record.multiPartTerms, partsKind = record.partProduct > 1 ? 2 : 1;
      if (p == 1) {
        firstType = record.type;
        firstOrder = order;
        firstParts = partsKind;
        listed.record = record;
      } else if (record.type != firstType || order != firstOrder || partsKind != firstParts) {
        LogError({kMessageStart,
                  Tr({" *** ERREUR. Les composantes intra ne sont pas homog\xe8nes.", " *** ERROR. The within components are not homogeneous."}),
                  Tr({" Elles sont soit de types differents,", " Either they are of different types,"}),
                  Tr({" soit de m\xeame type mais:", " or of the same type but:"}),
                  Tr({"      d'ordre d'interaction diff\xe9rents,", "    the interaction orders differ,"}),
                  Tr({"      ou encore une des composantes se r\xe9" "duit \xe0 1 partie mais pas les autres.",
                      "    or one of the components has only 1 part while others have more."})});
        return false;
      }
      // cmpst holds the column counts of the part just read. The first part is kept on both sides;
      // a later one only where ColDis returns 0 against the columns already held. With a single
      // group or occasion the first part's column serves for all.
      const bool keepG = p == 1 || (K > 1 && ColDis(G, wk.G.data(), K, cmpst.ncgrp, ncgrp, zeptol) == 0);
      const bool keepO = p == 1 || (T > 1 && ColDis(O, wk.O.data(), T, cmpst.ncocc, ncocc, zeptol) == 0);
      if (keepG) ncgrp += cmpst.ncgrp;
      if (keepO) ncocc += cmpst.ncocc;
      // Added for each part, even when neither side kept new columns; ReadWithinParts checks the
      // total against the columns.
      listed.df += record.dfProduct;
    }
    listed.type = firstType;
    return true;
  }

  // The columns into v and w.
  void Store() {
    popts.prodfl = listed.type != 4 ? 1 : 0;
    // The general type has one occasion column per group, so w takes K columns instead of the
    // count in cmpst.
    cmpst.nwcols = listed.type == 4 ? K : cmpst.ncocc;
    AllocateArray(v, std::int64_t{K} * cmpst.ncgrp, 0.0, "ZepDir");
    AllocateArray(w, std::int64_t{T} * cmpst.nwcols, 0.0, "ZepDir");
    // v and w count from 1, so the copy leaves their entry 0 alone.
    std::copy(wk.G.begin(), wk.G.begin() + std::int64_t{K} * cmpst.ncgrp, v.begin() + 1);
    std::copy(wk.O.begin(), wk.O.begin() + std::int64_t{T} * cmpst.nwcols, w.begin() + 1);
  }

  // The comparison on the listing and in work; false without a degree of freedom.
  bool Describe() {
    describe(listed);
    work.type = listed.type;
    work.regressionKind = listed.record.regressionKind;
    work.regressionDegree = listed.record.degree;
    work.df = listed.df;
    if (listed.intra != 0) work.partitionCells = work.regressionStatus = 0;
    // The description is already on the listing when a comparison without a degree of freedom is
    // refused.
    if (listed.df < 1) return false;
    if ((listed.intra == 1 || listed.intra == 3) && cmpst.ncocc > 1 && listed.type != 1) warningBox();
    return true;
  }
};

}  // namespace

// Until a new text is given, a line with an empty comparison or a lone "/" is then an error.
void ResetFormulaReuse() { reuse = Reuse{}; }

// The size and the sign of kind are read apart: -2 gives both the cumulative and the residual
// label. An intercept takes precedence over proportionality, and the result is blank-filled to at
// least 36 characters.
std::string RegressionLabel(int32_t intercept, int32_t proportional, int32_t kind) {
  const bool fr = engineLanguage == EngineLanguage::French;
  std::string label;
  if (intercept != 0)
    label += fr ? "(ordonn\xe9" "e \xe0 l'origine) " : "(intercept) ";
  else if (proportional != 0)
    label += fr ? "(proportionnalit\xe9) " : "(proportionality)  ";
  if (std::abs(kind) == 2) label += fr ? "(cumulatif) " : "(cumulative)";
  if (kind < 0) label += fr ? "(r\xe9siduelle)" : "(residual)  ";
  // Every label asked is shown, even past the field.
  label.resize(std::max<std::size_t>(label.size(), 36), ' ');
  return label;
}

// Scales each column to norm 1, the squared norm s being the sum of c² / weight, then all of them
// by the square root of the harmonic mean of the s values. For s of 2 and 4 the common squared
// norm is 2 / 0.75 = 2.67. Each column needs a nonzero coefficient on a row of nonzero weight, or
// s is 0 and the division breaks down.
void NrmCol(double* columns, int32_t n, int32_t k, const double* weights) {
  double inverseSum = 0.0;
  for (int32_t j = 0; j < k; ++j) {
    double* c = columns + ix(std::int64_t{j} * n);
    double s = 0.0;
    // A row of weight 0 stays out of the norm.
    for (int32_t i = 0; i < n; ++i)
      if (weights[i] != 0.0) s += c[i] * c[i] / weights[i];
    const double scale = 1.0 / std::sqrt(s);
    for (int32_t i = 0; i < n; ++i) c[i] *= scale;
    inverseSum += 1.0 / s;
  }
  const double common = std::sqrt(k / inverseSum);
  for (std::int64_t x = 0; x < std::int64_t{k} * n; ++x) columns[x] *= common;
}

void FRMEXP(std::string_view text, int32_t length, const std::array<std::string, 2>& marks,
            std::string_view separators, int32_t underscoreStems, int32_t commaStems, std::string& out,
            int32_t capacity, int32_t& outLength, int32_t& fail) {
  // Expands loops over numbered terms: "A1__4" becomes "A1_A2_A3_A4" and "A1,,3" becomes
  // "A1,A2,A3". fail stays 1 until the very end, so an early return counts as a failure and leaves
  // out unchanged.
  fail = 1;
  outLength = 0;
  capacity = std::min(capacity, kParagraphCapacity);
  const bool fr = engineLanguage == EngineLanguage::French;
  if (length > capacity) {
    LogError({kMessageStart, Tr({" *** ERREUR. Zone tampon trop petite pour pouvoir copier",
                                 " *** ERROR. Buffer is too small for a comparison formula"}),
              Tr({" une formule de comparaison.", " to be copied."})});
    return;
  }
  // INUM is given only positions and reads the shared paragraph text, so the formula is copied
  // there, counted from 1. What that text held before is lost.
  for (int32_t i = 1; i <= length; ++i) partxt[ix(i)] = text[ix(i - 1)];
  parlen = length;
  const auto working = [&](int32_t from) {
    return " " + std::string(&partxt[ix(from)], ix(std::max(0, std::min(length - from + 1, kShownText))));
  };
  const auto loopError = [&](const Bilingual& what, int32_t from) {
    LogError({kMessageStart, fr ? " *** ERREUR dans une boucle dans une formule de comparaison."
                                : " *** ERROR while processing loop in a comparison formula.",
              Tr(what), working(from)});
  };
  constexpr Bilingual kNoLetterBefore{" Absence de LETTRE devant un num\xe9ro de modalit\xe9:",
                                      " Missing LETTER before modality index:"};
  constexpr Bilingual kTooLong{" La formule developp\xe9" "e est TROP GRANDE.", " Expanded formula is TOO LONG."};
  const std::string_view whole(&partxt[1], ix(length));
  std::string result;
  int32_t pos = 1;
  for (;;) {
    const std::string_view rest = whole.substr(ix(pos - 1));
    const std::size_t u = rest.find(marks[0]), c = rest.find(marks[1]);
    if (u == std::string_view::npos && c == std::string_view::npos) {
      result += rest;
      break;
    }
    // The leftmost mark is expanded first, whichever kind it is.
    const bool underscore = u != std::string_view::npos && (c == std::string_view::npos || u < c);
    const int32_t mark = pos + static_cast<int32_t>(underscore ? u : c);
    const char joiner = (underscore ? marks[0] : marks[1])[0];
    // Nothing stands between the end of the last loop and this mark, as at the second mark of
    // "A1__3__5", so there is no term to start from.
    if (mark == pos) return loopError({" Le premier terme de la boucle est MANQUANT:", " 1st term of loop is MISSING:"}, 1);
    result += whole.substr(ix(pos - 1), ix(mark - pos));
    int32_t epos = 0, which = 0, first = 0, err = 0;
    // Reads backwards from the mark: for "A1__4" first becomes 1 and epos ends on the "A".
    INUM(mark - 1, 1, -1, "", "", 0, epos, which, first, err);
    if (err != 0) return;
    if (epos < 1)
      return loopError({" La formule ne commence pas par une LETTRE:", " Formula doesn't begin with a LETTER:"}, 1);
    const std::string_view ends = separators.substr(0, ix(underscore ? underscoreStems : commaStems));
    // Goes back to the nearest separator, so "A.B2__4" repeats only "B". In a ",," loop "_" is no
    // separator and stays in the stem: "A1_B1,,3" gives "A1_B1,A1_B2,A1_B3".
    int32_t stem = epos;
    while (stem >= 1 && ends.find(partxt[ix(stem)]) == std::string_view::npos) --stem;
    ++stem;  // first character after the separator
    if (stem > epos) return loopError(kNoLetterBefore, stem);
    const int32_t stemFrom = stem;
    // A sign belongs to the first term only: "-A1__3" becomes "-A1_A2_A3".
    if (partxt[ix(stem)] == '-') ++stem;
    // Four characters are the least that can hold a three-letter prefix word and a letter after
    // it. The prefix is not repeated either.
    if (epos - stem + 1 >= 4) {
      std::string code;
      for (int32_t i = 0; i < 3; ++i) code += static_cast<char>(UPCHAR(partxt[ix(stem + i)]));
      for (int32_t k = 0; k < kPrefixWords; ++k) {
        if (code != PrefixWord(k)) continue;
        stem += 3;
        // The last two prefix words may carry a number, which is skipped with them.
        if (k >= kPrefixWords - 2)
          while (stem <= epos && partxt[ix(stem)] >= '0' && partxt[ix(stem)] <= '9') ++stem;
        break;
      }
    }
    if (stem > epos) return loopError(kNoLetterBefore, stemFrom);
    const std::string stemText(&partxt[ix(stem)], ix(epos - stem + 1));
    int32_t last = 0, after = 0;
    INUM(mark + 2, length, 1, "", "", 0, after, which, last, err);
    if (err != 0) return;
    int32_t step = last < first ? -1 : 1;
    if (after < length && partxt[ix(after)] == ':') {
      int32_t given = 0;
      INUM(after + 1, length, 1, "", "", 0, after, which, given, err);
      if (err != 0) return;
      if (given == 0) return loopError({" Le pas de la boucle est NUL:", " Loop increment is ZERO:"}, stemFrom);
      // The sign given for the step is ignored and the bounds set the direction: "A7__1:2" goes on
      // to A5, A3 and A1.
      step = std::abs(given) * (last < first ? -1 : 1);
    }
    // The first term is already copied, so only the later ones are counted. The division cuts off:
    // "A1__6:2" gives 5 / 2 = 2 more terms, A3 and A5. Equal bounds give none. The 64-bit
    // difference cannot overflow.
    const std::int64_t count = (std::int64_t{last} - first) / step;
    for (std::int64_t n = 1; n <= count; ++n) {
      std::array<char, 12> digits{};
      int32_t size = 0;
      ITOTXT(static_cast<int32_t>(first + n * step), digits, size);
      result += joiner;
      result += stemText;
      result.append(digits.data(), ix(size));
      // Tested after each term, so a very long range stops as soon as the capacity is passed.
      if (static_cast<int32_t>(result.size()) > capacity) return loopError(kTooLong, stemFrom);
    }
    pos = after;
    // The text still to be copied counts too, so a formula that cannot fit is refused before its
    // next loop is expanded.
    if (static_cast<int32_t>(result.size()) + (length - pos + 1) > capacity) return loopError(kTooLong, stemFrom);
    if (pos > length) break;
  }
  outLength = static_cast<int32_t>(result.size());
  out = result;
  out.resize(ix(capacity), ' ');
  fail = 0;
}

void ZepFor(int32_t line, int32_t length, FormulaWork& work, int32_t& err) {
  work = FormulaWork{};
  err = 1;
  // Built before the first step that can return, so it holds PARTITION as the caller set it.
  Exit exit{popts.partfl, err};
  // Lines count from 1, and a negative length is taken as an empty line.
  FormulaLine formula(runst.frmtab[ix(line - 1)].substr(0, ix(std::max(length, 0))), exit.partfl, work);
  if (!formula.ReadWeighting() || !formula.SplitComparison() || !formula.ReadCondition()) return;
  formula.RewriteCanonical();
  if (!(formula.Plain() ? formula.ReadPlain() : formula.ReadWithinParts())) return;
  // Storing has to come before describing, which reads the prodfl and column counts set there. If
  // the description then refuses the comparison, err is still 1 and Exit releases the stored
  // columns.
  formula.Store();
  if (formula.Describe()) err = 0;
}

}  // namespace tarvo
