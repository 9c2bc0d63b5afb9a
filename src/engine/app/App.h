#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/scene/Scene.h"

namespace quillory {

class Preferences;

struct AppSetup {
  std::filesystem::path dataFolder;  ///< Must exist.
  uint64_t seed = 1;
  std::optional<double> startDate;  ///< Seconds since 1970; the system's time when not given.
  std::vector<SceneDefinition> scenes;
  size_t firstScene = 0;
  Device device = Device::Detect();
  LinkOpener openLink = OpenLinkOnDesktop;
  AudioOutput audio = AudioOutput::Silent;
  bool usesHaptics = false;
};

/// The running game; there is one at a time. Making it builds and wakes the first scene. Destroying it saves nothing,
/// for pausing is what saves, and leaves the process ready for another.
class App {
 public:
  static App& Current();

  /// Throws when the preference store is there but cannot be opened.
  explicit App(AppSetup setup);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  /// Plays one frame, `realSeconds` after the last. While the app is paused only real time moves.
  void Frame(double realSeconds);

  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }
  void SetFocused(bool focused);
  void SetScreenSize(Int2 size);
  /// Asks the loop to pause the app and end.
  void Quit() { isQuitting = true; }
  bool IsQuitting() const { return isQuitting; }

  const std::filesystem::path& DataFolder() const { return dataFolder; }
  Preferences& ThePreferences() { return *preferences; }

  int targetFrameRate = 60;  ///< Frames a second; 0 or less means as many as the machine can play.
  LinkOpener openLink;       ///< Game code calls OpenLink, which checks the link first.

 private:
  void Step();

  std::filesystem::path dataFolder;
  std::unique_ptr<Preferences> preferences;
  bool isPaused = false;
  bool isFocused = true;
  bool isQuitting = false;
};

}  // namespace quillory
