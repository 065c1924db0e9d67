#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/engineering_text.h"
#include "calculator/number_notation.h"

// Counts the allocations of this program, to show that typing allocates
// nothing per key beyond the growth of the tape and entry texts.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // our operator new is malloc
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A long expression with numbers in every notation, all operators, brackets,
// one-key functions, Backspace and Enter; Escape ends it and empties the tape.
constexpr std::u32string_view kExpression =
    U"4k7*2+(3,3|4,7)/1e-3-2y3+#q*0,5\r"
    U"12,5%3+100n*1M-(2,2u+47p)*(1R5|2r2)\r"
    U"1234\b5678\b9*(8W+2w-3q)/(1s+1c)-0,5S\r"
    U"(((1+2)*3-4)/5)y2 \r"
    U"1000L+8Z-1E*1l+45b-1B<>\r"
    U"\x1b";

void BM_TypeKeysMixedExpression(benchmark::State& state) {
  calculator::CalculatorState calculator(calculator::DecimalSeparator(U','));
  // One round first, so that the texts have grown to their working size.
  for (const char32_t ch : kExpression) calculator.TypeKey(ch);
  const long allocations_before = allocations.load();
  for (auto _ : state) {
    for (const char32_t ch : kExpression) calculator.TypeKey(ch);
    benchmark::DoNotOptimize(calculator.DisplayText().data());
  }
  const long allocated = allocations.load() - allocations_before;
  const double keys =
      static_cast<double>(state.iterations()) * static_cast<double>(kExpression.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(keys));
  state.counters["allocations_per_key"] = static_cast<double>(allocated) / keys;
  // Escape clears "ERROR" too and shows "0".
  if (calculator.DisplayText() != "0" || !calculator.TapeText().empty()) {
    state.SkipWithError("the expression did not end in a cleared state");
  }
}
BENCHMARK(BM_TypeKeysMixedExpression)->Repetitions(9)->ReportAggregatesOnly(true);

// The engineering line of one key, as the calculator writes it with the
// display after every key: a result's text read and written with its letter,
// or an entry whose value the calculator read already.
void BM_EngineeringText(benchmark::State& state, std::string_view display, bool value_known) {
  const calculator::DecimalSeparator separator(U',');
  const std::optional<calculator::Extended> known = calculator::TextToNumber(display, separator);
  std::string text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(display.data());
    calculator::WriteEngineeringText(text, display, value_known ? known : std::nullopt, separator);
    benchmark::DoNotOptimize(text.data());
  }
  if (text.empty()) state.SkipWithError("no engineering text");
}
BENCHMARK_CAPTURE(BM_EngineeringText, result, std::string_view("3197,278911564626"), false)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EngineeringText, small_result, std::string_view("2,5e-7"), false)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_EngineeringText, entry_read_already, std::string_view("4k7"), true)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
