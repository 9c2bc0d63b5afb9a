#include "art/inmates/InmateClips.h"

#include "art/people/clips/Posture.h"

namespace quillory {
namespace {

using namespace Frame;

/// Feet a little apart, as for lifting or boxing.
Posture Planted(Vec3 hips = kDown * 0.01f, Vec3 hipAngles = kZero, float apart = 0.06f) {
  Posture posture(hips, hipAngles);
  for (const Side side : kSides) posture.Foot(side, {.outwards = apart, .toeOut = 10});
  return posture;
}

// Push-ups: the hands stay under the shoulders while the body, straight from the toes, is lowered.
Posture PushUp(float down) {
  const float lean = Lerp(68, 83, down);  // Degrees that the body leans out of upright.
  const float shoulderHeight = Lerp(0.5f, 0.24f, down);
  const float rise = std::sin(Radians(90 - lean));
  const float reach = std::cos(Radians(90 - lean));
  constexpr float kSpine = 0.5f;  // From the hips to the shoulders.
  const Vec3 hips(0, shoulderHeight - kSpine * rise, -kSpine * reach - 0.02f);
  Posture posture(hips - kUp * kHipHeight, {lean, 0, 0});
  // Elbows that fold back along the body, from a straight arm to a right angle and more.
  const float elbow = Lerp(6, 115, down);
  const float shoulder = -lean + Lerp(4, 55, down);
  for (const Side side : kSides) {
    posture.Arm(side, {shoulder, -4, 6}, elbow, {Lerp(-70, -40, down), 0, 0})
        .Foot(side, {.outwards = 0.02f, .forwards = hips.z - 1.05f * reach, .roll = 75, .toeOut = 2});
  }
  posture.Turn(Bone::Head, {-38 + 8 * down, 0, 0});
  return posture;
}

Posture Curl(float rightUp, float leftUp, float breath) {
  Posture posture = Planted({0, -0.012f, 0});
  posture.Turn(Bone::Spine, {-2 + breath, 0, 0}).Turn(Bone::Chest, {-3 - breath, 0, 0}).Turn(Bone::Head, {6, 0, 0});
  const float up[] = {rightUp, leftUp};
  for (const Side side : kSides) {
    const float lift = up[static_cast<size_t>(side)];
    posture.Arm(side, {-6 - 14 * lift, -6, 8}, 12 + 118 * lift, {-10 * lift, -70, 0});
  }
  return posture;
}

Posture Guard(float bob, float sway) {
  Posture posture({0.03f * sway, -0.05f - 0.025f * bob, 0}, {6, -22 + 4 * sway, 0});
  posture.Foot(Side::Left, {.outwards = 0.06f, .forwards = 0.18f, .toeOut = 6})
      .Foot(Side::Right, {.outwards = 0.08f, .forwards = -0.16f, .lift = 0, .roll = 10, .toeOut = 20})
      .Turn(Bone::Spine, {4, 10, 0})
      .Turn(Bone::Chest, {4, 8, 0})
      .Turn(Bone::Head, {4, 8, 0});
  for (const Side side : kSides) posture.Arm(side, {-62, 20, -24}, 132, {-20, 0, 0});
  return posture;
}

Posture Squat(float down, float breath) {
  const Vec3 hips(0, -0.36f * down - 0.01f, -0.17f * down);
  Posture posture(hips, {28 * down, 0, 0});
  posture.Turn(Bone::Spine, {6 * down + breath, 0, 0})
      .Turn(Bone::Chest, {-4 * down, 0, 0})
      .Turn(Bone::Head, {-20 * down, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.12f, .forwards = 0.02f, .toeOut = 16})
        .Arm(side, {-10 - 70 * down, -10, 6}, 10 + 5 * down);
  }
  return posture;
}

Posture HighKnees(float phase) {
  const float bounce = Wave(2 * phase);
  Posture posture({0, -0.02f + 0.025f * bounce, 0.01f}, {4, 0, 0});
  posture.Turn(Bone::Spine, {2, 0, 0}).Turn(Bone::Head, {-4, 0, 0});
  for (const Side side : kSides) {
    const float own = side == Side::Right ? phase : phase + 0.5f;
    const float up = std::max(0.f, Wave(own));
    const float kick = up * up;
    posture
        .Foot(side, {.outwards = 0.01f, .forwards = 0.12f * kick, .lift = 0.32f * kick, .roll = 25 * kick, .toeOut = 6})
        .Arm(side, {12 - 60 * Wave(own + 0.5f), -8, 6}, 80, {0, 0, 0});
  }
  return posture;
}

constexpr float kAboveMattress = 0.13f;  ///< Metres from the top of the mattress to the hip joints.
constexpr float kHipsTowardsFoot = 0.05f;

/// Lying on the back along +z, the head towards -z, hips at `hips`. The legs keep their rest, straight from the hips.
Posture Lying(Vec3 hips, float yaw, float breath) {
  Posture posture(hips - kUp * kHipHeight, {-90, yaw, 0});
  posture.Turn(Bone::Spine, {-1.5f * breath, 0, 0})
      .Turn(Bone::Chest, {-2 - 1.5f * breath, 0, 0})
      .Turn(Bone::Neck, {16, 0, 0})
      .Turn(Bone::Head, {8, 12, 4})
      .Arm(Side::Right, {-4, 0, 9}, 16)
      .Arm(Side::Left, {10, 0, 4}, 10);
  for (const Side side : kSides) {
    posture.Turn(OnSide(side, Bone::RightThigh), {0, 0, 3 * Sign(side)})
        .Turn(OnSide(side, Bone::RightShin), {6, 0, 0})
        .Turn(OnSide(side, Bone::RightFoot), {-70, 0, 0});
  }
  return posture;
}

/// The hips of somebody asleep on `bed`, in his body's own units.
Vec3 HipsOn(const Physique& physique, const Bed& bed) {
  const Vec3 onBed = bed.middle + Euler(0, bed.footYaw, 0) * Vec3(0, kAboveMattress, kHipsTowardsFoot);
  return onBed / physique.Scale();
}

// The offer's arms are turned in about the upright until the fists are kHalfGrip from the middle. At kMeasuredYaw,
// a fist lies this far out, in the body's own units: the shoulder's place, pushed out by the splay of the arm.
constexpr float kMeasuredYaw = 14;
constexpr float kHalfGrip = 0.14f;
constexpr float kFistOutPerDegreeOfSplay = 0.01f;
constexpr float kFistInAtNoSplay = 0.147f;
constexpr float kFistOutPerDegreeOfYaw = 0.0088f;

float OfferYaw(const Physique& physique) {
  const Skeleton skeleton(physique);
  const float splay = FoldAngle(EulerAngles(skeleton.ArmSplay()).z);
  const float out = skeleton[Bone::RightArm].x + kFistOutPerDegreeOfSplay * splay - kFistInAtNoSplay;
  return kMeasuredYaw - (out - kHalfGrip) / kFistOutPerDegreeOfYaw;
}

/// On the near side of a bed that lies across behind him.
Posture SittingOnTheEdge(const Physique& physique, const Bed& bed) {
  constexpr float kHalfDepth = 0.42f;  // Of a cot, from its middle to its side.
  const Vec3 seat = (bed.middle + Vec3(0, 0.09f, kHalfDepth - 0.16f)) / physique.Scale();
  Posture posture(seat - kUp * kHipHeight, {-6, 0, 0});
  posture.Turn(Bone::Spine, {8, 0, 0}).Turn(Bone::Head, {8, 0, 0});
  for (const Side side : kSides) {
    posture.Foot(side, {.outwards = 0.05f, .forwards = seat.z + 0.42f, .toeOut = 10}).Arm(side, {-10, -10, 4}, 40);
  }
  return posture;
}

}  // namespace

