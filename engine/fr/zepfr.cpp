// The French build of the engine.
#include <cstdint>

#include "engine/analyses/analysis_stage.h"
#include "engine/language/engine_export.h"

// Makes the French engine callable from C through two exported functions: ZEPfr hands its
// arguments to ExportedRun with the French language and the stage from ZepStage, and
// ZEPfr_follower sets the global follower, so it must be called before the run it is meant for.
extern "C" __attribute__((visibility("default"))) int ZEPfr(const char* commands, const char* listing,
                                                             const char* log, std::int32_t* status,
                                                             std::int32_t commandsLength,
                                                             std::int32_t listingLength, std::int32_t logLength) {
  return tarvo::ExportedRun(tarvo::EngineLanguage::French, tarvo::ZepStage(), commands, listing, log, status, commandsLength,
                            listingLength, logLength);
}

// The follower of the runs to come (run_follower.h), until another is given.
extern "C" __attribute__((visibility("default"))) void ZEPfr_follower(tarvo::RunFollowerRoutine* follower,
                                                                      void* context) {
  // Routine and context are replaced together, so a new routine is not left paired with the
  // context given for the previous one.
  tarvo::runFollower = {follower, context};
}
