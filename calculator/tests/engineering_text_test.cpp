#include "calculator/engineering_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "calculator/number_notation.h"
#include "formmodel/spoken.h"
#include "notation/iec60063.h"
#include "testing/random_inputs.h"

namespace calculator {
namespace {

const DecimalSeparator kComma(U',');
const DecimalSeparator kPoint(U'.');

struct Case {
  const char* display;
  const char* engineering;
  char32_t separator = U',';
};

TEST(EngineeringText, WritesTheValueWithItsLetter) {
  const Case kCases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"2,5e-7", "250n"},
      {"3197,278911564626", "3,197278911564626k"},
      {"31830,98861837907", "31,83098861837907k"},
      {"4700000", "4,7M"},
      {"-0,012", "-12m"},
      {"-12,5", "-12,5"},
      // Each letter's ends, and none from 1 to below 1000.
      {"1e-12", "1p"},
      {"9,99e-10", "999p"},
      {"1e-9", "1n"},
      {"1e-6", "1u"},
      {"0,001", "1m"},
      {"0,999", "999m"},
      {"1", "1"},
      {"999,5", "999,5"},
      {"1000", "1k"},
      {"999999", "999,999k"},
      {"1000000", "1M"},
      {"-1e9", "-1G"},
      {"1e12", "1T"},
      {"9,99e14", "999T"},
      // A mantissa rounding up to 1000 takes the next letter.
      {"999,99999999999999n", "1u"},
      {"999,99999999999999", "1k"},
      {"-999999,99999999999", "-1M"},
      {"0,99999999999999999", "1"},
      {"999,99999999999999T", "1e15"},
      // Beyond T and below p: the exponent a multiple of three.
      {"1e15", "1e15"},
      {"1,5e15", "1,5e15"},
      {"1,2345e19", "12,345e18"},
      {"1,189731495357231e4932", "1,189731495357231e4932"},
      {"1e-13", "100e-15"},
      {"9,99e-13", "999e-15"},
      {"-4,7e-20", "-47e-21"},
      {"3,362103143112094e-4932", "3,362103143112094e-4932"},
      {"1e-4940", "0"},  // too small to be written: as the display writes it
      // The locale's separator.
      {"2.5e-7", "250n", U'.'},
      {"3197.278911564626", "3.197278911564626k", U'.'},
      {"4.7e-3", "4.7m", U'.'},
      {"4,7e-3", "0", U'.'},  // no number where '.' separates
      // An entry being typed.
      {"4k7", "4,7k"},
      {"1e6", "1M"},
      {"4k", "4k"},
      {"100n", "100n"},
      {"2,2u", "2,2u"},
      {"1R5", "1,5"},
      {"1,5k25", "1,75k"},
      {"-1k5", "-1,5k"},
      {"1e", "1"},
      {"1e-", "1"},
      {",", "0"},
      {"0,000", "0"},
      {" 4k7\n", "4,7k"},
      {"110,11011011011011011", "110,1101101101101"},  // 16 digits of 20
      // No value: nothing.
      {"", ""},
      {"ERROR", ""},
      {"k5", ""},
      {"1k5k", ""},
      {"1e5000", ""},
      {"1e4930T", ""},  // the letter scales it beyond the range
      // No number at all reads as 0.
      {"abc", "0"},
      {"1,2,3", "0"},
      {" ", "0"},
  };
  for (const Case& c : kCases) {
    const DecimalSeparator separator(c.separator);
    EXPECT_EQ(EngineeringText(c.display, separator), c.engineering)
        << "display \"" << c.display << "\"";
  }
}

TEST(WriteEngineeringText, TakesAValueReadAlreadyAndKeepsTheCapacity) {
  std::string text = "a text longer than any engineering text";
  const std::size_t capacity = text.capacity();
  WriteEngineeringText(text, "4k7", 4700, kComma);
  EXPECT_EQ(text, "4,7k");
  WriteEngineeringText(text, "2.5e-7", TextToNumber("2.5e-7", kPoint), kPoint);
  EXPECT_EQ(text, "250n");
  WriteEngineeringText(text, "1e6", std::nullopt, kComma);
  EXPECT_EQ(text, "1M");
  WriteEngineeringText(text, "ERROR", std::nullopt, kComma);
  EXPECT_EQ(text, "");
  WriteEngineeringText(text, "", 0, kComma);
  EXPECT_EQ(text, "");
  EXPECT_EQ(text.capacity(), capacity);
}

// Every letter is one the calculator reads, with the factor of its exponent,
// and one a listener hears as a word.
TEST(EngineeringText, EveryLetterReadsAndIsSaid) {
  for (const EngineeringPrefix& prefix : kEngineeringPrefixes) {
    const std::string one = std::string("1") + prefix.letter;
    EXPECT_EQ(NumberToText(TextToNumber(one, kComma), kComma),
              NumberToText(std::pow(10.0L, prefix.exponent), kComma))
        << prefix.letter;
    EXPECT_NE(formmodel::PrefixSpoken(std::string_view(&prefix.letter, 1)), "") << prefix.letter;
  }
}

