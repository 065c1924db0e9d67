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

void SearchRowChecked(const PairRow& row, BestPair& best) {
  for (int k = row.k_start; k <= row.count; ++k) {
    const double tk = row.t[k - 1];
    const Checked chain_resistance = Checked(row.n) * tk + row.rp;
    const double uout = (Checked(row.U1) * row.rp / chain_resistance).ToDouble();
    const double current = (Checked(row.U1) / chain_resistance).ToDouble();
    if ((Checked(current) * current * tk).Value() < row.P) {
      const double deviation =
          notation::CheckedToDouble(std::fabs((Checked(uout) - row.U2).Value()));
      if (deviation <= best.deviation) best = {deviation, row.j, k};
    }
  }
}

// The operations are the very ones of SearchRowChecked, which only adds tests
// of operands and results; where no test would fire, the values are the same.
void SearchRowFast(const PairRow& row, BestPair& best) {
  const Extended u1 = row.U1;
  const Extended u1_rp = u1 * row.rp;
  const Extended chain_count = row.n;
  for (int k = row.k_start; k <= row.count; ++k) {
    const double tk = row.t[k - 1];
    const Extended chain_resistance = chain_count * tk + row.rp;
    const double uout = static_cast<double>(u1_rp / chain_resistance);
    const double current = static_cast<double>(u1 / chain_resistance);
    if (static_cast<Extended>(current) * current * tk < row.P) {
      const double deviation = static_cast<double>(std::fabs(static_cast<Extended>(uout) - row.U2));
      if (deviation <= best.deviation) best = {deviation, row.j, k};
    }
  }
}

// With 0 < U1 ≤ 10^300, |U2| ≤ 10^300, every chain resistor in 0 < tk ≤ 10^300,
// U1 / min tk ≤ 10^300, 0 < rp ≤ 10^300 and 1 ≤ n < 2^31:
//  - n·tk + rp lies in [max(tk, rp), 10^310]: finite and not zero;
//  - U1·rp ≤ 10^600, and U1·rp / (n·tk + rp) ≤ U1·rp / rp = U1 up to the last
//    ulp: finite, and its rounding to double cannot overflow;
//  - the current U1 / (n·tk + rp) ≤ U1 / tk ≤ 10^300 rounds to a finite double;
//  - current²·tk ≤ 10^900 and |Uout − U2| ≤ 2·10^300 are finite, the latter
//    rounds to a finite double.
// Rounding is monotone, so the rounded values keep these bounds up to the last
// ulp, far inside the extended and double ranges. Underflow does not fail.
bool ChainResistorsCannotFail(const double* t, int k_start, int count, double U1, double U2) {
  if (!(U1 > 0 && U1 <= kSafeMagnitude && std::fabs(U2) <= kSafeMagnitude)) return false;
  double smallest = std::numeric_limits<double>::max();
  for (int k = k_start; k <= count; ++k) {
    const double tk = t[k - 1];
    if (!(tk > 0 && tk <= kSafeMagnitude)) return false;
    if (tk < smallest) smallest = tk;
  }
  return static_cast<Extended>(U1) / smallest <= kSafeMagnitude;
}

}  // namespace hvdivider::detail
