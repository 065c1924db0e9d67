#pragma once

// The calculator's value in the notation engineers type: a mantissa from 1 to
// below 1000 and the suffix letter that the calculator reads (250n for
// 2,5e-7). The window shows it under the display; Strg+Umschalt+C copies it.

#include <optional>
#include <string>
#include <string_view>

#include "notation/checked_math.h"
#include "notation/number_text.h"

namespace calculator {

// The suffix letters that scale by a power of ten a multiple of three, as
// the engineering text writes them.
struct EngineeringPrefix {
  char letter;
  int exponent;
};

inline constexpr EngineeringPrefix kEngineeringPrefixes[] = {
    {'p', -12}, {'n', -9}, {'u', -6}, {'m', -3}, {'k', 3}, {'M', 6}, {'G', 9}, {'T', 12},
};

// The value that a display text reads as (TextToNumber), in engineering
// notation: its 16 significant digits as NumberToText writes them (rounded,
// trailing zeros cut), as a mantissa with 1 <= |m| < 1000 and the decimal
// separator, then the letter p n u m k M G T of its power of ten; no letter
// for 1 <= |x| < 1000 and for 0. Below 1p and from 1000T on, the mantissa is
// followed by "e" and an exponent that is a multiple of three. A mantissa
// that rounds up to 1000 moves to the next letter. The empty text for a text
// that reads as no value: "ERROR" and every text TextToNumber refuses (also
// for a scaling beyond the range), and the empty text, which the calculator
// holds as no entry. A text that is no number at all reads as 0 in the
// calculator ("abc", "1,2,3") and is written "0". Never throws.
//   EngineeringText("2,5e-7", ',') == "250n"
//   EngineeringText("3197,278911564626", ',') == "3,197278911564626k"
//   EngineeringText("4k7", ',') == "4,7k"      EngineeringText("1e6", ',') == "1M"
//   EngineeringText("-0,012", ',') == "-12m"   EngineeringText("42", ',') == "42"
//   EngineeringText("1e-13", ',') == "100e-15" EngineeringText("1,5e15", ',') == "1,5e15"
//   EngineeringText("999,99999999999999n", ',') == "1u"
//   EngineeringText("2.5e-7", '.') == "250n"   EngineeringText("ERROR", ',') == ""
//
// Reading the text back: TextToNumber of the engineering text and of the
// display's text agree in the 16 digits the calculator shows (NumberToText
// writes both alike). For a display of at most 16 significant digits, as
// every result is, they lie at most two units in the last place of the
// extended value apart, and they are the very same value where neither text
// has a suffix letter (from 1 to below 1000, below 1p and from 1000T on:
// "250e-15" reads as "2,5e-13" does) and wherever TextToNumber's one
// multiplication by the letter's factor lands on the display's value: for
// about three in four results. 250n reads one unit below 2,5e-7: 250 times the
// factor of n (10^-9 rounded) is not the value nearest to 2,5e-7, and no
// text with a letter and the digits 25 reads as that one. A typed entry of
// more digits is rounded to 16, as a result of it would be.
std::string EngineeringText(std::string_view display_text, notation::DecimalSeparator separator);

// The same, written into `text` (its old content replaced, its capacity
// kept), for the calculator, which writes it with the display after every
// key. `value`, where given, is TextToNumber(display_text), read already
// (finite): a long entry is not read a second time.
//   WriteEngineeringText(text, "4k7", 4700, ',') makes text "4,7k"
void WriteEngineeringText(std::string& text, std::string_view display_text,
                          std::optional<notation::Extended> value,
                          notation::DecimalSeparator separator);

// An engineering text as a listener grasps it fastest: the letter as the word
// every tool says for it (formmodel::PrefixSpoken), an exponent as "mal 10
// hoch"; the empty text stays empty. `separator` is the one the text was
// written with.
//   SpokenEngineeringText("250n", ',') == "250 Nano"
//   SpokenEngineeringText("-3,3k", ',') == "-3,3 Kilo"
//   SpokenEngineeringText("100e-15", ',') == "100 mal 10 hoch -15"
//   SpokenEngineeringText("42", ',') == "42"
std::string SpokenEngineeringText(std::string_view engineering_text,
                                  notation::DecimalSeparator separator);

}  // namespace calculator
