#include "app/platform/runtime/shipped_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <optional>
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

// The sizes and modification times of a shipped file and of its copy at the
// last start, in nanoseconds: while both stand as they were, the copy's
// standing is what it was, and neither file needs to be read again.
struct Stamp {
  long long shippedSize = 0, shippedTime = 0, copySize = 0, copyTime = 0;
  bool operator==(const Stamp&) const = default;
};
using Stamps = std::map<std::string, Stamp>;  // by file name

// A file changed within this many nanoseconds of a start may change again
// within the same tick of the file system's clock, unseen: no stamp is kept.
constexpr long long kSettling = 2'000'000'000;

long long Nanoseconds(const struct timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }

// Both files' stamp, when both are regular files that have settled.
std::optional<Stamp> StampOf(const std::string& shipped, const std::string& copy, long long now) {
  struct stat a, b;
  if (::lstat(shipped.c_str(), &a) != 0 || ::lstat(copy.c_str(), &b) != 0 || !S_ISREG(a.st_mode) ||
      !S_ISREG(b.st_mode))
    return std::nullopt;
  const Stamp stamp{a.st_size, Nanoseconds(a.st_mtim), b.st_size, Nanoseconds(b.st_mtim)};
  if (now - stamp.shippedTime < kSettling || now - stamp.copyTime < kSettling) return std::nullopt;
  return stamp;
}

// One line a file: the four numbers, a blank, its name.
Stamps ReadStamps(const std::string& file) {
  Stamps stamps;
  if (At(file) != Place::File) return stamps;
  std::istringstream lines(ReadFileBytes(file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    Stamp s;
    std::string name;
    if (fields >> s.shippedSize >> s.shippedTime >> s.copySize >> s.copyTime && fields.get() == ' ' &&
        std::getline(fields, name) && !name.empty())
      stamps[name] = s;
  }
  return stamps;
}

std::string StampsText(const Stamps& stamps) {
  std::string text;
  for (const auto& [name, s] : stamps)
    text += std::to_string(s.shippedSize) + " " + std::to_string(s.shippedTime) + " " + std::to_string(s.copySize) +
            " " + std::to_string(s.copyTime) + " " + name + "\r\n";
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

  const std::string recordFile = JoinPath(copy, kShippedRecord), stampsFile = JoinPath(copy, kShippedStamps);
  Record record = ReadRecord(recordFile);
  const Record before = record;
  const Stamps earlierStamps = ReadStamps(stampsFile);
  Stamps stamps;
  struct timespec clock;
  ::clock_gettime(CLOCK_REALTIME, &clock);
  const long long now = Nanoseconds(clock);
  for (const std::string& name : ShippedNames(shipped)) {
    if (name == kShippedRecord || name == kShippedStamps) continue;
    const std::string source = JoinPath(shipped, name), target = JoinPath(copy, name);
    if (const std::optional<Stamp> stamp = StampOf(source, target, now)) {
      const auto earlier = earlierStamps.find(name);
      if (earlier != earlierStamps.end() && earlier->second == *stamp) {
        stamps[name] = *stamp;
        continue;
      }
    }
    const std::string bytes = ReadFileBytes(source);
    const std::string fingerprint = Fingerprint(bytes);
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
    if (const std::optional<Stamp> stamp = StampOf(source, target, now)) stamps[name] = *stamp;
  }
  if (record != before) ReplaceFileBytes(recordFile, RecordText(record));
  if (stamps != earlierStamps) ReplaceFileBytes(stampsFile, StampsText(stamps));
}

}  // namespace vb
