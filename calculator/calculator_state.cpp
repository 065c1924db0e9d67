#include "calculator/calculator_state.h"

#include <cmath>
#include <string_view>

#include "calculator/number_notation.h"
#include "notation/errors.h"

namespace calculator {

using notation::CheckedAdd;
using notation::CheckedAddInt32;
using notation::CheckedDiv;
using notation::CheckedMul;
using notation::CheckedMulInt32;
using notation::CheckedSub;
using notation::CheckedSubInt32;

namespace {

// The operators that an entry below the top can carry.
bool IsApplicableOperator(char op) {
  return op != 0 && std::string_view("+-*/%|^Y").find(op) != std::string_view::npos;
}

}  // namespace

CalculatorState::CalculatorState(DecimalSeparator separator) : Separator(separator) {
  MemoryList.reserve(kMemorySlots);
}

PendingEntry& CalculatorState::Slot(std::int32_t n) {
  if (n < 1 || n > kPendingSlots) throw notation::RangeCheckError();
  return PendingStack[static_cast<std::size_t>(n - 1)];
}

PendingEntry& CalculatorState::PushSlot() {
  // The count is raised before the bound is checked, so a refused push leaves
  // it above 99 and every later push is refused as well until ClearAll.
  PendingCount = CheckedAddInt32(PendingCount, 1);
  return Slot(PendingCount);
}

std::int32_t CalculatorState::OperatorClass(char op) {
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

void CalculatorState::PushOperator(Extended value, char op) {
  PendingEntry& top = PushSlot();
  top.Value = value;
  top.Operator = op;
  top.Priority = op == kEndOfExpression
                     ? kEndOfExpressionPriority
                     : CheckedAddInt32(CheckedMulInt32(10, BracketDepth), OperatorClass(op));
  ReducePending();
}

void CalculatorState::ReducePending() {
  try {
    while (PendingCount > 1) {
      const PendingEntry& left = Slot(PendingCount - 1);
      const PendingEntry& top = Slot(PendingCount);
      if (left.Priority < top.Priority || !IsApplicableOperator(left.Operator)) break;
      CollapseTop(ApplyOperator(left.Operator, left.Value, top.Value));
    }
    ShowResult(Slot(PendingCount).Value);
  } catch (const notation::Error&) {
    // Everything the reduction raises is arithmetic; the caller goes on.
    ShowError();
  }
}

void CalculatorState::CollapseTop(Extended result) {
  PendingEntry& left = Slot(PendingCount - 1);
  const PendingEntry& top = Slot(PendingCount);
  left.Value = result;
  left.Operator = top.Operator;
  left.Priority = top.Priority;
  PendingCount = CheckedSubInt32(PendingCount, 1);
}

Extended CalculatorState::ApplyOperator(char op, Extended a, Extended b) {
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
      const auto quotient = static_cast<Extended>(notation::CheckedTruncToInt64(CheckedDiv(a, b)));
      return CheckedSub(a, CheckedMul(quotient, b));
    }
    case '|':
      return CheckedDiv(1, CheckedAdd(CheckedDiv(1, a), CheckedDiv(1, b)));
    case '^':
      return RaiseTo(a, b);
    case 'Y':
      return RaiseTo(std::fabs(a), CheckedDiv(1, b));
    default:
      // Not an operator that stands on the stack.
      throw notation::InvalidOperationError();
  }
}

Extended CalculatorState::RaiseTo(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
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

void CalculatorState::Evaluate() {
  PushOperator(CurrentValue, kEndOfExpression);
  PendingCount = 0;
  BracketDepth = 0;
}

void CalculatorState::OpenBracket() { BracketDepth = CheckedAddInt32(BracketDepth, 1); }

void CalculatorState::CloseBracket() {
  if (BracketDepth <= 0) return;
  // The end-of-bracket entry gets no operator: it is only ever the top and is
  // removed again below.
  PendingEntry& top = PushSlot();
  top.Value = CurrentValue;
  top.Priority = CheckedMulInt32(10, BracketDepth);
  ReducePending();
  BracketDepth = CheckedSubInt32(BracketDepth, 1);
  PendingCount = CheckedSubInt32(PendingCount, 1);
}

void CalculatorState::ClearAll() {
  PendingCount = 0;
  BracketDepth = 0;
  EntryText.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict)
  CurrentValue = 0;
  TapeText.clear();
  ErrorShown = false;
  EntryDone = true;
}

void CalculatorState::ShowError() {
  DisplayText = "ERROR";
  ErrorShown = true;
}

void CalculatorState::ShowResult(Extended value) {
  CurrentValue = value;
  // Written in place: the entry keeps the capacity it has grown to.
  NumberToText(EntryText, value, Separator);
}

void CalculatorState::ArrangeHelp() const {
  if (ArrangeHelpTarget) ArrangeHelpTarget();
}

void CalculatorState::RefreshDisplay() {
  if (!ErrorShown) DisplayText = EntryText;
}

}  // namespace calculator
