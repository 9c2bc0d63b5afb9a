/*
 * Starts the game from its command line, and turns a failure thrown as a `std::exception` into a
 * message on stderr and a failing exit code. `ReadArguments` fills an `Arguments`,
 * `ReadSettingsFile` lays the player's settings over the game's own, and `Play` builds the loop,
 * the window and the app in that order and runs them. Asking for the help or the version ends the
 * program successfully before any of that.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Log.h"
#include "engine/app/MainLoop.h"
#include "engine/storage/Files.h"
#include "engine/text/Fonts.h"
#include "engine/window/Window.h"
#include "scenes/GameScenes.h"
#include "services/AppSettings.h"

namespace quillory {
namespace {

constexpr const char* kNameAndVersion = "Quillory " QUILLORY_VERSION;

struct Arguments {
  // The random seed stands unless `--seed` replaces it; `Play` logs it, so that a run's luck can
  // be seeded again.
  AppSetup app{.seed = std::random_device()(), .audio = AudioOutput::Speakers, .usesHaptics = true};
  WindowSetup window{.title = "Quillory"};
  std::string settingsFile;
};

// Takes the whole text or fails: "12" reads as 12, while "12a", " 12" and an empty text are
// refused. After a failure such as "12a", `number` has already changed.
template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720. A size outside the limits is refused, not
// clamped: "400x720" would clamp to 480x720, which differs from what was read.
bool ReadSize(std::string_view text, Int2& size) {
  const size_t cross = text.find('x');
  return cross != std::string_view::npos && ReadNumber(text.substr(0, cross), size.x) &&
         ReadNumber(text.substr(cross + 1), size.y) &&
         size == glm::clamp(size, WindowSetup::kSmallestSize, WindowSetup::kLargestSize);
}

/// Nothing when the arguments only asked for the help or the version.
std::optional<Arguments> ReadArguments(int argc, const char* const* argv) {
  Arguments arguments;
  AppSetup& setup = arguments.app;
  CommandLine commandLine("Quillory: dig your way out of prison.", kNameAndVersion);
  commandLine.AddOption("--data-dir", "FOLDER", "Keep saved games here instead of in $XDG_DATA_HOME/quillory",
                        [&](std::string_view folder) {
                          setup.dataFolder = folder;
                          return !folder.empty();
                        });
  commandLine.AddOption("--seed", "NUMBER", "Seed the game's luck with a whole number, to play the same game again",
                        [&](std::string_view number) { return ReadNumber(number, setup.seed); });
  const Int2 least = WindowSetup::kSmallestSize;
  commandLine.AddOption("--size", "WIDTHxHEIGHT",
                        fmt::format("Open the window at this size, at least {}x{}", least.x, least.y),
                        [&](std::string_view size) { return ReadSize(size, arguments.window.size); });
  commandLine.AddOption("--config", "FILE", "Take the settings in this JSON file over the game's own, value by value",
                        [&](std::string_view file) {
                          arguments.settingsFile = file;
                          return !file.empty();
                        });
  commandLine.AddFlag("--fullscreen", "Fill the screen", arguments.window.isFullscreen);
  if (!commandLine.Parse(argc, argv)) return std::nullopt;
  if (setup.dataFolder.empty()) setup.dataFolder = Files::DefaultDataFolder();
  return arguments;
}

/// Before anything starts, so that a mistake in the file stops the game with its reason.
void ReadSettingsFile(const std::string& file) {
  if (file.empty()) return;
  const Files::ReadResult read = Files::Read(file);
  if (!read) throw std::runtime_error(read.error);
  AppSettings::Override(file, read.content);
}

void Play(AppSetup setup, const WindowSetup& windowSetup) {
  if (const Files::Result prepared = Files::PrepareFolder(setup.dataFolder); !prepared) {
    throw std::runtime_error(prepared.error);
  }
  Fonts::Installed();  // A missing font stops the game here, and not at its first text.
  setup.scenes = GameScenes();

  MainLoop loop;
  Window window(windowSetup);
  // The device's facts must be in `setup` before it is moved into the app, and the log line reads
  // `setup` before the move too.
  window.Describe(setup.device);
  Log::Info("{} starts with seed {} and its data in {}", kNameAndVersion, setup.seed, setup.dataFolder.string());
  // Declared last, so the app is destroyed first, while the window and its context still exist.
  App app(std::move(setup));
  loop.Run(app, &window);
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
  try {
    if (const auto arguments = quillory::ReadArguments(argc, argv)) {
      quillory::ReadSettingsFile(arguments->settingsFile);
      quillory::Play(arguments->app, arguments->window);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The objects in `Play` are already destroyed by now, so the window is gone when the message
    // appears.
    std::fprintf(stderr, "quillory: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
