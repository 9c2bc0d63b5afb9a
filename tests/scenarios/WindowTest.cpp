#include <csignal>

#include "engine/ui/UiRect.h"
#include "scenes/GameScenes.h"
#include "support/GameProcess.h"
#include "support/PlayTest.h"
#include "support/VirtualDisplay.h"

namespace quillory {
namespace {

using WindowTest = PlayTest;
using std::to_string;

/// Looks at a copy of the folder, so as never to hold a lock that the running game needs.
bool IsStored(const std::filesystem::path& dataFolder, std::string_view key) {
  const std::filesystem::path copy = dataFolder.string() + "-copy";
  std::filesystem::remove_all(copy);
  std::error_code changedMeanwhile;
  std::filesystem::copy(dataFolder, copy, changedMeanwhile);
  return !changedMeanwhile && Preferences(copy).HasKey(key);
}

TEST_F(WindowTest, AMouseClickInTheResizedWindowPressesAButtonOfTheRealGame) {
  const Int2 size{800, 600};
  setup.scenes = GameScenes();
  SetScreenSize(size);
  SceneObject* face = Root().FindChild("QualityButton");
  ASSERT_TRUE(face);
  const Int2 button = UiRect::Of(*face).ScreenRect().Center();
  Stop();

  const std::filesystem::path saves = setup.dataFolder / "saves";
  VirtualDisplay display;
  GameProcess game({"--data-dir", saves, "--size", "640x360"}, display.Environment());
  ASSERT_TRUE(game.WaitForLog("starts")) << game.Errors();
  const std::string window = to_string(std::stol(display.Do({"search", "--sync", "--name", "^Quillory$"})));
  EXPECT_THAT(display.Do({"getwindowgeometry", window}), testing::HasSubstr("640x360"));
  display.Do({"windowsize", "--sync", window, to_string(size.x), to_string(size.y)});
  display.Do({"mousemove", "--window", window, to_string(button.x), to_string(size.y - button.y), "click", "1"});

  EXPECT_TRUE(game.WaitFor([&] { return IsStored(saves, "graphicsQuality"); })) << game.Errors();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

}  // namespace
}  // namespace quillory
