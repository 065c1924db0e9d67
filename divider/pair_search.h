#pragma once

#include <optional>

#include "notation/standard_series.h"

namespace divider {

// The divider currents a pair may carry, in mA; both bounds belong to it.
struct CurrentWindow {
  double min_milliamps = 0;
  double max_milliamps = 0;
};

// A pair of table entries, numbered from 1: R1 (lower resistor) and R2.
struct ResistorPair {
  int r1_index = 0;
  int r2_index = 0;

  friend bool operator==(const ResistorPair&, const ResistorPair&) = default;
};

// Walks every ordered pair (a, b) of table entries, R1 = a in the outer loop,
// R2 = b in the inner one, both ascending or both descending, and returns the
// pair whose output voltage u = U1·a/(a+b) comes closest to `u2` among those
// whose current U1/(a+b)·1000 mA lies in `window`. The expressions are
// evaluated in extended precision and u, the current and the error |u − u2|
// are rounded to double before they are compared. Among pairs with the same
// error the one visited last wins: in ascending order the largest
// resistances, in descending order the smallest. nullopt when no pair lies in
// the window (or every error is 10^8 V or more).
// Throws OverflowError when a value beyond the double range arises (absurd U1
// or U2); the table is never empty or non-positive in the tool.
//   E12 from 10 mΩ, U1 5, U2 2, window 0.1..5 mA: ascending 18K/27K,
//   descending 1K/1K5.
std::optional<ResistorPair> FindBestPair(const notation::StandardValueTable& table, double u1,
                                         double u2, CurrentWindow window, bool ascending);

// The same walk with every operation checked as it happens. FindBestPair uses
// it whenever its inputs leave any doubt that the plain arithmetic could fail;
// it is public so that the two can be compared.
std::optional<ResistorPair> FindBestPairChecked(const notation::StandardValueTable& table,
                                                double u1, double u2, CurrentWindow window,
                                                bool ascending);

}  // namespace divider
