/*
 * Implements the calculator's operator arithmetic. OperatorClass gives the precedence class that
 * pending-stack entries are ranked by, ApplyOperator maps each operator character to a checked
 * operation, and RaiseTo serves ^ and Y. Every step goes through the Checked functions, so a
 * failure throws instead of yielding infinity or NaN.
 */
#include "calculator/operators.h"

#include <cmath>

#include "notation/errors.h"

namespace calculator {

using notation::CheckedAdd;
using notation::CheckedDiv;
using notation::CheckedMul;
using notation::CheckedSub;

std::int32_t OperatorClass(char op) {
  switch (op) {
    case '+':
    case '-':
      return 1;
    case '*':
    case '/':
    case '%':
    case '|':
      return 2;
    case '^':
    case 'Y':
      return 3;
    default:
      return 0;
  }
}

Extended ApplyOperator(char op, Extended a, Extended b) {
  switch (op) {
    case '+':
      return CheckedAdd(a, b);
    case '-':
      return CheckedSub(a, b);
    case '*':
      return CheckedMul(a, b);
    case '/':
      return CheckedDiv(a, b);
    case '%': {
      // The quotient truncates toward zero, so the result takes the sign of a. For -7.5 % 2, the
      // quotient -3.75 becomes -3, and -7.5 - (-6) = -1.5. A quotient outside the int64 range
      // throws here.
      const auto quotient = static_cast<Extended>(notation::CheckedTruncToInt64(CheckedDiv(a, b)));
      return CheckedSub(a, CheckedMul(quotient, b));
    }
    case '|':
      return CheckedDiv(1, CheckedAdd(CheckedDiv(1, a), CheckedDiv(1, b)));
    case '^':
      return RaiseTo(a, b);
    case 'Y':
      // This is the b-th root as the power 1/b of |a|, so -8 Y 3 = 8^(1/3) = 2.
      return RaiseTo(std::fabs(a), CheckedDiv(1, b));
    default:
      // Not an operator that stands on the stack.
      throw notation::InvalidOperationError();
  }
}

Extended RaiseTo(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  // For exponent 5 (bits 101), result takes base and then base^4. Only this branch accepts a
  // negative base, because ln needs a positive one.
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
    const auto n = static_cast<std::int64_t>(exponent);
    auto bits = static_cast<std::uint32_t>(n < 0 ? -n : n);
    Extended result = 1;
    Extended square = base;
    while (true) {
      if (bits & 1U) result = CheckedMul(result, square);
      bits >>= 1U;
      // No square past the highest bit: it would never be used and could
      // overflow where the power itself fits (2^16000).
      if (bits == 0) break;
      square = CheckedMul(square, square);
    }
    return n < 0 ? CheckedDiv(1, result) : result;
  }
  return notation::CheckedExp(CheckedMul(exponent, notation::CheckedLn(base)));
}

}  // namespace calculator
