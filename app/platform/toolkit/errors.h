// Run-time errors raised by the toolkit, with the numbers the windows trap.
#pragma once

namespace tarvo::tk {

// Raises run-time error `number` (5 invalid call, 9 subscript, 340 missing
// control-array element, 360 element already loaded, 380 invalid property value).
[[noreturn]] void RaiseError(int number);

// An event handler ended by an error it did not trap: the error is shown in a
// message box with its number and text, and the program goes on. Event
// handlers are where an error stops, as in the Windows runtime, and no error
// may cross the toolkit's event loop.
void ReportUntrappedError();

}  // namespace tarvo::tk
