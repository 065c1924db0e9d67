// The main of the window benchmarks: the real windows inside a QApplication
// on the offscreen platform (unless a display is chosen). An error box would
// block a measurement: it ends the program instead.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QByteArray>

#include "forms/error_box.h"
#include "forms/text.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  QApplication application(argc, argv);
  forms::SetErrorBoxPresenter([](const QString& /*title*/, const QString& text) {
    std::cerr << "unexpected error box: " << forms::ToUtf8(text) << '\n';
    std::abort();
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
