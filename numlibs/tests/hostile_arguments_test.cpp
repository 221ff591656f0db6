// Hostile arguments to the exported routine of every numerical library: NaN,
// infinities, signed zeros, extremes and subnormals, alone and in pairs, with the
// other arguments at valid points. The calls of a batch run in a child process
// whose limit of processor time (not elapsed time, which a loaded machine
// stretches) is re-armed before each call, so that a call that runs over,
// crashes or ends the process is named by the parent, and the batch goes on
// after it in a new child.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/platform/runtime/library_loader.h"
#include "testing/temporary_folder.h"

namespace {

using std::int32_t;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMin32 = std::numeric_limits<int32_t>::min();
constexpr double kMax32 = std::numeric_limits<int32_t>::max();

// The hostile values, and those of them that a 32-bit integer holds (with its ends).
const std::vector<double> kReals = {kNaN, kInf,  -kInf,  0.0,    -0.0,   1,   -1,   0.5,
                                    3,    1e308, -1e308, 1e-308, 5e-324, 2e9, -2e9, 1e15};
const std::vector<double> kCounts = {0, 1, -1, 3, 2e9, -2e9, kMin32, kMax32};

enum class Kind { Real, Count };
constexpr Kind R = Kind::Real;
constexpr Kind C = Kind::Count;

using Point = std::vector<double>;

// One call. run() is true when the routine reported success with a result that
// cannot be one (not a finite number, or no deviate).
struct Call {
  std::string label;
  std::function<bool()> run;
};

// --- Running the calls in children --------------------------------------------

constexpr long kCpuSecondsPerCall = 1;
// A call that waits without using the processor is stopped after this.
constexpr auto kStallLimit = std::chrono::seconds(20);
// Storage above this is refused in the child, as on a machine without it, so a
// routine asked for tens of gigabytes takes its failure path, not the machine.
constexpr rlim_t kAddressSpace = rlim_t{4} << 30;

// What a child leaves to its parent: the call under way and a mark per call.
struct Progress {
  std::atomic<std::int64_t> current{-1};
  std::atomic<bool> finished{false};
  char escaped[160] = {};  // what() of an exception that left the routine
};

// The child's exit status when an exception left the routine.
constexpr int kEscapedException = 70;

[[noreturn]] void RunChild(const std::vector<Call>& calls, std::size_t first, Progress* progress,
                           std::uint8_t* marks) {
  const rlimit space{kAddressSpace, kAddressSpace};
  setrlimit(RLIMIT_AS, &space);
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  signal(SIGPROF, SIG_DFL);
  for (std::size_t i = first; i < calls.size(); ++i) {
    progress->current.store(static_cast<std::int64_t>(i));
    itimerval limit{};
    limit.it_value.tv_sec = kCpuSecondsPerCall;
    setitimer(ITIMER_PROF, &limit, nullptr);
    bool bad = false;
    try {
      bad = calls[i].run();
    } catch (const std::exception& e) {
      std::snprintf(progress->escaped, sizeof progress->escaped, "%s", e.what());
      _exit(kEscapedException);
    } catch (...) {
      _exit(kEscapedException);
    }
    const itimerval off{};
    setitimer(ITIMER_PROF, &off, nullptr);
    marks[i] = bad ? 1 : 0;
  }
  progress->finished.store(true);
  _exit(0);
}

struct Findings {
  std::vector<std::string> failures;    // over the time limit, crashed, or ended the process
  std::vector<std::string> badSuccess;  // a success status with a result that cannot be one
};

std::string Why(int status, bool stalled, const Progress& progress) {
  if (stalled) return "waited over 20 s";
  if (WIFEXITED(status) && WEXITSTATUS(status) == kEscapedException) {
    return std::string("let an exception out (") + progress.escaped + ")";
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF) return "ran over 1 s";
  if (WIFSIGNALED(status)) return std::string("crashed (") + strsignal(WTERMSIG(status)) + ")";
  return "ended the process (status " + std::to_string(WEXITSTATUS(status)) + ")";
}

Findings RunInChildren(const std::vector<Call>& calls) {
  Findings found;
  const std::size_t bytes = sizeof(Progress) + calls.size();
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    ADD_FAILURE() << "no shared memory for the children";
    return found;
  }
  auto* progress = new (shared) Progress;
  auto* marks = static_cast<std::uint8_t*>(shared) + sizeof(Progress);

