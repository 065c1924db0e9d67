#pragma once

// The calculator's character table: what each typed character does. The
// calculator has no buttons; every command is one character, delivered by the
// window's key-press event (Enter 13, Backspace 8, Escape 27). TypedKeyOf
// names the command of a character; the calculator (CalculatorState::TypeKey)
// carries it out on its state.

#include <cstdint>
#include <string_view>

#include "notation/checked_math.h"
#include "notation/number_text.h"

namespace calculator {

using notation::DecimalSeparator;
using notation::Extended;

// The extended value nearest to pi and to one third, bit by bit.
inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;
inline constexpr Extended kOneThird = 0xAAAAAAAAAAAAAAABp-65L;

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kEscape = 27;
inline constexpr char32_t kSharpS = 0xDF;  // ß, the ? key of the German layout

enum class TypedAction : std::uint8_t {
  kNone,             // no command: a character of code 32 or more only lands on the tape
  kToggleHelp,       // ? and ß: shows or hides the legend, nothing else
  kEraseLast,        // Backspace: takes the last character off an unfinished entry and the tape
  kDigit,            // 0..9: starts a new entry after a finished value
  kExtendEntry,      // the separator and K M R k m n p r u: extend even a finished value
  kExponent,         // e: appended to the entry, which is not read again
  kMinus,            // -: the exponent's sign right after an e, else an operator
  kOperator,         // + * / % | y Y: pushes the current value with `op`
  kEvaluate,         // = and Enter
  kOpenBracket,      // (
  kCloseBracket,     // )
  kFunction,         // replaces the current value by FunctionOf(key, value)
  kFunctionOfEntry,  // t T: the same for the value read from the entry text
  kShowPi,           // #
  kClearAll,         // Escape
  kClearMemory,      // the backslash
};

struct TypedKey {
  TypedAction action = TypedAction::kNone;
  // The character as it goes on the tape and into the entry: ',' and '.'
  // become the decimal separator, Enter becomes '='.
  char32_t key = 0;
  // kOperator: the operator it pushes (y pushes ^).
  char op = 0;
  // What stands on the tape in place of the character when the key acts:
  // " 1/x " for the reciprocal (space); empty for the character itself.
  std::string_view tape_mark{};
};

// The command of a typed character.
//   TypedKeyOf(U'.', ',') == {kExtendEntry, U','}
//   TypedKeyOf(13, ',')   == {kEvaluate, U'='}
//   TypedKeyOf(U'y', ',') == {kOperator, U'y', '^'}
//   TypedKeyOf(U'G', ',') == {kNone, U'G'}
TypedKey TypedKeyOf(char32_t ch, DecimalSeparator separator);

// The one-key function of a kFunction or kFunctionOfEntry key, applied to x:
// space 1/x, _ -x, q x*x, w and W the square and cube root of |x|, E e^x,
// l L Z z the logarithms to e, 10 and 2, s c t sine, cosine and tangent, S C T
// their inverses (radians), b B degrees to radians and back, < > x*1000 and
// x/1000; x itself for any other key.
// Throws ZeroDivideError, InvalidOperationError or OverflowError under the
// failure model.
//   FunctionOf(U'q', 3) == 9   FunctionOf(U'W', -8) == 2   FunctionOf(U'l', 0) throws
Extended FunctionOf(char32_t key, Extended x);

}  // namespace calculator
