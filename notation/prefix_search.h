#pragma once

#include <algorithm>

namespace notation {

// For a predicate that holds on an unbroken run first, first + 1, ... and then
// fails up to last (either part may be empty), returns the last index where it
// holds, or first − 1 when it holds nowhere; first − 1 as well when the range
// is empty. The search starts at `hint` (clamped into the range) and gallops
// away from it before it bisects, so a hint at or next to the answer costs two
// or three calls of the predicate and a far one O(log distance). Throws what
// the predicate throws.
//   PrefixEnd([](int j) { return j * j <= 20; }, 1, 1, 10) == 4
//   PrefixEnd([](int) { return false; }, 7, 1, 10) == 0
template <class Predicate>
int PrefixEnd(const Predicate& holds, int hint, int first, int last) {
  int yes = first - 1;  // holds on first..yes
  int no = last + 1;    // fails on no..last
  if (first > last) return yes;
  hint = std::clamp(hint, first, last);
  if (holds(hint)) {
    yes = hint;
    for (int step = 1; no - yes > 1; step *= 2) {
      const int probe = std::min(yes + step, no - 1);
      if (!holds(probe)) {
        no = probe;
        break;
      }
      yes = probe;
    }
  } else {
    no = hint;
    for (int step = 1; no - yes > 1; step *= 2) {
      const int probe = std::max(no - step, yes + 1);
      if (holds(probe)) {
        yes = probe;
        break;
      }
      no = probe;
    }
  }
  while (no - yes > 1) {
    const int middle = yes + (no - yes) / 2;
    if (holds(middle)) {
      yes = middle;
    } else {
      no = middle;
    }
  }
  return yes;
}

}  // namespace notation
