#include "calculator/pending_stack.h"

#include <algorithm>
#include <string_view>

#include "calculator/operators.h"
#include "notation/errors.h"

namespace calculator {

using notation::CheckedAddInt32;
using notation::CheckedMulInt32;
using notation::CheckedSubInt32;

namespace {

// The operators that an entry below the top can carry.
bool IsApplicableOperator(char op) {
  return op != 0 && std::string_view("+-*/%|^Y").find(op) != std::string_view::npos;
}

}  // namespace

PendingStack::PendingStack(std::int32_t open_brackets) : bracket_depth_(open_brackets) {}

PendingEntry& PendingStack::Slot(std::int32_t n) {
  if (n < 1 || n > kPendingSlots) throw notation::RangeCheckError();
  return slots_[static_cast<std::size_t>(n - 1)];
}

PendingEntry& PendingStack::PushSlot() {
  // The count is raised before the bound is checked, so a refused push leaves
  // it above 99 and every later push is refused as well until Clear.
  count_ = CheckedAddInt32(count_, 1);
  return Slot(count_);
}

Reduction PendingStack::Push(Extended value, char op) {
  PendingEntry& top = PushSlot();
  top.Value = value;
  top.Operator = op;
  top.Priority = op == kEndOfExpression
                     ? kEndOfExpressionPriority
                     : CheckedAddInt32(CheckedMulInt32(10, bracket_depth_), OperatorClass(op));
  return Reduce();
}

Reduction PendingStack::Reduce() {
  try {
    while (count_ > 1) {
      const PendingEntry& left = Slot(count_ - 1);
      const PendingEntry& top = Slot(count_);
      if (left.Priority < top.Priority || !IsApplicableOperator(left.Operator)) break;
      CollapseTop(ApplyOperator(left.Operator, left.Value, top.Value));
    }
    return Slot(count_).Value;
  } catch (const notation::Error&) {
    // Everything the reduction raises is arithmetic; the caller goes on.
    return std::nullopt;
  }
}

void PendingStack::CollapseTop(Extended result) {
  PendingEntry& left = Slot(count_ - 1);
  const PendingEntry& top = Slot(count_);
  left.Value = result;
  left.Operator = top.Operator;
  left.Priority = top.Priority;
  count_ = CheckedSubInt32(count_, 1);
}

Reduction PendingStack::Evaluate(Extended value) {
  const Reduction reduction = Push(value, kEndOfExpression);
  Clear();
  return reduction;
}

void PendingStack::OpenBracket() { bracket_depth_ = CheckedAddInt32(bracket_depth_, 1); }

Reduction PendingStack::CloseBracket(Extended value) {
  if (bracket_depth_ <= 0) throw notation::RangeCheckError();
  // The end-of-bracket entry gets no operator: it is only ever the top and is
  // removed again below.
  PendingEntry& top = PushSlot();
  top.Value = value;
  top.Priority = CheckedMulInt32(10, bracket_depth_);
  const Reduction reduction = Reduce();
  bracket_depth_ = CheckedSubInt32(bracket_depth_, 1);
  count_ = CheckedSubInt32(count_, 1);
  return reduction;
}

void PendingStack::Clear() {
  count_ = 0;
  bracket_depth_ = 0;
}

std::span<const PendingEntry> PendingStack::Entries() const {
  return std::span<const PendingEntry>(slots_).first(
      static_cast<std::size_t>(std::clamp(count_, 0, kPendingSlots)));
}

}  // namespace calculator
