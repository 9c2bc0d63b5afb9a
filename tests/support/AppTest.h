#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/storage/Preferences.h"

namespace quillory {

/// An app without a window on a temporary data folder, with a fixed seed and a clock that the test steps.
/// It starts at first use, and any fault that the test has not taken fails the test.
class AppTest : public testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  AppTest();
  ~AppTest() override;

  App& TheApp();
  SceneObject& Root();
  /// Builds a new top object as a scene would: nothing in it wakes until `build` returns.
  SceneObject& Build(const std::function<void(SceneObject&)>& build);
  /// A live component for the test's own subscriptions, routines and tweens.
  Component& Owner();

  void Frames(int count = 1);
  void Wait(double seconds);
  /// Plays until `condition` holds; false when it still does not after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Pauses, stops and starts the app again on the same data folder.
  void Restart();
  /// The same without the pause.
  void Kill();
  /// Stops the app without a pause; the next use starts it again.
  void Stop();
  /// Stops the app and stores what `prepare` sets, for the next start to find.
  void PreparePreferences(const std::function<void(Preferences&)>& prepare);

  /// The faults logged so far, which then no longer fail the test.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

  AppSetup setup;
  std::vector<std::string> logLines;
  std::vector<std::string> openedLinks;  ///< Recorded here instead of being opened.

 private:
  std::vector<std::string> faults;
  std::unique_ptr<App> app;
  Ref<Component> owner;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, decltype(+arg)(expected)) <= tolerance; }

}  // namespace quillory

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm
