#pragma once

// What a screen reader says for the texts a window shows. A result label
// shows a symbol or its caption before the number ("I=1,666667mA",
// "Abweichung: 0,00%") and a failure mark ("-?-", the calculator's "ERROR")
// where no result follows from the inputs; a listener hears the label's name
// instead of the symbol and a word instead of the mark ("keine Lösung",
// "Fehler"). Which mark and which word is the design's (FormDesign::failure).

#include <span>
#include <string>
#include <string_view>

#include "formmodel/design.h"

namespace formmodel {

// The value a result label's text shows: the text without a leading symbol
// or caption, a word of letters followed by '=' or ": "; a failure mark stays.
//   "I=1,666667mA" -> "1,666667mA"    "Abweichung: 0,00%" -> "0,00%"
//   "I=-?-" -> "-?-"                  "(2,00%)" -> "(2,00%)"   "=5" -> "=5"
std::string_view ShownValue(std::string_view shown);

// The spoken value of a result label's text: its ShownValue, each failure
// mark in it said as its word.
//   failure {"-?-", "keine Lösung"}:
//   "I=1,666667mA" -> "1,666667mA"    "Abweichung: 0,00%" -> "0,00%"
//   "I=-?-" -> "keine Lösung"         "(2,00%)" -> "(2,00%)"   "=5" -> "=5"
//   failure {"ERROR", "Fehler"}: "F4: ERROR" -> "F4: Fehler"
std::string SpokenValue(std::string_view shown, FailureText failure);

// A named result as it is read: "<name> <spoken value>", the name alone
// while it shows nothing; without a name, the text with its failure marks
// said as their word.
//   ("Strom", "I=1,666667mA") -> "Strom 1,666667mA"
//   ("", "Gegeben") -> "Gegeben"    ("", "F4: ERROR") -> "F4: Fehler"
std::string SpokenResult(std::string_view name, std::string_view shown, FailureText failure);

// What a screen reader calls a control: its accessible name, with the unit
// of a number field.
//   {accessible_name "Pmax", unit "Milliwatt"} -> "Pmax in Milliwatt"
//   {accessible_name "Strom"} -> "Strom"
std::string FieldName(const ControlDesign& design);

// A quantity with its unit as a listener grasps it: the number, then the
// prefix and unit of the engineering display as words. A text that is no
// such quantity stays as it is.
//   "2,475V" -> "2,475 Volt"   "396,1704mV" -> "396,1704 Millivolt"
//   "1,666667mA" -> "1,666667 Milliampere"   "13,5µW" -> "13,5 Mikrowatt"
std::string SpokenQuantity(std::string_view shown);

// The word a listener hears for a unit prefix as the tools write it; "" for
// a text that is none.
//   "m" -> "Milli"   "\u00B5" and "u" -> "Mikro"   "K" and "k" -> "Kilo"   "x" -> ""
std::string_view PrefixSpoken(std::string_view prefix);

// One thing a listener is told of after an action, as FormModel's
// announcements compare it.
struct Heard {
  enum class Kind : unsigned char {
    kField,    // an edit the program wrote: said first, what the user acted on
    kResult,   // a result label
    kSummary,  // what no single control shows (a range): said last
  };
  Kind kind = Kind::kResult;
  bool visible = false;
  // It shows the failure mark: all failures together are said once.
  bool failed = false;
  std::string spoken;
};

// What to tell a listener who last heard `said` of the things that are now
// `now` (the same things in the same order): each visible one that was
// hidden or reads otherwise, and with `every_result` every visible result
// (kResult) as well; the fields first, then the results, then the
// summaries, each in their order; the failed results once, as
// `failure_spoken`, where the first of them stands, and a failed summary in
// its own words unless a result's failure was said; joined by ", ". Empty
// when there is nothing new.
//   said {Strom 1mA, U2 1V}, now {Strom 2mA, U2 1V} -> "Strom 2mA"
//   said {Strom 1mA, U2 1V}, now {Strom -?-, U2 -?-} -> "keine Lösung"
std::string ChangesSpoken(std::span<const Heard> said, std::span<const Heard> now,
                          bool every_result, std::string_view failure_spoken);

}  // namespace formmodel
