#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/animation/Track.h"

namespace quillory {

/// Keyframes for an object and its descendants, which are found by name ("" is the object itself). Times are seconds.
///
///     AnimationClip(0.8f).Rotation("Lid", {{0, kZero}, {0.8f, {-110, 0, 0}}}).AddEvent(0.1f, "Creak")
///     AnimationClip(1, Wrap::Loop).AddPose(0, leftStep).AddPose(0.5f, rightStep)
class AnimationClip {
 public:
  template <class T>
  struct Key {
    float time;
    T value;
  };
  template <class T>
  using Keys = std::vector<Key<T>>;

  struct TimedEvent {
    float time;
    std::string name;
  };

  /// Without tracks it is the pose in which the object was built.
  explicit AnimationClip(float clipSeconds = 1, Wrap clipWrap = Wrap::Once);

  AnimationClip& Position(std::string_view node, const Keys<Vec3>& keys, KeyShape shape = KeyShape::Smooth);
  AnimationClip& Offset(std::string_view node, const Keys<Vec3>& keys, KeyShape shape = KeyShape::Smooth);
  AnimationClip& Rotation(std::string_view node, const Keys<Vec3>& keys, KeyShape shape = KeyShape::Smooth);
  AnimationClip& Scale(std::string_view node, const Keys<Vec3>& keys, KeyShape shape = KeyShape::Smooth);
  AnimationClip& Active(std::string_view node, const Keys<bool>& keys);
  AnimationClip& Float(std::string_view node, FloatProperty property, const Keys<float>& keys,
                       KeyShape shape = KeyShape::Smooth);
  /// A key for everything that the pose names; what it leaves out moves on between its other keys.
  AnimationClip& AddPose(float time, const Pose& pose, KeyShape shape = KeyShape::Smooth);
  AnimationClip& AddEvent(float time, std::string name);

  float Seconds() const { return seconds; }
  bool IsLooping() const { return wrap == Wrap::Loop; }
  const std::vector<Track>& Tracks() const { return tracks; }

  /// The time within the clip at `phase`, which counts lengths of the clip since it began.
  float TimeAt(float phase) const;
  /// Adds the events from phase `from` up to, but not including, `to`, in order.
  void CollectEvents(float from, float to, std::vector<std::string>& names) const;

 private:
  template <class T>
  AnimationClip& SetKeys(std::string_view node, Channel channel, const Keys<T>& keys, KeyShape shape,
                         FloatProperty property = {});
  Track& TrackOf(std::string_view node, Channel channel, FloatProperty property);

  float seconds;
  Wrap wrap;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;
};

}  // namespace quillory
