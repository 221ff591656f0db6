// Keyword value lists read into vectors: ;NOMS=A,B,C; ;MANQUANT(X3)=-1;
// ;CODES(X1,X2)=1>3;. A list holds numbers or texts, repeated (3*2.5,
// 2*(1>3)), number ranges with a step (1>2:0.25) and ranges of numbered
// names (V1>V3). Every irregularity is one diagnostic block in the log and
// err = 1; a command read to its end is blanked.
#pragma once

#include <cstdint>
#include <span>

#include "engine/language/index_lists.h"
#include "engine/language/keyword_readers.h"

namespace tarvo {

// Element types.
enum ElementType : std::int32_t {
  kRealElement = 1,
  kShortRealElement = 2,
  kIntegerElement = 3,
  kLogicalElement = 4,
  kTextElement = 5,       // and above: texts of the declared length
  kTextInRealElement = 6  // AVECTY only: 8 characters in the bytes of a real
};

// The vectors a reader may fill, each given by its element `lower`; only the
// one of the requested type is written.
struct ValueVectors {
  double* reals = nullptr;
  float* shortReals = nullptr;
  std::int32_t* integers = nullptr;
  std::int32_t* logicals = nullptr;
  char* texts = nullptr;
  std::int32_t textLength = 0;
};

// Every command of keyword in first .. last, each from its start element:
// element lower, or the one its index (an integer, or with indexMode set an
// item read by INDVEY over indexNames) addresses with the stride. firstSet
// and lastSet: the smallest start element and the highest element reached.
void AVECTX(const KeywordEntry& keyword, std::int32_t first, std::int32_t last, std::int32_t type,
            const NameList& indexNames, std::int32_t indexMode, std::int32_t stride, std::int32_t lower,
            std::int32_t upper, std::int32_t& firstSet, std::int32_t& lastSet, std::int32_t& kpos,
            std::int32_t& epos, std::int32_t& err, const ValueVectors& values);

// The first command of keyword in first .. last: its object list into
// indices(0 .. indexCount-1) and its values appended to elements 1 ..
// capacity of the vectors (count of them).
void AVECTY(const KeywordEntry& keyword, std::int32_t first, std::int32_t last, std::int32_t type,
            const NameList& indexNames, std::span<std::int32_t> indices, std::int32_t lower, std::int32_t upper,
            std::int32_t& indexCount, std::int32_t capacity, std::int32_t& count, std::int32_t& kpos,
            std::int32_t& epos, std::int32_t& err, const ValueVectors& values);

}  // namespace tarvo
