/*
 * Checks that the music and effects switches work apart from each other, by listening to the
 * mixer. Start sets both switches, builds the sounds and notes the name and volume of each sound
 * started.
 */
#include "core/prefs/PrefsManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "scenes/gameplay/wiring/Sounds.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public AppTest {
 protected:
  void Start(int music, int effects) {
    const Component& owner = Owner();  // Starts the app, which begins its services afresh.
    // The listener must be in place before the sounds are built, or the music that starts with
    // them would be missed.
    Service<Mixer>().onSoundStarted.Subscribe(owner, [this](const AudioClip& clip, float volume) {
      heard.push_back(clip.name);
      lastVolume = volume;
    });
    PrefsManager::isMusicOn = music;
    PrefsManager::isSfxOn = effects;
    Build([this](SceneObject& root) { sound = BuildSounds(root); });
    Frames();
  }

  Ref<SoundManager> sound;
  std::vector<std::string> heard;
  float lastVolume = 0;
};

TEST_F(SoundManagerTest, MusicPlaysWithTheEffectsOffAndFollowsItsSwitch) {
  Start(1, 0);
  sound->PlayDigSound();
  // The dig sound is missing because effects are off. The exchange empties the list, so the last
  // check sees just the restart.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("CaperTune", "CellBlock"));
  sound->OnMusicTurnedOff();
  EXPECT_FALSE(sound->musicSource->IsPlaying() || sound->ambienceSource->IsPlaying());
  sound->OnMusicTurnedOn();
  EXPECT_THAT(heard, ElementsAre("CaperTune", "CellBlock"));
}

TEST_F(SoundManagerTest, EffectsPlayWithTheMusicOffAndAGivenVolumeHoldsForOnePlay) {
  Start(0, 1);
  EXPECT_THAT(heard, IsEmpty());
  sound->PlayCellDoorOpenSound(0.1f);
  EXPECT_EQ(lastVolume, 0.1f);
  // Without a volume the clip's own one counts again, not the 0.1 from before.
  sound->PlayCellDoorOpenSound();
  EXPECT_EQ(lastVolume, sound->doorOpenSFX.volume);
  EXPECT_THAT(heard, ElementsAre("DoorOpen", "DoorOpen"));
}

}  // namespace
}  // namespace quillory
