// The name of a test's temporary folder under parent: a prefix, a blank and
// an apostrophe, filled out so that the folder's path, with the 7 characters
// ("_XXXXXX") that make it unique, is at least 200 characters long, as a
// user's deep home folder may be. Every test that writes
// or runs anything in such a folder proves that the path reaches the files
// and the engine whole.
#pragma once

#include <algorithm>
#include <string>

inline std::string LongFolderName(const std::string& parent, const std::string& prefix) {
  constexpr size_t kPath = 200, kLongestName = 255, kUnique = 7;
  std::string name = prefix + " o'k ";
  const bool slash = !parent.empty() && parent.back() == '/';
  const size_t sofar = parent.size() + (slash ? 0 : 1) + name.size() + kUnique;
  const size_t room = kLongestName > name.size() + kUnique ? kLongestName - name.size() - kUnique : 0;
  name.append(std::min(kPath > sofar ? kPath - sofar : 0, room), 'x');
  return name;
}
