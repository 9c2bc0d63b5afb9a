/*
 * Layers short pieces of noise, tone and foley on a local Sound and hands the finished mix to
 * Mastered as the last step. In Add, the second argument is a layer's start in seconds and the
 * third its level. The functions share no state, so one can change without touching the rest.
 */
#include "art/sound/effects/Digging.h"

#include "art/sound/Foley.h"

namespace quillory::sounds {

/// The blade bites, the clod gives, and crumbs trickle after it.
Sound Dig() {
  Sound dig = Thud(145, 0.04f).Gain(0.65f);
  dig.Add(Noise(0.14f, 5).BandPass({3000, 1300, 900}, 1.6f).Struck(0.035f), 0, 1.7f);
  dig.Add(Ring(1180, {{1, 1, 0.02f}, {1.73f, 0.6f, 0.014f}}), 0, 0.1f);
  dig.Add(Gravel({2200, 900, 200}, 0.26f, 1100).Struck(0.09f, 0.008f), 0.012f, 1.5f);
  dig.Add(Gravel({160, 90, 20}, 0.32f, 1900).Faded(0.04f, 0.2f), 0.14f, 0.22f);
  return Mastered(dig.LowPass(6000));
}

Sound CoinGrab() {
  const auto coin = [](float note, float decay) {
    // The upper partials sit at uneven ratios and die sooner than the note, which makes it ring
    // like metal: a decay of 0.12 leaves them 0.06, 0.04 and 0.02.
    return Ring(Pitch(note), {{1, 1, decay}, {2.01f, 0.3f, decay / 2}, {2.76f, 0.2f, decay / 3}, {4.1f, 0.08f, 0.02f}});
  };
  Sound coins = Click(4200).Gain(0.3f) + coin(86, 0.04f).Gain(0.7f);
  return Mastered(coins.Add(coin(90, 0.04f), 0.05f, 0.7f).Add(coin(93, 0.12f), 0.1f).Reverb(0.3f, 0.1f));
}

Sound ItemGrab() {
  Sound pop = Tone(Wave::Sine, {260, 520, 780, 860}, 0.1f).Struck(0.04f, 0.004f).Driven(1.3f);
  pop.Add(Whoosh({900, 2600}, 0.08f), 0, 0.2f);
  return Mastered(pop.Add(Chime(86, 0.055f), 0.06f, 0.4f));
}

Sound DirtGrab() {
  return Mastered(Gravel({500, 2200, 1400, 150}, 0.38f, 1200).Faded(0.05f, 0.18f) +
                  Whoosh({300, 700}, 0.3f).Gain(0.35f));
}

Sound DirtPour() {
  Sound pour = Gravel({900, 2600, 1500, 400, 40}, 0.8f, 1500).Faded(0.08f, 0.45f);
  return Mastered(pour.Add(Thud(110, 0.05f), 0.12f, 0.35f).Add(Thud(140, 0.03f), 0.27f, 0.2f));
}

Sound Blast() {
  Sound blast = Noise(1.8f, 7).LowPass({3800, 900, 400, 220, 140, 90}).Struck(0.4f).Gain(3);
  blast.Add(Tone(Wave::Sine, {95, 48, 38, 34}, 1).Struck(0.28f));
  // The noise and the low tone are driven together, and the low-pass then softens what the drive
  // adds. The gravel joins afterwards, so it stays undistorted.
  blast = blast.Driven(1.8f).LowPass(5000);
  return Mastered(blast.Add(Gravel({500, 250, 60, 10}, 1.5f, 1400).Faded(0.2f, 1), 0.25f, 0.3f).Reverb(0.8f));
}

Sound ChestOpen() {
  Sound chest = Latch(1300).Gain(0.7f);
  // The creak runs from 0.15 to 0.75 s, so the lid knocks at 0.76 s, just after it stops.
  chest.Add(Creak({45, 80, 70, 130}, 0.6f), 0.15f, 0.6f).Add(WoodKnock(150, 0.05f), 0.76f, 0.8f);
  return Mastered(chest.Add(Chimes({79, 83, 86, 91, 95}, 0.07f, 0.22f), 0.8f, 0.35f).Reverb(0.8f, 0.2f));
}

}  // namespace quillory::sounds
