// Failures of Fortran-style input and output, reported as one exception type.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvo::fio {

enum class IoErrorKind {
  Format,     // a format text that cannot be parsed, or an item its descriptor cannot edit
  Data,       // an input field that is not a value of the item's type
  EndOfFile,  // a read past the last record
  NotOpen,    // a unit number that has no file
  Open,       // a file that cannot be opened with the status asked
  System,     // the operating system refused a read or a write
};

// What a Fortran program would catch with END=, ERR= or IOSTAT=.
class IoError : public std::runtime_error {
 public:
  IoError(IoErrorKind kind, const std::string& what, int systemError = 0)
      : std::runtime_error(what), kind_(kind), systemError_(systemError) {}
  IoErrorKind kind() const { return kind_; }
  bool endOfFile() const { return kind_ == IoErrorKind::EndOfFile; }
  // The system's error number (errno) behind a System or Open failure; 0 when none.
  int systemError() const { return systemError_; }

 private:
  IoErrorKind kind_;
  int systemError_;
};

}  // namespace tarvo::fio
