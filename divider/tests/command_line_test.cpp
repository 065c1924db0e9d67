/*
 * Tests the divider's command line. Fixed cases compare standard output, error output and exit
 * status. Other tests check help and version, the named results, random parts lists against
 * FindBestPair, and agreement with the form core on the shared reference cases. Every run goes
 * through RunDivider, which calls RunCommandLine in process with the arguments, the standard input
 * and a decimal separator. In the cases, status 0 is a result, 1 is no solution or a bad input,
 * and 2 is a refused command line.
 */
#include "divider/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "divider/divider_form_design.h"
#include "divider/pair_search.h"
#include "divider/tests/divider_harness.h"
#include "divider/tests/golden_replay.h"
#include "notation/parts_list.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"
#include "testing/command_line_cases.h"
#include "testing/golden_tsv.h"
#include "testing/random_inputs.h"

namespace divider {
namespace {

using testing_support::CommandLineCase;
using testing_support::CommandLineOutput;

// Standard input defaults to empty and the separator to the comma, which the expected texts of the
// fixed cases use.
CommandLineOutput RunDivider(const std::vector<std::string>& arguments,
                             const std::string& input = {}, char32_t separator = U',') {
  return testing_support::RunInProcess(RunCommandLine, arguments, input, separator);
}

// Each status-2 case below ends its error output with this hint line.
const char kHint[] = "doruvovovavorar --help zeigt die Optionen.\n";

// Quantities that no mode takes exactly: the modes and what they take.
const std::string kNoMode =
    std::string(
        "doruvovovavorar: kein Modus nimmt genau diese Größen; gegeben sind in Modus\n"
        "  1: U1, R1, R2\n  2: U1, U2\n  3: U1, U2, R1\n  4: U1, U2, R2\n"
        "  5: U2, R1, R2\n"
        "--modus wählt einen Modus; nicht gegebene Felder behalten ihre Texte\n") +
    kHint;

// Cases that give neither err nor status are the successful runs. Refused command lines expect
// status 2, and computations without a solution or with bad input expect status 1.
const CommandLineCase kCases[] = {
    // Mode 2 from U1 and U2, with E12 and with E96.
    {.arguments = {"--u1", "5", "--u2", "2,5"},
     .out = "R1 gewählt: 22K\nR2 gewählt: 22K\nU2 erreicht: 2,5V\nStrom: 113,6364µA\n"
            "Abweichung: 0,00%\nLeistung R1: 284,1µW\nLeistung R2: 284,1µW\nMinimum: 2,475V\n"
            "Maximum: 2,525V\nDelta: 50mV (2,00%)\n"},
    {.arguments = {"--u1", "5", "--u2", "2,5", "--reihe", "E96"},
     .out = "R1 gewählt: 24K9\nR2 gewählt: 24K9\nU2 erreicht: 2,5V\nStrom: 100,4016µA\n"
            "Abweichung: 0,00%\nLeistung R1: 251µW\nLeistung R2: 251µW\nMinimum: 2,475V\n"
            "Maximum: 2,525V\nDelta: 50mV (2,00%)\n"},
    // No quantity: the start mode 1 with the window's texts.
    {.arguments = {"--toleranz", "5"},
     .out = "U2 erreicht: 2,5V\nStrom: 1,666667mA\nLeistung R1: 4,167mW\nLeistung R2: 4,167mW\n"
            "Minimum: 2,375V\nMaximum: 2,625V\nDelta: 250mV (10,00%)\n"},
    // Modes 3, 4 and 5 from what is given.
    {.arguments = {"--u1", "5", "--u2", "2", "--r1", "1k5"},
     .out = "R2 gewählt: 2K2\nU2 erreicht: 2,027027V\nStrom: 1,351351mA\nAbweichung: 1,35%\n"
            "Leistung R1: 2,739mW\nLeistung R2: 4,018mW\nMinimum: 2,002967V\nMaximum: 2,051178V\n"
            "Delta: 48,21055mV (2,38%)\n"},
    {.arguments = {"--u1", "5", "--u2", "2", "--r2", "1k5"},
     .out =
         "R1 gewählt: 1K\nU2 erreicht: 2V\nStrom: 2mA\nAbweichung: 0,00%\nLeistung R1: 4mW\n"
         "Leistung R2: 6mW\nMinimum: 1,976048V\nMaximum: 2,024048V\nDelta: 48,00019mV (2,40%)\n"},
    {.arguments = {"--u2", "2", "--r1", "1k5", "--r2", "1k5"},
     .out = "U1 nötig: 4V\nStrom: 1,333333mA\nLeistung R1: 2,667mW\nLeistung R2: 2,667mW\n"
            "Minimum: 3,960396V\nMaximum: 4,040404V\nDelta: 80,008mV (2,00%)\n"},
    // Typed: the full stop is the separator, the minus sign cannot be typed.
    {.arguments = {"--u1", "-5", "--u2", "2.5", "--json"},
     .out = "{\n"
            "  \"R1 gewählt\": {\"Text\": \"22K\", \"Wert\": 22000},\n"
            "  \"R2 gewählt\": {\"Text\": \"22K\", \"Wert\": 22000},\n"
            "  \"U2 erreicht\": {\"Text\": \"2,5V\", \"Wert\": 2.5},\n"
            "  \"Strom\": {\"Text\": \"I=113,6364µA\", \"Wert\": 0.0001136364},\n"
            "  \"Abweichung\": {\"Text\": \"Abweichung: 0,00%\", \"Wert\": 0},\n"
            "  \"Leistung R1\": {\"Text\": \"284,1µW\", \"Wert\": 0.0002841},\n"
            "  \"Leistung R2\": {\"Text\": \"284,1µW\", \"Wert\": 0.0002841},\n"
            "  \"Minimum\": {\"Text\": \"2,475V\", \"Wert\": 2.475},\n"
            "  \"Maximum\": {\"Text\": \"2,525V\", \"Wert\": 2.525},\n"
            "  \"Delta\": {\"Text\": \"50mV (2,00%)\", \"Wert\": 0.05}\n"
            "}\n"},
    {.arguments = {"--punkt", "--u2", "2", "--r1", "1k5", "--r2", "1K5"},
     .out = "U1 nötig: 4V\nStrom: 1.333333mA\nLeistung R1: 2.667mW\nLeistung R2: 2.667mW\n"
            "Minimum: 3.960396V\nMaximum: 4.040404V\nDelta: 80.008mV (2.00%)\n"},
    // A tolerance of 100 % and more has no range; the rest is computed.
    {.arguments = {"--toleranz", "150"},
     .out = "U2 erreicht: 2,5V\nStrom: 1,666667mA\nLeistung R1: 4,167mW\nLeistung R2: 4,167mW\n"
            "Minimum: -?-\nMaximum: -?-\nDelta: -?-\n"},
    // --modus with fewer quantities: the others keep the window's texts
    // (U2 "2,5", which the start mode wrote).
    {.arguments = {"--modus", "2", "--u1", "12"},
     .out = "R1 gewählt: 18K\nR2 gewählt: 68K\nU2 erreicht: 2,511628V\nStrom: 139,5349µA\n"
            "Abweichung: 0,47%\nLeistung R1: 350,5µW\nLeistung R2: 1,324mW\nMinimum: 2,472139V\n"
            "Maximum: 2,551579V\nDelta: 79,44022mV (3,16%)\n"},
    // A mode that fails shows its failure marks.
    {.arguments = {"--modus", "4", "--u1", "5", "--u2", "5", "--r2", "1k"},
     .out = "R1 gewählt: -?-\nU2 erreicht: -?-\nStrom: -?-\nAbweichung: -?-\nLeistung R1: -?-\n"
            "Leistung R2: -?-\nMinimum: -?-\nMaximum: -?-\nDelta: -?-\n",
     .err = "doruvovovavorar: keine Lösung\n",
     .status = 1},
    // No pair in the current window: the window's earlier results belong to
    // no input given here.
    {.arguments = {"--u1", "5", "--u2", "2", "--imin", "4,9", "--imax", "4,9001", "--json"},
     .out = "{\n"
            "  \"R1 gewählt\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"R2 gewählt\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"U2 erreicht\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Strom\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Abweichung\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Leistung R1\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Leistung R2\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Minimum\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Maximum\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Delta\": {\"Text\": \"-?-\", \"Wert\": null}\n"
            "}\n",
     .err =
         "doruvovovavorar: keine Lösung: kein Widerstandspaar mit einem Strom von Imin bis Imax\n",
     .status = 1},
    // The user's own values from standard input.
    {.arguments = {"--u1", "12", "--u2", "3,3", "--werte", "-"},
     .input = "# Lager\n4k7\n10k\n2K2\n1k\n4K7\n",
     .out = "R1 gewählt: 1K\nR2 gewählt: 2K2\nU2 erreicht: 3,75V\nStrom: 3,75mA\n"
            "Abweichung: 13,64%\nLeistung R1: 14,06mW\nLeistung R2: 30,94mW\nMinimum: 3,69863V\n"
            "Maximum: 3,801757V\nDelta: 103,1265mV (2,75%)\n"},
    {.arguments = {"--u1", "12", "--u2", "3,3", "--werte", "-"},
     .input = "4k7\n\nxyz\n",
     .err = "doruvovovavorar: Eingabe: Zeile 3: 'XYZ' ist kein gültiger Gleitkommawert\n",
     .status = 1},
    // Refused command lines.
    {.arguments = {"--modus", "2", "--r1", "1k"},
     .err = std::string("doruvovovavorar: Modus 2 sucht R1; gegeben sind U1, U2\n") + kHint,
     .status = 2},
    {.arguments = {"--u1", "5"}, .err = kNoMode, .status = 2},
    {.arguments = {"--u1", "5", "--u2", "2", "--r1", "1K", "--r2", "1K"},
     .err = kNoMode,
     .status = 2},
    {.arguments = {"--modus", "6"},
     .err = std::string("doruvovovavorar: '6' ist kein Modus (1 bis 5)\n") + kHint,
     .status = 2},
    {.arguments = {"--modus", "12"},
     .err = std::string("doruvovovavorar: '12' ist kein Modus (1 bis 5)\n") + kHint,
     .status = 2},
    {.arguments = {"--reihe", "E7"},
     .err =
         std::string("doruvovovavorar: 'E7' ist keine Reihe: E6, E12, E24, E48, E96 oder E192\n") +
         kHint,
     .status = 2},
    {.arguments = {"--reihe", "E6", "--werte", "-"},
     .input = "1K\n",
     .err = std::string("doruvovovavorar: --reihe und --werte schließen einander aus\n") + kHint,
     .status = 2},
    {.arguments = {"--umax", "200"},
     .err = std::string("doruvovovavorar: unbekannte Option '--umax'\n") + kHint,
     .status = 2},
    {.arguments = {"--u1"},
     .err = std::string("doruvovovavorar: Option '--u1' braucht einen Wert (VOLT)\n") + kHint,
     .status = 2},
};

// Only arguments and input are passed on, so every case runs with the comma separator. The --punkt
// case switches the separator through its option.
TEST(DividerCommandLine, PrintsWhatTheWindowShows) {
  testing_support::ExpectCommandLineCases(
      kCases, [](const CommandLineCase& c) { return RunDivider(c.arguments, c.input); });
}

TEST(DividerCommandLine, HelpAndVersion) {
  // Help must open with the usage line. Each option must appear with a space on either side, so
  // that it matches only as a whole word.
  const CommandLineOutput help = RunDivider({"--help"});
  EXPECT_TRUE(help.out.starts_with("Aufruf: doruvovovavorar [OPTION]...\n")) << help.out;
  for (const char* option :
       {"--u1", "--u2", "--r1", "--r2", "--modus", "--imax", "--imin", "--toleranz", "--reihe",
        "--werte", "--json", "--punkt", "--komma", "--help", "--version"}) {
    EXPECT_NE(help.out.find(std::string(" ") + option + " "), std::string::npos) << option;
  }
  EXPECT_EQ(help.status, 0);
  // The expected version line is built from ProjectVersion, so it tracks the project version
  // without a change to this test.
  EXPECT_EQ(RunDivider({"--version"}).out,
            "doruvovovavorar " + std::string(formmodel::ProjectVersion()) + "\n");
}

// Every result the window names for a screen reader is one the command line
// prints.
TEST(DividerCommandLine, PrintsEveryNamedResult) {
  testing_support::ExpectEveryNamedResult(kCommandLineResults);
}

// With the user's own values, mode 2 picks the pair that the walk over every
// pair of them picks, and only from them.
TEST(DividerCommandLine, PicksOnlyFromTheUsersValues) {
  // A fixed seed makes the 30 draws the same on every run, so a failure repeats.
  testing_support::RandomInputs random(3301);
  for (int n = 0; n < 30; ++n) {
    // The first 15 draws pick the list size from a bound of 20 and the rest from 500, so both
    // short and long lists are tried.
    const int size = 1 + random.Pick(n < 15 ? 20 : 500);
    const std::string list = random.PartsList(size);
    // The expected pair is searched in a table built from the very same text, read with the comma
    // separator the list is written with.
    const std::vector<double> values =
        notation::ReadPartsList(list, notation::DecimalSeparator(U','));
    notation::StandardValueTable table;
    notation::BuildValueTable(table, values);
    // U1 is a whole number. U2 carries one decimal written with a comma: for example, 37 tenths
    // gives 37 / 10 = 3 and 37 % 10 = 7, so "3,7".
    const int u1 = 1 + random.Pick(500);
    const int u2_tenths = 1 + random.Pick(999);
    const std::string u2 = std::to_string(u2_tenths / 10) + "," + std::to_string(u2_tenths % 10);
    // The window 0,01 to 100 mA goes both to the command line and, as {0.01, 100}, to
    // FindBestPair, so both searches use the same bounds and the ascending order.
    const CommandLineOutput output = RunDivider(
        {"--u1", std::to_string(u1), "--u2", u2, "--imin", "0,01", "--imax", "100", "--werte", "-"},
        list);
    // What the window reads: each text as the double nearest to it.
    const std::optional<ResistorPair> pair =
        FindBestPair(table, u1, static_cast<double>(u2_tenths / 10.0L), {0.01, 100}, true);
    // Names the drawn inputs in every failure message of this iteration.
    SCOPED_TRACE("U1 " + std::to_string(u1) + ", U2 " + u2 + ", " + std::to_string(size) +
                 " values");
    // Without a pair, the command line must fail with status 1 and show the failure mark in its
    // first result line.
    if (!pair) {
      EXPECT_EQ(output.status, 1);
      EXPECT_TRUE(output.out.starts_with("R1 gewählt: -?-\n")) << output.out;
      continue;
    }
    EXPECT_EQ(output.status, 0) << output.err;
    // Only the first two lines are compared, as the resistor texts of the expected entries; the
    // other results are left unchecked here.
    EXPECT_TRUE(output.out.starts_with(
        "R1 gewählt: " + notation::ResistanceToText(table.Entry(pair->r1_index)) +
        "\nR2 gewählt: " + notation::ResistanceToText(table.Entry(pair->r2_index)) + "\n"))
        << output.out;
  }
}

// The quantities each mode takes, as the reference cases give them.
const std::vector<std::string> kGiven[] = {
    {"U1", "R1", "R2"}, {"U1", "U2"}, {"U1", "U2", "R1"}, {"U1", "U2", "R2"}, {"U2", "R1", "R2"}};
// Indexed by the series column of a reference row: 0 is E6, up to 5 for E192.
const char* const kSeriesNames[] = {"E6", "E12", "E24", "E48", "E96", "E192"};

// A reference case without actions replays through the command line: its
// series, tolerance, current limits and mode, and the quantities the mode
// takes, typed. The command line prints the results the core form shows
// after the case's own replay, and fails exactly where that form has no
// result. Cases whose texts a user could not type (the key filters would
// change them) are not shared.
TEST(DividerCommandLine, AgreesWithTheCoreOnEverySharedReferenceCase) {
  // shared counts the cases run through both the core and the command line. untypable counts the
  // cases skipped because a filter would change a text.
  int shared = 0;
  int untypable = 0;
  // Both reference tables are read from TEST_DATA_DIR.
  for (const char* file : {"divider.tsv", "divider_precision.tsv"}) {
    for (const testing_support::GoldenRow& row :
         testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + std::string(file))) {
      if (!row["actions"].empty()) continue;
      SCOPED_TRACE(row.Describe());
      // The case's own separator goes both to the core and to the command-line run, so both read
      // the texts alike.
      const char32_t separator = testing_support::GoldenSeparator(row);
      test::Divider core{notation::DecimalSeparator(separator)};
      // Modes count from 1, so mode 1 takes kGiven[0].
      const int mode = std::stoi(row["mode"]);
      // Series, tolerance, current limits and mode are passed for every case; the quantities the
      // mode takes are appended below.
      std::vector<std::string> arguments = {"--reihe",    kSeriesNames[std::stoi(row["series"])],
                                            "--toleranz", row["tol"],
                                            "--imax",     row["imax"],
                                            "--imin",     row["imin"],
                                            "--modus",    row["mode"]};
      // A case is typable only when every text, passed through its edit's filter, comes back
      // unchanged. The && stops filtering after the first change.
      bool typable = true;
      for (const auto& [column, edit] :
           {std::pair{"tol", "EditToleranz"}, {"imax", "EditStromMax"}, {"imin", "EditStromMin"}}) {
        typable = typable && core.Model().FilterText(core.Id(edit), row[column]) == row[column];
      }
      // Each quantity is checked against the edit named Edit plus the quantity and passed as its
      // lower-cased option: for example, R1 gives EditR1 and --r1.
      for (const std::string& quantity : kGiven[mode - 1]) {
        const std::string edit = "Edit" + quantity;
        typable = typable && core.Model().FilterText(core.Id(edit), row[quantity]) == row[quantity];
        std::string option = "--" + quantity;
        std::transform(option.begin(), option.end(), option.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
        arguments.insert(arguments.end(), {option, row[quantity]});
      }
      if (!typable) {
        ++untypable;
        continue;
      }
      ++shared;
      // The core replays the case itself, and its outcome afterwards decides what the command line
      // must print and how it must exit.
      testing_support::ModelGoldenDriver driver(core.Model(), controls::kRadioGroupE);
      ASSERT_TRUE(testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row));
      const DividerSolver::Outcome outcome = core.Solver().LastOutcome();
      std::ostringstream shown;
      // The results are written in the line format the command line prints, marked stale when the
      // core found no pair and current otherwise.
      formmodel::WriteResults(
          shown, core.Model(), kCommandLineResults, formmodel::ResultFormat::kLines,
          outcome == DividerSolver::Outcome::kNoPair ? formmodel::ResultState::kStale
                                                     : formmodel::ResultState::kCurrent);
      // A run counts as computed only when the core solved it and the case expects no errors. Then
      // the command line must exit 0 with empty error output; otherwise it must exit 1 with a
      // message.
      const bool computed = outcome == DividerSolver::Outcome::kSolved && row["errors"].empty();

      const CommandLineOutput output = RunDivider(arguments, {}, separator);
      // On a mismatch the arguments are shown as shell words, so the run can be repeated by hand.
      EXPECT_EQ(output.out, shown.str()) << testing_support::ShellWords(arguments);
      EXPECT_EQ(output.status, computed ? 0 : 1) << output.err;
      EXPECT_EQ(output.err.empty(), computed) << output.err;
    }
  }
  // The printed counts show how many cases were compared. The floor of 80 keeps the test from
  // passing when the filters or the tables leave too few shared cases.
  std::printf("%d reference cases shared, %d not typable\n", shared, untypable);
  EXPECT_GE(shared, 80);
}

}  // namespace
}  // namespace divider
