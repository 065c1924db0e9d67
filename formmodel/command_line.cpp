/*
 * Runs the program's command-line mode and writes its results. The arguments are checked against
 * option specs and Qt's own options, values are taken from options, files or standard input, and
 * the results are printed as text lines or JSON. RunCommandLine parses the options and handles
 * help and version itself. Everything else goes to a body callback, which fills a FormModel
 * through the detail helpers and ends with ReportResults. A UsageError gives kExitUsage and a hint
 * to --help; a notation::Error gives kExitNotComputed. OpensWindow decides beforehand whether the
 * arguments hold only Qt options, so that the window opens instead.
 */
#include "formmodel/command_line.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "formmodel/spoken.h"
#include "notation/engineering_units.h"
#include "notation/parts_list.h"
#include "notation/resistor_notation.h"

namespace formmodel {

namespace {

// The options Qt 6 takes from the command line (QCoreApplication,
// QGuiApplication, QApplication and the xcb platform), checked against Qt 6.4:
// each leaves argv when given.
struct QtOption {
  std::string_view name;
  // When true, a following argument is taken as this option's value.
  bool takes_value;
  bool joined = false;  // also "-name=value"
};

// Order does not matter for matching: the joined form needs '=' right after the whole name, so
// "-stylesheet=a.qss" never matches "-style".
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-reverse", false},
    {"-session", true},
    {"-style", true, true},
    {"-stylesheet", true, true},
    {"-widgetcount", false},
    {"-testability", false},
    {"-qmljsdebugger", true, true},
    // X11: its own, and the X11 names of the first window's geometry, title
    // and icon.
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-nograb", false},
    {"-dograb", false},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
};

// How many arguments from `at` on make one of Qt's options: 0 for none.
std::size_t QtOptionLength(std::span<const std::string_view> arguments, std::size_t at) {
  // A copy, so that removing the extra dash leaves the caller's argument as it is.
  std::string_view argument = arguments[at];
  // Qt reads "--reverse" as "-reverse".
  if (argument.starts_with("--")) argument.remove_prefix(1);
  for (const QtOption& option : kQtOptions) {
    if (argument == option.name) {
      // A value-taking option at the very end still counts as one argument. For ["-platform",
      // "offscreen"] at 0 this gives 2; for ["-platform"] it gives 1.
      return option.takes_value && at + 1 < arguments.size() ? 2 : 1;
    }
    if (option.joined && argument.starts_with(option.name) &&
        argument.substr(option.name.size()).starts_with('=')) {
      // The joined form such as "-style=fusion" carries its value in one argument.
      return 1;
    }
  }
  return 0;
}

// Finds the first spec whose long or short name equals `name`. The empty-check stops an empty
// argument from matching a spec that has no short name.
const OptionSpec* SpecNamed(std::span<const OptionSpec> specs, std::string_view name) {
  for (const OptionSpec& spec : specs) {
    if (name == spec.name || (!spec.short_name.empty() && name == spec.short_name)) return &spec;
  }
  return nullptr;
}

// How a list read from standard input is named in its errors.
constexpr std::string_view kStandardInputName = "Eingabe";

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Each option gets one line: the short name or four blanks, then the long name and value name,
// then the help text aligned in one column.
void WriteHelp(std::ostream& out, const CommandLineProgram& program) {
  out << "Aufruf: " << program.name << ' ' << program.synopsis << '\n'
      << program.description << "\n\nOptionen:\n";
  for (const OptionSpec& spec : program.options) {
    std::string left = spec.short_name.empty() ? "    " : std::string(spec.short_name) + ", ";
    left += spec.name;
    if (!spec.value_name.empty()) left += ' ' + std::string(spec.value_name);
    out << "  " << left;
    // The help texts in one column; a long option starts its own line.
    constexpr std::size_t kColumn = 22;
    // Help always starts at column 24 (two-space indent plus 22). "-h, --help" is 10 characters,
    // so 12 blanks follow it; a 21-character left side moves the help to a new line indented by 24
    // blanks.
    if (left.size() + 2 <= kColumn) {
      out << std::string(kColumn - left.size(), ' ');
    } else {
      out << '\n' << std::string(kColumn + 2, ' ');
    }
    out << spec.help;
    if (!spec.start.empty()) out << " (" << spec.start << ')';
    out << '\n';
  }
  out << '\n'
      << program.epilogue << "\n\nRückgabewert: 0, wenn alles berechnet wurde; 1, wenn eine "
      << "Eingabe kein Ergebnis gibt;\n2 bei einem falschen Aufruf. Ohne Optionen öffnet "
      << program.name << " sein Fenster.\n";
}

// The value of a shown text without its symbol, blanks and brackets.
std::string_view ValueText(std::string_view shown) {
  std::string_view text = ShownValue(shown);
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // Brackets are removed only when they stand at both ends, so "(2,00%)" becomes "2,00%".
  if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
  return text;
}

// A control shows when it and every control it lies in are visible.
bool Shows(const FormModel& model, ControlId control) {
  // Climbs the parent chain by design name until a control has no parent. Any invisible control on
  // the way gives false.
  for (;;) {
    if (!model.Visible(control)) return false;
    const std::string_view parent = model.DesignOf(control).parent;
    if (parent.empty()) return true;
    control = model.Id(parent);
  }
}

}  // namespace

