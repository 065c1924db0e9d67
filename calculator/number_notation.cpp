#include "calculator/number_notation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "notation/errors.h"
#include "notation/utf8.h"

namespace calculator {

namespace {

struct SuffixLetter {
  char letter;
  Extended factor;
};

// The order in which the letters are looked for decides what a text with
// several of them does; R and r do not scale.
constexpr std::array<SuffixLetter, 11> kSuffixLetters = {{
    {'T', 1e12L},
    {'G', 1e9L},
    {'M', 1e6L},
    {'K', 1e3L},
    {'k', 1e3L},
    {'R', 1},
    {'r', 1},
    {'m', 1e-3L},
    {'u', 1e-6L},
    {'n', 1e-9L},
    {'p', 1e-12L},
}};

constexpr std::size_t kMaxFractionCharacters = 999;

bool IsSuffixLetter(char32_t ch) {
  return std::any_of(
      kSuffixLetters.begin(), kSuffixLetters.end(),
      [ch](const SuffixLetter& suffix) { return ch == static_cast<char32_t>(suffix.letter); });
}

std::string_view TrimControl(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

}  // namespace

Extended SplitAtLetter(std::string_view text, std::size_t position, DecimalSeparator separator) {
  const Extended integer_part = notation::TextToReal(text.substr(0, position - 1), separator);
  const std::string_view after = text.substr(position);
  std::string fraction_text = "0";
  fraction_text += separator.Text();
  fraction_text += after.substr(0, notation::PrefixBytes(after, kMaxFractionCharacters));
  const Extended fraction_part = notation::TextToReal(fraction_text, separator);
  // The sign of the integer part belongs to the whole number (-1k5 = -1,5k).
  if (std::signbit(integer_part)) return notation::CheckedSub(integer_part, fraction_part);
  return notation::CheckedAdd(integer_part, fraction_part);
}

Extended TextToNumber(std::string_view text, DecimalSeparator separator) {
  text = TrimControl(text);
  const notation::RealReading plain = notation::ReadReal(text, separator);
  Extended value = plain.value.value_or(0);
  // A text in number form holds only blanks, signs, digits, e and the
  // separator: no suffix letter to look for, unless the separator is one.
  bool has_letter = false;
  if (!plain.number_form || IsSuffixLetter(separator.CodePoint())) {
    for (const SuffixLetter& suffix : kSuffixLetters) {
      const std::size_t index = text.find(suffix.letter);
      if (index == std::string_view::npos) continue;
      has_letter = true;
      value = SplitAtLetter(text, index + 1, separator);
      if (suffix.factor != 1) value = notation::CheckedMul(value, suffix.factor);
    }
  }
  // A plain number that TextToReal refuses lies beyond what it reads
  // (1e5000): an error like an unreadable suffix entry, where a text that is
  // no number at all reads as 0.
  if (plain.number_form && !plain.value && !has_letter) throw notation::ConversionError(text);
  return value;
}

void NumberToText(std::string& text, Extended value, DecimalSeparator separator) {
  notation::RealToText(text, value, notation::FloatStyle::kGeneral, 16, 0, separator);
  const std::size_t e = text.find('E');
  if (e != std::string::npos) text[e] = 'e';
}

std::string NumberToText(Extended value, DecimalSeparator separator) {
  std::string text;
  NumberToText(text, value, separator);
  return text;
}

}  // namespace calculator
