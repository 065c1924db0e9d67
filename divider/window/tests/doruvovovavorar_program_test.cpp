// The built doruvovovavorar in a process of its own, as a script runs it:
// without a display, and without loading any Qt plugin (the environment asks
// Qt to log every plugin it loads; the error stream must hold only the
// program's own lines).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "divider/command_line.h"
#include "testing/command_line_cases.h"

namespace divider {
namespace {

using testing_support::CommandLineCase;

const std::string kGerman = "LC_ALL=de_DE.UTF-8";

TEST(DoruvovovavorarProgram, ComputesWithoutADisplayOrAPlugin) {
  // A parts list in a file, as the README's example keeps one.
  const std::filesystem::path list =
      std::filesystem::path(::testing::TempDir()) / "doruvovovavorar_lager.txt";
  std::ofstream(list) << "# Schublade 3\n4k7\n10k\n2K2\n1k\n";
  const CommandLineCase cases[] = {
      {.arguments = {"--u1", "5", "--u2", "2,5", "--reihe", "E96"},
       .out = "R1 gewählt: 24K9\nR2 gewählt: 24K9\nU2 erreicht: 2,5V\nStrom: 100,4016µA\n"
              "Abweichung: 0,00%\nLeistung R1: 251µW\nLeistung R2: 251µW\nMinimum: 2,475V\n"
              "Maximum: 2,525V\nDelta: 50mV (2,00%)\n"},
      {.arguments = {"--u1", "12", "--u2", "3,3", "--werte", list.string()},
       .out = "R1 gewählt: 1K\nR2 gewählt: 2K2\nU2 erreicht: 3,75V\nStrom: 3,75mA\n"
              "Abweichung: 13,64%\nLeistung R1: 14,06mW\nLeistung R2: 30,94mW\n"
              "Minimum: 3,69863V\nMaximum: 3,801757V\nDelta: 103,1265mV (2,75%)\n"},
      {.arguments = {"--u1", "12", "--u2", "3,3", "--werte", list.string() + ".fehlt"},
       .err = "doruvovovavorar: '" + list.string() + ".fehlt' kann nicht gelesen werden\n",
       .status = 1},
      {.arguments = {"--u1", "5"},
       .err = "doruvovovavorar: kein Modus nimmt genau diese Größen; gegeben sind in Modus\n"
              "  1: U1, R1, R2\n  2: U1, U2\n  3: U1, U2, R1\n  4: U1, U2, R2\n"
              "  5: U2, R1, R2\n"
              "--modus wählt einen Modus; nicht gegebene Felder behalten ihre Texte\n"
              "doruvovovavorar --help zeigt die Optionen.\n",
       .status = 2},
  };
  testing_support::ExpectCommandLineCases(cases, [](const CommandLineCase& c) {
    const std::string environment[] = {kGerman};
    return testing_support::RunProgram(PROGRAM_PATH, c.arguments, c.input, environment);
  });
  std::filesystem::remove(list);
}

TEST(DoruvovovavorarProgram, HelpAndVersion) {
  testing_support::ExpectHelpAndVersionAsInProcess(PROGRAM_PATH, RunCommandLine);
}

// Started with Qt's own options only, it opens its window as without any.
TEST(DoruvovovavorarProgram, QtsOwnOptionsStillOpenTheWindow) {
  const std::string options[] = {"--reverse", "-session", "1a2b3c"};
  testing_support::ExpectOpensWindow(PROGRAM_PATH, options);
}

}  // namespace
}  // namespace divider
