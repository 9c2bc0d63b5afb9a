/*
 * Composes the sounds of gates, shutters, locks, carpets, furniture and plumbing. Three helpers
 * make the long moving parts, rolling iron, turning cloth and slats over a drum, and the effects
 * add latches, clangs and thuds at the moments when the movement starts or stops. Start times are
 * tied to the helpers' lengths, so changing one means moving the other. Every effect ends in
 * Mastered, after any echo.
 */
#include "art/sound/effects/Cell.h"

#include "art/sound/Foley.h"

namespace quillory::sounds {
namespace {

/// Iron wheels on a rail, with the bars rattling above them.
Sound RollingGate(float seconds) {
  Sound gate = Noise(seconds, 8).BandPass({170, 300, 260}, 2).Tremolo({11, 19, 15}, 0.6f).Normalized(1);
  const Sound rattle = Crackle(70, seconds, 4);
  // One crackle feeds all three narrow bands, so each jolt rings the bars together, as a single
  // blow would.
  for (const float hertz : {620.f, 1130.f, 1870.f}) gate.Add(rattle.BandPass(hertz, 30).Normalized(0.3f));
  return gate.Faded(0.1f, 0.08f);
}

/// Heavy cloth that turns over so many times a second.
Sound TurningCloth(const Contour& hertz, const Contour& turns, float seconds) {
  const Sound fibres = Gravel(900, seconds, 2200).Gain(0.2f);
  // A depth of 0.75 leaves a quarter of the level between turns, so the cloth never falls silent.
  return (Whoosh(hertz, seconds) + fibres).Tremolo(turns, 0.75f).Faded(0.05f, 0.15f);
}

/// Steel slats that knock over the drum, so many a second, with the drum's rumble under them.
Sound SlatsOverDrum(const Contour& slats, float seconds) {
  // The same contour drives the rumble and the knocks, so both speed up together. The knocks fall
  // at random moments, so the two agree on average and not beat for beat.
  Sound drum = Noise(seconds, 5).BandPass({190, 300, 240}, 2).Tremolo(slats, 0.7f).Normalized(1);
  const Sound knocks = Crackle(slats, seconds, 9);
  for (const float hertz : {780.f, 1460.f, 2350.f}) drum.Add(knocks.BandPass(hertz, 25).Normalized(0.45f));
  return drum.Faded(0.12f, 0.2f);
}

}  // namespace

Sound ShutterUp() {
  Sound shutter = Latch(1150).Gain(0.5f);
  // The slats run from 0.08 to 1.93 s, and the stop at 1.9 s hits just before they fade out.
  shutter.Add(SlatsOverDrum({7, 10, 9, 6}, 1.85f), 0.08f, 0.8f).Add(Clang(250, 0.09f), 1.9f, 0.4f);
  return Mastered(shutter.Reverb(0.9f));
}

Sound ShutterDown() {
  // Falling, the shutter gains speed and loudness until it strikes the sill at 1.5 s, exactly
  // where the slats end.
  Sound shutter = SlatsOverDrum({6, 11, 13}, 1.5f).Gain({0.5f, 0.8f});
  shutter.Add(Clang(205, 0.16f), 1.5f, 0.55f).Add(Thud(90, 0.06f), 1.5f, 0.5f);
  return Mastered(shutter.Reverb(1.1f, 0.3f));
}

Sound DoorOpen() {
  Sound door = Latch(900) + Thud(120, 0.04f).Gain(0.5f);
  // The gate starts after the latch and rolls until 0.96 s; the clang at 0.92 s covers its end.
  door.Add(RollingGate(0.8f), 0.16f, 0.6f).Add(Clang(230, 0.1f), 0.92f, 0.45f);
  return Mastered(door.Reverb(0.9f));
}

Sound DoorClose() {
  Sound door = RollingGate(0.5f).Gain({0.25f, 0.55f});
  // The order is the reverse of opening: the gate slams at 0.47 s, just before its roll runs out,
  // and then the bolt falls at 0.66 s.
  door.Add(Clang(205, 0.28f), 0.47f).Add(Thud(90, 0.06f), 0.47f, 0.35f).Add(Latch(1050), 0.66f, 0.45f);
  return Mastered(door.Reverb(1.2f, 0.3f));
}

Sound DoorKnock() {
  const auto rap = [](float hertz) { return Clang(hertz, 0.07f) + Thud(170, 0.02f).Gain(0.7f); };
  // Slightly different pitches and a weaker middle rap keep the three knocks from sounding like
  // copies.
  return Mastered(rap(310).Add(rap(304), 0.19f, 0.8f).Add(rap(314), 0.38f).Reverb(0.8f));
}

Sound BlockUnlock() {
  Sound unlock = Latch(760).Gain(0.6f);
  unlock.Add(Clang(140, 0.4f), 0.14f).Add(Thud(70, 0.12f), 0.14f, 0.8f).Add(Clang(205, 0.25f), 0.2f, 0.35f);
  // A low chord under the lock: notes 45 and 52 lie a fifth apart, about 110 and 165 Hz. The lower
  // one sags by a fifth of a semitone, which makes the chord drift.
  const Sound swell = Tone(Wave::Saw, {Pitch(45), Pitch(44.8f)}, 2.6f) + Tone(Wave::Saw, Pitch(52), 2.6f).Gain(0.6f);
  unlock.Add(swell.LowPass({300, 650, 420}).Tremolo(3, 0.2f).Faded(0.7f, 1.4f).Normalized(0.3f), 0.1f);
  return Mastered(unlock.Reverb(1.8f, 0.35f));
}

/// An electric bell: a clapper that hammers a gong.
Sound WarningBell() {
  constexpr int kStrikes = 18;
  const Sound strike = Ring(940, {{1, 1, 0.22f}, {2.32f, 0.55f, 0.1f}, {3.9f, 0.2f, 0.04f}}) + Click(2200).Gain(0.5f);
  Sound bell;
  // Strikes come every 0.05 s, in which 940 Hz makes 47 whole cycles, so the overlapping rings
  // strengthen each other.
  for (int i = 0; i < kStrikes; ++i) bell.Add(strike, static_cast<float>(i) * 0.05f);
  // The tremolo also runs at 20 a second and starts at full level, so its dips fall between the
  // strikes. A new strike spacing needs a new rate here.
  return Mastered(bell.Tremolo(20, 0.5f).Reverb(0.9f));
}

Sound CarpetRoll() {
  // The turns quicken and brighten as the roll gets smaller, and a soft thud comes shortly before
  // the end. CarpetUnroll runs the other way and ends in a flop at 0.4 s.
  return Mastered(TurningCloth({380, 650, 1000}, {6, 13}, 0.6f).Add(Thud(150, 0.03f), 0.52f, 0.2f));
}

Sound CarpetUnroll() {
  Sound carpet = TurningCloth({1000, 600, 420}, {13, 7}, 0.45f);
  return Mastered(
      carpet.Add(Noise(0.2f, 6).LowPass({1400, 300}).Struck(0.05f, 0.006f), 0.4f, 2).Add(Thud(105, 0.05f), 0.4f, 0.4f));
}

Sound ItemPlace() { return Mastered(WoodKnock(340, 0.025f).Add(WoodKnock(410, 0.015f), 0.06f, 0.35f)); }

Sound FurniturePlace() {
  Sound legs = WoodKnock(170, 0.05f) + Thud(100, 0.05f).Gain(0.7f);
  return Mastered(legs.Add(WoodKnock(215, 0.035f), 0.08f, 0.6f).Reverb(0.3f, 0.12f));
}

Sound BoxToss() {
  const auto cardboard = [](float hertz) {
    return Noise(0.16f, 9).BandPass(hertz, 3).Struck(0.04f).Normalized(1) + Thud(hertz / 2, 0.03f).Gain(0.5f);
  };
  Sound box = Whoosh({500, 1100}, 0.14f).Gain(0.25f);
  // The box lands at 0.1 s, inside the whoosh of 0.14 s, and bounces higher and softer at 0.23 s.
  box.Add(cardboard(330), 0.1f).Add(cardboard(430), 0.23f, 0.45f);
  return Mastered(box.Add(Gravel({500, 60}, 0.25f, 2400).Struck(0.09f), 0.11f, 0.35f));
}

/// The lever, the rush of water, and the gurgle as the bowl empties.
Sound ToiletFlush() {
  Sound flush = Latch(700).Gain(0.4f);
  const Sound rush = Noise(1.9f, 2).BandPass({700, 1700, 1400, 900, 450}, 1.3f).Tremolo({9, 14, 6}, 0.3f);
  // The rush lasts until 2 s, with small bubbles starting between 0.25 and 1.65 s.
  flush.Add(rush.LowPass(4000).Faded(0.25f, 0.9f), 0.1f, 1.6f).Add(Bubbles(45, 400, 1300, 1.4f), 0.25f, 0.16f);
  // Fewer and deeper bubbles from 1.45 s overlap the fading rush, so the gurgle takes over without
  // a gap.
  return Mastered(flush.Add(Bubbles(12, 150, 380, 0.7f), 1.45f, 0.45f).Reverb(0.5f, 0.2f));
}

}  // namespace quillory::sounds