std::string_view ProjectVersion() { return PROJECT_VERSION_TEXT; }

Streams StandardStreams() { return {std::cin, std::cout, std::cerr}; }

// Skips argv[0]. The views point into argv, so they are valid only as long as argv is.
std::vector<std::string_view> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// True only when every argument belongs to a Qt option, and also for no arguments at all. Any
// other argument selects the command-line mode.
bool OpensWindow(std::span<const std::string_view> arguments) {
  std::size_t at = 0;
  while (at < arguments.size()) {
    const std::size_t length = QtOptionLength(arguments, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Only "--" arguments are split at '=': "--x=1" gives name "--x" and value "1". Otherwise a
// value-taking option consumes the next argument, even one that starts with '-'.
std::vector<Option> ParseOptions(std::span<const std::string_view> arguments,
                                 std::span<const OptionSpec> specs) {
  std::vector<Option> options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view name = argument;
    std::optional<std::string_view> joined_value;
    if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      if (equals != std::string_view::npos) {
        name = argument.substr(0, equals);
        joined_value = argument.substr(equals + 1);
      }
    }
    const OptionSpec* spec = SpecNamed(specs, name);
    if (spec == nullptr) {
      // Tells a stray plain argument apart from an unknown option.
      if (!argument.starts_with('-')) {
        throw UsageError("unerwartetes Argument " + Quoted(argument));
      }
      throw UsageError("unbekannte Option " + Quoted(argument));
    }
    if (spec->value_name.empty()) {
      if (joined_value) throw UsageError("Option " + Quoted(spec->name) + " nimmt keinen Wert");
      options.push_back({spec->name, {}});
    } else if (joined_value) {
      options.push_back({spec->name, *joined_value});
    } else if (i + 1 < arguments.size()) {
      // The increment consumes the value so that the loop does not read it as an option.
      options.push_back({spec->name, arguments[++i]});
    } else {
      // Quotes the name as it was typed, which may be the short name.
      throw UsageError("Option " + Quoted(name) + " braucht einen Wert (" +
                       std::string(spec->value_name) + ")");
    }
  }
  return options;
}

// The last occurrence wins: "--a 1 --a 2" gives "2". An option that was never given gives nullopt.
std::optional<std::string_view> LastValue(std::span<const Option> options, std::string_view name) {
  std::optional<std::string_view> value;
  for (const Option& option : options) {
    if (option.name == name) value = option.value;
  }
  return value;
}

bool Given(std::span<const Option> options, std::string_view name) {
  return LastValue(options, name).has_value();
}

// The later of the point and comma options overrides the earlier one, and either overrides the
// locale's separator.
notation::DecimalSeparator ChosenSeparator(std::span<const Option> options,
                                           notation::DecimalSeparator locale_separator) {
  notation::DecimalSeparator separator = locale_separator;
  for (const Option& option : options) {
    if (option.name == kPointOption.name) separator = notation::DecimalSeparator(U'.');
    if (option.name == kCommaOption.name) separator = notation::DecimalSeparator(U',');
  }
  return separator;
}

namespace detail {

// Returns the index of the first item equal to `name`, ignoring case for ASCII letters only.
// Otherwise it throws a UsageError that lists all items.
int ItemIndexNamed(const FormModel& model, ControlId radio_group, std::string_view name) {
  const auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto lower = [](char c) {
        // Adding 32 maps 'A'..'Z' to 'a'..'z'; every other byte stays unchanged.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      };
      if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
  };
  const std::vector<std::string>& items = model.Items(radio_group);
  std::string all;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (same(items[i], name)) return static_cast<int>(i);
    // Items A, B, C give "A, B oder C"; a single item gives just "A".
    all += i == 0 ? "" : i + 1 == items.size() ? " oder " : ", ";
    all += items[i];
  }
  throw UsageError(Quoted(name) + " ist keine " + model.Text(radio_group) + ": " + all);
}

void TypeField(FormModel& model, ControlId edit, std::string_view option,
               std::span<const Option> options) {
  // A spec tied to a non-edit control is a programming error, so this is a ContractError and not a
  // usage error.
  if (model.DesignOf(edit).kind != Kind::kEdit) {
    throw notation::ContractError("the option " + std::string(option) + " sets no edit");
  }
  // Only the last value is typed, and it passes the edit's filter first, as keyboard input would.
  if (const std::optional<std::string_view> text = LastValue(options, option)) {
    model.UserEdit(edit, model.FilterText(edit, *text));
  }
}

ValueChoice ChosenValues(const FormModel& model, ControlId series_group,
                         std::span<const Option> options, std::istream& in) {
  const std::optional<std::string_view> series = LastValue(options, kSeriesOption.name);
  const std::optional<std::string_view> path = LastValue(options, kValuesOption.name);
  ValueChoice choice;
  // Checked before either value is used, so giving both options is always rejected.
  if (series && path) {
    throw UsageError(std::string(kSeriesOption.name) + " und " + std::string(kValuesOption.name) +
                     " schließen einander aus");
  }
  if (series) choice.series_index = ItemIndexNamed(model, series_group, *series);
  if (path) {
    const std::string text = ReadSource(*path, in);
    try {
      choice.values = notation::ReadPartsList(text, model.Separator());
    } catch (const notation::PartsListError& error) {
      // Prefixes the parse error with the file name, or with "Eingabe" for "-". RunCommandLine
      // then reports it with kExitNotComputed.
      throw notation::Error((*path == "-" ? std::string(kStandardInputName) : std::string(*path)) +
                            ": " + error.what());
    }
  }
  return choice;
}

// Writes the results first, then the failure and each error box text to err; any of these makes
// the status kExitNotComputed.
int ReportResults(const Streams& io, std::string_view program, FormModel& model,
                  std::span<const Result> results, std::span<const Option> options,
                  ResultState state, std::optional<std::string_view> failure) {
  WriteResults(io.out, model, results,
               Given(options, kJsonOption.name) ? ResultFormat::kJson : ResultFormat::kLines,
               state);
  int status = kExitSuccess;
  if (failure) {
    io.err << program << ": " << *failure << '\n';
    status = kExitNotComputed;
  }
  for (const std::string& text : model.TakeErrorBoxTexts()) {
    io.err << program << ": " << text << '\n';
    status = kExitNotComputed;
  }
  return status;
}

}  // namespace detail

