/*
 * Finds a shared library's folder, opens the library and looks up its one routine when that
 * routine is first asked for. The folder given to the constructor wins, then the one set for the
 * process, then that of the running executable. Each step that fails throws a LibraryError whose
 * kind tells which step it was.
 */
#include "app/platform/runtime/library_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <utility>

namespace tarvo {

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length comes from n.
  std::string exe(buffer, static_cast<size_t>(n));
  auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

namespace {
std::string& ChosenLibraryFolder() {
  // Built at first use, so even a static initialiser elsewhere can set the folder.
  static std::string folder;
  return folder;
}
}  // namespace

std::string LibraryFolder() { return ChosenLibraryFolder().empty() ? ProgramFolder() : ChosenLibraryFolder(); }

void SetLibraryFolder(const std::string& folder) { ChosenLibraryFolder() = folder; }

// Static because the constructor calls it for the base class, before kind_, file_ and detail_
// exist.
std::string LibraryError::Text(Kind kind, const std::string& file, const std::string& detail, bool french) {
  switch (kind) {
    case Kind::UnknownFolder:
      return french ? "impossible de charger la bibliothèque " + file + " : le dossier du programme est inconnu"
                    : "cannot load the library " + file + ": the program's folder is unknown";
    case Kind::NotLoaded: {
      const std::string why = detail.empty() ? "" : (french ? " : " : ": ") + detail;
      return (french ? "impossible de charger la bibliothèque " : "cannot load the library ") + file + why;
    }
    case Kind::NoRoutine:
      return french ? "la bibliothèque " + file + " n'a pas de routine " + detail
                    : "the library " + file + " has no routine " + detail;
  }
  return file;
}

Library::Library(std::string fileName, std::string symbol, std::string folder)
    : fileName_(std::move(fileName)), symbol_(std::move(symbol)), folder_(std::move(folder)) {}

std::string Library::path() const {
  return (folder_.empty() ? LibraryFolder() : folder_) + "/" + fileName_;
}

void* Library::resolve() {
  if (routine_) return routine_;
  // Never the current folder, where anyone may have put a library of that name.
  if (folder_.empty() && LibraryFolder().empty())
    throw LibraryError(LibraryError::Kind::UnknownFolder, fileName_, "");
  const std::string file = path();
  // A handle outlives a failed symbol lookup: the next call repeats only the lookup, and
  // loadCount_ does not rise again.
  if (!handle_) {
    // By absolute path only: a bare name would search LD_LIBRARY_PATH and the system.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      throw LibraryError(LibraryError::Kind::NotLoaded, file, why ? why : "");
    }
    ++loadCount_;
  }
  dlerror();
  void* symbol = dlsym(handle_, symbol_.c_str());
  if (!symbol) throw LibraryError(LibraryError::Kind::NoRoutine, file, symbol_);
  // Set only on success; from then on routine() skips this function.
  routine_ = symbol;
  return routine_;
}

}  // namespace tarvo
