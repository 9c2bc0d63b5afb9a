#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Component.h"

namespace quillory {

/// A component that plays clips in the frame's animation pass, after the tweens and before the late callbacks.
class Animated : public Component {
 public:
  bool useUnscaledTime = false;  ///< Plays on while the game is paused.
  /// An event of the playing clip was passed. Raised after the frame's pose is written.
  Event<std::string_view> OnClipEvent;

  /// Calls `handler` at each clip event of that name, for as long as `owner` lives.
  void OnEvent(std::string name, const Object& owner, std::function<void()> handler);

 protected:
  void OnEnable() override;

  PoseMixer mixer{object};
  std::vector<std::string> dueEvents;

 private:
  friend class AnimationLoop;

  virtual void Advance(float seconds) = 0;
  void Animate();

  bool isListed = false;
};

/// Animates what is running, in the order in which it first ran.
class AnimationLoop {
 public:
  void Tick();

 private:
  friend class Animated;

  std::vector<Ref<Animated>> all;
};

}  // namespace quillory