// Help and version are checked only after the whole parse, so an unknown option still fails even
// next to --help. Help wins over version.
int RunCommandLine(const CommandLineProgram& program, std::span<const std::string_view> arguments,
                   const Streams& io,
                   const std::function<int(std::span<const Option> options)>& body) {
  try {
    const std::vector<Option> options = ParseOptions(arguments, program.options);
    if (Given(options, kHelpOption.name)) {
      WriteHelp(io.out, program);
      return kExitSuccess;
    }
    if (Given(options, kVersionOption.name)) {
      io.out << program.name << ' ' << ProjectVersion() << '\n';
      return kExitSuccess;
    }
    // Errors thrown by the body end in the same two catch clauses.
    return body(options);
  } catch (const UsageError& error) {
    io.err << program.name << ": " << error.what() << '\n'
           << program.name << " --help zeigt die Optionen.\n";
    return kExitUsage;
  } catch (const notation::Error& error) {
    io.err << program.name << ": " << error.what() << '\n';
    return kExitNotComputed;
  }
}

std::string ReadSource(std::string_view path, std::istream& in) {
  if (path == "-") {
    std::ostringstream text;
    // Reads standard input to its end.
    text << in.rdbuf();
    return std::move(text).str();
  }
  // The C library's stream: it reports the error of reading a folder, which
  // an std::ifstream opens without complaint and reads as empty.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(std::string(path).c_str(), "rb"), &std::fclose);
  std::string text;
  if (file) {
    // The loop stops at end of file or on an error; ferror below tells the two apart.
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, read);
  }
  // A file that cannot be opened and a failed read give the same error.
  if (!file || std::ferror(file.get())) {
    throw notation::Error(Quoted(path) + " kann nicht gelesen werden");
  }
  return text;
}