AnimationClip OfferClip(const Physique& physique) {
  const float yaw = OfferYaw(physique);
  return SampledLoop(4, 8, [yaw](float phase) {
    const float breath = Wave(phase);
    Posture posture({0, -0.01f, 0}, {0, 0, 0});
    posture.Turn(Bone::Spine, {-2 + 0.6f * breath, 0, 0})
        .Turn(Bone::Chest, {-3 - breath, 0, 0})
        .Turn(Bone::Head, {4, 2 * breath, 0});
    for (const Side side : kSides) {
      posture.Foot(side, {.outwards = 0.05f, .toeOut = 10}).Arm(side, {-48 + breath, yaw, -26}, 62, {0, 0, -10});
    }
    return posture;
  });
}

OfferFists OfferFistsOf(const Physique& physique) {
  // The axes of each fist at the measured yaw; another yaw turns them about the upright.
  const Quat right = LookRotation({0.31f, 0.85f, -0.44f}, {0.01f, -0.46f, -0.89f});
  const Quat left = LookRotation({-0.31f, 0.85f, -0.44f}, {0.02f, -0.45f, -0.89f});
  const float turn = OfferYaw(physique) - kMeasuredYaw;
  return {Euler(0, turn, 0) * right, Euler(0, -turn, 0) * left};
}

