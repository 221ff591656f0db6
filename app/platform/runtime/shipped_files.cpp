#include "app/platform/runtime/shipped_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/file_replacement.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"

namespace vb {

namespace {

namespace fs = std::filesystem;

// What a copy holds, in 16 hexadecimal digits (FNV-1a, 64 bits): enough to
// tell a copy left as shipped from one the user changed.
std::string Fingerprint(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, h);
  return text;
}

enum class Place { Missing, File, Other };

// What stands at path, links not followed.
Place At(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? Place::File : Place::Other;
  if (errno == ENOENT) return Place::Missing;
  RaiseSystemError(errno, path, true);
}

using Record = std::map<std::string, std::string>;  // file name, fingerprint as shipped

// One line a file: its fingerprint, a blank, its name.
Record ReadRecord(const std::string& file) {
  Record record;
  if (At(file) != Place::File) return record;
  std::istringstream lines(ReadFileBytes(file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 17 && line[16] == ' ') record[line.substr(17)] = line.substr(0, 16);
  }
  return record;
}

std::string RecordText(const Record& record) {
  std::string text;
  for (const auto& [name, fingerprint] : record) text += fingerprint + " " + name + "\r\n";
  return text;
}

std::vector<std::string> ShippedNames(const std::string& shipped) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) names.push_back(it->path().filename().string());
  }
  if (ec) RaiseSystemError(ec.value(), shipped, true);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void CopyShippedFiles(const std::string& shipped, const std::string& copy) {
  std::error_code ec;
  if (!fs::is_directory(shipped, ec)) return;
  if (At(copy) == Place::Missing && ::mkdir(copy.c_str(), 0700) != 0 && errno != EEXIST)
    RaiseSystemError(errno, copy, false);
  struct stat folder;
  // A link put in the folder's place would have the copies written wherever it points.
  if (::lstat(copy.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return;

  const std::string recordFile = JoinPath(copy, kShippedRecord);
  Record record = ReadRecord(recordFile);
  const Record before = record;
  for (const std::string& name : ShippedNames(shipped)) {
    if (name == kShippedRecord) continue;
    const std::string bytes = ReadFileBytes(JoinPath(shipped, name));
    const std::string fingerprint = Fingerprint(bytes);
    const std::string target = JoinPath(copy, name);
    switch (At(target)) {
      case Place::Missing:
        ReplaceFileBytes(target, bytes);
        record[name] = fingerprint;
        break;
      case Place::File: {
        const std::string held = Fingerprint(ReadFileBytes(target));
        const auto earlier = record.find(name);
        const bool asShippedBefore = earlier != record.end() && earlier->second == held;
        if (held != fingerprint && asShippedBefore) ReplaceFileBytes(target, bytes);
        // Otherwise the copy is the user's own: it stays, and so does its line.
        if (held == fingerprint || asShippedBefore) record[name] = fingerprint;
        break;
      }
      case Place::Other:
        break;  // a link or a folder of the user's: neither followed nor replaced
    }
  }
  if (record != before) ReplaceFileBytes(recordFile, RecordText(record));
}

}  // namespace vb
