/*
 * Starts and stops the two background sources and plays single effects, checking the saved music
 * or effects switch each time something is to start. When the scene starts, volumes are set first
 * and the music follows.
 */
#include "core/sound/SoundManager.h"

#include "core/prefs/PrefsManager.h"

namespace quillory {
namespace {

// Volume and clip are in place before Play, so the source starts with the right sound at the right
// level.
void PlayLoop(AudioSource& source, const AudioClipPtr& clip, float volume) {
  source.volume = volume;
  source.clip = clip;
  source.Play();
}

}  // namespace

void SoundManager::PlayBGMusic() const {
  if (PrefsManager::isMusicOn == 0) return;
  PlayLoop(*musicSource, bgMusic, bgMusicVol);
  PlayLoop(*ambienceSource, ambienceClip, ambienceVol);
}

void SoundManager::OnMusicTurnedOff() const {
  musicSource->Stop();
  ambienceSource->Stop();
}

void SoundManager::PlaySound(AudioSource& audioSource, const AudioClipPtr& audioClip, float vol) {
  // Tested only when a sound starts; one that is already playing is not cut off.
  if (PrefsManager::isSfxOn == 0) return;
  // The level stays on the source until the next sound played there writes its own.
  audioSource.volume = vol;
  audioSource.PlayOneShot(audioClip);
}

void SoundManager::OnStart() {
  SetAudioSourcesVol();
  PlayBGMusic();
}

/// The other effects' sources get their volume when they first play.
void SoundManager::SetAudioSourcesVol() const {
  // Where effects share a source, the last one in this list decides its starting volume; PlaySound
  // then sets the right one at each play.
  for (const SoundEffect* effect : {&btnTapSFX,         &priceSliderSFX,       &lvlUpSFX,
                                    &carpetRollSFX,     &carpetUnRollSFX,      &doorOpenSFX,
                                    &doorCloseSFX,      &doorKnockSFX,         &guardWarnBellSFX,
                                    &guardPunchSFX,     &merchantGreetingsSFX, &boxThrowInDustbinSFX,
                                    &furniturePlaceSFX, &tutorialStepSFX,      &digSFX,
                                    &coinGrabSFX,       &itemGrabSFX,          &itemPlaceSFX,
                                    &dirtGrabSFX,       &dirtDisposeSFX,       &dirtFlushSFX,
                                    &blastSFX,          &chestOpenSFX,         &lowEnergyVocalSFX,
                                    &energyReFillSFX,   &eatVocalSFX}) {
    effect->audioSource->volume = effect->volume;
  }
}

}  // namespace quillory
