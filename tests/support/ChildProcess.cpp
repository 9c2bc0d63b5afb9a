/*
 * Runs a program by fork and exec with its output going to temporary files, which the parent can
 * read at any time. Waiting is done by polling HasEnded(), which collects the exit status once and
 * keeps it; the other methods go by that to know whether `id` still names the child.
 */
#include "support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <thread>

namespace quillory {
namespace {

// Inherited variables that `changes` names are left out first and those with a value added after,
// so no name appears twice through a change.
std::vector<std::string> VariablesWith(const ChildProcess::Environment& changes) {
  std::vector<std::string> variables;
  for (char** inherited = environ; *inherited; ++inherited) {
    const std::string variable = *inherited;
    if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (value) variables.push_back(name + "=" + *value);
  }
  return variables;
}

// The pointers lead into `strings`, which must stay alive and unchanged until exec. The null ends
// the list, as exec requires.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Leaves the file's position alone, since the child shares it.
std::string Contents(std::FILE* file) {
  std::string contents;
  std::array<char, 4096> block;
  while (true) {
    // Reads on from what it already has: 5000 bytes come as 4096, then 904, then 0, which ends the
    // loop.
    const ssize_t count = pread(fileno(file), block.data(), block.size(), static_cast<off_t>(contents.size()));
    if (count <= 0) return contents;
    contents.append(block.data(), count);
  }
}

void PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition comes before the clock, so even a patience of zero tests it once.
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const Environment& environment) {
  arguments.insert(arguments.begin(), program);
  // The lists are built before the fork, leaving the child little to do but redirect its output
  // and exec.
  std::vector<std::string> variables = VariablesWith(environment);
  const std::vector<char*> argumentList = NullTerminated(arguments);
  const std::vector<char*> variableList = NullTerminated(variables);

  id = output && errors ? fork() : -1;
  if (id < 0) throw std::system_error(errno, std::generic_category(), "cannot start " + program);
  if (id > 0) return;
  // Covers a test that dies without running the destructor.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(fileno(output.get()), STDOUT_FILENO);
  dup2(fileno(errors.get()), STDERR_FILENO);
  execvpe(argumentList[0], argumentList.data(), variableList.data());
  // Reached only if exec fails. _exit skips the exit handlers and unwritten buffers copied from
  // the test, and 127 is the shell's code for a command not found.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Signal(int signal) {
  // Once the child has been collected, its id may belong to another process.
  if (!HasEnded()) kill(id, signal);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds patience) {
  PollUntil([this] { return HasEnded(); }, patience);
  return exitCode;
}

bool ChildProcess::WaitFor(const std::function<bool()>& condition) {
  PollUntil([&] { return condition() || HasEnded(); }, kPatience);
  // Asked again, because the child may have written the awaited text just before it ended.
  return condition();
}

bool ChildProcess::WaitForLog(std::string_view text) {
  return WaitFor([&] { return Errors().find(text) != std::string::npos; });
}

std::string ChildProcess::Output() const { return Contents(output.get()); }

std::string ChildProcess::Errors() const { return Contents(errors.get()); }

bool ChildProcess::HasEnded() {
  int status = 0;
  // waitpid hands out the status only once, so it is not called again after `exitCode` is set.
  if (!exitCode && waitpid(id, &status, WNOHANG) == id) {
    // A child killed by SIGKILL, signal 9, gives 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode.has_value();
}

}  // namespace quillory
