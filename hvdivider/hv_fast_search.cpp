// The pair search of SearchPairs in a few searches per row.
//
// Why it finds exactly the walk's pair. Let U1 > 0, RL > 0, n ≥ 1, the table
// finite, positive and ascending, and the magnitudes such that no operation
// of the walk can fail (FastSearchApplies, which also finds the inputs on
// which the walk is bound to overflow). Rounding to nearest, to extended
// or to double, is a non-decreasing function, and so is any composition of
// roundings: double rounding can break correct rounding, never monotonicity.
// In the row of the lower resistor j (Rp ≥ 0 fixed, U1·Rp rounded a fixed
// N ≥ 0), for the chain resistor k (tk ascending in k):
//  - the chain resistance ext(ext(n·tk) + Rp) > 0 does not decrease with k,
//    so Uout = dbl(ext(N / chain resistance)) does not increase;
//  - let p be the last k ≥ k_start with Uout ≥ U2 (k_start − 1 if none). The
//    difference ext(Uout − U2) is monotone in Uout and has its sign, so the
//    deviation dbl(|ext(Uout − U2)|) does not increase up to p and does not
//    decrease after it, plateaus allowed: the row's least deviation D lies at
//    p or p + 1, and the k reaching it form one run containing p or p + 1.
// The power test I²·tk < P is not monotone in k, so it is evaluated exactly
// where it matters: if a pair at p or p + 1 with deviation D passes it, D is
// also the least deviation of the passing pairs; otherwise the row is walked
// pair by pair as SearchPairs walks it, unless D is already above the best,
// which the passing pairs, a subset, cannot beat either.
// Ties. The walk replaces its best pair when the deviation is ≤ the best so
// far (from 10^8 on), so after a row the best is that row's least passing
// deviation D with its last passing k if D ≤ the best before, and unchanged
// otherwise. Rows are taken in the walk's order with that rule; in the row
// that wins last, the last k reaching D is p when the deviation at p + 1 is
// larger, else the end of the run "deviation ≤ D" from p + 1; if that pair
// fails the power test, the row is walked pair by pair from the best D.
// Speed. A larger lower resistor raises Rp and every Uout, so p moves up from
// row to row; its search gallops from the previous row's p, which makes a row
// cost a handful of pair evaluations. The hint only saves time; the search is
// exact from any start.
// Elsewhere SearchPairs runs and raises its errors.

#include <cmath>
#include <limits>

#include "hvdivider/hv_solver_detail.h"
#include "notation/checked_math.h"
#include "notation/errors.h"
#include "notation/prefix_search.h"

namespace hvdivider::detail {

namespace {

using notation::Extended;
using notation::PrefixEnd;

// The deviation of a chain resistor outside the row: larger than any other.
constexpr double kNoColumn = std::numeric_limits<double>::infinity();

// Rp as ParallelWithLoad forms it, on plain extended values.
double PlainParallelWithLoad(double r, Extended inverse_load) {
  return static_cast<double>(1 / (1 / Extended{r} + inverse_load));
}

// What the walk over these inputs does, decided before any row is searched.
//  - kSearch: it cannot fail, so the fast search finds its pair;
//  - kOverflows: it is bound to raise OverflowError;
//  - kWalk: the inputs are outside what is decided here; the walk runs.
enum class Applies { kSearch, kOverflows, kWalk };

// With U1 > 0 and U2 finite, RL and every entry positive and finite, the
// table ascending and n ≥ 1, a pair of the walk can only fail by a result
// beyond the double range (OverflowError, whichever pair it is):
//  - 1/t, 1/RL and their sum are finite and positive, so Rp is finite and
//    positive (at most min(t, RL) and a few ulps), and it grows with t;
//  - n·tk + Rp is finite and at least Rp, so no quotient divides by zero, and
//    Uout = U1·Rp/(n·tk + Rp) exceeds U1 by two extended roundings at most,
//    which rounding to double takes back: |Uout| ≤ U1, never beyond the range;
//  - the current U1/(n·tk + Rp) falls as tk and Rp grow (rounding is
//    monotone), so the first row's first pair, which the walk visits and
//    whose current it computes, carries the largest: all are finite exactly
//    when that one is;
//  - current²·tk ≤ DBL_MAX³ cannot leave the extended range;
//  - |Uout − U2| ≤ U1 + |U2|: every deviation is finite when that sum is.
Applies FastSearchApplies(const PairSearch& s) {
  if (s.count < 1 || s.j_start < 1 || s.j_start > s.count || s.k_start < 1 || s.k_start > s.count ||
      s.n < 1) {
    return Applies::kWalk;
  }
  if (!(s.U1 > 0) || !std::isfinite(s.U1) || !std::isfinite(s.U2)) return Applies::kWalk;
  if (!(s.RL > 0) || !std::isfinite(s.RL)) return Applies::kWalk;
  for (int i = 0; i < s.count; ++i) {
    if (!(s.t[i] > 0) || !std::isfinite(s.t[i])) return Applies::kWalk;
    if (i > 0 && !(s.t[i - 1] <= s.t[i])) return Applies::kWalk;
  }
  const double first_rp = PlainParallelWithLoad(s.t[s.j_start - 1], 1 / Extended{s.RL});
  const PlainRow first_row(s.U1, first_rp, s.n);
  if (std::isinf(first_row.Current(first_row.ChainResistance(s.t[s.k_start - 1])))) {
    return Applies::kOverflows;
  }
  if (std::isinf(static_cast<double>(Extended{s.U1} + std::fabs(s.U2)))) return Applies::kWalk;
  return Applies::kSearch;
}

// Where the least deviation of a row lies: p, the last chain resistor with
// Uout ≥ U2 (k_start − 1 if none), and the deviations at p and p + 1
// (kNoColumn outside the row).
struct RowMinimum {
  int j = 0;
  double rp = 0;
  int p = 0;
  double deviation_at_p = kNoColumn;
  double deviation_after_p = kNoColumn;

