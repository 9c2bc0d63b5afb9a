/*
 * Runs the sound recipes and measures their samples. Each sound passes through ExpectClean() for
 * loudness, peak and offset; effects must also start and end in silence and differ from one
 * another, while loops must run on over their join.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "art/sound/Footstep.h"
#include "art/sound/effects/Body.h"
#include "art/sound/effects/Cell.h"
#include "art/sound/effects/Digging.h"
#include "art/sound/effects/Games.h"
#include "art/sound/effects/Interface.h"
#include "art/sound/loops/Ambience.h"
#include "art/sound/loops/Caper.h"

namespace quillory::sounds {
namespace {

// The root of the mean square: the range is multiplied by itself, summed and divided by the count,
// which must not be 0. The range has to lie within the samples.
float Rms(const std::vector<float>& samples, size_t first, size_t count) {
  const auto from = samples.begin() + static_cast<ptrdiff_t>(first);
  return std::sqrt(std::inner_product(from, from + static_cast<ptrdiff_t>(count), from, 0.f) /
                   static_cast<float>(count));
}

/// A sample that is not finite spoils the RMS.
void ExpectClean(const Sound& sound) {
  const std::vector<float>& samples = sound.samples;
  EXPECT_GT(Rms(samples, 0, samples.size()), 0.02f);
  EXPECT_LT(sound.Peak(), 0.95f);
  // The mean stays near 0, so the wave is not shifted to one side.
  EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<float>(samples.size()), 0, 0.003f);
}

TEST(RecipesTest, EveryEffectIsCleanItsOwnAndBeginsAndEndsInSilence) {
  std::set<std::vector<float>> seen;
  for (const auto recipe :
       {ButtonTap, SliderNotch, LevelUp,     CarpetRoll,   CarpetUnroll, DoorOpen,       DoorClose,
        DoorKnock, WarningBell, Punch,       Greeting,     BoxToss,      FurniturePlace, ObjectiveDone,
        Dig,       CoinGrab,    ItemGrab,    ItemPlace,    DirtGrab,     DirtPour,       ToiletFlush,
        Blast,     ChestOpen,   Panting,     EnergyRefill, Munching,     SodaCan,        VendingMachine,
        Slap,      Ouch,        KnockOut,    WeightLift,   CardRiffle,   CardDeal,       CupSlide,
        CupLift,   BallCatch,   BallThrow,   BallSwish,    BallBounce,   Footstep,       TypewriterTick,
        ShutterUp, ShutterDown, BlockUnlock, RepHit,       RepMiss,      TrickWon,       TrickLost}) {
    // The size of the set serves as the recipe's place in the list, from 0, as long as no earlier
    // sound was a duplicate.
    SCOPED_TRACE(seen.size());
    const Sound sound = recipe();
    ExpectClean(sound);
    EXPECT_NEAR(sound.samples.front(), 0, 0.001f);
    EXPECT_LT(Rms(sound.samples, sound.samples.size() - 64, 64), 0.001f);
    EXPECT_TRUE(seen.insert(sound.samples).second);
  }
}

TEST(RecipesTest, TheLoopsJoinWithoutAClickOrAGap) {
  for (const auto recipe : {CaperTune, CellBlock}) {
    Sound loop = recipe();
    ExpectClean(loop);
    const size_t seam = loop.samples.size() / 2;
    // Brings the join of end and start to the index seam: of 10 samples, the last lands at 4 and
    // the first at 5.
    std::ranges::rotate(loop.samples, loop.samples.end() - static_cast<ptrdiff_t>(seam));
    // A jump between neighbouring samples is rich in high frequencies, so a click shows here even
    // under a loud tune.
    const std::vector<float> treble = loop.HighPass(6000).samples;
    EXPECT_LT(Rms(treble, seam - 4, 8), 0.002f);
    for (const size_t first : {seam - 3200, seam}) EXPECT_GT(Rms(loop.samples, first, 3200), 0.01f);
  }
}

}  // namespace
}  // namespace quillory::sounds
