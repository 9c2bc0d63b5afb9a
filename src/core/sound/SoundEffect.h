#pragma once

#include "engine/audio/AudioSource.h"

namespace quillory {

/// A short sound and what plays it. Several effects may share a source.
struct SoundEffect {
  Link<AudioSource> audioSource;
  AudioClipPtr audioClip;
  float volume = 1;  ///< 0 to 1.
};

}  // namespace quillory
