#pragma once

#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace quillory {

class Image;
class LoadingFake;
class SceneLoad;

/// The loading screen on the loading panel: each time the panel is shown it waits a while, longer on the very first
/// launch, then loads the gameplay scene and holds its activation until the bar releases it.
class Vek_Loading : public Component {
 public:
  /// Present once a loading screen has run.
  static constexpr std::string_view kFirstAppOpen = "FirstAppOpen";

  Link<quillory::LoadingFake> LoadingFake;
  float FirstTimeDelayTime = 7.5f;  ///< Seconds before the load, on the first launch.
  float Delaytime = 3.5f;           ///< On later launches.
  /// Set full once something fills it past 0.995 while the load runs.
  Ref<Image> m_loadingFiller;
  float speedFactor = 1;  ///< Not read: the bar sets its own pace.
  bool AllowLerp = false;
  bool onceFlag = false;
  /// Empty until the load starts, and again once it is done.
  Ref<SceneLoad> asyncOperation;

  /// Starts the load `delay` seconds of scaled time from now.
  void loadNextScene(float delay);

  /// Swaps each element with one drawn from itself to the last.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const int drawn = Random().Range(static_cast<int>(i), static_cast<int>(list.size()));
      std::swap(list[i], list[static_cast<size_t>(drawn)]);
    }
  }

 private:
  void OnEnable() override;
  /// The bar's start waits no longer either.
  void OnDisable() override;
  void OnFrame() override;

  Routine Load(float delay);
};

}  // namespace quillory
