#pragma once

#include <cstdint>

// Internals of SolveHvDivider, declared for the tests that compare the fast
// paths with the step-by-step computation.

namespace hvdivider::detail {

// The starting value of the best deviation; a search that keeps it found nothing.
inline constexpr double kNoDeviation = 100'000'000;

struct Chain {
  std::int32_t count;
  double r_min;  // the smallest chain resistor that stays within the power limit
};

// Rmin := (U1 / n)² / P for a chain of n resistors, the share U1 / n and Rmin
// each rounded to double. Throws OverflowError when Rmin is beyond the double
// range. MinimumChainResistor(1000, 10, 0.001) == 1e7.
double MinimumChainResistor(double U1, std::int32_t n, double P);

// The chain that lengthening one resistor at a time from n reaches: the first
// count from n on whose Rmin is below limit (for U1 > 0, P > 0, n ≥ 1).
// Throws IntegerOverflowError when no count up to 2^31 − 1 is long enough, and
// OverflowError when Rmin at n is beyond the double range.
//   FindChainLength(1000, 0.2, 1e7, 10) -> {10, 50000}
//   FindChainLength(10000, 0.01, 1e7, 10) -> {32, 9765625}
Chain FindChainLength(double U1, double P, double limit, std::int32_t n);

// One row of the pair search: the lower resistor j (its parallel value with the
// load is rp) with the chain resistors t[k_start − 1] to t[count − 1].
struct PairRow {
  const double* t;
  int k_start;
  int count;
  int j;
  double rp;
  std::int32_t n;
  double U1;
  double U2;
  double P;
};

struct BestPair {
  double deviation = kNoDeviation;
  int j = 1;
  int k = 1;
};

// Tries the pairs of the row in ascending k: a pair that passes the power test
// replaces `best` when its deviation is not larger. Every operation checked;
// throws the arithmetic errors.
void SearchRowChecked(const PairRow& row, BestPair& best);

// The same in plain extended arithmetic, each pair's outcome tested afterwards;
// a pair that did not come out finite is redone checked and throws there. Bit
// for bit the same as SearchRowChecked, with its exceptions, at a fraction of
// the cost.
void SearchRow(const PairRow& row, BestPair& best);

}  // namespace hvdivider::detail
