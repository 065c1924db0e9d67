// The pair search of FindBestPair in a few searches per row.
//
// Why it finds exactly the walk's pair. Let U1 > 0, the table finite, positive
// and ascending, and the magnitudes such that the plain walk cannot fail
// (PlainWalkCannotFail). Rounding to nearest, to extended or to double, is a
// non-decreasing function, and so is any composition of roundings: double
// rounding can break correct rounding, never monotonicity. In the row of
// R1 = a, column j (R2 = b = T[j]):
//  - s = ext(a + b) does not decrease with j, and N = ext(U1·a) > 0 is fixed,
//    so u = dbl(ext(N / s)) and mA = dbl(ext(ext(U1 / s)·1000)) do not
//    increase with j.
//  - Hence "mA > max" holds on a run of columns from the first one on, and so
//    does "not mA < min" (also for an infinite or NaN bound, where a test is
//    constant): the window is the run [lo, hi] between the two ends, which may
//    be empty.
//  - Let p be the last column of [lo, hi] with u ≥ U2 (lo − 1 if none).
//    ext(u − U2) is monotone in u and has the sign of u − U2, so the error
//    dbl(|ext(u − U2)|) does not increase on [lo, p] and does not decrease on
//    [p + 1, hi], plateaus allowed. The row's least error therefore lies at
//    p or p + 1 (clamp(p) or clamp(p + 1) in the whole row), and the columns
//    reaching it form one run that contains p or p + 1.
// Ties. The walk replaces its best pair on an equal error and starts from
// 10^8, so it ends on the last pair in its order whose error equals the least
// error E of all pairs in the window, or finds nothing when E ≥ 10^8. Taking
// rows in the walk's order, a row whose least error is ≤ the best so far takes
// over; that leaves the last row in walk order that reaches E. In that row
// the walk ends on the last column reaching E in its order: ascending, p when
// the error at p + 1 is larger, else the end of the run "error ≤ E" that starts
// at p + 1; descending, p + 1 when the error at p is larger, else the start of
// the run "error ≤ E" that ends at p.
// Speed. From row to row, a + b and so mA move one way for every column, so the
// window ends move monotonically, and p nearly so. Each search gallops from the
// previous row's answer: a row costs a handful of pair evaluations. The hints
// only save time; every search is exact from any start.
// U1 = 0: every pair has u = 0 and mA = 0, constant rows, for which all of the
// above holds as well.
// U1 < 0 (or −0): rounding to nearest is symmetric, so negating U1 negates u
// and mA exactly, and negating U2 as well leaves every error as it is; a pair
// is in the window [min, max] exactly when its negated current is in
// [−max, −min] (the same two comparisons, NaN bounds included). The walk with
// −U1, −U2 and that window therefore visits the same errors in the same order
// and ends on the same pair, and it has U1 > 0.
// Elsewhere (a table that is not finite, positive and ascending, magnitudes
// that could overflow) FindBestPair runs and raises its errors, except where
// the walk is bound to overflow (WalkArithmetic::kOverflows): that error is
// raised at once.

#include "divider/fast_pair_search.h"

#include <cmath>
#include <limits>
#include <optional>

#include "divider/pair_search_detail.h"
#include "notation/errors.h"
#include "notation/prefix_search.h"

namespace divider {

namespace {

using detail::kNoPairError;
using notation::PrefixEnd;
using Arithmetic = detail::PlainPairArithmetic;

// The error of a column outside the window: larger than any error.
constexpr double kNoColumn = std::numeric_limits<double>::infinity();

bool IsAscending(const double* entries, int count) {
  for (int i = 1; i < count; ++i) {
    if (!(entries[i - 1] <= entries[i])) return false;
  }
  return true;
}

// The pairs of one row, R1 = a, evaluated exactly as the walk evaluates them.
struct Row {
  double u1;
  double u2;
  double a;
  const double* entries;  // T[j] is entries[j - 1]

