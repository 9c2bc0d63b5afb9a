#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/scene/Scene.h"

namespace quillory {

struct AppSetup {
  std::filesystem::path dataFolder;  ///< Must exist.
  uint64_t seed = 1;
  std::optional<double> startDate;  ///< Seconds since 1970; the system's time when not given.
  std::vector<SceneDefinition> scenes;
  size_t firstScene = 0;
};

/// The running game; there is one at a time. Making it builds and wakes the first scene. Destroying it saves nothing,
/// for pausing is what saves, and leaves the process ready for another.
class App {
 public:
  static App& Current();

  explicit App(AppSetup setup);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  /// Plays one frame, `realSeconds` after the last. While the app is paused only real time moves.
  void Frame(double realSeconds);

  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }
  void SetFocused(bool focused);
  /// Asks the loop to pause the app and end.
  void Quit() { isQuitting = true; }
  bool IsQuitting() const { return isQuitting; }

  const std::filesystem::path& DataFolder() const { return dataFolder; }

  int targetFrameRate = 60;  ///< Frames a second; 0 or less means as many as the machine can play.

 private:
  void Step();

  std::filesystem::path dataFolder;
  bool isPaused = false;
  bool isFocused = true;
  bool isQuitting = false;
};

}  // namespace quillory
