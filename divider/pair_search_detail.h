#pragma once

#include <cmath>

#include "notation/checked_math.h"
#include "notation/standard_series.h"

// Internals shared by the exhaustive pair walk and the fast pair search. Both
// evaluate a pair with the very same code, so that their roundings, and with
// them their ties, agree to the last bit.

namespace divider::detail {

// The error a walk starts from; a pair must come at least this close.
inline constexpr double kNoPairError = 1e8;

// The three named values of a pair (a = R1, b = R2), each rounded to double,
// on plain extended values: what the checked operations give as long as none
// of their checks would trip.
struct PlainPairArithmetic {
  static double Output(double u1, double a, double b) {
    return static_cast<double>(notation::Extended{u1} * a / (notation::Extended{a} + b));
  }
  static double Milliamps(double u1, double a, double b) {
    return static_cast<double>(notation::Extended{u1} / (notation::Extended{a} + b) * 1000);
  }
  static double Error(double u, double u2) {
    return static_cast<double>(std::fabs(notation::Extended{u} - u2));
  }
};

// How a walk over a table whose entries are finite and at least `smallest`
// > 0 evaluates its pairs (kChecked as well when `smallest` is not positive,
// for a table with an entry that is not finite and positive):
//  - kPlain: no operation can fail, so the plain arithmetic gives exactly
//    what the checked one gives;
//  - kOverflows: the walk is bound to raise OverflowError: the current of
//    the two smallest entries, which every walk computes, lies beyond the
//    double range, and an overflow is the only way a pair can fail, so
//    which one fails first does not matter;
//  - kChecked: some pair might fail; only the checked walk can tell.
enum class WalkArithmetic { kPlain, kOverflows, kChecked };
WalkArithmetic WalkArithmeticFor(double smallest, double u1, double u2);

// The smallest entry when every entry is finite and positive, else 0.
double SmallestEntry(const notation::StandardValueTable& table);

// True when no operation of the walk can fail for these inputs (kPlain).
bool PlainWalkCannotFail(const notation::StandardValueTable& table, double u1, double u2);

}  // namespace divider::detail
