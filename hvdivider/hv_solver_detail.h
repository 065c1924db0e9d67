#pragma once

#include <cmath>
#include <cstdint>

#include "hvdivider/hv_solver.h"
#include "notation/checked_math.h"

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

// The lower resistor r in parallel with the load, a named value:
// 1 / (1/r + 1/RL) checked and rounded to double. Throws ZeroDivideError for
// r = 0 or RL = 0, and the other arithmetic errors.
//   ParallelWithLoad(1500, 1500) == 750
double ParallelWithLoad(double r, double RL);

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

// The pair search of SolveHvDivider: lower resistors j from j_start to count
// in the outer loop, chain resistors k from k_start to count in the inner
// one, both ascending; Rp = ParallelWithLoad(t(j), RL) per row.
struct PairSearch {
  const double* t;  // entry i is t[i - 1]
  int count;
  int j_start;
  int k_start;
  double RL;
  std::int32_t n;
  double U1;
  double U2;
  double P;
};

// The walk over every pair, row by row with SearchRow: the best pair in the
// sense of SearchRow (kNoDeviation with j = k = 1 when no pair got in). Throws
// the arithmetic errors of the first pair that fails.
BestPair SearchPairs(const PairSearch& search);

// Exactly what SearchPairs returns or throws, found with a few searches per
// row instead of a pass over every chain resistor: the output voltage falls
// monotonically along a row, even after every rounding. Runs SearchPairs
// itself unless U1 and RL are positive, n ≥ 1, the table is finite, positive
// and ascending and no pair's value could overflow; raises OverflowError at
// once where the walk is bound to (a current beyond the double range).
//   U1 1000, U2 2, n 10, P 0.2, RL 1500, E12 from 10 Ω, j_start 14 (120 Ω),
//   k_start 46 (56 kΩ): j = 39 (15 kΩ), k = 47 (68 kΩ), as SearchPairs
BestPair SearchPairsFast(const PairSearch& search);

// SolveHvDivider with SearchPairs in place of SearchPairsFast: the reference
// for the fast search.
HvDividerResult SolveHvDividerFullWalk(double U1, double U2, double Umax, double PmaxMilliwatts,
                                       double RL, const notation::StandardValueTable& table,
                                       double ChainResistorLimit = kChainResistorLimit) noexcept;

// One row's pairs in plain extended arithmetic, in the order and with the
// roundings of the checked pair. Every search uses these, so that they agree
// to the last bit.
struct PlainRow {
  notation::Extended u1;
  notation::Extended u1_rp;        // U1 × Rp
  notation::Extended chain_count;  // n
  double rp;

  PlainRow(double U1, double rp_value, std::int32_t n)
      : u1(U1), u1_rp(u1 * rp_value), chain_count(n), rp(rp_value) {}

  notation::Extended ChainResistance(double tk) const { return chain_count * tk + rp; }
  double Uout(notation::Extended chain_resistance) const {
    return static_cast<double>(u1_rp / chain_resistance);
  }
  double Current(notation::Extended chain_resistance) const {
    return static_cast<double>(u1 / chain_resistance);
  }
  static bool WithinPower(double current, double tk, double P) {
    return static_cast<notation::Extended>(current) * current * tk < P;
  }
  static double Deviation(double uout, double U2) {
    return static_cast<double>(std::fabs(static_cast<notation::Extended>(uout) - U2));
  }
};

}  // namespace hvdivider::detail
