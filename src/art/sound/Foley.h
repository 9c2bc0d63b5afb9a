#pragma once

#include "art/sound/Synth.h"
#include "engine/math/Math.h"

// The everyday noises that effects are put together from. Each peaks near 1; a `decay` is in seconds, as in Struck.
namespace quillory::sounds {

/// A soft, heavy landing, with enough overtones for a small speaker.
Sound Thud(float hertz, float decay);
Sound Click(float hertz);
Sound WoodKnock(float hertz, float decay);
/// A blow on iron.
Sound Clang(float hertz, float decay);
/// The two clacks of a bolt or a lever.
Sound Latch(float hertz);
/// A dry hinge that slips so many times a second.
Sound Creak(const Contour& slips, float seconds);
/// Air that swells and fades.
Sound Whoosh(const Contour& hertz, float seconds);
/// So many grains a second; the lower they sound, the coarser.
Sound Gravel(const Contour& perSecond, float seconds, float hertz);
Sound Bubble(float hertz);
Sound Bubbles(int count, float lowestHertz, float highestHertz, float seconds);
Sound Chime(float note, float decay);
/// One after the other, `gap` seconds apart.
Sound Chimes(std::initializer_list<float> notes, float gap, float decay);

/// The last step of an effect: as loud as every other as far as its peak allows, without rumble or a silent tail.
Sound Mastered(const Sound& sound);

}  // namespace quillory::sounds
