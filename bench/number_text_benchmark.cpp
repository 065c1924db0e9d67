#include <benchmark/benchmark.h>

#include "calculator/number_notation.h"
#include "notation/number_text.h"

namespace {

const notation::DecimalSeparator kComma(U',');

void BM_TextToReal(benchmark::State& state) {
  notation::Extended sum = 0;
  for (auto _ : state) {
    sum += notation::TextToReal("12345,678e-3", kComma);
    benchmark::DoNotOptimize(sum);
  }
  if (sum <= 0) state.SkipWithError("wrong value");
}
BENCHMARK(BM_TextToReal);

void BM_RealToTextGeneral15(benchmark::State& state) {
  std::size_t length = 0;
  for (auto _ : state) {
    length += notation::RealToText(2.0L / 3, notation::FloatStyle::kGeneral, 15, 0, kComma).size();
  }
  benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_RealToTextGeneral15);

void BM_TextToNumberSuffix(benchmark::State& state) {
  notation::Extended sum = 0;
  for (auto _ : state) {
    sum += calculator::TextToNumber("4k7", kComma);
    benchmark::DoNotOptimize(sum);
  }
  if (sum <= 0) state.SkipWithError("wrong value");
}
BENCHMARK(BM_TextToNumberSuffix);

}  // namespace
