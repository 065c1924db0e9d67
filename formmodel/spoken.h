#pragma once

// What a screen reader says for the texts a window shows. A result label
// shows a symbol or its caption before the number ("I=1,666667mA",
// "Abweichung: 0,00%") and the failure mark "-?-" where no result follows from
// the fields; a listener hears the label's name instead of the symbol and
// "keine Lösung" instead of the mark.

#include <string>
#include <string_view>

#include "notation/engineering_units.h"

namespace formmodel {

// What is said for the failure mark (notation::kFailureMark).
inline constexpr std::string_view kNoSolutionSpoken = "keine Lösung";

// The value a result label's text shows: the text without a leading symbol or
// caption, a word of letters followed by '=' or ": ".
//   "I=1,666667mA" -> "1,666667mA"    "Abweichung: 0,00%" -> "0,00%"
//   "I=-?-" -> "-?-"                  "(2,00%)" -> "(2,00%)"   "=5" -> "=5"
std::string_view ShownValue(std::string_view shown);

// The spoken value of a result label's text: "keine Lösung" for a text with
// the failure mark; otherwise its ShownValue.
//   "I=1,666667mA" -> "1,666667mA"    "I=-?-" -> "keine Lösung"
std::string SpokenValue(std::string_view shown);

// A named result as it is read: "<name> <spoken value>", the name alone
// while it shows nothing; the text alone without a name.
//   ("Strom", "I=1,666667mA") -> "Strom 1,666667mA"
//   ("", "Gegeben") -> "Gegeben"
std::string SpokenResult(std::string_view name, std::string_view shown);

}  // namespace formmodel
