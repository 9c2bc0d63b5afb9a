/*
 * Makes the walk and run loops from two sets of stride numbers. For each sampled phase the body
 * sways and twists on waves, while FootAt places each foot by its own phase and Posture solves the
 * legs.
 */
#include "art/people/clips/Clips.h"
#include "art/people/clips/Posture.h"

// The right foot lands at phase 0 and the left at 0.5.
namespace quillory {
namespace {

constexpr int kKeys = 40;

struct Stride {
  float speed;
  float seconds;   ///< Of two steps.
  float contact;   ///< The share of that time for which a foot is on the ground.
  float reach;     ///< Metres ahead of the hips that it lands.
  float lift;      ///< Metres.
  float heelRoll;  ///< Degrees at landing.
  float toeRoll;   ///< Degrees at leaving.

  // The left foot runs half a cycle ahead and wraps: phase 0.75 becomes 0.25.
  float PhaseOf(Side side, float phase) const { return Repeat(side == Side::Right ? phase : phase + 0.5f, 1); }

  /// On the ground the foot goes back at exactly the speed of the walker.
  Footing FootAt(float phase) const {
    const float length = speed * seconds;
    if (phase < contact) {
      const float t = phase / contact;
      const float push = InverseLerp(0.42f, 1, t);
      return {.outwards = -0.005f,
              .forwards = reach - length * phase,
              .roll = heelRoll * SmoothStep(0.25f, 0, t) + toeRoll * push * push};
    }
    const float t = InverseLerp(contact, 1, phase);
    const float eased = SmoothStep(0, 1, t);
    // SmoothStep stands still at both ends. This term adds the missing speed, so the foot leaves
    // and lands moving backwards with the ground, and it is zero at the start, middle and end of
    // the swing.
    const float followThrough = length * (1 - contact) * t * (1 - t) * (1 - 2 * t) * std::abs(1 - 2 * t);
    return {.outwards = -0.005f,
            .forwards = Lerp(reach - length * contact, reach, eased) - followThrough,
            .lift = lift * std::sin(kPi * t) * (1.3f - 0.8f * t),
            .roll = Lerp(toeRoll, heelRoll, eased) + toeRoll * 3 * t * std::pow(1 - t, 3.f)};
  }
};

// A contact above 0.5 means both feet are down for a moment twice in each cycle.
constexpr Stride kWalk{.speed = kWalkClipSpeed,
                       .seconds = 1,
                       .contact = 0.57f,
                       .reach = 0.275f,
                       .lift = 0.05f,
                       .heelRoll = -20,
                       .toeRoll = 40};
// With a contact of 0.3 both feet are in the air for 0.2 of the cycle after each step.
constexpr Stride kRun{.speed = kRunClipSpeed,
                      .seconds = 0.66f,
                      .contact = 0.3f,
                      .reach = 0.24f,
                      .lift = 0.24f,
                      .heelRoll = -12,
                      .toeRoll = 48};

Posture Walking(float phase) {
  const float twist = Wave(phase);
  const float sway = Wave(phase - 0.27f);
  // Twice the frequency of the sway, so the body rises once for each step. Every wave here needs a
  // whole number of cycles per phase to close the loop.
  const float bob = Wave(2 * (phase - 0.27f));
  Posture posture({0.018f * sway, -0.024f + 0.016f * bob, 0}, {2, -7 * twist, 2 * sway});
  // The yaws of hips, spine, chest and head add up to 1 * twist, so the shoulders counter the hips
  // while the face stays nearly straight ahead.
  posture.Turn(Bone::Spine, {1, 6 * twist, -2 * sway})
      .Turn(Bone::Chest, {-1 - bob, 8 * twist, -2 * sway})
      .Turn(Bone::Head, {-1 + 1.5f * Wave(2 * phase - 0.2f), -6 * twist, 1.5f * sway});
  for (const Side side : kSides) {
    const float own = kWalk.PhaseOf(side, phase);
    // At landing the pitch is near its highest, which swings the arm back while the leg on its
    // side is in front.
    posture.Foot(side, kWalk.FootAt(own))
        .Arm(side, {3 + 24 * Wave(own - 0.02f), -9, 0}, 26 - 14 * Wave(own - 0.08f), {7 * Wave(own - 0.15f), 0, 0});
  }
  return posture;
}

Posture Running(float phase) {
  const float twist = Wave(phase + 0.07f);
  const float sway = Wave(phase - 0.15f);
  // Peaks at 0.14 and 0.64, near the middle of each foot's contact, and the hips sink most there.
  const float squash = Wave(2 * (phase - 0.14f));
  Posture posture({0.01f * sway, -0.04f - 0.035f * squash, 0.02f}, {9, -9 * twist, 2 * sway});
  posture.Turn(Bone::Spine, {4 + squash, 9 * twist, -2 * sway})
      .Turn(Bone::Chest, {1 + 2 * squash, 13 * twist, -sway})
      .Turn(Bone::Head, {-11 + 2 * Wave(2 * phase - 0.45f), -12 * twist, sway});
  for (const Side side : kSides) {
    const float own = kRun.PhaseOf(side, phase);
    posture.Foot(side, kRun.FootAt(own)).Arm(side, {8 + 42 * Wave(own + 0.07f), -12, 6}, 84 - 16 * Wave(own + 0.02f));
  }
  return posture;
}

}  // namespace

const AnimationClip& WalkClip() {
  static const AnimationClip clip = SampledLoop(kWalk.seconds, kKeys, Walking);
  return clip;
}

const AnimationClip& RunClip() {
  static const AnimationClip clip = SampledLoop(kRun.seconds, kKeys, Running);
  return clip;
}

}  // namespace quillory
