// The links of a help page checked against the folder it sits in: every
// href names a file beside the page (no folder, no scheme) and, after "#", an
// anchor <a name="..."> of that file; a link to "#..." alone names an anchor
// of the page itself. Plain standard C++, for the tests that link Qt and
// those that do not.
#pragma once

#include <cstddef>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "testing/file_bytes.h"

namespace testing_help {

struct HelpLinks {
  size_t count = 0;
  // One line for each link that does not resolve: the page, the href and why.
  std::vector<std::string> broken;
};

inline HelpLinks CheckHelpLinks(const std::filesystem::path& page) {
  static const std::regex link(R"re(href\s*=\s*"([^"#]*)(#([^"]*))?")re");
  HelpLinks out;
  const std::string html = testing_files::ReadBytes(page);
  for (std::sregex_iterator m(html.begin(), html.end(), link), end; m != end; ++m, ++out.count) {
    const std::string target = (*m)[1].str();
    const std::string where = page.string() + " -> " + (*m)[0].str();
    if (target.find_first_of("/:\\") != std::string::npos) {
      out.broken.push_back(where + ": outside the help folder");
      continue;
    }
    const std::filesystem::path file = target.empty() ? page : page.parent_path() / target;
    if (!std::filesystem::is_regular_file(file)) {
      out.broken.push_back(where + ": no such page");
      continue;
    }
    if ((*m)[3].matched) {
      const std::string anchor = "<a name=\"" + (*m)[3].str() + "\">";
      if ((target.empty() ? html : testing_files::ReadBytes(file)).find(anchor) == std::string::npos)
        out.broken.push_back(where + ": no such anchor");
    }
  }
  return out;
}

// The broken links, one a line, for a failure message.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace testing_help
