/*
 * Times the number notation with a comma as the decimal separator: reading a text into a real,
 * writing 2/3 in general style with 15 digits, the digit expansion done two ways, and reading a
 * text with a suffix. Results are summed so the compiler cannot drop the calls.
 */
#include <benchmark/benchmark.h>

#include "calculator/number_notation.h"
#include "notation/decimal_expansion.h"
#include "notation/number_text.h"

namespace {

const notation::DecimalSeparator kComma(U',');

void BM_TextToReal(benchmark::State& state) {
  notation::Extended sum = 0;
  for (auto _ : state) {
    // Each parse adds to the sum, so the check after the loop finds a parse that gave zero or
    // less.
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

// The 18 digits behind every number text: in integers, and by the library.
template <notation::detail::DecimalExpansion (*expand)(notation::Extended)>
void BM_Expand(benchmark::State& state) {
  notation::Extended value = 2.0L / 3;
  int digits = 0;
  for (auto _ : state) {
    // Hidden from the optimizer each turn, so the expansion of a constant is not done once outside
    // the loop.
    benchmark::DoNotOptimize(value);
    digits += expand(value).count;
  }
  benchmark::DoNotOptimize(digits);
}
// The same template with each expander, named apart in the report.
BENCHMARK(BM_Expand<notation::detail::Expand>)->Name("BM_ExpandInIntegers");
BENCHMARK(BM_Expand<notation::detail::ExpandByLibrary>)->Name("BM_ExpandByLibrary");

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
