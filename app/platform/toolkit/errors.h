// Run-time errors raised by the toolkit, with the numbers the windows trap.
#pragma once

#include <stdexcept>
#include <string>

class QObject;

namespace tarvo {
class LibraryError;
}

namespace tarvo::tk {

// Raises run-time error `number` (5 invalid call, 9 subscript, 340 missing
// control-array element, 360 element already loaded, 380 invalid property value).
[[noreturn]] void RaiseError(int number);

// A fault of the program inside a step of a window (anything but the run-time
// errors the step traps), thrown nested around the fault with the step's
// place so that its report says where it happened.
class StepFault : public std::runtime_error {
 public:
  explicit StepFault(const std::string& step) : std::runtime_error(step) {}
};

// An event handler ended by an error it did not trap, called inside the catch
// block: a run-time error is shown with its number and text, a missing library
// as ReportLibraryError shows it; any other fault
// as an internal error naming the window (the receiver's, or else the active one),
// the step where it happened and its description, in the program's language.
// The program goes on. An error stops at the event handler it arose in, so
// that a failing handler ends only its own event, and no error may cross the
// toolkit's event loop.
void ReportUntrappedError(const QObject* receiver = nullptr);

// A library that could not be had, named in a box with the OK button only, in
// the program's language: what a window shows when a missing library ends its step.
void ReportLibraryError(const LibraryError& e);

}  // namespace tarvo::tk
