// Run-time errors of the program, each under the number that the messages and
// the trapping routines know it by (6 overflow, 11 division by zero, 53 file
// not found ...), so that a routine that traps them can report the number it caught.
#pragma once

#include <stdexcept>
#include <string>

namespace vb {

// The error numbers that the windows and support routines test for.
namespace err {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int Subscript = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int TooManyFiles = 67;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidPropertyValue = 380;
constexpr int Picture = 480;
}  // namespace err

// What a failed file step came from, as the system told it, for the windows
// to name it beside the error's own text.
enum class FileCause { Unknown, DiskFull, ReadOnly, PermissionDenied, NotFound, NotRegularFile, Link };

// The platform's text of a run-time error; "Application-defined or object-defined
// error" for a number it does not know.
std::string ErrorText(int number);

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, const std::string& detail = {}, FileCause cause = FileCause::Unknown);
  int number() const { return number_; }
  FileCause cause() const { return cause_; }

 private:
  int number_;
  FileCause cause_;
};

[[noreturn]] void Raise(int number, const std::string& detail = {}, FileCause cause = FileCause::Unknown);

// The error of a system call on the file at path that failed with
// systemError (errno), with its cause: 53 (reading, in a folder that exists)
// or 76 for a missing file or folder, 61 for a full disk, 70 for a denied
// access or a read-only file system, 67 for too many open files, 75 otherwise
// (a link in the file's place, which is never followed, among them).
[[noreturn]] void RaiseSystemError(int systemError, const std::string& path, bool reading);
// The cause that a system error (errno) names; Unknown for the others.
FileCause CauseOfSystemError(int systemError);

}  // namespace vb
