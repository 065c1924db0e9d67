#include "notation/resistor_notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "notation/checked_math.h"

namespace notation {

namespace {

// Rounds a non-negative value to an integer, halves to even, whatever rounding
// mode the floating-point environment is in.
Extended RoundHalfEven(Extended x) {
  Extended whole = std::floor(x);
  const Extended rest = x - whole;  // exact: whole and x are within a factor of two
  if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
  return whole;
}

// Room for the digits of the integer part of 1000 times the largest double.
constexpr std::size_t kMaxDigits = 400;

// Writes the decimal digits of `x` (non-negative) rounded to an integer,
// halves to even, at the start of `digits`; returns their count. Below 2^63,
// the common case, in 64-bit integers: truncation is the floor there, and the
// rest is exact. Beyond, only absurd magnitudes remain, which still get their
// exact digits.
std::size_t RoundedDigits(Extended x, char (&digits)[kMaxDigits]) {
  std::to_chars_result result;
  if (x < 0x1p63L) {
    std::uint64_t whole = static_cast<std::uint64_t>(x);
    const Extended rest = x - static_cast<Extended>(whole);
    if (rest > 0.5L || (rest == 0.5L && (whole & 1U) != 0)) ++whole;
    result = std::to_chars(digits, digits + kMaxDigits, whole);
  } else {
    result =
        std::to_chars(digits, digits + kMaxDigits, RoundHalfEven(x), std::chars_format::fixed, 0);
  }
  return static_cast<std::size_t>(result.ptr - digits);
}

}  // namespace

std::string ResistanceToText(double ohms) {
  if (std::isnan(ohms)) return "NAN";
  if (std::isinf(ohms)) return ohms < 0 ? "-INF" : "INF";

  char letter = 'R';
  std::size_t fraction_positions = 3;
  // Milliohms for the "R" form: a double times 1000 is exact in extended.
  Extended scaled = static_cast<Extended>(ohms) * 1000;
  if (ohms >= 1'000'000) {
    letter = 'M';
    fraction_positions = 6;
    scaled = ohms;
  } else if (ohms >= 1000) {
    letter = 'K';
    scaled = ohms;
  }

  char digits[kMaxDigits];
  std::size_t count = RoundedDigits(std::fabs(scaled), digits);
  const bool zero = count == 1 && digits[0] == '0';
  // At least one integer digit before the fraction positions.
  if (count <= fraction_positions) {
    const std::size_t zeros = fraction_positions + 1 - count;
    std::copy_backward(digits, digits + count, digits + count + zeros);
    std::fill(digits, digits + zeros, '0');
    count += zeros;
  }
  const std::size_t integer_length = count - fraction_positions;
  std::size_t fraction_end = count;
  while (fraction_end > integer_length && digits[fraction_end - 1] == '0') --fraction_end;

  std::string text;
  text.reserve(fraction_end + 2);
  if (ohms < 0 && !zero) text += '-';
  text.append(digits, integer_length);
  text += letter;
  text.append(digits + integer_length, fraction_end - integer_length);
  return text;
}

double TextToResistance(std::string_view text, DecimalSeparator separator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;

  std::string prepared(text.substr(begin, end - begin));
  for (char& c : prepared) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const auto replace_first = [&](char letter) {
    const std::size_t position = prepared.find(letter);
    if (position == std::string::npos) return false;
    prepared.replace(position, 1, separator.Text());
    return true;
  };
  Extended factor = 1;
  if (replace_first('M')) factor = 1'000'000;
  if (replace_first('K')) factor = 1000;
  replace_first('R');

  return (Checked(TextToReal(prepared, separator)) * factor).ToDouble();
}

}  // namespace notation
