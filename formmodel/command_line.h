#pragma once

// What the three programs share at the command line. Started without
// options, or with only Qt's own, a program opens its window; with any other
// argument it runs its core form once, as the window would for the same
// inputs, prints the results and ends. Here: telling the two apart, reading
// the options, the texts of --help and --version, the exit statuses, and the
// results of a form as "Name: Wert" lines or as one JSON object, each result
// named as a screen reader names it (its design table's accessible name).
// Nothing here needs a toolkit or a display.

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "formmodel/design.h"
#include "formmodel/form_model.h"
#include "notation/errors.h"
#include "notation/number_text.h"

namespace formmodel {

// Exit statuses of a run at the command line.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNotComputed = 1;  // an input gave no result
inline constexpr int kExitUsage = 2;        // the program refused its command line

// Where a run at the command line reads and writes.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// The version of the three programs, which --version prints: "1.5.0".
std::string_view ProjectVersion();

// Standard input, output and error.
Streams StandardStreams();

// argv[1] to argv[argc - 1].
std::vector<std::string_view> ArgumentsOf(int argc, char** argv);

// Whether the program opens its window: no argument, or only the options that
// Qt 6 itself takes from the command line, each with its value, in either
// form ("-style fusion", "--style=fusion"): the platform and its plugins
// (-platform, -platformpluginpath, -platformtheme, -plugin), the first
// window's geometry, title and icon (-qwindowgeometry, -qwindowtitle,
// -qwindowicon; under X11 also -geometry, -title, -icon), -reverse, -session
// (the desktop's session manager restarts programs with it), -style,
// -stylesheet, -widgetcount, -testability, -qmljsdebugger, and the X11
// platform's -display, -name, -visual, -nograb and -dograb.
//   {} -> true    {"-platform", "offscreen", "--reverse"} -> true
//   {"--help"} -> false    {"-reverse", "-e", "1+1"} -> false
bool OpensWindow(std::span<const std::string_view> arguments);

// --- Options -------------------------------------------------------------------

// One option of a program: "--name VALUE" and "--name=VALUE" for an option
// with a value, "--name" for a flag; a short name ("-e") takes its value as
// the next argument. The name "-" stands for a lone dash (standard input).
struct OptionSpec {
  std::string_view name;
  std::string_view short_name{};
  // What the value is, for --help ("DATEI"); empty for a flag.
  std::string_view value_name{};
  // One line of --help.
  std::string_view help{};
  // What the window's field starts with, which --help shows in brackets
  // after the help ("Eingangsspannung U1 in V (5,0)"); "" for none.
  std::string_view start{};
};

// An option as given: its spec's name and its value ("" for a flag).
struct Option {
  std::string_view name;
  std::string_view value;
};

// A command line the program refuses (exit status 2), with its German message.
class UsageError : public notation::Error {
 public:
  using Error::Error;
};

// The options in the order given. Throws UsageError for an argument that is
// no option of `specs` ("unbekannte Option '--x'"), an option without its
// value ("Option '--u1' braucht einen Wert") or a value given to a flag.
//   {"-e", "1+1", "--punkt"} -> {{"--rechne", "1+1"}, {"--punkt", ""}}
std::vector<Option> ParseOptions(std::span<const std::string_view> arguments,
                                 std::span<const OptionSpec> specs);

// The value of the last option `name`, if given.
std::optional<std::string_view> LastValue(std::span<const Option> options, std::string_view name);
bool Given(std::span<const Option> options, std::string_view name);

// The options every program has.
inline constexpr OptionSpec kHelpOption{"--help", "-h", {}, "zeigt diese Hilfe"};
inline constexpr OptionSpec kVersionOption{"--version", {}, {}, "zeigt die Version"};
inline constexpr OptionSpec kPointOption{
    "--punkt", {}, {}, "Zahlen mit Dezimalpunkt (2.5) statt wie in der Spracheinstellung"};
inline constexpr OptionSpec kCommaOption{
    "--komma", {}, {}, "Zahlen mit Dezimalkomma (2,5) statt wie in der Spracheinstellung"};
// The divider tools' options.
inline constexpr OptionSpec kSeriesOption{
    "--reihe", {}, "REIHE", "Normreihe E6, E12, E24, E48, E96 oder E192"};
inline constexpr OptionSpec kValuesOption{
    "--werte", {}, "DATEI", "nur die Werte der Datei, einer je Zeile (-: die Eingabe)"};
inline constexpr OptionSpec kJsonOption{"--json", {}, {}, "die Ergebnisse als ein JSON-Objekt"};

// The separator of the program's numbers: '.' after --punkt, ',' after
// --komma (the last of them counts), else the locale's.
notation::DecimalSeparator ChosenSeparator(std::span<const Option> options,
                                           notation::DecimalSeparator locale_separator);

namespace detail {
// The untyped forms of the functions below.
int ItemIndexNamed(const FormModel& model, ControlId radio_group, std::string_view name);
void TypeField(FormModel& model, ControlId edit, std::string_view option,
               std::span<const Option> options);
}  // namespace detail

// The index of the item `name` (in either case) of a radio group on `model`:
// a series given to --reihe is an item of the window's RadioGroupE. Throws
// UsageError for a name that no item has, naming the items:
//   "'E7' ist keine Reihe: E6, E12, E24, E48, E96 oder E192"
template <class Table>
int ItemIndexNamed(const FormModelOf<Table>& model, RadioGroup<Table> radio_group,
                   std::string_view name) {
  return detail::ItemIndexNamed(model, radio_group.Index(), name);
}

// What a control starts with in the design: a radio group its selected item,
// another control its text.
//   {.text = "5,0"} -> "5,0"   {.items = "E6\nE12\nE24", .item_index = 1} -> "E12"
constexpr std::string_view DesignValueOf(const ControlDesign& control) {
  std::string_view items = control.items;
  if (items.empty() || control.item_index < 0) return control.text;
  for (int i = 0; i < control.item_index; ++i) items.remove_prefix(items.find('\n') + 1);
  return items.substr(0, items.find('\n'));
}

// A control of the window that an option sets: an edit whose text it gives,
// or a radio group whose item it chooses.
template <class Table>
struct FieldOption {
  OptionSpec option;
  AnyControl<Table> control;

