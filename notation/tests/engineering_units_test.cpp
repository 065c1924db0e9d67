/*
 * Tests the writing of currents, voltages and powers with a metric prefix, of a deviation
 * percentage, and the reading of such texts back into a value. Table-driven cases compare each
 * result with a literal text. Reference rows from a TSV file are replayed, and a round trip checks
 * that every reference text reads back within half a unit of its last digit. Each failure message
 * prints the input both in decimal and through Hex, so that the exact double can be found again.
 */
#include "notation/engineering_units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "testing/golden_tsv.h"

namespace notation {
namespace {

// Most cases use this separator, so their expected texts carry ','.
const DecimalSeparator kComma(U',');

using testing_support::Hex;

// One input in base units, with the exact text expected for it.
struct UnitCase {
  double value;
  const char* text;
};

// The cases show the prefixes: 1 to 1000 stay in A ("1000A"), and only above 1000 is K used. Zero
// and negatives go down to nA, as in -0.002 → -2000000nA. K is the largest prefix, so 2e6 →
// 2000KA. Up to seven significant digits are kept: 1/600 = 0.0016666… → 1,666667mA. What does not
// fit turns into exponent notation, as in 1e-15 → 1E-6nA.
TEST(CurrentToText, ChoosesThePrefixByTheCascade) {
  const UnitCase cases[] = {
      {1.0 / 600, "I=1,666667mA"},
      {0.0014676451, "I=1,467645mA"},
      {2.5, "I=2,5A"},
      {0.001, "I=1mA"},
      {1, "I=1A"},
      {1000, "I=1000A"},
      {1000.5, "I=1,0005KA"},
      {1500, "I=1,5KA"},
      {5e-10, "I=0,5nA"},
      {1e-15, "I=1E-6nA"},
      {0, "I=0nA"},
      {-0.002, "I=-2000000nA"},
      {2e6, "I=2000KA"},
      {0.000025, "I=25\u00B5A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrentToText(c.value, kComma), c.text) << c.value << " = " << Hex(c.value);
  }
}

// The prefix is chosen before rounding, so a carry stays in the smaller unit: 0.99999996 is below
// 1, goes to mV and rounds from 999.99996 to 1000mV, not 1V. Negatives go to nV, and -2 × 1e9
// needs more than seven digits, hence -2E9nV.
TEST(VoltageToText, ChoosesThePrefixByTheCascade) {
  const UnitCase cases[] = {
      {2.0013342228, "2,001334V"},
      {99.7998665777, "99,79987V"},
      {0.0025, "2,5mV"},
      {12000, "12KV"},
      {1000, "1000V"},
      {1000.5, "1,0005KV"},
      {5e6, "5000KV"},
      {0.99999996, "1000mV"},
      {999.99996, "1000V"},
      {0, "0nV"},
      {-2, "-2E9nV"},
      {0.000123456, "123,456\u00B5V"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VoltageToText(c.value, kComma), c.text) << c.value << " = " << Hex(c.value);
  }
}

// Powers keep four significant digits (0.0323097 → 32,31mW) and span M down to f: 5e9 → 5000MW, 0
// → 0fW, 3e-19 → 0,0003fW, and -1 scaled to fW gives -1E15fW.
TEST(PowerToText, ChoosesThePrefixByTheCascade) {
  const UnitCase cases[] = {
      {0.2, "200mW"},
      {0.0323097, "32,31mW"},
      {0.1464708, "146,5mW"},
      {0.000025, "25µW"},
      {0.000123456, "123,5µW"},
      {1000, "1000W"},
      {1500, "1,5KW"},
      {1e6, "1000KW"},
      {3e6, "3MW"},
      {5e9, "5000MW"},
      {0, "0fW"},
      {1, "1W"},
      {2.5e-12, "2,5pW"},
      {3e-19, "0,0003fW"},
      {-1, "-1E15fW"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PowerToText(c.value, kComma), c.text) << c.value << " = " << Hex(c.value);
  }
}

TEST(EngineeringUnits, WriteTheMicroSignAndTheGivenSeparator) {
  EXPECT_EQ(VoltageToText(2.5e-6, kComma), "2,5\xC2\xB5V");  // U+00B5, not the Greek mu
  // The separator is passed through as given; nothing is fixed to the comma.
  const DecimalSeparator dot(U'.');
  EXPECT_EQ(CurrentToText(1.0 / 600, dot), "I=1.666667mA");
  EXPECT_EQ(PowerToText(0.1464708, dot), "146.5mW");
}

// Seven digits with two decimals: from five integer digits on, the last
// decimals go; beyond seven, exponent notation.
TEST(DeviationToText, ShowsTwoDecimalsOfSevenDigits) {
  // The two decimals are padded after rounding to seven digits: 123456.78 → 123456.8 → 123456,80.
  // A value that rounds to zero, such as -0.004, loses its sign.
  const UnitCase cases[] = {
      {1.3513513, "Abweichung: 1,35%"},      {-4.3478261, "Abweichung: -4,35%"},
      {0.004, "Abweichung: 0,00%"},          {-0.004, "Abweichung: 0,00%"},
      {12094.9686, "Abweichung: 12094,97%"}, {123456.78, "Abweichung: 123456,80%"},
      {12345678, "Abweichung: 1,234568E7%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviationToText(c.value, kComma), c.text) << c.value << " = " << Hex(c.value);
  }
  EXPECT_EQ(DeviationToText(-98.62, DecimalSeparator(U'.')), "Abweichung: -98.62%");
  // The fixed text shown in place of a current that could not be had.
  EXPECT_EQ(CurrentFailureText(), "I=-?-");
}

// Huge negative values leave the double range on the way down; they keep their
// extended value instead of turning into an infinity.
TEST(EngineeringUnits, NeverFailNorShowAnInfinity) {
  // -1e306 V scaled to nV is -1e315, beyond the double range. DBL_MAX A is above 1000, so it is
  // divided into KA, giving 1,797693E305.
  EXPECT_EQ(VoltageToText(-1e306, kComma), "-1E315nV");
  EXPECT_EQ(PowerToText(-DBL_MAX, kComma), "-1,798E323fW");
  EXPECT_EQ(CurrentToText(DBL_MAX, kComma), "I=1,797693E305KA");
  // Every binade from the smallest subnormal 2^-1074 up to 2^1023, each as a positive power of two
  // and as a negative 1.5 multiple, through all three writers.
  for (int binade = -1074; binade <= 1023; ++binade) {
    for (const double value : {std::ldexp(1.0, binade), -std::ldexp(1.5, binade)}) {
      const std::string texts[] = {CurrentToText(value, kComma), VoltageToText(value, kComma),
                                   PowerToText(value, kComma)};
      for (const std::string& text : texts) {
        EXPECT_EQ(text.find("INF"), std::string::npos) << Hex(value) << " -> " << text;
      }
    }
  }
}

// Reference cases computed independently.
TEST(EngineeringUnitsReference, ReplaysEveryCase) {
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/units.tsv");
  // Without this, a missing or empty table would pass with no case checked.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    // The input is stored in hex so that the exact double is replayed, with no decimal rounding.
    const double value = testing_support::ParseHexDouble(row["input_hex"]);
    const std::string& op = row["op"];
    std::string text;
    if (op == "CurrentToText") {
      text = CurrentToText(value, kComma);
    } else if (op == "VoltageToText") {
      text = VoltageToText(value, kComma);
    } else {
      // Any op other than the two above must be PowerToText; an unknown op stops the test.
      ASSERT_EQ(op, "PowerToText") << row.Describe();
      text = PowerToText(value, kComma);
    }
    EXPECT_EQ(text, row["expected"]) << row.Describe();
  }
}

// Reading a written value back gives the value the text shows: within half
// a unit of its last digit (seven significant digits, four for a power), for
// every case of the reference table and both separators.
TEST(EngineeringTextValue, ReadsBackWhatTheUnitsWrite) {
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/units.tsv");
  ASSERT_FALSE(rows.empty());
  for (const DecimalSeparator separator : {kComma, DecimalSeparator(U'.')}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.Describe());
      const double value = testing_support::ParseHexDouble(row["input_hex"]);
      const std::string& op = row["op"];
      // substr(2) drops the "I=" that CurrentToText writes, because EngineeringTextValue refuses
      // it (see "I=2,5A" below).
      const std::string text = op == "CurrentToText"   ? CurrentToText(value, separator).substr(2)
                               : op == "VoltageToText" ? VoltageToText(value, separator)
                                                       : PowerToText(value, separator);
      const double digits = op == "PowerToText" ? 4 : 7;
      const std::optional<double> read = EngineeringTextValue(text, separator);
      ASSERT_TRUE(read.has_value()) << text;
      // The allowed error is half a unit of the last shown digit: with seven digits that is
      // |value| × 5e-7. A value of 0 allows no error at all, so 0 must read back exactly.
      EXPECT_LE(std::fabs(*read - value), std::fabs(value) * 0.5 * std::pow(10, 1 - digits))
          << text << " read as " << Hex(*read);
    }
  }
}

// Each prefix multiplies the number, and exponent texts read too ("1E-6nA" → 1e-15). Without both
// a number and a known unit, with another separator, or beyond the double range ("1E400V"), the
// result is empty.
TEST(EngineeringTextValue, ScalesByThePrefix) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"146,5mW", 0.1465},
      {"1,0005KA", 1000.5},
      {"2,5V", 2.5},
      {"113,6364\u00B5A", 0.0001136364},
      {"24,37KW", 24370},
      {"1000KW", 1e6},
      {"2MW", 2e6},
      {"1E-6nA", 1e-15},
      {"-2E9nV", -2},
      {"5fW", 5e-15},
      {"0nV", 0},
      // No unit, no number, another unit, another separator.
      {"2,5", std::nullopt},
      {"mV", std::nullopt},
      {"V", std::nullopt},
      {"2,5Ω", std::nullopt},
      {"2.5V", std::nullopt},
      {"I=2,5A", std::nullopt},
      {"1E400V", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EngineeringTextValue(c.text, kComma), c.value) << c.text;
  }
}

}  // namespace
}  // namespace notation
