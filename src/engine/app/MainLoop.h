#pragma once

#include <chrono>

#include "engine/app/QuitSignals.h"

namespace quillory {

class App;
class Window;

/// Plays an app in real time. Make the loop first: a signal that comes while the app is being built is then kept for
/// `Run` instead of ending the process.
class MainLoop {
 public:
  /// Plays frames at the app's target rate until it quits or SIGINT or SIGTERM comes, and then pauses it, which saves.
  /// Without a window nothing is drawn.
  void Run(App& app, Window* window = nullptr);

 private:
  using WallClock = std::chrono::steady_clock;

  void WaitForNextFrame(int frameRate);

  QuitSignals quitSignals;
  WallClock::time_point frameDue;
};

}  // namespace quillory