  std::size_t next = 0;
  while (next < calls.size()) {
    progress->current.store(-1);
    progress->finished.store(false);
    progress->escaped[0] = 0;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
      ADD_FAILURE() << "fork failed";
      break;
    }
    if (pid == 0) RunChild(calls, next, progress, marks);

    int status = 0;
    bool stalled = false;
    std::int64_t seen = -2;
    auto since = std::chrono::steady_clock::now();
    while (waitpid(pid, &status, WNOHANG) != pid) {
      const auto now = std::chrono::steady_clock::now();
      const std::int64_t at = progress->current.load();
      if (at != seen) {
        seen = at;
        since = now;
      } else if (now - since > kStallLimit) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        stalled = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!stalled && WIFEXITED(status) && WEXITSTATUS(status) == 0 && progress->finished.load()) break;
    const std::int64_t at = progress->current.load();
    if (at < static_cast<std::int64_t>(next)) {
      ADD_FAILURE() << "a child ended before its first call: " << Why(status, stalled, *progress);
      break;
    }
    found.failures.push_back(calls[at].label + ": " + Why(status, stalled, *progress));
    next = static_cast<std::size_t>(at) + 1;
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (marks[i] != 0) found.badSuccess.push_back(calls[i].label);
  }
  munmap(shared, bytes);
  return found;
}

std::string Listed(const std::vector<std::string>& lines, std::size_t most = 1000) {
  std::string s;
  for (std::size_t i = 0; i < lines.size() && i < most; ++i) s += "\n  " + lines[i];
  if (lines.size() > most) s += "\n  ...";
  return s;
}

// What a success status with a result that is no number means for a routine:
// a failure reported as success, or what its status rules allow (listed only).
enum class NonFinite { Fails, Listed };

// Every call must return within its limit and leave the process alive.
void ExpectAllReturn(const std::vector<Call>& calls, NonFinite nonFinite = NonFinite::Fails) {
  const Findings f = RunInChildren(calls);
  EXPECT_TRUE(f.failures.empty()) << f.failures.size() << " of " << calls.size()
                                  << " calls failed:" << Listed(f.failures);
  if (nonFinite == NonFinite::Fails) {
    EXPECT_TRUE(f.badSuccess.empty()) << f.badSuccess.size() << " calls reported success with a result "
                                      << "that is not a finite number:" << Listed(f.badSuccess);
  } else if (!f.badSuccess.empty()) {
    std::printf("%zu calls report success with a result that is not a finite number:%s\n", f.badSuccess.size(),
                Listed(f.badSuccess, 12).c_str());
  }
}

// --- The grid of arguments -----------------------------------------------------

const std::vector<double>& Values(Kind k) { return k == Kind::Real ? kReals : kCounts; }

// Each position through its hostile values with the others at each base point;
// with up to three positions also every combination, beyond that every pair of
// the positions in `pairs` (all when not given) at the first base point.
using Positions = std::optional<std::vector<std::size_t>>;
std::vector<Point> Grid(const std::vector<Kind>& kinds, const std::vector<Point>& bases, Positions pairs) {
  std::vector<Point> points;
  std::set<std::vector<std::uint64_t>> seen;  // by bits: NaN has no order
  auto add = [&](const Point& p) {
    std::vector<std::uint64_t> key;
    for (double v : p) key.push_back(std::bit_cast<std::uint64_t>(v));
    if (seen.insert(key).second) points.push_back(p);
  };
  const std::size_t n = kinds.size();
  for (const Point& b : bases) {
    add(b);
    for (std::size_t i = 0; i < n; ++i) {
      for (double v : Values(kinds[i])) {
        Point p = b;
        p[i] = v;
        add(p);
      }
    }
  }
  if (n <= 3) {
    std::vector<std::size_t> index(n, 0);
    for (;;) {
      Point p(n);
      for (std::size_t i = 0; i < n; ++i) p[i] = Values(kinds[i])[index[i]];
      add(p);
      std::size_t i = 0;
      while (i < n && ++index[i] == Values(kinds[i]).size()) index[i++] = 0;
      if (i == n) break;
    }
    return points;
  }
  if (!pairs) {
    pairs.emplace();
    for (std::size_t i = 0; i < n; ++i) pairs->push_back(i);
  }
  for (std::size_t a = 0; a < pairs->size(); ++a) {
    for (std::size_t b = a + 1; b < pairs->size(); ++b) {
      const std::size_t i = (*pairs)[a], j = (*pairs)[b];
      for (double vi : Values(kinds[i])) {
        for (double vj : Values(kinds[j])) {
          Point p = bases.front();
          p[i] = vi;
          p[j] = vj;
          add(p);
        }
      }
    }
  }
  return points;
}

