#include "app/support/file_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "app/platform/runtime/file_replacement.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace fs = std::filesystem;

namespace {

std::string Slashed(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Wildcard match of a file name, ignoring ASCII case, so that the patterns of
// the file kinds ("*.ZEP") find names written in either case; bounded by the
// lengths of both texts.
bool Matches(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Equal names, or two spellings of one existing file ("a.txt" and "./a.txt"):
// copying such a pair and then deleting the source would lose the file.
bool SameFile(std::string_view a, std::string_view b) {
  if (vb::SamePath(a, b)) return true;
  std::error_code ec;
  return fs::equivalent(fs::path(std::string(a)), fs::path(std::string(b)), ec) && !ec;
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Copies through a temporary file beside the target, renamed over it at the end,
// so that a failed copy never leaves a half-written target; raises the error
// of the failure.
void CopyReplacing(const std::string& source, const std::string& target) {
  const vb::PathBeside temporary(target);
  std::error_code ec;
  if (!fs::copy_file(source, temporary.path(), ec)) vb::RaiseSystemError(ec.value(), target, false);
  vb::ReplaceWith(temporary.path(), target);
}

}  // namespace

std::string ExtraitDossier(std::string_view path) {
  size_t slash = vb::LastSeparator(path);
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string EnleveExtension(std::string_view path) {
  size_t point = path.rfind('.');
  return point == std::string_view::npos ? std::string() : std::string(path.substr(0, point));
}

std::string ExtraitExtension(std::string_view path) {
  size_t point = path.rfind('.');
  return point == std::string_view::npos ? std::string() : std::string(path.substr(point));
}

std::string DecomposeChemin(std::string_view path, std::string& folder, std::string& extension) {
  size_t last = vb::LastSeparator(path);
  const char separator = last == std::string_view::npos ? '/' : path[last];
  size_t point = path.rfind('.');
  if (point == std::string_view::npos) {
    if (folder.empty() || !vb::IsPathSeparator(folder.back())) folder += separator;
    return {};
  }
  extension = std::string(path.substr(point + 1));
  std::string_view head = path.substr(0, point);
  size_t slash = vb::LastSeparator(head);
  if (slash != std::string_view::npos && slash >= 1) folder = std::string(head.substr(0, slash));
  if (folder.empty() || !vb::IsPathSeparator(folder.back())) folder += separator;
  return std::string(slash == std::string_view::npos ? head : head.substr(slash + 1));
}

std::string EnleveBarreFinale(std::string_view folder) {
  while (!folder.empty() && vb::IsPathSeparator(folder.back())) {
    if (folder.size() >= 2 && folder[folder.size() - 2] == ':') break;  // "C:\" stays a root
    if (folder.size() == 1) break;                                      // so does "/"
    folder.remove_suffix(1);
  }
  return std::string(folder);
}

std::string ChercheFichier(std::string_view path) {
  if (path.empty()) return {};
  std::string slashed = Slashed(path);
  size_t slash = slashed.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slashed.substr(0, slash + 1);
  std::string pattern = slash == std::string::npos ? slashed : slashed.substr(slash + 1);
  if (pattern.empty()) pattern = "*";
  if (pattern.find_first_of("*?") == std::string::npos) {
    return IsRegularFile(slashed) ? pattern : std::string();
  }
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (Matches(pattern, name)) names.push_back(name);
  }
  if (names.empty()) return {};
  return *std::min_element(names.begin(), names.end());  // directory order is arbitrary here
}

bool EstFichierAbsent(std::string_view path) { return path.empty() || ChercheFichier(path).empty(); }

std::string DossierGuide(int langue) {
  try {
    return vb::UsualWorkingFolder() + (langue == 1 ? "GUIDE English" : "GUIDE");
  } catch (const vb::RuntimeError&) {
    return {};  // no working folder, which the start-up has already told the user
  }
}

std::string ChercheDossierExistant(std::string_view folder) {
  if (!folder.empty() && !ChercheFichier(folder).empty()) return std::string(folder);
  const std::string guide = DossierGuide(0);
  if (!guide.empty() && !ChercheFichier(guide + "/").empty()) return guide + "/";
  try {
    return vb::WorkingFolder();
  } catch (const vb::RuntimeError&) {
    return {};
  }
}

bool ChangeDossierCourant(std::string_view folder) {
  std::string target = Slashed(EnleveBarreFinale(folder));
  return !target.empty() && chdir(target.c_str()) == 0;
}

void CopieFichier(std::string_view source, std::string_view target, int16_t deleteSource) {
  if (SameFile(source, target)) return;
  try {
    CopyReplacing(std::string(source), std::string(target));
  } catch (const vb::RuntimeError&) {
    return;  // the target stays as it was, and so does the source
  }
  if (deleteSource) unlink(std::string(source).c_str());
}

void DeplaceFichier(std::string_view source, std::string_view target) {
  if (SameFile(source, target)) return;
  const std::string from(source), to(target);
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  // Across file systems rename cannot work: copy beside the target, rename over it.
  if (errno != EXDEV) return;
  try {
    CopyReplacing(from, to);
  } catch (const vb::RuntimeError&) {
    return;  // the source stays where it was, as after a failed rename
  }
  unlink(from.c_str());
}

int RemplaceFichierEntier(const std::string& path, const std::function<void(const std::string& newPath)>& write) {
  try {
    const vb::PathBeside nouveau(path);
    write(nouveau.path());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nouveau.path(), ec)) return vb::err::PathFileAccess;
    vb::ReplaceWith(nouveau.path(), path);
  } catch (const vb::RuntimeError& e) {
    return e.number();
  } catch (const std::exception&) {
    return vb::err::PathFileAccess;  // a writer's own failure: the old file stays
  }
  return 0;
}

void CopieDeSecours(std::string_view path) {
  const std::string file(path);
  if (!IsRegularFile(file)) return;
  std::string folder = ExtraitDossier(path);
  std::string extension = ExtraitExtension(path.substr(folder.size()));
  std::string backup = folder + UpperCase(MotSecours) + extension;
  if (vb::SamePath(backup, file)) return;
  CopyReplacing(file, backup);
}

void SupprimeFichier(std::string_view path) {
  if (path.empty()) return;
  unlink(std::string(path).c_str());  // files only, never a folder
}
