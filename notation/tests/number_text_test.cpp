/*
 * Tests the conversion between decimal text and long double with a chosen separator. TextToReal
 * throws ConversionError, TryTextToReal returns an optional, and ReadReal also tells whether the
 * text had number syntax. RealToText writes in general or fixed style. Cases are compared bit for
 * bit through Hex, and two TSV reference tables, one for each separator, are replayed.
 */
#include "notation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "notation/errors.h"
#include "testing/golden_tsv.h"

namespace notation {
namespace {

const DecimalSeparator kComma(U',');
const DecimalSeparator kDot(U'.');

using testing_support::Hex;

// Other exception types are not caught here, so they fail the test instead of passing as a
// message.
std::string ConversionMessage(std::string_view text, DecimalSeparator separator) {
  try {
    TextToReal(text, separator);
  } catch (const ConversionError& e) {
    return e.what();
  }
  return "(no error)";
}

struct ReadCase {
  const char* text;
  long double value;
};

// Spaces may surround the number, and the parts are optional: a bare separator reads 0, "-," reads
// -0, and "1e" with no exponent digits reads 1. Values beyond the double range still read as long
// double.
TEST(TextToReal, ReadsTheNumberSyntax) {
  const ReadCase cases[] = {
      {" 12,5 ", 12.5L},
      {",", 0},
      {"-,", -0.0L},
      {"5,", 5},
      {"1e", 1},
      {"1E-3", 0.001L},
      {"1e+3", 1000},
      {"+,5", 0.5L},
      {"007", 7},
      {"2e0000000000007", 2e7L},
      // Extended range: readable, though a double would overflow.
      {"1e600", 1e600L},
      {"1e3000", 1e3000L},
      {"1e-4000", 1e-4000L},
      // Next to the top of the range.
      {"0001e4932", 1e4932L},
      {"11e4931", 1.1e4932L},
      {"118973149535723176502e4912", std::numeric_limits<long double>::max()},
      // Underflow is quiet.
      {"1e-4999", 0},
  };
  for (const auto& c : cases) {
    // Comparing by Hex tells -0 from +0 and catches any difference in the last bit.
    EXPECT_EQ(Hex(TextToReal(c.text, kComma)), Hex(c.value)) << '"' << c.text << '"';
  }
  EXPECT_TRUE(std::signbit(TextToReal("-0", kComma)));
}

// The cases show that a tab is no space, that the separator may appear only once, and that the
// exponent is bounded on both sides. "1e-4999" reads 0, while "1e-5000" and "2e4932" are refused.
TEST(TextToReal, RejectsWhatIsNoNumber) {
  // The empty view has no bytes at all, not even a terminating NUL to read.
  const std::string_view cases[] = {std::string_view{}, "",       "-",       "+",        "12.5",
                                    "1.000,5",          "1,2,3",  "abc",     "- 1",      "e5",
                                    "1e5000",           "\t1",    "1 e5",    "1e5,",     "1x",
                                    "1e-5000",          "1e4933", "10e4932", "0,1e4934", "2e4932"};
  for (const std::string_view text : cases) {
    EXPECT_EQ(ConversionMessage(text, kComma),
              std::string("'").append(text).append("' ist kein gültiger Gleitkommawert"))
        << '"' << text << '"';
  }
}

// number_form is true for text with number syntax whose value lies outside the range; value is set
// only when the text could be read. 6000 nines times 1e-4999 is about 1e1001, inside the range;
// 6000 nines on their own are not.
TEST(ReadReal, TellsNumbersBeyondTheRangeFromTextsThatAreNone) {
  const std::string digits(6000, '9');
  struct FormCase {
    std::string text;
    bool readable;
    bool number_form;
  };
  const FormCase cases[] = {
      {" 12,5 ", true, true},
      {",", true, true},
      {"2e", true, true},
      {"1e-4999", true, true},
      {digits + "e-4999", true, true},
      {"-1e5000", false, true},
      {"1e-5000", false, true},
      {"1e4933", false, true},
      {"1e99999999", false, true},
      {digits, false, true},
      {"1" + digits + ",5e-3", false, true},
      {"", false, false},
      {"-", false, false},
      {"12.5", false, false},
      {"1.000,5", false, false},
      {"1 234", false, false},
      {"1,2,3", false, false},
      {"1e5000x", false, false},
      {"\t1", false, false},
      {"e5", false, false},
      {"1e5000,", false, false},
      {"1k5", false, false},
      {"1e--5", false, false},
      {digits + "x", false, false},
  };
  for (const FormCase& c : cases) {
    const RealReading reading = ReadReal(c.text, kComma);
    EXPECT_EQ(reading.value.has_value(), c.readable) << '"' << c.text.substr(0, 40) << '"';
    EXPECT_EQ(reading.number_form, c.number_form) << '"' << c.text.substr(0, 40) << '"';
    if (reading.value) {
      // Wherever ReadReal gets a value, it matches TextToReal bit for bit.
      EXPECT_EQ(Hex(*reading.value), Hex(TextToReal(c.text, kComma)));
    }
  }
  EXPECT_TRUE(ReadReal("1.5e9999", kDot).number_form);
  // Number syntax depends on the separator: with a dot, a comma is no part of a number.
  EXPECT_FALSE(ReadReal("1,5e9999", kDot).number_form);
}

// Digits are taken eight at a time: any other byte ends them, at any place
// in a block of eight.
TEST(TextToReal, DigitRunsEndAtTheFirstOtherByte) {
  for (std::size_t length = 1; length <= 20; ++length) {
    const std::string digits(length, '7');
    for (int other = 0; other < 256; ++other) {
      const char c = static_cast<char>(other);
      if (c >= '0' && c <= '9') continue;
      // Each non-digit byte is put right after the digits and followed by "12". Only ',' 'e' 'E'
      // keep the number form, and the comma case must equal std::stold with a '.' in the C locale.
      const std::string text = digits + c + "12";
      const RealReading reading = ReadReal(text, kComma);
      EXPECT_EQ(reading.number_form, c == ',' || c == 'e' || c == 'E')
          << length << " digits, then byte " << other;
      if (c == ',') {
        EXPECT_EQ(reading.value, std::stold(digits + ".12")) << length;
      }
    }
  }
}

TEST(TextToReal, AnySingleCharacterSeparates) {
  EXPECT_EQ(TextToReal("12.5", kDot), 12.5L);
  EXPECT_THROW(TextToReal("12,5", kDot), ConversionError);
  // U+066B takes two bytes in UTF-8, so the separator is matched as a character, not as a byte.
  const DecimalSeparator arabic(U'\u066B');  // two bytes in UTF-8
  EXPECT_EQ(TextToReal("12\u066B5", arabic), 12.5L);
  EXPECT_THROW(TextToReal("12,5", arabic), ConversionError);
  EXPECT_EQ(RealToText(12.5L, FloatStyle::kGeneral, 15, 0, arabic), "12\u066B5");
  const DecimalSeparator apostrophe(U'\'');
  EXPECT_EQ(TextToReal("0'25", apostrophe), 0.25L);
  // -0.006 with two decimals rounds away from zero to -0,01 and keeps its sign.
  EXPECT_EQ(RealToText(-0.006L, FloatStyle::kFixed, 7, 2, apostrophe), "-0'01");
}

// precision counts significant digits; decimals is used by the fixed style.
struct WriteCase {
  long double value;
  FloatStyle style;
  int precision;
  int decimals;
  const char* text;
};

TEST(TextToReal, ReadsLongTextsWithTheRoundingOfAllDigits) {
  // 1 + 2^-64, half-way between 1 and the next extended value.
  const std::string midpoint = "1,0000000000000000000542101086242752217003726400434970855712890625";
  // The next long double above 1, one unit in the last place away.
  const long double above_one = std::nextafter(1.0L, 2.0L);
  const std::string zeros(20000, '0');
  struct LongCase {
    std::string text;
    long double value;
  };
  const LongCase cases[] = {
      // A tie goes to the even neighbour, however many zeros follow it...
      {midpoint + zeros, 1},
      // ...and any digit beyond the tie decides it, however far out.
      {midpoint + zeros + "1", above_one},
      {midpoint + zeros.substr(0, 11600) + "1", above_one},
      {"-" + midpoint + zeros + "1", -above_one},
      // Leading zeros are no significant digits.
      {zeros + "1234,5", 1234.5L},
      {"0," + zeros.substr(0, 6000) + "25" + zeros.substr(0, 6000) + "e4999",
       TextToReal("2,5e-1002", kComma)},
      {"0," + std::string(10'000'000, '3'), TextToReal("0,33333333333333333333333333", kComma)},
  };
  for (const LongCase& c : cases) {
    const std::optional<long double> read = TryTextToReal(c.text, kComma);
    ASSERT_TRUE(read) << c.text.size() << " characters";
    EXPECT_EQ(Hex(*read), Hex(c.value))
        << c.text.substr(0, 80) << "... (" << c.text.size() << " characters)";
  }
  // "1" followed by 20,000 zeros is about 1e20000, beyond the range, so no value comes back.
  EXPECT_FALSE(TryTextToReal("1" + zeros + ",5", kComma)) << "beyond the range";
}

TEST(RealToText, WritesTheWorkedExamples) {
  using enum FloatStyle;
  // General style writes 0,0001 plainly but 1E-5 in exponent form, and with precision 15 switches
  // at 1e15. Fixed style keeps the decimals until the integer part is too long. At most 18
  // significant digits appear, even with precision 40.
  const WriteCase cases[] = {
      {0, kGeneral, 15, 0, "0"},
      {0.1L, kGeneral, 15, 0, "0,1"},
      {0.0001L, kGeneral, 15, 0, "0,0001"},
      {0.00001L, kGeneral, 15, 0, "1E-5"},
      {1e15L, kGeneral, 15, 0, "1E15"},
      {2000000000000001.0L, kGeneral, 15, 0, "2E15"},
      {-2.5L, kGeneral, 15, 0, "-2,5"},
      {2.0L / 3, kGeneral, 7, 5, "0,6666667"},
      {12.346L, kFixed, 7, 2, "12,35"},
      {0.004L, kFixed, 7, 2, "0,00"},
      {-0.004L, kFixed, 7, 2, "0,00"},
      {-0.006L, kFixed, 7, 2, "-0,01"},
      {100, kFixed, 7, 2, "100,00"},
      {12345678, kFixed, 7, 2, "1,234568E7"},
      {999999999999999.9L, kGeneral, 15, 0, "1E15"},
      {0.00012345L, kGeneral, 15, 0, "0,00012345"},
      {0.000012345L, kGeneral, 15, 0, "1,2345E-5"},
      {12345, kFixed, 4, 2, "1,235E4"},
      {9999.6L, kFixed, 4, 2, "1E4"},  // the carry makes the integer part too long
      {-0.0L, kGeneral, 15, 0, "0"},
      {1e-4940L, kGeneral, 15, 0, "0"},  // subnormal: no digits
      {1.5L, kGeneral, 1, 0, "1,5"},     // precision clamped to 2
      {1.0L / 3, kGeneral, 40, 0, "0,333333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealToText(c.value, c.style, c.precision, c.decimals, kComma), c.text)
        << Hex(c.value) << " precision " << c.precision;
  }
}

TEST(RealToText, WritesTextsThatReadAgainAtTheTopOfTheRange) {
  const long double largest = std::numeric_limits<long double>::max();
  // Rounding up would write a number beyond the range; the digits are cut.
  EXPECT_EQ(RealToText(largest, FloatStyle::kGeneral, 16, 0, kComma), "1,189731495357231E4932");
  EXPECT_EQ(RealToText(-largest, FloatStyle::kGeneral, 18, 0, kComma), "-1,18973149535723176E4932");
  EXPECT_EQ(RealToText(largest, FloatStyle::kFixed, 4, 2, kComma), "1,189E4932");
  // Where the digits round down, nothing changes.
  EXPECT_EQ(RealToText(largest, FloatStyle::kGeneral, 15, 0, kComma), "1,18973149535723E4932");
  // For each value near the top and each precision from 2 to 18, the written text must read back.
  for (const long double value : {largest, std::nextafter(largest, 0.0L), 1.1897314953572315e4932L,
                                  1.18973e4932L, 1.15e4932L}) {
    for (int precision = 2; precision <= 18; ++precision) {
      const std::string text = RealToText(value, FloatStyle::kGeneral, precision, 0, kComma);
      EXPECT_TRUE(TryTextToReal(text, kComma)) << Hex(value) << " at " << precision << ": " << text;
    }
  }
}

TEST(RealToText, WritesInfinityAndNaN) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(RealToText(inf, FloatStyle::kGeneral, 15, 0, kComma), "INF");
  EXPECT_EQ(RealToText(-inf, FloatStyle::kFixed, 7, 2, kComma), "-INF");
  // The sign of a NaN is not written.
  EXPECT_EQ(RealToText(-std::numeric_limits<long double>::quiet_NaN(), FloatStyle::kGeneral, 15, 0,
                       kComma),
            "NAN");
}

// Reference cases computed independently; `sep` is the separator in force.
void ReplayNumberText(const std::string& file) {
  const auto rows = testing_support::ReadGoldenTable(std::string(TEST_DATA_DIR "/") + file);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string& sep_text = row["sep"];
    // A one-byte separator column allows only single-byte separators in the reference tables.
    ASSERT_EQ(sep_text.size(), 1u) << row.Describe();
    const DecimalSeparator separator(static_cast<char32_t>(sep_text[0]));
    const std::string& expected = row["expected"];
    if (row["op"] == "TextToReal") {
      if (expected.starts_with("FAIL:")) {
        // Expected failures are stored as "FAIL:" and the message; substr(5) drops that
        // five-character prefix.
        EXPECT_EQ(ConversionMessage(row["input"], separator), expected.substr(5)) << row.Describe();
      } else {
        // Starting at 0 lets the hex comparison still run and report after a throw.
        long double value = 0;
        EXPECT_NO_THROW(value = TextToReal(row["input"], separator)) << row.Describe();
        EXPECT_EQ(Hex(value), Hex(testing_support::ParseHexExtended(row["expected_hex"])))
            << row.Describe();
      }
    } else {
      ASSERT_EQ(row["op"], "RealToText") << row.Describe();
      const long double value = testing_support::ParseHexExtended(row["input_hex"]);
      // Any style other than "fixed" is taken as general.
      const FloatStyle style = row["style"] == "fixed" ? FloatStyle::kFixed : FloatStyle::kGeneral;
      EXPECT_EQ(RealToText(value, style, std::stoi(row["precision"]), std::stoi(row["decimals"]),
                           separator),
                expected)
          << row.Describe();
    }
  }
}

TEST(NumberTextReference, CommaSeparator) { ReplayNumberText("number_text.tsv"); }
TEST(NumberTextReference, DotSeparator) { ReplayNumberText("number_text_dot.tsv"); }

}  // namespace
}  // namespace notation
