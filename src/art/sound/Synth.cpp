/*
 * Generates raw material for the effects: waves, noise, crackle, and the plucked, struck and
 * spoken sounds built from them. Tone and Ring do the work for pitched sounds, while Noise and
 * Crackle draw from a seeded stream. Frequencies become steps, the part of a cycle covered in one
 * sample, and Sample turns the phase into a value.
 */
#include "art/sound/Synth.h"

#include "engine/math/Random.h"

namespace quillory {
namespace {

/// A saw whose drop is rounded over two samples, or high notes would whistle.
float Saw(float phase, float step) {
  // Both corrections act within one step of the drop, and each brings the wave to 0 at the drop
  // itself, where a plain saw would leap from 1 to -1.
  const float after = std::max(1 - phase / step, 0.f);
  const float before = std::max(1 - (1 - phase) / step, 0.f);
  return 2 * phase - 1 + after * after - before * before;
}

float Sample(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Square:
      // A saw minus itself half a cycle on: the slopes cancel and leave -1 in the first half and 1
      // in the second, with the rounded edges kept.
      return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step);
  }
  return 0;
}

}  // namespace

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
float Pitch(float note) { return 440 * std::exp2((note - 69) / 12); }

Sound Tone(Wave wave, const Contour& hertz, float seconds) {
  Sound sound(seconds);
  float phase = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const float step = hertz.At(sound.Progress(i)) / Sound::kRate;
    sound.samples[i] = Sample(wave, phase, step);
    // Summing the steps keeps the wave unbroken while the pitch glides.
    phase = Repeat(phase + step, 1);
  }
  return sound;
}

// Equal seeds give equal samples, so layers that should sound independent need different ones.
Sound Noise(float seconds, int seed) {
  Sound sound(seconds);
  RandomStream random(seed);
  for (float& sample : sound.samples) sample = random.Range(-1.f, 1.f);
  return sound;
}

Sound Crackle(const Contour& perSecond, float seconds, int seed) {
  Sound sound(seconds);
  RandomStream random(seed);
  float level = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    // The chance per sample gives the wanted average rate, at random moments. Squaring makes most
    // clicks quiet, and a new click replaces the level of the last.
    if (random.Value() < perSecond.At(sound.Progress(i)) / Sound::kRate) level = std::pow(random.Value(), 2.f);
    sound.samples[i] = random.Range(-1.f, 1.f) * level;
    // Each click halves in about 23 samples.
    level = level > 1e-4f ? level * 0.97f : 0;
  }
  return sound;
}

Sound Pluck(float hertz, float seconds, float brightness) {
  std::vector<Overtone> overtones;
  for (float n = 1; n <= 10 && hertz * n < Sound::kRate / 3; ++n) {
    // Ring plays an overtone for four times its decay, so the quarter here makes the lowest last
    // `seconds`.
    overtones.push_back({n, std::pow(Lerp(0.3f, 1.f, brightness), n - 1) / n, seconds / 4 / std::sqrt(n)});
  }
  return Ring(hertz, overtones).Normalized(1);
}

Sound Ring(float hertz, const std::vector<Overtone>& overtones) {
  Sound sound;
  for (const auto& [ratio, gain, decay] : overtones) {
    // An overtone above half the sample rate would fold back as a false lower note.
    if (hertz * ratio >= Sound::kRate / 2) continue;
    sound.Add(Tone(Wave::Sine, hertz * ratio, decay * 4).Struck(decay, 0.001f), 0, gain);
  }
  return sound;
}

Sound Voice(const Contour& hertz, Vowel from, Vowel to, float seconds, float breath) {
  const Sound throat =
      Tone(Wave::Saw, hertz, seconds).Tremolo({23, 31, 19}, 0.2f).Gain(1 - breath) + Noise(seconds).Gain(breath);
  constexpr std::array kLoudness{1.f, 0.7f, 0.35f};
  Sound sound = throat.LowPass(250).Gain(0.25f);
  // Each band glides between the vowels' resonances: from kAh to kOo the first falls from 730 to
  // 300 Hz.
  for (size_t i = 0; i < from.size(); ++i) sound.Add(throat.BandPass({from[i], to[i]}, 7), 0, kLoudness[i]);
  return sound.Faded(0.02f, seconds / 3).Normalized(1);
}

}  // namespace quillory
