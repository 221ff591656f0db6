// The listing of how the design was understood: objects as variables and
// occasions, the structure of occasions and groups, the totals, and the
// groups observed at each occasion.
#pragma once

#include <cstdint>

namespace tarvo {

// gsymb, osymb: the factors' symbols, 1-based; complete: every group has
// values at every occasion.
void ZepInt(std::int32_t unit, std::int32_t paginate, const char* gsymb, const char* osymb, std::int32_t covuni,
            std::int32_t complete);

}  // namespace tarvo