  // The option with what its control starts with (DesignValueOf), for --help.
  constexpr OptionSpec WithStart() const {
    OptionSpec spec = option;
    spec.start = DesignValueOf(Table::kControls[static_cast<std::size_t>(control.Index())]);
    return spec;
  }
};

// Types the text of each given option of `fields`, all edits, into its edit
// as the user would:
// through the edit's key filter (FormModel::FilterText), then one change
// (FormModel::UserEdit), in the order of `fields`. Throws
// notation::ContractError for a field that is no edit.
template <class Table>
void TypeFields(FormModelOf<Table>& model,
                std::type_identity_t<std::span<const FieldOption<Table>>> fields,
                std::span<const Option> options) {
  for (const FieldOption<Table>& field : fields) {
    detail::TypeField(model, field.control.Index(), field.option.name, options);
  }
}

// The values a divider tool picks from: a series of its radio group
// `series_group` (--reihe, ItemIndexNamed), or the user's own values
// (--werte: the file, or standard input for "-", read by
// notation::ReadPartsList), or neither.
struct ValueChoice {
  int series_index = -1;
  std::optional<std::vector<double>> values;
};
// Throws UsageError for both options together or an unknown series, and
// notation::Error for a list that cannot be read, named after its file:
//   "lager.txt: Zeile 3: 'ABC' ist kein gültiger Gleitkommawert"
namespace detail {
ValueChoice ChosenValues(const FormModel& model, ControlId series_group,
                         std::span<const Option> options, std::istream& in);
}  // namespace detail
template <class Table>
ValueChoice ChosenValues(const FormModelOf<Table>& model, RadioGroup<Table> series_group,
                         std::span<const Option> options, std::istream& in) {
  return detail::ChosenValues(model, series_group.Index(), options, in);
}

// A program at the command line: its name, its options, the text of --help.
struct CommandLineProgram {
  std::string_view name;
  // After "Aufruf: <name> ": "-e AUSDRUCK [OPTION]...".
  std::string_view synopsis;
  // What the program computes, before the options.
  std::string_view description;
  std::span<const OptionSpec> options;
  // Examples and notes, after the options.
  std::string_view epilogue;
};

// Runs a program's command line: --help and --version print their texts
// (exit status 0); otherwise `body` runs on the options and returns the exit
// status. A UsageError (of the parsing or of `body`) prints
// "<name>: <message>" and the hint to --help on the error stream, exit
// status 2; any other notation::Error "<name>: <message>", exit status 1.
int RunCommandLine(const CommandLineProgram& program, std::span<const std::string_view> arguments,
                   const Streams& io,
                   const std::function<int(std::span<const Option> options)>& body);

// The whole text of a file, or of `in` for "-". Throws notation::Error
// ("'lager.txt' kann nicht gelesen werden") when the file cannot be read.
std::string ReadSource(std::string_view path, std::istream& in);

// --- Results ----------------------------------------------------------------------

// The result label `control_name` of `controls`, found while compiling as
// ControlIn finds it: the command line names a result as the screen reader
// does, so a result without an accessible name does not build.
consteval FoundControl ResultIn(std::span<const ControlDesign> controls,
                                std::string_view control_name) {
  const FoundControl found = ControlIn(controls, control_name);
  // Reached only for a result without a name: no constant expression.
  if (found.Design().accessible_name.empty()) {
    throw "a result the command line prints needs an accessible name";
  }
  return found;
}

// A result label that the command line prints, and the name a screen reader
// calls it by:
//   NamedResult<VeraridiTable>(ResultIn(kVeraridiControls, "LabelStrom")).name == "Strom"
template <class Table>
struct NamedResult {
  consteval NamedResult(FoundControl found)
      : control(found), name(found.Design().accessible_name) {}

