// Loading of the numerical and engine libraries at their first call.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvo {

// A library or its routine could not be had. The loader shows nothing: the
// window whose step it ends tells the user, in the user's language (Text).
class LibraryError : public std::runtime_error {
 public:
  enum class Kind { UnknownFolder, NotLoaded, NoRoutine };
  // detail: the loader's reason for NotLoaded (may be empty), the routine's
  // name for NoRoutine.
  LibraryError(Kind kind, const std::string& file, const std::string& detail)
      : std::runtime_error(Text(kind, file, detail, false)), kind_(kind), file_(file), detail_(detail) {}
  const std::string& file() const { return file_; }
  // The message naming the file, in French or in English.
  std::string text(bool french) const { return Text(kind_, file_, detail_, french); }

 private:
  static std::string Text(Kind kind, const std::string& file, const std::string& detail, bool french);
  Kind kind_;
  std::string file_, detail_;
};

// Folder of the running program, with no trailing separator; empty when the
// system does not say (never the current folder).
std::string ProgramFolder();

// Folder that the libraries load from: the program's folder, or the folder set
// here for a process that is not the installed program (a test runner beside
// the build's program); empty restores the program's folder.
std::string LibraryFolder();
void SetLibraryFolder(const std::string& folder);

// One shared library and its one exported routine. The library is opened by
// absolute path at the first call of routine() and stays loaded, so the state
// that the library keeps between calls survives.
class Library {
 public:
  Library(std::string fileName, std::string symbol, std::string folder = {});
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() = default;  // never unloaded: libraries keep state for the whole run

  // Inline once resolved: the distribution routines call a library at every
  // point of a curve.
  template <class Fn>
  Fn* routine() {
    return reinterpret_cast<Fn*>(routine_ ? routine_ : resolve());
  }

  std::string path() const;
  bool loaded() const { return handle_ != nullptr; }
  int loadCount() const { return loadCount_; }

 private:
  void* resolve();

  std::string fileName_;
  std::string symbol_;
  std::string folder_;
  void* handle_ = nullptr;
  void* routine_ = nullptr;
  int loadCount_ = 0;
};

}  // namespace tarvo
