/*
 * Runs the real main loop on an app holding a Leaver, which counts its frames and pauses and calls
 * its way out in the fifth frame. StartAfresh kills the previous app before adding a new Leaver,
 * so no counts carry over. The tests then compare those counts, or the clock, after Run has
 * returned.
 */
#include <csignal>

#include "engine/app/MainLoop.h"
#include "engine/time/Clock.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// Ends the loop in its fifth frame.
class Leaver : public Component {
 public:
  std::function<void()> leave = [] { App::Current().Quit(); };
  int frames = 0;
  int pauses = 0;

 private:
  void OnFrame() override {
    if (++frames == 5) leave();
  }
  // Adds 1 for a pause and 0 for a resume.
  void OnPause(bool paused) override { pauses += paused; }
};

class MainLoopTest : public AppTest {
 protected:
  Leaver& StartAfresh() {
    Kill();
    return Root().AddChild("Leaver").Add<Leaver>();
  }
};

TEST_F(MainLoopTest, EveryWayOfLeavingPausesTheAppOnce) {
  // The doubled SIGTERM arrives before the loop can react to the first, and must still give a
  // single pause.
  const std::vector<std::function<void()>> ways = {
      [] { std::raise(SIGINT); },
      [] { std::raise(SIGTERM), std::raise(SIGTERM); },
      [] { App::Current().Quit(); },
  };
  for (const auto& way : ways) {
    Leaver& leaver = StartAfresh();
    leaver.leave = way;
    TheApp().targetFrameRate = 0;
    MainLoop().Run(TheApp());
    EXPECT_EQ(leaver.frames, 5);
    EXPECT_EQ(leaver.pauses, 1);
  }
}

TEST_F(MainLoopTest, ASignalWhileTheAppIsBeingBuiltIsKept) {
  MainLoop loop;
  std::raise(SIGTERM);
  const Leaver& leaver = StartAfresh();
  loop.Run(TheApp());
  // The signal came after the loop's construction but before Run, so no frame is played, yet the
  // pause is still delivered.
  EXPECT_EQ(leaver.frames, 0);
  EXPECT_EQ(leaver.pauses, 1);
}

TEST_F(MainLoopTest, FramesComeNoFasterThanTheTargetRateAndCarryRealTime) {
  StartAfresh();
  TheApp().targetFrameRate = 25;
  const auto start = std::chrono::steady_clock::now();
  MainLoop().Run(TheApp());
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // Five frames at 25 per second take 0.2 s; 4.99 / 25 = 0.1996 leaves room for rounding.
  EXPECT_GT(Service<Clock>().real, 4.99 / 25);
  EXPECT_LE(Service<Clock>().real, elapsed.count());
}

}  // namespace
}  // namespace quillory
