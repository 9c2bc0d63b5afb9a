#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Plays sounds, the same wherever it stands and whatever the time scale. It falls silent when it stops running.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool isLooping = false;
  /// These two also change what is already sounding.
  float volume = 1;
  bool isMuted = false;
  /// Each one-shot is up to this much higher or lower (0.06 is a semitone), so that repeats do not sound mechanical.
  float pitchSpread = 0;

  /// Plays `clip` from its beginning.
  void Play();
  /// Plays over whatever is sounding.
  void PlayOneShot(const AudioClipPtr& shot);
  /// One-shots too.
  void Stop();
  /// From Play to Stop, whether or not anybody can hear it.
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnDisable() override { Stop(); }

  bool isPlaying = false;
};

}  // namespace quillory
