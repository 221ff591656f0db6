// One line of the formula table turned into a comparison ready for analysis:
// its weighting prefix, comparison and condition, the loops expanded, the
// coefficients v and w, and its description on the listing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analyses/analysis_stage.h"

namespace tarvo {

// Formula line (1 .. 100 of runst.frmtab) of length characters. work
// receives what the analysis of the comparison needs; err = 1: the
// comparison failed (reported). With PARTITION, or for a comparison within
// the parts of a partition, `part` receives the cell map.
void ZepFor(std::int32_t line, std::int32_t length, FormulaWork& work, std::int32_t& err);

// The comparison and the condition that a later line may repeat; forgotten
// at the start of each problem's analysis stage.
void ResetFormulaReuse();

// The loops of text (length characters) expanded into out, at most capacity
// characters: a stem and its number followed by a mark and a last number
// ("G1__3", "G1,,3:2"). separators: the characters that end a stem, the
// first `underscoreStems` of them for marks[0], `commaStems` for marks[1].
// fail = 1 when the text cannot be expanded (reported in the log).
void FRMEXP(std::string_view text, std::int32_t length, const std::array<std::string, 2>& marks,
            std::string_view separators, std::int32_t underscoreStems, std::int32_t commaStems, std::string& out,
            std::int32_t capacity, std::int32_t& outLength, std::int32_t& fail);

// The k columns (n rows) rescaled in place to one weighted square norm, the
// harmonic mean of their norms under the inverse weights.
void NrmCol(double* columns, std::int32_t n, std::int32_t k, const double* weights);

// The labels of a regression's kind on the listing, in a field of 36.
std::string RegressionLabel(std::int32_t intercept, std::int32_t proportional, std::int32_t kind);

// The expanded formula the readers are given (1024 characters).
extern std::string frmbuf;
inline constexpr std::int32_t kFormulaBuffer = 1024;

}  // namespace tarvo
