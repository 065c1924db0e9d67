#include "notation/prefix_search.h"

#include <gtest/gtest.h>

namespace notation {
namespace {

// Every range up to 40 long, every place of the boundary and every hint, also
// hints outside the range: the answer is the boundary, and the predicate is
// never asked about an index outside the range.
TEST(PrefixEnd, FindsTheBoundaryFromEveryHint) {
  for (int first = -2; first <= 2; ++first) {
    for (int length = 0; length <= 40; ++length) {
      const int last = first + length - 1;
      for (int boundary = first - 1; boundary <= last; ++boundary) {
        for (int hint = first - 3; hint <= last + 3; ++hint) {
          bool outside = false;
          int calls = 0;
          const int found = PrefixEnd(
              [&](int j) {
                outside = outside || j < first || j > last;
                ++calls;
                return j <= boundary;
              },
              hint, first, last);
          ASSERT_EQ(found, boundary) << "range " << first << ".." << last << ", hint " << hint;
          ASSERT_FALSE(outside) << "range " << first << ".." << last << ", hint " << hint;
          // At or next to the boundary, two or three calls suffice.
          if (hint == boundary || hint == boundary + 1) {
            EXPECT_LE(calls, 3) << "range " << first << ".." << last << ", hint " << hint;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace notation
