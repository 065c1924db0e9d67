/*
 * Tests PendingStack, which holds unfinished operands with their operators and priorities. A push
 * reduces the entries its priority allows, and each bracket level adds ten to the priorities.
 * Evaluate finishes the whole expression and CloseBracket the innermost bracket, while the slot
 * limit and integer limits raise errors. The Entries helper writes the stack as (value operator
 * priority) groups.
 */
#include "calculator/pending_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calculator/number_notation.h"
#include "notation/errors.h"

namespace calculator {
namespace {

std::string Entries(const PendingStack& stack) {
  std::string text;
  for (const PendingEntry& entry : stack.Entries()) {
    text += '(' + NumberToText(entry.Value, DecimalSeparator(U',')) + ' ' +
            (entry.Operator == 0 ? '0' : entry.Operator) + ' ' + std::to_string(entry.Priority) +
            ')';
  }
  return text;
}

TEST(PendingStack, PushReducesWhatPrecedenceAllows) {
  PendingStack stack;
  EXPECT_EQ(stack.Push(2, '+'), 2);
  EXPECT_EQ(stack.Push(3, '*'), 3);
  EXPECT_EQ(Entries(stack), "(2 + 1)(3 * 2)");
  // The pending * outranks -, so the push reduces 3 * 4 = 12, then 2 + 12 = 14, which stays with
  // the new operator.
  EXPECT_EQ(stack.Push(4, '-'), 14);
  EXPECT_EQ(Entries(stack), "(14 - 1)");
  // Evaluate folds in the last operand: 14 - 4 = 10.
  EXPECT_EQ(stack.Evaluate(4), 10);
  EXPECT_EQ(Entries(stack), "");
  EXPECT_EQ(stack.Count(), 0);
}

TEST(PendingStack, BracketsDominatePrecedence) {
  PendingStack stack;
  stack.Push(2, '*');
  stack.OpenBracket();
  EXPECT_EQ(stack.BracketDepth(), 1);
  stack.Push(3, '+');
  // Inside one bracket + gets 10 + 1 = 11, above the 2 of the outer *, so nothing reduces.
  EXPECT_EQ(Entries(stack), "(2 * 2)(3 + 11)");
  // Returns 3 + 4 = 7; the * below stays pending.
  EXPECT_EQ(stack.CloseBracket(4), 7);
  EXPECT_EQ(Entries(stack), "(2 * 2)");
  EXPECT_EQ(stack.BracketDepth(), 0);
  // Without an open bracket there is nothing to close.
  EXPECT_THROW(stack.CloseBracket(1), notation::RangeCheckError);
  EXPECT_EQ(Entries(stack), "(2 * 2)");
  // Enter closes what is still open.
  stack.OpenBracket();
  stack.Push(1, '+');
  // Evaluate closes the open bracket: 1 + 2 = 3, then 2 * 3 = 6.
  EXPECT_EQ(stack.Evaluate(2), 6);
  EXPECT_EQ(stack.BracketDepth(), 0);
  EXPECT_EQ(Entries(stack), "");
}

TEST(PendingStack, FailedReductionKeepsTheFailingPair) {
  PendingStack stack;
  stack.Push(1, '/');
  // Reducing 1 / 0 fails, so nullopt comes back and both entries stay.
  EXPECT_EQ(stack.Push(0, '+'), std::nullopt);
  EXPECT_EQ(Entries(stack), "(1 / 2)(0 + 1)");
  // Enter empties the stack all the same.
  stack.OpenBracket();
  // Evaluate(5) finishes 0 + 5, then 1 / 5 = 0.2.
  EXPECT_EQ(stack.Evaluate(5), 0.2L);
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(stack.BracketDepth(), 0);
  // A failing bracket is closed all the same.
  stack.OpenBracket();
  stack.Push(1, '/');
  EXPECT_EQ(stack.CloseBracket(0), std::nullopt);
  EXPECT_EQ(stack.BracketDepth(), 0);
  // The failed division stays pending with its bracket priority 12 although the depth is back to
  // 0.
  EXPECT_EQ(Entries(stack), "(1 / 12)");
}

TEST(PendingStack, NinetyNineEntriesThenRangeCheck) {
  PendingStack stack;
  // Each open bracket raises the priority, so no push reduces and every one takes a slot.
  for (int i = 0; i < kPendingSlots; ++i) {
    stack.OpenBracket();
    stack.Push(2, '+');
  }
  EXPECT_EQ(stack.Count(), 99);
  EXPECT_THROW(stack.Push(2, '+'), notation::RangeCheckError);
  EXPECT_THROW(stack.Evaluate(2), notation::RangeCheckError);
  EXPECT_THROW(stack.CloseBracket(2), notation::RangeCheckError);
  // Count rises with each of the three refused calls while Entries stays at 99.
  EXPECT_EQ(stack.Count(), 102);  // raised by each refused push
  EXPECT_EQ(stack.Entries().size(), 99U);
  EXPECT_EQ(stack.BracketDepth(), 99);
  stack.Clear();
  EXPECT_EQ(stack.Count(), 0);
  EXPECT_EQ(stack.BracketDepth(), 0);
  EXPECT_EQ(stack.Push(2, '+'), 2);
}

TEST(PendingStack, IntegerOverflowOfDepthAndPriority) {
  // At the end of the integer range a bracket cannot open.
  PendingStack deepest(2147483647);
  EXPECT_THROW(deepest.OpenBracket(), notation::IntegerOverflowError);
  EXPECT_EQ(deepest.BracketDepth(), 2147483647);
  // 10 x depth + class no longer fits a priority.
  for (const bool close : {false, true}) {
    // At depth 214748365, 10 x depth is 2147483650, past the int maximum.
    PendingStack stack(214748365);
    SCOPED_TRACE(close ? "CloseBracket" : "Push");
    if (close) {
      EXPECT_THROW(stack.CloseBracket(2), notation::IntegerOverflowError);
    } else {
      EXPECT_THROW(stack.Push(2, '+'), notation::IntegerOverflowError);
    }
    EXPECT_EQ(stack.BracketDepth(), 214748365);
  }
  // The deepest level whose priorities still fit.
  PendingStack stack(214748364);
  stack.Push(2, '+');
  // 10 x 214748364 + 1 = 2147483641 still fits.
  EXPECT_EQ(Entries(stack), "(2 + 2147483641)");
  // Returns 2 + 3 = 5, and the depth drops by one level.
  EXPECT_EQ(stack.CloseBracket(3), 5);
  EXPECT_EQ(stack.BracketDepth(), 214748363);
}

}  // namespace
}  // namespace calculator
