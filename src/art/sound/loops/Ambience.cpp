/*
 * Mixes one fixed loop: a steady room tone with far doors, murmured talk and drips placed over it.
 * CellBlock draws the talk and then the drips from a single seeded stream, so a change in how many
 * numbers one part draws alters whatever is drawn after it. Looping and normalizing come last, on
 * the whole mix.
 */
#include "art/sound/loops/Ambience.h"

#include "art/sound/Foley.h"
#include "art/sound/effects/Cell.h"
#include "engine/math/Random.h"

namespace quillory::sounds {
namespace {

constexpr float kLoopSeconds = 36;

/// Air in the ducts and the hum of the lamps. The filters ring on into silence, so the end joins the beginning.
Sound RoomTone() {
  const Sound noise = Noise(kLoopSeconds, 21) + Sound(kLoopSeconds + 0.5f);
  Sound tone = noise.LowPass(260).HighPass(60);
  tone.Add(noise.BandPass(100, 60), 0, 2);
  // The sweep ends on the 500 it starts from, so the filter does not jump at the seam.
  return tone.Add(noise.BandPass({500, 750, 560, 820, 500}, 2.5f).LowPass(1500), 0, 0.2f);
}

Sound FarAway(const Sound& sound, float hertz) {
  // Normalizing after the filters and the reverb lets callers set the loudness by the level in Add
  // alone.
  return sound.LowPass(hertz).HighPass(180).Reverb(2.2f, 0.9f).Normalized(1);
}

/// Somebody who talks too far off to be understood.
Sound Murmur(float hertz, int syllables, RandomStream& random) {
  constexpr std::array kVowels{kAh, kEh, kOh, kUh, kOo, kEe};
  const auto anyVowel = [&] { return kVowels[random.Range(0, static_cast<int>(kVowels.size()))]; };
  Sound talk;
  for (int i = 0; i < syllables; ++i) {
    const float pitch = hertz * random.Range(0.88f, 1.18f);
    // Each vowel is drawn in a statement of its own, because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const Vowel from = anyVowel();
    const Vowel to = anyVowel();
    const Sound syllable = Voice({pitch, pitch * 0.92f}, from, to, random.Range(0.1f, 0.24f), 0.3f);
    // A syllable starts where the talk so far ends. The pause comes before the fifth syllable, the
    // tenth and so on, not after them.
    talk.Add(syllable, talk.Seconds() + (i % 5 == 4 ? 0.25f : 0), random.Range(0.5f, 1.f));
  }
  return FarAway(talk, 750);
}

Sound Drip(float hertz) { return Bubble(hertz).Reverb(1.2f, 0.5f).Normalized(1); }

}  // namespace

Sound CellBlock() {
  RandomStream random(5);
  Sound block = RoomTone().Gain(0.25f);
  block.Add(FarAway(DoorClose(), 1100), 6, 0.3f).Add(FarAway(DoorOpen(), 900), 21.5f, 0.2f);
  block.Add(FarAway(DoorKnock(), 1400), 30.5f, 0.13f);
  for (const float start : {1.5f, 12.f, 26.f}) {
    block.Add(Murmur(112, 9, random), start, 0.16f);
    block.Add(Murmur(150, 6, random), start + 2.4f, 0.12f);
  }
  for (float time = 0.8f; time < kLoopSeconds; time += random.Range(2.2f, 5.f)) {
    const Sound drip = Drip(random.Range(900.f, 1400.f));
    block.Add(drip, time, random.Range(0.06f, 0.15f));
  }
  return block.Looped(kLoopSeconds).Normalized(0.7f);
}

}  // namespace quillory::sounds
