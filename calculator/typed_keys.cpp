#include "calculator/typed_keys.h"

#include <cmath>

#include "calculator/operators.h"

namespace calculator {

using notation::CheckedDiv;
using notation::CheckedMul;
using notation::CheckedSqrt;
using notation::CheckedSub;

namespace {

constexpr std::u32string_view kSuffixLetters = U"KMRkmnpru";
// The keys that replace the current value by a function of it; t and T read
// their operand from the entry text.
constexpr std::u32string_view kFunctionKeys = U" _qwWElLZzsScCbB<>";
// The operator keys that push themselves (y pushes ^).
constexpr std::u32string_view kOperatorKeys = U"+*/%|Y";

bool Contains(std::u32string_view keys, char32_t ch) {
  return keys.find(ch) != std::u32string_view::npos;
}

// √(1 − x²), the cosine of the arcsine of x; invalid beyond ±1. Taken as
// (1 − x)(1 + x): next to ±1, 1 − x² would lose the digits that x holds.
Extended Cathetus(Extended x) {
  return CheckedSqrt(CheckedMul(CheckedSub(1, x), notation::CheckedAdd(1, x)));
}

TypedAction ActionOf(char32_t ch, DecimalSeparator separator) {
  if (ch == kBackspace) return TypedAction::kEraseLast;
  if (ch >= U'0' && ch <= U'9') return TypedAction::kDigit;
  if (ch == separator.CodePoint() || Contains(kSuffixLetters, ch)) return TypedAction::kExtendEntry;
  if (Contains(kFunctionKeys, ch)) return TypedAction::kFunction;
  if (ch == U'y' || Contains(kOperatorKeys, ch)) return TypedAction::kOperator;
  switch (ch) {
    case U't':
    case U'T':
      return TypedAction::kFunctionOfEntry;
    case U'e':
      return TypedAction::kExponent;
    case U'-':
      return TypedAction::kMinus;
    case U'=':
      return TypedAction::kEvaluate;
    case U'(':
      return TypedAction::kOpenBracket;
    case U')':
      return TypedAction::kCloseBracket;
    case U'#':
      return TypedAction::kShowPi;
    case kEscape:
      return TypedAction::kClearAll;
    case U'\\':
      return TypedAction::kClearMemory;
    default:
      return TypedAction::kNone;
  }
}

}  // namespace

TypedKey TypedKeyOf(char32_t ch, DecimalSeparator separator) {
  if (ch == U'?' || ch == kSharpS) return {.action = TypedAction::kToggleHelp, .key = ch};
  // Both separator keys type the locale's separator, on the tape too.
  if (ch == U',' || ch == U'.') ch = separator.CodePoint();
  if (ch == kEnter) ch = U'=';
  TypedKey typed{.action = ActionOf(ch, separator), .key = ch};
  if (typed.action == TypedAction::kOperator) {
    typed.op = ch == U'y' ? '^' : static_cast<char>(ch);
  }
  if (ch == U' ') typed.tape_mark = " 1/x ";
  return typed;
}

Extended FunctionOf(char32_t key, Extended x) {
  switch (key) {
    case U' ':
      return CheckedDiv(1, x);
    case U'_':
      return CheckedSub(0, x);
    case U'q':
      return CheckedMul(x, x);
    case U'w':
      return CheckedSqrt(std::fabs(x));
    case U'W':
      return RaiseTo(std::fabs(x), kOneThird);
    case U'E':
      return notation::CheckedExp(x);
    case U'l':
      return notation::CheckedLn(x);
    case U'L':
      return CheckedDiv(notation::CheckedLn(x), notation::CheckedLn(10));
    case U'Z':
    case U'z':
      return CheckedDiv(notation::CheckedLn(x), notation::CheckedLn(2));
    case U's':
      return notation::CheckedSin(x);
    case U'S':
      return notation::CheckedArcTan2(x, Cathetus(x));
    case U'c':
      return notation::CheckedCos(x);
    case U'C':
      return notation::CheckedArcTan2(Cathetus(x), x);
    case U't':
      return notation::CheckedTan(x);
    case U'T':
      return notation::CheckedArcTan(x);
    case U'b':
      return CheckedMul(CheckedDiv(x, 180), kPi);
    case U'B':
      return CheckedMul(CheckedDiv(x, kPi), 180);
    case U'<':
      return CheckedMul(x, 1000);
    case U'>':
      return CheckedDiv(x, 1000);
    default:
      return x;
  }
}

}  // namespace calculator
