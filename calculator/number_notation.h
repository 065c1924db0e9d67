#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "notation/checked_math.h"
#include "notation/number_text.h"

namespace calculator {

using notation::DecimalSeparator;
using notation::Extended;

// Reads an entry text of the calculator. Blanks and control characters at both
// ends are ignored. A text without a suffix letter is a plain number and reads
// as 0 when it is none ("abc", ",5,", "1 234"); a text with one of the letters
// T G M K k R r m u n p is an integer part, the letter and a fraction part (4k7
// is 4700, 1,5k25 is 1750, 100n is 1e-7). A minus sign in front applies to the
// whole number: -1k5 is -1500 like -1,5k.
// Throws ConversionError naming the unreadable part: "k5" -> '', "1k5k" ->
// '0,5k', "1k2M" -> '1k2'; and naming the whole text for a plain number too
// large or too small in size for TextToReal: " 1e5000" -> '1e5000',
// "1e-5000" -> '1e-5000'.
Extended TextToNumber(std::string_view text, DecimalSeparator separator);

// TextToNumber for a caller that drops the error's message (a key that shows
// "ERROR" instead): nullopt where TextToNumber throws ConversionError, without
// copying the unreadable part into a message. An overflow of the scaling still
// throws OverflowError.
//   TryTextToNumber("4k7", ',') == 4700   TryTextToNumber("1k5k", ',') == nullopt
std::optional<Extended> TryTextToNumber(std::string_view text, DecimalSeparator separator);

// The value of text split at the suffix letter at 1-based byte position
// `position`: the number before it plus 0,<what follows> (at most 999
// characters of it). SplitAtLetter("4k7", 2, ',') == 4.7.
// Throws ConversionError when either part cannot be read.
Extended SplitAtLetter(std::string_view text, std::size_t position, DecimalSeparator separator);

// The significant digits of a result as the calculator writes it.
inline constexpr int kResultDigits = 16;

// Writes a result with 16 significant digits and a lower-case exponent letter,
// in a form TextToNumber reads back: 1/3 -> "0,3333333333333333",
// 1e16 -> "1e16", 0,00001 -> "1e-5". Never fails.
std::string NumberToText(Extended value, DecimalSeparator separator);

// The same, written into `text` (its capacity kept, so a growing entry text is
// not reallocated for every result).
void NumberToText(std::string& text, Extended value, DecimalSeparator separator);

}  // namespace calculator
