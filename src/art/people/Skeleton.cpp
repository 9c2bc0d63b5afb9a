/*
 * Works out where each joint of a physique rests, and answers for the name and parent of a bone.
 * Both lookups share one table that lists the middle and the right side only, and left bones are
 * folded onto it and their parents mirrored back.
 */
#include "art/people/Skeleton.h"

namespace quillory {
namespace {

using enum Bone;

struct BoneInfo {
  const char* name;
  Bone parent;
};

// Rows follow the order of Bone up to RightFoot, since the enum's value is the row number.
constexpr BoneInfo kBones[] = {
    {"Hips", Hips},
    {"Spine", Hips},
    {"Chest", Spine},
    {"Neck", Chest},
    {"Head", Neck},
    {"Lids", Head},
    {"Brows", Head},
    {"Eye", Head},
    {"Arm", Chest},
    {"Forearm", RightArm},
    {"Hand", RightForearm},
    {"Fingers", RightHand},
    {"Fingertips", RightFingers},
    {"Thumb", RightHand},
    {"Thigh", Hips},
    {"Shin", RightThigh},
    {"Foot", RightShin},
};

Side SideOf(Bone bone) { return bone >= LeftEye ? Side::Left : Side::Right; }

// Left bones step back by 10 rows: LeftHand is 20, so it reads row 10, "Hand", whose parent
// RightForearm ParentOf turns into LeftForearm.
const BoneInfo& InfoOf(Bone bone) {
  return kBones[Index(bone) - (bone >= LeftEye ? Index(LeftEye) - Index(RightEye) : 0)];
}

}  // namespace

std::string NameOf(Bone bone) {
  const std::string side = bone < RightEye ? "" : SideOf(bone) == Side::Left ? "Left" : "Right";
  return side + InfoOf(bone).name;
}

Bone ParentOf(Bone bone) { return OnSide(SideOf(bone), InfoOf(bone).parent); }

Skeleton::Skeleton(const Physique& physique)
    : armSplay(Euler(0, 0, 9 + 16 * (physique.girth - 1) + 7 * physique.belly + 3 * physique.muscle)) {
  using namespace Frame;
  // A middle bone is written twice to the same slot, the second time with x negated, so its x must
  // be 0.
  const auto place = [&](Bone bone, Vec3 position) {
    for (const Side side : kSides) joints[Index(OnSide(side, bone))] = position * Vec3(Sign(side), 1, 1);
  };
  place(Hips, {0, kHipHeight, 0});
  place(Spine, {0, 0.98f, 0});
  place(Chest, {0, 1.16f, 0});
  place(Neck, {0, 1.41f, -0.01f});
  place(Head, {0, 1.52f, 0});
  // Level with the eyeballs' centres in y and z, so that one turn about x swings both lids round
  // their eyes.
  place(Lids, kChin + Vec3(0, kEye.y, kEye.z) * kHeadScale);
  place(Brows, kChin + Vec3(0, 0.235f, 0.135f) * kHeadScale);
  place(RightEye, kChin + kEye * kHeadScale);

  const Vec3 shoulder(0.215f * physique.shoulders, 1.325f, -0.005f);
  // The splay swings the hanging arm towards +x. At 9 degrees the wrist lies 0.5 * sin 9°, about
  // 0.08, further out than the shoulder.
  const Vec3 wrist = shoulder + armSplay * kDown * kArm;
  place(RightArm, shoulder);
  place(RightForearm, shoulder + armSplay * kDown * kUpperArm);
  place(RightHand, wrist);
  place(RightFingers, wrist + armSplay * kKnuckles * kHandScale);
  place(RightFingertips, wrist + armSplay * kFingerJoints * kHandScale);
  place(RightThumb, wrist + armSplay * kThumbRoot * kHandScale);

  place(RightThigh, {kHipHalfWidth, kHipHeight, 0});
  place(RightShin, {kHipHalfWidth, kKneeHeight, 0});
  place(RightFoot, {kHipHalfWidth, kAnkleHeight, 0});
}

}  // namespace quillory
