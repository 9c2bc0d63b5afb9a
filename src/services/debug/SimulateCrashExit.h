#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Tells in the log when the app pauses, resumes and quits, so that a sudden exit shows as one without a pause.
class SimulateCrashExit : public Component {
 public:
  /// Ends the process at once, as a crash or the system's killing it would.
  [[noreturn]] void SimulateCrashExitBehaviour() const;

 private:
  void OnPause(bool paused) override;
  void OnDestroy() override;
};

}  // namespace quillory
