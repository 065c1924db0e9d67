// Start-up as the user waits for it: from starting the program until its
// window is mapped on the X display, for each tool and for a bare Qt window
// (bench/bare_window.cpp) shown the same way, empty and with one label of
// text. The programs take turns, one
// start each per iteration, so that load on the machine touches all alike;
// each benchmark reports the median of its own starts. Run it on an X
// display, e.g. under Xvfb:
//   xvfb-run -a build/bin/process_startup_benchmark
// Without a display it skips.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The folder of this program, where the tools are built too.
std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Starts `program` (with `argument`, unless empty) and waits until a
// top-level window is mapped; the seconds that took, or a negative value when
// the program ended first.
double SecondsUntilMapped(Display* display, const std::string& program,
                          const std::string& argument) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (argument.empty()) {
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    } else {
      execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  double seconds = -1;
  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) {
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      break;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return -1;
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  return seconds;
}

void BM_ProcessStartUp(benchmark::State& state, const char* program, const char* argument) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no X display (run under xvfb-run)");
    return;
  }
  const std::string path = (ProgramFolder() / program).string();
  for (auto _ : state) {
    const double seconds = SecondsUntilMapped(display, path, argument);
    if (seconds < 0) {
      state.SkipWithError("the program ended before it showed a window");
      break;
    }
    state.SetIterationTime(seconds);
  }
  XCloseDisplay(display);
}

#define STARTUP(name, program, argument)                        \
  BENCHMARK_CAPTURE(BM_ProcessStartUp, name, program, argument) \
      ->UseManualTime()                                         \
      ->Unit(benchmark::kMillisecond)                           \
      ->Iterations(1)                                           \
      ->Repetitions(25)                                         \
      ->ReportAggregatesOnly(true)

STARTUP(bare_window, "bare_window", "");
STARTUP(bare_window_with_text, "bare_window", "--text");
STARTUP(wemblor, "wemblor", "");
STARTUP(doruvovovavorar, "doruvovovavorar", "");
STARTUP(veraridi, "veraridi", "");

}  // namespace

int main(int argc, char** argv) {
  // The programs take turns: the repetitions of all benchmarks interleave.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
