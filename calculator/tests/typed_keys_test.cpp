#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_state.h"
#include "calculator/tests/key_script.h"
#include "calculator/typed_keys.h"
#include "notation/errors.h"

namespace calculator {
namespace {

using test_support::ExpectKeyCases;
using test_support::FakePlatform;
using test_support::PlayKeys;
using test_support::TypeKeys;

const DecimalSeparator kComma(U',');

TEST(TypeKey, EntryKeys) {
  ExpectKeyCases({
      {.keys = U"1,5", .display = "1,5", .value = "1,5", .tape = "1,5"},
      {.keys = U"1.5", .display = "1,5", .value = "1,5", .tape = "1,5"},
      {.keys = U"4k7\r", .display = "4700"},
      // Separator and suffix letters extend a finished value; digits start anew.
      {.keys = U"4,7\rk", .display = "4,7k", .value = "4700"},
      {.keys = U"7*2\r,5", .display = "14,5", .value = "14,5"},
      {.keys = U"7*2\r5", .display = "5"},
      {.keys = U"0,5", .display = "0,5", .value = "0,5"},
      {.keys = U"1K", .display = "1K", .value = "1000"},
      {.keys = U"1M", .display = "1M", .value = "1000000"},
      {.keys = U"1R5", .display = "1R5", .value = "1,5"},
      {.keys = U"1r5", .display = "1r5", .value = "1,5"},
      {.keys = U"2k2", .display = "2k2", .value = "2200"},
      {.keys = U"2m2", .display = "2m2", .value = "0,0022"},
      {.keys = U"4,7u", .display = "4,7u", .value = "4,7e-6"},
      {.keys = U"100n", .display = "100n", .value = "1e-7"},
      {.keys = U"3p", .display = "3p", .value = "3e-12"},
      // e is appended without re-reading; - after e is the exponent's sign.
      {.keys = U"1e", .display = "1e", .value = "1"},
      {.keys = U"2+3\re4", .display = "4"},  // e leaves the entry finished
      {.keys = U"1e-5", .display = "1e-5", .value = "1e-5"},
      {.keys = U"2e+5\r", .display = "7"},
      {.keys = U"1e3k", .display = "1e3k", .value = "1000000"},
      // An unreadable entry fails but stays; the value is the last readable one.
      {.keys = U"1k5k", .display = "ERROR", .value = "1500", .entry = "1k5k"},
      // So does a number beyond the extended range, at the key that takes it
      // there; a text that is no number at all reads as 0.
      {.keys = U"1e5000", .display = "ERROR", .value = "1e500", .entry = "1e5000"},
      {.keys = U"1e-5000", .display = "ERROR", .value = "1e-500", .entry = "1e-5000"},
      {.keys = U"1e5000+2\r", .display = "ERROR", .value = "1e500", .entry = "1e500"},
      {.keys = U"1e4900*10\r", .display = "1e4901", .value = "1e4901"},
      {.keys = U"1e4932", .display = "1e4932", .value = "1e4932"},
      {.keys = U"2e4932", .display = "ERROR", .value = "2e493", .entry = "2e4932"},
      {.keys = U"1,5,", .display = "1,5,", .value = "0", .entry = "1,5,"},
  });
  ExpectKeyCases({{.keys = U"1,5+1.5\r", .display = "3", .tape = "1.5+1.5="},
                  {.keys = U"2,5k", .display = "2.5k", .value = "2500"}},
                 U'.');
  // Any character can be the separator, on the tape too.
  ExpectKeyCases({{.keys = U"1,5*2\r", .display = "3", .tape = "1\u066B5*2="},
                  {.keys = U"1,5\b\b", .display = "1", .value = "1", .tape = "1"}},
                 U'\u066B');
}

TEST(TypeKey, FunctionKeys) {
  ExpectKeyCases({
      {.keys = U"4 ", .display = "0,25", .tape = "4 1/x "},
      {.keys = U"4_", .display = "-4"},
      {.keys = U"3q", .display = "9"},
      {.keys = U"9w", .display = "3"},
      {.keys = U"2_w", .display = "1,414213562373095"},
      {.keys = U"8W", .display = "2"},
      {.keys = U"8_W", .display = "2"},
      {.keys = U"1E", .display = "2,718281828459045"},
      {.keys = U"1l", .display = "0"},
      {.keys = U"1000L", .display = "3"},
      {.keys = U"8Z", .display = "3"},
      {.keys = U"8z", .display = "3"},
      {.keys = U"0,5s", .display = "0,479425538604203"},
      {.keys = U"9223372036854775808s", .display = "0"},
      {.keys = U"9223372036854775808_c", .display = "0"},
      {.keys = U"1S", .display = "1,570796326794897"},
      {.keys = U"0c", .display = "1"},
      {.keys = U"0,5C", .display = "1,047197551196598"},
      // Next to ±1 the cathetus is (1 - x)(1 + x): 1 - x*x would keep only
      // the first digits of 1 - x.
      {.keys = U"0,99999999993C", .display = "1,183215956553672e-5"},
      {.keys = U"0,99999999993S", .display = "1,570784494635331"},
      {.keys = U"0,99999999993_C", .display = "3,141580821430228"},
      {.keys = U"1C", .display = "0"},
      {.keys = U"1_C", .display = "3,141592653589793"},
      {.keys = U"1_S", .display = "-1,570796326794897"},
      {.keys = U"1t", .display = "1,557407724654902"},
      {.keys = U"1t+1\r", .display = "2,557407724654902"},
      {.keys = U"1T", .display = "0,7853981633974483"},
      {.keys = U"180b", .display = "3,141592653589793"},
      {.keys = U"#B", .display = "180"},
      {.keys = U"5<", .display = "5000"},
      {.keys = U"5>", .display = "0,005"},
      {.keys = U"#", .display = "3,141592653589793"},
      {.keys = U"#q", .display = "9,869604401089359"},
      {.keys = U"2+3\r#", .display = "3,141592653589793"},
      // A function key finishes the entry: the next digit starts a new one.
      {.keys = U"3q4", .display = "4"},
  });
}

TEST(TypeKey, FailedFunctionKeyLeavesTheEntryAsItWas) {
  ExpectKeyCases({
      {.keys = U"0 ", .display = "ERROR", .tape = "0 1/x "},
      {.keys = U"0l5", .display = "ERROR", .value = "5", .entry = "05"},
      {.keys = U"2_l", .display = "ERROR", .value = "-2", .entry = "-2"},
      {.keys = U"2S", .display = "ERROR", .value = "2", .entry = "2"},
      {.keys = U"2_C", .display = "ERROR"},
      {.keys = U"1,0000000000000000001S", .display = "ERROR"},
      {.keys = U"1e3000S", .display = "ERROR", .entry = "1e3000"},
      {.keys = U"20000E", .display = "ERROR", .entry = "20000"},
      {.keys = U"1e3000q", .display = "ERROR", .entry = "1e3000"},
      // t reads the entry text: an unreadable one fails.
      {.keys = U"1k5kt", .display = "ERROR", .value = "1500", .entry = "1k5k"},
      {.keys = U"1k5kt5", .display = "ERROR", .value = "1500", .entry = "1k5k5"},
      {.keys = U"1e5000t5", .display = "ERROR", .value = "1e500", .entry = "1e50005"},
  });
}

TEST(TypeKey, EmptyEntryGuard) {
  ExpectKeyCases({
      // After Backspace emptied the entry, guarded keys only finish it.
      {.keys = U"2+1\b\r", .display = "", .stack = "(2 + 1)", .entry = "", .tape = "2+="},
      {.keys = U"2+1\b+*/%|yY)q \r", .display = "", .stack = "(2 + 1)", .tape = "2++*/%|yY)q ="},
      {.keys = U"2+1\b-", .display = "", .stack = "(2 + 1)", .tape = "2+-"},
      {.keys = U"2+1\b)3\r", .display = "5", .stack = ""},
      // Unguarded keys act: a digit starts a new number, # and ( work.
      {.keys = U"1\b5", .display = "5", .tape = "5"},
      {.keys = U"1\b#", .display = "3,141592653589793"},
      {.keys = U"2*1\b(3+1)\r", .display = "8"},
  });
}

TEST(TypeKey, BackspaceAndTape) {
  ExpectKeyCases({
      {.keys = U"123\b", .display = "12", .value = "12", .tape = "12"},
      {.keys = U"2+\b", .display = "2", .tape = "2+"},
      {.keys = U"2\r\b", .display = "2", .tape = "2="},
      {.keys = U"\b\b", .display = "0", .tape = ""},
      {.keys = U"1\b\b", .display = "", .tape = ""},
      // Results never go on the tape; Enter shows as =.
      {.keys = U"2+3\r*4\r", .display = "20", .tape = "2+3=*4="},
      // Only characters of code 32 and more land on the tape; ? and ß do not,
      // \ is taken off again, unknown letters only land there.
      {.keys = U"1\x03\x16?\u00DF\\G", .display = "1", .tape = "1G"},
      {.keys = U"5)", .display = "5", .tape = "5)"},
      {.keys = U"5)3", .display = "3", .tape = "5)3"},
      {.keys = U"12+3\x1b", .display = "0", .stack = "", .tape = ""},
      // Non-ASCII characters are whole characters on the tape.
      {.keys = U"12\u00B5\u20AC3\b", .display = "12", .tape = "12\u00B5\u20AC"},
  });
}

TEST(TypeKey, HelpKeysToggleTheLegendOnly) {
  CalculatorState state(kComma);
  int calls = 0;
  state.OnArrangeHelp([&calls] { ++calls; });
  TypeKeys(state, U"12?");
  EXPECT_TRUE(state.HelpShown());
  TypeKeys(state, U"\u00DF");
  EXPECT_FALSE(state.HelpShown());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(state.TapeText(), "12");
  EXPECT_EQ(state.DisplayText(), "12");
}

TEST(TypeKey, BackspaceRereadFailureLeavesTheKey) {
  struct Case {
    const char* script;  // ends in an open entry that reads, pasted without "ERROR"
    const char* shortened;
    const char* message;
  };
  const Case cases[] = {
      {"1 CLIP=k55 C-v", "k5", "'' ist kein gültiger Gleitkommawert"},
      {"1 CLIP=1e50000 C-v", "1e5000", "'1e5000' ist kein gültiger Gleitkommawert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortened);
    CalculatorState state(kComma);
    FakePlatform platform;
    PlayKeys(state, platform, c.script);  // the paste's own error box
    const std::string display = state.DisplayText();
    const std::string tape = state.TapeText();
    const Extended value = state.CurrentValue();
    ASSERT_NE(display, "ERROR");
    try {
      state.TypeKey(kBackspace);
      ADD_FAILURE() << "no error";
    } catch (const notation::ConversionError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(state.EntryText(), c.shortened);  // shortened
    EXPECT_EQ(state.CurrentValue(), value);     // not re-read
    EXPECT_EQ(state.TapeText(), tape);          // not shortened
    EXPECT_EQ(state.DisplayText(), display);    // not refreshed
  }
}

TEST(TypedKeyOf, NamesTheCommandOfEachCharacter) {
  struct Case {
    char32_t ch;
    TypedAction action;
    char32_t key;
    char op = 0;
  };
  const DecimalSeparator comma(U',');
  const Case cases[] = {
      {U'?', TypedAction::kToggleHelp, U'?'},
      {kSharpS, TypedAction::kToggleHelp, kSharpS},
      {U'.', TypedAction::kExtendEntry, U','},
      {U',', TypedAction::kExtendEntry, U','},
      {U'k', TypedAction::kExtendEntry, U'k'},
      {kEnter, TypedAction::kEvaluate, U'='},
      {U'=', TypedAction::kEvaluate, U'='},
      {kBackspace, TypedAction::kEraseLast, kBackspace},
      {kEscape, TypedAction::kClearAll, kEscape},
      {U'7', TypedAction::kDigit, U'7'},
      {U'e', TypedAction::kExponent, U'e'},
      {U'-', TypedAction::kMinus, U'-'},
      {U'y', TypedAction::kOperator, U'y', '^'},
      {U'Y', TypedAction::kOperator, U'Y', 'Y'},
      {U'|', TypedAction::kOperator, U'|', '|'},
      {U'q', TypedAction::kFunction, U'q'},
      {U' ', TypedAction::kFunction, U' '},
      {U't', TypedAction::kFunctionOfEntry, U't'},
      {U'T', TypedAction::kFunctionOfEntry, U'T'},
      {U'(', TypedAction::kOpenBracket, U'('},
      {U')', TypedAction::kCloseBracket, U')'},
      {U'#', TypedAction::kShowPi, U'#'},
      {U'\\', TypedAction::kClearMemory, U'\\'},
      {U'G', TypedAction::kNone, U'G'},
      {U'^', TypedAction::kNone, U'^'},
      {3, TypedAction::kNone, 3},
  };
  for (const Case& c : cases) {
    const TypedKey typed = TypedKeyOf(c.ch, comma);
    SCOPED_TRACE(test_support::Printable(std::u32string(1, c.ch)));
    EXPECT_EQ(typed.action, c.action);
    EXPECT_EQ(typed.key, c.key);
    EXPECT_EQ(typed.op, c.op);
    EXPECT_EQ(typed.tape_mark, c.ch == U' ' ? " 1/x " : "");
  }
  // Any character can be the separator: both separator keys type it.
  EXPECT_EQ(TypedKeyOf(U',', DecimalSeparator(U'.')).key, U'.');
  EXPECT_EQ(TypedKeyOf(U'.', DecimalSeparator(U'\u066B')).key, U'\u066B');
  EXPECT_EQ(TypedKeyOf(U'\u066B', DecimalSeparator(U'\u066B')).action, TypedAction::kExtendEntry);
}

}  // namespace
}  // namespace calculator
