// The folder audit: the graph of the tree's folders drawn from the #include
// lines of their sources (tests and benchmarks left out), printed by level, a
// folder's level one above the highest folder it includes. Two graphs: the
// top-level folders of app/ (a subsystem's windows/ folder a node of its own)
// beside the folders of engine/ and numlibs/, and the same with the
// distribution library split into its subfolders. Every folder that sits on a
// cycle is listed with each of its includes that closes one; the audit then
// fails. Files are checked as folders are: a header and its source are one
// file, and files whose includes close a cycle, within a folder or across,
// fail the audit too.
// The engine and the numerical libraries are tiers, in the order of Tier():
// a file of one includes only from its own tier and those below it.
// The library's subfolders are its levels, in the order of kLevels: the
// audit also fails on an include from one of them to a later one, on a
// subfolder that is not a level, and on a source left at the library's top.
// Two rules on what a file may include: a subsystem's windows/ headers are its
// own (other windows reach them through the contracts of app/mainwindow/),
// and a computing file includes neither the toolkit, nor a windows/ header,
// nor the frame's headers: it shows nothing itself, and tells the window that
// called what to show.
//   folder_levels <source tree>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Graph {
  std::string title;
  std::set<std::string> nodes;
  // For each edge, the first include line met that draws it.
  std::map<std::string, std::map<std::string, std::string>> edges;
};

bool Skipped(const fs::path& relative) {
  for (const auto& part : relative)
    if (part == "tests" || part == "bench") return true;
  return false;
}

// The folders of the tree whose sources the audit reads.
constexpr const char* kRoots[] = {"app", "engine", "numlibs"};

// Calls visit(source, path included), both relative to the tree, for every
// include of the tree's own headers.
void EachInclude(const fs::path& tree, const std::function<void(const fs::path&, const fs::path&)>& visit) {
  static const std::regex include(R"(^\s*#\s*include\s*"((app|engine|numlibs)/[^"]+)\")");
  std::vector<fs::path> sources;
  for (const char* root : kRoots) {
    if (!fs::is_directory(tree / root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(tree / root)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const auto relative = fs::relative(entry.path(), tree);
      if (!Skipped(relative)) sources.push_back(relative);
    }
  }
  std::sort(sources.begin(), sources.end());
  for (const auto& source : sources) {
    std::ifstream in(tree / source);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, include)) visit(source, fs::path(m[1].str()));
  }
}

// The path below app/ of a path of the tree, empty for one outside app/.
fs::path InApp(const fs::path& p) {
  if (p.empty() || *p.begin() != "app") return {};
  return p.lexically_relative("app");
}

// The folder of a path of engine/ or numlibs/ ("engine/numlib", "numlibs/sfcore"),
// the root alone for a file at its top, empty for a path of app/.
std::string TreeFolder(const fs::path& p) {
  if (p.empty() || *p.begin() == "app") return {};
  if (std::distance(p.begin(), p.end()) < 3) return p.begin()->string();
  return p.begin()->string() + "/" + std::next(p.begin())->string();
}

// The subsystem of a path relative to app/, empty for a file at app's top.
std::string Subsystem(const fs::path& p) {
  if (std::distance(p.begin(), p.end()) < 2) return {};
  return p.begin()->string();
}

// The node of a path of the tree in each graph, empty when it has none: the
// folder of engine/ or numlibs/, or in app/ its subsystem, or the subsystem's
// windows/ folder, which stands above the subsystem's computing files.
std::string TopFolder(const fs::path& tree) {
  if (*tree.begin() != "app") return TreeFolder(tree);
  const fs::path p = InApp(tree);
  const std::string subsystem = Subsystem(p);
  if (std::distance(p.begin(), p.end()) < 3 || std::next(p.begin())->string() != "windows") return subsystem;
  return subsystem + "/windows";
}

// The distribution library's levels, lowest first; each includes only from
// those before it.
constexpr const char* kLevels[] = {"codes", "special", "families", "evaluation", "draws"};

// A source at the library's top is its own node, "distributions", which the
// levels check refuses.
std::string LibraryFolder(const fs::path& tree) {
  if (TopFolder(tree) != "distributions") return TopFolder(tree);
  const fs::path p = InApp(tree);
  if (std::distance(p.begin(), p.end()) == 2) return "distributions";
  return "distributions/" + std::next(p.begin())->string();
}

// The rank of a library node in kLevels, -1 for a node that is not a level.
int Rank(const std::string& node) {
  for (int i = 0; i < static_cast<int>(std::size(kLevels)); ++i)
    if (node == std::string("distributions/") + kLevels[i]) return i;
  return -1;
}

bool InLibrary(const std::string& node) { return node.rfind("distributions/", 0) == 0; }

// Prints what breaks the library's levels; true when nothing does.
bool CheckLevels(const Graph& g, const std::vector<std::string>& atTop) {
  bool ok = true;
  for (const auto& source : atTop) {
    std::printf("  not in a level: app/%s\n", source.c_str());
    ok = false;
  }
  for (const auto& v : g.nodes)
    if (InLibrary(v) && Rank(v) < 0) {
      std::printf("  not a level of the library: %s\n", v.c_str());
      ok = false;
    }
  for (const auto& [v, targets] : g.edges)
    for (const auto& [w, line] : targets)
      if (Rank(v) >= 0 && Rank(w) > Rank(v)) {
        std::printf("  upward: %s -> %s   (%s)\n", v.c_str(), w.c_str(), line.c_str());
        ok = false;
      }
  return ok;
}

// The shared window layers, open to the windows of every subsystem: the
// helpers of support/ below the frame; above it, the panels and the run bridge
// of shared/, over the computing folders they present, and the forms that
// windows of several subsystems derive from, beside the plot windows.
constexpr const char* kSharedWindows[] = {"support", "shared", "plotting"};
// Folders whose files all present something on screen: the toolkit, the
// frame, the output windows, the plotters, and the audits that open every window.
constexpr const char* kPresentation[] = {"platform", "mainwindow", "output", "plotting", "audit"};

bool InWindows(const fs::path& p) {
  return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == "windows"; });
}