  Label<Table> control;
  std::string_view name;
};

// The value a result's text shows, in base units (V, A, W, Ω; a percentage
// as its number): the text without its symbol or caption (ShownValue), the
// blanks and brackets around it, read as a voltage, current or power
// (notation::EngineeringTextValue), a percentage, or a resistance (the
// resistor notation up to a bracket). nullopt for any other text, the
// failure mark among them.
//   "I=113,6364µA" -> 0.0001136364   "Abweichung: -1,35%" -> -1.35   " (2,00%)" -> 2
//   "22K" -> 22000   "68K(10 Stück)" -> 68000   "-?-" -> nullopt
std::optional<double> ResultValue(std::string_view shown, notation::DecimalSeparator separator);

enum class ResultFormat { kLines, kJson };

// Whether the results on the form belong to the inputs. kStale: they are left
// from an earlier computation (the divider's search found no pair), so each
// is printed as failed.
enum class ResultState { kCurrent, kStale };

// Writes the results that the window shows (visible, in visible parents), in
// the order of `results`, each with the texts of the labels read with it
// (ControlDesign::read_with) after a blank, as a screen reader reads them:
//  - kLines: one line "<name>: <value>" each, the value as ResultValue reads
//    it, the text without its symbol or caption and the blanks and brackets
//    around it: "Strom: 113,6364µA", "Delta: 50mV (2,00%)";
//  - kJson: one object, each result a member named by its name with its text
//    as shown (with the texts read with it) and the ResultValue of its own
//    text written with a full stop, null where it failed:
//    {"Strom": {"Text": "I=113,6364µA", "Wert": 0.0001136364}},
//    {"Delta": {"Text": "50mV (2,00%)", "Wert": 0.05}}.
// kStale writes the failure mark of the model's design as each value and
// text, and null.
template <class Table>
void WriteResults(std::ostream& out, const FormModelOf<Table>& model,
                  std::type_identity_t<std::span<const NamedResult<Table>>> results,
                  ResultFormat format, ResultState state = ResultState::kCurrent);

// Writes the results (as one JSON object after --json) and ends a divider
// tool's run: when `failure` names why the inputs gave no result, and for
// each error box the form raised, a line "<program>: <text>" on the error
// stream. Returns the exit status: kExitNotComputed after any of them.
template <class Table>
int ReportResults(const Streams& io, std::string_view program, FormModelOf<Table>& model,
                  std::type_identity_t<std::span<const NamedResult<Table>>> results,
                  std::span<const Option> options, ResultState state,
                  std::optional<std::string_view> failure);

// A text as a JSON string, quotes included: "\"a\\\"b\"" for a"b.
std::string JsonString(std::string_view text);

namespace detail {
// A result of WriteResults, its table left behind.
struct Result {
  ControlId control = -1;
  std::string_view name;
};
template <class Table>
std::vector<Result> Untyped(std::span<const NamedResult<Table>> results) {
  std::vector<Result> untyped;
  untyped.reserve(results.size());
  for (const NamedResult<Table>& result : results)
    untyped.push_back({result.control.Index(), result.name});
  return untyped;
}
void WriteResults(std::ostream& out, const FormModel& model, std::span<const Result> results,
                  ResultFormat format, ResultState state);
int ReportResults(const Streams& io, std::string_view program, FormModel& model,
                  std::span<const Result> results, std::span<const Option> options,
                  ResultState state, std::optional<std::string_view> failure);
}  // namespace detail

template <class Table>
void WriteResults(std::ostream& out, const FormModelOf<Table>& model,
                  std::type_identity_t<std::span<const NamedResult<Table>>> results,
                  ResultFormat format, ResultState state) {
  detail::WriteResults(out, model, detail::Untyped(results), format, state);
}

template <class Table>
int ReportResults(const Streams& io, std::string_view program, FormModelOf<Table>& model,
                  std::type_identity_t<std::span<const NamedResult<Table>>> results,
                  std::span<const Option> options, ResultState state,
                  std::optional<std::string_view> failure) {
  return detail::ReportResults(io, program, model, detail::Untyped(results), options, state,
                               failure);
}

}  // namespace formmodel
