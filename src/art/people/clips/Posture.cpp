/*
 * Turns a description of hips, arms and feet into bone rotations. The hips are fixed by the
 * constructor, and Foot works back from them and the footprint to the angles of thigh, shin and
 * foot.
 */
#include "art/people/clips/Posture.h"

namespace quillory {
namespace {

using namespace Frame;

Vec3 SignedAngles(Quat rotation) {
  const Vec3 angles = EulerAngles(rotation);
  return {FoldAngle(angles.x), FoldAngle(angles.y), FoldAngle(angles.z)};
}

}  // namespace

Posture::Posture(Vec3 offsetOfHips, Vec3 anglesOfHips) : hipsOffset(offsetOfHips), hipsRotation(Euler(anglesOfHips)) {
  pose.Offset(NameOf(Bone::Hips), hipsOffset).Rotation(NameOf(Bone::Hips), anglesOfHips);
}

Posture& Posture::Turn(Bone bone, Vec3 angles) {
  pose.Rotation(NameOf(bone), angles);
  return *this;
}

Posture& Posture::Turn(Side side, Bone right, Vec3 angles) {
  // Yaw and roll change sign on the left side, while pitch is the same for both.
  return Turn(OnSide(side, right), angles * Vec3(1, Sign(side), Sign(side)));
}

Posture& Posture::Arm(Side side, Vec3 shoulder, float elbow, Vec3 wrist) {
  return Turn(side, Bone::RightArm, shoulder)
      .Turn(side, Bone::RightForearm, {-elbow, 0, -5})
      .Turn(side, Bone::RightHand, wrist);
}

Posture& Posture::Foot(Side side, const Footing& footing) {
  const float sign = Sign(side);
  const Quat heading = Euler(0, sign * footing.toeOut, 0);
  const Quat foot = heading * Euler(footing.roll, 0, 0);
  const Vec3 pivot = kForward * (footing.roll > 0 ? kToe : kHeel);
  const Vec3 print(sign * (kHipHalfWidth + footing.outwards), footing.lift, footing.forwards);
  // The foot rocks about its toe or heel, which therefore stays where it is on the floor. Without
  // roll the pivot cancels out and the ankle is straight above the print.
  const Vec3 ankle = print + heading * pivot + foot * (kUp * kAnkleHeight - pivot);
  const Vec3 hip = kUp * kHipHeight + hipsOffset + hipsRotation * kRight * (sign * kHipHalfWidth);

  // Thigh and shin are equally long, so half the distance over one bone is the cosine of half the
  // knee's bend: 1.6 bones apart gives about 37 degrees. The clamp leaves the leg straight when
  // the foot is out of reach, where acos would give NaN.
  const float halfBend = Degrees(std::acos(std::min(Distance(hip, ankle) / (2 * kLegBone), 1.f)));
  const Quat thigh = FromToRotation(kDown, ankle - hip) * heading * Euler(-halfBend, 0, 0);
  const Quat shin = thigh * Euler(2 * halfBend, 0, 0);
  // These angles are solved for the real side and must not go through the mirroring Turn. Each is
  // made relative to its parent bone.
  return Turn(OnSide(side, Bone::RightThigh), SignedAngles(Inverse(hipsRotation) * thigh))
      .Turn(OnSide(side, Bone::RightShin), {2 * halfBend, 0, 0})
      .Turn(OnSide(side, Bone::RightFoot), SignedAngles(Inverse(shin) * foot));
}

AnimationClip SampledLoop(float seconds, int keys, const std::function<Posture(float)>& posture) {
  AnimationClip clip(seconds, Wrap::Loop);
  for (int key = 0; key < keys; ++key) {
    // Phase 1 is not sampled, since the loop returns to key 0 there.
    const float phase = static_cast<float>(key) / static_cast<float>(keys);
    clip.AddPose(phase * seconds, posture(phase));
  }
  return clip;
}

}  // namespace quillory