// Prints the includes that break the two rules; true when none does.
bool CheckIncludes(const std::vector<std::pair<fs::path, fs::path>>& includes) {
  bool ok = true;
  for (const auto& [treeSource, treeIncluded] : includes) {
    const fs::path source = InApp(treeSource), included = InApp(treeIncluded);
    const std::string from = Subsystem(source), to = Subsystem(included);
    if (from.empty() || to.empty() || from == "audit") continue;
    const std::string line = treeSource.string() + " includes " + treeIncluded.string();
    const bool presentation = std::find(std::begin(kPresentation), std::end(kPresentation), from) !=
                              std::end(kPresentation);
    if (!InWindows(source) && !presentation) {
      if (to == "platform" && std::next(included.begin())->string() == "toolkit") {
        std::printf("  computing file includes the toolkit: %s\n", line.c_str());
        ok = false;
      } else if (InWindows(included)) {
        std::printf("  computing file includes a window header: %s\n", line.c_str());
        ok = false;
      } else if (to == "mainwindow") {
        std::printf("  computing file includes the frame: %s\n", line.c_str());
        ok = false;
      }
    }
    const bool shared = std::find(std::begin(kSharedWindows), std::end(kSharedWindows), to) !=
                        std::end(kSharedWindows);
    if (InWindows(included) && from != to && !shared) {
      std::printf("  window header of another subsystem: %s\n", line.c_str());
      ok = false;
    }
  }
  return ok;
}

// The tier of a path of the tree, lowest first, -1 for none: the program's
// runtime (no Qt; the engine's number texts and encodings are its own), the
// engine's runtime, its numerical library, the numerical libraries, the
// engine's language, its analyses, its two text sets, and the rest of app/
// above them all.
int Tier(const fs::path& p) {
  const fs::path app = InApp(p);
  if (!app.empty()) return Subsystem(app) == "platform" && std::next(app.begin())->string() == "runtime" ? 0 : 7;
  const std::string folder = TreeFolder(p);
  if (folder.rfind("numlibs/", 0) == 0) return 3;
  static const std::map<std::string, int> engine = {{"engine/runtime", 1},  {"engine/numlib", 2},
                                                    {"engine/language", 4}, {"engine/analyses", 5},
                                                    {"engine/fr", 6},       {"engine/en", 6}};
  const auto found = engine.find(folder);
  return found == engine.end() ? -1 : found->second;
}

// Prints the includes of engine/, numlibs/ and the program's runtime that
// reach a higher tier, and their sources that are in no tier; true when none does.
bool CheckTiers(const std::vector<std::pair<fs::path, fs::path>>& includes) {
  bool ok = true;
  std::set<fs::path> untiered;
  for (const auto& [source, included] : includes) {
    const int from = Tier(source), to = Tier(included);
    if (from == 7) continue;
    if (from < 0) {
      if (untiered.insert(source).second) std::printf("  not in a tier: %s\n", source.c_str());
      ok = false;
    } else if (to > from || to < 0) {
      std::printf("  upward: %s includes %s\n", source.c_str(), included.c_str());
      ok = false;
    }
  }
  return ok;
}

