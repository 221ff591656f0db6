// The compiler of the TRANSFORMATIONS paragraph: its statements become the
// instructions of the transformation program.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/language/object_table.h"

namespace tarvo {

// Compiles text(1 .. n) with its quote flags into trprog, whose tables are
// allocated. vnom holds names 1 .. lastob; lastob grows by the temporary
// objects created, up to ntot. err = 1 after the first error's message.
void GmpTrf(std::string_view text, std::span<const std::int32_t> marks, char endSign, std::string_view rangeSign,
            std::string_view stepSign, std::span<ObjectName> vnom, std::int32_t lastrs, std::int32_t ntot,
            std::int32_t& lastob, std::int32_t& err);

// The director's TRANSFORMATIONS row. The paragraph's text is first .. last,
// its first position the terminator that replaced the name's end.
// Upper-cases the text but for its text constants; the problem has transformations.
void PrepareTransformations(std::int32_t first, std::int32_t last);
// Allocates the tables and compiles; result as the director's, err = 1
// after a compile error.
void CompileTransformations(std::int32_t first, std::int32_t last, std::int32_t& err, std::int32_t& result);

}  // namespace tarvo
