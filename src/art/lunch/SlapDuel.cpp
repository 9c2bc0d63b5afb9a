/*
 * Poses two figures for a slapping match and strings the poses into clips. Each pose function
 * takes at most one number, which slides the body between two extremes, so a clip is either a loop
 * that samples one function along a wave or a few keys set in time. SlapClip and SlappedClip both
 * time the blow by kSlapLands, so they have to start together to match, and both end on Stand(0).
 */
#include "art/lunch/SlapDuel.h"

#include "art/people/clips/Posture.h"

namespace quillory::SlapDuel {
namespace {

// The arms gain the angle that the chest loses: at a breath of 0 they are at -6 and -1, at 1 they
// are at -5 and -2.
Posture Stand(float breath) {
  Posture posture({0, -0.01f, 0});
  posture.Turn(Bone::Chest, {-1 - breath, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.08f, .toeOut = 10}).Arm(side, {-6 + breath, 0, 8}, 14, {0, 0, 0});
  }
  return posture;
}

// The left foot leads and the right trails, as in WoundUp and Struck, so the slap needs no step:
// the left foot only creeps from 0.1 to 0.14.
Posture Ready(float bob) {
  Posture posture({0, -0.04f - 0.02f * bob, 0}, {4, 0, 0});
  posture.Turn(Bone::Chest, {2, 6 * bob, 0}).Turn(Bone::Head, {2, 0, 0});
  posture.Foot(Side::Left, {.outwards = 0.1f, .forwards = 0.1f, .toeOut = 8})
      .Foot(Side::Right, {.outwards = 0.1f, .forwards = -0.08f, .toeOut = 16});
  posture.Arm(Side::Right, {-14, 14, 26 + 4 * bob}, 95, {0, 0, 10});
  posture.Arm(Side::Left, {-40, 10, -10}, 100, {-10, 0, 0});
  return posture;
}

// Spine and chest turn 38 degrees between them, the opposite way from Struck, while the head turns
// 20 back against them.
Posture WoundUp() {
  Posture posture({0, -0.05f, -0.02f}, {0, 0, 0});
  posture.Turn(Bone::Spine, {0, 16, 0}).Turn(Bone::Chest, {-4, 22, 0}).Turn(Bone::Head, {0, -20, 0});
  posture.Foot(Side::Left, {.outwards = 0.1f, .forwards = 0.12f, .toeOut = 8})
      .Foot(Side::Right, {.outwards = 0.1f, .forwards = -0.1f, .roll = 8, .toeOut = 16});
  posture.Arm(Side::Right, {-20, 40, 95}, 40, {0, 0, 20});
  posture.Arm(Side::Left, {-50, -10, -10}, 80, {-10, 0, 0});
  return posture;
}

// At 0 the palm lands and at 1 it has swept on: spine and chest go from -34 to -52 degrees between
// them, over feet that stay put.
Posture Struck(float through) {
  Posture posture({0, -0.06f, 0.05f}, {6, 0, 0});
  posture.Turn(Bone::Spine, {6, -14 - 8 * through, 0})
      .Turn(Bone::Chest, {6, -20 - 10 * through, 0})
      .Turn(Bone::Head, {0, 18, 0});
  posture.Foot(Side::Left, {.outwards = 0.1f, .forwards = 0.14f, .toeOut = 8})
      .Foot(Side::Right, {.outwards = 0.1f, .forwards = -0.1f, .roll = 14, .toeOut = 16});
  posture.Arm(Side::Right, {-88, -25 - 30 * through, 10}, 6, {0, 0, -10});
  posture.Arm(Side::Left, {-30, 0, 10}, 60, {0, 0, 0});
  return posture;
}

// The sideways turn grows up the body, 8, 10, 20 and 38 degrees at a snap of 1, so the head whips
// furthest. At 0 no bone of the trunk is turned.
Posture Hit(float snap) {
  Posture posture({0.03f * snap, -0.03f - 0.02f * snap, -0.04f * snap}, {-6 * snap, 0, 0});
  posture.Turn(Bone::Spine, {-4 * snap, 8 * snap, 4 * snap})
      .Turn(Bone::Chest, {-6 * snap, 10 * snap, 4 * snap})
      .Turn(Bone::Neck, {-4 * snap, 20 * snap, 10 * snap})
      .Turn(Bone::Head, {-8 * snap, 38 * snap, 16 * snap});
  for (const Side side : kSides) posture.Foot(side, {.outwards = 0.08f, .toeOut = 10});
  posture.Arm(Side::Right, {-10 - 10 * snap, 0, 10 + 40 * snap}, 20 + 30 * snap, {0, 0, 0});
  posture.Arm(Side::Left, {-10 - 20 * snap, 0, 10 + 30 * snap}, 20 + 40 * snap, {0, 0, 0});
  return posture;
}

Posture Limp(float gone) {
  // The legs stay nearly straight, so that he lies flat once he is down.
  Posture posture({0.02f * gone, -0.06f + 0.03f * gone, -0.02f * gone}, {-6 * gone, 6 * gone, 0});
  posture.Turn(Bone::Spine, {-10 * gone, 10 * gone, 6 * gone})
      .Turn(Bone::Chest, {-12 * gone, 12 * gone, 4 * gone})
      .Turn(Bone::Neck, {-10 * gone, 20 * gone, 14 * gone})
      .Turn(Bone::Head, {-24 * gone, 40 * gone, 20 * gone});
  posture.Foot(Side::Left, {.outwards = 0.1f, .forwards = 0.04f, .toeOut = 20})
      .Foot(Side::Right, {.outwards = 0.12f, .forwards = -0.06f, .toeOut = 24});
  // Flung out, so that they lie spread on the floor.
  posture.Arm(Side::Right, {-20 + 30 * gone, 10, 30 + 25 * gone}, 25, {0, 0, 20});
  posture.Arm(Side::Left, {-30 + 35 * gone, -10, 30 + 35 * gone}, 35, {0, 0, 20});
  return posture;
}

}  // namespace

AnimationClip StandClip() {
  return SampledLoop(3.2f, 6, [](float phase) { return Stand(Wave(phase)); });
}

AnimationClip ReadyClip() {
  return SampledLoop(0.8f, 6, [](float phase) { return Ready(Wave(phase)); });
}

// The keys are listed in order of time, so kSlapLands has to stay between 0.35 and 0.8.
AnimationClip SlapClip() {
  return AnimationClip(1.5f)
      .AddPose(0, Ready(1))
      .AddPose(0.35f, WoundUp())
      .AddPose(kSlapLands, Struck(0))
      .AddPose(0.8f, Struck(1))
      .AddPose(1.5f, Stand(0));
}

// The two equal keys hold him still until 0.5; without the second he would drift into the hit from
// the start.
AnimationClip SlappedClip() {
  return AnimationClip(1.8f)
      .AddPose(0, Hit(0))
      .AddPose(kSlapLands - 0.05f, Hit(0))
      .AddPose(kSlapLands + 0.08f, Hit(1))
      .AddPose(1.0f, Hit(0.7f))
      .AddPose(1.8f, Stand(0));
}

// Opens a little way into the hit, with no wait for a landing, and ends on Limp instead of a
// stand.
AnimationClip ReelClip() {
  return AnimationClip(0.7f).AddPose(0, Hit(0.2f)).AddPose(0.12f, Hit(1)).AddPose(0.7f, Limp(1));
}

}  // namespace quillory::SlapDuel
