#include "calculator/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calculator/calculator_form.h"
#include "calculator/tests/key_script.h"
#include "notation/utf8.h"
#include "testing/command_line_cases.h"
#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"

namespace calculator {
namespace {

using testing_support::CommandLineCase;
using testing_support::CommandLineOutput;

CommandLineOutput RunWemblor(const std::vector<std::string>& arguments,
                             const std::string& input = {}, char32_t separator = U',') {
  return testing_support::RunInProcess(RunCommandLine, arguments, input, separator);
}

const char kHint[] = "wemblor --help zeigt die Optionen.\n";

const CommandLineCase kCases[] = {
    {.arguments = {"-e", "4k7|10k"}, .out = "3197,278911564626\n"},
    {.arguments = {"--rechne", "4k7|10k", "--punkt"}, .out = "3197.278911564626\n"},
    {.arguments = {"--rechne=100n*2,5"}, .out = "2,5e-7\n"},
    // Operator precedence, an open bracket closed by Enter, a result typed
    // with its '='; '^' as the window's ^ key, which types it.
    {.arguments = {"-e", "2+3*4", "-e", "2*(3+4", "-e", "2+3=", "-e", "2^10"},
     .out = "14\n14\n5\n1024\n"},
    // The separator as the user types it, with either key.
    {.arguments = {"-e", "1,5+1.5"}, .out = "3\n"},
    {.arguments = {"--komma", "-e", "1.5*2", "--punkt"}, .out = "3\n"},
    {.arguments = {"-e", "1/(2*#*50*100n)"}, .out = "31830,98861837907\n"},
    // Each expression on a fresh calculator: nothing carries over.
    {.arguments = {"-e", "5", "-e", "+1"}, .out = "5\n1\n"},
    {.arguments = {"-e", ""}, .out = "0\n"},
    // One expression a line from standard input, among the others in order.
    {.arguments = {"-e", "1+1", "-", "-e", "3"},
     .input = "1k|1k\r\n2^10\n\n1/0\n",
     .out = "2\n500\n1024\n0\nERROR\n3\n",
     .err = "wemblor: '1/0' ergibt ERROR\n",
     .status = 1},
    // An arithmetic error, and an error box of the power key.
    {.arguments = {"-e", "1/0", "-e", "7"},
     .out = "ERROR\n7\n",
     .err = "wemblor: '1/0' ergibt ERROR\n",
     .status = 1},
    {.arguments = {"-e", "1k5k^2"},
     .out = "ERROR\n",
     .err = "wemblor: '1k5k^2' ergibt ERROR\n"
            "wemblor: '1k5k^2': '0,5k' ist kein gültiger Gleitkommawert.\n",
     .status = 1},
    // Refused command lines.
    {.arguments = {},
     .err = std::string("wemblor: kein Ausdruck: -e AUSDRUCK oder - für die Eingabe\n") + kHint,
     .status = 2},
    {.arguments = {"--punkt"},
     .err = std::string("wemblor: kein Ausdruck: -e AUSDRUCK oder - für die Eingabe\n") + kHint,
     .status = 2},
    {.arguments = {"4k7|10k"},
     .err = std::string("wemblor: unerwartetes Argument '4k7|10k'\n") + kHint,
     .status = 2},
    {.arguments = {"-e"},
     .err = std::string("wemblor: Option '-e' braucht einen Wert (AUSDRUCK)\n") + kHint,
     .status = 2},
    {.arguments = {"--json", "-e", "1"},
     .err = std::string("wemblor: unbekannte Option '--json'\n") + kHint,
     .status = 2},
};

TEST(WemblorCommandLine, PrintsWhatTheDisplayShows) {
  testing_support::ExpectCommandLineCases(
      kCases, [](const CommandLineCase& c) { return RunWemblor(c.arguments, c.input); });
}

TEST(WemblorCommandLine, HelpAndVersion) {
  const CommandLineOutput help = RunWemblor({"--help", "-e", "1"});
  EXPECT_TRUE(help.out.starts_with("Aufruf: wemblor -e AUSDRUCK... | - [OPTION]...\n")) << help.out;
  for (const char* option :
       {"-e, --rechne", " - ", "--technisch", "--punkt", "--komma", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(RunWemblor({"--version"}).out,
            "wemblor " + std::string(formmodel::ProjectVersion()) + "\n");
}

// --technisch prints the display in its engineering form, ERROR as it is.
TEST(WemblorCommandLine, PrintsTheEngineeringFormWhenAsked) {
  const notation::DecimalSeparator comma(U',');
  const CommandLineOutput output =
      RunWemblor({"--technisch", "-e", "4k7|10k", "-e", "100n*2,5", "-e", "1/0"});
  EXPECT_EQ(output.out, "3,197278911564626k\n250n\nERROR\n");
  EXPECT_EQ(TechnicalDisplay("k5", comma), "k5");  // no value: as it stands
  EXPECT_EQ(output.status, 1);
}

// A reference case of typed characters only is an expression: typed at the
// command line, then Enter, it shows what the core form shows after the
// case's keys and Enter; a case that ends in Enter shows its own display.
TEST(WemblorCommandLine, AgreesWithTheCoreOnEverySharedReferenceCase) {
  int shared = 0;
  int ending_in_enter = 0;
  for (const testing_support::GoldenRow& row :
       testing_support::ReadGoldenTable(TEST_DATA_DIR "/calculator.tsv")) {
    const std::vector<std::string> tokens = testing_support::Split(row["keys"], ' ');
    std::string expression;
    bool typed = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i] == "CR" && i + 1 == tokens.size()) break;
      if (tokens[i] == "SP") {
        expression += ' ';
      } else if (notation::CodePointCount(tokens[i]) == 1 &&
                 static_cast<unsigned char>(tokens[i][0]) >= 0x20) {
        expression += tokens[i];
      } else {
        typed = false;
      }
    }
    if (!typed) continue;
    SCOPED_TRACE(row.Describe());
    ++shared;
    const char32_t separator = testing_support::GoldenSeparator(row);
    test_support::FakePlatform platform;
    CalculatorForm core(notation::DecimalSeparator(separator), platform);
    core.Model().Run([&core] { core.FormCreate(); });
    const bool enter = tokens.back() == "CR";
    const std::string errors =
        test_support::PlayKeys(core, platform, enter ? row["keys"] : row["keys"] + " CR");
    const std::string& display = core.Calculator().DisplayText();
    if (enter) {
      ++ending_in_enter;
      EXPECT_EQ(display, row["DisplayText"]);
    }
    const bool computed = !core.Calculator().ErrorShown() && errors.empty();

    const CommandLineOutput output = RunWemblor({"-e", expression}, {}, separator);
    EXPECT_EQ(output.out, display + "\n") << expression;
    EXPECT_EQ(output.status, computed ? 0 : 1) << output.err;
  }
  std::printf("%d reference cases shared, %d of them ending in Enter\n", shared, ending_in_enter);
  EXPECT_GE(shared, 30);
}

}  // namespace
}  // namespace calculator
