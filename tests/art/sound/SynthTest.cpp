/*
 * Feeds sine tones through the synth's filters and its looping, and checks the peaks and the
 * samples at the seam.
 */
#include <gtest/gtest.h>

#include "art/sound/Synth.h"

namespace quillory {
namespace {

TEST(Synth, FiltersKeepTheirBandAndDropTheRest) {
  const auto tone = [](float hertz) { return Tone(Wave::Sine, hertz, 0.5f).Faded(0.1f, 0.1f); };
  EXPECT_NEAR(tone(100).LowPass(1000).Peak(), 1, 0.03f);
  EXPECT_LT(tone(8000).LowPass(1000).Peak(), 0.03f);
  EXPECT_NEAR(tone(1000).BandPass(1000, 7).Peak(), 1, 0.03f);
  EXPECT_LT(tone(100).HighPass(1000).Peak(), 0.03f);
}

TEST(Synth, ALoopCarriesItsEchoOverItsSeam) {
  // The tone runs from 0.702 s to 1.202 s, so a loop of 1 s cuts it in its steady part, between
  // the fades.
  const Sound loop = Tone(Wave::Sine, 110, 0.5f).Faded(0.1f, 0.1f).Delayed(0.702f).Reverb(0.5f).Looped(1);
  EXPECT_EQ(loop.Seconds(), 1);
  EXPECT_GT(std::abs(loop.samples.back()), 0.1f);
  EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.04f);
}

}  // namespace
}  // namespace quillory
