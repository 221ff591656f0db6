// The pass over the subjects kept by the data stage that forms the groups
// of the design and their statistics, and writes each subject with its group
// to scratch unit 2.
#pragma once

#include <cstdint>

namespace tarvo {

// room: most groups (64 bits: it comes from the crossing of the G factors);
// lo, hi: the ngfac1 smallest and largest G-factor values; nval: values of
// the object list after the G factors; hasG: the design has G factors.
// partial, missing, error: outputs.
void ZepStX(std::int64_t room, const double* lo, const double* hi, std::int32_t nval, std::int32_t hasG,
            std::int32_t covuni, std::int32_t& partial, std::int32_t& missing, std::int32_t& error);

}  // namespace tarvo
