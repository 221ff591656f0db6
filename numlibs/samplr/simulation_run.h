// One run of the sampling simulator, between its three files.
#pragma once

#include <cstdint>
#include <string>

#include "numlibs/samplr/random_deviates.h"

namespace tarvo::samplr {

// ierr values of a run besides 0 and the Student-quantile search's 1, 2, -1, -2.
enum : std::int32_t {
  kNoStorage = 1,          // working storage could not be obtained
  kUnreadableParameters = 3,  // the parameter file is missing, ends early or holds no number where one is due
  kUnwritableResults = 4,  // the listing or the coordinates file cannot be opened or written
  kStopped = 5,            // the follower asked the run to stop: no coordinates, the listing says so
};

// What the program may hand the library to follow its runs (samplr_follower):
// asked with the share of the draws done, it returns nonzero to stop the run.
using FollowerRoutine = std::int32_t(double share, void* context);
struct Follower {
  FollowerRoutine* routine = nullptr;
  void* context = nullptr;
};

// What lasts from one run to the next while the library stays loaded.
struct SimulatorState {
  DeviateState generators;
  std::int32_t seed = -317843;
  std::int32_t populations = 1;
  Parent parents[2];
  std::int32_t statistic = 1;
  bool givenNull = false;
  double realParameter = 0.9;  // null value (statistic 3) or confidence level (4, 5)
  std::int32_t sizes[2] = {0, 0};
  std::int32_t draws = 0;
  float reference = 0.0f;
  Follower follower;
};

// Reads the parameter file, simulates and writes the listing and the
// coordinates file; returns ierr. A run that its follower stops leaves the
// state as it was before it, but for the generators, which went on.
std::int32_t RunSimulation(SimulatorState& state, const std::string& parameterFile, const std::string& listingFile,
                           const std::string& coordinatesFile);

}  // namespace tarvo::samplr
