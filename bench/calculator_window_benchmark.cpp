// The calculator window on the offscreen platform: how long it takes to come
// up, and how long one key takes from the keyboard to the updated labels.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "calculator/window/form_rechner.h"
#include "forms/label.h"
#include "notation/number_text.h"

namespace {

using Clock = std::chrono::steady_clock;

const notation::DecimalSeparator kComma(U',');

QString Shown(const calculator::TFormRechner& form, std::string_view label) {
  return form.WidgetAs<forms::Label>(label)->text();
}

// Shows the window and runs the events until it is exposed and painted.
void ShowAndPaint(calculator::TFormRechner& form) {
  form.show();
  QCoreApplication::processEvents();
  while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
    QCoreApplication::processEvents();
  }
}

// Construction with FormCreate, show, and the events up to the first paint;
// closing the window is not counted.
void BM_WindowStartUp(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      calculator::TFormRechner form(kComma);
      ShowAndPaint(form);
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      state.PauseTiming();
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
// The first window of the process also loads the fonts and the platform's
// first backing store: measured once, before any other window.
BENCHMARK(BM_WindowStartUp)
    ->Name("BM_FirstWindowInProcess")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WindowStartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A round of keys: numbers in several notations, operators, brackets, a
// function key, Enter, and Escape, which empties the tape again.
constexpr std::string_view kKeys = "4k7*2+(3,3|4,7)/1e-3-2y3+#q\r\x1b";

Qt::Key KeyOf(char ch) {
  switch (ch) {
    case '\r':
      return Qt::Key_Return;
    case '\x1b':
      return Qt::Key_Escape;
    default:
      return static_cast<Qt::Key>(QChar::toUpper(static_cast<char32_t>(ch)));
  }
}

// Types the keys of the round one per iteration, so that the time shown is
// that of one key; the round is completed after the timing, and it must end
// with the labels cleared.
template <typename TypeKey>
void TypeRound(benchmark::State& state, const calculator::TFormRechner& form, TypeKey type) {
  std::size_t next = 0;
  for (auto _ : state) {
    type(kKeys[next]);
    next = next + 1 == kKeys.size() ? 0 : next + 1;
  }
  while (next != 0) {
    type(kKeys[next]);
    next = next + 1 == kKeys.size() ? 0 : next + 1;
  }
  if (Shown(form, "LabelInput") != "0" || !Shown(form, "LabelAlles").isEmpty()) {
    state.SkipWithError("the round of keys did not end cleared");
  }
}

// Through the window system to the focused control and on to the labels,
// with the repaint that follows (QTest runs the events after the press and
// after the release).
void BM_KeyThroughTheWindowSystem(benchmark::State& state) {
  calculator::TFormRechner form(kComma);
  ShowAndPaint(form);
  QWindow* window = form.windowHandle();
  TypeRound(state, form, [window](char ch) {
    QTest::sendKeyEvent(QTest::Click, window, KeyOf(ch), QString(QChar::fromLatin1(ch)),
                        Qt::NoModifier);
  });
}
BENCHMARK(BM_KeyThroughTheWindowSystem)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Only the key press event on the window: the handlers and the label texts,
// without painting.
void BM_KeyPressToLabels(benchmark::State& state) {
  calculator::TFormRechner form(kComma);
  ShowAndPaint(form);
  TypeRound(state, form, [&form](char ch) {
    QKeyEvent press(QEvent::KeyPress, KeyOf(ch), Qt::NoModifier, QString(QChar::fromLatin1(ch)));
    QApplication::sendEvent(&form, &press);
  });
}
BENCHMARK(BM_KeyPressToLabels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Ctrl+V of a 10 MB text through the window, then one more digit: the paste
// and the key that follows must not lay out megabytes of label text.
void BM_PasteTenMegabytesThenKey(benchmark::State& state) {
  calculator::TFormRechner form(kComma);
  ShowAndPaint(form);
  QWindow* window = form.windowHandle();
  // One '.' after the first digit, which the paste turns into the separator:
  // a number within the range (ten million digits alone lie beyond it, an
  // error box).
  QString text(10'000'000, QLatin1Char('7'));
  text[1] = QLatin1Char('.');
  for (auto _ : state) {
    state.PauseTiming();
    QGuiApplication::clipboard()->setText(text);
    state.ResumeTiming();
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_1, QStringLiteral("1"), Qt::NoModifier);
    state.PauseTiming();
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Escape, QString(QChar(27)), Qt::NoModifier);
    state.ResumeTiming();
  }
  if (Shown(form, "LabelInput") != "0") state.SkipWithError("Escape did not clear the entry");
}
BENCHMARK(BM_PasteTenMegabytesThenKey)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
