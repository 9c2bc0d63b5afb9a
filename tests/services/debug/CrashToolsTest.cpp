/*
 * Checks that both crash tools really end the process, using death tests, which run the fatal
 * statement in a child process so that the test itself goes on.
 */
#include <chrono>
#include <thread>

#include "services/debug/BackgroundThreadCrash.h"
#include "services/debug/SimulateCrashExit.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using CrashToolsTest = AppTest;

TEST_F(CrashToolsTest, TheBackgroundThreadEndsTheProcessWithItsException) {
  TheApp();
  EXPECT_DEATH(
      {
        BackgroundThreadCrash::SimulateThreadCrash();
        std::this_thread::sleep_for(std::chrono::seconds(5));
      },
      "Simulated background thread crash");
}

TEST_F(CrashToolsTest, TheSuddenExitEndsTheProcessWithoutPausingIt) {
  Ref<SimulateCrashExit> tool;
  Build([&](SceneObject& root) { tool = root.Add<SimulateCrashExit>(); });
  EXPECT_EXIT(tool->SimulateCrashExitBehaviour(), testing::ExitedWithCode(EXIT_FAILURE), "");
  // The exit happened in the child, so the app here still runs and can be paused. The line it logs
  // is the trace that an ordinary pause leaves.
  TheApp().SetPaused(true);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Application paused: True")));
}

}  // namespace
}  // namespace quillory
