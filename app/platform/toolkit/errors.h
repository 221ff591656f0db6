// Run-time errors raised by the toolkit, with the numbers the windows trap.
#pragma once

#include <stdexcept>
#include <string>

class QObject;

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

// The report of an error that ended an event handler, called inside the catch
// block with the receiver of the event when there is one. The application
// object installs it (error_reports.h says what it shows); every Event calls it.
using UntrappedErrorReport = void (*)(const QObject* receiver);
void SetUntrappedErrorReport(UntrappedErrorReport report);
// Runs the installed report: an error stops at the event handler it arose in,
// so that a failing handler ends only its own event, and no error may cross
// the toolkit's event loop. Without a report installed the error goes to the
// standard error stream.
void ReportUntrappedError(const QObject* receiver = nullptr);

}  // namespace tarvo::tk