std::string Number(double v) {
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

std::string Label(const std::string& routine, const std::vector<std::string>& names, const Point& p) {
  std::string s = routine + "(";
  for (std::size_t i = 0; i < p.size(); ++i) s += (i ? ", " : "") + names[i] + " " + Number(p[i]);
  return s + ")";
}

int32_t Count(double v) { return static_cast<int32_t>(v); }

void AddCalls(std::vector<Call>& calls, const std::string& routine, const std::vector<std::string>& names,
              const std::vector<Kind>& kinds, const std::vector<Point>& bases,
              const std::function<bool(const Point&)>& body, Positions pairs = std::nullopt) {
  for (const Point& p : Grid(kinds, bases, std::move(pairs))) {
    calls.push_back({Label(routine, names, p), [body, p] { return body(p); }});
  }
}

bool NotFinite(double v) { return !std::isfinite(v); }

// Each library loaded once, as the program loads it, before any child starts.
tarvo::Library& Loaded(const std::string& file, const std::string& symbol) {
  static std::map<std::string, std::unique_ptr<tarvo::Library>> libraries;
  std::unique_ptr<tarvo::Library>& lib = libraries[file];
  if (!lib) lib = std::make_unique<tarvo::Library>(file, symbol, TARVO_BIN_DIR);
  return *lib;
}

template <class Fn>
Fn* Routine(const std::string& file, const std::string& symbol) {
  return Loaded(file, symbol).routine<Fn>();
}

// --- The libraries -------------------------------------------------------------

TEST(HostileArguments, Binci1) {
  using Fn = int(const int32_t*, const int32_t*, const int32_t*, const int32_t*, const double*, double*, double*,
                 int32_t*, const char*, int32_t);
  Fn* binci1 = Routine<Fn>("libbinci1.so", "binci1");
  const TemporaryFolder folder("tarvo_hostile_binci1");
  const std::string file = (folder / "unused.txt").string();
  std::vector<Call> calls;
  AddCalls(calls, "binci1", {"kind", "option", "n", "x", "level"}, {C, C, C, C, R},
           {{1, 0, 20, 6, 0.9}, {0, 1, 25, 8, 0.95}, {-1, -1, 10, 0, 0.5}}, [binci1, file](const Point& p) {
             const int32_t kind = Count(p[0]), option = Count(p[1]), n = Count(p[2]), x = Count(p[3]);
             double lower = 0, upper = 0;
             int32_t ierr = -9;
             binci1(&kind, &option, &n, &x, &p[4], &lower, &upper, &ierr, file.data(),
                    static_cast<int32_t>(file.size()));
             return ierr == 0 && (NotFinite(lower) || NotFinite(upper));
           });
  ExpectAllReturn(calls);
}

TEST(HostileArguments, Binci2) {
  using Fn = int(const int32_t*, const int32_t*, const double*, const double*, double*, double*, int32_t*,
                 const char*, int32_t);
  Fn* binci2 = Routine<Fn>("libbinci2.so", "binci2");
  const TemporaryFolder folder("tarvo_hostile_binci2");
  const std::string file = (folder / "!BSC.TMP").string() + "  ";  // blank-padded as the program passes it
  std::vector<Call> calls;
  AddCalls(calls, "binci2", {"n", "x", "level", "param"}, {C, C, R, R}, {{20, 6, 0.9, 0}, {10, 10, 0.95, 0.01}},
           [binci2, file](const Point& p) {
             const int32_t n = Count(p[0]), x = Count(p[1]);
             double lower = 0, upper = 0;
             int32_t ierr = -9;
             binci2(&n, &x, &p[2], &p[3], &lower, &upper, &ierr, file.data(), static_cast<int32_t>(file.size()));
             return ierr == 0 && (NotFinite(lower) || NotFinite(upper));
           });
  ExpectAllReturn(calls);
}

// elemfn by code: how many of x1..x6 the code reads, whether it takes nmax, and
// valid points (nmax first when taken, 20000 as the program passes).
struct ElemfnCode {
  int32_t code;
  int arity;
  bool nmax;
  std::vector<Point> bases;
  NonFinite nonFinite = NonFinite::Fails;
};

const std::vector<ElemfnCode>& ElemfnCodes() {
  static const std::vector<ElemfnCode> codes = {
      {1, 3, false, {{0.5, 1, 1}, {0.3, 2, 5}}},
      {2, 5, true, {{20000, 0.5, 2, 3, 5, 1e-13}, {20000, 0.9, 0.5, 0.5, 50, 1e-10}}},
      // Codes 9 and 13 have no status.
      {3, 3, false, {{2, 2, 2e6}, {50, 10, 2e6}}},
      {4, 6, true, {{20000, 1.5, 3, 6, 10, 4, 1e-12}, {20000, 0.5, 1, 2, 3, 0.5, 1e-8}}},
      {5, 5, true, {{20000, 1.5, 5, 8, 1, 1e-10}, {20000, -1, 2, 3, -2, 1e-8}}},
      {6, 5, true, {{20000, 2, 4, 10, 0, 1e-10}, {20000, 1, 3, 5, 4, 1e-8}}},
      {7, 5, true, {{20000, 1.5, 3, 6, 0, 1e-10}, {20000, 0.5, 2, 8, 5, 1e-8}}},
      {8, 4, true, {{20000, 1, 10, 2, 1e-13}, {20000, -1, 3, -2, 1e-8}}},
      {9, 1, false, {{0}, {-3}}, NonFinite::Listed},
      {10, 4, true, {{20000, 2, 2, 0, 1e-10}, {20000, 1, 5, 10, 1e-8}}},
      {11, 2, false, {{2.5, 2}, {0, 10}}},
      {12, 5, true, {{20000, 1.5, 3, 10, 2, 1e-13}, {20000, 0.5, 1, 4, 10, 1e-8}}},
      {13, 1, false, {{0.975}, {0.01}}, NonFinite::Listed},
      {14, 4, true, {{20000, 5, 3, 2, 1e-12}, {20000, 20, 5, 30, 1e-8}}},
      {15, 6, false, {{2, 4, 10, 3, 2, 1e-10}, {0.5, 1, 3, 10, 0, 1e-8}}},
      {16, 5, false, {{1, 10, 0.5, 2, 1e-10}, {-1, 3, -1, 1, 1e-8}}},
      {17, 4, true, {{20000, 1, 10, 2, 1e-13}, {20000, -1, 5, -1, 1e-8}}},
      {18, 3, false, {{2, 10, 1e10}, {-0.5, 3, 1e10}}},
      {19, 3, false, {{2, 2, 2e6}, {50, 10, 2e6}}},
  };
  return codes;
}

using ElemfnFn = int32_t(const int32_t*, double*, int32_t*, const int32_t*, const double*, const double*,
                         const double*, const double*, const double*, const double*);

// Calls elemfn with x1.. taken from xs and 0 for the arguments the code does not read.
bool ElemfnBadSuccess(ElemfnFn* elemfn, int32_t code, int32_t nmax, const double* xs, int arity) {
  double x[6] = {};
  std::copy(xs, xs + arity, x);
  double result = -7;
  int32_t ierr = -7;
  elemfn(&code, &result, &ierr, &nmax, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5]);
  // -1 is a success to callers: the sum stopped changing.
  return (ierr == 0 || ierr == -1) && NotFinite(result);
}