// A header and its source are one file: the path without its extension.
std::string FileOf(const fs::path& p) { return fs::path(p).replace_extension().string(); }

void Add(Graph& g, const std::string& from, const std::string& to, const std::string& line) {
  if (from.empty() || to.empty()) return;
  g.nodes.insert(from);
  g.nodes.insert(to);
  if (from != to) g.edges[from].try_emplace(to, line);
}

// Strongly connected components (Tarjan); a folder alone in its component and
// without an edge to itself is on no cycle.
std::vector<std::vector<std::string>> Components(const Graph& g) {
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> out;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto e = g.edges.find(v); e != g.edges.end())
      for (const auto& [w, line] : e->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    if (low[v] != index[v]) return;
    std::vector<std::string> component;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      component.push_back(w);
    } while (w != v);
    std::sort(component.begin(), component.end());
    out.push_back(component);
  };
  for (const auto& v : g.nodes)
    if (!index.count(v)) visit(v);
  return out;
}

// Prints each cycle with the includes that close it; true when there is none.
bool PrintCycles(const Graph& g) {
  bool acyclic = true;
  for (const auto& component : Components(g)) {
    if (component.size() < 2) continue;
    acyclic = false;
    std::printf("  cycle among:");
    for (const auto& v : component) std::printf(" %s", v.c_str());
    std::printf("\n");
    const std::set<std::string> members(component.begin(), component.end());
    for (const auto& v : component)
      for (const auto& [w, line] : g.edges.at(v))
        if (members.count(w)) std::printf("    %s -> %s   (%s)\n", v.c_str(), w.c_str(), line.c_str());
  }
  return acyclic;
}

// Prints the levels, or the cycles when there are any; true when there are none.
bool Report(const Graph& g) {
  std::printf("%s\n", g.title.c_str());
  if (!PrintCycles(g)) return false;
  std::map<std::string, int> level;
  std::function<int(const std::string&)> levelOf = [&](const std::string& v) {
    if (auto found = level.find(v); found != level.end()) return found->second;
    int l = 0;
    if (auto e = g.edges.find(v); e != g.edges.end())
      for (const auto& [w, line] : e->second) l = std::max(l, levelOf(w) + 1);
    return level[v] = l;
  };
  std::map<int, std::vector<std::string>> byLevel;
  for (const auto& v : g.nodes) byLevel[levelOf(v)].push_back(v);
  for (const auto& [l, folders] : byLevel) {
    std::printf("  %2d:", l);
    for (const auto& v : folders) std::printf(" %s", v.c_str());
    std::printf("\n");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: folder_levels <source tree>\n");
    return 2;
  }
  const fs::path tree = argv[1];
  const fs::path app = tree / "app";
  if (!fs::is_directory(app)) {
    std::fprintf(stderr, "folder_levels: %s is not a folder\n", app.c_str());
    return 2;
  }
  Graph top{"Folders of app/, engine/ and numlibs/ by level (0 includes no other):", {}, {}};
  Graph library{"The same, the distribution library by its subfolders:", {}, {}};
  Graph files{"Files (a header with its source) whose includes close a cycle:", {}, {}};
  std::vector<std::pair<fs::path, fs::path>> includes;
  EachInclude(tree, [&](const fs::path& source, const fs::path& included) {
    includes.emplace_back(source, included);
    const std::string line = source.string() + " includes " + included.string();
    Add(top, TopFolder(source), TopFolder(included), line);
    Add(library, LibraryFolder(source), LibraryFolder(included), line);
    Add(files, FileOf(source), FileOf(included), line);
  });
  // Sources of the library's top, with or without includes of their own.
  std::vector<std::string> atTop;
  if (fs::is_directory(app / "distributions"))
    for (const auto& entry : fs::directory_iterator(app / "distributions")) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
        atTop.push_back(fs::relative(entry.path(), app).string());
    }
  std::sort(atTop.begin(), atTop.end());
  const bool topAcyclic = Report(top);
  const bool libraryAcyclic = Report(library);
  const bool levelsKept = CheckLevels(library, atTop);
  std::printf("%s\n", files.title.c_str());
  const bool filesAcyclic = PrintCycles(files);
  std::printf("Includes of engine/, numlibs/ and the program's runtime that reach a higher tier:\n");
  const bool tiersKept = CheckTiers(includes);
  std::printf("Includes of window headers and of the toolkit:\n");
  const bool includesKept = CheckIncludes(includes);
  return topAcyclic && libraryAcyclic && levelsKept && filesAcyclic && tiersKept && includesKept ? 0 : 1;
}
