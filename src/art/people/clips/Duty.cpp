/*
 * Builds the baton strike from four hand-set postures and the hold-out loop from a sampled
 * function. Both clips are made on the first call and shared from then on.
 */
#include "art/people/clips/Duty.h"

#include "art/people/clips/Posture.h"

namespace quillory {
namespace {

// The footprints are the same for every `lean`, so the feet stay planted while the hips move over
// them and the legs are solved anew. A lean of 2 sets the hips 4 cm back and pitches them 8
// degrees forwards.
Posture Braced(float lean) {
  Posture posture({0, -0.03f, -0.02f * lean}, {4 * lean, 0, 0});
  posture.Foot(Side::Right, {.outwards = 0.05f, .forwards = -0.12f, .toeOut = 14})
      .Foot(Side::Left, {.outwards = 0.04f, .forwards = 0.14f, .toeOut = 8})
      .Arm(Side::Left, {-20, -10, 18}, 40, {0, -20, 0});
  return posture;
}

}  // namespace

const AnimationClip& BatonStrikeClip() {
  static const AnimationClip clip = [] {
    // Kept by value, because the chained calls return a reference to a temporary.
    const Posture ready = Posture(Braced(0)).Arm(Side::Right, {-30, -10, 8}, 60);
    const Posture raised = Posture(Braced(-1))
                               .Turn(Bone::Chest, {-8, 16, 0})
                               .Turn(Bone::Head, {-6, -10, 0})
                               .Arm(Side::Right, {-168, 10, 14}, 100, {20, 0, 0});
    const Posture struck = Posture(Braced(2))
                               .Turn(Bone::Spine, {8, -8, 0})
                               .Turn(Bone::Chest, {10, -14, 0})
                               .Turn(Bone::Head, {6, 8, 0})
                               .Arm(Side::Right, {-62, -14, 4}, 8, {-20, 0, 0});
    const Posture through =
        Posture(Braced(1.5f)).Turn(Bone::Chest, {8, -10, 0}).Arm(Side::Right, {-30, -20, 4}, 18, {-10, 0, 0});
    return AnimationClip(1.2f)
        .AddPose(0, ready)
        .AddPose(0.26f, raised)
        .AddPose(kBatonLands, struck)
        .AddPose(0.62f, through)
        .AddPose(1.2f, ready);
  }();
  return clip;
}

const AnimationClip& HoldOutClip() {
  static const AnimationClip clip = SampledLoop(4, 8, [](float phase) {
    const float breath = Wave(phase);
    Posture posture({0, -0.01f, 0}, {0, -6, 0});
    posture.Turn(Bone::Spine, {2 + 0.6f * breath, 4, 0})
        .Turn(Bone::Chest, {-1 - breath, 4, 0})
        .Turn(Bone::Head, {12, -4 + 2 * breath, 0});
    for (const Side side : kSides) {
      // The negative roll draws both arms inwards, towards what they hold.
      posture.Foot(side, {.outwards = 0.05f, .toeOut = 10}).Arm(side, {-26 + breath, 14, -32}, 84, {0, 0, -14});
    }
    return posture;
  });
  return clip;
}

}  // namespace quillory
