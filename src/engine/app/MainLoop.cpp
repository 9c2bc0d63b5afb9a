#include "engine/app/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/app/App.h"

namespace quillory {
namespace {

constexpr int kPausedFrameRate = 10;  ///< Frames a second: enough to notice a resume or a quit.

}  // namespace

void MainLoop::Run(App& app) {
  WallClock::time_point frameStart = frameDue = WallClock::now();
  while (!app.IsQuitting() && !quitSignals.Received()) {
    WaitForNextFrame(app.IsPaused() ? kPausedFrameRate : app.targetFrameRate);
    const WallClock::time_point lastFrameStart = std::exchange(frameStart, WallClock::now());
    app.Frame(std::chrono::duration<double>(frameStart - lastFrameStart).count());
  }
  app.SetPaused(true);
}

void MainLoop::WaitForNextFrame(int frameRate) {
  const auto period = frameRate > 0 ? WallClock::duration(std::chrono::seconds(1)) / frameRate : WallClock::duration();
  // Counting from when the last frame was due keeps oversleeping from adding up; a slow frame is not caught up on.
  frameDue = std::max(frameDue + period, WallClock::now());
  std::this_thread::sleep_until(frameDue);
}

}  // namespace quillory
