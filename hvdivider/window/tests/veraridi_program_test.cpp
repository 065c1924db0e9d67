// The built veraridi in a process of its own, as a script runs it: without a
// display, and without loading any Qt plugin (the environment asks Qt to log
// every plugin it loads; the error stream must hold only the program's own
// lines).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hvdivider/command_line.h"
#include "testing/command_line_cases.h"

namespace hvdivider {
namespace {

using testing_support::CommandLineCase;

const std::string kGerman = "LC_ALL=de_DE.UTF-8";

const CommandLineCase kCases[] = {
    {.arguments = {"--u1", "10000", "--u2", "10", "--umax", "200", "--pmax", "250", "--rl", "1M"},
     .out = "R1: 1M5\nR2 (Kette): 12M(50 Stück)\nStrom: 16,65002µA\nU2 erreicht: 9,99001V\n"
            "Abweichung: -0,10%\nSpannung je Kettenwiderstand: 199,8002V\nLeistung R1: 415,8µW\n"
            "Leistung je Kettenwiderstand: 3,327mW\n"},
    {.arguments = {"--json", "--werte", "-"},
     .input = "1K\n15K\n68K\n",
     .out = "{\n"
            "  \"R1\": {\"Text\": \"15K\", \"Wert\": 15000},\n"
            "  \"R2 (Kette)\": {\"Text\": \"68K(10 Stück)\", \"Wert\": 68000},\n"
            "  \"Strom\": {\"Text\": \"I=1,467645mA\", \"Wert\": 0.001467645},\n"
            "  \"U2 erreicht\": {\"Text\": \"2,001334V\", \"Wert\": 2.001334},\n"
            "  \"Abweichung\": {\"Text\": \"Abweichung: 0,07%\", \"Wert\": 0.07},\n"
            "  \"Spannung je Kettenwiderstand\": {\"Text\": \"99,79987V\", \"Wert\": 99.79987},\n"
            "  \"Leistung R1\": {\"Text\": \"32,31mW\", \"Wert\": 0.03231},\n"
            "  \"Leistung je Kettenwiderstand\": {\"Text\": \"146,5mW\", \"Wert\": 0.1465}\n"
            "}\n"},
    {.arguments = {"--pmax", "0", "--json"},
     .out = "{\n"
            "  \"R1\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"R2 (Kette)\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Strom\": {\"Text\": \"I=-?-\", \"Wert\": null},\n"
            "  \"U2 erreicht\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Abweichung\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Spannung je Kettenwiderstand\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Leistung R1\": {\"Text\": \"-?-\", \"Wert\": null},\n"
            "  \"Leistung je Kettenwiderstand\": {\"Text\": \"-?-\", \"Wert\": null}\n"
            "}\n",
     .err = "veraridi: keine Lösung\n",
     .status = 1},
};

TEST(VeraridiProgram, ComputesWithoutADisplayOrAPlugin) {
  testing_support::ExpectCommandLineCases(kCases, [](const CommandLineCase& c) {
    const std::string environment[] = {kGerman};
    return testing_support::RunProgram(PROGRAM_PATH, c.arguments, c.input, environment);
  });
}

TEST(VeraridiProgram, HelpAndVersion) {
  testing_support::ExpectHelpAndVersionAsInProcess(PROGRAM_PATH, RunCommandLine);
}

// Started with Qt's own options only, it opens its window as without any.
TEST(VeraridiProgram, QtsOwnOptionsStillOpenTheWindow) {
  const std::string options[] = {"-style", "fusion", "-qwindowgeometry", "600x450+10+10"};
  testing_support::ExpectOpensWindow(PROGRAM_PATH, options);
}

}  // namespace
}  // namespace hvdivider
