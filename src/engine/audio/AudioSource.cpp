/*
 * Turns a running component's calls into Mixer voices. Only Play sets `isPlaying`, and a clip that
 * runs out leaves it set until Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace quillory {

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  isPlaying = true;
  Service<Mixer>().Start(*this, clip, Mixer::Role::Main);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot) {
  if (shot && IsRunning()) Service<Mixer>().Start(*this, shot, Mixer::Role::OneShot);
}

void AudioSource::Stop() {
  isPlaying = false;
  Service<Mixer>().Stop(*this);
}

}  // namespace quillory
