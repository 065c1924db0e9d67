#include <cmath>
#include <optional>
#include <string_view>

#include "calculator/calculator_state.h"
#include "calculator/number_notation.h"
#include "notation/errors.h"
#include "notation/utf8.h"

namespace calculator {

using notation::CheckedDiv;
using notation::CheckedMul;
using notation::CheckedSqrt;
using notation::CheckedSub;

namespace {

constexpr char32_t kEnter = 13;
constexpr char32_t kBackspace = 8;
constexpr char32_t kEscape = 27;
constexpr char32_t kSharpS = 0xDF;  // ß, the ? key of the German layout

constexpr std::u32string_view kSuffixLetters = U"KMRkmnpru";
// The keys that replace the current value by a function of it.
constexpr std::u32string_view kFunctionKeys = U" _qwWElLZzsScCtTbB<>";
// The operator keys that push themselves (y pushes ^).
constexpr std::u32string_view kOperatorKeys = U"+*/%|Y";

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

bool IsSuffixLetter(char32_t ch) { return kSuffixLetters.find(ch) != std::u32string_view::npos; }

// √(1 − x²), the cosine of the arcsine of x; invalid beyond ±1. Taken as
// (1 − x)(1 + x): next to ±1, 1 − x² would lose the digits that x holds.
Extended Cathetus(Extended x) {
  return CheckedSqrt(CheckedMul(CheckedSub(1, x), notation::CheckedAdd(1, x)));
}

// The one-key functions that replace the current value by f(value); the
// caller makes sure ch is one of them.
Extended FunctionOf(char32_t ch, Extended x) {
  switch (ch) {
    case U' ':
      return CheckedDiv(1, x);
    case U'_':
      return CheckedSub(0, x);
    case U'q':
      return CheckedMul(x, x);
    case U'w':
      return CheckedSqrt(std::fabs(x));
    case U'W':
      return CalculatorState::RaiseTo(std::fabs(x), kOneThird);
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

bool IsFunctionKey(char32_t ch) { return kFunctionKeys.find(ch) != std::u32string_view::npos; }

// The operator that a typed operator key pushes, or 0.
char PushedOperator(char32_t ch) {
  if (ch == U'y') return '^';
  if (kOperatorKeys.find(ch) != std::u32string_view::npos) return static_cast<char>(ch);
  return 0;
}

// Reads the entry text into `value` for a key under the guard; false, with
// "ERROR" shown as the guard shows it, when the entry cannot be read. The
// guard would drop the conversion error's message, so none is made: a pasted
// entry may be megabytes long, and every key typed into it would copy it.
bool ReadEntry(CalculatorState& state, Extended& value) {
  const std::optional<Extended> read = TryTextToNumber(state.EntryText, state.Separator);
  if (!read) {
    state.ShowError();
    return false;
  }
  value = *read;
  return true;
}

}  // namespace

void CalculatorState::TypeKey(char32_t ch) {
  if (ch == U'?' || ch == kSharpS) {
    HelpShown = !HelpShown;
    ArrangeHelp();
    return;
  }
  if (ch == U',' || ch == U'.') ch = Separator.CodePoint();
  if (ch == kEnter) ch = U'=';

  if (ch == kBackspace) {
    // Not guarded: an unreadable shortened entry leaves the key with the
    // conversion error, the entry shortened and the tape and value as before.
    if (!EntryText.empty() && !EntryDone) {
      notation::RemoveLastCharacter(EntryText);
      CurrentValue = TextToNumber(EntryText, Separator);
      notation::RemoveLastCharacter(TapeText);
    }
  } else {
    if (ch >= 32) notation::AppendUtf8(TapeText, ch);
    try {
      ApplyTypedKey(ch);
    } catch (const notation::Error&) {
      // The rest of the key's steps are skipped; what they changed so far stays.
      ShowError();
    }
  }
  RefreshDisplay();
}

void CalculatorState::ApplyTypedKey(char32_t ch) {
  // Keys under the empty-entry guard act only on a non-empty entry (Backspace
  // or a pasted empty text can empty it); otherwise they only finish it.
  const bool has_entry = !EntryText.empty();

  if (IsDigit(ch)) {
    if (EntryDone) {
      EntryDone = false;
      EntryText.clear();
    }
    EntryText += static_cast<char>(ch);
    ReadEntry(*this, CurrentValue);
    return;
  }
  // The separator and the suffix letters extend even a finished value, so a
  // result of 4,7 followed by k reads as 4700.
  if (ch == Separator.CodePoint() || IsSuffixLetter(ch)) {
    notation::AppendUtf8(EntryText, ch);
    EntryDone = false;
    ReadEntry(*this, CurrentValue);
    return;
  }
  if (IsFunctionKey(ch)) {
    if (has_entry) {
      if (ch == U' ') {
        // The space just put on the tape becomes the reciprocal's mark.
        TapeText.pop_back();
        TapeText += " 1/x ";
      }
      // t and T read their operand from the entry text, the others take the
      // current value. An unreadable entry fails the key: EntryDone stays.
      Extended x = CurrentValue;
      if ((ch == U't' || ch == U'T') && !ReadEntry(*this, x)) return;
      ShowResult(FunctionOf(ch, x));
    }
    EntryDone = true;
    return;
  }
  if (const char op = PushedOperator(ch); op != 0) {
    if (has_entry) PushOperator(CurrentValue, op);
    EntryDone = true;
    return;
  }

  switch (ch) {
    case U'e':
      EntryText += 'e';
      break;
    case U'-':
      if (!has_entry) break;
      if (EntryText.back() == 'e') {
        EntryText += '-';  // the exponent's sign
      } else {
        PushOperator(CurrentValue, '-');
        EntryDone = true;
      }
      break;
    case U'=':
      if (has_entry) Evaluate();
      EntryDone = true;
      break;
    case U'(':
      OpenBracket();
      EntryDone = true;
      break;
    case U')':
      if (has_entry) CloseBracket();
      EntryDone = true;
      break;
    case U'#':
      ShowResult(kPi);
      EntryDone = true;
      break;
    case kEscape:
      ClearAll();
      break;
    case U'\\':
      ClearMemory();
      break;
    default:
      break;  // any other character only lands on the tape
  }
}

}  // namespace calculator
