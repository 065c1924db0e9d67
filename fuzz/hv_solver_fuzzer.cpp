// The high-voltage divider solver fed random numbers (huge, tiny, negative,
// zero) and tables cut out of the series. SolveHvDivider never throws; its
// status follows the failure rules; a solved design uses table entries, a
// chain of at least one resistor and finite figures, and its chain is the
// shortest from ⌈U1/Umax⌉ on whose resistors stay below the limit (checked
// at its end, however long the chain); and it matches the step-by-step design
// (chain lengthened one resistor at a time, every pair tried in checked
// arithmetic) whenever that one finishes within a few steps.
//
// The step-by-step design tries every pair of the table: the tables here are
// runs of up to 16 entries (or none), so that it costs a few hundred pairs.
// The window target (hv_divider) drives the solver with whole tables.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "hvdivider/hv_solver.h"
#include "hvdivider/tests/hv_reference_design.h"
#include "notation/checked_math.h"
#include "notation/errors.h"
#include "notation/standard_series.h"

namespace {

using hvdivider::HvDividerResult;
using hvdivider::HvDividerStatus;
using notation::Checked;
using notation::Extended;

// Passes of the chain loop the step-by-step design takes before it gives up;
// longer chains are checked at their end only.
constexpr std::int64_t kMaxChainSteps = 64;
constexpr int kMaxTableEntries = 16;

struct Inputs {
  double U1, U2, Umax, Pmax, RL, limit;
};

std::string Describe(const Inputs& in) {
  return "U1 " + fuzz::Describe(in.U1) + " U2 " + fuzz::Describe(in.U2) + " Umax " +
         fuzz::Describe(in.Umax) + " Pmax " + fuzz::Describe(in.Pmax) + " RL " +
         fuzz::Describe(in.RL) + " limit " + fuzz::Describe(in.limit);
}

std::string Describe(const HvDividerResult& r) {
  constexpr const char* kStatus[] = {"Solved", "NoCandidate", "Failed"};
  return std::string(kStatus[static_cast<int>(r.status)]) + " n " + std::to_string(r.ChainCount) +
         " R1 " + fuzz::Describe(r.R1) + " R2 " + fuzz::Describe(r.R2) + " I " +
         fuzz::Describe(r.I) + " Uout " + fuzz::Describe(r.Uout) + " deviation " +
         fuzz::Describe(r.deviation);
}

bool IsEntry(const notation::StandardValueTable& table, double value) {
  for (int i = 0; i < table.count; ++i) {
    if (table.values[static_cast<std::size_t>(i)] == value) return true;
  }
  return false;
}

// A run of up to kMaxTableEntries entries of a series table, or none.
notation::StandardValueTable ReadTable(fuzz::FuzzInput& input) {
  notation::StandardValueTable table;
  const int series = input.IntInRange(0, notation::kStandardSeriesCount);
  if (series == notation::kStandardSeriesCount) return table;
  const notation::StandardValueTable& whole = fuzz::SeriesTable(series, input.IntInRange(-3, 0));
  const int start = input.IntInRange(0, whole.count - 1);
  table.count = std::min(input.IntInRange(1, kMaxTableEntries), whole.count - start);
  for (int i = 0; i < table.count; ++i) {
    table.values[static_cast<std::size_t>(i)] = whole.values[static_cast<std::size_t>(start + i)];
  }
  return table;
}

// The smallest resistance that keeps each of n chain resistors within the
// power, as the design computes it; nullopt where that fails.
std::optional<double> SmallestChainResistor(const Inputs& in, std::int32_t n) {
  try {
    const double P = (Checked(in.Pmax) / 1000).ToDouble();
    const double u = (Checked(in.U1) / n).ToDouble();
    return (Checked(u) * u / P).ToDouble();
  } catch (const notation::Error&) {
    return std::nullopt;
  }
}

// A solved chain of n resistors is the first from ⌈U1/Umax⌉ on whose smallest
// resistor lies below the limit: n itself passes, n − 1 does not (or n is
// where the chain starts).
void CheckChainLength(const Inputs& in, const HvDividerResult& result, const std::string& context) {
  const std::int32_t n = result.ChainCount;
  const std::optional<double> r_min = SmallestChainResistor(in, n);
  FUZZ_CHECK(r_min && *r_min < in.limit, context + ": the chain's resistors stay above the limit");
  const Extended quotient = static_cast<Extended>(in.U1) / in.Umax;
  const Extended start = std::ceil(quotient);
  if (static_cast<Extended>(n) > start) {
    const std::optional<double> shorter = SmallestChainResistor(in, n - 1);
    FUZZ_CHECK(shorter && !(*shorter < in.limit), context + ": a shorter chain would do");
  } else {
    FUZZ_CHECK(static_cast<Extended>(n) == start, context + ": the chain is shorter than U1/Umax");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const notation::StandardValueTable table = ReadTable(input);
  Inputs in{input.FiniteDouble(), input.FiniteDouble(), input.FiniteDouble(),
            input.FiniteDouble(), input.FiniteDouble(), hvdivider::kChainResistorLimit};
  if (input.Byte() < 32) in.limit = input.FiniteDouble();
  const std::string context = Describe(in) + " table of " + std::to_string(table.count);

  const HvDividerResult result =
      hvdivider::SolveHvDivider(in.U1, in.U2, in.Umax, in.Pmax, in.RL, table, in.limit);

  const double P = static_cast<double>(static_cast<Extended>(in.Pmax) / 1000);
  if (!(P > 0) || !(in.Umax > 0) || !(in.U1 > 0) || in.U1 == in.U2 ||
      (in.RL == 0 && table.count > 0)) {
    FUZZ_CHECK(result.status == HvDividerStatus::Failed, context + ": " + Describe(result));
  }
  if (result.status == HvDividerStatus::Solved) {
    FUZZ_CHECK(result.ChainCount >= 1, context + ": " + Describe(result));
    FUZZ_CHECK(IsEntry(table, result.R1) && IsEntry(table, result.R2),
               context + ": " + Describe(result));
    for (const double figure : {result.I, result.Uout, result.chain_resistor_voltage,
                                result.deviation, result.power_r1, result.power_chain_resistor}) {
      FUZZ_CHECK(std::isfinite(figure), context + ": " + Describe(result));
    }
    CheckChainLength(in, result, context + ": " + Describe(result));
  } else {
    FUZZ_CHECK(result.ChainCount == 0 && result.R1 == 0 && result.I == 0,
               context + ": " + Describe(result));
  }
  const std::optional<HvDividerResult> expected = hvdivider::reference::SolveLiterally(
      in.U1, in.U2, in.Umax, in.Pmax, in.RL, table, in.limit, kMaxChainSteps);
  if (expected) {
    FUZZ_CHECK(hvdivider::reference::SameResult(result, *expected),
               context + ": " + Describe(result) + ", step by step " + Describe(*expected));
  }
  return 0;
}
