/*
 * Turns doruvovovavorar's options into the events the window gets. RunCommandLine hands kProgram
 * to formmodel's parser. Run then builds a DividerForm and settles the mode and the value source
 * before any computing. It then creates the form, picks the series or values, types the limits,
 * clicks the mode and types the quantities. The solver's last outcome chooses how the results the
 * window shows are reported. The slices of kFields decide which fields are typed at which step.
 */
#include "divider/command_line.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "divider/divider_form.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"

namespace divider {

namespace {

using formmodel::FieldOption;
using formmodel::Option;
using formmodel::OptionSpec;
using formmodel::UsageError;

// The fields the options set: those typed before the mode is clicked, as the
// reference cases do, and the series, whose starts --help shows; then the
// four quantities, typed after the click, which the modes overwrite where
// they seek them.
constexpr FieldOption<DoruvovovavorarTable> kFields[] = {
    {{"--toleranz", {}, "PROZENT", "Toleranz der Widerstände in %"}, controls::kEditToleranz},
    {{"--imax", {}, "MA", "größter Strom der Suche in mA"}, controls::kEditStromMax},
    {{"--imin", {}, "MA", "kleinster Strom der Suche in mA"}, controls::kEditStromMin},
    {formmodel::kSeriesOption, controls::kRadioGroupE},
    {{"--u1", {}, "VOLT", "Eingangsspannung U1 in V"}, controls::kEditU1},
    {{"--u2", {}, "VOLT", "Ausgangsspannung U2 in V"}, controls::kEditU2},
    {{"--r1", {}, "WIDERSTAND", "unterer Widerstand R1, wie 4K7 oder 220R"}, controls::kEditR1},
    {{"--r2", {}, "WIDERSTAND", "oberer Widerstand R2"}, controls::kEditR2},
};
// kLimits, kSeries and kQuantities are fixed positional slices of kFields, so reordering kFields
// changes what each step of Run types. kQuantityNames must follow kQuantities' order, which the
// static_assert checks only by count.
constexpr std::span<const FieldOption<DoruvovovavorarTable>> kLimits = std::span(kFields).first(3);
constexpr const FieldOption<DoruvovovavorarTable>& kSeries = kFields[3];
constexpr std::span<const FieldOption<DoruvovovavorarTable>> kQuantities =
    std::span(kFields).subspan(4);
// The quantities as the modes' radio buttons name them ("U1, U2").
constexpr std::string_view kQuantityNames[] = {"U1", "U2", "R1", "R2"};
static_assert(std::size(kQuantityNames) == kQuantities.size());

constexpr OptionSpec kModeOption{
    "--modus", {}, "N", "Modus 1 bis 5 wie im Fenster, sonst aus den gegebenen Größen"};

// Limits are listed here as --imax, --imin, --toleranz. Run types them from kLimits, not from this
// list, so this order affects only the options handed to kProgram.
constexpr OptionSpec kOptions[] = {
    kQuantities[0].option,
    kQuantities[1].option,
    kQuantities[2].option,
    kQuantities[3].option,
    kModeOption,
    kLimits[1].WithStart(),
    kLimits[2].WithStart(),
    kLimits[0].WithStart(),
    kSeries.WithStart(),
    formmodel::kValuesOption,
    formmodel::kJsonOption,
    formmodel::kPointOption,
    formmodel::kCommaOption,
    formmodel::kHelpOption,
    formmodel::kVersionOption,
};

constexpr formmodel::CommandLineProgram kProgram{
    .name = "doruvovovavorar",
    .synopsis = "[OPTION]...",
    .description =
        "Berechnet einen Spannungsteiler aus zwei Normwiderständen wie das Fenster und gibt\n"
        "die Ergebnisse aus, die es zeigt. Gegeben sind wie in den Modi des Fensters U1, R1, R2\n"
        "(1), U1, U2 (2: das beste Paar im Strombereich), U1, U2, R1 (3), U1, U2, R2 (4) oder\n"
        "U2, R1, R2 (5); nicht gegebene Felder behalten die Texte des Fensters.",
    .options = kOptions,
    .epilogue =
        "Beispiele:\n"
        "  doruvovovavorar --u1 5 --u2 2,5 --reihe E96\n"
        "  doruvovovavorar --u1 12 --u2 3,3 --werte lager.txt --json",
};

constexpr std::string_view kNoPairMessage =
    "keine Lösung: kein Widerstandspaar mit einem Strom von Imin bis Imax";

// The quantities a mode's radio button lists as given, sorted: "U1, U2".
std::vector<std::string_view> GivenIn(const DividerModel& model, int mode) {
  // Indexing by mode - 1 needs a mode from 1 to the number of radio buttons; both callers check or
  // loop within that range.
  const std::string_view text =
      model.Text(controls::kRadioButtons[static_cast<std::size_t>(mode - 1)]);
  std::vector<std::string_view> given;
  std::size_t start = 0;
  // Splits on ", ". For "U1, U2" the first find gives 2 and "U1" is pushed, with start becoming 4.
  // No separator follows, so "U2" (4 to 6) is pushed, start becomes 8 and the loop ends. An empty
  // text still pushes one empty entry.
  while (start <= text.size()) {
    std::size_t end = text.find(", ", start);
    if (end == std::string_view::npos) end = text.size();
    given.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // Sorted so ChosenMode can binary_search it and compare it with == against its own sorted list
  // of given names.
  std::sort(given.begin(), given.end());
  return given;
}

// The mode to click: --modus, or the mode that takes exactly the quantities
// given, or the checked one when none is given.
int ChosenMode(const DividerForm& form, std::span<const Option> options) {
  const DividerModel& model = form.Model();
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    if (formmodel::Given(options, kQuantities[i].option.name)) given.push_back(kQuantityNames[i]);
  }
  std::sort(given.begin(), given.end());
  const int modes = static_cast<int>(controls::kRadioButtons.size());
  const auto mode_text = [&model](int mode) {
    return model.Text(controls::kRadioButtons[static_cast<std::size_t>(mode - 1)]);
  };
  if (const std::optional<std::string_view> text =
          formmodel::LastValue(options, kModeOption.name)) {
    // Only a single digit counts. "3" gives 3, while "12" or an empty value gives 0, and any
    // single non-digit falls outside 0 to 9; all of these fail the range check.
    const int mode = text->size() == 1 ? (*text)[0] - '0' : 0;
    if (mode < 1 || mode > modes) {
      throw UsageError("'" + std::string(*text) + "' ist kein Modus (1 bis " +
                       std::to_string(modes) + ")");
    }
    // --modus may be given fewer quantities than the mode takes, since the rest keep the window's
    // texts, but none the mode seeks. With --modus 3 (U1, U2, R1), --u1 and --u2 pass while --r2
    // is refused.
    const std::vector<std::string_view> takes = GivenIn(model, mode);
    for (const std::string_view quantity : given) {
      if (!std::binary_search(takes.begin(), takes.end(), quantity)) {
        throw UsageError("Modus " + std::to_string(mode) + " sucht " + std::string(quantity) +
                         "; gegeben sind " + mode_text(mode));
      }
    }
    return mode;
  }
  // With no quantity given, the mode already selected in the solver is kept rather than matched.
  if (given.empty()) return form.Solver().SelectedMode();
  std::string modes_text;
  // The first mode whose sorted list equals the given one wins. --u1 and --u2 give {U1, U2}, which
  // matches mode 2 but not mode 3's {R1, U1, U2}. modes_text grows with every mode tried, so the
  // error lists all of them.
  for (int mode = 1; mode <= modes; ++mode) {
    if (GivenIn(model, mode) == given) return mode;
    modes_text += "\n  " + std::to_string(mode) + ": " + mode_text(mode);
  }
  throw UsageError("kein Modus nimmt genau diese Größen; gegeben sind in Modus" + modes_text +
                   "\n--modus wählt einen Modus; nicht gegebene Felder behalten ihre Texte");
}

int Run(std::span<const Option> options, const formmodel::Streams& io,
        notation::DecimalSeparator locale_separator) {
  DividerForm form(formmodel::ChosenSeparator(options, locale_separator));
  DividerModel& model = form.Model();
  // Every refusal before any computing.
  const int mode = ChosenMode(form, options);
  const formmodel::ValueChoice choice =
      formmodel::ChosenValues(model, controls::kRadioGroupE, options, io.in);

  model.Run([&form] { form.FormCreate(); });
  if (choice.series_index >= 0) model.ChooseItem(controls::kRadioGroupE, choice.series_index);
  if (choice.values) model.Run([&form, &choice] { form.Solver().UseValues(*choice.values); });
  // Limits are typed first and the mode clicked next, so the click's recalculation already uses
  // them. Quantities come after the click, so no recalculation in the earlier mode, which writes
  // the fields it seeks, can overwrite a typed value.
  formmodel::TypeFields(model, kLimits, options);
  model.Click(controls::kRadioButtons[static_cast<std::size_t>(mode - 1)]);
  formmodel::TypeFields(model, kQuantities, options);

  // Only kSolved reaches the final return with no message; the other two outcomes return their own
  // report.
  switch (form.Solver().LastOutcome()) {
    case DividerSolver::Outcome::kSolved:
      break;
    case DividerSolver::Outcome::kNoPair:
      // The window keeps the results of an earlier pair, which belong to no
      // input given here.
      return formmodel::ReportResults(io, kProgram.name, model, kCommandLineResults, options,
                                      formmodel::ResultState::kStale, kNoPairMessage);
    // A failed calculation still reports the current results, with the failure text as its
    // message.
    case DividerSolver::Outcome::kFailed:
      return formmodel::ReportResults(io, kProgram.name, model, kCommandLineResults, options,
                                      formmodel::ResultState::kCurrent, notation::kFailureSpoken);
  }
  return formmodel::ReportResults(io, kProgram.name, model, kCommandLineResults, options,
                                  formmodel::ResultState::kCurrent, std::nullopt);
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator) {
  return formmodel::RunCommandLine(kProgram, arguments, io, [&](std::span<const Option> options) {
    return Run(options, io, locale_separator);
  });
}

}  // namespace divider
