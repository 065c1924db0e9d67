#include "notation/resistor_notation.h"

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

// The decimal digits of a non-negative integer-valued number, exactly. Beyond
// 64 bits only absurd magnitudes remain, which still get their exact digits.
std::string IntegerDigits(Extended n) {
  char buffer[400];  // enough for the integer part of 1000 times the largest double
  std::to_chars_result result;
  if (n < 0x1p64L) {
    result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(n));
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, n, std::chars_format::fixed, 0);
  }
  return std::string(buffer, result.ptr);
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

  const Extended n = RoundHalfEven(std::fabs(scaled));
  std::string digits = IntegerDigits(n);
  if (digits.size() <= fraction_positions) {
    digits.insert(0, fraction_positions + 1 - digits.size(), '0');
  }
  const std::size_t integer_length = digits.size() - fraction_positions;
  std::size_t fraction_end = digits.size();
  while (fraction_end > integer_length && digits[fraction_end - 1] == '0') --fraction_end;

  std::string text;
  if (ohms < 0 && n != 0) text += '-';
  text.append(digits, 0, integer_length);
  text += letter;
  text.append(digits, integer_length, fraction_end - integer_length);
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
