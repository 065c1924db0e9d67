// The divider window on the offscreen platform: a typed character through the
// key filter, the change event, the pair search and the label updates, and
// the window's start-up.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <QWindow>

#include "divider/window/form_doruvovovavorar.h"
#include "forms/application.h"
#include "forms/error_box.h"
#include "forms/text.h"

namespace {

using divider::TFormDoruvovovavorar;

void ShowAndWaitUntilExposed(TFormDoruvovovavorar& window) {
  window.show();
  // Polling without the 10 ms sleeps of QTest::qWaitForWindowExposed.
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
}

// A shown window in mode "U1, U2" with E24, U1 = 5 V, the cursor at the end
// of EditU2.
void StartModeTwoE24(TFormDoruvovovavorar& window, const QString& u2) {
  ShowAndWaitUntilExposed(window);
  QTest::mouseClick(window.RadioButton2, Qt::LeftButton);
  QTest::mouseClick(window.RadioGroupE->Item(2), Qt::LeftButton);
  window.EditU1->setText(QStringLiteral("5"));
  window.EditU2->setText(u2);
  window.EditU2->setFocus();
  window.EditU2->end(false);
  QCoreApplication::processEvents();
}

// Mode "U1, U2" with E24, U1 = 5 V, U2 = "2,"; each iteration types one key
// into EditU2: '5' (U2 2,5: 24K and 24K) or Backspace (U2 2: 20K and 30K).
// Both change the pair, so each key runs the outer recalculation and the two
// nested ones raised by the new R1 and R2 texts: three walks over 240 × 240
// pairs. With paint = 1 the window also repaints before the next key.
void BM_TypeInEditU2ModeTwoE24(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  TFormDoruvovovavorar window;
  StartModeTwoE24(window, QStringLiteral("2,"));
  bool appended = false;
  for (auto _ : state) {
    if (appended) {
      QTest::keyClick(window.EditU2, Qt::Key_Backspace);
    } else {
      QTest::keyClick(window.EditU2, '5');
    }
    appended = !appended;
    if (paint) QCoreApplication::processEvents();
  }
  const char* const expected = appended ? "24K" : "20K";
  if (forms::ToUtf8(window.LabelR1->text()) != expected) state.SkipWithError("wrong pair");
}
BENCHMARK(BM_TypeInEditU2ModeTwoE24)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);

// A key that changes no result: "2,5" becomes "2,50"; one walk.
void BM_TypeInEditU2ModeTwoE24Unchanged(benchmark::State& state) {
  TFormDoruvovovavorar window;
  StartModeTwoE24(window, QStringLiteral("2,5"));
  bool appended = false;
  for (auto _ : state) {
    QTest::keyClick(window.EditU2, appended ? Qt::Key_Backspace : Qt::Key_0);
    appended = !appended;
  }
  if (forms::ToUtf8(window.LabelR1->text()) != "24K") state.SkipWithError("wrong pair");
}
BENCHMARK(BM_TypeInEditU2ModeTwoE24Unchanged)->Unit(benchmark::kMillisecond);

// Construction with FormCreate, then showing until the window is exposed.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<TFormDoruvovovavorar>();
    ShowAndWaitUntilExposed(*window);
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  QApplication application(argc, argv);
  divider::SetUpApplication();
  const forms::DecimalSeparatorOverride comma(notation::DecimalSeparator(U','));
  forms::SetErrorBoxPresenter([](const QString&, const QString& text) {
    std::cerr << "unexpected error box: " << forms::ToUtf8(text) << '\n';
    std::abort();
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
