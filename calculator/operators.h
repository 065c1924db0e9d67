#pragma once

// The arithmetic of the calculator's operators: what one operator does with
// its two operands, and the power function that ^, Y and the cube root share.
// Plain functions of their arguments, under the failure model of
// notation/checked_math.h: no infinity or NaN ever comes out.

#include <cstdint>

#include "notation/checked_math.h"

namespace calculator {

using notation::Extended;

// The precedence class of an operator on the pending stack: 1 for + -, 2 for
// * / % |, 3 for ^ Y, 0 for anything else (the end of a bracket).
//   OperatorClass('*') == 2   OperatorClass('=') == 0
std::int32_t OperatorClass(char op);

// One operation a op b, a being the left operand. % is a - t*b with t = a/b
// truncated to a signed 64-bit integer; | is 1/(1/a + 1/b); Y is the b-th
// root of |a|.
// Throws ZeroDivideError, InvalidOperationError or OverflowError under the
// failure model, InvalidOperationError for a character that is no operator.
//   ApplyOperator('%', -7.5, 2) == -1.5   ApplyOperator('|', 100, 100) == 50
//   ApplyOperator('Y', -8, 3) == 2        ApplyOperator('%', 1e30, 3) throws
Extended ApplyOperator(char op, Extended a, Extended b);

// base to the power exponent: integral exponents up to 2^31 - 1 by repeated
// squaring (negative bases allowed), others as e^(exponent * ln base).
// Throws on overflow, for base 0 with a negative exponent and for a negative
// base with a fractional exponent.
//   RaiseTo(0, 0) == 1   RaiseTo(-2, 3) == -8   RaiseTo(2, -2) == 0.25
Extended RaiseTo(Extended base, Extended exponent);

}  // namespace calculator
