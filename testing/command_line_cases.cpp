/*
 * Runs command line tools on tables of cases and checks what they print. RunInProcess gives a
 * tool's runner string streams for standard input, output and error. ExpectCommandLineCases runs
 * each row through a given function and compares output, error text and status, labelling failures
 * with ShellWords.
 */
#include "testing/command_line_cases.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace testing_support {

CommandLineOutput RunInProcess(CommandLineRunner run, std::span<const std::string> arguments,
                               std::string_view input, char32_t separator) {
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  std::ostringstream err;
  // The views point into `arguments`, which outlives the call to `run`.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  CommandLineOutput output;
  output.status = run(views, {in, out, err}, notation::DecimalSeparator(separator));
  output.out = std::move(out).str();
  output.err = std::move(err).str();
  return output;
}

void ExpectCommandLineCases(std::span<const CommandLineCase> cases,
                            const std::function<CommandLineOutput(const CommandLineCase&)>& run) {
  for (const CommandLineCase& c : cases) {
    // A case with arguments {"--u1", "a b"} and some input is traced as "--u1 'a b' < input".
    // Every case runs, even after one fails.
    SCOPED_TRACE(ShellWords(c.arguments) + (c.input.empty() ? "" : " < input"));
    const CommandLineOutput output = run(c);
    EXPECT_EQ(output.out, c.out);
    EXPECT_EQ(output.err, c.err);
    EXPECT_EQ(output.status, c.status);
  }
}

void ExpectEveryNamedLabel(std::span<const formmodel::ControlDesign> controls,
                           std::span<const formmodel::ControlId> printed) {
  std::set<std::string_view> names;
  for (const formmodel::ControlId control : printed) {
    // The id indexes `controls` directly, so each printed id must lie within it.
    names.insert(controls[static_cast<std::size_t>(control)].name);
  }
  for (const formmodel::ControlDesign& control : controls) {
    if (control.kind == formmodel::Kind::kLabel && !control.accessible_name.empty()) {
      EXPECT_TRUE(names.contains(control.name)) << control.name << " is not printed";
    }
  }
  // The set drops repeats, so printed ids {3, 3} give one name against two entries and fail here.
  EXPECT_EQ(names.size(), printed.size()) << "a result printed twice";
}

std::string ShellWords(std::span<const std::string> arguments) {
  std::string words;
  for (const std::string& argument : arguments) {
    if (!words.empty()) words += ' ';
    // An empty argument is not plain and becomes ''.
    const bool plain = !argument.empty() &&
                       argument.find_first_not_of(
                           "abcdefghijklmnopqrstuvwxyz"
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.,=+/") == std::string::npos;
    words += plain ? argument : "'" + argument + "'";
  }
  return words;
}

}  // namespace testing_support
