/*
 * Runs the command line. Run refuses a command line with neither -e nor "-", then passes every
 * expression, in the order the options were given, to one Calculation. Calculation builds the form
 * once, keeps its state from just after FormCreate, and puts that state back before each
 * expression. It then types the expression with TypeExpression and prints the display. An
 * expression fails when the display shows ERROR or the model reports error box texts, and any
 * failure makes the exit status kExitNotComputed.
 */
#include "calculator/command_line.h"

#include <istream>
#include <ostream>
#include <string>

#include "calculator/engineering_text.h"
#include "calculator/special_keys.h"
#include "calculator/typed_keys.h"
#include "notation/utf8.h"

namespace calculator {

namespace {

using formmodel::Option;
using formmodel::OptionSpec;

constexpr OptionSpec kExpressionOption{"--rechne", "-e", "AUSDRUCK",
                                       "berechnet den Ausdruck (mehrmals möglich)"};
constexpr OptionSpec kStandardInputOption{
    "-", {}, {}, "berechnet jede Zeile der Standardeingabe als einen Ausdruck"};
constexpr OptionSpec kTechnicalOption{
    "--technisch", {}, {}, "gibt den Wert mit Vorsatzzeichen aus (4,7k statt 4700)"};

// The options the command line accepts, handed to formmodel through kProgram.options.
constexpr OptionSpec kOptions[] = {
    kExpressionOption,         kStandardInputOption,    kTechnicalOption,
    formmodel::kPointOption,   formmodel::kCommaOption, formmodel::kHelpOption,
    formmodel::kVersionOption,
};

constexpr formmodel::CommandLineProgram kProgram{
    .name = "wemblor",
    .synopsis = "-e AUSDRUCK... | - [OPTION]...",
    .description =
        "Tippt jeden Ausdruck wie auf der Tastatur in den Rechner des Fensters, dann Enter,\n"
        "und gibt aus, was die Anzeige dann zeigt, eine Zeile je Ausdruck. Jeder Ausdruck\n"
        "beginnt in einem frisch gestarteten Rechner. Die Tasten sind die des Fensters:\n"
        "4k7, 1R5, 100n, 2,2u, 1e-5, + - * / % ^, | für parallele Widerstände, Klammern\n"
        "und die Funktionstasten der Tastenübersicht (? im Fenster).",
    .options = kOptions,
    .epilogue =
        "Beispiele:\n"
        "  wemblor -e '4k7|10k'\n"
        "  wemblor --punkt -e '2*(3+4)' -e '1/(2*#*50*100n)'\n"
        "  printf '1k|1k\\n2^10\\n' | wemblor -",
};

// No clipboard (no key of an expression reaches it) and no window to close.
class CommandLinePlatform final : public CalculatorPlatform {
 public:
  // No key of an expression reaches the clipboard, so the clipboard reads as empty and writes to
  // it are dropped.
  bool ClipboardHasText() override { return false; }
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(std::string_view /*text*/) override {}
  void RequestClose() override {}
};

// The expressions in the order given; "-" stands for all lines of `in`.
class Calculation {
 public:
  // form_ is built with platform_, and started_ is taken from form_, so the three must stay
  // declared in that order.
  Calculation(notation::DecimalSeparator separator, const formmodel::Streams& io, bool technical)
      : form_(separator, platform_),
        started_(Started(form_)),
        io_(io),
        separator_(separator),
        technical_(technical) {}

  // Computes one expression on a fresh calculator and prints its display;
  // false when it gave no result.
  bool Compute(std::string_view expression) {
    // The form as started, from the copies of its state: a file of many
    // lines builds no form for each.
    form_.Model().SetState(started_.model);
    form_.SetState(started_.form);
    TypeExpression(form_, expression);
    const std::string& display = form_.Calculator().DisplayText();
    // With --technisch, TechnicalDisplay prints "4k7" as "4,7k" but keeps "ERROR" as it is, so the
    // ERROR case below still matches what was printed.
    io_.out << (technical_ ? TechnicalDisplay(display, separator_) : display) << '\n';
    bool computed = !form_.Calculator().ErrorShown();
    if (!computed) {
      io_.err << kProgram.name << ": '" << expression << "' ergibt " << display << '\n';
    }
    // Each error box text of this expression counts as a failure even when the display holds a
    // number.
    for (const std::string& text : form_.Model().TakeErrorBoxTexts()) {
      io_.err << kProgram.name << ": '" << expression << "': " << text << '\n';
      computed = false;
    }
    return computed;
  }

