#pragma once

// The command line tests of the three programs: a table of cases (arguments
// and standard input, and what must come out), run in this process on a
// tool's RunCommandLine or as the built program in a process of its own.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formmodel/command_line.h"
#include "notation/number_text.h"

namespace testing_support {

// What a run printed and returned.
struct CommandLineOutput {
  std::string out;
  std::string err;
  int status = -1;
};

// One row of a table.
struct CommandLineCase {
  std::vector<std::string> arguments{};
  std::string input{};  // standard input
  std::string out{};
  std::string err{};
  int status = 0;
};

// A tool's RunCommandLine.
using CommandLineRunner = int (*)(std::span<const std::string_view> arguments,
                                  const formmodel::Streams& io,
                                  notation::DecimalSeparator locale_separator);

// Runs `run` in this process on `arguments`, with `input` as standard input
// and `separator` as the locale's.
CommandLineOutput RunInProcess(CommandLineRunner run, std::span<const std::string> arguments,
                               std::string_view input = {}, char32_t separator = U',');

// Runs the program at `path` in a process of its own as a script would, with
// `input` on its standard input, in this process's environment without
// DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (no display to reach) and with
// QT_DEBUG_PLUGINS=1 (a Qt plugin that loaded would say so on the error
// stream), plus `environment` ("LC_ALL=de_DE.UTF-8"). A program that runs
// longer than `seconds` is killed (status -1).
CommandLineOutput RunProgram(const std::string& path, std::span<const std::string> arguments,
                             std::string_view input, std::span<const std::string> environment,
                             int seconds = 60);

// Expects the program at `path`, started as RunProgram starts it with Qt's
// own options `qt_options` only, to open its window as without options: on
// the offscreen platform it is still running after `seconds`, printed nothing
// on its output, and Qt loaded a platform plugin (which QT_DEBUG_PLUGINS
// tells on the error stream).
void ExpectOpensWindow(const std::string& path, std::span<const std::string> qt_options,
                       int seconds = 3);

// Expects the program at `path` to print for --help, -h and --version what
// `run` prints in this process, with nothing on the error stream (no plugin
// either) and exit status 0.
void ExpectHelpAndVersionAsInProcess(const std::string& path, CommandLineRunner run);

// Expects the labels `printed` to be every label of `controls` that has an
// accessible name (every result a screen reader names), each once.
void ExpectEveryNamedLabel(std::span<const formmodel::ControlDesign> controls,
                           std::span<const formmodel::ControlId> printed);

// The same for the results a command line prints.
template <class Table, std::size_t N>
void ExpectEveryNamedResult(const formmodel::NamedResult<Table> (&results)[N]) {
  std::vector<formmodel::ControlId> printed;
  for (const formmodel::NamedResult<Table>& result : results) {
    printed.push_back(result.control.Index());
  }
  ExpectEveryNamedLabel(Table::kControls, printed);
}

// Expects each case's output of `run`, naming its arguments on failure.
void ExpectCommandLineCases(std::span<const CommandLineCase> cases,
                            const std::function<CommandLineOutput(const CommandLineCase&)>& run);

// The arguments as a shell would take them: "--u1 5 --u2 '2,5'".
std::string ShellWords(std::span<const std::string> arguments);

}  // namespace testing_support
