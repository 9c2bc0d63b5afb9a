/*
 * Makes the idle and seated loops and the face's blinks. Idle and seated share one path: a posture
 * function of phase is sampled into a loop, and head glances are laid over it. The face clip is
 * keyed by hand and touches only lids, brows and eyes, so it can play beside them.
 */
#include "art/people/clips/Clips.h"
#include "art/people/clips/Posture.h"

namespace quillory {
namespace {

constexpr float kSeconds = 11;
constexpr int kKeys = 18;
// Must be whole, or the breath would jump where the loop closes.
constexpr float kBreaths = 3;

// The posture functions here leave the head alone, so this track is the only one for it. It starts
// and ends at zero, and its last key at 9.6 must stay within kSeconds.
AnimationClip WithGlances(AnimationClip clip) {
  const Vec3 left(2, -26, 2);
  const Vec3 right(-3, 20, -3);
  clip.Rotation(NameOf(Bone::Head), {{0, kZero},
                                     {2.6f, {1, 2, 1}},
                                     {3.1f, left},
                                     {4.3f, left * 0.9f},
                                     {4.9f, kZero},
                                     {7.6f, {2, -2, -1}},
                                     {8.1f, right},
                                     {9, right * 0.9f},
                                     {9.6f, kZero}});
  return clip;
}

Posture Standing(float phase) {
  const float breath = Wave(phase * kBreaths);
  // tanh flattens the wave, so the weight rests near one leg, crosses quickly and rests near the
  // other. It peaks at about 0.99.
  const float weight = std::tanh(2.5f * Wave(phase + 0.2f));
  Posture posture({0.025f * weight, -0.006f, 0.01f}, {0, 3 * weight, 2 * weight});
  // Spine and chest roll against the hips, which keeps the trunk over the feet as the hips shift.
  posture.Turn(Bone::Spine, {0.8f * breath, -weight, -2.5f * weight})
      .Turn(Bone::Chest, {-1.5f - 2 * breath, -weight, -2 * weight})
      .Turn(Bone::Neck, {1.5f + breath, 0, weight});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.04f, .forwards = 0.015f * Sign(side), .toeOut = 12})
        .Arm(side, {9 + 1.5f * breath, -8, 3 + breath}, 19 + 2 * breath, {0, -15, 0});
  }
  return posture;
}

Posture Seated(const Physique& physique, float phase) {
  const float breath = Wave(phase * kBreaths);
  const float thighRadius = 0.09f * physique.girth;
  // The seat is in real metres but the posture is in model size, so it is divided by the scale: at
  // 0.9, a seat of 0.45 becomes 0.5. The thigh's radius lifts the hips onto it.
  Posture posture({0, kSeatHeight / physique.Scale() + thighRadius - Frame::kHipHeight, 0}, {-8, 0, 0});
  posture.Turn(Bone::Spine, {11 + 0.8f * breath, 0, Wave(phase)})
      .Turn(Bone::Chest, {5 - 2 * breath, 0, 0})
      .Turn(Bone::Neck, {-7 + breath, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.07f, .forwards = 0.35f + 0.03f * Sign(side), .toeOut = 12})
        .Arm(side, {-14 + 1.5f * breath, -16 - 25 * (physique.shoulders - 1), -4}, 48, {-8, -65, 0});
  }
  return posture;
}

}  // namespace

const AnimationClip& IdleClip() {
  // Twice the keys of the seated loop, one about every 0.31 s, to follow the quick shift of
  // weight.
  static const AnimationClip clip = WithGlances(SampledLoop(kSeconds, 2 * kKeys, Standing));
  return clip;
}

AnimationClip SitClip(const Physique& physique) {
  return WithGlances(SampledLoop(kSeconds, kKeys, [&](float phase) { return Seated(physique, phase); }));
}

AnimationClip AwakeFaceClip(float seconds) {
  AnimationClip::Keys<Vec3> lids;
  AnimationClip::Keys<Vec3> brows;
  // The brow keys reach from 0.1 s before a blink to 0.2 s after it. The first two blinks are 0.07
  // of `seconds` apart, so below about 4.3 seconds their keys would overlap.
  for (const float blink : {0.33f * seconds, 0.4f * seconds, 0.9f * seconds}) {
    lids.insert(lids.end(), {{blink - 0.07f, kZero}, {blink, {85, 0, 0}}, {blink + 0.13f, kZero}});
    brows.insert(brows.end(), {{blink - 0.1f, kZero}, {blink, kDown * 0.004f}, {blink + 0.2f, kZero}});
  }
  const Vec3 aside(2, 13, 0);
  // Each glance is timed to blinks: the first begins at one and ends at the next, the second ends
  // at the last blink.
  const AnimationClip::Keys<Vec3> gaze{{0.33f * seconds, kZero}, {0.34f * seconds, -aside}, {0.4f * seconds, -aside},
                                       {0.41f * seconds, kZero}, {0.75f * seconds, kZero},  {0.76f * seconds, aside},
                                       {0.89f * seconds, aside}, {0.9f * seconds, kZero}};
  AnimationClip clip(seconds, Wrap::Loop);
  clip.Rotation(NameOf(Bone::Lids), lids).Offset(NameOf(Bone::Brows), brows);
  // Not mirrored, so both eyes look the same way.
  for (const Side side : kSides) clip.Rotation(NameOf(OnSide(side, Bone::RightEye)), gaze);
  return clip;
}

}  // namespace quillory
