/*
 * Tests the conversion between text and long double. TextToNumber reads plain numbers, suffix
 * letters and resistor notation such as 4k7, and NumberToText writes sixteen significant digits.
 * TryTextToNumber must agree with TextToNumber except that it returns nothing where a
 * ConversionError would be thrown. A golden table replays further reads and writes with a
 * separator per row, comparing read values bit for bit.
 */
#include "calculator/number_notation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "notation/errors.h"
#include "testing/golden_tsv.h"

namespace calculator {
namespace {

const DecimalSeparator kComma(U',');

using testing_support::Hex;

// Returns the message of a ConversionError, or "(no error)" when the text reads; other exceptions,
// such as an overflow, pass through to the test.
std::string FailureOf(std::string_view text, DecimalSeparator separator = kComma) {
  try {
    TextToNumber(text, separator);
  } catch (const notation::ConversionError& e) {
    return e.what();
  }
  return "(no error)";
}

struct ReadCase {
  const char* text;
  long double value;
  char32_t separator = U',';
};

TEST(TextToNumber, ReadsSuffixAndResistorNotation) {
  const ReadCase cases[] = {
      {" 4k7 ", 4700},
      {"4K7", 4700},
      {"2M2", 2200000},
      {"2m2", 0.0022L},
      {"1R5", 1.5L},
      {"1r5", 1.5L},
      {"100n", 1e-7L},
      {"4,7u", 4.7e-6L},
      {"4k", 4000},
      {"4k07", 4070},
      {"1,5k25", 1750},
      {"1e3k", 1e6L},
      {"1k5e2", 51000},
      {"", 0},
      {"abc", 0},
      {",", 0},
      {"-", 0},
      {"12.5", 0},
      {"1,5G", 1.5e9L},
      {"3T", 3e12L},
      {"\t\r\n12,5\n", 12.5L},
      // Texts that are no plain number read as 0, however long their digits.
      {"1.234,5", 0},
      {"1 234", 0},
      {"1,5,", 0},
      {"1e5000x", 0},
      {"--1e5000", 0},
      {"1e5000 1", 0},
      // Plain numbers next to the ends of the range still read.
      {"1e4932", 1e4932L},
      {"-1e4932", -1e4932L},
      {"1e-4951", 0},
      {"1e-5000e", 0},
      // The sign belongs to the whole number.
      {"-1k5", -1500},
      {"-1,5k", -1500},
      {"-0k5", -500},
      {"+1k5", 1500},
      // Where the separator is itself a suffix letter, the letter splits a
      // text that would read as a number beyond the range: 5 + 0e4999 k.
      {"5ke4999", 5000, U'k'},
  };
  for (const auto& c : cases) {
    const DecimalSeparator separator(c.separator);
    // Seeded with a value no case expects, so a read that throws cannot pass a check against 0 by
    // accident.
    long double value = -12345;
    EXPECT_NO_THROW(value = TextToNumber(c.text, separator)) << '"' << c.text << '"';
    // 4,7u is (4 + 0,7) * 1e-6: compare to 16 digits like the display.
    EXPECT_EQ(NumberToText(value, separator), NumberToText(c.value, separator))
        << '"' << c.text << '"';
  }
  // An exact check the text comparison cannot make: "4k7" gives precisely (4 + 0.7L) * 1000, the
  // fraction scaled on its own.
  EXPECT_EQ(TextToNumber("4k7", kComma), (4 + 0.7L) * 1000);
}

TEST(TextToNumber, NamesTheUnreadablePart) {
  // The quoted part is what could not be read: for "1k5k" the tail after the first k is retried as
  // "0,5k", and a leading suffix as in "k5" leaves an empty part.
  const std::pair<const char*, const char*> cases[] = {
      {"k5", "''"},      {"R47", "''"},    {"1k5k", "'0,5k'"},
      {"1k2M", "'1k2'"}, {"ERROR", "'E'"}, {"1xk5", "'1x'"},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(FailureOf(text), std::string(quoted) + " ist kein gültiger Gleitkommawert") << text;
  }
}

TEST(TextToNumber, PlainNumberBeyondTheRangeFailsWithTheWholeText) {
  // 5000 sevens lie far beyond the long double range, so the whole text is named.
  const std::string digits(5000, '7');
  const std::pair<std::string, std::string> cases[] = {
      {" 1e5000\t", "1e5000"},
      {"-1e5000", "-1e5000"},
      {"1e-5000", "1e-5000"},  // an exponent TextToReal stops reading
      {"0e5000", "0e5000"},
      {"2e4932", "2e4932"},
      {",5e99999", ",5e99999"},
      {digits, digits},
      {digits + "," + digits, digits + "," + digits},
      // With a suffix letter the parts fail as they do.
      {"1e5000k", "1e5000"},
      {"1k5e5000", "0,5e5000"},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(FailureOf(text), "'" + quoted + "' ist kein gültiger Gleitkommawert") << text;
  }
  // Where the separator is itself a suffix letter, the letter decides.
  const DecimalSeparator k(U'k');
  // Even with k as separator the letter still acts as the suffix: "1k5" reads 1500, and the tail
  // of "1k5e5000" is quoted with k as its separator.
  EXPECT_EQ(FailureOf("1k5e5000", k), "'0k5e5000' ist kein gültiger Gleitkommawert");
  EXPECT_EQ(TextToNumber("1k5", k), 1500);
}

TEST(TryTextToNumber, FailsWhereTextToNumberThrowsTheConversionError) {
  // 100000 NUL bytes before the text exercise very long input; each message shows only its first
  // 20 characters.
  const std::string long_text = std::string(100'000, '\0') + "1x2k";
  const std::string texts[] = {"4k7",  "",      "abc",  "1e5000", " 1e-5000 ", "k5",     "1k5k",
                               "1k2M", "ERROR", "-1k5", "1,5G",   "1e3k",      "2e4932", long_text};
  for (const std::string& text : texts) {
    const std::optional<Extended> tried = TryTextToNumber(text, kComma);
    try {
      const Extended value = TextToNumber(text, kComma);
      // Agreement means the same value where TextToNumber reads, and nullopt where it throws
      // ConversionError.
      EXPECT_EQ(tried, value) << text.substr(0, 20);
    } catch (const notation::ConversionError&) {
      EXPECT_FALSE(tried) << text.substr(0, 20);
    }
  }
  // 1e4932 times 1000 exceeds the long double maximum near 1.19e4932; that overflow is thrown, not
  // turned into nullopt.
  EXPECT_THROW(TryTextToNumber("1e4932k", kComma), notation::OverflowError);
}

TEST(TextToNumber, TakesAtMost999FractionCharacters) {
  // With 999 digits the x is the 1000th character after k and is not read; with 998 it falls
  // within the first 999 and the read fails.
  const std::string digits(999, '1');
  EXPECT_NO_THROW(TextToNumber("1k" + digits + "x", kComma));
  EXPECT_THROW(TextToNumber("1k" + digits.substr(1) + "x", kComma), notation::ConversionError);
}

struct WriteCase {
  long double value;
  const char* text;
};

// Values are rounded to sixteen significant digits, so 2/3 ends in 7; from 1e16 upward and below
// 0,0001 the exponent form is written.
TEST(NumberToText, WritesSixteenDigitsWithLowerCaseExponent) {
  const WriteCase cases[] = {
      {0, "0"},
      {0.1L, "0,1"},
      {-2.5L, "-2,5"},
      {1.0L / 3, "0,3333333333333333"},
      {2.0L / 3, "0,6666666666666667"},
      {1e15L, "1000000000000000"},
      {9999999999999999.0L, "9999999999999999"},
      {1e16L, "1e16"},
      {123456789012345678.0L, "1,234567890123457e17"},
      {1e20L, "1e20"},
      {0.0001L, "0,0001"},
      {0.000123L, "0,000123"},
      {0.00001L, "1e-5"},
      {1e-7L, "1e-7"},
      {-4.7e-9L, "-4,7e-9"},
      {std::numeric_limits<long double>::infinity(), "INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value, kComma), c.text) << Hex(c.value);
}

TEST(NumberToText, ReadsBackToSixteenDigits) {
  // Includes extremes like 1e-4000 and the largest long double; the comparison is on the 16-digit
  // text, not on bits.
  for (long double v : {2.5L, 1e20L, 1.0L / 3, -4.7e-9L, 6.02214076e23L, 1e-4000L, 1e4000L,
                        std::numeric_limits<long double>::max(), 1.1897314953572315e4932L}) {
    const std::string text = NumberToText(v, kComma);
    EXPECT_EQ(NumberToText(TextToNumber(text, kComma), kComma), text) << text;
  }
  // 2.5 is exactly representable, so it round-trips bit for bit.
  EXPECT_EQ(TextToNumber(NumberToText(2.5L, kComma), kComma), 2.5L);
}

TEST(EntryNotationReference, Replay) {
  // Rows with op NumberToText write a value given in hex; other rows read input, expecting either
  // a FAIL: message or a value compared in hex.
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/entry_notation.tsv");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    // Only the first byte of the sep column is used, so the table can name only single-byte
    // separators.
    const DecimalSeparator separator(static_cast<char32_t>(row["sep"].at(0)));
    const std::string& expected = row["expected"];
    if (row["op"] == "NumberToText") {
      EXPECT_EQ(NumberToText(testing_support::ParseHexExtended(row["input_hex"]), separator),
                expected)
          << row.Describe();
      continue;
    }
    if (expected.starts_with("FAIL:")) {
      std::string message = "(no error)";
      try {
        TextToNumber(row["input"], separator);
      } catch (const notation::Error& e) {
        message = e.what();
      }
      // substr(5) drops the "FAIL:" prefix; any notation::Error counts here, not only conversion
      // errors.
      EXPECT_EQ(message, expected.substr(5)) << row.Describe();
    } else {
      long double value = 0;
      EXPECT_NO_THROW(value = TextToNumber(row["input"], separator)) << row.Describe();
      EXPECT_EQ(Hex(value), Hex(testing_support::ParseHexExtended(row["expected_hex"])))
          << row.Describe();
    }
  }
}

}  // namespace
}  // namespace calculator
