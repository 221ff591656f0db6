/*
 * Turns error numbers and system errno values into RuntimeError exceptions. RaiseSystemError picks
 * the number and takes the finer cause from CauseOfSystemError, then throws through Raise; the
 * exception's constructor builds the message with ErrorText. Callers must hand over errno before
 * another system call changes it.
 */
#include "app/platform/runtime/runtime_error.h"

#include <sys/stat.h>

#include <cerrno>

namespace vb {

std::string ErrorText(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 380: return "Invalid property value";
    case 480: return "Can't create AutoRedraw image";
    default: return "Application-defined or object-defined error";
  }
}

// The detail follows the fixed text: 53 with "a.txt" reads "File not found: a.txt"; an empty
// detail adds no colon.
RuntimeError::RuntimeError(int number, const std::string& detail, FileCause cause)
    : std::runtime_error(ErrorText(number) + (detail.empty() ? "" : ": " + detail)),
      number_(number),
      cause_(cause) {}

void Raise(int number, const std::string& detail, FileCause cause) { throw RuntimeError(number, detail, cause); }

namespace {

bool FolderExists(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A bare name lies in the current folder, taken as existing.
  if (slash == std::string::npos) return true;
  // For "/a.txt" the slash is at 0 and cutting there would leave nothing, hence "/".
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FileCause CauseOfSystemError(int systemError) {
  switch (systemError) {
    case ENOENT:
    case ENOTDIR: return FileCause::NotFound;
    case EACCES:
    case EPERM: return FileCause::PermissionDenied;
    case EROFS: return FileCause::ReadOnly;
    case ENOSPC:
    case EDQUOT: return FileCause::DiskFull;
    case ELOOP: return FileCause::Link;
    default: return FileCause::Unknown;
  }
}

// Never returns: each branch ends in Raise, which throws, so the cases need no break.
void RaiseSystemError(int systemError, const std::string& path, bool reading) {
  const FileCause cause = CauseOfSystemError(systemError);
  switch (systemError) {
    case ENOENT:
    // ENOENT does not say which part is missing. Reading "/data/a.txt" gives FileNotFound if
    // "/data" is a folder, otherwise PathNotFound; writing always gives PathNotFound.
    case ENOTDIR: Raise(reading && FolderExists(path) ? err::FileNotFound : err::PathNotFound, path, cause);
    case EACCES:
    case EPERM:
    // A read-only file system shares its number with a refused permission; only the cause tells
    // them apart.
    case EROFS: Raise(err::PermissionDenied, path, cause);
    case ENOSPC:
    case EDQUOT: Raise(err::DiskFull, path, cause);
    case EMFILE:
    // No cause is passed here, as CauseOfSystemError knows none for these values.
    case ENFILE: Raise(err::TooManyFiles, path);
    case EIO: Raise(err::DeviceIO, path);
    case ELOOP: Raise(err::PathFileAccess, path + " is a link", cause);
    default: Raise(err::PathFileAccess, path);
  }
}

}  // namespace vb
