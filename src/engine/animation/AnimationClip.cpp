/*
 * Builds clips from chained calls and answers questions about time during playback. The keyframe
 * calls all end in SetKeys, which adds to one track for each combination of node, channel and
 * property. Playback counts in phases, where 1 is one length of the clip; TimeAt and CollectEvents
 * turn these into seconds and event names.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

namespace quillory {

AnimationClip::AnimationClip(float clipSeconds, Wrap clipWrap) : seconds(clipSeconds), wrap(clipWrap) {
  // CollectEvents divides by the length.
  if (seconds <= 0) throw std::invalid_argument("a clip needs a length");
}

template <class T>
AnimationClip& AnimationClip::SetKeys(std::string_view node, Channel channel, const Keys<T>& keys, KeyShape shape,
                                      FloatProperty property) {
  // AddPose passes one shape for all its entries, so on/off keys are forced to steps here.
  if (channel == Channel::Active) shape = KeyShape::Step;
  for (const Key<T>& key : keys) TrackOf(node, channel, property).SetKey(key.time, Vec3(key.value), shape);
  return *this;
}

AnimationClip& AnimationClip::Position(std::string_view node, const Keys<Vec3>& keys, KeyShape shape) {
  return SetKeys(node, Channel::Position, keys, shape);
}

AnimationClip& AnimationClip::Offset(std::string_view node, const Keys<Vec3>& keys, KeyShape shape) {
  return SetKeys(node, Channel::Offset, keys, shape);
}

AnimationClip& AnimationClip::Rotation(std::string_view node, const Keys<Vec3>& keys, KeyShape shape) {
  return SetKeys(node, Channel::Rotation, keys, shape);
}

AnimationClip& AnimationClip::Scale(std::string_view node, const Keys<Vec3>& keys, KeyShape shape) {
  return SetKeys(node, Channel::Scale, keys, shape);
}

AnimationClip& AnimationClip::Active(std::string_view node, const Keys<bool>& keys) {
  return SetKeys(node, Channel::Active, keys, KeyShape::Step);
}

AnimationClip& AnimationClip::Float(std::string_view node, FloatProperty property, const Keys<float>& keys,
                                    KeyShape shape) {
  return SetKeys(node, Channel::Float, keys, shape, property);
}

AnimationClip& AnimationClip::AddPose(float time, const Pose& pose, KeyShape shape) {
  for (const Pose::Entry& entry : pose.entries) SetKeys<Vec3>(entry.node, entry.channel, {{time, entry.value}}, shape);
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  // Keeps the events sorted by time, and those of equal time in the order of adding.
  events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(name)});
  return *this;
}

float AnimationClip::TimeAt(float phase) const {
  // For a 2 second clip, phase 2.25 gives 0.5 when looping and 2 when not.
  return (IsLooping() ? phase - std::floor(phase) : Clamp01(phase)) * seconds;
}

void AnimationClip::CollectEvents(float from, float to, std::vector<std::string>& names) const {
  if (events.empty()) return;
  // An event at the very end of a lap falls on the first moment of the next.
  const int firstLap = IsLooping() ? std::max(int(from) - 1, 0) : 0;
  const int lastLap = IsLooping() ? int(to) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const TimedEvent& event : events) {
      const float phase = float(lap) + event.time / seconds;
      // The half-open range lets consecutive calls share a boundary without repeating or losing an
      // event.
      if (phase >= from && phase < to) names.push_back(event.name);
    }
  }
}

Track& AnimationClip::TrackOf(std::string_view node, Channel channel, FloatProperty property) {
  for (Track& track : tracks) {
    if (track.node == node && track.channel == channel && track.property == property) return track;
  }
  // A later new track can move the vector's contents, so use the returned reference at once.
  return tracks.emplace_back(std::string(node), channel, property, seconds, wrap);
}

}  // namespace quillory
