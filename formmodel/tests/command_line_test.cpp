/*
 * Checks the command-line side of the form tools with table-driven cases. The tests cover whether
 * arguments open the window, how options parse or are refused, and which decimal separator wins.
 * They also cover how a result label's text becomes a number in base units, how strings are
 * escaped for JSON, and how visible results are written. Further cases find a radio item by name,
 * run a program through help, version, refusal and failure, and read a file or standard input. Two
 * small control tables bound to ResultTable and FieldTable give the model and the options a form
 * to work on. Each failing case prints its input next to the check.
 */
#include "formmodel/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace formmodel {
namespace {

// The separator that most tests read and show numbers with; cases such as "2,5V" and "I=1,5mA"
// rely on the comma.
const notation::DecimalSeparator kComma(U',');

// Joins the arguments with single spaces so a failing case names its command line; an empty list
// gives "".
std::string Words(const std::vector<std::string_view>& arguments) {
  std::string words;
  for (const std::string_view argument : arguments) {
    if (!words.empty()) words += ' ';
    words += argument;
  }
  return words;
}

// A window is expected only when every argument is one of Qt's own options or the value of one;
// any other argument, even after Qt options, means no window.
TEST(OpensWindow, OnlyWithoutArgumentsOrWithQtsOwnOptions) {
  const struct {
    std::vector<std::string_view> arguments;
    bool window;
  } cases[] = {
      {{}, true},
      {{"-platform", "offscreen"}, true},
      {{"--platform", "xcb", "-reverse", "--reverse"}, true},
      {{"-style", "fusion", "-style=fusion", "--style=fusion"}, true},
      {{"-stylesheet", "a.qss", "--stylesheet=a.qss", "-widgetcount"}, true},
      {{"-session", "1234abcd", "-testability"}, true},
      {{"-platformtheme", "gtk3", "-platformpluginpath", "/x", "-plugin", "evdevtablet"}, true},
      {{"-qwindowgeometry", "300x200+0+0", "-qwindowtitle", "T", "-qwindowicon", "i.png"}, true},
      {{"-geometry", "300x200", "-title", "T", "-icon", "i.png"}, true},
      {{"-display", ":1", "-name", "n", "-visual", "33", "-nograb", "-dograb"}, true},
      {{"-qmljsdebugger=port:1234", "-qmljsdebugger", "port:1"}, true},
      // A valued option at the end takes nothing: Qt ignores it.
      {{"-reverse", "-style"}, true},
      // The value of a Qt option may look like anything.
      {{"-qwindowtitle", "--help"}, true},
      {{"--help"}, false},
      {{"-h"}, false},
      {{"-e", "1+1"}, false},
      {{"-reverse", "-e", "1+1"}, false},
      {{"-platform", "offscreen", "--u1", "5"}, false},
      {{"-"}, false},
      {{"--"}, false},
      {{"4k7|10k"}, false},
      {{"-stylefusion"}, false},
      {{"-style:fusion"}, false},
      {{"-sync"}, false},  // not a Qt 6.4 option
      {{"---reverse"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpensWindow(c.arguments), c.window) << Words(c.arguments);
  }
}

// Each spec gives a long name, an optional short alias, the name of its value (empty for a flag)
// and a description. The cases show "-h" reported as "--help" and "--json" taking no value.
constexpr OptionSpec kSpecs[] = {
    {"--rechne", "-e", "AUSDRUCK", "rechnet"},
    {"-", {}, {}, "liest"},
    {"--u1", {}, "VOLT", "U1"},
    kJsonOption,
    kHelpOption,
};

// Renders each parsed option as "[name=value]", so one string compares names, values and order; a
// UsageError becomes its message, letting refusals sit in the same table.
std::string Parsed(const std::vector<std::string_view>& arguments) {
  try {
    std::string text;
    for (const Option& option : ParseOptions(arguments, kSpecs)) {
      text.append("[").append(option.name).append("=").append(option.value).append("]");
    }
    return text;
  } catch (const UsageError& error) {
    return error.what();
  }
}

// Short options are reported under their long name. A valued option takes the next argument even
// when it starts with '-' ("-e --json"). "--u1=" gives an empty value, and only the first '='
// splits ("--u1=a=b" keeps "a=b").
TEST(ParseOptions, OptionsInTheOrderGivenOrTheReason) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* parsed;
  } cases[] = {
      {{}, ""},
      {{"-e", "1+1", "--rechne", "2", "--rechne=3"}, "[--rechne=1+1][--rechne=2][--rechne=3]"},
      {{"-e", "-5", "-e", "--json"}, "[--rechne=-5][--rechne=--json]"},
      {{"--u1", "", "--u1="}, "[--u1=][--u1=]"},
      {{"--u1=a=b"}, "[--u1=a=b]"},
      {{"-", "--json", "-h"}, "[-=][--json=][--help=]"},
      {{"--jso"}, "unbekannte Option '--jso'"},
      {{"-E", "1"}, "unbekannte Option '-E'"},
      {{"-e1+1"}, "unbekannte Option '-e1+1'"},
      {{"--"}, "unbekannte Option '--'"},
      {{"4k7"}, "unerwartetes Argument '4k7'"},
      {{"--u1"}, "Option '--u1' braucht einen Wert (VOLT)"},
      {{"-e"}, "Option '-e' braucht einen Wert (AUSDRUCK)"},
      {{"--json=1"}, "Option '--json' nimmt keinen Wert"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parsed(c.arguments), c.parsed) << Words(c.arguments);
  }
}

