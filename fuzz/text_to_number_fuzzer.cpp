// The calculator's entry notation. Any text: TextToNumber returns a finite
// value or throws one of our errors with its message; a text without a
// suffix letter reads as TextToReal reads it, fails naming the whole text
// when it is a number that TextToReal refuses (beyond the range: a number
// form, as checked here on its own), and reads as 0 when it is none. Any
// finite value: the text NumberToText writes has a lower-case exponent and
// reads back to the same value to 16 significant digits.

#include <cmath>
#include <optional>
#include <string>

#include "calculator/number_notation.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"

namespace {

using notation::Extended;

constexpr std::string_view kSuffixLetters = "TGMKkRrmunp";

std::string_view TrimControl(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, a sign, digits with at most one separator (some digit or the
// separator), an exponent with a sign and any number of digits, blanks.
bool HasNumberForm(std::string_view text, std::string_view separator) {
  std::size_t i = 0;
  const auto skip = [&](auto is) {
    while (i < text.size() && is(text[i])) ++i;
  };
  skip([](char c) { return c == ' '; });
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t mantissa = i;
  skip(IsDigit);
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
  } else if (i == mantissa) {
    return false;
  }
  skip(IsDigit);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    skip(IsDigit);
  }
  skip([](char c) { return c == ' '; });
  return i == text.size();
}

void ReadAnyText(const std::string& text, notation::DecimalSeparator separator) {
  const auto context = [&] {
    return "text " + fuzz::Quoted(text) + " separator " + fuzz::Quoted(separator.Text());
  };
  const bool has_suffix = text.find_first_of(kSuffixLetters) != std::string::npos;
  const std::string_view trimmed = TrimControl(text);
  const std::optional<Extended> plain = notation::TryTextToReal(trimmed, separator);
  const bool out_of_range = !has_suffix && !plain && HasNumberForm(trimmed, separator.Text());
  try {
    const Extended value = calculator::TextToNumber(text, separator);
    FUZZ_CHECK(std::isfinite(value), context() + " read " + fuzz::Describe(value));
    FUZZ_CHECK(!out_of_range, context() + " beyond the range read " + fuzz::Describe(value));
    if (!has_suffix) {
      const Extended expected = plain.value_or(Extended{0});
      FUZZ_CHECK(
          value == expected && std::signbit(value) == std::signbit(expected),
          context() + " read " + fuzz::Describe(value) + ", not " + fuzz::Describe(expected));
    }
  } catch (const std::exception& error) {
    FUZZ_CHECK(has_suffix || out_of_range,
               context() + " without a suffix letter threw " + fuzz::DescribeError(error));
    FUZZ_CHECK(fuzz::IsOwnErrorWithItsMessage(error),
               context() + " threw " + fuzz::DescribeError(error));
    if (out_of_range) {
      FUZZ_CHECK(error.what() == fuzz::ConversionMessage(trimmed),
                 context() + " threw " + fuzz::DescribeError(error));
    }
  }
}

void WriteAndReadBack(Extended value, notation::DecimalSeparator separator) {
  const std::string text = calculator::NumberToText(value, separator);
  const auto context = [&] {
    return fuzz::Describe(value) + " separator " + fuzz::Quoted(separator.Text()) + " written " +
           fuzz::Quoted(text);
  };
  FUZZ_CHECK(text.find('E') == std::string::npos, context());
  std::string reused = "1234567890123456789012345";
  calculator::NumberToText(reused, value, separator);
  FUZZ_CHECK(reused == text, context() + " and " + fuzz::Quoted(reused));
  try {
    const Extended read = calculator::TextToNumber(text, separator);
    FUZZ_CHECK(calculator::NumberToText(read, separator) == text,
               context() + " reads back as " + fuzz::Describe(read));
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, context() + " threw " + fuzz::DescribeError(error));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const notation::DecimalSeparator separator = input.Separator();
  if (input.Bool()) {
    WriteAndReadBack(input.FiniteExtended(), separator);
  } else {
    ReadAnyText(input.Rest(), separator);
  }
  return 0;
}
