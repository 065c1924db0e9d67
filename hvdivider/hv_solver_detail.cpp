#include "hvdivider/hv_solver_detail.h"

#include <cmath>
#include <limits>

#include "notation/checked_math.h"
#include "notation/errors.h"

namespace hvdivider::detail {

namespace {

using notation::Checked;
using notation::Extended;

constexpr std::int32_t kMaxChainCount = std::numeric_limits<std::int32_t>::max();

}  // namespace

double MinimumChainResistor(double U1, std::int32_t n, double P) {
  const double u = (Checked(U1) / n).ToDouble();
  return (Checked(u) * u / P).ToDouble();
}

// Found by bisection on the count instead of one pass per added resistor.
//
// Why the result is the same: for U1 > 0 and P > 0, Rmin never grows with n.
// U1/n falls as n grows and rounding (to extended, then to double) is
// monotone, so u ≥ 0 never grows; squaring a non-negative value, dividing by
// P > 0 and rounding again are monotone too. So the counts with Rmin ≥ limit
// form an unbroken run from 1 upward, and the first count from n on outside
// that run, where the stepping stops, is where the bisection ends. (A NaN
// limit stops both at once.)
// Failures are the same as well: U1/n never exceeds U1 and u² / P stays far
// inside the extended range, so only the rounding of Rmin to double can
// overflow; Rmin's extended value is largest for the first count, which both
// evaluate first, so if any count overflows that one does. A chain still too
// short at 2^31 − 1 resistors is where the stepping count itself would
// overflow: that is reported at once.
Chain FindChainLength(double U1, double P, double limit, std::int32_t n) {
  const double r_min = MinimumChainResistor(U1, n, P);
  if (!(r_min >= limit)) return {n, r_min};

  Chain long_enough{kMaxChainCount, MinimumChainResistor(U1, kMaxChainCount, P)};
  if (long_enough.r_min >= limit) throw notation::IntegerOverflowError();
  // Invariant: Rmin(too_short) ≥ limit > Rmin(long_enough.count).
  std::int32_t too_short = n;
  while (long_enough.count - too_short > 1) {
    const std::int32_t middle = too_short + (long_enough.count - too_short) / 2;
    const double r = MinimumChainResistor(U1, middle, P);
    if (r >= limit) {
      too_short = middle;
    } else {
      long_enough = {middle, r};
    }
  }
  return long_enough;
}

namespace {

void TryPairChecked(const PairRow& row, int k, BestPair& best) {
  const double tk = row.t[k - 1];
  const Checked chain_resistance = Checked(row.n) * tk + row.rp;
  const double uout = (Checked(row.U1) * row.rp / chain_resistance).ToDouble();
  const double current = (Checked(row.U1) / chain_resistance).ToDouble();
  if ((Checked(current) * current * tk).Value() < row.P) {
    const double deviation = notation::CheckedToDouble(std::fabs((Checked(uout) - row.U2).Value()));
    if (deviation <= best.deviation) best = {deviation, row.j, k};
  }
}

// Tries the pairs from k on in plain arithmetic as long as each comes out
// finite; returns the first k whose pair did not, or count + 1. (With no call
// inside, the loop keeps its values in registers.)
//
// Why this gives what TryPairChecked gives: a checked operation is the plain
// one plus tests, and throws only when an operand or its result is not finite
// or a divisor is zero. So where no test would fire, both give the same bits,
// and it is enough to see after each pair whether one would have:
//  - a non-finite U1, rp or tk, or an overflow in n·tk + rp, leaves the chain
//    resistance or U1·rp non-finite; both feed the two quotients, and a zero
//    or non-finite divisor or dividend makes a quotient non-finite (or, for an
//    infinite divisor, was already seen in the chain resistance);
//  - an extended quotient beyond the double range rounds to an infinite uout
//    or current;
//  - current²·tk ≤ DBL_MAX³ cannot leave the extended range when current and
//    tk are finite doubles, and the power test itself never throws;
//  - Uout − U2 is used only for pairs within the power limit, as in the checked
//    pair; a non-finite U2 or a difference beyond the double range leaves the
//    deviation non-finite.
// So a pair whose chain resistance, uout, current and deviation are finite
// would have passed every test, and any other pair is redone checked by
// SearchRow, where it throws just as in SearchRowChecked.
int SearchFinitePairs(const PairRow& row, int k, BestPair& best) {
  const PlainRow plain(row.U1, row.rp, row.n);
  for (; k <= row.count; ++k) {
    const double tk = row.t[k - 1];
    const Extended chain_resistance = plain.ChainResistance(tk);
    const double uout = plain.Uout(chain_resistance);
    const double current = plain.Current(chain_resistance);
    const bool within_power = PlainRow::WithinPower(current, tk, row.P);
    const double deviation = within_power ? PlainRow::Deviation(uout, row.U2) : 0;
    if (!(std::isfinite(chain_resistance) && std::isfinite(uout) && std::isfinite(current) &&
          std::isfinite(deviation))) {
      return k;
    }
    if (within_power && deviation <= best.deviation) best = {deviation, row.j, k};
  }
  return k;
}

}  // namespace

void SearchRowChecked(const PairRow& row, BestPair& best) {
  for (int k = row.k_start; k <= row.count; ++k) TryPairChecked(row, k, best);
}

void SearchRow(const PairRow& row, BestPair& best) {
  for (int k = SearchFinitePairs(row, row.k_start, best); k <= row.count;
       k = SearchFinitePairs(row, k + 1, best)) {
    TryPairChecked(row, k, best);
  }
}

double ParallelWithLoad(double r, double RL) {
  return (Checked(1) / (Checked(1) / r + Checked(1) / RL)).ToDouble();
}

BestPair SearchPairs(const PairSearch& search) {
  BestPair best;
  for (int j = search.j_start; j <= search.count; ++j) {
    const double rp = ParallelWithLoad(search.t[j - 1], search.RL);
    SearchRow(
        {search.t, search.k_start, search.count, j, rp, search.n, search.U1, search.U2, search.P},
        best);
  }
  return best;
}

}  // namespace hvdivider::detail
