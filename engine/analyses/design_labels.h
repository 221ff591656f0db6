// The labels of groups and occasions made from their factors' levels, and the
// check of the missing values of the groups.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/language/object_table.h"

namespace tarvo {

// lab(1 .. nitem) from the symbols sym(1 .. nfac), level counts nlev(1 ..
// nfac) and levels lvl(i, j) at lvl[i + (j - 1) * nitem]; arrays 1-based.
void GrpLab(std::vector<ObjectName>& lab, const char* sym, const std::int32_t* nlev, const std::int32_t* lvl,
            std::int32_t nfac, std::int32_t nitem, char letter);

// The name of the category of G factor f (1 .. ngfac1) for the group
// appearing i-th: its code's entry in the object's category names, the
// position held within the names the table has (blank when it has none).
ObjectName GroupCategory(std::int32_t f, std::int32_t i);

// counts(t, v, i) at counts[t + (v - 1) * noccas + (i - 1) * nmesur], groups
// in order of appearance; gapp and ag 1-based, sorted order. err = 1 when
// the missing values do not have one pattern for all variables.
void MisChk(std::int32_t partial, std::int32_t* counts, const std::int32_t* gapp, const double* ag,
            std::int32_t& err);

}  // namespace tarvo
