#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace quillory {

/// A screen of the app's own that plays on while the app is paused, as an ad on a phone runs in a screen of its own
/// over the paused game. While one is up, each paused frame hands the fingers to the interface and then calls `tick`
/// with the real seconds since the last frame, and the loop draws at the usual rate. Nothing else moves: no routine,
/// tween or animation of the paused scene. Its interface must cover the screen and catch every touch, since the paused
/// scene beneath hears whatever it lets through.
class PausedScreen {
 public:
  using Tick = std::function<void(float realSeconds)>;

  /// In place of any that is up. It goes down by itself with `owner`.
  static void Show(const Object& owner, Tick tick);
  static void Hide();
  static bool IsUp();

  /// The app's part, in a paused frame.
  static void Play(float realSeconds);
};

}  // namespace quillory
