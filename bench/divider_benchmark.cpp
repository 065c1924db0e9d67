#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/own_values.h"
#include "divider/divider_form.h"
#include "divider/divider_form_design.h"
#include "divider/fast_pair_search.h"
#include "divider/pair_search.h"
#include "formmodel/form_model.h"
#include "notation/number_text.h"

namespace {

namespace controls = divider::controls;

const notation::DecimalSeparator kComma(U',');

constexpr int kE24 = 2;
constexpr int kE192 = 5;

// The core of a started window in mode "U1, U2" with E24 (or another series),
// U1 = 5 V and U2 = 2 V, driven as the window drives it.
struct PairSearchWindow {
  explicit PairSearchWindow(int series = kE24) : form(kComma), model(form.Model()) {
    model.Run([this] { form.FormCreate(); });
    model.ChooseItem(controls::kRadioGroupE, series);
    model.Click(controls::kRadioButtons[1]);
    model.UserEdit(controls::kEditU1, "5");
    model.UserEdit(controls::kEditU2, "2");  // 20K and 30K
  }

  divider::DividerForm form;
  divider::DividerModel& model;
};

// Typing U2 alternately 2 and 2,5: the outer recalculation writes a new R1,
// whose change event recalculates, which writes a new R2, which recalculates
// once more: three recalculations, as on screen, of which the nested two take
// the pair the outer one found. With E24 (argument 2) a full walk would visit
// 240 × 240 pairs, with E192 (argument 5) 1728 × 1728.
void BM_RecalculatePairSearchWithNestedRuns(benchmark::State& state) {
  const int series = static_cast<int>(state.range(0));
  PairSearchWindow window(series);
  const char* const u2_texts[] = {"2,5", "2"};
  // The R1 of each: 24K/24K and 20K/30K with E24, 24K9/24K9 and 19K6/29K4 with E192.
  const char* const r1_texts[] = {series == kE192 ? "24K9" : "24K",
                                  series == kE192 ? "19K6" : "20K"};
  int flip = 0;
  for (auto _ : state) {
    window.model.UserEdit(controls::kEditU2, u2_texts[flip]);
    flip ^= 1;
  }
  if (window.model.Text(controls::kLabelR1) != r1_texts[flip ^ 1])
    state.SkipWithError("wrong pair");
}
BENCHMARK(BM_RecalculatePairSearchWithNestedRuns)
    ->Arg(kE24)
    ->Arg(kE192)
    ->ArgName("series")
    ->Unit(benchmark::kMicrosecond);

// One recalculation whose writes change nothing: a single walk.
void BM_RecalculatePairSearchE24Unchanged(benchmark::State& state) {
  PairSearchWindow window;
  for (auto _ : state) window.form.Solver().Recalculate();
  if (window.model.Text(controls::kLabelR1) != "20K") state.SkipWithError("wrong pair");
}
BENCHMARK(BM_RecalculatePairSearchE24Unchanged)->Unit(benchmark::kMicrosecond);

// The search alone: 0 the fast search the window uses, 1 the plain walk over
// all pairs, 2 the fully checked walk.
void BM_FindBestPairE24(benchmark::State& state) {
  PairSearchWindow window;
  const notation::StandardValueTable& table = window.form.Solver().StandardValues();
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

// The E192 search alone: 0 the fast search, 1 the plain walk over all pairs.
void BM_FindBestPairE192(benchmark::State& state) {
  PairSearchWindow window(kE192);
  const notation::StandardValueTable& table = window.form.Solver().StandardValues();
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

// The user's own 500 values (--werte), U1 12 V, U2 3,3 V, 0,1 to 5 mA:
// 0 the fast search the window and the command line use, 1 the plain walk
// over all 250 000 pairs.
void BM_FindBestPairOwnValues(benchmark::State& state) {
  const notation::StandardValueTable table = bench::FiveHundredOwnValues();
  std::optional<divider::ResistorPair> pair;
  for (auto _ : state) {
    pair = state.range(0) == 0 ? divider::FindBestPairFast(table, 12, 3.3, {0.1, 5}, true)
                               : divider::FindBestPair(table, 12, 3.3, {0.1, 5}, true);
    benchmark::DoNotOptimize(pair);
  }
  if (table.count != 500 || pair != divider::FindBestPair(table, 12, 3.3, {0.1, 5}, true)) {
    state.SkipWithError("wrong pair");
  }
}
BENCHMARK(BM_FindBestPairOwnValues)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fast_plain")
    ->Unit(benchmark::kMicrosecond);

// A change of U2 in mode "U1, U2" on the user's own 500 values, as the
// window or the command line types it: the outer recalculation and the two
// nested in its writes of R1 and R2.
void BM_RecalculatePairSearchOwnValues(benchmark::State& state) {
  divider::DividerForm form(kComma);
  divider::DividerModel& model = form.Model();
  model.Run([&form] { form.FormCreate(); });
  const notation::StandardValueTable table = bench::FiveHundredOwnValues();
  const std::vector<double> values(table.values.begin(), table.values.begin() + table.count);
  model.Run([&form, &values] { form.Solver().UseValues(values); });
  model.Click(controls::kRadioButtons[1]);
  model.UserEdit(controls::kEditU1, "12");
  const char* const u2_texts[] = {"3,3", "5"};
  int flip = 0;
  for (auto _ : state) {
    model.UserEdit(controls::kEditU2, u2_texts[flip]);
    flip ^= 1;
  }
  if (form.Solver().LastOutcome() != divider::DividerSolver::Outcome::kSolved) {
    state.SkipWithError("no pair");
  }
}
BENCHMARK(BM_RecalculatePairSearchOwnValues)->Unit(benchmark::kMicrosecond);

}  // namespace
