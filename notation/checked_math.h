#pragma once

#include <cstdint>
#include <limits>

namespace notation {

// The widest floating-point type: the 80-bit x87 extended format here.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended type");

// Floating-point operations under the failure model: a division by zero raises
// ZeroDivideError, an invalid operation (0/0, root or logarithm of a negative
// number, a non-finite operand) raises InvalidOperationError and a result beyond
// the range raises OverflowError. Underflow and inexact results do not raise:
// they give 0 or a tiny value. Nothing here ever returns an infinity or NaN.
// The checks look at operands and results, not at the processor's status
// flags, which the optimiser is free to reorder.
//   CheckedDiv(1, 0)          throws ZeroDivideError
//   CheckedDiv(0, 0)          throws InvalidOperationError
//   CheckedMul(1e4000L, 1e4000L) throws OverflowError
//   CheckedMul(1e-4000L, 1e-4000L) == 0
Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);

Extended CheckedSqrt(Extended x);  // x < 0 is invalid
Extended CheckedLn(Extended x);    // x = 0 divides by zero, x < 0 is invalid
Extended CheckedExp(Extended x);   // overflows above about 11356
// Sine and cosine in radians; a magnitude of 2^63 or more gives 0.
Extended CheckedSin(Extended x);
Extended CheckedCos(Extended x);
Extended CheckedTan(Extended x);
Extended CheckedArcTan(Extended x);
Extended CheckedArcTan2(Extended y, Extended x);

// x truncated toward zero; a result outside the signed 64-bit range is an
// invalid operation. CheckedTruncToInt64(-7.9) == -7.
std::int64_t CheckedTruncToInt64(Extended x);

// x rounded to double; a value beyond the double range overflows, a value below
// it underflows quietly. CheckedToDouble(1e400L) throws OverflowError.
double CheckedToDouble(Extended x);

// Signed 32-bit integer arithmetic that raises IntegerOverflowError.
std::int32_t CheckedAddInt32(std::int32_t a, std::int32_t b);
std::int32_t CheckedSubInt32(std::int32_t a, std::int32_t b);
std::int32_t CheckedMulInt32(std::int32_t a, std::int32_t b);

// An extended value whose arithmetic operators are the checked operations, so
// that formulas read as written: (Checked(u1) * a / (Checked(a) + b)).ToDouble().
// At least one operand of each operator must be a Checked: a plain double sum
// would be computed in double and unchecked.
class Checked {
 public:
  constexpr Checked(Extended value) : value_(value) {}  // NOLINT: implicit on purpose
  constexpr Checked(double value) : value_(value) {}    // NOLINT
  constexpr Checked(int value) : value_(value) {}       // NOLINT

  constexpr Extended Value() const { return value_; }
  double ToDouble() const { return CheckedToDouble(value_); }

  friend Checked operator+(Checked a, Checked b) { return CheckedAdd(a.value_, b.value_); }
  friend Checked operator-(Checked a, Checked b) { return CheckedSub(a.value_, b.value_); }
  friend Checked operator*(Checked a, Checked b) { return CheckedMul(a.value_, b.value_); }
  friend Checked operator/(Checked a, Checked b) { return CheckedDiv(a.value_, b.value_); }
  friend Checked operator-(Checked a) { return Checked(-a.value_); }

 private:
  Extended value_;
};

}  // namespace notation
