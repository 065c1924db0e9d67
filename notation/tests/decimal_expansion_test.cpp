#include "notation/decimal_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "notation/errors.h"
#include "notation/number_text.h"

#include "testing/random_inputs.h"

namespace notation::detail {
namespace {

std::string Describe(const DecimalExpansion& e) {
  return std::string(e.negative ? "-" : "") + "0." + std::string(e.digits, e.digits + e.count) +
         "e" + std::to_string(e.exponent);
}

// Ties of 18 digits, values rounding into the next decade, the ends of the
// range the integer arithmetic covers and values beyond it: the integer
// expansion writes what the library writes.
TEST(Expand, WritesWhatTheLibraryWrites) {
  const Extended kCases[] = {
      0.1L,
      -123.5L,
      2.0L / 3,
      1,
      0,
      -0.0L,
      1234567890123456785.0L,  // a tie: stays on the even 8
      1234567890123456775.0L,  // a tie: up to the even 8
      1234567890123456795.0L,  // a tie: 9 up, carrying
      9999999999999999995.0L,  // a tie into the next decade
      999999999999999999.5L,
      0.9999999999999999999L,
      1e-10L,
      std::nextafter(1e-10L, 0.0L),
      1e40L,
      std::nextafter(1e40L, 0.0L),
      1e17L,
      1e18L,
      std::nextafter(1e18L, 0.0L),
      0x1p-64L,
      0x1p63L,
      0x1.fffffffffffffffep63L,
      1e-4000L,
      1e4000L,
      4.9e-324,
      3.3e-4940L,
  };
  for (const Extended value : kCases) {
    EXPECT_EQ(Describe(Expand(value)), Describe(ExpandByLibrary(value)))
        << static_cast<double>(value);
  }
  EXPECT_EQ(Describe(Expand(0.1L)), "0.1e0");
  EXPECT_EQ(Describe(Expand(-123.5L)), "-0.1235e3");
  EXPECT_EQ(Describe(Expand(2.0L / 3)), "0.666666666666666667e0");
  EXPECT_EQ(Describe(Expand(1234567890123456785.0L)), "0.123456789012345678e19");
  EXPECT_EQ(Describe(Expand(1234567890123456775.0L)), "0.123456789012345678e19");
  EXPECT_EQ(Describe(Expand(9999999999999999995.0L)), "0.1e20");
}

// Random values against the library, EXPANSION_INPUTS of them (a long run
// by hand can raise it): any 64-bit mantissa across and beyond the covered
// range, whole numbers and halves (exact ties), values as typed and their
// neighbours, powers of ten and theirs.
TEST(Expand, AgreesWithTheLibraryOnRandomValues) {
  const std::int64_t inputs = testing_support::IntegerFromEnvironment("EXPANSION_INPUTS", 200'000);
  testing_support::RandomInputs random(20261217);
  std::int64_t mismatches = 0;
  for (std::int64_t n = 0; n < inputs && mismatches < 10; ++n) {
    Extended value = 0;
    const int kind = random.Pick(5);
    if (kind == 0) {
      std::uint64_t mantissa = 0;
      for (int i = 0; i < 4; ++i) {
        mantissa = (mantissa << 16) | static_cast<std::uint64_t>(random.Pick(1 << 16));
      }
      value =
          std::ldexp(static_cast<Extended>(mantissa | (1ULL << 63)), random.Pick(240) - 110 - 63);
    } else if (kind == 1) {  // whole numbers and halves beyond 18 digits
      std::uint64_t whole = 0;
      for (int i = 0; i < 4; ++i) {
        whole = (whole << 16) | static_cast<std::uint64_t>(random.Pick(1 << 16));
      }
      value = static_cast<Extended>(whole >> random.Pick(8));
      if (random.Chance(0.3)) value += 0.5L;
    } else if (kind == 2) {
      value = static_cast<Extended>(random.Typed(-12)) * random.Typed(-3) / 7;
    } else if (kind == 3) {
      value = std::pow(10.0L, random.Pick(60) - 15);
      for (int steps = random.Pick(4); steps > 0; --steps) value = std::nextafter(value, 0.0L);
    } else {
      value = std::nextafter(static_cast<Extended>(random.Typed(-14)),
                             random.Chance(0.5) ? 0.0L : 1e50L);
    }
    if (random.Chance(0.5)) value = -value;
    const std::string fast = Describe(Expand(value));
    const std::string library = Describe(ExpandByLibrary(value));
    if (fast != library) {
      ADD_FAILURE() << "input " << n << " (" << std::hexfloat << static_cast<long double>(value)
                    << "): " << fast << ", library " << library;
      ++mismatches;
    }
  }
  std::printf("%lld values, %lld mismatches\n", static_cast<long long>(inputs),
              static_cast<long long>(mismatches));
}

// RealToText's digits without its layout: rounded half up to the precision,
// into the next decade, cut next to the largest value; none for zero.
TEST(RoundedDigits, AreTheDigitsRealToTextWrites) {
  const Extended kLargest = std::numeric_limits<Extended>::max();
  const struct {
    Extended value;
    int precision;
    const char* digits;
  } kCases[] = {
      {2.5e-7L, 16, "0.25e-6"},
      {-999.99999999999999L, 16, "-0.1e4"},
      {999.99999999999999L, 18, "0.99999999999999999e3"},
      {2.0L / 3, 16, "0.6666666666666667e0"},
      {1234.5L, 4, "0.1235e4"},  // half up
      {1234.5L, 1, "0.12e4"},    // at least 2 digits
      {1234.5L, 30, "0.12345e4"},
      {0, 16, "0.e0"},
      {-0.0L, 16, "0.e0"},
      {4.9e-4940L, 16, "0.e0"},  // subnormal
      {kLargest, 16, "0.1189731495357231e4933"},
  };
  const DecimalSeparator point(U'.');
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.value)) + " at " +
                 std::to_string(c.precision));
    EXPECT_EQ(Describe(RoundedDigits(c.value, c.precision)), c.digits);
    // RealToText writes the same digits.
    std::string written = RealToText(c.value, FloatStyle::kGeneral, c.precision, 0, point);
    std::string digits;
    for (const char ch : written.substr(0, written.find('E'))) {
      if (ch >= '0' && ch <= '9' && !(digits.empty() && ch == '0')) digits += ch;
    }
    const DecimalExpansion e = RoundedDigits(c.value, c.precision);
    EXPECT_EQ(std::string(e.digits, e.digits + e.count),
              digits.substr(0, digits.find_last_not_of('0') + 1));
  }
  EXPECT_THROW(RoundedDigits(std::numeric_limits<Extended>::infinity(), 16), ContractError);
  EXPECT_THROW(RoundedDigits(std::numeric_limits<Extended>::quiet_NaN(), 16), ContractError);
}

}  // namespace
}  // namespace notation::detail