// With no choice the given separator comes back; "--punkt" picks the full stop; of "--punkt" then
// "--komma" the later one wins, even over a full-stop default.
TEST(ChosenSeparator, TheLastChoiceOrTheLocales) {
  const std::vector<Option> none;
  EXPECT_EQ(ChosenSeparator(none, kComma), kComma);
  const std::vector<Option> point{{"--punkt", ""}};
  EXPECT_EQ(ChosenSeparator(point, kComma), notation::DecimalSeparator(U'.'));
  const std::vector<Option> both{{"--punkt", ""}, {"--komma", ""}};
  EXPECT_EQ(ChosenSeparator(both, notation::DecimalSeparator(U'.')), kComma);
}

// A prefix scales the number ("1,666667mA" gives 0.001666667), and a letter inside the number
// stands where the decimal separator would ("4K7" gives 4700, "0R047" gives 0.047). A percentage
// keeps its number, and trailing text such as "(10 Stück)" is ignored.
TEST(ResultValue, TheValueAResultShowsInBaseUnits) {
  const struct {
    const char* shown;
    std::optional<double> value;
  } cases[] = {
      {"I=113,6364\u00B5A", 0.0001136364},
      {"I=1,666667mA", 0.001666667},
      {"2,5V", 2.5},
      {"146,5mW", 0.1465},
      {"Abweichung: -1,35%", -1.35},
      {"Abweichung: 0,00%", 0},
      {"(2,00%)", 2},
      {" (0,10%)", 0.1},
      {"22K", 22000},
      {"4K7", 4700},
      {"0R047", 0.047},
      {"68K(10 Stück)", 68000},
      {"1M5", 1500000},
      // Failures and texts that show no value.
      {"-?-", std::nullopt},
      {"I=-?-", std::nullopt},
      {"%", std::nullopt},
      {"", std::nullopt},
      {"Stück", std::nullopt},
      {"LabelR2V", std::nullopt},
      {"Abweichung: x%", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultValue(c.shown, kComma), c.value) << c.shown;
  }
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(JsonString("R2 (Kette)"), "\"R2 (Kette)\"");
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonString("1\n\t\x1f"), "\"1\\u000a\\u0009\\u001f\"");
  EXPECT_EQ(JsonString("113,6364\u00B5A"), "\"113,6364\u00B5A\"");
}