void PrintTo(const ElemfnCode& c, std::ostream* os) { *os << "code " << c.code; }

class HostileElemfn : public ::testing::TestWithParam<ElemfnCode> {};

TEST_P(HostileElemfn, EveryArgument) {
  ElemfnFn* elemfn = Routine<ElemfnFn>("libelemfn.so", "elemfn");
  const ElemfnCode c = GetParam();
  std::vector<Kind> kinds;
  std::vector<std::string> names;
  if (c.nmax) kinds.push_back(C), names.push_back("nmax");
  for (int i = 1; i <= c.arity; ++i) kinds.push_back(R), names.push_back("x" + std::to_string(i));
  std::vector<Call> calls;
  AddCalls(calls, "elemfn code " + std::to_string(c.code), names, kinds, c.bases, [elemfn, c](const Point& p) {
    const int32_t nmax = c.nmax ? Count(p[0]) : 20000;
    return ElemfnBadSuccess(elemfn, c.code, nmax, p.data() + (c.nmax ? 1 : 0), c.arity);
  });
  ExpectAllReturn(calls, c.nonFinite);
}

INSTANTIATE_TEST_SUITE_P(Codes, HostileElemfn, ::testing::ValuesIn(ElemfnCodes()),
                         [](const ::testing::TestParamInfo<ElemfnCode>& info) {
                           return "Code" + std::to_string(info.param.code);
                         });

