#pragma once

// The high-voltage design written out step by step, as the reference that the
// solver's tests and its fuzz target compare the solver with.

#include <cstdint>
#include <optional>
#include <vector>

#include "hvdivider/hv_solver.h"
#include "notation/standard_series.h"

namespace hvdivider::reference {

// A pair (j, k) of table entries that passed the power test, with its deviation.
struct ConsideredPair {
  int j;
  int k;
  double deviation;
};

// The design as plainly as possible: the chain grows one resistor per pass,
// every operation is checked, Rp is computed for every pair. nullopt when the
// chain needs more than max_steps passes. Records the pairs that pass the
// power test when asked. Never throws: a failed operation gives Failed.
std::optional<HvDividerResult> SolveLiterally(double U1, double U2, double Umax, double Pmax,
                                              double RL, const notation::StandardValueTable& table,
                                              double limit, std::int64_t max_steps,
                                              std::vector<ConsideredPair>* considered = nullptr);

// Whether two results agree in status, count and every figure to the last bit.
bool SameResult(const HvDividerResult& a, const HvDividerResult& b);

}  // namespace hvdivider::reference
