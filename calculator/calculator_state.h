#pragma once

// The whole calculator without a window: typed characters (TypeKey) and the
// key-down commands (calculator/special_keys.h) change this state; after each
// key event the window shows DisplayText and TapeText.
//
// Operands wait on PendingStack with a priority of 10 x bracket depth + the
// operator's class; every operator pushes the current value and at once
// reduces whatever precedence allows, so the display always shows the value
// of everything that can already be computed (2 * 3 + shows 6, 2 + 3 * shows 3).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "notation/checked_math.h"
#include "notation/number_text.h"

namespace calculator {

using notation::DecimalSeparator;
using notation::Extended;

// The extended value nearest to pi and to one third, bit by bit.
inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;
inline constexpr Extended kOneThird = 0xAAAAAAAAAAAAAAABp-65L;

// The operator of the end-of-expression entry that Evaluate pushes, and its
// priority, below every depth-based one.
inline constexpr char kEndOfExpression = '=';
inline constexpr std::int32_t kEndOfExpressionPriority = -99999;

inline constexpr int kPendingSlots = 99;
inline constexpr int kMemorySlots = 9;

// One operand waiting for its right-hand operand.
struct PendingEntry {
  Extended Value = 0;
  char Operator = 0;  // + - * / % | ^ Y; '=' or 0 only on the top entry
  std::int32_t Priority = 0;

  friend bool operator==(const PendingEntry&, const PendingEntry&) = default;
};

class CalculatorState {
 public:
  // Starts as the window is created: display "0", empty tape, empty stack.
  explicit CalculatorState(DecimalSeparator separator);

  // --- Data -----------------------------------------------------------------

  // Slot n (1..99) is PendingStack[n - 1]; slot PendingCount is the top.
  std::array<PendingEntry, kPendingSlots> PendingStack{};
  std::int32_t PendingCount = 0;
  // The number being typed or the last result: what an operator pushes.
  Extended CurrentValue = 0;
  std::int32_t BracketDepth = 0;
  std::string EntryText = "0";
  // EntryText holds a finished value: the next digit starts a new entry and
  // Backspace leaves it alone.
  bool EntryDone = true;
  // "ERROR" is on display; while set, DisplayText is not refreshed.
  bool ErrorShown = false;
  std::string DisplayText = "0";
  std::string TapeText;
  bool HelpShown = false;

  // Memory: slot n (1..9) is MemorySlots[n - 1]; an empty text is a free slot.
  // MemoryList holds one line "Fn: <text>" per stored slot, in slot order.
  std::array<std::string, kMemorySlots> MemorySlots;
  std::vector<std::string> MemoryList;
  bool MemoryPanelShown = false;

  // The locale's decimal separator, fixed for the life of the state.
  DecimalSeparator Separator;

  // Called right after HelpShown or MemoryPanelShown changed; the window lays
  // itself out again. May be empty.
  std::function<void()> ArrangeHelpTarget;

  // --- Engine -----------------------------------------------------------------

  // Pushes value with op (one of + - * / % | ^ Y, or '=' with the lowest
  // priority) and reduces.
  // Throws RangeCheckError when 99 entries are pending (PendingCount is then
  // raised, nothing stored) and IntegerOverflowError when the priority
  // overflows. Arithmetic errors of the reduction show "ERROR" instead.
  //   2 + 3 *  leaves (2,'+',1) (3,'*',2);  2 * 3 +  leaves (6,'+',1).
  void PushOperator(Extended value, char op);

  // The precedence class: 1 for + -, 2 for * / % |, 3 for ^ Y, 0 otherwise.
  static std::int32_t OperatorClass(char op);

  // Applies the entries below the top while their priority is at least the
  // top's, from the top down, then writes the top value into CurrentValue and
  // EntryText. An arithmetic failure leaves the stack as it was before the
  // failing operation and shows "ERROR"; it never throws.
  void ReducePending();

  // Replaces the two top entries by one with the value result and the top's
  // operator and priority.
  void CollapseTop(Extended result);

  // One operation a op b. Throws ZeroDivideError, InvalidOperationError or
  // OverflowError under the failure model.
  //   ApplyOperator('%', -7.5, 2) == -1.5   ApplyOperator('|', 100, 100) == 50
  //   ApplyOperator('Y', -8, 3) == 2        ApplyOperator('%', 1e30, 3) throws
  static Extended ApplyOperator(char op, Extended a, Extended b);

  // base to the power exponent: integral exponents up to 2^31 - 1 by repeated
  // squaring (negative bases allowed), others as e^(exponent * ln base).
  // Throws on overflow, for base 0 with a negative exponent and for a negative
  // base with a fractional exponent.
  //   RaiseTo(0, 0) == 1   RaiseTo(-2, 3) == -8   RaiseTo(2, -2) == 0.25
  static Extended RaiseTo(Extended base, Extended exponent);

  // Enter: reduces everything, open brackets included, and empties the stack
  // and the bracket depth (also when the reduction failed).
  // Throws RangeCheckError when 99 entries are pending; nothing is reset then.
  void Evaluate();

  // Throws IntegerOverflowError at the end of the integer range.
  void OpenBracket();

  // Reduces the innermost open bracket into CurrentValue and EntryText; does
  // nothing without an open bracket. Throws RangeCheckError when 99 entries
  // are pending and IntegerOverflowError when the priority overflows.
  void CloseBracket();

  // Escape: empty stack, depth 0, entry "0", empty tape, no error. Memory stays.
  void ClearAll();

  // Shows "ERROR" until ClearAll; nothing else is reset.
  void ShowError();

  // Runs ArrangeHelpTarget, if any.
  void ArrangeHelp() const;

  // --- Typed keys -----------------------------------------------------------

  // Handles one typed character (a Unicode code point; Enter 13, Backspace 8,
  // Escape 27): digits, separator and suffix letters edit the entry, operators
  // and Enter push and reduce, one-key functions replace the current value;
  // characters of code 32 and more go on the tape. A failure while handling
  // the character shows "ERROR".
  // Throws only from Backspace: ConversionError when the shortened entry is
  // unreadable ("k55" -> "k5"); the entry stays shortened, the rest unchanged.
  //   TypeKey over "2+3*4\r" shows "14";  over "4k7*2\r" shows "9400".
  void TypeKey(char32_t ch);

  // DisplayText := EntryText unless "ERROR" is shown.
  void RefreshDisplay();

  // --- Memory -----------------------------------------------------------------

  // Stores DisplayText into slot n (1..9), shows the memory panel, finishes the
  // entry, puts " =>Fn " on the tape and replaces or inserts the list line.
  // Throws RangeCheckError for another n (as does RecallFromMemory).
  void StoreToMemory(int n);

  // Puts the text of slot n (1..9) into the entry and the display, unfinished,
  // and onto the tape; a free slot does nothing.
  // Throws ConversionError when the text is unreadable (a stored "ERROR"); the
  // texts are already updated then, CurrentValue is not.
  void RecallFromMemory(int n);

  // Frees every slot, empties the list, hides the panel and takes the last
  // character (the typed backslash) off the tape.
  void ClearMemory();

 private:
  // Slot n of the stack or the memory; RangeCheckError outside the slots.
  PendingEntry& Slot(std::int32_t n);
  std::string& MemorySlot(int n);
  void ShowResult(Extended value);
  PendingEntry& PushSlot();
  void ApplyTypedKey(char32_t ch);
};

}  // namespace calculator
