/*
 * Composes voices, eating and drinking, a vending machine and blows, by adding layers at set times
 * in seconds. Gains inside an effect only set the balance between its layers, since Mastered
 * scales the whole at the end. Echoes are added before that step, so their inaudible tails are
 * trimmed too.
 */
#include "art/sound/effects/Body.h"

#include "art/sound/Foley.h"

namespace quillory::sounds {
namespace {

// Voice with 0.85 of noise in it, so it is nearly a whisper with a trace of pitch.
Sound Breath(Vowel from, Vowel to, float seconds) {
  return Voice({150, 115}, from, to, seconds, 0.85f).Faded(0.06f, 0.1f);
}

Sound Gulp() { return Tone(Wave::Sine, {320, 150, 210, 420}, 0.13f).Faded(0.015f, 0.05f).Driven(1.5f); }

}  // namespace

/// "Hey-o!"
Sound Greeting() {
  Sound hello = Breath(kEh, kEh, 0.1f).Gain(0.35f);
  // The second syllable enters at 0.24 s, before the first ends at 0.28 s, which joins them into
  // one call.
  hello.Add(Voice({145, 185, 190, 175}, kEh, kEe, 0.22f), 0.06f)
      .Add(Voice({160, 150, 128, 120}, kEh, kOh, 0.32f), 0.24f);
  return Mastered(hello.LowPass(4500).Reverb(0.3f, 0.1f));
}

Sound Panting() {
  Sound breaths = Breath(kAh, kUh, 0.26f);
  // A quieter breath follows at 0.3 s, and from 0.54 s a half-voiced sigh sinks to 88 Hz.
  breaths.Add(Breath(kOo, kEh, 0.18f), 0.3f, 0.35f).Add(Voice({150, 125, 100, 88}, kAh, kOo, 0.65f, 0.6f), 0.54f);
  return Mastered(breaths.LowPass(4000));
}

Sound Munching() {
  Sound meal;
  for (const float bite : {0.f, 1.f, 2.f}) {
    const Sound crunch =
        Gravel({2500, 400}, 0.17f, 2300 - 550 * bite).Struck(0.06f, 0.006f) + Thud(160, 0.025f).Gain(0.3f);
    meal.Add(crunch, bite * 0.25f, 1 - bite * 0.2f);
  }
  const Sound hum = Voice({125, 165, 150, 110}, kOo, kOo, 0.45f, 0.03f).LowPass(900);
  return Mastered(meal.Add(hum, 0.8f, 0.4f));
}

Sound SodaCan() {
  Sound can = Click(2800) + Ring(1500, {{1, 0.5f, 0.015f}, {2.4f, 0.3f, 0.01f}});
  // The hiss starts just after the click of the tab, the fizz at 0.1 s runs on under the first
  // gulp, and a breath out at 1.1 s ends the drink.
  can.Add(Noise(0.4f, 3).BandPass({5200, 3800}, 1.5f).Struck(0.1f, 0.006f), 0.03f, 1.1f);
  can.Add(Gravel({400, 80}, 0.6f, 5000).Faded(0.05f, 0.4f), 0.1f, 0.15f);
  can.Add(Gulp(), 0.55f, 0.4f).Add(Gulp(), 0.83f, 0.45f);
  return Mastered(can.Add(Breath(kAh, kAh, 0.4f), 1.1f, 0.4f).LowPass(8000));
}

/// The coin drops, the motor turns, and a can tumbles into the tray.
Sound VendingMachine() {
  Sound machine = Clang(1500, 0.03f).Gain(0.3f).Add(Clang(1750, 0.03f), 0.09f, 0.2f);
  // The motor runs from 0.2 to 0.75 s, so it has stopped when the can first lands at 0.8 s; the
  // two later knocks are weaker, like bounces.
  machine.Add(Tone(Wave::Saw, {70, 105, 105, 95}, 0.55f).BandPass(520, 1.5f).Tremolo(17, 0.4f).Faded(0.06f, 0.1f), 0.2f,
              0.6f);
  machine.Add(Clang(260, 0.04f) + Thud(115, 0.05f), 0.8f, 0.7f).Add(Clang(350, 0.03f), 0.94f, 0.45f);
  return Mastered(machine.Add(Clang(390, 0.025f), 1.03f, 0.25f).Reverb(0.35f, 0.15f));
}

Sound Punch() {
  const Sound blow = Thud(150, 0.07f) + Noise(0.16f, 4).LowPass({3200, 500, 300}).Struck(0.035f).Gain(1.8f);
  // The blow lands at 0.07 s, while the swing's air is still fading. Driving it flattens the
  // stacked peaks to just above 1.
  return Mastered(Whoosh({400, 1400}, 0.09f).Gain(0.3f).Add(blow.Driven(2).LowPass(5000), 0.07f).Reverb(0.35f, 0.12f));
}

Sound Slap() {
  // The attack of half a millisecond keeps the smack sharp; the default of two would soften it.
  const Sound skin = Noise(0.12f, 11).BandPass({2400, 1500}, 0.9f).Struck(0.02f, 0.0005f).Gain(2.5f);
  return Mastered((skin + Thud(290, 0.018f).Gain(0.5f)).Driven(2).LowPass(7000).Reverb(0.4f, 0.18f));
}

Sound Ouch() { return Mastered(Voice({175, 215, 160, 115}, kAh, kOo, 0.3f, 0.25f).Driven(1.5f).LowPass(4000)); }

/// A long groan, and a body that hits the floor.
Sound KnockOut() {
  Sound fall = Voice({225, 235, 180, 130, 95, 70}, kAh, kOh, 0.85f, 0.25f).LowPass(4000);
  // The groan lasts 0.85 s, so the body lands as it ends, with a smaller bounce at 1.02 s.
  return Mastered(fall.Add(Thud(105, 0.08f), 0.85f, 0.8f).Add(Thud(130, 0.04f), 1.02f, 0.4f).Reverb(0.4f, 0.15f));
}

}  // namespace quillory::sounds
