// Start-up of the divider window beside a bare window, in one process on the
// offscreen platform: a plain QWidget of the same client size, and
// TFormDoruvovovavorar (its controls, FormCreate's first computation and
// list), each created and shown until it is exposed. Veraridi's window runs
// beside them as a yardstick of the same kind.
//
// Cold: the first window of a process also sets up the font database, loads
// font files and the style, which is most of what a user waits for. Each cold
// sample therefore runs in a child forked from this process before it showed
// any window (the application exists, the fonts are not loaded yet); the
// child reports its time and ends. Warm: windows created one after another in
// this process, fonts and style loaded. The kinds take turns sample by sample,
// so that load on the machine touches all alike; the counters are medians in
// milliseconds of wall time.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "divider/divider_form_design.h"
#include "divider/window/form_doruvovovavorar.h"
#include "hvdivider/window/form_veraridi.h"
#include "notation/number_text.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Window { kBare, kDoruvovovavorar, kVeraridi };
constexpr Window kWindows[] = {Window::kBare, Window::kDoruvovovavorar, Window::kVeraridi};
constexpr const char* kNames[] = {"bare", "doruvovovavorar", "veraridi"};

std::unique_ptr<QWidget> Make(Window kind) {
  const notation::DecimalSeparator comma(U',');
  switch (kind) {
    case Window::kBare: {
      auto window = std::make_unique<QWidget>();
      window->setFixedSize(divider::kClientWidth, divider::kClientHeight);
      return window;
    }
    case Window::kDoruvovovavorar:
      return std::make_unique<divider::TFormDoruvovovavorar>(comma);
    case Window::kVeraridi:
      return std::make_unique<hvdivider::TFormVeRaridi>(comma);
  }
  return nullptr;
}

// Milliseconds from construction until the window is exposed; the window is
// gone again (its deferred deletions done) when this returns.
double StartUpMilliseconds(Window kind) {
  const Clock::time_point start = Clock::now();
  std::unique_ptr<QWidget> window = Make(kind);
  window->show();
  // Polling without the 10 ms sleeps of QTest::qWaitForWindowExposed.
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
  const Clock::time_point exposed = Clock::now();
  window.reset();
  QCoreApplication::processEvents();
  return std::chrono::duration<double, std::milli>(exposed - start).count();
}

// StartUpMilliseconds in a child process that starts as this one is now;
// negative when the child failed.
double ColdStartUpMilliseconds(Window kind) {
  // Written before the fork, or both processes would flush it.
  std::fflush(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const double milliseconds = StartUpMilliseconds(kind);
    const bool written =
        write(pipe_ends[1], &milliseconds, sizeof milliseconds) == sizeof milliseconds;
    _exit(written ? 0 : 1);
  }
  close(pipe_ends[1]);
  double milliseconds = -1;
  if (child < 0 || read(pipe_ends[0], &milliseconds, sizeof milliseconds) != sizeof milliseconds) {
    milliseconds = -1;
  }
  close(pipe_ends[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return milliseconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Arg 0: cold, arg 1: warm. Counters: the median start-up of each window, and
// the ratios of the divider window to the bare one and to veraridi's.
void BM_StartUpBesideABareWindow(benchmark::State& state) {
  const bool cold = state.range(0) == 0;
  std::vector<double> samples[std::size(kWindows)];
  if (!cold) {
    for (const Window kind : kWindows) StartUpMilliseconds(kind);  // fonts, style
  }
  for (auto _ : state) {
    double total = 0;
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
      const double milliseconds =
          cold ? ColdStartUpMilliseconds(kWindows[i]) : StartUpMilliseconds(kWindows[i]);
      if (milliseconds < 0) {
        state.SkipWithError("a child process failed");
        return;
      }
      samples[i].push_back(milliseconds);
      total += milliseconds;
    }
    state.SetIterationTime(total / 1000);
  }
  double medians[std::size(kWindows)];
  for (std::size_t i = 0; i < std::size(kWindows); ++i) {
    medians[i] = Median(samples[i]);
    state.counters[std::string(kNames[i]) + "_ms"] = medians[i];
  }
  state.counters["vs_bare"] = medians[1] / medians[0];
  state.counters["vs_veraridi"] = medians[1] / medians[2];
}
BENCHMARK(BM_StartUpBesideABareWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("warm")
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
