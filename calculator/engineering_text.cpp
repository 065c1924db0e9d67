#include "calculator/engineering_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include "calculator/number_notation.h"
#include "formmodel/spoken.h"
#include "notation/decimal_expansion.h"
#include "notation/errors.h"

namespace calculator {

namespace {

const EngineeringPrefix* PrefixWithExponent(int exponent) {
  for (const EngineeringPrefix& prefix : kEngineeringPrefixes) {
    if (prefix.exponent == exponent) return &prefix;
  }
  return nullptr;
}

// The largest multiple of three not above `power`.
int GroupOf(int power) { return power >= 0 ? power / 3 * 3 : -((2 - power) / 3 * 3); }

void AppendExponent(std::string& text, int exponent) {
  char digits[8];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, exponent).ptr);
}

}  // namespace

std::string EngineeringText(std::string_view display_text, notation::DecimalSeparator separator) {
  std::string text;
  WriteEngineeringText(text, display_text, std::nullopt, separator);
  return text;
}

void WriteEngineeringText(std::string& text, std::string_view display_text,
                          std::optional<Extended> value, notation::DecimalSeparator separator) {
  text.clear();
  // The calculator holds an empty display as no entry at all.
  if (display_text.empty()) return;
  if (!value) {
    try {
      value = TryTextToNumber(display_text, separator);
    } catch (const notation::OverflowError&) {
      // A number whose letter scales it beyond the range reads as no value.
    }
    if (!value) return;
  }
  const notation::DecimalExpansion e = notation::RoundedDigits(*value, kResultDigits);
  if (e.count == 0) {
    text += '0';
    return;
  }
  if (e.negative) text += '-';
  // |value| = d1,d2d3... x 10^power, written as a mantissa of one to three
  // whole digits times 10^group.
  const int power = e.exponent - 1;
  const int group = GroupOf(power);
  const int whole_digits = power - group + 1;
  for (int i = 0; i < whole_digits; ++i) text += i < e.count ? e.digits[i] : '0';
  if (e.count > whole_digits) {
    text += separator.Text();
    text.append(e.digits + whole_digits, e.digits + e.count);
  }
  if (group == 0) return;
  if (const EngineeringPrefix* prefix = PrefixWithExponent(group)) {
    text += prefix->letter;
  } else {
    text += 'e';
    AppendExponent(text, group);
  }
}

std::string SpokenEngineeringText(std::string_view engineering_text,
                                  notation::DecimalSeparator separator) {
  // The mantissa: a sign, digits, the separator and more digits; whatever
  // follows is the letter or the exponent.
  std::size_t end = engineering_text.starts_with('-') ? 1 : 0;
  const auto skip_digits = [&] {
    while (end < engineering_text.size() && engineering_text[end] >= '0' &&
           engineering_text[end] <= '9') {
      ++end;
    }
  };
  skip_digits();
  if (engineering_text.substr(end).starts_with(separator.Text())) {
    end += separator.Text().size();
    skip_digits();
  }
  const std::string_view mantissa = engineering_text.substr(0, end);
  const std::string_view rest = engineering_text.substr(end);
  std::string spoken(mantissa);
  const bool letter = std::any_of(std::begin(kEngineeringPrefixes), std::end(kEngineeringPrefixes),
                                  [rest](const EngineeringPrefix& prefix) {
                                    return rest == std::string_view(&prefix.letter, 1);
                                  });
  if (letter) {
    spoken += ' ';
    spoken += formmodel::PrefixSpoken(rest);
    return spoken;
  }
  if (rest.starts_with('e')) {
    spoken += " mal 10 hoch ";
    spoken += rest.substr(1);
    return spoken;
  }
  spoken += rest;
  return spoken;
}

}  // namespace calculator
