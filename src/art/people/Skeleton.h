#pragma once

#include <array>
#include <string>

#include "art/people/Look.h"
#include "engine/math/Math.h"

namespace quillory {

/// Parents come before their children. At rest no bone is turned: the person faces +z with his arms hanging, palms
/// inwards. The limbs are named for the right side and listed again for the left; see OnSide.
enum class Bone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  Lids,
  Brows,

  RightEye,
  RightArm,
  RightForearm,
  RightHand,
  RightFingers,
  RightFingertips,
  RightThumb,
  RightThigh,
  RightShin,
  RightFoot,

  LeftEye,
  LeftArm,
  LeftForearm,
  LeftHand,
  LeftFingers,
  LeftFingertips,
  LeftThumb,
  LeftThigh,
  LeftShin,
  LeftFoot,
};

enum class Side { Right, Left };

inline constexpr std::array kSides{Side::Right, Side::Left};
inline constexpr int kBoneCount = static_cast<int>(Bone::LeftFoot) + 1;

constexpr int Index(Bone bone) { return static_cast<int>(bone); }
/// Which way that side lies along x.
constexpr float Sign(Side side) { return side == Side::Right ? 1 : -1; }
/// A bone of the right side, or its twin; a bone of the middle stays itself.
constexpr Bone OnSide(Side side, Bone right) {
  if (side == Side::Right || right < Bone::RightEye) return right;
  return static_cast<Bone>(Index(right) + Index(Bone::LeftEye) - Index(Bone::RightEye));
}

/// The name of its scene object, as in the enum.
std::string NameOf(Bone bone);
/// The hips are their own parent.
Bone ParentOf(Bone bone);

/// Lengths that everybody shares at kModelHeight, which is why one clip fits all.
namespace Frame {
inline constexpr float kAnkleHeight = 0.1f;
inline constexpr float kLegBone = 0.36f;  ///< The thigh and the shin alike.
inline constexpr float kKneeHeight = kAnkleHeight + kLegBone;
inline constexpr float kHipHeight = kKneeHeight + kLegBone;
inline constexpr float kHipHalfWidth = 0.105f;
inline constexpr float kHeel = -0.07f;  ///< Where the sole ends, along z from the ankle.
inline constexpr float kToe = 0.18f;
inline constexpr float kUpperArm = 0.26f;
inline constexpr float kArm = 0.5f;  ///< From the shoulder to the wrist.
inline constexpr Vec3 kChin{0, 1.44f, 0.02f};
/// The head and the hands are modelled life-size, as the points below are given, and then enlarged.
inline constexpr float kHeadScale = 1.12f;
inline constexpr float kHandScale = 1.17f;
inline constexpr Vec3 kEye{0.055f, 0.186f, 0.113f};  ///< The right eyeball's centre, from the chin.
// The right hand's, from the wrist of an arm that hangs straight down.
inline constexpr Vec3 kKnuckles{0, -0.105f, 0};
inline constexpr Vec3 kFingerJoints{-0.008f, -0.152f, 0};
inline constexpr Vec3 kThumbRoot{-0.01f, -0.035f, 0.035f};
inline constexpr Vec3 kGrip{-0.036f, -0.095f, 0};
}  // namespace Frame

/// Where one physique's joints are at rest, from between the feet.
class Skeleton {
 public:
  explicit Skeleton(const Physique& physique);

  Vec3 operator[](Bone bone) const { return joints[Index(bone)]; }
  /// How far the right arm stands off the body; more on a wide one.
  Quat ArmSplay() const { return armSplay; }

 private:
  Quat armSplay;
  std::array<Vec3, kBoneCount> joints;
};

}  // namespace quillory