// Tries engineering notation first, then a percentage, then a resistor code. Empty or unreadable
// text gives nullopt.
std::optional<double> ResultValue(std::string_view shown, notation::DecimalSeparator separator) {
  const std::string_view text = ValueText(shown);
  if (text.empty()) return std::nullopt;
  if (const std::optional<double> value = notation::EngineeringTextValue(text, separator)) {
    return value;
  }
  if (text.ends_with('%')) {
    const std::optional<notation::Extended> percent =
        notation::TryTextToReal(text.substr(0, text.size() - 1), separator);
    if (!percent) return std::nullopt;
    // The number before '%' is kept as it is: "2,00%" gives 2.0, not 0.02.
    return static_cast<double>(*percent);
  }
  // A resistor, maybe followed by a count: "68K(10 Stück)".
  const std::string_view resistor = text.substr(0, text.find('('));
  try {
    return notation::TextToResistance(resistor, separator);
  } catch (const notation::Error&) {
    return std::nullopt;
  }
}

// Escapes quotes, backslashes and control bytes below 0x20; bytes from 0x80 up pass through, so
// UTF-8 stays intact.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          json += "\\u00";
          json += kHex[(c >> 4) & 0xF];
          json += kHex[c & 0xF];
        } else {
          json += c;
        }
    }
  }
  json += '"';
  return json;
}

namespace {

// The texts of the labels read with `control` that show a value, trimmed,
// each after a blank: " (2,00%)".
std::string ReadWithTexts(const FormModel& model, ControlId control) {
  std::string texts;
  const std::string_view name = model.DesignOf(control).name;
  for (ControlId with = 0; with < model.Count(); ++with) {
    // A label belongs to `control` when its read_with names that control's design name and it is
    // actually showing.
    if (model.DesignOf(with).read_with != name || !Shows(model, with)) continue;
    std::string_view text = model.Text(with);
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // A failure is told by the result's own mark.
    const std::string_view mark = model.Design().failure.mark;
    // Labels that hold the failure mark are skipped, so a failed extra value adds nothing.
    if (text.empty() || (!mark.empty() && text.find(mark) != std::string_view::npos)) continue;
    texts.append(" ").append(text);
  }
  return texts;
}

}  // namespace

namespace detail {

void WriteResults(std::ostream& out, const FormModel& model, std::span<const Result> results,
                  ResultFormat format, ResultState state) {
  const notation::DecimalSeparator point(U'.');
  bool first = true;
  for (const Result& result : results) {
    if (!Shows(model, result.control)) continue;
    // A stale result shows only the failure mark, with no extra label texts.
    const bool stale = state == ResultState::kStale;
    const std::string_view shown =
        stale ? model.Design().failure.mark : std::string_view(model.Text(result.control));
    const std::string with = stale ? std::string() : ReadWithTexts(model, result.control);
    if (format == ResultFormat::kLines) {
      // Lines show the stripped value, while JSON "Text" keeps the full shown text.
      out << result.name << ": " << ValueText(shown) << with << '\n';
      continue;
    }
    out << (first ? "{\n  " : ",\n  ") << JsonString(result.name)
        << ": {\"Text\": " << JsonString(std::string(shown) + with) << ", \"Wert\": ";
    const std::optional<double> value = ResultValue(shown, model.Separator());
    // Always written with a point and 15 significant digits, whatever the form's separator, so the
    // number stays valid JSON.
    out << (value ? notation::RealToText(*value, notation::FloatStyle::kGeneral, 15, 0, point)
                  : "null")
        << '}';
    first = false;
  }
  // No shown results gives "{}"; otherwise this closes the object opened by the first result.
  if (format == ResultFormat::kJson) out << (first ? "{}\n" : "\n}\n");
}

}  // namespace detail

}  // namespace formmodel
