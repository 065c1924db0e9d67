// TextToReal and TryTextToReal on any text: they agree, fail only with the
// conversion error that quotes the whole text, accept exactly the number
// syntax (checked here by a reading of its own), return finite values, and
// fail for a syntactically valid number only when it lies beyond the
// extended range. Inputs that start with 0xFF compare texts of thousands of
// digits with the C library's reading.

#include <locale.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/number_text.h"

namespace {

using notation::Extended;

// What the syntax says about a text: whether it is a number, and if so the
// power of ten of its first significant digit (M with 10^(M-1) <= |value| <
// 10^M before rounding), or nothing for a value of zero.
struct Syntax {
  bool number = false;
  std::optional<long> magnitude;
};

Syntax ReadSyntax(std::string_view text, std::string_view separator) {
  std::size_t i = 0;
  const auto digit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  long integer_digits = 0;
  long first_significant = -1;  // position among all mantissa digits
  long position = 0;
  for (; digit(i); ++i, ++position, ++integer_digits) {
    if (first_significant < 0 && text[i] != '0') first_significant = position;
  }
  bool separator_seen = false;
  if (text.substr(i).starts_with(separator)) {
    separator_seen = true;
    i += separator.size();
    for (; digit(i); ++i, ++position) {
      if (first_significant < 0 && text[i] != '0') first_significant = position;
    }
  }
  if (position == 0 && !separator_seen) return {};
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; digit(i) && exponent < 500; ++i) exponent = exponent * 10 + (text[i] - '0');
    if (negative) exponent = -exponent;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return {};
  Syntax syntax{true, std::nullopt};
  if (first_significant >= 0) syntax.magnitude = integer_digits - first_significant + exponent;
  return syntax;
}

// Texts with thousands of digits are read from their leading significant
// digits; compare with the C library reading all of them: "0,<digits>e<n>",
// the digits from the input with a long run of zeros or nines inside, where
// the rounding of a tie is decided far out.
void CompareLongMantissa(fuzz::FuzzInput& input) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  std::string digits;
  for (const char c : input.Text(96))
    digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
  digits.append(input.Uint16() % 20000, input.Bool() ? '9' : '0');
  for (const char c : input.Text(8))
    digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
  const int exponent = input.IntInRange(-4999, 4999);
  const notation::DecimalSeparator comma(U',');
  const std::string text = "0," + digits + "e" + std::to_string(exponent);
  const std::string c_text = "0." + digits + "e" + std::to_string(exponent);
  const Extended expected = strtold_l(c_text.c_str(), nullptr, c_locale);
  const std::optional<Extended> read = notation::TryTextToReal(text, comma);
  const auto context = [&] {
    return std::to_string(digits.size()) + " digits " + fuzz::Quoted(digits.substr(0, 120)) + " e" +
           std::to_string(exponent);
  };
  if (std::isinf(expected)) {
    FUZZ_CHECK(!read, context() + " read " + fuzz::Describe(*read));
  } else {
    FUZZ_CHECK(read && fuzz::Describe(*read) == fuzz::Describe(expected),
               context() + " read " + (read ? fuzz::Describe(*read) : "nothing") + ", not " +
                   fuzz::Describe(expected));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  if (size > 0 && data[0] == 0xFF) {
    input.Byte();
    CompareLongMantissa(input);
    return 0;
  }
  const notation::DecimalSeparator separator = input.Separator();
  const std::string text = input.Rest();
  const auto context = [&] {
    return "text " + fuzz::Quoted(text) + " separator " + fuzz::Quoted(separator.Text());
  };

  const std::optional<Extended> tried = notation::TryTextToReal(text, separator);
  std::optional<Extended> read;
  try {
    read = notation::TextToReal(text, separator);
  } catch (const notation::ConversionError& error) {
    FUZZ_CHECK(error.what() == fuzz::ConversionMessage(text),
               context() + " message " + fuzz::Quoted(error.what()));
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, context() + " threw " + fuzz::DescribeError(error));
  }
  FUZZ_CHECK(tried.has_value() == read.has_value(), context());
  if (read) {
    FUZZ_CHECK(std::isfinite(*read), context() + " read " + fuzz::Describe(*read));
    FUZZ_CHECK(std::signbit(*read) == std::signbit(*tried) && (*read == *tried),
               context() + " read " + fuzz::Describe(*read) + " tried " + fuzz::Describe(*tried));
  }

  const Syntax syntax = ReadSyntax(text, separator.Text());
  if (!syntax.number) {
    FUZZ_CHECK(!read, context() + " is no number but read " + fuzz::Describe(*read));
    return 0;
  }
  // The largest extended value is 1.19e4932: its magnitude M is 4933.
  const long magnitude = syntax.magnitude.value_or(0);
  if (!read) {
    FUZZ_CHECK(magnitude >= 4933, context() + " is a number within the range but failed");
    return 0;
  }
  FUZZ_CHECK(magnitude <= 4933,
             context() + " is beyond the range but read " + fuzz::Describe(*read));
  if (!syntax.magnitude) FUZZ_CHECK(*read == 0, context() + " read " + fuzz::Describe(*read));
  return 0;
}
