// The CATEGORIES paragraph: the codes, texts or class bounds of objects and
// the names of their categories, rebuilt into the category storage of the
// object table.
#pragma once

#include <cstdint>

namespace tarvo {

// Reads the paragraph in first .. last (last follows the text removed) into
// vals, noms, lval and lnom; ncat the length of the category storage before
// and after; err = 1 when the paragraph is rejected. A failed allocation of
// the storage stops the run.
void GmpCat(std::int32_t first, std::int32_t& last, std::int32_t& err, std::int32_t& ncat);

}  // namespace tarvo
