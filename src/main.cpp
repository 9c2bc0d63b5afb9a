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
#include "scenes/GameScenes.h"

namespace quillory {
namespace {

constexpr const char* kNameAndVersion = "Quillory " QUILLORY_VERSION;

bool ReadSeed(std::string_view text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  return error == std::errc() && stop == end;
}

/// Nothing when the arguments only asked for the help or the version.
std::optional<AppSetup> ReadArguments(int argc, const char* const* argv) {
  AppSetup setup{.seed = std::random_device()(), .audio = AudioOutput::Speakers, .usesHaptics = true};
  CommandLine commandLine("Quillory: dig your way out of prison.", kNameAndVersion);
  commandLine.AddOption("--data-dir", "FOLDER", "Keep saved games here instead of in $XDG_DATA_HOME/quillory",
                        [&](std::string_view folder) {
                          setup.dataFolder = folder;
                          return !folder.empty();
                        });
  commandLine.AddOption("--seed", "NUMBER", "Seed the game's luck with a whole number, to play the same game again",
                        [&](std::string_view number) { return ReadSeed(number, setup.seed); });
  if (!commandLine.Parse(argc, argv)) return std::nullopt;
  if (setup.dataFolder.empty()) setup.dataFolder = Files::DefaultDataFolder();
  return setup;
}

void Play(AppSetup setup) {
  if (const Files::Result prepared = Files::PrepareFolder(setup.dataFolder); !prepared) {
    throw std::runtime_error(prepared.error);
  }
  Fonts::Installed();  // A missing font stops the game here, and not at its first text.
  setup.scenes = GameScenes();

  MainLoop loop;
  Log::Info("{} starts with seed {} and its data in {}", kNameAndVersion, setup.seed, setup.dataFolder.string());
  App app(std::move(setup));
  loop.Run(app);
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) {
  try {
    if (auto setup = quillory::ReadArguments(argc, argv)) quillory::Play(std::move(*setup));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillory: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
