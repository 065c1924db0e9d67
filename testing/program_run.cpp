// RunProgram and ExpectOpensWindow of testing/command_line_cases.h: the
// built programs in processes of their own.

#include "testing/command_line_cases.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The parent's environment, which ProgramEnvironment copies entry by entry.
extern char** environ;

namespace testing_support {

namespace {

// This process's environment with the display variables removed, the Qt
// plugin log switched on, and `extra` added.
std::vector<std::string> ProgramEnvironment(std::span<const std::string> extra) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    // The name is the text before the first '='; an entry without '=' is taken whole as its name.
    const std::string_view name = text.substr(0, text.find('='));
    // The display variables are dropped so the child cannot reach a real display. QT_DEBUG_PLUGINS
    // is dropped so the only copy is the one added below.
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
        name == "QT_DEBUG_PLUGINS") {
      continue;
    }
    environment.emplace_back(text);
  }
  environment.emplace_back("QT_DEBUG_PLUGINS=1");
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers point into `texts`, which must outlive them and must not be resized. The trailing
  // null ends the list, as argv and envp need.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CommandLineOutput RunProgram(const std::string& path, std::span<const std::string> arguments,
                             std::string_view input, std::span<const std::string> environment,
                             int seconds) {
  CommandLineOutput output;
  int in[2];
  int out[2];
  int err[2];
  // O_CLOEXEC keeps the child from holding the pipes' other ends. The dup2 copies on 0, 1 and 2 do
  // not carry the flag, so the child keeps those.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    output.err = "no pipes";
    return output;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // argv[0] is the program's path.
  std::vector<std::string> argv_texts{path};
  argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env_texts = ProgramEnvironment(environment);
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes the child's ends at once, so its reads see end of file once the child has
  // closed its output.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    output.err = "cannot start " + path + ": " + std::strerror(spawned);
    return output;
  }
  // Feeds the input and collects both streams as they come, so that neither
  // side waits on a full pipe.
  signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  int in_fd = in[1];
  // With no input, the child's stdin is closed at once and reads end of file.
  if (input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool out_open = true;
  bool err_open = true;
  bool killed = false;
  while (out_open || err_open) {
    // poll ignores a negative fd, so a closed stream or stdin is skipped.
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in_fd, POLLOUT, 0}};
    if (!out_open) fds[0].fd = -1;
    if (!err_open) fds[1].fd = -1;
    // The 100 ms timeout lets the deadline be checked even while the child is silent.
    if (poll(fds, 3, 100) < 0) break;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      // POLLHUP is read too: read then returns 0 at the end, and that marks the stream closed.
      if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        (i == 0 ? out_open : err_open) = false;
      } else {
        (i == 0 ? output.out : output.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
    // POLLERR shows the child closed its stdin. The write then fails without a signal, since
    // SIGPIPE is ignored, and stdin is closed.
    if (in_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR)) != 0) {
      const ssize_t n = write(in_fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A partial write advances `written` and the rest is sent on later rounds.
      if (n <= 0 || written == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
    if (!killed && std::chrono::steady_clock::now() > deadline) {
      // The kill is sent once; the loop goes on reading until both pipes report their end.
      kill(pid, SIGKILL);
      killed = true;
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A killed or signalled child gives -1; otherwise the status is its exit code.
  output.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

void ExpectOpensWindow(const std::string& path, std::span<const std::string> qt_options,
                       int seconds) {
  std::vector<std::string> arguments = {"-platform", "offscreen"};
  arguments.insert(arguments.end(), qt_options.begin(), qt_options.end());
  const CommandLineOutput output = RunProgram(path, arguments, {}, {}, seconds);
  // Status -1 means the program was still running at the deadline and was killed, so its window
  // stayed open.
  EXPECT_EQ(output.status, -1) << "ended by itself: " << output.err;
  EXPECT_EQ(output.out, "");
  // With QT_DEBUG_PLUGINS=1, Qt logs its plugin loading to stderr. This name there shows the
  // offscreen platform plugin was loaded.
  EXPECT_NE(output.err.find("libqoffscreen.so"), std::string::npos) << output.err;
}

void ExpectHelpAndVersionAsInProcess(const std::string& path, CommandLineRunner run) {
  // The child runs in a German locale, yet its output must equal the in-process run's.
  const std::string german[] = {"LC_ALL=de_DE.UTF-8"};
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--version"}}) {
    SCOPED_TRACE(ShellWords(arguments));
    const CommandLineOutput output = RunProgram(path, arguments, {}, german);
    EXPECT_EQ(output.out, RunInProcess(run, arguments).out);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.status, 0);
  }
}

}  // namespace testing_support