  double Output(int j) const { return Arithmetic::Output(u1, a, entries[j - 1]); }
  double Milliamps(int j) const { return Arithmetic::Milliamps(u1, a, entries[j - 1]); }
  double Error(int j) const { return Arithmetic::Error(Output(j), u2); }
};

// Where the least error of a row lies: its window lo..hi (not empty), the last
// column p of the window with u ≥ U2 (lo − 1 if none) and the errors at p and
// p + 1 (kNoColumn outside the window).
struct RowMinimum {
  int i = 0;
  int lo = 1;
  int hi = 0;
  int p = 0;
  double error_at_p = kNoColumn;
  double error_after_p = kNoColumn;

  double Least() const { return error_at_p < error_after_p ? error_at_p : error_after_p; }
};

std::optional<ResistorPair> Search(const notation::StandardValueTable& table, double u1, double u2,
                                   CurrentWindow window, bool ascending) {
  const int count = table.count;
  const double* const entries = table.values.data();
  const int first = ascending ? 1 : count;
  const int step = ascending ? 1 : -1;

  // The previous row's answers, where the next row's searches start.
  int too_high_end = 0;
  int in_window_end = count;
  int p = count / 2;
  double best_error = kNoPairError;
  RowMinimum best;
  for (int n = 0, i = first; n < count; ++n, i += step) {
    const Row row{u1, u2, entries[i - 1], entries};
    too_high_end = PrefixEnd([&](int j) { return row.Milliamps(j) > window.max_milliamps; },
                             too_high_end, 1, count);
    in_window_end = PrefixEnd([&](int j) { return !(row.Milliamps(j) < window.min_milliamps); },
                              in_window_end, 1, count);
    const int lo = too_high_end + 1;
    const int hi = in_window_end;
    if (lo > hi) continue;
    p = PrefixEnd([&](int j) { return row.Output(j) >= u2; }, p, lo, hi);
    const RowMinimum minimum{
        i, lo, hi, p, p >= lo ? row.Error(p) : kNoColumn, p < hi ? row.Error(p + 1) : kNoColumn};
    if (minimum.Least() > best_error) continue;
    best_error = minimum.Least();
    best = minimum;
  }
  if (best_error >= kNoPairError) return std::nullopt;

  const Row row{u1, u2, entries[best.i - 1], entries};
  if (ascending) {
    if (best.error_after_p != best_error) return ResistorPair{best.i, best.p};
    const int last = PrefixEnd([&](int j) { return row.Error(j) <= best_error; }, best.p + 1,
                               best.p + 1, best.hi);
    return ResistorPair{best.i, last};
  }
  if (best.error_at_p != best_error) return ResistorPair{best.i, best.p + 1};
  const int before_first =
      PrefixEnd([&](int j) { return row.Error(j) > best_error; }, best.p, best.lo, best.p);
  return ResistorPair{best.i, before_first + 1};
}

}  // namespace

std::optional<ResistorPair> FindBestPairFast(const notation::StandardValueTable& table, double u1,
                                             double u2, CurrentWindow window, bool ascending) {
  if (table.count < 1 || table.count > notation::StandardValueTable::kCapacity ||
      !IsAscending(table.values.data(), table.count)) {
    return FindBestPair(table, u1, u2, window, ascending);
  }
  // Ascending: every entry is finite and positive when the ends are.
  const double smallest =
      table.values[0] > 0 && std::isfinite(table.values[static_cast<std::size_t>(table.count - 1)])
          ? table.values[0]
          : 0;
  switch (detail::WalkArithmeticFor(smallest, u1, u2)) {
    case detail::WalkArithmetic::kPlain:
      break;
    case detail::WalkArithmetic::kOverflows:
      // What the walk would raise, after thousands of checked pairs.
      throw notation::OverflowError();
    case detail::WalkArithmetic::kChecked:
      return FindBestPair(table, u1, u2, window, ascending);
  }
  if (std::signbit(u1)) {
    return Search(table, -u1, -u2, {-window.max_milliamps, -window.min_milliamps}, ascending);
  }
  return Search(table, u1, u2, window, ascending);
}

}  // namespace divider