TEST(HostileArguments, ElemfnMomentConstantsAndUnknownCodes) {
  ElemfnFn* elemfn = Routine<ElemfnFn>("libelemfn.so", "elemfn");
  std::vector<Call> calls;
  // The moment constants read x2 (and x3 for -5); x1 is not read.
  for (const auto& [code, bases] : std::vector<std::pair<int32_t, std::vector<Point>>>{
           {-5, {{1, 3}, {5, 10}}}, {-8, {{1}, {10}}}, {-17, {{3}, {10}}}}) {
    const std::size_t arity = bases.front().size();
    const std::vector<std::string> names = {"x2", "x3"};
    AddCalls(calls, "elemfn code " + std::to_string(code), {names.begin(), names.begin() + arity},
             std::vector<Kind>(arity, R), bases, [elemfn, code = code, arity](const Point& p) {
               const double xs[3] = {0, p[0], arity == 2 ? p[1] : 0};
               return ElemfnBadSuccess(elemfn, code, 20000, xs, 3);
             });
  }
  for (double code : {0.0, 20.0, -1.0, -18.0, -4.0, 1000.0, kMin32, kMax32}) {
    AddCalls(calls, "elemfn unknown code", {"code"}, {C}, {{code}}, [elemfn](const Point& p) {
      const double xs[6] = {0.5, 1, 1, 1, 1, 1e-10};
      return ElemfnBadSuccess(elemfn, Count(p[0]), 20000, xs, 6);
    });
  }
  ExpectAllReturn(calls);
}

TEST(HostileArguments, Hypgcalc) {
  using Fn = int(const double*, const double*, const double*, double*, int32_t*);
  Fn* hypgcalc = Routine<Fn>("libhypgcalc.so", "hypgcalc");
  std::vector<Call> calls;
  AddCalls(calls, "hypgcalc", {"a", "b", "x"}, {R, R, R}, {{0.5, 1.5, 2}, {-2, 1, 3}}, [hypgcalc](const Point& p) {
    double result = -7;
    int32_t ierr = -7;
    hypgcalc(&p[0], &p[1], &p[2], &result, &ierr);
    return ierr == 0 && NotFinite(result);
  });
  ExpectAllReturn(calls);
}

TEST(HostileArguments, Nratcalc) {
  using Fn = int(const double*, const double*, const double*, const double*, const double*, const double*, double*,
                 int32_t*);
  Fn* nratcalc = Routine<Fn>("libnratcalc.so", "nratcalc");
  std::vector<Call> calls;
  AddCalls(calls, "nratcalc", {"w", "a", "b", "sx", "sy", "rho"}, {R, R, R, R, R, R},
           {{0.5, 1, 2, 1, 1, 0.3}, {-2, 0, 0, 2, 0.5, -0.8}}, [nratcalc](const Point& p) {
             double result = -7;
             int32_t ierr = -7;
             nratcalc(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &result, &ierr);
             return ierr == 0 && NotFinite(result);
           });
  ExpectAllReturn(calls);
}