 private:
  // The state of the form as the window starts it.
  struct StartState {
    formmodel::FormModel::State model;
    CalculatorForm::State form;
  };
  // Runs FormCreate through the model as the window would, then keeps the model state and the form
  // state that Compute restores before each expression.
  static StartState Started(CalculatorForm& form) {
    form.Model().Run([&form] { form.FormCreate(); });
    return {form.Model().CurrentState(), form.CurrentState()};
  }

  CommandLinePlatform platform_;
  CalculatorForm form_;
  StartState started_;
  const formmodel::Streams& io_;
  notation::DecimalSeparator separator_;
  bool technical_;
};

int Run(std::span<const Option> options, const formmodel::Streams& io,
        notation::DecimalSeparator locale_separator) {
  bool any = false;
  for (const Option& option : options) {
    // Only -e and "-" supply expressions; --technisch, the separator options, help and version
    // alone leave nothing to compute.
    any = any || option.name == kExpressionOption.name || option.name == kStandardInputOption.name;
  }
  if (!any) throw formmodel::UsageError("kein Ausdruck: -e AUSDRUCK oder - für die Eingabe");
  Calculation calculation(formmodel::ChosenSeparator(options, locale_separator), io,
                          formmodel::Given(options, kTechnicalOption.name));
  bool computed = true;
  for (const Option& option : options) {
    if (option.name == kExpressionOption.name) {
      // Compute comes before && so it runs for every expression; with the operands swapped, every
      // expression after the first failure would be skipped.
      computed = calculation.Compute(option.value) && computed;
    } else if (option.name == kStandardInputOption.name) {
      std::string line;
      // Every line of input is one expression, including an empty line, which types only Enter and
      // prints the started display.
      while (std::getline(io.in, line)) {
        // A CRLF line would otherwise type '\r', code 13, which the calculator handles as Enter in
        // the middle of the expression.
        if (line.ends_with('\r')) line.pop_back();
        computed = calculation.Compute(line) && computed;
      }
    }
  }
  return computed ? formmodel::kExitSuccess : formmodel::kExitNotComputed;
}

}  // namespace

void TypeExpression(CalculatorForm& form, std::string_view expression) {
  CalculatorModel& model = form.Model();
  // Each character goes down as its virtual key first, so special-key handling such as the power
  // key sees it, then is typed as a character.
  const auto key = [&model](std::uint16_t down, char32_t typed) {
    formmodel::KeyDown key_down{.key = down};
    model.FormKeyDown(key_down);
    model.FormKeyPress(typed);
  };
  std::size_t at = 0;
  while (at < expression.size()) {
    // NextCodePoint moves `at` past one UTF-8 code point, so "°" counts as one key and the loop
    // ends.
    const char32_t ch = notation::NextCodePoint(expression, at);
    // The ^ key types '^', shifted '°': in a terminal as in the window.
    key(ch == U'^' || ch == U'\u00B0' ? kVkPower : VirtualKeyOfCharacter(ch), ch);
  }
  // Enter finishes the expression, as in the window, so pending operators are reduced before the
  // display is read.
  key(0, kEnter);
}

int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator) {
  return formmodel::RunCommandLine(kProgram, arguments, io, [&](std::span<const Option> options) {
    return Run(options, io, locale_separator);
  });
}

std::string TechnicalDisplay(std::string_view display_text, notation::DecimalSeparator separator) {
  // EngineeringText returns the empty text for ERROR and for a display that reads as no value.
  std::string technical = EngineeringText(display_text, separator);
  // ERROR, and a display that reads as no value, as they stand.
  if (technical.empty()) return std::string(display_text);
  return technical;
}

}  // namespace calculator