  double Least() const {
    return deviation_at_p < deviation_after_p ? deviation_at_p : deviation_after_p;
  }
};

// The pairs of one row, evaluated exactly as SearchRow evaluates them.
class Row {
 public:
  Row(const PairSearch& s, int j, double rp) : s_(s), j_(j), plain_(s.U1, rp, s.n) {}

  double Uout(int k) const { return plain_.Uout(plain_.ChainResistance(s_.t[k - 1])); }
  double Deviation(int k) const { return PlainRow::Deviation(Uout(k), s_.U2); }
  bool WithinPower(int k) const {
    const double tk = s_.t[k - 1];
    return PlainRow::WithinPower(plain_.Current(plain_.ChainResistance(tk)), tk, s_.P);
  }

  // Walks the row pair by pair as SearchPairs does, from `best`.
  void Walk(BestPair& best) const {
    SearchRow({s_.t, s_.k_start, s_.count, j_, plain_.rp, s_.n, s_.U1, s_.U2, s_.P}, best);
  }

 private:
  const PairSearch& s_;
  int j_;
  PlainRow plain_;
};

}  // namespace

BestPair SearchPairsFast(const PairSearch& s) {
  switch (FastSearchApplies(s)) {
    case Applies::kSearch:
      break;
    case Applies::kOverflows:
      // What the walk would raise, after up to millions of pairs.
      throw notation::OverflowError();
    case Applies::kWalk:
      return SearchPairs(s);
  }

  // 1/RL as ParallelWithLoad forms it; none of its checks can trip here.
  const Extended inverse_load = 1 / Extended{s.RL};
  BestPair best;
  RowMinimum winner;  // the row that took over last, when its k is still open
  int p = s.k_start;  // the previous row's p, where the next search starts
  for (int j = s.j_start; j <= s.count; ++j) {
    const double rp = PlainParallelWithLoad(s.t[j - 1], inverse_load);
    const Row row(s, j, rp);
    p = PrefixEnd([&](int k) { return row.Uout(k) >= s.U2; }, p, s.k_start, s.count);
    const RowMinimum minimum{j, rp, p, p >= s.k_start ? row.Deviation(p) : kNoColumn,
                             p < s.count ? row.Deviation(p + 1) : kNoColumn};
    const double least = minimum.Least();
    // The passing pairs come no closer than all pairs: such a row cannot win.
    if (least > best.deviation) continue;
    const bool least_passes = (minimum.deviation_at_p == least && row.WithinPower(p)) ||
                              (minimum.deviation_after_p == least && row.WithinPower(p + 1));
    if (least_passes) {
      best = {least, j, 0};
      winner = minimum;
      continue;
    }
    BestPair walked{best.deviation, 0, 0};
    row.Walk(walked);
    if (walked.j == 0) continue;  // no pair of the row came within the best
    best = walked;
    winner = {};
  }
  if (winner.j == 0) return best;

  const Row row(s, winner.j, winner.rp);
  int k = winner.p;
  if (winner.deviation_after_p == best.deviation) {
    k = PrefixEnd([&](int c) { return row.Deviation(c) <= best.deviation; }, winner.p + 1,
                  winner.p + 1, s.count);
  }
  if (row.WithinPower(k)) {
    best.k = k;
    return best;
  }
  BestPair walked{best.deviation, 0, 0};
  row.Walk(walked);
  return walked;
}

}  // namespace hvdivider::detail
