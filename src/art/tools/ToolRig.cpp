/*
 * Builds the jointed arms of the first-person view and the animation that moves them with
 * whichever tool is held. The tool's place is the parent of both fists and a forearm hangs from
 * each fist, so grips are used directly in the tool's space. Every beat of a tool's motion becomes
 * a pose of these objects, which poses address by name: the names in the poses and in the scene
 * must agree.
 */
#include "art/tools/ToolRig.h"

#include "art/tools/Hands.h"
#include "art/tools/Swings.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

struct Arm {
  const char* fist;
  const char* forearm;
  Vec3 mirror;
  Vec3 elbow;  ///< Out of view, in the camera's space; the forearm always points there.
};

constexpr Arm kRightArm{"RightFist", "RightForearm", kOne, {0.5f, -0.55f, 0.05f}};
constexpr Arm kLeftArm{"LeftFist", "LeftForearm", {-1, 1, 1}, {-0.25f, -0.7f, 0.35f}};

// A stance says where the tip is, so the origin is found backwards from it. A longer tool thus has
// its handle further back while its tip still lands on the same point.
Vec3 OriginOf(const ToolModel& tool, const Stance& stance) { return stance.tip - Euler(stance.angles) * tool.tip; }

Vec3 InToolSpace(const ToolModel& tool, const Stance& stance, Vec3 point) {
  return Inverse(Euler(stance.angles)) * (point - OriginOf(tool, stance));
}

/// The fist stays as it closed at rest, turned round the handle towards its elbow; the wrist does the bending.
void PoseArm(Pose& pose, const Arm& arm, const Grip& grip, const ToolModel& tool, const Stance& stance) {
  // The reach is taken from `tool.rest` and not from `stance`, which gives the same fist in every
  // beat. It must not run parallel to `thumbward`, or nothing would be left of it after the
  // projection.
  const Vec3 reach = grip.place - InToolSpace(tool, tool.rest, arm.elbow);
  const Quat fist = LookRotation(ProjectOnPlane(reach, grip.thumbward), grip.thumbward);
  const Vec3 elbow = Inverse(fist) * (InToolSpace(tool, stance, arm.elbow) - grip.place);
  // From the elbow to the wrist in the fist's space, as the forearm is the fist's child. Its
  // angles turn +z that way: a direction of (0, 0.5, 0.866) gives a pitch of -30 degrees and no
  // yaw.
  const Vec3 along = Normalized(kFistWrist * arm.mirror - elbow);
  pose.Position(arm.fist, grip.place)
      .Rotation(arm.fist, EulerAngles(fist))
      .Rotation(arm.forearm, {-Degrees(std::asin(along.y)), Degrees(std::atan2(along.x, along.z)), 0});
}

AnimationClip Posed(AnimationClip clip, const ToolModel& tool, const std::vector<Beat>& beats) {
  for (const auto& [time, stance] : beats) {
    Pose pose;
    pose.Position("Held", OriginOf(tool, stance)).Rotation("Held", stance.angles);
    // Hiding the left fist hides its forearm too. It is set in every pose, so a tool for two hands
    // shows it again.
    pose.Active(kLeftArm.fist, tool.leftHand.has_value());
    PoseArm(pose, kRightArm, tool.rightHand, tool, stance);
    if (tool.leftHand) PoseArm(pose, kLeftArm, *tool.leftHand, tool, stance);
    clip.AddPose(time, pose);
  }
  return clip;
}

AnimatorGraph GraphOf(const std::vector<ToolModel>& tools) {
  // The events are shared: `Posed` takes its clip by value, so each tool adds its poses to a copy
  // of this one.
  const AnimationClip swing = AnimationClip(kSwingSeconds)
                                  .AddEvent(0, "DisableToolDirt")
                                  .AddEvent(kStrikeSeconds + 0.04f, "EnableDirt")
                                  .AddEvent(kTossSeconds, "DisableDirt");
  std::vector<AnimatorGraph::BlendPoint> sways;
  std::vector<AnimatorGraph::BlendPoint> swings;
  for (const ToolModel& tool : tools) {
    // The tool's index in `tools`, read before the push. Both blends use it, so the parameter
    // "Tool" must follow the order of that list.
    const auto number = static_cast<float>(sways.size());
    sways.push_back({number, Posed(AnimationClip(kSwaySeconds, Wrap::Loop), tool, SwayOf(tool))});
    swings.push_back({number, Posed(swing, tool, SwingOf(tool))});
  }
  AnimatorGraph graph;
  graph.AddBlend("Idle", "Tool", std::move(sways));
  graph.AddBlend("ToolUse", "Tool", std::move(swings));
  graph.AddExit("ToolUse", "Idle", 0);
  return graph;
}

void AddArm(SceneObject& arms, const Arm& arm) {
  SceneObject& fist = arms.AddChild(arm.fist);
  // A mirror of -1 in x makes the left fist out of the right one, and the wrist has to be mirrored
  // with it to stay joined.
  fist.Add<MeshRenderer>(Fist().Scaled(arm.mirror).ToModel());
  fist.AddChild(arm.forearm, kFistWrist * arm.mirror).Add<MeshRenderer>(Forearm().ToModel());
}

}  // namespace

ToolRig BuildToolRig(SceneObject& view, const std::vector<ToolModel>& tools) {
  SceneObject& rig = view.AddChild("ToolRig");
  SceneObject& held = rig.AddChild("Held");
  SceneObject& arms = held.AddChild("Arms");
  AddArm(arms, kRightArm);
  AddArm(arms, kLeftArm);
  return {.object = rig, .animator = rig.Add<Animator>(GraphOf(tools)), .arms = arms, .toolPlace = held.transform};
}

}  // namespace quillory
