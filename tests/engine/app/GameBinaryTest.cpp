/*
 * Starts the real game as a separate process and checks its exit code, output and folders. Bad
 * arguments, a bad settings file or a missing display must end it with code 1 and a single line of
 * error. Good arguments must keep it running until a signal comes, and then it must exit with 0.
 */
#include <csignal>
#include <fstream>

#include "support/AppTest.h"
#include "support/GameProcess.h"

namespace quillory {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

class GameBinaryTest : public AppTest {
 protected:
  const std::filesystem::path home = setup.dataFolder;
  // Home and data folder point into the test's own folder, so the game writes there, and the video
  // driver needs no screen.
  const GameProcess::Environment environment{
      {"HOME", home.string()}, {"XDG_DATA_HOME", (home / "data").string()}, {"SDL_VIDEODRIVER", "offscreen"}};
};

TEST_F(GameBinaryTest, HelpAndVersionAreAnsweredWithoutTouchingTheDataFolder) {
  GameProcess help({"--help"}, environment);
  EXPECT_EQ(help.Wait(), 0);
  EXPECT_THAT(help.Output(), AllOf(HasSubstr("--data-dir FOLDER"), HasSubstr("--seed NUMBER")));

  GameProcess version({"--version"}, environment);
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_THAT(version.Output(), MatchesRegex("Quillory [0-9]+\\.[0-9]+\\.[0-9]+\n"));

  EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST_F(GameBinaryTest, BadArgumentsGiveOneLineThatNamesThemAndAFailingExit) {
  // A file in the way, so that no folder can be made below it.
  std::ofstream(home / "file") << "not a folder";
  const std::vector<std::vector<std::string>> cases = {
      {"--tunnel"},
      {"stray"},
      {"--seed"},
      {"--seed", "12x"},
      {"--seed", "-1"},
      {"--seed", "99999999999999999999"},
      {"--size", "1280"},
      {"--size", "1280x"},
      {"--size", "100x100"},
      {"--size", "99999x720"},
      {"--data-dir", ""},
      {"--data-dir", home / "file" / "saves"},
      {"--data-dir", "/proc"},  // It exists, and not even root can write there.
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    GameProcess game(arguments, environment);
    EXPECT_EQ(game.Wait(), 1);
    // The pattern must match the whole error text, so a second line would fail it. The last
    // argument has to appear in the message.
    EXPECT_THAT(game.Errors(), AllOf(MatchesRegex("quillory: [^\n]+\n"), HasSubstr(arguments.back())));
    EXPECT_EQ(game.Output(), "");
  }
}

TEST_F(GameBinaryTest, ABadSettingsFileStopsTheGameWithALineThatNamesTheFileAndTheKey) {
  const struct {
    std::string content;  ///< None: there is no file.
    std::string says;
  } cases[] = {
      {"", "mine.json"},
      {R"({"consent": {"inRegion": tru)", "mine.json is not valid JSON"},
      {R"({"consent": {"inRegion": "yes"}})", "mine.json: consent.inRegion must be true or false"},
      {R"({"links": {"privacyPolicy": 7}})", "mine.json: links.privacyPolicy must be a text"},
      {R"({"links": "none"})", "mine.json: links must be a section"},
  };
  for (const auto& [content, says] : cases) {
    SCOPED_TRACE(says);
    const std::filesystem::path file = home / "mine.json";
    // The case before may have left its file, and the case without content needs there to be none.
    std::filesystem::remove(file);
    if (!content.empty()) std::ofstream(file) << content;
    GameProcess game({"--config", file, "--data-dir", home / "saves"}, environment);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), AllOf(MatchesRegex("quillory: [^\n]+\n"), HasSubstr(says)));
    // The settings must be refused before the save folder is made.
    EXPECT_FALSE(std::filesystem::exists(home / "saves"));
  }
}

TEST_F(GameBinaryTest, NoDisplayOrNoGlGivesOneLineThatSaysWhatToDo) {
  const std::vector<std::pair<GameProcess::Environment, std::string>> cases = {
      {{{"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"XDG_RUNTIME_DIR", {}}}, "set DISPLAY"},
      {{{"SDL_VIDEODRIVER", "dummy"}}, "install your graphics driver"},
  };
  for (const auto& [machine, advice] : cases) {
    // The shared environment is not used here, so the data folder has to be given.
    GameProcess game({"--data-dir", home}, machine);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), AllOf(MatchesRegex("quillory: [^\n]+\n"), HasSubstr(advice)));
  }
}

TEST_F(GameBinaryTest, PlaysInTheDefaultFolderUntilInterrupted) {
  GameProcess game({}, environment);
  // The signal must wait until the game has started, as by default it would simply kill the
  // process.
  ASSERT_TRUE(game.WaitForLog("starts")) << game.Errors();
  // No exit code after 200 ms means that the game is still running.
  EXPECT_EQ(game.Wait(200ms), std::nullopt);
  game.Signal(SIGINT);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_TRUE(std::filesystem::is_directory(home / "data" / "quillory"));
}

TEST_F(GameBinaryTest, PlaysWithTheGivenFolderAndSeedUntilTerminated) {
  // Neither folder exists yet, and one has a space in its name. The seed is given in the form with
  // an equals sign.
  GameProcess game({"--data-dir", home / "my saves" / "first", "--seed=42"}, environment);
  // The space after the number keeps a longer seed such as 420 from matching.
  ASSERT_TRUE(game.WaitForLog("seed 42 ")) << game.Errors();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_TRUE(std::filesystem::is_directory(home / "my saves" / "first"));
  // With a folder given, the default one must not appear.
  EXPECT_FALSE(std::filesystem::exists(home / "data" / "quillory"));
}

}  // namespace
}  // namespace quillory
