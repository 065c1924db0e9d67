#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notation/number_text.h"

namespace notation {

// Engineering display of electrical values: the number with a unit prefix,
// chosen by a fixed cascade and then written by RealToText. A value above 1000
// takes the kilo prefix "K" once (power: above 1 000 000 "M", else above 1000
// "K"); then, while the value is below 1 and smaller prefixes remain, it is
// multiplied by 1000, each step rounded to double. Rounding to the shown digits
// comes only afterwards, so 999.99996 V is "1000V". Zero and negative values end
// in the smallest prefix. The micro prefix is "µ" (U+00B5, UTF-8). Never throw;
// a negative value whose steps leave the double range keeps its extended value.

// "I=" and the current in A, KA, mA, µA or nA, general style with 7 digits.
//   CurrentToText(1.0 / 600, ',') == "I=1,666667mA"
//   CurrentToText(1000.5, ',') == "I=1,0005KA"     CurrentToText(1e-15, ',') == "I=1E-6nA"
std::string CurrentToText(double amperes, DecimalSeparator separator);

// The voltage in V, KV, mV, µV or nV, general style with 7 digits.
//   VoltageToText(0.0025, ',') == "2,5mV"     VoltageToText(-2, ',') == "-2E9nV"
std::string VoltageToText(double volts, DecimalSeparator separator);

// The power in W, MW, KW, mW, µW, nW, pW or fW, general style with 4 digits.
//   PowerToText(0.1464708, ',') == "146,5mW"  PowerToText(1e6, ',') == "1000KW"
std::string PowerToText(double watts, DecimalSeparator separator);

// Reads back what VoltageToText, PowerToText and CurrentToText (without its
// "I=") write: the number times the factor of its unit's prefix, in V, W or
// A, rounded to double. nullopt for another text (no such unit, no number
// before it, a value beyond the double range).
//   EngineeringTextValue("146,5mW", ',') == 0.1465
//   EngineeringTextValue("1,0005KA", ',') == 1000.5
//   EngineeringTextValue("2,5", ',') == nullopt
std::optional<double> EngineeringTextValue(std::string_view text, DecimalSeparator separator);

// What a divider tool shows in place of a result it could not compute, and
// what a listener hears for it.
inline constexpr std::string_view kFailureMark = "-?-";
inline constexpr std::string_view kFailureSpoken = "keine L\u00F6sung";

// The current label's failure text: "I=" and the failure mark, "I=-?-".
std::string CurrentFailureText();

// The deviation of a reached voltage from the wanted one, in percent, fixed
// style with 7 digits and 2 decimals.
//   DeviationToText(1.3513513, ',') == "Abweichung: 1,35%"
//   DeviationToText(12094.9686, ',') == "Abweichung: 12094,97%"
std::string DeviationToText(double percent, DecimalSeparator separator);

}  // namespace notation
