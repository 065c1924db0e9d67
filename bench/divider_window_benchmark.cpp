// The divider window on the offscreen platform: a typed character through the
// key filter, the change event, the pair search and the label updates, and
// the window's start-up.

#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "divider/window/form_doruvovovavorar.h"
#include "forms/radio.h"
#include "forms/text.h"
#include "notation/number_text.h"

namespace {

using divider::TFormDoruvovovavorar;

const notation::DecimalSeparator kComma(U',');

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
  QTest::mouseClick(window.Widget("RadioButton2"), Qt::LeftButton);
  QTest::mouseClick(window.WidgetAs<forms::RadioGroup>("RadioGroupE")->Item(2), Qt::LeftButton);
  auto* u1 = window.WidgetAs<QLineEdit>("EditU1");
  auto* u2_edit = window.WidgetAs<QLineEdit>("EditU2");
  // As the user pastes them: one change event each.
  u1->selectAll();
  u1->insert(QStringLiteral("5"));
  u2_edit->selectAll();
  u2_edit->insert(u2);
  u2_edit->setFocus();
  u2_edit->end(false);
  QCoreApplication::processEvents();
}

// Mode "U1, U2" with E24, U1 = 5 V, U2 = "2,"; each iteration types one key
// into EditU2: '5' (U2 2,5: 24K and 24K) or Backspace (U2 2: 20K and 30K).
// Both change the pair, so each key runs the outer recalculation and the two
// nested ones raised by the new R1 and R2 texts: three walks over 240 × 240
// pairs. With paint = 1 the window also repaints before the next key.
void BM_TypeInEditU2ModeTwoE24(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  TFormDoruvovovavorar window(kComma);
  StartModeTwoE24(window, QStringLiteral("2,"));
  QLineEdit* EditU2 = window.WidgetAs<QLineEdit>("EditU2");
  bool appended = false;
  for (auto _ : state) {
    if (appended) {
      QTest::keyClick(EditU2, Qt::Key_Backspace);
    } else {
      QTest::keyClick(EditU2, '5');
    }
    appended = !appended;
    if (paint) QCoreApplication::processEvents();
  }
  const char* const expected = appended ? "24K" : "20K";
  if (forms::ToUtf8(window.WidgetAs<QLabel>("LabelR1")->text()) != expected)
    state.SkipWithError("wrong pair");
}
BENCHMARK(BM_TypeInEditU2ModeTwoE24)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);

// A key that changes no result: "2,5" becomes "2,50"; one walk.
void BM_TypeInEditU2ModeTwoE24Unchanged(benchmark::State& state) {
  TFormDoruvovovavorar window(kComma);
  StartModeTwoE24(window, QStringLiteral("2,5"));
  QLineEdit* EditU2 = window.WidgetAs<QLineEdit>("EditU2");
  bool appended = false;
  for (auto _ : state) {
    QTest::keyClick(EditU2, appended ? Qt::Key_Backspace : Qt::Key_0);
    appended = !appended;
  }
  if (forms::ToUtf8(window.WidgetAs<QLabel>("LabelR1")->text()) != "24K")
    state.SkipWithError("wrong pair");
}
BENCHMARK(BM_TypeInEditU2ModeTwoE24Unchanged)->Unit(benchmark::kMillisecond);

// Construction with FormCreate, then showing until the window is exposed.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<TFormDoruvovovavorar>(kComma);
    ShowAndWaitUntilExposed(*window);
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
