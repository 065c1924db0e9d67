#include "calculator/number_notation.h"

#include <array>
#include <cmath>
#include <optional>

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
  Extended value = 0;
  // A text that is no number reads as 0; one in number form that TextToReal
  // refuses (1e5000) is out of range, an error like an unreadable suffix
  // entry, unless a suffix letter makes it one of those.
  bool beyond_range = false;
  if (const std::optional<Extended> plain = notation::TryTextToReal(text, separator)) {
    value = *plain;
  } else {
    beyond_range = notation::HasNumberForm(text, separator);
  }
  bool has_letter = false;
  for (const SuffixLetter& suffix : kSuffixLetters) {
    const std::size_t index = text.find(suffix.letter);
    if (index == std::string_view::npos) continue;
    has_letter = true;
    value = SplitAtLetter(text, index + 1, separator);
    if (suffix.factor != 1) value = notation::CheckedMul(value, suffix.factor);
  }
  if (beyond_range && !has_letter) throw notation::ConversionError(text);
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
