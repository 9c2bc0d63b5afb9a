#pragma once

#include <array>

#include "art/sound/Sound.h"

// The sources that every sound is made from. The same arguments always give the same samples.
namespace quillory {

enum class Wave { Sine, Triangle, Saw, Square };

/// The frequency of a note: 60 is middle C, and 1 is a semitone.
float Pitch(float note);

Sound Tone(Wave wave, const Contour& hertz, float seconds);
Sound Noise(float seconds, int seed = 1);
/// Random clicks, so many a second: gravel, crumbs, paper.
Sound Crackle(const Contour& perSecond, float seconds, int seed = 1);
/// A plucked string; brightness runs from 0 to 1.
Sound Pluck(float hertz, float seconds, float brightness = 0.5f);

struct Overtone {
  float ratio;  ///< To the lowest frequency.
  float gain;
  float decay;  ///< Seconds in which it falls to a third.
};
/// A struck thing that rings: a bell, a coin, an iron bar, a plank.
Sound Ring(float hertz, const std::vector<Overtone>& overtones);

/// The three resonances of the mouth, in hertz.
using Vowel = std::array<float, 3>;
inline constexpr Vowel kAh{730, 1090, 2440};
inline constexpr Vowel kEh{530, 1840, 2480};
inline constexpr Vowel kEe{270, 2290, 3010};
inline constexpr Vowel kOh{500, 840, 2410};
inline constexpr Vowel kOo{300, 870, 2240};
inline constexpr Vowel kUh{600, 1190, 2390};
/// A man's voice that glides from one vowel to another; breath runs from 0 (sung) to 1 (whispered).
Sound Voice(const Contour& hertz, Vowel from, Vowel to, float seconds, float breath = 0.15f);

}  // namespace quillory
