#include "engine/app/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/PausedScreen.h"
#include "engine/window/Window.h"

namespace quillory {
namespace {

constexpr int kPausedFrameRate = 10;  ///< Frames a second: enough to notice a resume or a quit.

int FrameRateLimit(const App& app, const Window* window) {
  if (app.IsPaused() && !PausedScreen::IsUp()) return kPausedFrameRate;
  // A second clock at the screen's own rate would beat against it and drop frames. The limit stays just above that
  // rate, for the drivers that claim to wait and do not.
  const int refreshRate = Device::Current().refreshRate;
  const bool screenSetsPace = window && window->HasVsync() && app.targetFrameRate >= refreshRate;
  return screenSetsPace ? refreshRate + refreshRate / 10 : app.targetFrameRate;
}

}  // namespace

void MainLoop::Run(App& app, Window* window) {
  WallClock::time_point frameStart = frameDue = WallClock::now();
  while (!app.IsQuitting() && !quitSignals.Received()) {
    WaitForNextFrame(FrameRateLimit(app, window));
    if (window) window->TellEvents(app);
    const WallClock::time_point lastFrameStart = std::exchange(frameStart, WallClock::now());
    app.Frame(std::chrono::duration<double>(frameStart - lastFrameStart).count());
    if (window && (!app.IsPaused() || PausedScreen::IsUp())) window->Draw();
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
