#include "divider/pair_search_detail.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace divider::detail {

using notation::Extended;

// True when no operation of the walk can fail for these inputs, so that the
// plain arithmetic gives exactly what the checked one gives. With every entry
// at least t > 0 and finite, and |U1|, |U2| at most DBL_MAX/4:
//  - a + b is at least 2t > 0 (rounding is monotone and 2t is representable),
//    so nothing divides by zero, and every operand is finite, so nothing is
//    invalid; U1·a and a + b stay far inside the extended range;
//  - |u| = |U1·a/(a+b)| exceeds |U1| by a few extended ulps at most, so it
//    rounds to a finite double;
//  - the current is at most |U1|/(2t)·1000 plus a few ulps, which the last
//    test below keeps under DBL_MAX/4;
//  - |u − U2| is below DBL_MAX/4·(1 + ε) + DBL_MAX/4, a finite double.

bool PlainWalkCannotFail(const notation::StandardValueTable& table, double u1, double u2) {
  constexpr Extended kLimit = DBL_MAX / 4;
  double smallest = DBL_MAX;
  for (int i = 0; i < table.count; ++i) {
    const double entry = table.values[static_cast<std::size_t>(i)];
    if (!(entry > 0) || !std::isfinite(entry)) return false;
    if (entry < smallest) smallest = entry;
  }
  if (!std::isfinite(u1) || !std::isfinite(u2)) return false;
  if (std::fabs(Extended{u1}) > kLimit || std::fabs(Extended{u2}) > kLimit) return false;
  return std::fabs(Extended{u1}) / (2 * Extended{smallest}) * 1000 <= kLimit;
}

}  // namespace divider::detail
