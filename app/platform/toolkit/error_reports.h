// The boxes that report the errors no step trapped, in the program's language.
#pragma once

class QObject;

namespace tarvo {
class LibraryError;
}

namespace tarvo::tk {

// An event handler ended by an error it did not trap, called inside the catch
// block: a run-time error is shown with its number and text, a missing library
// as ReportLibraryError shows it; any other fault as an internal error naming
// the window (the receiver's, or else the active one), the step where it
// happened and its description. The program goes on.
void ShowUntrappedError(const QObject* receiver);
// Makes ShowUntrappedError the report of every event's untrapped error.
void InstallErrorReports();

// A library that could not be had, named in a box with the OK button only, in
// the program's language: what a window shows when a missing library ends its step.
void ReportLibraryError(const LibraryError& e);

}  // namespace tarvo::tk
