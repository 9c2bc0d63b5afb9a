#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace quillory {

/// A value over the length of a sound: one number, or several at even intervals with straight lines between them.
class Contour {
 public:
  Contour(float constant) : points{constant} {}
  Contour(std::initializer_list<float> values) : points(values) {}

  /// `progress` runs from 0 to 1.
  float At(float progress) const;

 private:
  std::vector<float> points;
};

/// Samples being shaped. Begin with the sources of Synth.h, change them in a chain and add them up:
/// `Noise(0.2f).LowPass({3000, 300}).Struck(0.05f) + Tone(Wave::Sine, {120, 50}, 0.2f).Struck(0.06f)`.
class Sound {
 public:
  static constexpr float kRate = AudioClip::kSampleRate;

  std::vector<float> samples;

  /// Silence.
  explicit Sound(float seconds = 0);

  float Seconds() const { return static_cast<float>(samples.size()) / kRate; }
  /// How far sample `index` is through the sound, 0 to 1.
  float Progress(size_t index) const { return static_cast<float>(index) / static_cast<float>(samples.size()); }
  float Peak() const;

  [[nodiscard]] Sound Gain(const Contour& gain) const;
  /// Rises in `attack` seconds, falls to a third every `decay` seconds and ends in silence.
  [[nodiscard]] Sound Struck(float decay, float attack = 0.002f) const;
  [[nodiscard]] Sound Faded(float inSeconds, float outSeconds) const;
  [[nodiscard]] Sound Tremolo(const Contour& hertz, float depth) const;
  /// Resonance 0.7 is flat; more rings.
  [[nodiscard]] Sound LowPass(const Contour& hertz, float resonance = 0.7f) const;
  [[nodiscard]] Sound HighPass(const Contour& hertz, float resonance = 0.7f) const;
  [[nodiscard]] Sound BandPass(const Contour& hertz, float resonance = 2) const;
  /// Soft overdrive; 1 is mild.
  [[nodiscard]] Sound Driven(float drive) const;
  /// In a hard room whose echo lasts `seconds`; the sound grows by as much.
  [[nodiscard]] Sound Reverb(float seconds, float wetness = 0.25f) const;
  [[nodiscard]] Sound Normalized(float peak = 0.9f) const;
  [[nodiscard]] Sound Delayed(float seconds) const;
  /// Exactly `seconds` long, with what rings on beyond that laid over the beginning: it loops without a click.
  [[nodiscard]] Sound Looped(float seconds) const;

  /// Mixes `other` in, `start` seconds from the beginning.
  Sound& Add(const Sound& other, float start = 0, float gain = 1);
  friend Sound operator+(Sound left, const Sound& right) { return std::move(left.Add(right)); }
};

/// The clip of what `make` gives, which is asked only when the clip is first heard, and on any thread.
AudioClipPtr MakeClip(std::string name, std::function<Sound()> make);

}  // namespace quillory
