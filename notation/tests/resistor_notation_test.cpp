#include "notation/resistor_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "notation/errors.h"
#include "notation/standard_series.h"
#include "testing/golden_tsv.h"
#include "testing/random_inputs.h"

namespace notation {
namespace {

const DecimalSeparator kComma(U',');
const DecimalSeparator kDot(U'.');

using testing_support::Hex;

// The message of the error that reading `text` raises, or "(no error)".
std::string ReadError(std::string_view text, DecimalSeparator separator) {
  try {
    TextToResistance(text, separator);
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

struct WriteCase {
  double ohms;
  const char* text;
};

TEST(ResistanceToText, WritesTheThreeForms) {
  const WriteCase cases[] = {
      {0, "0R"},
      {0.01, "0R01"},
      {0.047, "0R047"},
      {0.05, "0R05"},
      {0.1, "0R1"},
      {1, "1R"},
      {4.7, "4R7"},
      {10, "10R"},
      {470, "470R"},
      {999.9996, "1000R"},  // the form is chosen before rounding
      {0.0004, "0R"},       // below half a milliohm
      {0.0625, "0R062"},    // 62.5 milliohms exactly: to the even 62
      {0.1875, "0R188"},    // 187.5: to the even 188
      {1000, "1K"},
      {1050, "1K05"},
      {1234.6, "1K235"},
      {2500.5, "2K5"},  // halfway: to the even 2500
      {2501.5, "2K502"},
      {4700, "4K7"},
      {82000, "82K"},
      {999999.6, "1000K"},
      {1000000, "1M"},
      {2200000, "2M2"},
      {1050000, "1M05"},
      {1000500, "1M0005"},
      {12345678, "12M345678"},
      {3518568.5, "3M518568"},  // halfway in the "M" form
      {382.5, "382R5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResistanceToText(c.ohms), c.text) << c.ohms << " = " << Hex(c.ohms);
  }
}

TEST(ResistanceToText, WritesWideAndNegativeValuesExactly) {
  const WriteCase cases[] = {
      // Beyond 32 bits the integer part grows.
      {2147483647.0, "2147M483647"},
      {2147483647.5, "2147M483648"},
      {2147483648.0, "2147M483648"},
      {4294967296.5, "4294M967296"},
      {9223372036854775808.0, "9223372036854M775808"},
      {18446744073709551616.0, "18446744073709M551616"},
      {1e20, "100000000000000M"},
      {1e23, "99999999999999991M611392"},  // the double's exact value
      // Negative values keep sign and fraction; no sign when nothing is left.
      {-4.7, "-4R7"},
      {-0.5, "-0R5"},
      {-0.001, "-0R001"},
      {-0.0004, "0R"},
      {-0.0, "0R"},
      {-0.0625, "-0R062"},  // halfway: to the even 62 as well
      {-4700, "-4700R"},
      {-1e16, "-10000000000000000R"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResistanceToText(c.ohms), c.text) << c.ohms << " = " << Hex(c.ohms);
  }
}

TEST(ResistanceToText, NeverFailsAndAbsurdMagnitudesReadBack) {
  const double huge[] = {DBL_MAX, 1e300, 0x1p70, -1e300, -DBL_MAX, 1e-300, -DBL_TRUE_MIN};
  for (const double ohms : huge) {
    const std::string text = ResistanceToText(ohms);
    EXPECT_EQ(Hex(TextToResistance(text, kComma)), Hex(std::fabs(ohms) < 1 ? 0.0 : ohms))
        << Hex(ohms) << " -> " << text;
  }
  EXPECT_EQ(ResistanceToText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(ResistanceToText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(ResistanceToText(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// The notation written out plainly for the comparison below: the value in
// the unit of its form rounded by the processor's own round-to-nearest-even,
// its exact digits from printf, the letter in place of the decimal point.
std::string PlainResistanceText(double ohms) {
  char letter = 'R';
  int fraction_positions = 3;
  long double scaled = static_cast<long double>(ohms) * 1000;
  if (ohms >= 1e6) {
    letter = 'M';
    fraction_positions = 6;
    scaled = ohms;
  } else if (ohms >= 1000) {
    letter = 'K';
    scaled = ohms;
  }
  const long double n = std::nearbyintl(std::fabs(scaled));
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%0*.0Lf", fraction_positions + 1, n);
  std::string digits = buffer;
  const std::size_t integer_length = digits.size() - static_cast<std::size_t>(fraction_positions);
  std::string fraction = digits.substr(integer_length);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text;
  if (ohms < 0 && n != 0) text += '-';
  text.append(digits, 0, integer_length);
  text += letter;
  text += fraction;
  return text;
}

// Random values of every magnitude, halves of each form's last place, the
// form boundaries and their neighbours: the written text is the plain one.
TEST(ResistanceToText, AgreesWithThePlainRoundingEverywhere) {
  testing_support::RandomInputs random(20250101);
  std::vector<double> values = {999.9995, 999.9996, 999.9994,  999999.5, 999999.4999999999,
                                1e6,      1000,     0.0005,    0.0015,   0.0025,
                                1.0005,   2.5,      0x1p63,    0x1p64,   0x1p63 - 1024,
                                4.5e15,   1e16,     -999.9995, -0.0005,  -2.5e-3};
  for (int i = 0; i < 200'000; ++i) {
    const double magnitude = random.LogUniform(1e-6, 1e22);
    double value = random.Chance(0.3) ? std::round(magnitude * 2000) / 2000 : magnitude;
    if (random.Chance(0.2)) value = std::nextafter(value, random.Chance(0.5) ? 0.0 : DBL_MAX);
    values.push_back(random.Chance(0.1) ? -value : value);
  }
  for (const double ohms : values) {
    ASSERT_EQ(ResistanceToText(ohms), PlainResistanceText(ohms)) << Hex(ohms);
  }
}

struct ReadCase {
  const char* text;
  double ohms;
};

TEST(TextToResistance, ReadsTheNotation) {
  const ReadCase cases[] = {
      {"4K7", 4700},
      {"4k7", 4700},
      {"1K", 1000},
      {"K5", 500},
      {"470R", 470},
      {"4r7", 4.7},
      {"R47", 0.47},
      {" 1K5 ", 1500},
      {"\t1K5\r\n", 1500},
      {"1K5E1", 15000},
      {"2M2", 2200000},
      {"1m5", 1500000},
      {"-1K5", -1500},
      {"1,5", 1.5},
      {"K", 0},
      {"1E3", 1000},
      {"0R05", 0.05},
      {"1K05", 1050},
      {"1M0005", 1000500},
      {"2147M483648", 2147483648.0},
      {"-4R7", -4.7},
      {"-0R5", -0.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(TextToResistance(c.text, kComma)), Hex(c.ohms)) << '"' << c.text << '"';
  }
}

TEST(TextToResistance, FailsWithThePreparedText) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1M5K", "'1,5,' ist kein gültiger Gleitkommawert"},
      {"1,5k", "'1,5,' ist kein gültiger Gleitkommawert"},
      {"1,5K", "'1,5,' ist kein gültiger Gleitkommawert"},
      {"1.5K", "'1.5,' ist kein gültiger Gleitkommawert"},
      {"", "'' ist kein gültiger Gleitkommawert"},
      {" \t ", "'' ist kein gültiger Gleitkommawert"},
      {"1 K5", "'1 ,5' ist kein gültiger Gleitkommawert"},
      {"1E3K", "'1E3,' ist kein gültiger Gleitkommawert"},
      {" abc ", "'ABC' ist kein gültiger Gleitkommawert"},
      {"4K7K", "'4,7K' ist kein gültiger Gleitkommawert"},
      {"1µ5", "'1µ5' ist kein gültiger Gleitkommawert"},  // only a to z change case
      // Readable in extended, but beyond the double range.
      {"1e400", "Gleitkommaüberlauf"},
      {"1M1e303", "Gleitkommaüberlauf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadError(c.text, kComma), c.message) << '"' << c.text << '"';
  }
  EXPECT_THROW(TextToResistance("1M5K", kComma), ConversionError);
  EXPECT_THROW(TextToResistance("1e400", kComma), OverflowError);
}

TEST(TextToResistance, PutsTheGivenSeparatorInPlaceOfTheLetter) {
  EXPECT_EQ(TextToResistance("4K7", kDot), 4700);
  EXPECT_EQ(TextToResistance("1.5", kDot), 1.5);
  EXPECT_EQ(ReadError("1,5K", kDot), "'1,5.' ist kein gültiger Gleitkommawert");
  const DecimalSeparator arabic(U'\u066B');  // two bytes in UTF-8
  EXPECT_EQ(TextToResistance("4k7", arabic), 4700);
  EXPECT_EQ(ReadError("1m5k", arabic), "'1\u066B5\u066B' ist kein gültiger Gleitkommawert");
}

// Reference cases computed independently: writing, reading and stepping. The
// column first_exp names the tool's span: -3 from 10 mΩ (the three-digit
// series from 0,1 Ω), 0 from 10 Ω.
void ReplayResistorReference(const std::string& file) {
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + file);
  ASSERT_FALSE(rows.empty());
  StandardValueTable tables[kStandardSeriesCount][2];
  for (int series = 0; series < kStandardSeriesCount; ++series) {
    BuildStandardValueTable(tables[series][0], series, -3);
    BuildStandardValueTable(tables[series][1], series, 0);
  }
  // E24 holds every E6 and E12 value, E192 every E48 and E96 value.
  const auto is_entry = [&](double ohms) {
    for (const StandardValueTable* table : {&tables[2][0], &tables[5][0]}) {
      const auto end = table->values.begin() + table->count;
      if (std::find(table->values.begin(), end, ohms) != end) return true;
    }
    return false;
  };
  for (const auto& row : rows) {
    ASSERT_EQ(row["sep"].size(), 1u) << row.Describe();
    const DecimalSeparator separator(static_cast<char32_t>(row["sep"][0]));
    const std::string& op = row["op"];
    const std::string& expected = row["expected"];
    if (op == "ResistanceToText") {
      const double ohms = testing_support::ParseHexDouble(row["input_hex"]);
      EXPECT_EQ(ResistanceToText(ohms), expected) << row.Describe();
      if (row["series"] == "table") {
        EXPECT_TRUE(is_entry(ohms)) << "not built as a table entry: " << row.Describe();
      }
      continue;
    }
    std::string result;
    try {
      if (op == "TextToResistance") {
        result = Hex(TextToResistance(row["input"], separator));
      } else {
        ASSERT_EQ(op, "NextStandardValueDown") << row.Describe();
        const int series = std::stoi(row["series"]);
        const int first_exponent = std::stoi(row["first_exp"]);
        ASSERT_TRUE(series >= 0 && series < kStandardSeriesCount) << row.Describe();
        ASSERT_TRUE(first_exponent == -3 || first_exponent == 0) << row.Describe();
        result = NextStandardValueDown(tables[series][first_exponent == 0 ? 1 : 0], row["input"],
                                       separator);
      }
    } catch (const ConversionError& e) {
      result = std::string("FAIL:") + e.what();
    }
    if (op == "TextToResistance" && !expected.starts_with("FAIL:")) {
      EXPECT_EQ(result, Hex(testing_support::ParseHexDouble(row["expected_hex"])))
          << row.Describe();
    } else {
      EXPECT_EQ(result, expected) << row.Describe();
    }
  }
}

TEST(ResistorReference, ReplaysEveryCase) { ReplayResistorReference("resistor.tsv"); }

// The same for E48, E96 and E192 (series 3, 4, 5).
TEST(ResistorReference, ReplaysEveryPrecisionSeriesCase) {
  ReplayResistorReference("resistor_precision.tsv");
}

}  // namespace
}  // namespace notation
