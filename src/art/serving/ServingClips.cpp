/*
 * Builds both clips from one pose function, so the reach and the hold share the same body shape.
 * Serving turns a reach and a breath into a posture, and the clips differ in how they drive those
 * two numbers. Each clip is built at the first call and kept, so the returned references stay
 * valid.
 */
#include "art/serving/ServingClips.h"

#include "art/people/clips/Posture.h"

namespace quillory {
namespace {

constexpr float kReachSeconds = 0.7f;

/// `reach` 0 is standing with the arms down, 1 is leaning over the counter; `breath` swings between -1 and 1.
Posture Serving(float reach, float breath) {
  Posture posture({0, -0.01f - 0.02f * reach, -0.02f * reach}, {-2 * reach, 0, 0});
  // At full reach the neck's -8 degrees cancel the chest's 8, which keeps the face from tipping
  // down with the back.
  posture.Turn(Bone::Spine, {15 * reach + 0.6f * breath, 0, 0})
      .Turn(Bone::Chest, {8 * reach - breath, 0, 0})
      .Turn(Bone::Neck, {-8 * reach, 0, 0})
      .Turn(Bone::Head, {4 * reach + breath, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.05f, .forwards = 0.02f * Sign(side), .toeOut = 10})
        .Arm(side, {Lerp(8.f, -70.f, reach) + breath, Lerp(-8.f, 24.f, reach), Lerp(3.f, -40.f, reach)},
             Lerp(18.f, 22.f, reach), {0, Lerp(-15.f, 0.f, reach), Lerp(0.f, -20.f, reach)});
  }
  return posture;
}

}  // namespace

const AnimationClip& ReachAcrossClip() {
  static const AnimationClip clip = AnimationClip(kReachSeconds)
                                        .AddPose(0, Serving(0, 0))
                                        .AddPose(0.45f * kReachSeconds, Serving(0.8f, 0))
                                        .AddPose(kReachSeconds, Serving(1, 1));
  return clip;
}

const AnimationClip& HoldAcrossClip() {
  static const AnimationClip clip =
      SampledLoop(3.5f, 8, [](float phase) { return Serving(1 + 0.03f * Wave(phase), Wave(phase)); });
  return clip;
}

}  // namespace quillory
