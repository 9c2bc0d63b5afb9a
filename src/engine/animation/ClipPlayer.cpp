/*
 * Plays one clip at a time through the mixer at full weight, binding each clip when it is first
 * played. The pointer to the playing clip survives later AddClip calls because a deque doesn't
 * move its elements when it grows at the end.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/app/Log.h"

namespace quillory {

ClipPlayer& ClipPlayer::AddClip(std::string name, AnimationClip clip) {
  clips.push_back({std::move(name), std::move(clip), {}});
  return *this;
}

void ClipPlayer::Play(std::string_view name) {
  const auto found = std::ranges::find(clips, name, &NamedClip::name);
  if (found == clips.end()) return Log::Fault("{} has no clip \"{}\"", Describe(), name);
  playing = &*found;
  phase = 0;
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  // A clip chosen while the object was hidden takes precedence over the first one.
  if (playWhenShown && !playing) Play();
}

void ClipPlayer::Advance(float seconds) {
  if (!playing) return;
  auto& [name, clip, binding] = *playing;
  if (binding.empty()) binding = mixer.Bind(clip);
  const float before = phase;
  phase += seconds / clip.Seconds();
  clip.CollectEvents(before, phase, dueEvents);
  mixer.Mix(clip, binding, phase, 1);
  // The last pose is already mixed and still gets written. Stopping before Apply also spares a
  // Play that is called while the pose is written.
  if (phase > 1 && !clip.IsLooping()) Stop();
  mixer.Apply(PoseMixer::Unmoved::Stays);
}

}  // namespace quillory
