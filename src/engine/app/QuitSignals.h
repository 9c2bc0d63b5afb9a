#pragma once

#include <csignal>

namespace quillory {

/// While one exists, SIGINT and SIGTERM are noted instead of ending the process. So are repeats of them: an impatient
/// second Ctrl+C must not cut a save short.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  bool Received() const;

 private:
  struct sigaction formerInterrupt = {};
  struct sigaction formerTerminate = {};
};

}  // namespace quillory
