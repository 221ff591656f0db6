// Edit descriptors chosen at run time for printing reals.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

// Six characters: "f" or "e", the width in two columns, ".", the decimals in
// two columns, for values up to |x| in a field of w characters; fixed form
// only for at least k + 1 integer digits; |x| <= |y| counts as zero.
std::string EDITFE(std::int32_t w, std::int32_t k, double x, double y);

// The descriptor that prints x in a listing field of w columns with a blank
// before it, so that no value overflows its field or runs into the one before:
// the letter's own Fw.d or Gw.d when that leaves the blank, otherwise one blank
// and w - 1 columns with fewer decimals (significant digits for G), then in
// exponent form with the digits that fit. A field that nothing fits keeps its
// own descriptor.
std::string FittingDescriptor(char letter, double x, std::int32_t w, std::int32_t d);
// x written with that descriptor: w characters.
std::string FittingText(char letter, double x, std::int32_t w, std::int32_t d);
// Descriptors of a row of Gw.d fields after a blank: a value keeps its own
// unless it would touch the one before (no blank between the two), when it
// fits behind a blank as FittingDescriptor has it.
std::vector<std::string> FittingGeneralRow(std::span<const double> values, std::int32_t w, std::int32_t d);
// An integer field at the end of a line: Iw, or wide enough for n behind a blank.
std::string FittingInteger(std::int64_t n, std::int32_t w);

}  // namespace tarvo
