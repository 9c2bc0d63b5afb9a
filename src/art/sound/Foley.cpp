/*
 * Makes short noises by layering tones, rings, noise and crackle, and levels finished effects.
 * Most noises are shaped by filters and decays and then normalized, so that callers can mix them
 * by gain alone. Mastered belongs at the end of an effect: it measures the whole mix with Loudness
 * and scales it once.
 */
#include "art/sound/Foley.h"

#include "engine/math/Random.h"

namespace quillory::sounds {
namespace {

constexpr float kLoudness = 0.2f;
constexpr float kHighestPeak = 0.9f;
constexpr float kInaudible = 0.001f;

/// The RMS of the loudest tenth of a second, without the bass, which ears and small speakers make little of.
float Loudness(const Sound& sound) {
  constexpr auto kWindow = static_cast<size_t>(Sound::kRate / 10);
  const std::vector<float> heard = sound.HighPass(150).samples;
  float energy = 0;
  float most = 0;
  // A running sum of squares over the last kWindow samples: each step adds the new one and drops
  // the one that leaves.
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= kWindow) energy -= heard[i - kWindow] * heard[i - kWindow];
    most = std::max(most, energy);
  }
  // A sound shorter than the window is still divided by all of it, so a steady 0.01 s burst counts
  // as about 0.32 of its own RMS.
  return std::sqrt(most / kWindow);
}

}  // namespace

Sound Thud(float hertz, float decay) {
  const Sound body =
      Tone(Wave::Sine, {hertz * 1.5f, hertz * 0.8f, hertz * 0.6f, hertz * 0.5f}, decay * 5).Struck(decay);
  // The overdrive adds overtones to the low sine, and the noise, which dies twice as fast, gives
  // the impact.
  return (body.Driven(2) + Noise(decay * 3, 12).LowPass(hertz * 5).Struck(decay / 2).Gain(2)).Normalized(1);
}

Sound Click(float hertz) { return Noise(0.02f, 13).BandPass(hertz, 2).Struck(0.004f, 0.0003f).Normalized(1); }

Sound WoodKnock(float hertz, float decay) {
  const Sound plank =
      Ring(hertz, {{1, 1, decay}, {1.58f, 0.6f, decay * 0.7f}, {2.7f, 0.45f, decay / 2}, {4.4f, 0.2f, decay / 3}});
  return (plank + Click(hertz * 4).Gain(0.7f)).Normalized(1);
}

Sound Clang(float hertz, float decay) {
  // The ratios aren't whole numbers, which sounds like metal and not like a note. The close pair
  // 2.76 and 2.81 beats: at 300 Hz they are 15 Hz apart.
  const Sound iron = Ring(hertz, {{1, 0.8f, decay},
                                  {1.47f, 0.6f, decay * 0.9f},
                                  {2.76f, 0.9f, decay * 0.8f},
                                  {2.81f, 0.5f, decay * 0.8f},
                                  {4.13f, 0.5f, decay * 0.6f},
                                  {5.4f, 0.45f, decay * 0.5f},
                                  {8.93f, 0.25f, decay * 0.3f}});
  return (iron + Click(1900).Gain(2)).LowPass(6500).Normalized(1);
}

Sound Latch(float hertz) { return Clang(hertz, 0.012f).Gain(0.6f).Add(Clang(hertz * 0.62f, 0.025f), 0.07f); }

Sound Creak(const Contour& slips, float seconds) {
  // Each drop of the saw is one slip of the hinge, and the two narrow bands ring at it like the
  // door's own resonances.
  const Sound friction = Tone(Wave::Saw, slips, seconds);
  return (friction.BandPass({620, 860}, 14) + friction.BandPass({1400, 1750}, 14)).Faded(0.08f, 0.1f).Normalized(1);
}

Sound Whoosh(const Contour& hertz, float seconds) {
  return Noise(seconds, 14).BandPass(hertz, 1.8f).LowPass(6000).Gain({0, 0.5f, 1, 0.7f, 0.25f, 0}).Normalized(1);
}

Sound Gravel(const Contour& perSecond, float seconds, float hertz) {
  // The pitch doubles as the seed, so layers of different pitch don't share their grains.
  return Crackle(perSecond, seconds, RoundToInt(hertz)).BandPass(hertz, 0.9f).LowPass(hertz * 2.5f).Normalized(1);
}

Sound Bubble(float hertz) {
  // Low bubbles last longer: about 0.085 s at 400 Hz and 0.052 s at 1000 Hz.
  const float seconds = 0.03f + 22 / hertz;
  return Tone(Wave::Sine, {hertz, hertz * 1.2f, hertz * 1.9f}, seconds).Struck(seconds / 3);
}

Sound Bubbles(int count, float lowestHertz, float highestHertz, float seconds) {
  RandomStream random(count);
  Sound water;
  for (int i = 0; i < count; ++i) {
    const Sound bubble = Bubble(random.Range(lowestHertz, highestHertz));
    // `seconds` bounds the starts, so the last bubble may ring on a little beyond it.
    water.Add(bubble, random.Range(0.f, seconds));
  }
  return water.Normalized(1);
}

Sound Chime(float note, float decay) {
  return Ring(Pitch(note), {{1, 0.75f, decay}, {2, 0.2f, decay / 2}, {4, 0.08f, decay / 5}});
}

Sound Chimes(std::initializer_list<float> notes, float gap, float decay) {
  Sound run;
  float start = 0;
  for (const float note : notes) {
    run.Add(Chime(note, decay), start);
    start += gap;
  }
  return run;
}

Sound Mastered(const Sound& sound) {
  // Adding silence that is 0.05 s longer than the sound only lengthens it, which gives the filter
  // room to settle.
  Sound clean = (sound + Sound(sound.Seconds() + 0.05f)).HighPass(45);
  // The smaller gain wins. With a loudness of 0.1 and a peak of 0.5 the choice is 2 or 1.8, so the
  // peak ends at 0.9 and the loudness at 0.18.
  clean = clean.Gain(std::min(kLoudness / Loudness(clean), kHighestPeak / clean.Peak()));
  while (!clean.samples.empty() && std::abs(clean.samples.back()) < kInaudible) clean.samples.pop_back();
  return clean.Faded(0.0003f, 0.01f);
}

}  // namespace quillory::sounds
