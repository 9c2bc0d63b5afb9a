#include "engine/animation/InverseKinematics.h"

#include "engine/scene/SceneObject.h"

namespace quillory {
namespace {

constexpr Vec3 kRightElbowSide{0.5f, -0.7f, -0.5f};  // Out, down and back.
constexpr Vec3 kLeftElbowSide = kRightElbowSide * Vec3(-1, 1, 1);

void Aim(Transform& joint, const Transform& end, Vec3 point) {
  const Vec3 origin = joint.Position();
  joint.SetRotation(FromToRotation(end.Position() - origin, point - origin) * joint.Rotation());
}

// The elbow lies on a circle about the line to the goal. It moves from its animated side to the natural one as the
// weight grows, so that the faintest goal leaves the arm as it was.
void Reach(const IkRig::Arm& arm, Vec3 goal, float weight, Vec3 naturalSide) {
  const Vec3 shoulder = arm.shoulder->Position();
  const Vec3 elbow = arm.elbow->Position();
  const Vec3 hand = arm.hand->Position();
  const float upper = Distance(shoulder, elbow);
  const float lower = Distance(elbow, hand);
  const Vec3 toTarget = Lerp(hand, goal, weight) - shoulder;
  const Vec3 direction = Normalized(toTarget);
  if (direction == kZero || upper * lower == 0) return;

  const float reach = std::clamp(Length(toTarget), std::abs(upper - lower), upper + lower);
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const float across = std::sqrt(std::max(upper * upper - along * along, 0.f));
  const Vec3 animatedSide = Normalized(ProjectOnPlane(elbow - shoulder, Normalized(hand - shoulder)));
  const Vec3 side = Normalized(ProjectOnPlane(Lerp(animatedSide, naturalSide, weight), direction));
  Aim(*arm.shoulder, *arm.elbow, shoulder + direction * along + side * across);
  Aim(*arm.elbow, *arm.hand, shoulder + direction * reach);
}

void SolveArm(const IkRig::Arm& arm, const HandGoal& goal, const Transform& body, Vec3 elbowSide) {
  if (!arm.hand) return;
  if (goal.positionWeight > 0) Reach(arm, goal.position, goal.positionWeight, body.Rotation() * elbowSide);
  if (goal.rotationWeight > 0) arm.hand->SetRotation(Slerp(arm.hand->Rotation(), goal.rotation, goal.rotationWeight));
}

void Look(const IkRig& rig, Vec3 point, float weight) {
  Transform& head = *rig.head;
  const Vec3 direction = Inverse(head.object.Parent()->transform.Rotation()) * (point - head.Position());
  const float yaw = Degrees(std::atan2(direction.x, direction.z));
  const float pitch = Degrees(std::atan2(-direction.y, Length(Flat(direction))));
  const Quat looking = Euler(std::clamp(pitch, -rig.maxHeadPitch, rig.maxHeadPitch),
                             std::clamp(yaw, -rig.maxHeadYaw, rig.maxHeadYaw), 0);
  // Without this the head would snap from one shoulder to the other as the point passes behind it.
  const float inSight = SmoothStep(180, 130, std::abs(yaw));
  head.SetLocalRotation(Slerp(head.LocalRotation(), looking, weight * inSight));
}

}  // namespace

void IkRig::Solve(const IkGoals& goals, const Transform& body) const {
  SolveArm(leftArm, goals.leftHand, body, kLeftElbowSide);
  SolveArm(rightArm, goals.rightHand, body, kRightElbowSide);
  if (head && goals.lookAtWeight > 0) Look(*this, goals.lookAtPosition, goals.lookAtWeight);
}

}  // namespace quillory
