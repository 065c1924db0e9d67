#pragma once

// The decimal digits behind RealToText, shared with its tests and with
// layouts of numbers other than RealToText's own.

#include "notation/checked_math.h"

namespace notation::detail {

inline constexpr int kExpansionDigits = 18;

// Up to 18 significant digits d1 d2 ... with |value| = 0.d1d2... * 10^exponent;
// no digits for zero.
struct DecimalExpansion {
  bool negative = false;
  int exponent = 0;
  int count = 0;
  char digits[kExpansionDigits] = {};
};

// The value rounded to 18 significant digits, halves to even, exactly from
// its binary value, trailing zeros dropped; zero and subnormal values give no
// digits and a positive sign. Infinity and NaN are not expanded.
//   0.1L -> digits "1", exponent 0; -123.5L -> "1235", exponent 3, negative;
//   2.0L / 3 -> "666666666666666667", exponent 0
DecimalExpansion Expand(Extended value);

// The same through the C++ library's std::to_chars: the reference, and what
// Expand falls back on outside the range its integer arithmetic covers.
DecimalExpansion ExpandByLibrary(Extended value);

}  // namespace notation::detail

namespace notation {

using detail::DecimalExpansion;

// RealToText's rounding without its layout: the digits it writes for `value`
// in general style with `precision` significant digits (clamped to 2..18),
// rounded half up from the 18-digit expansion, trailing zeros dropped; next
// to the largest extended value cut rather than rounded beyond the range.
// Zero and subnormal values have no digits and a positive sign.
// Throws ContractError for infinity and NaN, which have no digits.
//   RoundedDigits(2.5e-7L, 16)              -> "25", exponent -6
//   RoundedDigits(-999.99999999999999L, 16) -> "1", exponent 4, negative
DecimalExpansion RoundedDigits(Extended value, int precision);

}  // namespace notation
