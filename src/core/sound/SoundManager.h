/*
 * Gives the rest of the game one named call for each sound, so callers need not know its clip,
 * source or volume. Each effect call goes through the private Play overloads to PlaySound, which
 * checks the effects switch, sets the source's volume and plays the clip once. Music and ambience
 * take another path, through PlayBGMusic, and follow the music switch instead. The calls change no
 * field of the manager itself; what they change is the state of the audio sources.
 */
#pragma once

#include "core/sound/SoundEffect.h"

namespace quillory {

/// Plays the music, the ambience and every effect of the gameplay scene, as far as the player's settings allow.
class SoundManager : public Component {
 public:
  // Music and ambience need a source each: every source holds one clip, so on a shared one the
  // ambience would replace the music.
  Link<AudioSource> musicSource;
  AudioClipPtr bgMusic;
  // Written to the source each time the music starts, so a new value is first heard at the next
  // start.
  float bgMusicVol = 1;
  Link<AudioSource> ambienceSource;
  AudioClipPtr ambienceClip;
  float ambienceVol = 1;

  // This effect and those down to eatVocalSFX have their volume written when the scene starts, so
  // each needs its source linked by then, even if it is not played.
  SoundEffect btnTapSFX;
  SoundEffect priceSliderSFX;
  SoundEffect lvlUpSFX;
  SoundEffect carpetRollSFX;
  SoundEffect carpetUnRollSFX;
  SoundEffect doorOpenSFX;
  SoundEffect doorCloseSFX;
  SoundEffect doorKnockSFX;
  SoundEffect guardWarnBellSFX;
  SoundEffect guardPunchSFX;
  SoundEffect merchantGreetingsSFX;
  SoundEffect boxThrowInDustbinSFX;
  SoundEffect furniturePlaceSFX;
  SoundEffect tutorialStepSFX;
  SoundEffect digSFX;
  SoundEffect coinGrabSFX;
  SoundEffect itemGrabSFX;
  SoundEffect itemPlaceSFX;
  SoundEffect dirtGrabSFX;
  SoundEffect dirtDisposeSFX;
  SoundEffect dirtFlushSFX;
  SoundEffect blastSFX;
  SoundEffect chestOpenSFX;
  SoundEffect lowEnergyVocalSFX;
  SoundEffect energyReFillSFX;
  SoundEffect eatVocalSFX;
  // From here on, the effects are not in the list of SetAudioSourcesVol. A new effect can join
  // them without a change there, since PlaySound sets the volume at every play.
  SoundEffect sodaCanSFX;
  SoundEffect vendingMachineSFX;
  SoundEffect slapSFX;
  SoundEffect enemyTakingDamageSFX;
  SoundEffect enemyDyingSFX;
  SoundEffect weightPullUp;
  SoundEffect cardShuffle;
  SoundEffect cardDistribute;
  SoundEffect cupsMove;
  SoundEffect cupsPickup;
  SoundEffect basketballPick;
  SoundEffect basketballThrow;
  SoundEffect basketballGoal;
  SoundEffect basketballDrop;

  /// Starts music and ambience from their beginning, unless music is switched off.
  void PlayBGMusic() const;
  // Save the music preference as on before calling this, because PlayBGMusic checks it. Both
  // tracks start over; they do not resume where they stopped.
  void OnMusicTurnedOn() const { PlayBGMusic(); }
  void OnMusicTurnedOff() const;

  /// Plays over whatever the source is playing, unless effects are switched off.
  static void PlaySound(AudioSource& audioSource, const AudioClipPtr& audioClip, float vol);

  void PlayBttnTapSound() const { Play(btnTapSFX); }
  void PlayPriceSlider() const { Play(priceSliderSFX); }
  void PlayLvlUpSound() const { Play(lvlUpSFX); }
  void PlayCarpetRoll() const { Play(carpetRollSFX); }
  void PlayCarpetUnRoll() const { Play(carpetUnRollSFX); }
  void PlayCellDoorOpenSound() const { Play(doorOpenSFX); }
  // The given volume replaces the effect's own and is not multiplied by it: 0.5 plays at 0.5 even
  // if the effect is set to 0.8. It holds for this call only, as the next plain call goes back to
  // the effect's volume.
  void PlayCellDoorOpenSound(float volume) const { Play(doorOpenSFX, volume); }
  void PlayCellDoorCloseSound() const { Play(doorCloseSFX); }
  void PlayCellDoorCloseSound(float volume) const { Play(doorCloseSFX, volume); }
  void PlayCellDoorKnockSound() const { Play(doorKnockSFX); }
  void PlayGuardWarningBell() const { Play(guardWarnBellSFX); }
  void PlayGuardPunch() const { Play(guardPunchSFX); }
  void PlayMerchantGreetings() const { Play(merchantGreetingsSFX); }
  void PlayBoxThrowInDustbin() const { Play(boxThrowInDustbinSFX); }
  void PlayFurniturePlace() const { Play(furniturePlaceSFX); }
  // Uses the tutorial step effect; there is no separate sound for completion.
  void PlayTutorialComplete() const { Play(tutorialStepSFX); }
  void PlayDigSound() const { Play(digSFX); }
  void PlayCoinGrabSound() const { Play(coinGrabSFX); }
  void PlayItemGrabSound() const { Play(itemGrabSFX); }
  void PlayItemPlaceSound() const { Play(itemPlaceSFX); }
  void PlayDirtGrabSound() const { Play(dirtGrabSFX); }
  void PlayDirtDisposeSound() const { Play(dirtDisposeSFX); }
  void PlayDirtFlushSound() const { Play(dirtFlushSFX); }
  void PlayBlastSound() const { Play(blastSFX); }
  void PlayTreasureChestOpen() const { Play(chestOpenSFX); }
  void PlayLowEnergyVocalSound() const { Play(lowEnergyVocalSFX); }
  void PlayEnergyRefillSound() const { Play(energyReFillSFX); }
  void PlayEatVocalSound() const { Play(eatVocalSFX); }
  void PlaySodaCanSound() const { Play(sodaCanSFX); }
  void PlayVendingMachineSFX() const { Play(vendingMachineSFX); }
  void PlaySlapSFX() const { Play(slapSFX); }
  void PlayEnemyTakingDamageSFX() const { Play(enemyTakingDamageSFX); }
  void PlayEnemyDyingSFX() const { Play(enemyDyingSFX); }
  void PlayWeightPullUpSFX() const { Play(weightPullUp); }
  void PlayCardsShuffleSFX() const { Play(cardShuffle); }
  void PlayCardsDistributeSFX() const { Play(cardDistribute); }
  void PlayCupsMoveSFX() const { Play(cupsMove); }
  void PlayCupsPickSFX() const { Play(cupsPickup); }
  void PlayBasketballPickSFX() const { Play(basketballPick); }
  void PlayBasketballThrowSFX() const { Play(basketballThrow); }
  void PlayBasketballGoalSFX() const { Play(basketballGoal); }
  void PlayBasketballDropSFX() const { Play(basketballDrop); }

 private:
  void OnStart() override;

  // Sets starting levels only; it plays nothing and leaves the music and ambience volumes to
  // PlayBGMusic.
  void SetAudioSourcesVol() const;
  static void Play(const SoundEffect& effect) { Play(effect, effect.volume); }
  // Every named effect call ends here, so a rule placed in PlaySound holds for all of them.
  static void Play(const SoundEffect& effect, float vol) { PlaySound(*effect.audioSource, effect.audioClip, vol); }
};

}  // namespace quillory
