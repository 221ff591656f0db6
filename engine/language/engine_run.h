// One run of a command program: the entry shared by both builds, the problem
// loop and the end of both stages.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/language/analysis_stage.h"
#include "engine/language/settings.h"

namespace tarvo {

// Runs the command file, writing the listing and the log; status 0 when the
// run came to its end, 1 when it could not start or was stopped,
// kRunStoppedByFollower when its follower stopped it (run_follower.h), and minus
// the system's error number (errno) when a write of the run was refused (a
// full disk ...), its files then cut short. Nothing stays open afterwards.
// stage may be null (no analysis stage).
void RunEngine(EngineLanguage language, std::string_view commandFile, std::string_view listingFile,
               std::string_view logFile, std::int32_t& status, AnalysisStage* stage);

// The date in columns 8 to 15 of the run title, as dd/mm/yy.
void DATTIT();

// End of the data stage and of the analysis stage.
void GmpFin();
void ZepFin(std::initializer_list<std::int32_t> units);

// Where the date and the time come from; tests give their own.
struct ClockReading {
  std::int32_t day, month, year;  // of the calendar
  double seconds;                 // of a steady clock
};
using ClockSource = ClockReading (*)();
ClockReading SystemClock();
extern ClockSource engineClock;

}  // namespace tarvo