// A form with two results, one inside a group.
constexpr ControlDesign kControls[] = {
    {.name = "LabelStrom", .text = "I=1,5mA", .localized = true, .accessible_name = "Strom"},
    {.name = "LabelR1", .text = "-?-", .accessible_name = "R1 gewählt"},
    {.name = "Group", .kind = Kind::kGroupBox},
    {.name = "LabelDelta",
     .parent = "Group",
     .text = "50mV",
     .localized = true,
     .accessible_name = "Delta"},
    {.name = "LabelPercent",
     .parent = "Group",
     .text = " (2,00%)",
     .localized = true,
     .read_with = "LabelDelta"},
    {.name = "Series", .kind = Kind::kRadioGroup, .text = "Reihe", .items = "E6\nE12\nE24"},
};
// Carries kControls as a static member; the model, result and control types below take this struct
// as their template argument.
struct ResultTable {
  static constexpr std::span<const ControlDesign> kControls = formmodel::kControls;
};
// The failure mark "-?-" of this design is what failed and stale results are written with below.
constexpr FormDesign kDesign = {
    .name = "Test", .failure = {"-?-", "keine Lösung"}, .controls = kControls};
using Model = FormModelOf<ResultTable>;
// WriteResults keeps this order rather than the design's, which is why R1 comes before Strom in
// every output.
constexpr NamedResult<ResultTable> kResults[] = {
    ResultIn(kControls, "LabelR1"),
    ResultIn(kControls, "LabelStrom"),
    ResultIn(kControls, "LabelDelta"),
};

// Writes the results of `model` in `format` to a string; `state` is kCurrent unless a test asks
// for stale results.
std::string Written(const Model& model, ResultFormat format,
                    ResultState state = ResultState::kCurrent) {
  std::ostringstream out;
  WriteResults(out, model, kResults, format, state);
  return std::move(out).str();
}

TEST(WriteResults, TheShownResultsInTheirOrderAsLinesOrJson) {
  Model model(kDesign, kComma);
  // Lines drop the symbol ("Strom: 1,5mA") while JSON keeps the whole shown text with its value in
  // base units, null for the failed R1. LabelPercent has no entry of its own but is read with
  // LabelDelta, so its text joins Delta's line.
  EXPECT_EQ(Written(model, ResultFormat::kLines),
            "R1 gewählt: -?-\nStrom: 1,5mA\nDelta: 50mV (2,00%)\n");
  EXPECT_EQ(Written(model, ResultFormat::kJson),
            "{\n"
            "  \"R1 gewählt\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Strom\": {\"Text\": \"I=1,5mA\", \"Wert\": 0.0015},\n"
            "  \"Delta\": {\"Text\": \"50mV (2,00%)\", \"Wert\": 0.05}\n"
            "}\n");
  // A label read with a result adds nothing while hidden or failed.
  model.SetVisible(model.Id("LabelPercent"), false);
  EXPECT_EQ(Written(model, ResultFormat::kLines), "R1 gewählt: -?-\nStrom: 1,5mA\nDelta: 50mV\n");
  model.SetVisible(model.Id("LabelPercent"), true);
  model.SetText(model.Id("LabelPercent"), "-?-");
  EXPECT_EQ(Written(model, ResultFormat::kLines), "R1 gewählt: -?-\nStrom: 1,5mA\nDelta: 50mV\n");
  // Hidden, or in a hidden group: not shown, not written.
  model.SetVisible(model.Id("LabelR1"), false);
  model.SetVisible(model.Id("Group"), false);
  // Delta disappears with its group even though its own label was never hidden.
  EXPECT_EQ(Written(model, ResultFormat::kLines), "Strom: 1,5mA\n");
  EXPECT_EQ(Written(model, ResultFormat::kJson),
            "{\n  \"Strom\": {\"Text\": \"I=1,5mA\", \"Wert\": 0.0015}\n}\n");
  // Results left from an earlier computation are written as failed.
  EXPECT_EQ(Written(model, ResultFormat::kLines, ResultState::kStale), "Strom: -?-\n");
  EXPECT_EQ(Written(model, ResultFormat::kJson, ResultState::kStale),
            "{\n  \"Strom\": {\"Text\": \"-?-\", \"Wert\": null}\n}\n");
  model.SetVisible(model.Id("LabelStrom"), false);
  // With no visible result, lines give an empty string and JSON an empty object.
  EXPECT_EQ(Written(model, ResultFormat::kLines), "");
  EXPECT_EQ(Written(model, ResultFormat::kJson), "{}\n");
  // Values with the form's separator, written with a full stop.
  Model point_model(kDesign, notation::DecimalSeparator(U'.'));
  // The localized labels show their numbers with this model's separator, so "I=1,5mA" appears as
  // "1.5mA" and " (2,00%)" as "(2.00%)".
  EXPECT_EQ(Written(point_model, ResultFormat::kLines),
            "R1 gewählt: -?-\nStrom: 1.5mA\nDelta: 50mV (2.00%)\n");
}

