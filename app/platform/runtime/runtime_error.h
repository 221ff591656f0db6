// Run-time errors of the program, numbered as the Windows runtime numbers them,
// so that a routine that traps them can report the number it caught.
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

// The platform's text of a run-time error; "Application-defined or object-defined
// error" for a number it does not know.
std::string ErrorText(int number);

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, const std::string& detail = {});
  int number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void Raise(int number, const std::string& detail = {});

}  // namespace vb
