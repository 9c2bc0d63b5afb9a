#pragma once

#include <functional>

#include "art/people/Skeleton.h"
#include "engine/animation/AnimationClip.h"

namespace quillory {

/// Where a foot is, told as for the right one.
struct Footing {
  float outwards = 0.01f;  ///< Metres from under its hip.
  float forwards = 0;      ///< Metres.
  float lift = 0;          ///< Metres of air under it.
  float roll = 0;          ///< Degrees: positive rocks it onto the toe, negative onto the heel.
  float toeOut = 6;        ///< Degrees.
};

/// A pose of a whole person: place the hips, turn the bones above them, and the legs find their way to the feet.
/// Angles are (pitch, yaw, roll) degrees. A negative pitch swings a hanging limb forwards.
class Posture {
 public:
  explicit Posture(Vec3 offsetOfHips = kDown * 0.01f, Vec3 anglesOfHips = kZero);

  Posture& Turn(Bone bone, Vec3 angles);
  /// Told as for the right side: a positive roll raises the arm outwards. `elbow` is how far it is bent.
  Posture& Arm(Side side, Vec3 shoulder, float elbow, Vec3 wrist = kZero);
  Posture& Foot(Side side, const Footing& footing);

  operator const Pose&() const { return pose; }

 private:
  Posture& Turn(Side side, Bone right, Vec3 angles);

  Vec3 hipsOffset;
  Quat hipsRotation;
  Pose pose;
};

/// A loop of `keys` postures, taken evenly from phase 0 to 1.
AnimationClip SampledLoop(float seconds, int keys, const std::function<Posture(float phase)>& posture);

/// Swings between 1 and -1 once in every whole `phase`, beginning at 1.
inline float Wave(float phase) { return std::cos(2 * kPi * phase); }

}  // namespace quillory
