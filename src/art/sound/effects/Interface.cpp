/*
 * Synthesises short taps and reward jingles in independent functions, each layering a few tones,
 * clicks or chimes and passing the mix to Mastered last.
 */
#include "art/sound/effects/Interface.h"

#include "art/sound/Foley.h"

namespace quillory::sounds {

Sound ButtonTap() { return Mastered(Tone(Wave::Sine, {480, 820, 900}, 0.07f).Struck(0.02f) + Click(2400).Gain(0.25f)); }

Sound SliderNotch() { return Mastered(Ring(1250, {{1, 1, 0.008f}, {2.1f, 0.3f, 0.004f}}) + Click(1800).Gain(0.4f)); }

Sound TypewriterTick() {
  Sound key = Click(2600) + WoodKnock(520, 0.008f).Gain(0.6f);
  return Mastered(key.Add(Click(1500), 0.022f, 0.45f));
}

Sound ObjectiveDone() {
  Sound jingle = Chimes({76, 79, 84}, 0.085f, 0.16f);
  // This chime starts with the jingle's third note, two steps of 0.085 s in, and rings on above
  // it.
  return Mastered(jingle.Add(Chime(88, 0.22f), 0.17f, 0.4f).Reverb(0.6f, 0.15f));
}

Sound LevelUp() {
  const auto horn = [](float note, float seconds) {
    // Two saws 0.08 of a semitone apart beat slowly against each other and sound fuller than one.
    const Sound pair = Tone(Wave::Saw, Pitch(note), seconds) + Tone(Wave::Saw, Pitch(note + 0.08f), seconds).Gain(0.5f);
    return pair.LowPass({1800, 3200, 2200, 1400}).Faded(0.015f, seconds / 2);
  };
  Sound fanfare;
  fanfare.Add(horn(67, 0.1f)).Add(horn(72, 0.1f), 0.11f).Add(horn(76, 0.1f), 0.22f);
  // Four horns sound at once here, so each goes in at half level.
  for (const float note : {60.f, 72.f, 76.f, 79.f}) fanfare.Add(horn(note, 0.7f), 0.35f, 0.5f);
  return Mastered(fanfare.Add(Chimes({84, 88, 91, 96}, 0.07f, 0.16f), 0.35f, 0.5f).Reverb(0.7f, 0.18f));
}

Sound EnergyRefill() {
  Sound charge = Tone(Wave::Triangle, {220, 330, 520, 1046}, 0.5f).Tremolo({12, 26}, 0.6f).Faded(0.1f, 0.08f);
  // The chimes enter at 0.42 s, just as the 0.5 s tone begins its 0.08 s fade.
  return Mastered(charge.Add(Chimes({84, 91, 96}, 0.06f, 0.14f), 0.42f, 0.7f).Reverb(0.5f, 0.15f));
}

}  // namespace quillory::sounds
