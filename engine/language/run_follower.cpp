// The follower of an engine run, asked between the groups of paragraphs.
#include "engine/language/run_follower.h"

#include <algorithm>

#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

RunFollower runFollower;

namespace {

std::uint64_t commandSize = 0;
bool stopHeard = false;

// The share of the command file read; 0 when it cannot be told (the command
// unit closed or moved by COMM).
double shareRead() {
  auto& units = fio::units();
  if (commandSize == 0 || !units.isOpen(unit_numbers::kCommandFile)) return 0;
  const std::uint64_t left = std::min(units[unit_numbers::kCommandFile].bytesLeft(), commandSize);
  return 1.0 - static_cast<double>(left) / static_cast<double>(commandSize);
}

[[noreturn]] void stop() {
  stopHeard = false;
  const Bilingual stopped{" *** ARRET demand\xe9 par l'utilisateur : la suite du programme n'a pas \xe9t\xe9 lue.",
                          " *** STOPPED by the user: the rest of the program was not read."};
  ListingMessage({kMessageStart, Tr(stopped)});
  LogError({kMessageStart, Tr(stopped)});
  throw RunStoppedByFollower();
}

bool stopAsked() { return runFollower.routine && runFollower.routine(shareRead(), runFollower.context) != 0; }

}  // namespace

void FollowRun(std::uint64_t commandBytes) {
  commandSize = commandBytes;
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