const AnimationClip& PushUpsClip() {
  static const AnimationClip clip = SampledLoop(1.8f, 12, [](float phase) {
    // Down slowly, up quickly, and a moment at the top.
    const float down = SmoothStep(0, 1, std::clamp(1.6f * (0.5f - 0.5f * Wave(phase)) - 0.1f, 0.f, 1.f));
    return PushUp(down);
  });
  return clip;
}

AnimationClip DumbbellCurlsClip(const std::string& rightWeight, const std::string& leftWeight) {
  AnimationClip clip = SampledLoop(3.2f, 16, [](float phase) {
    const auto lift = [](float own) { return SmoothStep(0, 1, 0.5f + 0.6f * Wave(own)); };
    return Curl(lift(phase), lift(phase + 0.5f), Wave(2 * phase));
  });
  return clip.Active(rightWeight, {{0, true}}).Active(leftWeight, {{0, true}});
}

const AnimationClip& ShadowBoxingClip() {
  static const AnimationClip clip = [] {
    const Posture guard = Guard(0, 0);
    const Posture jab = Posture(Guard(1, -1)).Arm(Side::Left, {-88, 8, -6}, 8, {-6, 0, 0});
    const Posture cross = Posture(Guard(1, 1))
                              .Turn(Bone::Spine, {4, -8, 0})
                              .Turn(Bone::Chest, {4, -14, 0})
                              .Arm(Side::Right, {-90, -8, -4}, 6, {-6, 0, 0});
    AnimationClip boxing(2.4f, Wrap::Loop);
    boxing.AddPose(0, guard)
        .AddPose(0.22f, jab)
        .AddPose(0.48f, guard)
        .AddPose(0.7f, jab)
        .AddPose(0.95f, guard)
        .AddPose(1.25f, cross)
        .AddPose(1.6f, guard)
        .AddPose(2, Guard(1, 0));
    return boxing;
  }();
  return clip;
}

const AnimationClip& SquatsClip() {
  static const AnimationClip clip = SampledLoop(
      2.4f, 12, [](float phase) { return Squat(SmoothStep(0, 1, 0.5f - 0.5f * Wave(phase)), Wave(phase)); });
  return clip;
}

const AnimationClip& RunningOnTheSpotClip() {
  static const AnimationClip clip = SampledLoop(0.8f, 16, HighKnees);
  return clip;
}

AnimationClip AsleepClip(const Physique& physique, const Bed& bed) {
  const Vec3 hips = HipsOn(physique, bed);
  return SampledLoop(5, 6, [&](float phase) { return Lying(hips, bed.footYaw, Wave(phase)); });
}

AnimationClip LieDownClip(const Physique& physique, const Bed& bed) {
  const Posture lying = Lying(HipsOn(physique, bed), bed.footYaw, 1);
  return AnimationClip(2.2f)
      .AddPose(0, Planted())
      .AddPose(0.8f, SittingOnTheEdge(physique, bed))
      .AddPose(1.2f, Posture(SittingOnTheEdge(physique, bed)).Turn(Bone::Spine, {-12, 0, 0}))
      .AddPose(2.2f, lying);
}

}  // namespace quillory
