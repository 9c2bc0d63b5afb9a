/*
 * Holds the sample arithmetic behind every effect: filters, fades, echoes and mixing. Most shaping
 * methods run through Changed, which works on a copy, so a chain leaves its source untouched; Add
 * is the one that changes its own sound. Shaping keeps the length, so Reverb first appends silence
 * for its tail to ring in.
 */
#include "art/sound/Sound.h"

#include "engine/math/Math.h"

namespace quillory {
namespace {

size_t SampleCount(float seconds) { return static_cast<size_t>(std::max(RoundToInt(seconds * Sound::kRate), 0)); }

/// `change` gets each sample and its index.
template <class Change>
Sound Changed(Sound sound, Change change) {
  // Visits the samples once each and in order, which the filters and echoes need because they
  // carry state from one to the next.
  for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = change(sound.samples[i], i);
  return sound;
}

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable while its frequency sweeps.
Sound Filtered(const Sound& sound, Band band, const Contour& hertz, float resonance) {
  const float damping = 1 / resonance;
  float slope = 0;
  float bandState = 0;
  float lowState = 0;
  return Changed(sound, [&](float input, size_t i) {
    // The tangent is costly, so a sweep moves on every 16 samples. The clamp stays below half the
    // sample rate, where the tangent would run off to infinity.
    if (i % 16 == 0) slope = std::tan(kPi * std::clamp(hertz.At(sound.Progress(i)) / Sound::kRate, 1e-4f, 0.48f));
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
    const float middle = slope * high + bandState;
    const float low = slope * middle + lowState;
    bandState = slope * high + middle;
    lowState = slope * middle + low;
    // Scaling the middle band by the damping holds its gain at the center frequency to 1, however
    // narrow the resonance makes it.
    return band == Band::Low ? low : band == Band::High ? high : middle * damping;
  });
}

/// Echoes every `gap` samples that grow duller and die away within `seconds`.
Sound Echoes(const Sound& sound, size_t gap, float seconds) {
  // The loss per round that adds up to a thousandth after `seconds`: if `gap` is a tenth of that
  // time, each round keeps about 0.5.
  const float feedback = std::pow(0.001f, static_cast<float>(gap) / Sound::kRate / seconds);
  std::vector<float> line(gap);
  float dulled = 0;
  return Changed(sound, [&](float input, size_t i) {
    // `line` is a ring, so the slot holds what was written `gap` samples ago and must be read
    // before it is overwritten. The result is the echo without the input, silent for the first
    // `gap` samples.
    const float echo = line[i % gap];
    dulled = Lerp(dulled, echo, 0.6f);
    line[i % gap] = input + dulled * feedback;
    return echo;
  });
}

// An all-pass filter: it spreads each click out in time but leaves the balance of frequencies as
// it was.
Sound Smeared(const Sound& sound, size_t gap) {
  std::vector<float> line(gap);
  return Changed(sound, [&](float input, size_t i) {
    const float output = line[i % gap] - 0.6f * input;
    line[i % gap] = input + 0.6f * output;
    return output;
  });
}

}  // namespace

float Contour::At(float progress) const {
  // With points 100, 200 and 400, a progress of 0.75 gives place 1.5 and so 300. The limit on the
  // next index matters at progress 1, where there is no further point.
  const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - static_cast<float>(before));
}

Sound::Sound(float seconds) : samples(SampleCount(seconds)) {}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound Sound::Gain(const Contour& gain) const {
  return Changed(*this, [&](float sample, size_t i) { return sample * gain.At(Progress(i)); });
}

Sound Sound::Struck(float decay, float attack) const {
  const float fall = std::exp(-1 / (decay * kRate));
  float level = 1;
  // The fade over the last fifth brings the decay, which by itself never reaches zero, down to
  // silence.
  return Changed(*this, [&](float sample, size_t) { return sample * (level *= fall); }).Faded(attack, Seconds() / 5);
}

Sound Sound::Faded(float inSeconds, float outSeconds) const {
  // At least one sample long, so a fade of 0 seconds doesn't divide by zero; the very first and
  // last samples still become silent.
  const float rise = std::max(inSeconds * kRate, 1.f);
  const float fall = std::max(outSeconds * kRate, 1.f);
  return Changed(*this, [&](float sample, size_t i) {
    return sample * Clamp01(static_cast<float>(i) / rise) * Clamp01(static_cast<float>(samples.size() - 1 - i) / fall);
  });
}

Sound Sound::Tremolo(const Contour& hertz, float depth) const {
  float phase = 0;
  return Changed(*this, [&](float sample, size_t i) {
    // The phase is summed step by step, so a changing rate bends the swing without a jump. The
    // level moves between 1 and 1 - `depth`.
    phase = Repeat(phase + hertz.At(Progress(i)) / kRate, 1);
    return sample * (1 - depth * (0.5f - 0.5f * std::cos(2 * kPi * phase)));
  });
}

Sound Sound::LowPass(const Contour& hertz, float resonance) const {
  return Filtered(*this, Band::Low, hertz, resonance);
}

Sound Sound::HighPass(const Contour& hertz, float resonance) const {
  return Filtered(*this, Band::High, hertz, resonance);
}

Sound Sound::BandPass(const Contour& hertz, float resonance) const {
  return Filtered(*this, Band::Middle, hertz, resonance);
}

Sound Sound::Driven(float drive) const {
  // Dividing by tanh(`drive`) keeps 1 at 1, while quiet parts are lifted: at a drive of 2, 0.1
  // becomes about 0.2.
  return Changed(*this, [&](float sample, size_t) { return std::tanh(sample * drive) / std::tanh(drive); });
}

Sound Sound::Reverb(float seconds, float wetness) const {
  const Sound dry = *this + Sound(Seconds() + seconds);
  Sound wet;
  // The gaps are all primes, so the six trains of echoes seldom fall together and don't ring as
  // one note.
  for (const size_t gap : {811, 929, 1031, 1129, 1297, 1423}) wet.Add(Echoes(dry, gap, seconds), 0, wetness / 3);
  return (dry + Smeared(Smeared(wet, 163), 53)).Faded(0, seconds / 4);
}

Sound Sound::Normalized(float peak) const { return Peak() > 0 ? Gain(peak / Peak()) : *this; }

// Add returns a reference to the temporary, so its samples are moved out before it is destroyed.
Sound Sound::Delayed(float seconds) const { return std::move(Sound().Add(*this, seconds)); }

Sound Sound::Looped(float seconds) const {
  Sound loop(seconds);
  // Folds the tail back: in a loop of 2 s, what sounds at 2.3 s lands at 0.3 s. The loop needs at
  // least one sample if the source has any.
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Sound& Sound::Add(const Sound& other, float start, float gain) {
  const size_t first = SampleCount(start);
  const size_t count = other.samples.size();
  samples.resize(std::max(samples.size(), first + count));
  // Runs backwards, so a sound can be added to itself later on: each sample is read before the
  // write that would change it.
  for (size_t i = count; i-- > 0;) samples[first + i] += other.samples[i] * gain;
  return *this;
}

AudioClipPtr MakeClip(std::string name, std::function<Sound()> make) {
  return std::make_shared<AudioClip>(AudioClip{std::move(name), [make = std::move(make)] { return make().samples; }});
}

}  // namespace quillory
