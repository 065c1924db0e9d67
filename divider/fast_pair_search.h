#pragma once

#include <optional>

#include "divider/pair_search.h"
#include "notation/standard_series.h"

namespace divider {

// Exactly what FindBestPair returns or throws (the same pair, tie for tie),
// found with a few searches per row of the table instead of a pass over all
// count × count pairs: within a row the current and the output voltage fall
// monotonically from column to column, even after every rounding (for a
// negative U1 the search runs on the mirror image: −U1, −U2 and the window
// negated, which holds the same pairs with the same errors). Runs
// FindBestPair itself when the table is not finite, positive and ascending,
// or a pair's value could overflow; raises OverflowError at once where the
// walk is bound to (an absurd U1 whose current overflows).
//   E12 from 10 mΩ, U1 5, U2 2, window 0.1..5 mA: ascending 18K/27K,
//   descending 1K/1K5 (the pairs of FindBestPair).
//   U1 −5, U2 −2, window −5..−0,1 mA: the same pairs.
std::optional<ResistorPair> FindBestPairFast(const notation::StandardValueTable& table, double u1,
                                             double u2, CurrentWindow window, bool ascending);

}  // namespace divider
