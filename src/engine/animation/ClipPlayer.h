#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/Animated.h"

namespace quillory {

/// Plays one named clip at a time: a door's "Open" and "Close". It moves only what the playing clip names, and leaves
/// it alone once the clip is over. Hiding the object stops it.
class ClipPlayer : public Animated {
 public:
  bool playWhenShown = false;  ///< The first clip starts whenever the object is shown.

  ClipPlayer& AddClip(std::string name, AnimationClip clip);

  /// From its beginning. On a hidden object it begins when that is shown.
  void Play(std::string_view name);
  /// The first clip.
  void Play() { Play(clips.at(0).name); }
  /// Everything stays where it is.
  void Stop() { playing = nullptr; }
  bool IsPlaying() const { return playing != nullptr; }

 private:
  struct NamedClip {
    std::string name;
    AnimationClip clip;
    PoseMixer::Binding binding;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds) override;

  std::deque<NamedClip> clips;
  NamedClip* playing = nullptr;
  float phase = 0;
};

}  // namespace quillory
