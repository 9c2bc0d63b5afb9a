/*
 * Mixes filtered noise, rings and foley into one-shot effects for the minigames. CardFlick and
 * Bounce return raw pieces that the public functions layer at levels of their own, and Mastered
 * runs once, on each finished mix.
 */
#include "art/sound/effects/Games.h"

#include "art/sound/Foley.h"

namespace quillory::sounds {
namespace {

Sound CardFlick(float hertz) {
  // The rounded pitch also seeds the noise, so flicks of different pitch differ in grain too.
  // Normalizing last brings them to one level, which lets callers balance them by gain alone.
  return Noise(0.04f, RoundToInt(hertz)).BandPass(hertz, 1.2f).Struck(0.008f).Normalized(1);
}

/// The air in the ball rings after the rubber lands.
Sound Bounce() {
  return Thud(150, 0.035f) + Ring(880, {{1, 0.16f, 0.07f}, {1.42f, 0.1f, 0.05f}, {1.83f, 0.06f, 0.04f}}) +
         Click(1100).Gain(0.4f);
}

}  // namespace

Sound WeightLift() {
  Sound lift = Clang(540, 0.05f).Gain(0.6f).Add(Clang(610, 0.04f), 0.06f, 0.35f);
  return Mastered(lift.Add(Voice({105, 135, 125}, kUh, kUh, 0.24f, 0.4f).LowPass(2500), 0.03f));
}

Sound RepHit() {
  Sound ring = Chimes({79, 86}, 0.07f, 0.2f);
  return Mastered(ring.Add(Clang(880, 0.03f), 0, 0.25f).Reverb(0.5f, 0.12f));
}

Sound RepMiss() {
  Sound clunk = Thud(90, 0.08f) + Clang(260, 0.03f).Gain(0.3f);
  return Mastered(clunk.Add(Voice({150, 110, 90}, kUh, kUh, 0.35f, 0.35f).LowPass(1800), 0.04f, 0.7f));
}

Sound CardRiffle() {
  constexpr int kCards = 14;
  Sound riffle;
  for (int i = 0; i < kCards; ++i) {
    const float share = static_cast<float>(i) / kCards;
    // The cards fall faster and faster: the first gap is about 0.029 s and the last 0.015 s. The
    // last flick starts near 0.29 s and lasts 0.04 s, so the knock at 0.36 s comes clear after it.
    riffle.Add(CardFlick(Lerp(1900.f, 3200.f, share)), share * (0.42f - 0.12f * share), Lerp(0.5f, 1.f, share));
  }
  return Mastered(riffle.Add(WoodKnock(380, 0.012f), 0.36f, 0.6f).LowPass(7000));
}

Sound CardDeal() {
  Sound card = Whoosh({1800, 3600}, 0.12f).Gain(0.5f);
  return Mastered(card.Add(CardFlick(2100) + WoodKnock(300, 0.01f).Gain(0.3f), 0.1f).LowPass(7000));
}

Sound TrickWon() {
  Sound snap = CardFlick(2600).Gain(0.7f) + WoodKnock(420, 0.01f).Gain(0.4f);
  return Mastered(snap.Add(Chimes({84, 88, 91}, 0.06f, 0.18f), 0.03f, 0.55f).Reverb(0.4f, 0.1f));
}

Sound TrickLost() {
  Sound snap = CardFlick(1500) + WoodKnock(240, 0.02f).Gain(0.5f);
  return Mastered(snap.Add(Chimes({76, 71}, 0.1f, 0.16f).LowPass(2400), 0.03f, 0.5f));
}

Sound CupSlide() {
  // So narrow a band gives the noise a hollow pitch but leaves it weak, hence the normalizing
  // before the fade.
  const Sound hollow = Noise(0.26f, 6).BandPass({620, 820, 700}, 9).Normalized(1).Faded(0.06f, 0.1f);
  return Mastered((hollow + Whoosh({1400, 2000}, 0.26f).Gain(0.35f)).Add(WoodKnock(560, 0.012f), 0.23f, 0.5f));
}

Sound CupLift() {
  return Mastered(
      WoodKnock(620, 0.012f).Add(Noise(0.16f, 7).BandPass({450, 1100}, 12).Normalized(0.8f).Faded(0.02f, 0.1f), 0.01f));
}

Sound BallCatch() {
  const Sound palm = Noise(0.07f, 2).BandPass(950, 1).Struck(0.014f).Normalized(1);
  // The second, softer palm lands 0.03 s later, like the other hand closing.
  return Mastered((palm + Bounce().Gain(0.4f)).Add(palm, 0.03f, 0.6f));
}

Sound BallThrow() { return Mastered(Whoosh({350, 1200, 900, 450}, 0.36f) + Thud(200, 0.015f).Gain(0.2f)); }

Sound BallSwish() {
  Sound net = Whoosh({3600, 2600, 1500}, 0.3f).Tremolo({45, 25}, 0.5f);
  return Mastered(net.Add(Chimes({79, 86}, 0.1f, 0.15f), 0.16f, 0.45f).Reverb(0.5f, 0.15f));
}

Sound BallBounce() {
  // Gaps of 0.36 s and then 0.24 s, with falling levels, make the ball lose height.
  return Mastered(Bounce().Add(Bounce(), 0.36f, 0.5f).Add(Bounce(), 0.6f, 0.22f).Reverb(0.6f, 0.2f));
}

}  // namespace quillory::sounds
