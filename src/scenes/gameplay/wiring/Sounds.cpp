/*
 * Builds the sound manager and gives it two looping sources, for music and ambience, and one
 * further source for each row of a table of effects. A row names the manager's field to fill, the
 * recipe that makes the clip, and the two mixing values, so one loop can wire all of them. Nothing
 * is entered in a registry here; the caller gets the manager back and has to pass it on.
 */
#include "scenes/gameplay/wiring/Sounds.h"

#include "art/sound/effects/Body.h"
#include "art/sound/effects/Cell.h"
#include "art/sound/effects/Digging.h"
#include "art/sound/effects/Games.h"
#include "art/sound/effects/Interface.h"
#include "art/sound/loops/Ambience.h"
#include "art/sound/loops/Caper.h"
#include "core/sound/SoundManager.h"

namespace quillory {
namespace {

// One row of the table below. It holds only pointers and numbers, which lets the whole table be a
// compile-time constant.
struct EffectSetting {
  // Points to a field of the class, not of an object, so it needs a manager to be read:
  // `manager.*effect`.
  SoundEffect SoundManager::*effect;
  const char* name;
  // A plain function without arguments. Listing it in the table does not run it; it is handed to
  // MakeClip when the sounds are built.
  Sound (*recipe)();
  float volume;       ///< The recipes are about equally loud, so this is the effect's place in the mix.
  float pitchSpread;  ///< 0 for jingles, which must stay in tune.
};

// A new effect takes one row here, since the array's size and the loop in BuildSounds follow by
// themselves. A field of SoundManager without a row is left as the manager made it, and a field
// listed twice would keep the values of the later row.
constexpr EffectSetting kEffects[] = {
    {&SoundManager::btnTapSFX, "ButtonTap", sounds::ButtonTap, 0.45f, 0.03f},
    {&SoundManager::priceSliderSFX, "SliderNotch", sounds::SliderNotch, 0.3f, 0.04f},
    {&SoundManager::lvlUpSFX, "LevelUp", sounds::LevelUp, 0.7f, 0},
    {&SoundManager::carpetRollSFX, "CarpetRoll", sounds::CarpetRoll, 0.6f, 0.04f},
    {&SoundManager::carpetUnRollSFX, "CarpetUnroll", sounds::CarpetUnroll, 0.6f, 0.04f},
    {&SoundManager::doorOpenSFX, "DoorOpen", sounds::DoorOpen, 0.7f, 0.02f},
    {&SoundManager::doorCloseSFX, "DoorClose", sounds::DoorClose, 0.8f, 0.02f},
    {&SoundManager::doorKnockSFX, "DoorKnock", sounds::DoorKnock, 0.8f, 0.03f},
    {&SoundManager::guardWarnBellSFX, "WarningBell", sounds::WarningBell, 0.6f, 0},
    {&SoundManager::guardPunchSFX, "Punch", sounds::Punch, 1, 0.04f},
    {&SoundManager::merchantGreetingsSFX, "Greeting", sounds::Greeting, 0.6f, 0.05f},
    {&SoundManager::boxThrowInDustbinSFX, "BoxToss", sounds::BoxToss, 0.6f, 0.06f},
    {&SoundManager::furniturePlaceSFX, "FurniturePlace", sounds::FurniturePlace, 0.7f, 0.06f},
    {&SoundManager::tutorialStepSFX, "ObjectiveDone", sounds::ObjectiveDone, 0.65f, 0},
    {&SoundManager::digSFX, "Dig", sounds::Dig, 0.8f, 0.12f},
    {&SoundManager::coinGrabSFX, "CoinGrab", sounds::CoinGrab, 0.5f, 0.05f},
    {&SoundManager::itemGrabSFX, "ItemGrab", sounds::ItemGrab, 0.6f, 0.08f},
    {&SoundManager::itemPlaceSFX, "ItemPlace", sounds::ItemPlace, 0.6f, 0.1f},
    {&SoundManager::dirtGrabSFX, "DirtGrab", sounds::DirtGrab, 0.65f, 0.08f},
    {&SoundManager::dirtDisposeSFX, "DirtPour", sounds::DirtPour, 0.65f, 0.06f},
    {&SoundManager::dirtFlushSFX, "ToiletFlush", sounds::ToiletFlush, 0.65f, 0.03f},
    {&SoundManager::blastSFX, "Blast", sounds::Blast, 1, 0.06f},
    {&SoundManager::chestOpenSFX, "ChestOpen", sounds::ChestOpen, 0.8f, 0},
    {&SoundManager::lowEnergyVocalSFX, "Panting", sounds::Panting, 0.6f, 0.03f},
    {&SoundManager::energyReFillSFX, "EnergyRefill", sounds::EnergyRefill, 0.6f, 0},
    {&SoundManager::eatVocalSFX, "Munching", sounds::Munching, 0.7f, 0.04f},
    {&SoundManager::sodaCanSFX, "SodaCan", sounds::SodaCan, 0.7f, 0.03f},
    {&SoundManager::vendingMachineSFX, "VendingMachine", sounds::VendingMachine, 0.7f, 0},
    {&SoundManager::slapSFX, "Slap", sounds::Slap, 0.95f, 0.08f},
    {&SoundManager::enemyTakingDamageSFX, "Ouch", sounds::Ouch, 0.7f, 0.1f},
    {&SoundManager::enemyDyingSFX, "KnockOut", sounds::KnockOut, 0.8f, 0.04f},
    {&SoundManager::weightPullUp, "WeightLift", sounds::WeightLift, 0.6f, 0.08f},
    {&SoundManager::cardShuffle, "CardRiffle", sounds::CardRiffle, 0.55f, 0.06f},
    {&SoundManager::cardDistribute, "CardDeal", sounds::CardDeal, 0.55f, 0.08f},
    {&SoundManager::cupsMove, "CupSlide", sounds::CupSlide, 0.5f, 0.1f},
    {&SoundManager::cupsPickup, "CupLift", sounds::CupLift, 0.55f, 0.06f},
    {&SoundManager::basketballPick, "BallCatch", sounds::BallCatch, 0.65f, 0.06f},
    {&SoundManager::basketballThrow, "BallThrow", sounds::BallThrow, 0.55f, 0.08f},
    {&SoundManager::basketballGoal, "BallSwish", sounds::BallSwish, 0.7f, 0},
    {&SoundManager::basketballDrop, "BallBounce", sounds::BallBounce, 0.7f, 0.05f},
};

// Sets up the looping only. The clip and the volume go into fields of the manager, next to the
// source.
AudioSource& AddLoopSource(SceneObject& parent, const char* name) {
  auto& source = parent.AddChild(name).Add<AudioSource>();
  source.isLooping = true;
  return source;
}

}  // namespace

SoundManager& BuildSounds(SceneObject& root) {
  SceneObject& object = root.AddChild("Sounds");
  auto& manager = object.Add<SoundManager>();
  manager.musicSource = AddLoopSource(object, "Music");
  manager.bgMusic = MakeClip("CaperTune", sounds::CaperTune);
  manager.bgMusicVol = 0.35f;
  manager.ambienceSource = AddLoopSource(object, "Ambience");
  manager.ambienceClip = MakeClip("CellBlock", sounds::CellBlock);
  // In figures the ambience lies below every effect in the table, the lowest of which is 0.3, and
  // the music at 0.35 lies above that one alone.
  manager.ambienceVol = 0.2f;
  for (const auto& [effect, name, recipe, volume, pitchSpread] : kEffects) {
    auto& source = object.AddChild(name).Add<AudioSource>();
    // The spread is set on the source, but the volume on the manager's SoundEffect. The first row,
    // for example, makes a child "ButtonTap" whose source has a spread of 0.03, and gives
    // btnTapSFX that source, its clip and the volume 0.45. With a source for each effect, no
    // spread carries over to another.
    source.pitchSpread = pitchSpread;
    (manager.*effect).audioSource = source;
    (manager.*effect).audioClip = MakeClip(name, recipe);
    (manager.*effect).volume = volume;
  }
  return manager;
}

}  // namespace quillory
