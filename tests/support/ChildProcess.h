#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

/// A program, found by PATH, running as a child of the test. It is killed if it outlives this object or the test.
class ChildProcess {
 public:
  /// Changes to the test's own environment; no value removes the variable.
  using Environment = std::map<std::string, std::optional<std::string>>;

  static constexpr std::chrono::seconds kPatience{60};

  ChildProcess(const std::string& program, std::vector<std::string> arguments, const Environment& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int signal);
  /// The exit code, or 128 plus the signal that ended the child; nothing when it still runs after `patience`.
  std::optional<int> Wait(std::chrono::milliseconds patience = kPatience);
  /// False when the child ends, or the patience does, before `condition` holds.
  [[nodiscard]] bool WaitFor(const std::function<bool()>& condition);
  [[nodiscard]] bool WaitForLog(std::string_view text);

  /// The standard output so far.
  std::string Output() const;
  /// The standard error so far, which is where the log goes.
  std::string Errors() const;

 private:
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  bool HasEnded();

  // Files, because a pipe that nobody reads would stall the child once it is full.
  File output{std::tmpfile(), &std::fclose};
  File errors{std::tmpfile(), &std::fclose};
  pid_t id = 0;
  std::optional<int> exitCode;
};

}  // namespace quillory
