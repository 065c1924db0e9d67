#include "notation/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "notation/errors.h"

namespace notation {
namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();
// 2^63 lies one past the largest int64, yet its negative is exactly the smallest int64, so the two
// truncation tests split on sign.
constexpr Extended kTwoPow63 = 9223372036854775808.0L;

TEST(CheckedMath, FailuresRaiseTheirErrors) {
  EXPECT_THROW(CheckedDiv(1, 0), ZeroDivideError);
  // A divisor of negative zero is still a division by zero.
  EXPECT_THROW(CheckedDiv(-1, -0.0L), ZeroDivideError);
  // 0 / 0 is an invalid operation, not a division by zero.
  EXPECT_THROW(CheckedDiv(0, 0), InvalidOperationError);
  // kMax / 0.5 would be twice the largest value.
  EXPECT_THROW(CheckedDiv(kMax, 0.5L), OverflowError);
  EXPECT_THROW(CheckedAdd(kMax, kMax), OverflowError);
  EXPECT_THROW(CheckedSub(-kMax, kMax), OverflowError);
  EXPECT_THROW(CheckedMul(1e4000L, 1e4000L), OverflowError);
  EXPECT_THROW(CheckedSqrt(-1), InvalidOperationError);
  EXPECT_THROW(CheckedLn(-1), InvalidOperationError);
  EXPECT_THROW(CheckedLn(0), ZeroDivideError);
  EXPECT_THROW(CheckedExp(20000), OverflowError);
  EXPECT_THROW(CheckedTruncToInt64(1e30L), InvalidOperationError);
  EXPECT_THROW(CheckedTruncToInt64(kTwoPow63), InvalidOperationError);
  EXPECT_THROW(CheckedToDouble(1e400L), OverflowError);
  // An operand that is no finite number is an invalid operation, whichever it is.
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  EXPECT_THROW(CheckedAdd(kInfinity, 1), InvalidOperationError);
  EXPECT_THROW(CheckedAdd(1, kInfinity), InvalidOperationError);
  EXPECT_THROW(CheckedSub(kInfinity, 1), InvalidOperationError);
  EXPECT_THROW(CheckedSub(1, -kInfinity), InvalidOperationError);
  EXPECT_THROW(CheckedMul(kInfinity, 1), InvalidOperationError);
  EXPECT_THROW(CheckedMul(1, kInfinity), InvalidOperationError);
  EXPECT_THROW(CheckedDiv(kInfinity, 1), InvalidOperationError);
  EXPECT_THROW(CheckedDiv(1, kInfinity), InvalidOperationError);
  EXPECT_THROW(CheckedAddInt32(2147483647, 1), IntegerOverflowError);
  // 214748365 × 10 = 2147483650, one past 2147483647; 214748364 × 10 below fits.
  EXPECT_THROW(CheckedMulInt32(214748365, 10), IntegerOverflowError);
  EXPECT_THROW(CheckedSubInt32(-2147483647 - 1, 1), IntegerOverflowError);
}

TEST(CheckedMath, UnderflowAndEdgesPass) {
  // Results too small to represent become 0 rather than an error.
  EXPECT_EQ(CheckedMul(1e-4000L, 1e-4000L), 0);
  EXPECT_EQ(CheckedExp(-20000), 0);
  EXPECT_EQ(CheckedToDouble(1e-400L), 0);
  EXPECT_EQ(CheckedTruncToInt64(-kTwoPow63), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(CheckedTruncToInt64(-7.9L), -7);
  // From 2^63 on, sine and cosine give 0, while half of it still gives a nonzero result.
  EXPECT_EQ(CheckedSin(kTwoPow63), 0);
  EXPECT_EQ(CheckedCos(-kTwoPow63), 0);
  EXPECT_NE(CheckedSin(kTwoPow63 / 2), 0);
  // atan2(0, 0) gives 0 instead of throwing.
  EXPECT_EQ(CheckedArcTan2(0, 0), 0);
  EXPECT_EQ(CheckedMulInt32(214748364, 10), 2147483640);
}

TEST(CheckedMath, CheckedOperatorsComputeInExtended) {
  // 1 + 2^-60 is lost in double but kept in extended.
  const Checked x = Checked(1.0) + Checked(std::ldexp(1.0L, -60));
  EXPECT_EQ(x.Value() - 1, std::ldexp(1.0L, -60));
  EXPECT_EQ((Checked(1.0) / 3).ToDouble(), 1.0 / 3);
  EXPECT_THROW(Checked(1.0) / 0, ZeroDivideError);
  // 1e600 fits in extended, so only the conversion to double overflows.
  EXPECT_THROW((Checked(1e300) * 1e300).ToDouble(), OverflowError);
}

}  // namespace
}  // namespace notation
