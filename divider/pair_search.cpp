/*
 * Searches every ordered pair of table entries for the pair whose rounded output voltage lies
 * nearest the target among those whose current is inside the window. A single template walk does
 * the visiting, and its arithmetic policy decides how each pair is evaluated: plain extended
 * arithmetic, or checked operations that raise on overflow. FindBestPair takes the plain policy
 * only when the detail check proves that no operation can fail, so both policies give the same
 * pair.
 */
#include "divider/pair_search.h"

#include <cmath>

#include "divider/pair_search_detail.h"
#include "notation/checked_math.h"

namespace divider {

namespace {

using notation::Checked;

using detail::kNoPairError;

// The three rounded values of a pair, every operation checked.
struct CheckedArithmetic {
  static double Output(double u1, double a, double b) {
    return (Checked(u1) * a / (Checked(a) + b)).ToDouble();
  }
  static double Milliamps(double u1, double a, double b) {
    return (Checked(u1) / (Checked(a) + b) * 1000).ToDouble();
  }
  static double Error(double u, double u2) {
    return Checked(std::fabs((Checked(u) - u2).Value())).ToDouble();
  }
};

template <class Arithmetic>
std::optional<ResistorPair> Walk(const notation::StandardValueTable& table, double u1, double u2,
                                 CurrentWindow window, bool ascending) {
  const int count = table.count;
  const int first = ascending ? 1 : count;
  const int step = ascending ? 1 : -1;
  const double* const entries = table.values.data();  // T[i] is entries[i - 1]
  double best_error = kNoPairError;
  ResistorPair best;
  for (int n = 0, i = first; n < count; ++n, i += step) {
    const double a = entries[i - 1];
    for (int m = 0, j = first; m < count; ++m, j += step) {
      const double b = entries[j - 1];
      const double u = Arithmetic::Output(u1, a, b);
      const double milliamps = Arithmetic::Milliamps(u1, a, b);
      // Both bounds are inclusive. A NaN bound makes its own test false, so that bound rejects no
      // pair.
      if (milliamps < window.min_milliamps || milliamps > window.max_milliamps) continue;
      const double error = Arithmetic::Error(u, u2);
      // Only a strictly larger error is skipped, so an equal error takes over and the last pair
      // visited wins a tie. An error of exactly 10^8 still replaces the start value, but the check
      // after the loop then refuses it.
      if (error > best_error) continue;
      best_error = error;
      best = {i, j};
    }
  }
  if (best_error >= kNoPairError) return std::nullopt;
  return best;
}

}  // namespace

std::optional<ResistorPair> FindBestPair(const notation::StandardValueTable& table, double u1,
                                         double u2, CurrentWindow window, bool ascending) {
  if (detail::PlainWalkCannotFail(table, u1, u2)) {
    return Walk<detail::PlainPairArithmetic>(table, u1, u2, window, ascending);
  }
  return Walk<CheckedArithmetic>(table, u1, u2, window, ascending);
}

std::optional<ResistorPair> FindBestPairChecked(const notation::StandardValueTable& table,
                                                double u1, double u2, CurrentWindow window,
                                                bool ascending) {
  return Walk<CheckedArithmetic>(table, u1, u2, window, ascending);
}

}  // namespace divider
