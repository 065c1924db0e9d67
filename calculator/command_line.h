#pragma once

// wemblor at the command line: each expression typed as keys into the same
// core form (CalculatorForm) that the window runs, then Enter, and the
// display printed.

#include <span>
#include <string>
#include <string_view>

#include "calculator/calculator_form.h"
#include "formmodel/command_line.h"
#include "notation/number_text.h"

namespace calculator {

// Types `expression` (UTF-8) into the form as the window's keys, then Enter:
// for each character its key goes down (FormKeyDown with
// VirtualKeyOfCharacter; '^' and '°', which a terminal types for the ^ key,
// as the power key), then it types the character (FormKeyPress). Errors go
// into the model's error box texts.
//   "4k7|10k" on a started form: the display shows "3197,278911564626"
//   "2^10": "1024"
void TypeExpression(CalculatorForm& form, std::string_view expression);

// The display in the engineering form for --technisch: the value with an SI
// prefix letter (EngineeringText); the display itself for ERROR and for a
// display that reads as no value.
//   "3197,278911564626" -> "3,197278911564626k"   "ERROR" -> "ERROR"
std::string TechnicalDisplay(std::string_view display_text, notation::DecimalSeparator separator);

// Runs wemblor's command line (`arguments` without the program's name): each
// expression of -e (--rechne), and each line of standard input for "-", in
// the order given, on a calculator as the window starts it (memory empty),
// typed with TypeExpression; prints the display, one line each. An
// expression that ends in ERROR or raises an error box prints the display and
// names the expression and the box's text on the error stream; the exit
// status is then 1. No expression at all is a refused command line (2).
//   {"-e", "4k7|10k"} with ',' prints "3197,278911564626", exit status 0
//   {"-e", "1/0"} prints "ERROR", exit status 1
int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator);

}  // namespace calculator
