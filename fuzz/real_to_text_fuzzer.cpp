// RealToText on any extended value (infinities and NaN included), in both
// styles, with any precision and number of decimals: it never throws, writes
// a well-formed number with the given separator (never "-0"), the text lies
// within half a unit of its last digit of the value, and every text that it
// writes is read again by TextToReal.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "notation/number_text.h"

namespace {

using notation::Extended;
using notation::FloatStyle;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? digits (separator digits)? ("E" "-"? digits)?, and in fixed style
// without an exponent exactly `decimals` digits after the separator (none and
// no separator for decimals <= 0). Returns the problem, or "" when none.
std::string FormProblem(std::string_view text, std::string_view separator, FloatStyle style,
                        int decimals) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  const std::size_t integer_begin = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == integer_begin) return "no integer digits";
  if (i - integer_begin > 1 && text[integer_begin] == '0') return "leading zero";
  std::size_t fraction_digits = 0;
  bool nonzero = text.substr(integer_begin, i - integer_begin).find_first_not_of('0') !=
                 std::string_view::npos;
  if (text.substr(i).starts_with(separator)) {
    i += separator.size();
    const std::size_t fraction_begin = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fraction_digits = i - fraction_begin;
    if (fraction_digits == 0) return "separator without digits";
    const std::string_view fraction = text.substr(fraction_begin, fraction_digits);
    nonzero = nonzero || fraction.find_first_not_of('0') != std::string_view::npos;
    const bool exponent_follows = i < text.size();
    if ((style == FloatStyle::kGeneral || exponent_follows) && fraction.back() == '0') {
      return "trailing zero";
    }
  }
  const bool exponent = i < text.size() && text[i] == 'E';
  if (exponent) {
    ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t exponent_begin = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponent_begin) return "exponent without digits";
    if (i - exponent_begin > 1 && text[exponent_begin] == '0') return "exponent leading zero";
  }
  if (i != text.size()) return "characters after the number";
  if (negative && !nonzero) return "negative zero";
  if (style == FloatStyle::kFixed && !exponent &&
      fraction_digits != static_cast<std::size_t>(decimals > 0 ? decimals : 0)) {
    return "wrong number of decimals";
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const notation::DecimalSeparator separator = input.Separator();
  const FloatStyle style = input.Bool() ? FloatStyle::kFixed : FloatStyle::kGeneral;
  const int precision = input.IntInRange(-3, 24);
  const int decimals = input.IntInRange(-3, 24);
  Extended value;
  switch (input.Byte() % 8) {
    case 0:
      value = std::numeric_limits<Extended>::infinity();
      break;
    case 1:
      value = -std::numeric_limits<Extended>::infinity();
      break;
    case 2:
      value = std::numeric_limits<Extended>::quiet_NaN();
      break;
    default:
      value = input.FiniteExtended();
      break;
  }
  const auto context = [&] {
    return std::string(style == FloatStyle::kFixed ? "fixed " : "general ") +
           std::to_string(precision) + "/" + std::to_string(decimals) + " of " +
           fuzz::Describe(value) + " separator " + fuzz::Quoted(separator.Text());
  };

  std::string text;
  try {
    text = notation::RealToText(value, style, precision, decimals, separator);
    // The overload that writes into a text gives the same, whatever it held.
    std::string reused = "previous content 123";
    notation::RealToText(reused, value, style, precision, decimals, separator);
    FUZZ_CHECK(reused == text,
               context() + " wrote " + fuzz::Quoted(text) + " and " + fuzz::Quoted(reused));
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, context() + " threw " + fuzz::DescribeError(error));
  }
  if (std::isnan(value)) {
    FUZZ_CHECK(text == "NAN", context() + " wrote " + fuzz::Quoted(text));
    return 0;
  }
  if (std::isinf(value)) {
    FUZZ_CHECK(text == (value < 0 ? "-INF" : "INF"), context() + " wrote " + fuzz::Quoted(text));
    return 0;
  }

  const std::string problem = FormProblem(text, separator.Text(), style, decimals);
  FUZZ_CHECK(problem.empty(), context() + " wrote " + fuzz::Quoted(text) + ": " + problem);

  const std::optional<Extended> read = notation::TryTextToReal(text, separator);
  FUZZ_CHECK(read.has_value(),
             context() + " wrote " + fuzz::Quoted(text) + ", which is unreadable");

  // The digits kept: `precision` (2 to 18) significant ones, in fixed style
  // also at most `decimals` after the separator. Each rounding is by at most
  // half a unit of the last digit kept; the decimal expansion of 18 digits,
  // which the rounding starts from, adds half a unit of its own last digit.
  const int digits = std::clamp(precision, 2, 18);
  const Extended magnitude = std::fabs(value);
  if (magnitude < LDBL_MIN) {
    FUZZ_CHECK(*read == 0, context() + " wrote " + fuzz::Quoted(text));
    return 0;
  }
  const bool fixed_form = style == FloatStyle::kFixed && text.find('E') == std::string::npos;
  // |value| < 10^E, so half a unit of the k-th digit is below 5 |value| 10^-k.
  Extended bound = 5 * magnitude * (std::pow(10.0L, -digits) + std::pow(10.0L, -18.0L));
  if (fixed_form) bound += 0.5L * std::pow(10.0L, -decimals);
  // The reading rounds once more, to 64 bits.
  bound += magnitude * 0x1p-62L;
  FUZZ_CHECK(std::fabs(*read - value) <= bound, context() + " wrote " + fuzz::Quoted(text) +
                                                    ", which reads as " + fuzz::Describe(*read));
  return 0;
}
