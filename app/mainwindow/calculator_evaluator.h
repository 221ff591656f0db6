// The calculator's evaluator: one key name applied to the display x and, for
// the binary operations, to the second operand y. No widget here.
#pragma once

#include <string>

// The key names are compared exactly ("Ö" is the square-root key). binary is
// set for the binary operations, error on a failure (the result is then of no
// use); neither is cleared, so the caller clears both before the call. A
// missing library raises tarvo::LibraryError, for the window to name it.
double CalculeOperation(const std::string& name, double x, double y, bool& binary, bool& error);
