/*
 * Checks the veraridi command line in process: fixed argument lists with their exact stdout,
 * stderr and exit status, the help and version texts, and a replay of every reference case without
 * actions through both the core form and the command line. RunVeraridi feeds RunCommandLine the
 * arguments, the text for a "-" input and the decimal separator. The reference test builds the
 * expected stdout from the form's own result labels, so the command line and the window cannot
 * drift apart.
 */
#include "hvdivider/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "hvdivider/hv_divider_form.h"
#include "hvdivider/hv_form_design.h"
#include "hvdivider/tests/golden_replay.h"
#include "testing/command_line_cases.h"
#include "testing/golden_tsv.h"

namespace hvdivider {
namespace {

using testing_support::CommandLineCase;
using testing_support::CommandLineOutput;

// The separator defaults to the comma, as in the window; only the reference cases pass another,
// taken from their row.
CommandLineOutput RunVeraridi(const std::vector<std::string>& arguments,
                              const std::string& input = {}, char32_t separator = U',') {
  return testing_support::RunInProcess(RunCommandLine, arguments, input, separator);
}

// The last line of every refused command line (status 2), after the message that names the
// problem.
const char kHint[] = "veraridi --help zeigt die Optionen.\n";

// The stdout of a command line that produced no design: all eight results, each as "-?-", still
// printed in full.
const std::string kNoSolution =
    "R1: -?-\nR2 (Kette): -?-\nStrom: -?-\nU2 erreicht: -?-\nAbweichung: -?-\n"
    "Spannung je Kettenwiderstand: -?-\nLeistung R1: -?-\nLeistung je Kettenwiderstand: -?-\n";

// The stderr for a field that does not parse; it names both separator options because a figure
// typed with the other separator is a common cause.
const std::string kUnreadable =
    "veraridi: keine Lösung: ein Feld ist keine Zahl (Dezimaltrennzeichen: --punkt, --komma)\n";

// Each case gives the arguments, the stdin for "--werte -", and the expected stdout, stderr and
// exit status; a case that gives no status expects its default. Status 1 marks a design that
// failed, status 2 a command line that was refused before any design.
const CommandLineCase kCases[] = {
    // The window's start, and the design of a 10 kV divider.
    {.arguments = {"--reihe", "E12"},
     .out = "R1: 15K\nR2 (Kette): 68K(10 Stück)\nStrom: 1,467645mA\nU2 erreicht: 2,001334V\n"
            "Abweichung: 0,07%\nSpannung je Kettenwiderstand: 99,79987V\nLeistung R1: 32,31mW\n"
            "Leistung je Kettenwiderstand: 146,5mW\n"},
    {.arguments = {"--u1", "10000", "--u2", "10", "--umax", "200", "--pmax", "250", "--rl", "1M"},
     .out = "R1: 1M5\nR2 (Kette): 12M(50 Stück)\nStrom: 16,65002µA\nU2 erreicht: 9,99001V\n"
            "Abweichung: -0,10%\nSpannung je Kettenwiderstand: 199,8002V\nLeistung R1: 415,8µW\n"
            "Leistung je Kettenwiderstand: 3,327mW\n"},
    {.arguments = {"--reihe", "e192", "--json"},
     .out = "{\n"
            "  \"R1\": {\"Text\": \"66K5\", \"Wert\": 66500},\n"
            "  \"R2 (Kette)\": {\"Text\": \"73K2(10 Stück)\", \"Wert\": 73200},\n"
            "  \"Strom\": {\"Text\": \"I=1,363388mA\", \"Wert\": 0.001363388},\n"
            "  \"U2 erreicht\": {\"Text\": \"1,99997V\", \"Wert\": 1.99997},\n"
            "  \"Abweichung\": {\"Text\": \"Abweichung: 0,00%\", \"Wert\": 0},\n"
            "  \"Spannung je Kettenwiderstand\": {\"Text\": \"99,8V\", \"Wert\": 99.8},\n"
            "  \"Leistung R1\": {\"Text\": \"123,6mW\", \"Wert\": 0.1236},\n"
            "  \"Leistung je Kettenwiderstand\": {\"Text\": \"136,1mW\", \"Wert\": 0.1361}\n"
            "}\n"},
    // The user's own values: only these.
    {.arguments = {"--werte", "-"},
     .input = "4k7\n10k\n1M\n100k\n15k\n1k\n# nur eins\n",
     .out = "R1: 1M\nR2 (Kette): 100K(10 Stück)\nStrom: 998,5045µA\nU2 erreicht: 1,495513V\n"
            "Abweichung: -25,22%\nSpannung je Kettenwiderstand: 99,85045V\nLeistung R1: 997mW\n"
            "Leistung je Kettenwiderstand: 99,7mW\n"},
    // The letter stands where the separator would: "2.2K" is no resistance.
    {.arguments = {"--punkt", "--u2", "2.5", "--rl", "2.2K"},
     .out = kNoSolution,
     .err = kUnreadable,
     .status = 1},
    {.arguments = {"--punkt", "--u2", "2.5", "--rl", "2K2"},
     .out = "R1: 3K9\nR2 (Kette): 56K(10 Stück)\nStrom: 1.78124mA\nU2 erreicht: 2.505417V\n"
            "Abweichung: 0.22%\nSpannung je Kettenwiderstand: 99.74946V\nLeistung R1: 12.37mW\n"
            "Leistung je Kettenwiderstand: 177.7mW\n"},
    // Typed as they are: veraridi's fields filter nothing.
    {.arguments = {"--u2", "2.5"}, .out = kNoSolution, .err = kUnreadable, .status = 1},
    {.arguments = {"--pmax", "0"},
     .out = kNoSolution,
     .err = "veraridi: keine Lösung\n",
     .status = 1},
    {.arguments = {"--werte", "-"},
     .input = "1K\n0R\n",
     .err = "veraridi: Eingabe: Zeile 2: '0R' ist kein Widerstand über 0 Ω\n",
     .status = 1},
    // Refused command lines.
    {.arguments = {"--modus", "2"},
     .err = std::string("veraridi: unbekannte Option '--modus'\n") + kHint,
     .status = 2},
    {.arguments = {"--reihe", "E12", "--werte", "-"},
     .input = "1K\n",
     .err = std::string("veraridi: --reihe und --werte schließen einander aus\n") + kHint,
     .status = 2},
    {.arguments = {"1000"},
     .err = std::string("veraridi: unerwartetes Argument '1000'\n") + kHint,
     .status = 2},
};

// ExpectCommandLineCases runs each case through the lambda and compares all three outputs with the
// case.
TEST(VeraridiCommandLine, PrintsWhatTheWindowShows) {
  testing_support::ExpectCommandLineCases(
      kCases, [](const CommandLineCase& c) { return RunVeraridi(c.arguments, c.input); });
}

TEST(VeraridiCommandLine, HelpAndVersion) {
  const CommandLineOutput help = RunVeraridi({"-h"});
  EXPECT_TRUE(help.out.starts_with("Aufruf: veraridi [OPTION]...\n")) << help.out;
  for (const char* option : {"--u1", "--u2", "--umax", "--pmax", "--rl", "--reihe", "--werte",
                             "--json", "--punkt", "--komma", "--help", "--version"}) {
    // Each option is looked for with a space on both sides, so that "--u1" is not found inside
    // "--u10" or inside a longer word.
    EXPECT_NE(help.out.find(std::string(" ") + option + " "), std::string::npos) << option;
  }
  // The version line must match the project version that the form model reports, so the command
  // line and the window report the same version.
  EXPECT_EQ(RunVeraridi({"--version"}).out,
            "veraridi " + std::string(formmodel::ProjectVersion()) + "\n");
}

// Every result the window names for a screen reader is one the command line
// prints.
TEST(VeraridiCommandLine, PrintsEveryNamedResult) {
  // kCommandLineResults is the list that the command line prints; every result the window names
  // must be in it.
  testing_support::ExpectEveryNamedResult(kCommandLineResults);
}

// Indexed by the reference row's series number, 0 to 5, which is also the radio group's item
// index.
const char* const kSeriesNames[] = {"E6", "E12", "E24", "E48", "E96", "E192"};

// A reference case without actions replays through the command line: its
// series and its five fields, typed (veraridi's fields take every
// character). The command line prints the results the core form shows after
// the case's own replay, and fails exactly where that form has no design.
TEST(VeraridiCommandLine, AgreesWithTheCoreOnEverySharedReferenceCase) {
  int shared = 0;
  for (const char* file : {"hvdivider.tsv", "hvdivider_precision.tsv"}) {
    for (const testing_support::GoldenRow& row :
         testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + std::string(file))) {
      // A row with actions needs spin button clicks or later edits, which the command line cannot
      // replay, so it is left out of the comparison.
      if (!row["actions"].empty()) continue;
      SCOPED_TRACE(row.Describe());
      ++shared;
      const char32_t separator = testing_support::GoldenSeparator(row);
      HvDividerForm core{notation::DecimalSeparator(separator)};
      // FormCreate runs inside Model().Run so that the model handles the start-up as one event, as
      // it does for the window.
      core.Model().Run([&core] { core.FormCreate(); });
      testing_support::ModelGoldenDriver driver(core.Model(), controls::kRadioGroupE);
      // ASSERT stops the row here: without a finished replay the labels read below would not be
      // the case's results.
      ASSERT_TRUE(testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row));
      std::ostringstream shown;
      // The core's labels, written in the command line's line format, are the expected stdout for
      // the same inputs.
      formmodel::WriteResults(shown, core.Model(), kCommandLineResults,
                              formmodel::ResultFormat::kLines);
      const bool solved = core.LastStatus() == HvRecalculation::Solved;
      // The status must match the one recorded in the reference table.
      EXPECT_EQ(solved, row["status"] == "Solved");

      // The fields go in exactly as the row types them, so the command line must parse each one as
      // the form does.
      const std::vector<std::string> arguments = {"--reihe", kSeriesNames[std::stoi(row["series"])],
                                                  "--u1",    row["U1"],
                                                  "--u2",    row["U2"],
                                                  "--umax",  row["Umax"],
                                                  "--pmax",  row["Pmax"],
                                                  "--rl",    row["RL"]};
      const CommandLineOutput output = RunVeraridi(arguments, {}, separator);
      EXPECT_EQ(output.out, shown.str()) << testing_support::ShellWords(arguments);
      // A solved design exits with 0 and writes nothing to stderr; any failure exits with 1 and
      // gives a reason on stderr.
      EXPECT_EQ(output.status, solved ? 0 : 1) << output.err;
      EXPECT_EQ(output.err.empty(), solved) << output.err;
    }
  }
  std::printf("%d reference cases shared\n", shared);
  // At least 100 rows must get through the filter on actions, so that the comparison cannot pass
  // without having compared anything.
  EXPECT_GE(shared, 100);
}

}  // namespace
}  // namespace hvdivider
