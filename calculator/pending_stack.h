#pragma once

// The calculator's pending stack: operands waiting for their right-hand
// operand, each with its operator and a priority of 10 x bracket depth + the
// operator's class. Every push reduces at once whatever precedence allows, so
// the value on top is always that of everything that can already be computed:
// 2 * 3 + leaves (6, +) and shows 6; 2 + 3 * leaves (2, +) (3, *) and shows 3.
// The stack only computes; the calculator (calculator/calculator_state.h)
// shows what a reduction leaves.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "notation/checked_math.h"

namespace calculator {

using notation::Extended;

inline constexpr int kPendingSlots = 99;

// The operator of the end-of-expression entry that Evaluate pushes, and its
// priority, below every depth-based one.
inline constexpr char kEndOfExpression = '=';
inline constexpr std::int32_t kEndOfExpressionPriority = -99999;

// One operand waiting for its right-hand operand.
struct PendingEntry {
  Extended Value = 0;
  char Operator = 0;  // + - * / % | ^ Y; '=' or 0 only on the top entry
  std::int32_t Priority = 0;

  friend bool operator==(const PendingEntry&, const PendingEntry&) = default;
};

// What a push leaves to show: the value of the top entry once everything that
// precedence allows is reduced, or nothing when an arithmetic step failed (the
// stack then stays as it was before the failing operation).
using Reduction = std::optional<Extended>;

class PendingStack {
 public:
  // An empty stack inside `open_brackets` brackets: 0 as the window starts.
  //   PendingStack(214748365).Push(2, '+') throws IntegerOverflowError
  explicit PendingStack(std::int32_t open_brackets = 0);

  // Pushes value with op (one of + - * / % | ^ Y) and reduces: equal
  // priorities reduce from the left, so 2 ^ 3 ^ 2 is 64.
  // Throws RangeCheckError when 99 entries are pending (the count is raised
  // all the same, nothing is stored, so every later push fails too until
  // Clear) and IntegerOverflowError when the priority overflows.
  //   Push(2,'+'), Push(3,'*')  leaves (2,'+',1) (3,'*',2) and returns 3
  //   Push(2,'*'), Push(3,'+')  leaves (6,'+',1) and returns 6
  //   Push(1,'/'), Push(0,'+')  leaves both and returns nullopt
  Reduction Push(Extended value, char op);

  // Enter: pushes value with the lowest priority, so that everything is
  // reduced, open brackets included, then empties the stack and closes every
  // bracket, also when the reduction failed.
  // Throws RangeCheckError when 99 entries are pending; nothing is reset then.
  //   Push(2,'+'), Push(3,'*'), Evaluate(4) returns 14
  Reduction Evaluate(Extended value);

  // Throws IntegerOverflowError at the end of the integer range.
  void OpenBracket();

  // Closes the innermost open bracket: value ends it, every entry of its
  // level is reduced into it, and it leaves the stack again, its value to be
  // pushed by the next operator like a typed number. The bracket is closed
  // also when the reduction failed.
  // Throws RangeCheckError without an open bracket or when 99 entries are
  // pending, IntegerOverflowError when the priority overflows.
  //   Push(2,'*'), OpenBracket(), Push(3,'+'), CloseBracket(4) returns 7,
  //   leaves (2,'*',2) and no open bracket
  Reduction CloseBracket(Extended value);

  // Empty, no open bracket: Escape.
  void Clear();

  // The entries in use from the bottom up (at most 99).
  std::span<const PendingEntry> Entries() const;
  // The count of entries; past 99 only after refused pushes.
  std::int32_t Count() const { return count_; }
  std::int32_t BracketDepth() const { return bracket_depth_; }

 private:
  // Slot n (1..99) of the stack; RangeCheckError outside the slots.
  PendingEntry& Slot(std::int32_t n);
  PendingEntry& PushSlot();
  Reduction Reduce();
  void CollapseTop(Extended result);

  std::array<PendingEntry, kPendingSlots> slots_{};
  std::int32_t count_ = 0;
  std::int32_t bracket_depth_ = 0;
};

}  // namespace calculator
