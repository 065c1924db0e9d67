#include "divider/pair_search_detail.h"

#include <cmath>
#include <cstddef>

namespace divider::detail {

using notation::Extended;

// The checked operations of a pair, on finite U1, U2 and entries at least
// t > 0 (`smallest`), can only fail by a result rounding beyond the double range
// (OverflowError): a + b ≥ 2t > 0 divides nothing by zero, every operand is
// finite, and U1·a, a + b and U1/(a + b)·1000 stay far inside the extended
// range. Of the three results:
//  - u = dbl(ext(ext(U1·a)/ext(a + b))): the quotient exceeds |U1| by at most
//    two extended roundings, and rounding to double brings that back to |U1|,
//    so |u| ≤ |U1|: never beyond the range;
//  - the current falls in magnitude as a + b grows (rounding is monotone), so
//    the pair (t, t) carries the largest: every current is finite exactly when
//    that one is, and when it is not, the walk meets it, as it visits every
//    pair and computes every current;
//  - |u − U2| ≤ |U1| + |U2|, so every error is finite when that sum is.
WalkArithmetic WalkArithmeticFor(double smallest, double u1, double u2) {
  if (!(smallest > 0) || !std::isfinite(u1) || !std::isfinite(u2)) return WalkArithmetic::kChecked;
  if (std::isinf(PlainPairArithmetic::Milliamps(u1, smallest, smallest))) {
    return WalkArithmetic::kOverflows;
  }
  if (std::isinf(static_cast<double>(std::fabs(Extended{u1}) + std::fabs(u2)))) {
    return WalkArithmetic::kChecked;
  }
  return WalkArithmetic::kPlain;
}

double SmallestEntry(const notation::StandardValueTable& table) {
  double smallest = 0;
  for (int i = 0; i < table.count; ++i) {
    const double entry = table.values[static_cast<std::size_t>(i)];
    if (!(entry > 0) || !std::isfinite(entry)) return 0;
    if (i == 0 || entry < smallest) smallest = entry;
  }
  return smallest;
}

bool PlainWalkCannotFail(const notation::StandardValueTable& table, double u1, double u2) {
  return WalkArithmeticFor(SmallestEntry(table), u1, u2) == WalkArithmetic::kPlain;
}

}  // namespace divider::detail
