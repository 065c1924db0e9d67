#include <benchmark/benchmark.h>

#include "divider/divider_solver.h"
#include "divider/divider_text_model.h"
#include "divider/pair_search.h"
#include "notation/number_text.h"

namespace {

using divider::Control;

const notation::DecimalSeparator kComma(U',');

constexpr int kE24 = 2;
constexpr int kE192 = 5;

// A started window in mode "U1, U2" with E24 (or another series), U1 = 5 V and
// U2 = 2 V.
struct PairSearchWindow {
  explicit PairSearchWindow(int series = kE24)
      : model(kComma, divider::DividerTextModel::FixedPitch(6)), solver(model, kComma) {
    model.Bind(solver);
    model.Create();
    model.ClickSeries(series);
    model.ClickRadioButton(2);
    model.SetText(Control::EditU1, "5");
    model.SetText(Control::EditU2, "2");  // 20K and 30K
  }

  divider::DividerTextModel model;
  divider::DividerSolver solver;
};

// Typing U2 alternately 2 and 2,5: the outer recalculation writes a new R1,
// whose change event recalculates, which writes a new R2, which recalculates
// once more: three walks over 240 × 240 pairs, as on screen.
void BM_RecalculatePairSearchE24WithNestedRuns(benchmark::State& state) {
  PairSearchWindow window;
  const char* const u2_texts[] = {"2,5", "2"};  // 24K/24K, 20K/30K
  int flip = 0;
  const int before = window.model.Recalculations();
  for (auto _ : state) {
    window.model.SetText(Control::EditU2, u2_texts[flip]);
    flip ^= 1;
  }
  const auto runs = window.model.Recalculations() - before;
  if (runs != 3 * static_cast<int>(state.iterations())) {
    state.SkipWithError("each change must run three nested recalculations");
  }
  if (window.model.Text(Control::LabelR1) != (flip ? "24K" : "20K")) {
    state.SkipWithError("wrong pair");
  }
}
BENCHMARK(BM_RecalculatePairSearchE24WithNestedRuns)->Unit(benchmark::kMicrosecond);

// One recalculation whose writes change nothing: a single walk.
void BM_RecalculatePairSearchE24Unchanged(benchmark::State& state) {
  PairSearchWindow window;
  for (auto _ : state) window.solver.Recalculate();
  if (window.model.Text(Control::LabelR1) != "20K") state.SkipWithError("wrong pair");
}
BENCHMARK(BM_RecalculatePairSearchE24Unchanged)->Unit(benchmark::kMicrosecond);

// The search alone: 0 the fast search the window uses, 1 the plain walk over
// all pairs, 2 the fully checked walk.
void BM_FindBestPairE24(benchmark::State& state) {
  PairSearchWindow window;
  const notation::StandardValueTable& table = window.solver.StandardValues();
  const auto search = [&] {
    switch (state.range(0)) {
      case 0:
        return divider::FindBestPairFast(table, 5, 2, {0.1, 5}, true);
      case 1:
        return divider::FindBestPair(table, 5, 2, {0.1, 5}, true);
      default:
        return divider::FindBestPairChecked(table, 5, 2, {0.1, 5}, true);
    }
  };
  std::optional<divider::ResistorPair> pair;
  for (auto _ : state) {
    pair = search();
    benchmark::DoNotOptimize(pair);
  }
  if (!pair || table.Entry(pair->r1_index) != 20000) state.SkipWithError("wrong pair");
}
BENCHMARK(BM_FindBestPairE24)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("fast_plain_checked")
    ->Unit(benchmark::kMicrosecond);

// The same typed change with E192: three fast searches over 1728 × 1728
// pairs, where full walks would visit nine million pairs.
void BM_RecalculatePairSearchE192WithNestedRuns(benchmark::State& state) {
  PairSearchWindow window(kE192);
  const char* const u2_texts[] = {"2,5", "2"};  // 24K9/24K9, 19K6/29K4
  int flip = 0;
  const int before = window.model.Recalculations();
  for (auto _ : state) {
    window.model.SetText(Control::EditU2, u2_texts[flip]);
    flip ^= 1;
  }
  const auto runs = window.model.Recalculations() - before;
  if (runs != 3 * static_cast<int>(state.iterations())) {
    state.SkipWithError("each change must run three nested recalculations");
  }
  if (window.model.Text(Control::LabelR1) != (flip ? "24K9" : "19K6")) {
    state.SkipWithError("wrong pair");
  }
}
BENCHMARK(BM_RecalculatePairSearchE192WithNestedRuns)->Unit(benchmark::kMicrosecond);

// The E192 search alone: 0 the fast search, 1 the plain walk over all pairs.
void BM_FindBestPairE192(benchmark::State& state) {
  PairSearchWindow window(kE192);
  const notation::StandardValueTable& table = window.solver.StandardValues();
  std::optional<divider::ResistorPair> pair;
  for (auto _ : state) {
    pair = state.range(0) == 0 ? divider::FindBestPairFast(table, 5, 2, {0.1, 5}, true)
                               : divider::FindBestPair(table, 5, 2, {0.1, 5}, true);
    benchmark::DoNotOptimize(pair);
  }
  if (!pair || table.Entry(pair->r1_index) != 19600) state.SkipWithError("wrong pair");
}
BENCHMARK(BM_FindBestPairE192)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fast_plain")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