TEST(SpokenEngineeringText, SaysTheLetterAsAWord) {
  const Case kCases[] = {
      {"250n", "250 Nano"},
      {"-3,3k", "-3,3 Kilo"},
      {"3,197278911564626k", "3,197278911564626 Kilo"},
      {"1p", "1 Piko"},
      {"2,2u", "2,2 Mikro"},
      {"-12m", "-12 Milli"},
      {"4,7M", "4,7 Mega"},
      {"1G", "1 Giga"},
      {"999T", "999 Tera"},
      {"100e-15", "100 mal 10 hoch -15"},
      {"1,5e15", "1,5 mal 10 hoch 15"},
      {"42", "42"},
      {"0", "0"},
      {"", ""},
      {"4.7m", "4.7 Milli", U'.'},
      // A separator that is a suffix letter stays part of the mantissa.
      {"4m7m", "4m7 Milli", U'm'},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SpokenEngineeringText(c.display, DecimalSeparator(c.separator)), c.engineering)
        << "engineering text \"" << c.display << "\"";
  }
}

// How an engineering text reads back against the display's own value: the
// same 16 digits always, at most two units in the last place apart, the very
// same value where it carries no letter. Counts the exact ones.
class ReadBack {
 public:
  explicit ReadBack(DecimalSeparator separator) : separator_(separator) {}

  // `display` is a text the calculator shows; `origin` names it for a failure.
  void Check(const std::string& display, const std::string& origin) {
    const Extended shown = TextToNumber(display, separator_);
    const std::string engineering = EngineeringText(display, separator_);
    const std::string context =
        origin + ": display \"" + display + "\", engineering \"" + engineering + "\"";
    ASSERT_FALSE(engineering.empty()) << context;
    const Extended read = TextToNumber(engineering, separator_);
    ASSERT_EQ(NumberToText(read, separator_), NumberToText(shown, separator_)) << context;
    const Extended ulp =
        std::nextafter(std::fabs(shown), std::numeric_limits<Extended>::max()) - std::fabs(shown);
    ASSERT_LE(std::fabs(read - shown), 2 * ulp) << context;
    const bool letter = engineering.find_first_of("pnumkMGT") != std::string::npos;
    if (!letter) {
      ASSERT_EQ(read, shown) << context;
    }
    ++checked_;
    exact_ += read == shown;
  }

  void Report(const char* what) const {
    std::printf("%s: %lld values, %lld read back exactly\n", what, static_cast<long long>(checked_),
                static_cast<long long>(exact_));
  }

 private:
  DecimalSeparator separator_;
  std::int64_t checked_ = 0;
  std::int64_t exact_ = 0;
};

// Every E192 value in every decade from 1p up to 1T, as a result shows it
// and as an engineer types it: the typed form comes back as it was typed.
TEST(EngineeringText, ReadsBackEveryE192Value) {
  for (const DecimalSeparator separator : {kComma, kPoint}) {
    ReadBack read_back(separator);
    for (int decade = -12; decade < 12; ++decade) {
      for (const int e192 : notation::iec60063::kE192) {
        const std::string typed_plain = std::to_string(e192) + "e" + std::to_string(decade - 2);
        const Extended value = TextToNumber(typed_plain, separator);
        read_back.Check(NumberToText(value, separator), "E192 " + typed_plain);
        ASSERT_FALSE(HasFailure());
        const std::string engineering = EngineeringText(NumberToText(value, separator), separator);
        read_back.Check(engineering, "E192 " + typed_plain + " typed");
        EXPECT_EQ(EngineeringText(engineering, separator), engineering) << typed_plain;
      }
    }
    read_back.Report("E192");
  }
}

// Random extended values, ENGINEERING_INPUTS of them (a long run by hand can
// raise it), as the display writes them: any 64-bit mantissa, nineteen in
// twenty from 2^-52 to 2^52, around the letters, the others anywhere in the
// range (whose conversions take ten times as long).
TEST(EngineeringText, ReadsBackRandomValues) {
  const std::int64_t inputs =
      testing_support::IntegerFromEnvironment("ENGINEERING_INPUTS", 1'000'000);
  testing_support::RandomInputs random(20251218);
  ReadBack read_back(kComma);
  for (std::int64_t n = 0; n < inputs && !HasFailure(); ++n) {
    std::uint64_t mantissa = 0;
    for (int i = 0; i < 4; ++i) {
      mantissa = (mantissa << 16) | static_cast<std::uint64_t>(random.Pick(1 << 16));
    }
    const int exponent = random.Chance(0.95) ? random.Pick(104) - 52 : random.Pick(32766) - 16383;
    Extended value = std::ldexp(static_cast<Extended>(mantissa | (1ULL << 63)), exponent - 63);
    if (random.Chance(0.5)) value = -value;
    read_back.Check(NumberToText(value, kComma), "input " + std::to_string(n));
  }
  read_back.Report("random");
}

}  // namespace
}  // namespace calculator
