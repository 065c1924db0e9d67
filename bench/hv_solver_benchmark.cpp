#include <benchmark/benchmark.h>

#include "hvdivider/hv_form_logic.h"
#include "hvdivider/hv_solver.h"
#include "notation/standard_series.h"

namespace {

notation::StandardValueTable E24() {
  notation::StandardValueTable table;
  notation::BuildStandardValueTable(table, 2, 0);
  return table;
}

// U2 above U1 and Rmin below the smallest entry: both searches start at the
// first entry, so all 168 × 168 = 28 224 pairs are tried.
void BM_SolveHvDividerE24AllPairs(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(1, 2, 100, 200, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(1, 2, 100, 200, 1500, table);
  if (r.status != hvdivider::HvDividerStatus::Solved) state.SkipWithError("not solved");
  state.counters["pairs"] = 168.0 * 168.0;
}
BENCHMARK(BM_SolveHvDividerE24AllPairs);

// A load of -1 Ω makes Rp negative: the same pairs, outputs below zero.
void BM_SolveHvDividerE24AllPairsNegativeLoad(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(1, 2, 100, 200, -1, table);
    benchmark::DoNotOptimize(r);
  }
  const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(1, 2, 100, 200, -1, table);
  if (r.status != hvdivider::HvDividerStatus::Solved) state.SkipWithError("not solved");
}
BENCHMARK(BM_SolveHvDividerE24AllPairsNegativeLoad);

// The window's start-up inputs with E24.
void BM_SolveHvDividerE24Defaults(benchmark::State& state) {
  const notation::StandardValueTable table = E24();
  for (auto _ : state) {
    const hvdivider::HvDividerResult r = hvdivider::SolveHvDivider(1000, 2, 100, 200, 1500, table);
    benchmark::DoNotOptimize(r);
  }
  if (hvdivider::SolveHvDivider(1000, 2, 100, 200, 1500, table).R2 != 68e3) {
    state.SkipWithError("wrong pair");
  }
}
BENCHMARK(BM_SolveHvDividerE24Defaults);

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
  form.FormCreate();
  form.RadioGroupEClick(2);
  for (auto _ : state) {
    const hvdivider::HvDisplay display = form.RecalculateHv({"1", "2", "100", "200"});
    benchmark::DoNotOptimize(display);
  }
}
BENCHMARK(BM_RecalculateHvE24AllPairs);

}  // namespace
