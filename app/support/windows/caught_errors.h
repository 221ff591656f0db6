// The report of a failure caught in an event handler that no rule lets pass
// in silence: called inside a catch block.
#pragma once

// A run-time error in its box (AfficheErreurExecution); any other failure as
// an internal error with its description.
void SignaleErreurCapturee();
