/*
 * Listens to the mixer's rendered output through the loopback, without a sound device. Level makes
 * clips of constant samples, so the end of a rendered stretch tells how many voices are sounding
 * and how loud. Listen plays frames first and then renders, and successive calls move on through
 * the same sound.
 */
#include "engine/audio/Mixer.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// One level throughout, so that voices simply add up.
AudioClipPtr Level(float seconds) {
  const auto count = static_cast<size_t>(seconds * AudioClip::kSampleRate);
  return std::make_shared<AudioClip>(AudioClip{"Level", [count] { return std::vector(count, 0.2f); }});
}

class Audio : public AppTest {
 protected:
  Audio() { setup.audio = AudioOutput::Loopback; }

  AudioSource& AddSource() { return Root().AddChild("Source").Add<AudioSource>(); }

  /// The level at the end of the next `seconds`, in voices at full volume.
  float Listen(float seconds) {
    Frames();
    // Two voices at full volume give 0.4, which reads as 2.
    return Service<Mixer>().Render(seconds).back() / 0.2f;
  }
};

TEST_F(Audio, OneShotsOverlapAndFollowTheVolume) {
  AudioSource& source = AddSource();
  const AudioClipPtr clip = Level(1);
  source.PlayOneShot(clip);
  EXPECT_NEAR(Listen(0.5f), 1, 0.02f);
  // In rendered seconds, the first voice lasts from 0 to 1 and the second from 0.5 to 1.5. The
  // checks fall at 0.5, 0.6, 0.7, 1.2 and 1.7, so they hear one voice, two, two at quarter volume,
  // one at quarter volume and none.
  source.PlayOneShot(clip);
  EXPECT_NEAR(Listen(0.1f), 2, 0.02f);
  source.volume = 0.25f;
  EXPECT_NEAR(Listen(0.1f), 0.5f, 0.02f);
  EXPECT_NEAR(Listen(0.5f), 0.25f, 0.02f) << "the first has ended";
  EXPECT_NEAR(Listen(0.5f), 0, 0.02f);
}

TEST_F(Audio, ALoopRestartsInPlaceRestsDuringAPauseAndEndsWithItsObject) {
  AudioSource& source = AddSource();
  source.clip = Level(0.1f);
  source.isLooping = true;
  source.Play();
  // A second Play restarts the voice; a second voice on top would read as 2 below.
  source.Play();
  EXPECT_NEAR(Listen(0.55f), 1, 0.02f);
  TheApp().SetPaused(true);
  EXPECT_NEAR(Listen(0.2f), 0, 0.02f);
  TheApp().SetPaused(false);
  EXPECT_NEAR(Listen(0.2f), 1, 0.02f);
  source.object.SetActive(false);
  EXPECT_NEAR(Listen(0.2f), 0, 0.02f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, WithoutAnOutputNothingIsSynthesised) {
  setup.audio = AudioOutput::Silent;
  // The clip's samples come from this function, so merely calling it fails the test.
  AddSource().PlayOneShot(std::make_shared<AudioClip>(AudioClip{"Unheard", [] {
                                                                  ADD_FAILURE();
                                                                  return std::vector<float>();
                                                                }}));
  EXPECT_EQ(Listen(0.1f), 0);
}

}  // namespace
}  // namespace quillory
