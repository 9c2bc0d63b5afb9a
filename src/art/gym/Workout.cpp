/*
 * Supplies the animation clips and ring sprites of a workout. Small functions turn a few numbers,
 * such as lift or slump, into a whole posture, and the clips sample or key them over time. The
 * lifter's poses all start from OnBench, so the seat and feet agree between them. The one-shot
 * clips end in the pose they began with, which lets them follow one another without a jump.
 */
#include "art/gym/Workout.h"

#include "art/paint/Painter.h"
#include "art/people/clips/Clips.h"
#include "art/people/clips/Posture.h"
#include "art/ui/Theme.h"

namespace quillory::Workout {
namespace {

/// Leaning back against the incliner's pad, feet planted apart in front.
Posture OnBench(const Physique& physique, float slump = 0) {
  // The hips rest a thigh's thickness above the seat. The seat height is divided by the figure's
  // scale because the body is posed at its unscaled size, and the standing hip height is taken off
  // because the result is an offset.
  const float thighRadius = 0.09f * physique.girth;
  Posture posture({0, kSeatHeight / physique.Scale() + thighRadius - Frame::kHipHeight, -0.03f}, {-22 + slump, 0, 0});
  posture.Turn(Bone::Spine, {-4 + slump, 0, 0}).Turn(Bone::Chest, {-2, 0, 0}).Turn(Bone::Neck, {18 + slump, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.16f, .forwards = 0.42f, .toeOut = 18});
  }
  return posture;
}

/// `lift` 0 has the dumbbells at the shoulders and 1 straight overhead.
Posture Pressing(const Physique& physique, float lift, float slump = 0) {
  Posture posture = OnBench(physique, slump);
  for (const Side side : kSides) {
    // Halfway up, at lift 0.5, the shoulder is at -103.5 degrees and the elbow is bent by 68.5. At
    // the top 12 degrees of bend remain, so the arm isn't locked.
    posture.Arm(side, {Lerp(-35.f, -172.f, lift), 0, Lerp(48.f, 14.f, lift)}, Lerp(125.f, 12.f, lift), {0, 0, 0});
  }
  return posture;
}

Posture GivenUp(const Physique& physique) {
  // The largest slump in use, which ends the sag that FailClip begins with 4 and 8.
  Posture posture = OnBench(physique, 16);
  for (const Side side : kSides) posture.Arm(side, {-6, -10, 12}, 28, {0, -20, 0});
  return posture;
}

Posture Spotting(float breath) {
  Posture posture;
  posture.Turn(Bone::Spine, {breath, 0, 0}).Turn(Bone::Neck, {12, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.09f, .toeOut = 14}).Arm(side, {9 + breath, -8, 6}, 22 + 2 * breath, {0, -15, 0});
  }
  return posture;
}

Posture Cheering(float nod) {
  Posture posture;
  posture.Turn(Bone::Neck, {nod, 0, 0});
  // Feet and left arm match Spotting at breath 0, so they hold still while the clip blends between
  // the two.
  posture.Foot(Side::Left, {.outwards = 0.09f, .toeOut = 14}).Foot(Side::Right, {.outwards = 0.09f, .toeOut = 14});
  posture.Arm(Side::Right, {-150, 0, 20}, 40, {0, 0, 0}).Arm(Side::Left, {9, -8, 6}, 22, {0, -15, 0});
  return posture;
}

Posture Groaning(float shake) {
  Posture posture;
  posture.Turn(Bone::Spine, {6, 0, 0}).Turn(Bone::Neck, {10, shake, 0});
  for (const Side side : kSides) {
    // The stance is that of Spotting again, which keeps the feet planted through GroanClip.
    posture.Foot(side, {.outwards = 0.09f, .toeOut = 14}).Arm(side, {-120, 0, 55}, 140, {0, -40, 0});
  }
  return posture;
}

// Half the canvas is 70 and the radius 60, which leaves 10 for the outer half of the band and its
// outline. A wider band needs a larger canvas.
constexpr Vec2 kRingCanvas{140, 140};
constexpr float kRingRadius = 60;
constexpr float kRingWidth = 7;
constexpr float kBandWidth = 15;
constexpr float kSharpness = 2;

Sprite Ring(float width, float alpha) {
  const TexturePtr texture = PaintedTexture(kRingCanvas, kSharpness, [=](Painter& p) {
    const Figure ring = Circle(kRingCanvas / 2.f, kRingRadius).Edge(width);
    p.Outlined(ring, kWhite.WithAlpha(alpha), Theme::kOutline, 2.5f);
  });
  return {texture, {}, kSharpness};
}

}  // namespace

Sprite GoalRing() {
  // Painted on the first call and kept, so later calls reuse the same texture.
  static const Sprite ring = Ring(kBandWidth, 0.6f);
  return ring;
}

Sprite GrowingRing() {
  static const Sprite ring = Ring(kRingWidth, 1);
  return ring;
}

AnimationClip ReadyClip(const Physique& physique) {
  // With Wave between -1 and 1, the lift drifts between 0 and 0.04, a slight bob at the shoulders.
  return SampledLoop(3, 6, [&](float phase) { return Pressing(physique, 0.04f * (1 - Wave(phase)) / 2); });
}

AnimationClip PressClip(const Physique& physique) {
  // Equal poses at 0.45 and 0.7 hold the weights overhead for a quarter of a second.
  return AnimationClip(1.2f)
      .AddPose(0, Pressing(physique, 0))
      .AddPose(0.45f, Pressing(physique, 1))
      .AddPose(0.7f, Pressing(physique, 1))
      .AddPose(1.2f, Pressing(physique, 0));
}

AnimationClip FailClip(const Physique& physique) {
  // The lift stalls at 0.45 and sinks to 0.3 as the slump grows. The arms then drop, stay down
  // from 0.85 to 1.2, and return to the shoulders for another try.
  return AnimationClip(1.6f)
      .AddPose(0, Pressing(physique, 0))
      .AddPose(0.3f, Pressing(physique, 0.45f, 4))
      .AddPose(0.55f, Pressing(physique, 0.3f, 8))
      .AddPose(0.85f, GivenUp(physique))
      .AddPose(1.2f, GivenUp(physique))
      .AddPose(1.6f, Pressing(physique, 0));
}

AnimationClip SpotClip() {
  return SampledLoop(4, 4, [](float phase) { return Spotting(Wave(phase)); });
}

AnimationClip CheerClip() {
  // Starts and ends in the middle of the breathing in SpotClip, with one nod while the arm is up.
  return AnimationClip(1.4f)
      .AddPose(0, Spotting(0))
      .AddPose(0.25f, Cheering(0))
      .AddPose(0.5f, Cheering(16))
      .AddPose(0.75f, Cheering(0))
      .AddPose(1.4f, Spotting(0));
}

AnimationClip GroanClip() {
  // The head passes through 0 before the arms come down, so the shake is over when the blend back
  // to standing begins.
  return AnimationClip(1.6f)
      .AddPose(0, Spotting(0))
      .AddPose(0.3f, Groaning(0))
      .AddPose(0.6f, Groaning(-14))
      .AddPose(0.9f, Groaning(14))
      .AddPose(1.15f, Groaning(0))
      .AddPose(1.6f, Spotting(0));
}

}  // namespace quillory::Workout
