// The report of a failure caught in an event handler that no rule lets pass
// in silence: called inside a catch block.
#pragma once

#include <exception>

// A run-time error in its box (AfficheErreurExecution); any other failure as
// an internal error with its description.
void SignaleErreurCapturee();

// The number of a run-time error that a trap caught; for another failure,
// the run-time error it stands for.
int NumeroErreur(const std::exception& e);
