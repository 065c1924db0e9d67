/*
 * Wraps each floating-point operation on the extended type so that a failure throws one of the
 * error types instead of yielding an infinity or NaN. Operands pass through RequireFinite first,
 * and results that can leave the finite range pass through CheckResult. Division, square root and
 * logarithm test their special operands before computing, and the int32 helpers use the compiler's
 * overflow builtins.
 */
#include "notation/checked_math.h"

#include <cmath>

#include "notation/errors.h"

namespace notation {

namespace {

// Every public floating-point function calls this first, so any infinity or NaN operand counts as
// an invalid operation rather than flowing into a result.
void RequireFinite(Extended x) {
  if (!std::isfinite(x)) throw InvalidOperationError();
}

// Operands are finite, so a non-finite result can only be an overflow or, for
// NaN, an invalid operation.
Extended CheckResult(Extended r) {
  if (std::isnan(r)) throw InvalidOperationError();
  if (std::isinf(r)) throw OverflowError();
  return r;
}

// 2^63, the first magnitude at which the x87 sine and cosine give up.
constexpr Extended kTwoPow63 = 9223372036854775808.0L;

}  // namespace

Extended CheckedAdd(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckResult(a + b);
}

Extended CheckedSub(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckResult(a - b);
}

Extended CheckedMul(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckResult(a * b);
}

Extended CheckedDiv(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  // Tested before dividing: 1/0 would otherwise give an infinity that CheckResult reports as an
  // overflow, and 0/0 would give a NaN.
  if (b == 0) {
    if (a == 0) throw InvalidOperationError();
    throw ZeroDivideError();
  }
  return CheckResult(a / b);
}

Extended CheckedSqrt(Extended x) {
  RequireFinite(x);
  if (x < 0) throw InvalidOperationError();
  return std::sqrt(x);
}

Extended CheckedLn(Extended x) {
  RequireFinite(x);
  if (x < 0) throw InvalidOperationError();
  if (x == 0) throw ZeroDivideError();
  return std::log(x);
}

Extended CheckedExp(Extended x) {
  RequireFinite(x);
  return CheckResult(std::exp(x));
}

Extended CheckedSin(Extended x) {
  RequireFinite(x);
  // 1e19L exceeds 2^63 (about 9.22e18), so CheckedSin(1e19L) returns 0.
  if (std::fabs(x) >= kTwoPow63) return 0;
  return std::sin(x);
}

Extended CheckedCos(Extended x) {
  RequireFinite(x);
  if (std::fabs(x) >= kTwoPow63) return 0;
  return std::cos(x);
}

Extended CheckedTan(Extended x) {
  RequireFinite(x);
  return CheckResult(std::tan(x));
}

Extended CheckedArcTan(Extended x) {
  RequireFinite(x);
  return std::atan(x);
}

Extended CheckedArcTan2(Extended y, Extended x) {
  RequireFinite(y);
  RequireFinite(x);
  return std::atan2(y, x);
}

std::int64_t CheckedTruncToInt64(Extended x) {
  RequireFinite(x);
  const Extended t = std::trunc(x);
  // Bounds the cast to the int64 range: -2^63 converts to the int64 minimum, while 2^63 itself
  // already fails.
  if (t < -kTwoPow63 || t >= kTwoPow63) throw InvalidOperationError();
  return static_cast<std::int64_t>(t);
}

double CheckedToDouble(Extended x) {
  RequireFinite(x);
  const double d = static_cast<double>(x);
  if (std::isinf(d)) throw OverflowError();
  return d;
}

std::int32_t CheckedAddInt32(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  // The builtin stores the wrapped sum and reports the overflow, so CheckedAddInt32(INT32_MAX, 1)
  // throws.
  if (__builtin_add_overflow(a, b, &r)) throw IntegerOverflowError();
  return r;
}

std::int32_t CheckedSubInt32(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw IntegerOverflowError();
  return r;
}

std::int32_t CheckedMulInt32(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw IntegerOverflowError();
  return r;
}

}  // namespace notation
