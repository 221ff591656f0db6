// The comparison formulas: their grammar, read into part maps and the
// coefficient columns of the comparison, and the conditions that restrict a
// comparison to some cells.
//
// A formula's first `length` characters count. Cell sets and part maps are
// K x T arrays (K = ngroup, T = noccas) stored group by group, 0-based:
// cell (k, t) at (k - 1) * T + t - 1, as lgtx and lres are from element 1.
// The readers write their diagnostics to the log (errors) and to the
// listing and the log (warnings) and read the design tables of the problem.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/analyses/analysis_state.h"

namespace tarvo {

// What a formula is, as RDFORM reads it.
struct FormulaRecord {
  std::int32_t type = 0;            // 1 occasions, 2 groups, 3 both, 4 any other shape
  std::int32_t regressionKind = 0;  // of the last regression term: 0, +-1 one degree, +-2 cumulative
  std::int32_t degree = 0;
  std::int32_t regressionStatus = 0;
  std::int32_t abscissaUsed = 0;
  std::int32_t intercept = 0, proportional = 0;
  std::int32_t dfProduct = 1;
  std::int32_t interaction = 0;
  std::int32_t multiPartTerms = 0;
  std::int32_t groupPoints = 1, occasionPoints = 1;
  std::int32_t partProduct = 1;
};

// Where a reading puts its columns: the comparison's work storage from the
// first free column of each side. gidx (K x 2) and oidx (T x 2): column 1 the
// comparison's point index, column 2 the term's. map: K x T work. gcoef
// (K x capG) and ocoef (T x capO) receive the columns.
struct FormulaColumns {
  std::int32_t capG = 0, capO = 0;
  std::int32_t* gidx = nullptr;
  std::int32_t* oidx = nullptr;
  std::int32_t* map = nullptr;
  double* gcoef = nullptr;
  double* ocoef = nullptr;
};

// One formula into its record and columns. base: the cells the comparison
// may use (baseComplete: all of them). The director gives the equal sizes and
// weights flags and the regression abscissae; cmpst.ncgrp and cmpst.ncocc
// receive the counts of columns. err = 1: the formula is rejected (diagnosed).
void RDFORM(std::string_view formula, std::int32_t length, std::int32_t baseComplete, const std::int32_t* base,
            const DirectorState& director, const FormulaColumns& columns, FormulaRecord& record, std::int32_t& err);

// A partition read from position into map (parts of them); position is left
// on the character that stopped it, next its code (a blank at the end).
void RDPRTN(std::string_view formula, std::int32_t length, std::int32_t& position, std::int32_t& next,
            const std::int32_t* base, std::int32_t* map, std::int32_t& parts, std::int32_t baseComplete,
            std::int32_t& err);

// A condition (its first character the marker) into cells.
void RDCOND(std::string_view condition, std::int32_t length, const std::int32_t* base, std::int32_t* cells,
            std::int32_t& err);

// The words of a term's prefix in the order they are tried, in the build's language.
std::string_view PrefixWord(std::int32_t k);
inline constexpr std::int32_t kPrefixWords = 9;

}  // namespace tarvo
