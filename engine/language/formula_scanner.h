// The formula scanner of the transformation language: the operator table,
// the element classes and their syntax check, numbers, and the messages of
// a formula that cannot be read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/language/settings.h"
#include "engine/language/transformation_names.h"

namespace tarvo {

inline constexpr std::int32_t kMostOperators = 25;

enum OperatorForm : std::int32_t { kInfix = -2, kOneArgument = 1, kTwoArguments = 2 };

struct OperatorDefinition {
  std::string_view name;
  std::int32_t precedence;
  OperatorForm form;
  std::int32_t elementClass;
};
// Codes 1 to 56: entry code - 1.
extern const std::array<OperatorDefinition, 56> kOperators;

inline constexpr std::int32_t kNegative = 55;  // a "-" that changes the sign
inline constexpr std::int32_t kIdentity = 56;
inline constexpr std::int32_t kObjectValue = 53;  // "&X"

// The class names printed by the syntax check (classes 1 to 10).
extern const std::array<Bilingual, 10> kElementClasses;

struct FormulaOperator {
  std::int32_t code;
  std::int32_t slot;      // its own element slot
  std::int32_t priority;  // 1000 times the parenthesis depth, plus its precedence
};

// A formula as the scanner leaves it: element values by slot (-1 to 50),
// operators in their written order, references with the element count.
struct ScannedFormula {
  std::array<double, kMostElements + 2> values{};
  std::int32_t operators = 0;
  std::array<FormulaOperator, kMostOperators + 1> op{};
  FormulaReferences refs;
  bool readsObjectByNumber = false;  // "&X" occurs
  double& value(std::int32_t slot) { return values[static_cast<std::size_t>(slot + 1)]; }
};

// Scans text(1 .. n), which must end with the unquoted end sign; marks are
// its quote flags. err = 1 after the message in the log.
void FORLEX(std::string_view text, std::span<const std::int32_t> marks, char endSign, const CompilerNames& names,
            ScannedFormula& formula, std::int32_t& err);

}  // namespace tarvo