TEST(HostileArguments, Poiscalc) {
  using Fn = void(const double*, int32_t*, int32_t*, int32_t*);
  Fn* poiscalc = Routine<Fn>("libpoiscalc.so", "poiscalc");
  std::vector<Call> calls;
  // One batch keeps the library's tables and spare deviate from call to call, as the program does.
  AddCalls(calls, "poiscalc", {"mu", "seed"}, {R, C}, {{2.5, -9}, {40, 12345}}, [poiscalc](const Point& p) {
    int32_t seed = Count(p[1]), deviate = -7, ierr = -7;
    poiscalc(&p[0], &seed, &deviate, &ierr);
    return ierr == 0 && deviate < 0;
  });
  ExpectAllReturn(calls);
}

// The parameter file of one run, laid out as the program writes it; the blocks
// that the numbers read so far call for (a second population, the statistic's
// extra value) are written, so that every number lands where it is read.
struct SamplrRun {
  double seed, populations, code, p1, p2, statistic, parameter, n1, n2, draws;
};

std::string CountText(double v) { return std::to_string(Count(v)); }

std::vector<std::string> ParameterLines(const SamplrRun& r) {
  std::vector<std::string> lines = {CountText(r.seed), CountText(r.populations)};
  const int32_t populations = std::min(Count(r.populations), 2);
  for (int32_t i = 0; i < std::max(populations, 1); ++i) {
    if (i == 0) {
      lines.push_back(CountText(r.code));
      lines.push_back(Number(r.p1) + " " + Number(r.p2));
    } else {
      lines.push_back("3");  // a normal second population
      lines.push_back("0 1");
    }
  }
  const int32_t statistic = Count(r.statistic);
  lines.push_back(CountText(r.statistic));
  if (statistic == 3) lines.push_back("T " + Number(r.parameter));
  if (statistic == 4 || statistic == 5) lines.push_back(Number(r.parameter));
  lines.push_back(CountText(r.n1) + (populations == 2 ? " " + CountText(r.n2) : ""));
  lines.push_back(CountText(r.draws));
  return lines;
}

bool HoldsNonFinite(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(HostileArguments, Samplr) {
  using Fn = void(const char*, const char*, const char*, int32_t*, int32_t, int32_t, int32_t);
  Fn* samplr = Routine<Fn>("libsamplr.so", "samplr");
  const TemporaryFolder folder("tarvo_hostile_samplr");
  const std::string parameters = (folder / "!SAMPLR.TMP").string(), listing = (folder / "!SAMPLR.OUT").string(),
                    coordinates = (folder / "!SAMPLR.COO").string();
  // Valid parents by code: uniform (a, b), exponential (mean), normal (mean, sd),
  // gamma (scale, shape) and chi-square as a gamma; the statistic's value is a null
  // value for 3 and a confidence level for 4 and 5.
  const double parents[5][2] = {{0, 1}, {1, 0}, {0, 1}, {1, 2}, {2, 1.5}};
  const double statisticValue[5] = {0, 0, 0.5, 0.9, 0.95};
  std::vector<Point> bases;
  for (int code = 1; code <= 5; ++code) {
    for (int statistic = 1; statistic <= 5; ++statistic) {
      bases.push_back({-5, 1, double(code), parents[code - 1][0], parents[code - 1][1], double(statistic),
                       statisticValue[statistic - 1], 4, 4, 50});
    }
  }
  bases.push_back({-5, 2, 3, 0, 1, 1, 0, 4, 6, 50});
  bases.push_back({-5, 2, 1, 0, 1, 3, 0.5, 5, 3, 50});
  const std::vector<std::string> names = {"seed",      "populations", "code", "p1", "p2",
                                          "statistic", "value",       "n1",   "n2", "draws"};
  const std::vector<Kind> kinds = {C, C, C, R, R, C, R, C, C, C};
  auto body = [samplr, parameters, listing, coordinates](const Point& p) {
    const SamplrRun r{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]};
    {
      std::ofstream out(parameters, std::ios::binary | std::ios::trunc);
      for (const std::string& l : ParameterLines(r)) out << l << "\r\n";
    }
    int32_t ierr = -7;
    samplr(parameters.data(), listing.data(), coordinates.data(), &ierr, static_cast<int32_t>(parameters.size()),
           static_cast<int32_t>(listing.size()), static_cast<int32_t>(coordinates.size()));
    return ierr == 0 && HoldsNonFinite(coordinates);
  };
  std::vector<Call> calls;
  // A run costs its draws times its sample sizes, which the caller chooses (the
  // default of 100000 draws at 10000 values each is minutes of work): those
  // counts go one at a time. Pairs go over the seed and the parent's and the
  // statistic's values, with each parent and a confidence limit.
  const std::vector<std::size_t> seedAndValues = {0, 3, 4, 6};
  for (const Point& b : bases) {
    const bool pairs = b[1] == 1 && b[5] == 4;
    AddCalls(calls, "samplr", names, kinds, {b}, body, pairs ? seedAndValues : std::vector<std::size_t>{});
  }
  // Moments of large or equal replicate values overflow or divide by 0 in single
  // precision, as the run computes them, and reach the coordinates file.
  ExpectAllReturn(calls, NonFinite::Listed);
}

