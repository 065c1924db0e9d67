/*
 * Exercises the calculator's engine through typed keys and also calls its operator functions
 * directly. ExpectKeyCases and TypeKeys feed keys to a CalculatorState that uses a comma
 * separator, then compare the display, entry, tape and pending stack. In the expected stack text
 * each entry reads as operand, operator and a priority: the operator's class plus ten per open
 * bracket, so "(1 / 12)" is a division inside one bracket. The direct tests pin down the results
 * of ApplyOperator, OperatorClass and RaiseTo, and the error type each failure throws.
 */
#include "calculator/calculator_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calculator/operators.h"
#include "calculator/pending_stack.h"
#include "calculator/tests/key_script.h"
#include "calculator/typed_keys.h"
#include "notation/errors.h"

namespace calculator {
namespace {

using test_support::ExpectKeyCases;
using test_support::FakePlatform;
using test_support::PlayKeys;
using test_support::StackText;
using test_support::TypeKeys;

const DecimalSeparator kComma(U',');

// The 80-bit pattern of an extended value: sign and biased exponent, significand.
std::pair<unsigned, std::uint64_t> Bits(Extended v) {
  // Zero-filled, so any padding bytes past the ten copied stay defined. The bytes are read in the
  // x87 80-bit layout, little-endian: eight significand bytes, then two bytes of sign and biased
  // exponent.
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &v, 10);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  return {static_cast<unsigned>(bytes[8] | (bytes[9] << 8)), significand};
}

TEST(Constants, AreTheNearestExtendedValues) {
  // An exponent field of 16384 is the bias 16383 plus one, which puts kPi between 2 and 4. A field
  // of 16381 puts kOneThird between 1/4 and 1/2. Each significand is checked down to its last bit.
  EXPECT_EQ(Bits(kPi), std::make_pair(16384U, std::uint64_t{0xC90FDAA22168C235}));
  EXPECT_EQ(Bits(kOneThird), std::make_pair(16381U, std::uint64_t{0xAAAAAAAAAAAAAAAB}));
}

TEST(Engine, WorkedExamples) {
  // In "2+*3" the second operator takes the shown 2 as its operand, giving 2 + 2 * 3 = 8. "2y3y2"
  // reduces from the left, (2^3)^2 = 64. Enter closes any bracket still open, as in "2*(3+4".
  ExpectKeyCases({
      {.keys = U"2+3*", .display = "3", .stack = "(2 + 1)(3 * 2)"},
      {.keys = U"2*3+", .display = "6", .stack = "(6 + 1)"},
      {.keys = U"2+3*4\r", .display = "14", .stack = ""},
      {.keys = U"2y3y2\r", .display = "64", .stack = ""},
      {.keys = U"2*(3+4)", .display = "7", .stack = "(2 * 2)"},
      {.keys = U"2*(3+4)\r", .display = "14", .stack = ""},
      {.keys = U"2*(3+4\r", .display = "14", .stack = ""},
      {.keys = U"100|100\r", .display = "50", .stack = ""},
      {.keys = U"2+*3\r", .display = "8", .stack = ""},
      {.keys = U"4k7*2\r", .display = "9400", .tape = "4k7*2="},
  });
}

TEST(Engine, PrecedenceAndBrackets) {
  // "64Y2Y3" takes the square root of 64, then the cube root of 8. The stack text shows the y key
  // as "^".
  ExpectKeyCases({
      // Equal priorities reduce from the left, powers and roots included.
      {.keys = U"8/2/2\r", .display = "2"},
      {.keys = U"2-3+4\r", .display = "3"},
      {.keys = U"64Y2Y3\r", .display = "2"},
      {.keys = U"2*3y", .display = "3", .stack = "(2 * 2)(3 ^ 3)"},
      // A closed bracket is an ordinary operand.
      {.keys = U"2*(3+1)y2\r", .display = "32"},
      {.keys = U"2*((1+2)*(3+4)", .display = "7", .stack = "(2 * 2)(3 * 12)"},
      // ")" without an open bracket leaves the stack alone.
      {.keys = U"2+5)", .display = "5", .stack = "(2 + 1)"},
      // Enter on an empty stack rewrites the entry.
      {.keys = U"12,50\r", .display = "12,5", .stack = ""},
  });
}

TEST(Engine, Operators) {
  // '_' changes the sign of the entry. A remainder takes the sign of its left operand. Y roots the
  // magnitude of a negative base, so "8_Y3" gives 2.
  ExpectKeyCases({
      {.keys = U"0y0\r", .display = "1"},
      {.keys = U"0y2\r", .display = "0"},
      {.keys = U"2_y3\r", .display = "-8"},
      {.keys = U"2y2_\r", .display = "0,25"},
      {.keys = U"16Y0,5\r", .display = "256"},
      {.keys = U"8_Y3\r", .display = "2"},
      {.keys = U"4y0,5\r", .display = "2"},
      {.keys = U"7,5%2\r", .display = "1,5"},
      {.keys = U"7,5_%2\r", .display = "-1,5"},
      {.keys = U"7,5%2_\r", .display = "1,5"},
      {.keys = U"1e-4000*1e-4000\r", .display = "0"},  // underflow is no failure
      {.keys = U"2y16000\r", .display = "3,019469337239228e4816"},
  });
}

TEST(Engine, ArithmeticFailuresShowErrorAndEnterStillResets) {
  // Each sequence fails on Enter. The cases are a division or remainder by zero, 0/0, a parallel
  // value with a zero operand or with operands that cancel, a zeroth root, a negative base to a
  // fractional power, a negative power of zero, a remainder of 1e30, and results beyond the
  // extended range.
  for (const char32_t* keys :
       {U"5/0\r", U"0/0\r", U"5%0\r", U"0|5\r", U"3|3_\r", U"2Y0\r", U"8_y0,5\r", U"0y1_\r",
        U"1e30%3\r", U"2y16384\r", U"1e3000*1e3000\r"}) {
    CalculatorState state(kComma);
    TypeKeys(state, keys);
    SCOPED_TRACE(test_support::Printable(keys));
    EXPECT_EQ(state.DisplayText(), "ERROR");
    EXPECT_EQ(state.Pending().Count(), 0);
    EXPECT_EQ(state.Pending().BracketDepth(), 0);
    // "ERROR" stays up while the keys go on computing.
    TypeKeys(state, U"2+3\r");
    EXPECT_EQ(state.DisplayText(), "ERROR");
    // The entry keeps the computed 5 underneath the shown ERROR.
    EXPECT_EQ(state.EntryText(), "5");
  }
}

TEST(Engine, FailedPairStaysAndErrorPersistsUntilEscape) {
  CalculatorState state(kComma);
  TypeKeys(state, U"(1/0+");
  // The '+' at priority 11 tries to reduce the higher 1/0, which fails. The failed pair stays on
  // the stack, and the typed 0 goes on with the '+'.
  EXPECT_EQ(StackText(state), "(1 / 12)(0 + 11)");
  EXPECT_EQ(state.DisplayText(), "ERROR");
  EXPECT_EQ(state.EntryText(), "0");
  TypeKeys(state, U"5\r");  // 1 / (0 + 5)
  EXPECT_EQ(state.EntryText(), "0,2");
  EXPECT_EQ(state.DisplayText(), "ERROR");
  EXPECT_EQ(StackText(state), "");
  EXPECT_EQ(state.Pending().BracketDepth(), 0);
  TypeKeys(state, U"5+5\r");
  EXPECT_EQ(state.EntryText(), "10");
  EXPECT_EQ(state.DisplayText(), "ERROR");
  // Only Escape takes ERROR down, and it empties the tape too.
  TypeKeys(state, U"\x1b");
  EXPECT_EQ(state.DisplayText(), "0");
  EXPECT_EQ(state.TapeText(), "");
  TypeKeys(state, U"2+3\r");
  EXPECT_EQ(state.DisplayText(), "5");
}

TEST(Engine, FailureInsideBracketStillClosesIt) {
  CalculatorState state(kComma);
  TypeKeys(state, U"2*(1/0)");
  EXPECT_EQ(state.DisplayText(), "ERROR");
  EXPECT_EQ(state.Pending().BracketDepth(), 0);
  // The bracket closes even though its division failed, and the failed pair keeps the priority 12
  // it had inside.
  EXPECT_EQ(StackText(state), "(2 * 2)(1 / 12)");
}

TEST(Engine, NinetyNineEntriesAndNoMore) {
  std::u32string keys;
  // Each "2+(" pushes one entry and opens a bracket. So 98 of them and a final "2+" make 99
  // entries at depth 98.
  for (int i = 0; i < 98; ++i) keys += U"2+(";
  keys += U"2+";
  CalculatorState state(kComma);
  TypeKeys(state, keys);
  EXPECT_EQ(state.Pending().Count(), 99);
  EXPECT_EQ(state.DisplayText(), "2");

  const PendingEntry top = state.Pending().Entries()[98];
  TypeKeys(state, U"2+");
  EXPECT_EQ(state.DisplayText(), "ERROR");
  // Refused: the count is raised, nothing stored, nothing reduced.
  EXPECT_EQ(state.Pending().Count(), 100);
  ASSERT_EQ(state.Pending().Entries().size(), 99U);
  EXPECT_EQ(state.Pending().Entries()[98], top);
  // The rest of the key was skipped: the entry is still open.
  TypeKeys(state, U"5");
  EXPECT_EQ(state.EntryText(), "25");
  // Enter, brackets and operators keep failing: Enter resets nothing.
  TypeKeys(state, U"\b\r)*");
  EXPECT_EQ(state.Pending().BracketDepth(), 98);
  EXPECT_EQ(state.Pending().Entries()[98], top);
  EXPECT_EQ(state.EntryText(), "2");

  TypeKeys(state,
           U"\x1b"
           U"2+3\r");
  EXPECT_EQ(state.DisplayText(), "5");
}

// '%' keeps the sign of the dividend, so -7.5 by 2 gives -1.5. '=' is no operator and fails as an
// invalid operation. '|' throws ZeroDivideError for a zero operand or for operands that sum to
// zero.
TEST(ApplyOperator, ResultsAndFailures) {
  EXPECT_EQ(ApplyOperator('+', 2, 3), 5);
  EXPECT_EQ(ApplyOperator('-', 2, 3), -1);
  EXPECT_EQ(ApplyOperator('*', 2, 3), 6);
  EXPECT_EQ(ApplyOperator('/', 3, 2), 1.5L);
  EXPECT_EQ(ApplyOperator('%', -7.5L, 2), -1.5L);
  EXPECT_EQ(ApplyOperator('|', 100, 100), 50);
  EXPECT_EQ(ApplyOperator('^', 2, 10), 1024);
  EXPECT_EQ(ApplyOperator('Y', -8, 3), RaiseTo(8, 1.0L / 3));

  EXPECT_THROW(ApplyOperator('/', 5, 0), notation::ZeroDivideError);
  EXPECT_THROW(ApplyOperator('/', 0, 0), notation::InvalidOperationError);
  EXPECT_THROW(ApplyOperator('%', 5, 0), notation::ZeroDivideError);
  EXPECT_THROW(ApplyOperator('%', 1e30L, 3), notation::InvalidOperationError);
  EXPECT_THROW(ApplyOperator('|', 0, 5), notation::ZeroDivideError);
  EXPECT_THROW(ApplyOperator('|', 3, -3), notation::ZeroDivideError);
  EXPECT_THROW(ApplyOperator('Y', 2, 0), notation::ZeroDivideError);
  EXPECT_THROW(ApplyOperator('+', 1e4932L, 1e4932L), notation::OverflowError);
  EXPECT_THROW(ApplyOperator('=', 1, 1), notation::InvalidOperationError);
}

TEST(OperatorClass, IsThePrecedence) {
  EXPECT_EQ(OperatorClass('+'), 1);
  EXPECT_EQ(OperatorClass('-'), 1);
  for (const char op : {'*', '/', '%', '|'}) EXPECT_EQ(OperatorClass(op), 2) << op;
  EXPECT_EQ(OperatorClass('^'), 3);
  EXPECT_EQ(OperatorClass('Y'), 3);
  // Zero marks anything that is no operator, whether '=' or the null character.
  EXPECT_EQ(OperatorClass('='), 0);
  EXPECT_EQ(OperatorClass(0), 0);
}

TEST(RaiseTo, IntegralExponentsBySquaringOthersByLogarithm) {
  // A zero exponent gives 1 even for a zero base. A zero base with a negative exponent, integral
  // or not, fails as a division by zero.
  EXPECT_EQ(RaiseTo(0, 0), 1);
  EXPECT_EQ(RaiseTo(0, 2), 0);
  EXPECT_EQ(RaiseTo(-2, 3), -8);
  EXPECT_EQ(RaiseTo(2, -2), 0.25L);
  EXPECT_EQ(RaiseTo(3, 40), 12157665459056928801.0L);  // exact: < 2^64
  EXPECT_EQ(RaiseTo(1, 2147483647), 1);
  EXPECT_EQ(RaiseTo(-1, -2147483647), -1);
  // Beyond 2^31 - 1 the logarithm takes over, also for integral exponents.
  EXPECT_THROW(RaiseTo(-1, 2147483648.0L), notation::InvalidOperationError);
  EXPECT_EQ(RaiseTo(2, 16383), 0x1p16383L);  // squares only up to the top bit

  EXPECT_THROW(RaiseTo(0, -1), notation::ZeroDivideError);
  EXPECT_THROW(RaiseTo(0, -0.5L), notation::ZeroDivideError);
  EXPECT_THROW(RaiseTo(-8, 0.5L), notation::InvalidOperationError);
  // 2^16383 is the largest power of two the extended range holds, so 2^16384 overflows. 10^5000.5
  // goes through the logarithm and overflows too.
  EXPECT_THROW(RaiseTo(2, 16384), notation::OverflowError);
  EXPECT_THROW(RaiseTo(10, 5000.5L), notation::OverflowError);
}

TEST(Engine, ClearAllKeepsMemoryAndArrangeHelpIsOptional) {
  CalculatorState state(kComma);
  FakePlatform platform;
  // S-F1 stores the shown 5 into slot F1.
  PlayKeys(state, platform, "5 S-F1");  // no layout notification yet: nothing runs
  int calls = 0;
  state.OnArrangeHelp([&calls] { ++calls; });
  // '?' shows the help and calls the layout notification once. Escape then clears the stack, the
  // brackets and the entry, but not the memory.
  TypeKeys(state, U"(1+2?\x1b");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(state.MemoryList(), std::vector<std::string>{"F1: 5"});
  EXPECT_EQ(state.Pending().Count(), 0);
  EXPECT_EQ(state.Pending().BracketDepth(), 0);
  EXPECT_EQ(state.EntryText(), "0");
  EXPECT_EQ(state.CurrentValue(), 0);
  // The entry is finished: a digit starts a new one.
  TypeKeys(state, U"7");
  EXPECT_EQ(state.EntryText(), "7");
  EXPECT_EQ(PlayKeys(state, platform, "F1"), "");
  EXPECT_EQ(state.EntryText(), "5");
}

// A copy of the state (a form's snapshot) does not call its original's
// owner; a state assigned a copy takes its values and calls its own.
TEST(Engine, TheLayoutNotificationIsNoPartOfTheValue) {
  CalculatorState state(kComma);
  int calls = 0;
  state.OnArrangeHelp([&calls] { ++calls; });
  // The copy takes the values but not the notification, so its '?' calls nobody.
  CalculatorState copy = state;
  TypeKeys(copy, U"12?");
  EXPECT_EQ(calls, 0);
  state = copy;
  EXPECT_TRUE(state.HelpShown());
  EXPECT_EQ(state.EntryText(), "12");
  TypeKeys(state, U"?");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(state.HelpShown());
  EXPECT_TRUE(copy.HelpShown());
}

TEST(Engine, ResetIsTheStartOfTheWindow) {
  CalculatorState state(kComma);
  FakePlatform platform;
  // Shows the help, stores 1 in F2, then fails a division inside a bracket, which leaves ERROR up.
  PlayKeys(state, platform, "? 1 S-F2 2 * ( 1 / 0 ) 3");
  ASSERT_EQ(state.DisplayText(), "ERROR");
  ASSERT_TRUE(state.HelpShown());
  int calls = 0;
  state.OnArrangeHelp([&calls] { ++calls; });
  state.Reset();
  EXPECT_EQ(calls, 0);  // the window lays itself out
  EXPECT_EQ(state.DisplayText(), "0");
  EXPECT_EQ(state.EntryText(), "0");
  EXPECT_EQ(state.TapeText(), "");
  EXPECT_EQ(state.CurrentValue(), 0);
  EXPECT_EQ(StackText(state), "");
  EXPECT_EQ(state.Pending().BracketDepth(), 0);
  EXPECT_FALSE(state.HelpShown());
  // The memory stays.
  EXPECT_TRUE(state.MemoryPanelShown());
  EXPECT_EQ(state.MemoryList(), std::vector<std::string>{"F2: 1"});
  // No "ERROR" any more, and the entry is finished.
  TypeKeys(state, U"5");
  EXPECT_EQ(state.EntryText(), "5");
  TypeKeys(state, U"+4\r");
  EXPECT_EQ(state.DisplayText(), "9");
  EXPECT_EQ(state.TapeText(), "5+4=");
}

}  // namespace
}  // namespace calculator
