#include "hvdivider/hv_solver.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "hvdivider/hv_solver_detail.h"
#include "notation/checked_math.h"
#include "notation/errors.h"

namespace hvdivider {

namespace {

using notation::Checked;
using notation::Extended;

// ⌈U1 / Umax⌉: the quotient truncated toward zero, plus 1 for a positive
// fractional part. A count outside the 32-bit range overflows.
std::int32_t InitialChainCount(double U1, double Umax) {
  const Extended quotient = (Checked(U1) / Umax).Value();
  const std::int64_t whole = notation::CheckedTruncToInt64(quotient);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    throw notation::IntegerOverflowError();
  }
  std::int32_t n = static_cast<std::int32_t>(whole);
  if (quotient - static_cast<Extended>(whole) > 0) n = notation::CheckedAddInt32(n, 1);
  return n;
}

// The index of the first entry ≥ bound among entries 1 to count − 1, or count;
// 1 for an empty table, so that the pair loops make no pass.
int FirstEntryAtLeast(const double* entries, int count, double bound) {
  int i = 1;
  while (i < count && entries[i - 1] < bound) ++i;
  return i;
}

using PairSearchFunction = detail::BestPair (*)(const detail::PairSearch&);

HvDividerResult Solve(double U1, double U2, double Umax, double PmaxMilliwatts, double RL,
                      const notation::StandardValueTable& table, double limit,
                      PairSearchFunction search_pairs) {
  HvDividerResult result;
  const double P = (Checked(PmaxMilliwatts) / 1000).ToDouble();
  if (!(P > 0) || !(Umax > 0)) return result;

  const std::int32_t n0 = InitialChainCount(U1, Umax);
  if (n0 < 1) return result;
  const detail::Chain chain = detail::FindChainLength(U1, P, limit, n0);
  const std::int32_t n = chain.count;
  const double r1_est = (Checked(U2) * chain.r_min / (Checked(U1) - U2)).ToDouble();

  const int count = table.count;
  if (count < 0 || count > notation::StandardValueTable::kCapacity) {
    // Escapes the noexcept callers: a table that breaks its own bounds ends
    // the program instead of showing as a design that failed.
    throw notation::ContractError("a standard value table of " + std::to_string(count) +
                                  " entries");
  }
  const double* t = table.values.data();  // entry i is t[i - 1]
  const int j_start = FirstEntryAtLeast(t, count, r1_est);
  const int k_start = FirstEntryAtLeast(t, count, chain.r_min);

  // Lower resistors in the outer loop, chain resistors in the inner one, both
  // ascending; a pair replaces the best on an equal deviation, so the last of
  // equal pairs wins.
  const detail::BestPair best = search_pairs({t, count, j_start, k_start, RL, n, U1, U2, P});
  if (best.deviation >= detail::kNoDeviation) {
    result.status = HvDividerStatus::NoCandidate;
    return result;
  }

  const double R1 = t[best.j - 1];
  const double R2 = t[best.k - 1];
  const double rp = detail::ParallelWithLoad(R1, RL);
  const Checked chain_resistance = Checked(n) * R2 + rp;
  const double I = (Checked(U1) / chain_resistance).ToDouble();
  const double Uout = (Checked(U1) * rp / chain_resistance).ToDouble();
  result.chain_resistor_voltage = (Checked(I) * R2).ToDouble();
  result.deviation = ((Checked(Uout) - U2) / U2 * 100).ToDouble();
  result.power_r1 = (Checked(I) * I * R1).ToDouble();
  result.power_chain_resistor = (Checked(I) * I * R2).ToDouble();
  result.ChainCount = n;
  result.R1 = R1;
  result.R2 = R2;
  result.I = I;
  result.Uout = Uout;
  result.status = HvDividerStatus::Solved;
  return result;
}

// Solve with every error of the arithmetic as the status Failed. A broken
// contract ends the program: terminating here, in the handler, names the
// error in the message. Left to the noexcept boundary, the throw ends with
// "terminate called without an active exception" and no message (GCC 12,
// optimised; SolveHvDividerDeathTest fails without this handler).
HvDividerResult SolveOrFail(double U1, double U2, double Umax, double PmaxMilliwatts, double RL,
                            const notation::StandardValueTable& table, double limit,
                            PairSearchFunction search_pairs) noexcept {
  try {
    return Solve(U1, U2, Umax, PmaxMilliwatts, RL, table, limit, search_pairs);
  } catch (const notation::Error&) {
    return HvDividerResult{};
  } catch (const notation::ContractError&) {
    std::terminate();
  }
}

}  // namespace

HvDividerResult SolveHvDivider(double U1, double U2, double Umax, double PmaxMilliwatts, double RL,
                               const notation::StandardValueTable& table,
                               double ChainResistorLimit) noexcept {
  return SolveOrFail(U1, U2, Umax, PmaxMilliwatts, RL, table, ChainResistorLimit,
                     detail::SearchPairsFast);
}

HvDividerResult detail::SolveHvDividerFullWalk(double U1, double U2, double Umax,
                                               double PmaxMilliwatts, double RL,
                                               const notation::StandardValueTable& table,
                                               double ChainResistorLimit) noexcept {
  return SolveOrFail(U1, U2, Umax, PmaxMilliwatts, RL, table, ChainResistorLimit,
                     detail::SearchPairs);
}

}  // namespace hvdivider
