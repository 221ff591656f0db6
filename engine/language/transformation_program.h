// The compiled transformation program: its instruction tables, the
// compilation of one formula into them, its evaluation, and the run of the
// program for one subject.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/language/formula_scanner.h"
#include "engine/language/transformation_names.h"

namespace tarvo {

// Instructions 1 .. capacity (slot 0 unused).
struct TransformationProgram {
  std::int32_t capacity = 0;
  std::int32_t count = 0;  // instructions generated
  // Element values by slot -1 .. 50, slot s at s + 1.
  std::vector<std::array<double, kMostElements + 2>> xtra;
  // Operator records 1 .. nope: code, result slot, first and second operand slots.
  std::vector<std::array<std::array<std::int32_t, 4>, kMostOperators + 1>> adr;
  // Object references 1 .. nvaf: object number, element slot.
  std::vector<std::array<std::array<std::int32_t, 2>, kMostReferences + 1>> adrv;
  std::vector<std::int32_t> nato, nope, nvaf, next1, next2, lcond;
  // For a loop's condition, its variable and its step object: a loop that
  // cannot end is stopped when its condition is tested.
  std::vector<std::int32_t> loopVariable, loopStep;
};
extern TransformationProgram trprog;

// The problem has a TRANSFORMATIONS paragraph.
extern std::int32_t trflag;

// The tables for capacity + 10 instructions; false when they cannot be had.
bool AllocateTransformationProgram(std::int32_t capacity);
void FreeTransformationProgram();

// Instructions a paragraph can need: 1 for each "IF(", 5 for each "DO_" and
// 2 for each "=" whose first character is not quoted.
std::int32_t GmpTcn(std::string_view text, std::span<const std::int32_t> marks);

// Compiles the formula text (ending with the end sign) into instruction i.
void FORCMP(std::string_view text, std::span<const std::int32_t> marks, char endSign, const CompilerNames& names,
            std::int32_t i, std::int32_t& err);

// Runs the program for one subject; errors is the run's error count.
void GmpTrx(std::span<double> values, std::int32_t lastob, std::int32_t subject, std::int32_t& errors);

}  // namespace tarvo