// Item names match in either case ("e24" gives 2). An unknown or empty name throws UsageError,
// whose message names the group's caption and all its items.
TEST(ItemIndexNamed, AnItemInEitherCaseOrTheItemsNamed) {
  const Model model(kDesign, kComma);
  constexpr RadioGroup<ResultTable> series = ControlIn(kControls, "Series");
  EXPECT_EQ(ItemIndexNamed(model, series, "E6"), 0);
  EXPECT_EQ(ItemIndexNamed(model, series, "e24"), 2);
  try {
    ItemIndexNamed(model, series, "E7");
    ADD_FAILURE() << "E7 accepted";
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "'E7' ist keine Reihe: E6, E12 oder E24");
  }
  EXPECT_THROW(ItemIndexNamed(model, series, "E1"), UsageError);
  EXPECT_THROW(ItemIndexNamed(model, series, ""), UsageError);
}

// The edit starts with "5,0" and the radio group at item 1, E12; the static_assert and the help
// text check these starts.
constexpr ControlDesign kFieldControls[] = {
    {.name = "EditU1", .kind = Kind::kEdit, .text = "5,0"},
    {.name = "LabelA"},
    {.name = "LabelB"},
    {.name = "LabelC"},
    {.name = "Series", .kind = Kind::kRadioGroup, .items = "E6\nE12\nE24", .item_index = 1},
};
struct FieldTable {
  static constexpr std::span<const ControlDesign> kControls = kFieldControls;
};
// --help shows what the fields start with: the edit's text, the group's item.
constexpr FieldOption<FieldTable> kFields[] = {
    {{"--u1", {}, "VOLT", "Eingangsspannung"}, ControlIn(kFieldControls, "EditU1")},
    {kSeriesOption, ControlIn(kFieldControls, "Series")}};
// WithStart gives each field's spec with the field's starting value as `start`, already known at
// compile time, as the static_assert shows.
constexpr OptionSpec kProgramOptions[] = {kFields[0].WithStart(), kFields[1].WithStart(),
                                          kHelpOption, kVersionOption};
static_assert(kProgramOptions[0].start == "5,0" && kProgramOptions[1].start == "E12");
// The name opens the usage line, the version line and every error line checked below.
constexpr CommandLineProgram kProgram{.name = "werkzeug",
                                      .synopsis = "[OPTION]...",
                                      .description = "Rechnet.",
                                      .options = kProgramOptions,
                                      .epilogue = "Beispiel: werkzeug --u1 5"};

// What one run wrote to standard output and standard error, and the status it returned.
struct ProgramRun {
  std::string out;
  std::string err;
  int status;
};

// Runs kProgram on `arguments`; its body prints the options it got, or
// throws `error`.
ProgramRun RunProgram(const std::vector<std::string_view>& arguments, const char* error = nullptr) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status =
      RunCommandLine(kProgram, arguments, {in, out, err}, [&](std::span<const Option> options) {
        if (error != nullptr) throw notation::Error(error);
        out << options.size() << " Optionen\n";
        return kExitSuccess;
      });
  return {std::move(out).str(), std::move(err).str(), status};
}

