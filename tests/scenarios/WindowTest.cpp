#include <csignal>
#include <thread>

#include "core/interaction/GameplayCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "core/settings/SettingsCanvas.h"
#include "core/widgets/ToggleSwitch.h"
#include "engine/ui/Button.h"
#include "prison/outcome/PlaytimeTracker.h"
#include "support/GameProcess.h"
#include "support/GameTest.h"
#include "support/VirtualDisplay.h"

namespace quillory {
namespace {

using WindowTest = GameTest;
using std::to_string;

/// Looks at a copy of the folder, so as never to hold a lock that the running game needs.
bool IsMusicSavedAsOff(const std::filesystem::path& dataFolder) {
  const std::filesystem::path copy = dataFolder.string() + "-copy";
  std::filesystem::remove_all(copy);
  std::error_code changedMeanwhile;
  std::filesystem::copy(dataFolder, copy, changedMeanwhile);
  return !changedMeanwhile && Preferences(copy).GetInt("music", 1) == 0;
}

TEST_F(WindowTest, MouseClicksInTheResizedWindowOpenTheSettingsAndFlipASwitch) {
  const Int2 size{800, 600};
  SetScreenSize(size);
  const Int2 settingsButton = Game().GameplayCanvas->settingsBttn->rect.ScreenRect().Center();
  const Int2 musicSwitch = UiRect::Of(The<SettingsCanvas>().musicToggle.toggle->object).ScreenRect().Center();
  Stop();

  const std::filesystem::path saves = setup.dataFolder / "saves";
  std::filesystem::create_directories(saves);
  {
    Preferences known(saves);
    KnowsTheGame(known);
    known.Flush();
  }
  VirtualDisplay display;
  GameProcess game({"--data-dir", saves, "--size", "640x360"}, display.Environment());
  ASSERT_TRUE(game.WaitForLog("starts")) << game.Errors();
  const std::string window = to_string(std::stol(display.Do({"search", "--sync", "--name", "^Quillory$"})));
  EXPECT_THAT(display.Do({"getwindowgeometry", window}), testing::HasSubstr("640x360"));
  display.Do({"windowsize", "--sync", window, to_string(size.x), to_string(size.y)});
  const auto click = [&](Int2 point) {
    display.Do({"mousemove", "--window", window, to_string(point.x), to_string(size.y - point.y), "click", "1"});
  };
  // Nothing tells when the game takes input or when the panel has popped up, and a click that comes too early is
  // lost: the settings button is clicked again each time, which the open panel's dimmer takes.
  EXPECT_TRUE(game.WaitFor([&] {
    if (IsMusicSavedAsOff(saves)) return true;
    click(settingsButton);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    click(musicSwitch);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return false;
  })) << game.Errors();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), testing::Not(testing::ContainsRegex("ALSA|AL lib")));
}

TEST_F(WindowTest, ClosingTheWindowSavesWhatOnlyAPauseSavesAsSigtermDoes) {
  constexpr float kNine = 9;
  const struct {
    std::string way;
    std::function<void(const VirtualDisplay&, unsigned long window, GameProcess&)> leave;
  } kWays[] = {
      {"close request",
       [](const VirtualDisplay& display, unsigned long window, GameProcess&) { display.RequestClose(window); }},
      {"SIGTERM", [](const VirtualDisplay&, unsigned long, GameProcess& game) { game.Signal(SIGTERM); }},
  };
  VirtualDisplay display;
  for (const auto& one : kWays) {
    SCOPED_TRACE(one.way);
    const std::filesystem::path saves = setup.dataFolder / one.way;
    std::filesystem::create_directories(saves);
    {
      Preferences known(saves);
      KnowsTheGame(known);
      known.SetFloat(PrefsManager::timeOfDay.key, kNine);
      known.Flush();
    }
    GameProcess game({"--data-dir", saves}, display.Environment());
    ASSERT_TRUE(game.WaitForLog("starts")) << game.Errors();
    const unsigned long window = std::stoul(display.Do({"search", "--sync", "--name", "^Quillory$"}));
    // Through the splash and a few seconds of the day, whose clock and play time are kept at a pause only; a busy
    // machine takes several times as long to get there.
    ASSERT_EQ(game.Wait(std::chrono::seconds(20)), std::nullopt) << game.Errors();
    one.leave(display, window, game);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
    const Preferences saved(saves);
    EXPECT_GT(saved.GetFloat(PrefsManager::timeOfDay.key), kNine);
    EXPECT_GT(saved.GetFloat(PlaytimeTracker::escapePlayTime.key), 1.0f);
  }
}

}  // namespace
}  // namespace quillory
