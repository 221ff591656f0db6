// The results of the data stage and of its steps, shared with the analysis
// stage.
#pragma once

#include <cstdint>

namespace tarvo {

enum StageResult : std::int32_t {
  kStageGoOn = 0,
  kStageStop = 1,           // the STOP paragraph
  kStageEnd = -1,           // errors, or the end of the command file
  kStageNoMemory = -2,      // an allocation of the director failed
  kStageNoObjectRoom = -3,  // the object table could not grow
};

}  // namespace tarvo
