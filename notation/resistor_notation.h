#pragma once

#include <string>
#include <string_view>

#include "notation/number_text.h"

namespace notation {

// Writes a resistance in schematic notation, the prefix letter standing where
// the decimal separator would: the "M" form from 1 000 000 Ω (rounded to whole
// ohms, up to six fraction digits), the "K" form from 1000 Ω (whole ohms, up to
// three), otherwise the "R" form (milliohms, up to three). The form is chosen
// before rounding, halves go to the even neighbour, fraction digits keep their
// inner zeros and lose their trailing ones. Values of any magnitude are written
// exactly: the integer part simply grows (2147483648 Ω gives "2147M483648").
// Negative values take the "R" form with their sign and fraction; a value that
// rounds to zero has no sign. Never throws; infinity and NaN, which no caller
// passes, give "INF", "-INF" and "NAN".
//   ResistanceToText(4700) == "4K7"        ResistanceToText(0.047) == "0R047"
//   ResistanceToText(2500.5) == "2K5"      ResistanceToText(999.9996) == "1000R"
//   ResistanceToText(1000500) == "1M0005"  ResistanceToText(-4.7) == "-4R7"
std::string ResistanceToText(double ohms);

// Reads a resistance typed in schematic notation: strips characters up to the
// blank (code 32) from both ends, upper-cases a to z, then turns the first "M"
// (factor 1 000 000), then the first "K" (factor 1000, overriding), then the
// first "R" into the decimal separator, and reads the result as a number times
// the factor, rounded to double. Lower-case "m" is mega.
// Throws ConversionError carrying the prepared text when it is no number, and
// OverflowError when the value lies beyond the double range.
//   TextToResistance(" 4k7 ", ',') == 4700    TextToResistance("R47", ',') == 0.47
//   TextToResistance("1K5E1", ',') == 15000   TextToResistance("K", ',') == 0
//   TextToResistance("1M5K", ',') throws "'1,5,' ist kein gültiger Gleitkommawert"
double TextToResistance(std::string_view text, DecimalSeparator separator);

}  // namespace notation
