// The follower of an engine run, asked between the groups of paragraphs.
#include "engine/language/run_follower.h"

#include <algorithm>

#include "engine/runtime/units.h"

namespace tarvo {

RunFollower runFollower;

namespace {

std::int32_t commandUnit = 0;
std::uint64_t commandSize = 0;
bool stopHeard = false;

// The share of the command file read; 0 when it cannot be told (the command
// unit closed or moved by COMM).
double shareRead() {
  auto& units = fio::units();
  if (commandSize == 0 || !units.isOpen(commandUnit)) return 0;
  const std::uint64_t left = std::min(units[commandUnit].bytesLeft(), commandSize);
  return 1.0 - static_cast<double>(left) / static_cast<double>(commandSize);
}

[[noreturn]] void stop() {
  stopHeard = false;
  throw RunStoppedByFollower();
}

bool stopAsked() { return runFollower.routine && runFollower.routine(shareRead(), runFollower.context) != 0; }

}  // namespace

void FollowRun(std::int32_t unit) {
  commandUnit = unit;
  commandSize = fio::units()[unit].bytesLeft();
  stopHeard = false;
}

void AskRunFollower() {
  if (stopHeard || stopAsked()) stop();
}

void TellRunFollower(bool mayStop) {
  if (stopHeard || !stopAsked()) return;
  if (mayStop) stop();
  stopHeard = true;
}

}  // namespace tarvo