// sfcore by code: the arguments a code reads and valid points.
struct SfcoreCode {
  int code;
  std::vector<std::string> names;
  std::vector<Point> bases;
  NonFinite nonFinite = NonFinite::Fails;
};

const std::vector<SfcoreCode>& SfcoreCodes() {
  static const std::vector<SfcoreCode> codes = {
      // erf and erfc have no status (NaN in, NaN out).
      {1, {"x"}, {{0.5}}, NonFinite::Listed},
      {2, {"x"}, {{0.5}}, NonFinite::Listed},
      {3, {"x", "order"}, {{1.5, 2.25}, {20, 0}}},
      {4, {"x", "order"}, {{1.5, 2.25}, {0.1, 10.5}}},
      {5, {"a", "b"}, {{0.5, 0.5}, {3, 4}}},
      {6, {"x"}, {{5}}},
      {7, {"x"}, {{5}}},
      {8, {"x"}, {{5}}},
      {9, {"x", "a", "b", "c"}, {{0.5, 1, 2, 3}, {-0.5, 0.5, -1.5, 2.5}, {1, 0.5, 0.25, 2}}},
      {10, {"x", "a", "b", "c"}, {{0.5, 1, 2, 3}, {-0.5, 0.5, -1.5, 2.5}, {1, 0.5, 0.25, 2}}},
      {11, {"s", "n"}, {{2, 100}, {1, 5000}}},
      {12, {"order", "x"}, {{1, 2.5}, {3, 0.5}}},
  };
  return codes;
}

using SfcoreFn = int(const int*, double*, int*, const double*, const double*, const double*, const double*);

bool SfcoreBadSuccess(SfcoreFn* sfcore, int code, const Point& a) {
  double x[4] = {};
  std::copy(a.begin(), a.end(), x);
  double result = -7;
  int ierr = -7;
  sfcore(&code, &result, &ierr, &x[0], &x[1], &x[2], &x[3]);
  return ierr == 0 && NotFinite(result);
}

void PrintTo(const SfcoreCode& c, std::ostream* os) { *os << "code " << c.code; }

class HostileSfcore : public ::testing::TestWithParam<SfcoreCode> {};

TEST_P(HostileSfcore, EveryArgument) {
  SfcoreFn* sfcore = Routine<SfcoreFn>("libsfcore.so", "sfcore");
  const SfcoreCode c = GetParam();
  std::vector<Call> calls;
  AddCalls(calls, "sfcore code " + std::to_string(c.code), c.names, std::vector<Kind>(c.names.size(), R), c.bases,
           [sfcore, code = c.code](const Point& p) { return SfcoreBadSuccess(sfcore, code, p); });
  ExpectAllReturn(calls, c.nonFinite);
}

INSTANTIATE_TEST_SUITE_P(Codes, HostileSfcore, ::testing::ValuesIn(SfcoreCodes()),
                         [](const ::testing::TestParamInfo<SfcoreCode>& info) {
                           return "Code" + std::to_string(info.param.code);
                         });

TEST(HostileArguments, SfcoreUnknownCodes) {
  SfcoreFn* sfcore = Routine<SfcoreFn>("libsfcore.so", "sfcore");
  std::vector<Call> calls;
  for (double code : {0.0, 13.0, -1.0, 99.0, kMin32, kMax32}) {
    AddCalls(calls, "sfcore unknown code", {"code"}, {C}, {{code}}, [sfcore](const Point& p) {
      return SfcoreBadSuccess(sfcore, Count(p[0]), {0.5, 1, 2, 3});
    });
  }
  ExpectAllReturn(calls);
}

}  // namespace
