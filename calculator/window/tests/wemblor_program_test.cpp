// The built wemblor in a process of its own, as a script runs it: without a
// display, and without loading any Qt plugin (the environment asks Qt to log
// every plugin it loads; the error stream must hold only the program's own
// lines).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/command_line.h"
#include "testing/command_line_cases.h"

namespace calculator {
namespace {

using testing_support::CommandLineCase;

const std::string kGerman = "LC_ALL=de_DE.UTF-8";

const CommandLineCase kCases[] = {
    {.arguments = {"-e", "4k7|10k"}, .out = "3197,278911564626\n"},
    {.arguments = {"-e", "1/0", "-"},
     .input = "2^10\n",
     .out = "ERROR\n1024\n",
     .err = "wemblor: '1/0' ergibt ERROR\n",
     .status = 1},
    {.arguments = {"-platform", "offscreen", "-e", "1"},
     .err = "wemblor: unbekannte Option '-platform'\nwemblor --help zeigt die Optionen.\n",
     .status = 2},
    {.arguments = {"--hilfe"},
     .err = "wemblor: unbekannte Option '--hilfe'\nwemblor --help zeigt die Optionen.\n",
     .status = 2},
};

TEST(WemblorProgram, ComputesWithoutADisplayOrAPlugin) {
  testing_support::ExpectCommandLineCases(kCases, [](const CommandLineCase& c) {
    const std::string environment[] = {kGerman};
    return testing_support::RunProgram(PROGRAM_PATH, c.arguments, c.input, environment);
  });
}

TEST(WemblorProgram, HelpAndVersion) {
  testing_support::ExpectHelpAndVersionAsInProcess(PROGRAM_PATH, RunCommandLine);
}

// The locale decides the separator.
TEST(WemblorProgram, TheLocalesSeparator) {
  const std::string english[] = {"LC_ALL=en_GB.UTF-8"};
  const std::vector<std::string> expression = {"-e", "4k7|10k"};
  EXPECT_EQ(testing_support::RunProgram(PROGRAM_PATH, expression, {}, english).out,
            "3197.278911564626\n");
}

// Started with Qt's own options only, it opens its window as without any.
TEST(WemblorProgram, QtsOwnOptionsStillOpenTheWindow) {
  const std::string options[] = {"-reverse", "--style=fusion", "-qwindowtitle", "--help"};
  testing_support::ExpectOpensWindow(PROGRAM_PATH, options);
}

}  // namespace
}  // namespace calculator