TEST(RunCommandLine, HelpVersionRefusalsAndErrors) {
  // "-h" after valued options still prints help and returns success. The fields' starts appear in
  // parentheses, and a paragraph on the exit codes follows the program's own epilogue.
  const ProgramRun help = RunProgram({"--u1", "5", "-h"});
  EXPECT_EQ(help.out,
            "Aufruf: werkzeug [OPTION]...\n"
            "Rechnet.\n\n"
            "Optionen:\n"
            "      --u1 VOLT         Eingangsspannung (5,0)\n"
            "      --reihe REIHE     Normreihe E6, E12, E24, E48, E96 oder E192 (E12)\n"
            "  -h, --help            zeigt diese Hilfe\n"
            "      --version         zeigt die Version\n\n"
            "Beispiel: werkzeug --u1 5\n\n"
            "Rückgabewert: 0, wenn alles berechnet wurde; 1, wenn eine Eingabe kein Ergebnis "
            "gibt;\n2 bei einem falschen Aufruf. Ohne Optionen öffnet werkzeug sein Fenster.\n");
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.status, kExitSuccess);

  const ProgramRun version = RunProgram({"--version"});
  // ProjectVersion returns the build's PROJECT_VERSION_TEXT, and --version prints the program name
  // before it.
  EXPECT_EQ(ProjectVersion(), PROJECT_VERSION_TEXT);
  EXPECT_EQ(version.out, "werkzeug " PROJECT_VERSION_TEXT "\n");
  EXPECT_EQ(version.status, kExitSuccess);

  const ProgramRun body = RunProgram({"--u1", "5", "--reihe", "E6"});
  // Both valued options reach the body, so it counts two.
  EXPECT_EQ(body.out, "2 Optionen\n");
  EXPECT_EQ(body.status, kExitSuccess);

  // A refused command line, even with --help after it.
  const ProgramRun refused = RunProgram({"--u2", "5", "--help"});
  EXPECT_EQ(refused.out, "");
  // The refusal names the program, points to --help and returns kExitUsage; standard output stays
  // empty because neither help nor the body ran.
  EXPECT_EQ(refused.err,
            "werkzeug: unbekannte Option '--u2'\nwerkzeug --help zeigt die Optionen.\n");
  EXPECT_EQ(refused.status, kExitUsage);

  const ProgramRun failed = RunProgram({"--u1", "5"}, "'x' kann nicht gelesen werden");
  EXPECT_EQ(failed.out, "");
  // An error thrown by the body becomes "<name>: <message>" on standard error with
  // kExitNotComputed, and nothing reaches standard output.
  EXPECT_EQ(failed.err, "werkzeug: 'x' kann nicht gelesen werden\n");
  EXPECT_EQ(failed.status, kExitNotComputed);
}

TEST(ReadSource, AFileOrTheStandardInput) {
  std::istringstream in("4k7\n1K\n");
  // "-" reads the given stream to its end.
  EXPECT_EQ(ReadSource("-", in), "4k7\n1K\n");

  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "read_source";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "lager.txt").string();
  // Writing in binary keeps the "\r\n", and ReadSource returns the bytes with the carriage return
  // intact.
  std::ofstream(file, std::ios::binary) << "1K\r\n2K2\n";
  EXPECT_EQ(ReadSource(file, in), "1K\r\n2K2\n");
  // Truncating leaves an empty file, which reads as an empty string rather than an error.
  std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
  EXPECT_EQ(ReadSource(file, in), "");

  // A missing file and a directory both throw notation::Error with the path in quotes.
  for (const std::string& unreadable : {(folder / "fehlt.txt").string(), folder.string()}) {
    try {
      ReadSource(unreadable, in);
      ADD_FAILURE() << unreadable << " read";
    } catch (const notation::Error& error) {
      EXPECT_EQ(error.what(),
                std::string(1, '\'').append(unreadable).append("' kann nicht gelesen werden"));
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace formmodel
