// What the program may hand the engine to follow a run (the export's
// follower entry, ZEPfr_follower or ZEPus_follower): asked before each group
// of paragraphs with the share of the command file read so far (0 to 1), it
// returns nonzero to stop the run there. The listing and the log then end
// with the stop's message, and the run's status is kRunStoppedByFollower.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace tarvo {

using RunFollowerRoutine = std::int32_t(double share, void* context);
struct RunFollower {
  RunFollowerRoutine* routine = nullptr;
  void* context = nullptr;
};

// The follower of the runs to come, until another is given; a null routine
// leaves them unfollowed.
extern RunFollower runFollower;

// The status of a run that its follower stopped (the files hold what was
// written before the stop).
constexpr std::int32_t kRunStoppedByFollower = 2;

// Thrown where the follower stopped the run; the engine's entry catches it.
class RunStoppedByFollower : public std::runtime_error {
 public:
  RunStoppedByFollower() : std::runtime_error("engine run stopped by its follower") {}
};

// From the start of a run: the unit of its command file, open and not yet
// read, against whose size the shares are told.
void FollowRun(std::int32_t commandUnit);

// Asks the follower, when there is one; on a stop, or one heard before,
// throws RunStoppedByFollower (the run's entry then ends the listing and the
// log with the stop's message).
void AskRunFollower();

// Inside a long step (the data pass): asks the follower, so that the program
// keeps answering; a stop ends the run here when mayStop, and otherwise (a
// file half written) at the next AskRunFollower.
void TellRunFollower(bool mayStop);

}  // namespace tarvo
