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

// True when no operation of the walk can fail for these inputs, so that the
// plain arithmetic gives exactly what the checked one gives.
bool PlainWalkCannotFail(const notation::StandardValueTable& table, double u1, double u2);

}  // namespace divider::detail
