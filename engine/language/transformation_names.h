// Object names in transformation formulas: the names in use with their
// significant lengths, the lookups of a formula's names, and the temporary
// objects that assignments and loops create.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/language/object_table.h"

namespace tarvo {

inline constexpr std::int32_t kMostElements = 50;
inline constexpr std::int32_t kMostReferences = 25;
inline constexpr std::int32_t kTemporaryObjects = 20;

// The names the compiler sees: vnom(1 .. lastob) with their significant
// lengths; NAMTMP adds the temporary objects up to ntot.
struct CompilerNames {
  std::span<ObjectName> names;     // vnom, numbered from 1
  std::vector<std::int32_t> lengths;  // by object number
  std::int32_t lastrs = 0;
  std::int32_t ntot = 0;
  std::int32_t lastob = 0;
};
// Lengths computed once for objects 1 .. lastob.
CompilerNames StartNames(std::span<ObjectName> names, std::int32_t lastrs, std::int32_t ntot,
                         std::int32_t lastob);

// Stable insertion sort of keys, largest first, carrying numbers along.
void ISRTDN(std::span<std::int32_t> keys, std::span<std::int32_t> numbers);

// Object numbers 1 .. lastob ordered by name length, longest first.
std::vector<std::int32_t> NamesByLength(const CompilerNames& names);

// The references of the formula being compiled, shared with FORLEX.
struct FormulaReferences {
  std::int32_t elements = 0;  // elements in slots so far
  std::int32_t count = 0;
  std::int32_t object[kMostReferences + 1] = {};
  std::int32_t slot[kMostReferences + 1] = {};
};

// A quoted name, compared exactly with the names of its length. Records the
// reference in the next element slot; false after its message in the log.
bool NAMQUO(const CompilerNames& names, std::span<const std::int32_t> order, std::string_view quoted,
            FormulaReferences& refs);
// The longest name that begins text; its length (0 after the message).
std::int32_t NAMPRE(const CompilerNames& names, std::span<const std::int32_t> order, std::string_view text,
                    FormulaReferences& refs);
// The object an assignment or loop names, created as a temporary object
// when unknown; 0 after the message.
std::int32_t NAMTMP(CompilerNames& names, std::string_view text);

// The temporary objects created, five names a record, in the log.
void ReportTemporaryObjects(const CompilerNames& names);

}  // namespace tarvo
