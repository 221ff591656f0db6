// The program started as a user starts it, on a virtual screen of its own,
// timed from its launch until the X server maps its first window (the start
// dialog), beside a bare Qt window timed the same way. Both are started each
// round, the one first that came second the round before, so that the
// machine's load falls on both alike; the working folder is kept between
// rounds, as a user's is between two starts.
// The processor time that each has taken by then is counted too: on a
// loaded machine the wait for the processor swamps the elapsed times.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/bench_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A virtual screen for the run, started once: its display name, "" when it
// could not be started.
const std::string& Ecran() {
  static pid_t server = -1;
  static const std::string display = [] {
    int fds[2];
    if (::pipe(fds) != 0) return std::string();
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = ::posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c;
    pollfd wait{fds[0], POLLIN, 0};
    while (!failed && ::poll(&wait, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (failed || number.empty()) return std::string();
    std::atexit([] {
      ::kill(server, SIGTERM);
      ::waitpid(server, nullptr, 0);
    });
    return ":" + number;
  }();
  return display;
}

// The seconds on the processor of every thread that process has now.
double TempsProcesseur(pid_t process) {
  double seconds = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
    std::ifstream in(task.path() / "schedstat");
    double nanoseconds = 0;
    if (in >> nanoseconds) seconds += nanoseconds * 1e-9;
  }
  return seconds;
}

struct Affichage {
  double seconds = -1;    // from the launch until the server maps the first window
  double processor = -1;  // the program's processor time by then
};

// Starts program with the environment given and times it until the server
// maps its first window; the program is ended then. Negative seconds when it
// could not be started or mapped nothing within 30 s.
Affichage JusquAuPremierAffichage(const std::string& program, const std::vector<std::string>& env) {
  xcb_connection_t* x = xcb_connect(Ecran().c_str(), nullptr);
  if (xcb_connection_has_error(x)) {
    xcb_disconnect(x);
    return {};
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

  std::vector<std::string> words = env;
  words.push_back("DISPLAY=" + Ecran());
  words.push_back("QT_QPA_PLATFORM=xcb");
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return w.rfind(key, 0) == 0; }))
      words.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& w : words) envp.push_back(w.data());
  envp.push_back(nullptr);
  std::string name = program;
  char* argv[] = {name.data(), nullptr};

  const auto start = Clock::now();
  pid_t child = -1;
  if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
    xcb_disconnect(x);
    return {};
  }
  Affichage shown;
  pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
  while (shown.seconds < 0 && std::chrono::duration<double>(Clock::now() - start).count() < 30) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && shown.seconds < 0) {
        shown.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ::kill(child, SIGSTOP);
        shown.processor = TempsProcesseur(child);
      }
      std::free(event);
    }
    if (shown.seconds < 0) ::poll(&wait, 1, 100);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  return shown;
}

double Mediane(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void FirstWindowShown(benchmark::State& state) {
  if (Ecran().empty()) {
    state.SkipWithError("no virtual screen (Xvfb)");
    return;
  }
  static const BenchFolder folder("tarvo_bench_startup");
  const std::string bin = TARVO_BIN_DIR;
  // A settings store and a working folder of the run's own; TARVO_WORKDIR
  // kept from one start to the next, the examples copied at the first.
  const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + (folder / "config").string(),
                                        "TARVO_WORKDIR=" + (folder / "work").string(), "LANG=C.UTF-8"};
  std::vector<double> program, bare, programCpu, bareCpu;
  bool bareFirst = true;
  for (auto _ : state) {
    // Of two starts in a row the first took some 6% more processor time.
    Affichage b, p;
    if (bareFirst) b = JusquAuPremierAffichage(TARVO_BARE_WINDOW, env);
    p = JusquAuPremierAffichage(bin + "/tarvo", env);
    if (!bareFirst) b = JusquAuPremierAffichage(TARVO_BARE_WINDOW, env);
    bareFirst = !bareFirst;
    if (b.seconds < 0 || p.seconds < 0) {
      state.SkipWithError("a window was not shown");
      return;
    }
    state.SetIterationTime(p.seconds);
    program.push_back(p.seconds);
    bare.push_back(b.seconds);
    programCpu.push_back(p.processor);
    bareCpu.push_back(b.processor);
  }
  state.counters["program_ms"] = 1e3 * Mediane(program);
  state.counters["bare_qt_ms"] = 1e3 * Mediane(bare);
  state.counters["ratio"] = Mediane(program) / Mediane(bare);
  state.counters["program_cpu_ms"] = 1e3 * Mediane(programCpu);
  state.counters["bare_qt_cpu_ms"] = 1e3 * Mediane(bareCpu);
  state.counters["cpu_ratio"] = Mediane(programCpu) / Mediane(bareCpu);
}
BENCHMARK(FirstWindowShown)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
