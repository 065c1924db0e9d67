// Start-up of the high-voltage divider window: building the controls, the
// first computation and list (FormCreate), and showing it until it is
// exposed, on the offscreen platform. The first window of the process also
// loads the fonts; the repetitions show the steady cost.

#include <benchmark/benchmark.h>

#include <memory>

#include <QTest>

#include "hvdivider/window/form_veraridi.h"
#include "notation/number_text.h"

namespace {

void BM_VeRaridiStartUp(benchmark::State& state) {
  const notation::DecimalSeparator comma(U',');
  for (auto _ : state) {
    auto window = std::make_unique<hvdivider::TFormVeRaridi>(comma);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
      state.SkipWithError("the window was never exposed");
      break;
    }
    state.PauseTiming();
    if (window->Core().Text("LabelR2") != "68K(10 Stück)") {
      state.SkipWithError("wrong start-up design");
    }
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VeRaridiStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);

}  // namespace
