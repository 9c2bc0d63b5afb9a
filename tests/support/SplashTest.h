#pragma once

#include <string>
#include <string_view>

#include "support/PlayTest.h"

namespace quillory {

/// Plays the game from its first scene on an empty data folder, as on a new install, and answers its dialogs by
/// pressing their buttons.
class SplashTest : public PlayTest {
 public:
  SplashTest();
  ~SplashTest() override;

  /// Puts `json` over the built-in settings, before the game starts.
  void Settings(std::string_view json);

  /// The name of the scene that plays now.
  std::string SceneName();
  /// Somewhere in the scene or among the objects kept across scenes, by name or by names of which each is somewhere
  /// below the last: "ConsentFlowDialog/Agree". Hidden objects count.
  SceneObject& Named(std::string_view path);
  /// Whether it is there and showing.
  bool Shows(std::string_view path);
  /// The first button at or below the object of that name.
  void Press(std::string_view path);
  using PlayTest::Press;

  /// Plays until the ad manager reports that the ads are ready. Where the build has no ad manager, it plays a frame
  /// and then raises the event in its place.
  void UntilAdsReady();

 private:
  SceneObject* Find(std::string_view path);

  bool adsReady = false;
};

}  // namespace quillory
