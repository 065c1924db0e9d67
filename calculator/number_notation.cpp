#include "calculator/number_notation.h"

#include <algorithm>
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

// What a reading does with a part that cannot be read: throw its
// ConversionError, or only report the failure, so that a caller who drops
// the message does not pay for copying the text into one.
enum class Unreadable { kThrow, kReport };

std::nullopt_t Fail(std::string_view part, Unreadable unreadable) {
  if (unreadable == Unreadable::kThrow) throw notation::ConversionError(part);
  return std::nullopt;
}

std::optional<Extended> ReadPart(std::string_view part, DecimalSeparator separator,
                                 Unreadable unreadable) {
  std::optional<Extended> value = notation::TryTextToReal(part, separator);
  if (!value) return Fail(part, unreadable);
  return value;
}

std::optional<Extended> Split(std::string_view text, std::size_t position,
                              DecimalSeparator separator, Unreadable unreadable) {
  const std::optional<Extended> integer_part =
      ReadPart(text.substr(0, position - 1), separator, unreadable);
  if (!integer_part) return std::nullopt;
  const std::string_view after = text.substr(position);
  std::string fraction_text = "0";
  fraction_text += separator.Text();
  fraction_text += after.substr(0, notation::PrefixBytes(after, kMaxFractionCharacters));
  const std::optional<Extended> fraction_part = ReadPart(fraction_text, separator, unreadable);
  if (!fraction_part) return std::nullopt;
  // The sign of the integer part belongs to the whole number (-1k5 = -1,5k).
  if (std::signbit(*integer_part)) return notation::CheckedSub(*integer_part, *fraction_part);
  return notation::CheckedAdd(*integer_part, *fraction_part);
}

std::optional<Extended> Read(std::string_view text, DecimalSeparator separator,
                             Unreadable unreadable) {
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
      const std::optional<Extended> split = Split(text, index + 1, separator, unreadable);
      if (!split) return std::nullopt;
      value = suffix.factor != 1 ? notation::CheckedMul(*split, suffix.factor) : *split;
    }
  }
  // A plain number that TextToReal refuses lies beyond what it reads
  // (1e5000): an error like an unreadable suffix entry, where a text that is
  // no number at all reads as 0.
  if (plain.number_form && !plain.value && !has_letter) return Fail(text, unreadable);
  return value;
}

}  // namespace

Extended SplitAtLetter(std::string_view text, std::size_t position, DecimalSeparator separator) {
  return *Split(text, position, separator, Unreadable::kThrow);
}

Extended TextToNumber(std::string_view text, DecimalSeparator separator) {
  return *Read(text, separator, Unreadable::kThrow);
}

std::optional<Extended> TryTextToNumber(std::string_view text, DecimalSeparator separator) {
  return Read(text, separator, Unreadable::kReport);
}

void NumberToText(std::string& text, Extended value, DecimalSeparator separator) {
  notation::RealToText(text, value, notation::FloatStyle::kGeneral, kResultDigits, 0, separator);
  const std::size_t e = text.find('E');
  if (e != std::string::npos) text[e] = 'e';
}

std::string NumberToText(Extended value, DecimalSeparator separator) {
  std::string text;
  NumberToText(text, value, separator);
  return text;
}

}  // namespace calculator
