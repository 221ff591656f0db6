// How a long computation tells how far it got and learns that it should stop,
// without knowing who shows it: the window that starts the computation passes
// a follower, the computation calls it between its steps.
#pragma once

#include <functional>

// Called with the share done (0 to 1); false asks the computation to stop,
// which then returns at once with no result.
using Avancement = std::function<bool(double share)>;

// True to go on: always without a follower.
inline bool Poursuivre(const Avancement& avancement, double share) { return !avancement || avancement(share); }
