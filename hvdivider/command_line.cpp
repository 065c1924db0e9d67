/*
 * Turns veraridi's command line into the events the window's form receives, then prints the labels
 * the form ends up showing. RunCommandLine hands the arguments and kProgram to
 * formmodel::RunCommandLine, which parses them against kOptions and calls Run with the accepted
 * options. Run builds an HvDividerForm, creates it, applies a series or a values list, types the
 * given fields, and maps the form's last status to the failure text for ReportResults. kFields
 * ties each option to the control it sets.
 */
#include "hvdivider/command_line.h"

#include <optional>
#include <span>

#include "hvdivider/hv_divider_form.h"
#include "notation/engineering_units.h"

namespace hvdivider {

namespace {

using formmodel::FieldOption;
using formmodel::Option;
using formmodel::OptionSpec;

// The fields the options set, typed in the order of the reference cases: the
// number fields, then the load; and the series.
constexpr FieldOption<VeraridiTable> kFields[] = {
    {{"--u1", {}, "VOLT", "Eingangsspannung U1 in V"}, controls::kEditU1},
    {{"--u2", {}, "VOLT", "gewünschte Ausgangsspannung U2 in V"}, controls::kEditU2},
    {{"--umax", {}, "VOLT", "höchste Spannung je Kettenwiderstand in V"}, controls::kEditUmax},
    {{"--pmax", {}, "MW", "höchste Leistung je Kettenwiderstand in mW"}, controls::kEditPmax},
    {{"--rl", {}, "WIDERSTAND", "Lastwiderstand RL, wie 4K7 oder 220R"}, controls::kEditRlast},
    {formmodel::kSeriesOption, controls::kRadioGroupE},
};
// Only the first five entries, the number fields and the load, are typed as text; the series entry
// is applied through ChosenValues and ChooseItem in Run instead.
constexpr std::span<const FieldOption<VeraridiTable>> kTypedFields = std::span(kFields).first(5);

// The six field options come first, followed by the shared options for values, JSON output,
// separator choice, help and version.
constexpr OptionSpec kOptions[] = {
    kFields[0].WithStart(),   kFields[1].WithStart(), kFields[2].WithStart(),
    kFields[3].WithStart(),   kFields[4].WithStart(), kFields[5].WithStart(),
    formmodel::kValuesOption, formmodel::kJsonOption, formmodel::kPointOption,
    formmodel::kCommaOption,  formmodel::kHelpOption, formmodel::kVersionOption,
};

constexpr formmodel::CommandLineProgram kProgram{
    .name = "veraridi",
    .synopsis = "[OPTION]...",
    .description =
        "Berechnet einen Hochspannungsteiler wie das Fenster: eine Kette gleicher\n"
        "Normwiderstände unter einer Spannungs- und Leistungsgrenze über einem mit RL\n"
        "belasteten unteren Widerstand, und gibt die Ergebnisse aus, die es zeigt. Nicht\n"
        "gegebene Felder behalten die Texte des Fensters; die Zahlen werden gelesen, wie\n"
        "sie im Fenster getippt wären (mit dem Dezimaltrennzeichen, siehe --punkt).",
    .options = kOptions,
    .epilogue =
        "Beispiele:\n"
        "  veraridi --u1 10000 --u2 10 --umax 200 --pmax 250 --rl 1M\n"
        "  veraridi --u1 1000 --u2 2 --werte lager.txt --json",
};

// A field the window reads no number from: the number typed with the other
// separator, most likely.
constexpr std::string_view kUnreadableMessage =
    "keine Lösung: ein Feld ist keine Zahl (Dezimaltrennzeichen: --punkt, --komma)";

int Run(std::span<const Option> options, const formmodel::Streams& io,
        notation::DecimalSeparator locale_separator) {
  // The separator comes from the options or falls back to locale_separator, and the form reads
  // every field text with it, as the window would.
  HvDividerForm form(formmodel::ChosenSeparator(options, locale_separator));
  HvDividerModel& model = form.Model();
  // The choice is settled before anything runs on the form: series_index is negative when no
  // series was chosen, and values is empty when no list was given.
  const formmodel::ValueChoice choice =
      formmodel::ChosenValues(model, controls::kRadioGroupE, options, io.in);

  // FormCreate must come first, because it builds the E12 table and sets the load and limit, which
  // the choices and typed fields below then replace.
  model.Run([&form] { form.FormCreate(); });
  if (choice.series_index >= 0) model.ChooseItem(controls::kRadioGroupE, choice.series_index);
  // The values list comes after the series, so the typed fields are solved against the list when
  // one is given.
  if (choice.values) model.Run([&form, &choice] { form.UseValues(*choice.values); });
  // Each typed field recalculates the form, so the status read below is that of the last
  // recalculation, made with every given field in place.
  formmodel::TypeFields(model, kTypedFields, options);

  std::optional<std::string_view> failure;
  // An unreadable field gets a hint about the decimal separator; NoCandidate and Failed share the
  // failure text the window speaks.
  switch (form.LastStatus()) {
    case HvRecalculation::Solved:
      break;
    case HvRecalculation::Unreadable:
      failure = kUnreadableMessage;
      break;
    case HvRecalculation::NoCandidate:
    case HvRecalculation::Failed:
      failure = notation::kFailureSpoken;
      break;
  }
  return formmodel::ReportResults(io, kProgram.name, model, kCommandLineResults, options,
                                  formmodel::ResultState::kCurrent, failure);
}

}  // namespace

// Parsing and refusing a command line happen in formmodel::RunCommandLine, so Run only ever sees
// options that were accepted.
int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator) {
  return formmodel::RunCommandLine(kProgram, arguments, io, [&](std::span<const Option> options) {
    return Run(options, io, locale_separator);
  });
}

}  // namespace hvdivider
