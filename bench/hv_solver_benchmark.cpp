#include <benchmark/benchmark.h>

#include "bench/own_values.h"
#include "hvdivider/hv_divider_form.h"
#include "hvdivider/hv_form_design.h"
#include "hvdivider/hv_solver.h"
#include "hvdivider/hv_solver_detail.h"
#include "notation/standard_series.h"

namespace {

notation::StandardValueTable Series(int series_index) {
  notation::StandardValueTable table;
  notation::BuildStandardValueTable(table, series_index, 0);
  return table;
}

notation::StandardValueTable E24() { return Series(2); }
notation::StandardValueTable E192() { return Series(5); }

// The solver as the window calls it (argument 0, the fast pair search) and
// with the walk over every pair (argument 1).
hvdivider::HvDividerResult Solve(const benchmark::State& state, double U1, double U2, double RL,
                                 const notation::StandardValueTable& table) {
  return state.range(0) == 0
             ? hvdivider::SolveHvDivider(U1, U2, 100, 200, RL, table)
             : hvdivider::detail::SolveHvDividerFullWalk(U1, U2, 100, 200, RL, table);
}

// U2 above U1 and Rmin below the smallest entry: both searches start at the
// first entry, so the walk tries all 168 × 168 = 28 224 pairs.
void BM_SolveHvDividerE24AllPairs(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1, 2, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  if (Solve(state, 1, 2, 1500, table).status != hvdivider::HvDividerStatus::Solved) {
    state.SkipWithError("not solved");
  }
  state.counters["pairs"] = 168.0 * 168.0;
}
BENCHMARK(BM_SolveHvDividerE24AllPairs)->Arg(0)->Arg(1)->ArgName("full");

// A load of -1 Ω makes Rp negative: the same pairs, outputs below zero; the
// fast search hands such inputs to the full walk.
void BM_SolveHvDividerE24AllPairsNegativeLoad(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1, 2, -1, table);
    benchmark::DoNotOptimize(r);
  }
  if (Solve(state, 1, 2, -1, table).status != hvdivider::HvDividerStatus::Solved) {
    state.SkipWithError("not solved");
  }
}
BENCHMARK(BM_SolveHvDividerE24AllPairsNegativeLoad)->Arg(0)->Arg(1)->ArgName("full");

// The window's start-up inputs with E24.
void BM_SolveHvDividerE24Defaults(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1000, 2, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  if (Solve(state, 1000, 2, 1500, table).R2 != 68e3) state.SkipWithError("wrong pair");
}
BENCHMARK(BM_SolveHvDividerE24Defaults)->Arg(0)->Arg(1)->ArgName("full");

// A chain of about two billion resistors: the length is bisected, not stepped.
void BM_SolveHvDividerLongChain(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(2e11, 20, 1000, 1, 1e6, table);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SolveHvDividerLongChain);

// One keystroke in a number field: reading the four fields, solving over all
// E24 pairs and writing the eight label texts.
void BM_RecalculateHvE24AllPairs(benchmark::State& state) {
  hvdivider::HvDividerForm form(notation::DecimalSeparator(U','));
  hvdivider::HvDividerModel& model = form.Model();
  model.Run([&] { form.FormCreate(); });
  model.ChooseItem(hvdivider::controls::kRadioGroupE, 2);
  model.UserEdit(hvdivider::controls::kEditU1, "1");
  model.UserEdit(hvdivider::controls::kEditU2, "2");
  for (auto _ : state) {
    form.RecalculateHv();
    benchmark::DoNotOptimize(model.Text(hvdivider::controls::kLabelR2));
  }
}
BENCHMARK(BM_RecalculateHvE24AllPairs);

// E192 from 10 Ω, 1344 entries: the search as the window runs it (argument
// 0) and the walk over every pair (argument 1), side by side.
// U2 above U1: the walk tries all 1344 × 1344 = 1 806 336 pairs.
void BM_SolveHvDividerE192AllPairs(benchmark::State& state) {
  const notation::StandardValueTable table = E192();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1, 2, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  if (Solve(state, 1, 2, 1500, table).status != hvdivider::HvDividerStatus::Solved) {
    state.SkipWithError("not solved");
  }
  state.counters["pairs"] = 1344.0 * 1344.0;
}
BENCHMARK(BM_SolveHvDividerE192AllPairs)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond);

// The window's start-up inputs with E192.
void BM_SolveHvDividerE192Defaults(benchmark::State& state) {
  const notation::StandardValueTable table = E192();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1000, 2, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  const hvdivider::HvDividerResult r = Solve(state, 1000, 2, 1500, table);
  if (r.R1 != 66500 || r.R2 != 73200) state.SkipWithError("wrong pair");
}
BENCHMARK(BM_SolveHvDividerE192Defaults)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond);

// One keystroke in a number field with E192: the start-up inputs (argument 0)
// or U1 below U2, where every pair is in reach (argument 1).
void BM_RecalculateHvE192(benchmark::State& state) {
  hvdivider::HvDividerForm form(notation::DecimalSeparator(U','));
  hvdivider::HvDividerModel& model = form.Model();
  model.Run([&] { form.FormCreate(); });
  model.ChooseItem(hvdivider::controls::kRadioGroupE, 5);
  if (state.range(0) != 0) {
    model.UserEdit(hvdivider::controls::kEditU1, "1");
    model.UserEdit(hvdivider::controls::kEditU2, "2");
  }
  for (auto _ : state) {
    form.RecalculateHv();
    benchmark::DoNotOptimize(model.Text(hvdivider::controls::kLabelR2));
  }
  if (form.LastStatus() != hvdivider::HvRecalculation::Solved) state.SkipWithError("not solved");
}
BENCHMARK(BM_RecalculateHvE192)->Arg(0)->Arg(1)->ArgName("all_pairs");

// The window's start-up inputs on the user's own 500 values (--werte): 0 the
// fast pair search the window and the command line use, 1 the full walk.
void BM_SolveHvDividerOwnValues(benchmark::State& state) {
  const notation::StandardValueTable table = bench::FiveHundredOwnValues();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = Solve(state, 1000, 2, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  const hvdivider::HvDividerResult fast = hvdivider::SolveHvDivider(1000, 2, 100, 200, 1500, table);
  const hvdivider::HvDividerResult full =
      hvdivider::detail::SolveHvDividerFullWalk(1000, 2, 100, 200, 1500, table);
  if (table.count != 500 || fast.status != hvdivider::HvDividerStatus::Solved ||
      fast.R1 != full.R1 || fast.R2 != full.R2) {
    state.SkipWithError("wrong design");
  }
}
BENCHMARK(BM_SolveHvDividerOwnValues)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
