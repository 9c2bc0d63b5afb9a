/*
 * Builds the pair of hands that carries dirt, and the clips that move it. "Both" moves the whole
 * pair, the arms and hands below it part, and "Lump" marks where the dirt sits. The clips find
 * these objects by name, so the names here and in BuildCuppedHands must agree.
 */
#include "art/tools/CuppedHands.h"

#include "art/tools/Hands.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

constexpr Vec3 kBelowView{0, -0.32f, -0.1f};
constexpr float kLumpScale = 0.72f;
const std::pair<std::string, float> kSides[] = {{"Right", 1}, {"Left", -1}};

AnimationClip Rise() {
  return AnimationClip(0.3f).Offset("Both", {{0, kBelowView}, {0.22f, kUp * 0.012f}, {0.3f, kZero}});
}

AnimationClip Carry() {
  return AnimationClip(2.6f, Wrap::Loop).Offset("Both", {{0, kZero}, {1.3f, {0.003f, -0.008f, 0}}});
}

/// The hands reach out and part, and the lump falls between them.
AnimationClip Drop() {
  const Vec3 reach{0, 0.04f, 0.14f};
  AnimationClip clip(0.75f);
  // The lump is a child of "Both", so its fall is added to the reach. It starts at 0.2 s, just
  // after the arms begin to part at 0.18 s.
  clip.Offset("Both", {{0, kZero}, {0.2f, reach}, {0.5f, reach * 0.9f}, {0.75f, kBelowView}})

      .Offset("Lump", {{0.2f, kZero}, {0.34f, {0, -0.04f, 0.08f}}, {0.55f, {0, -0.3f, 0.4f}}})
      .Scale("Lump", {{0.3f, Vec3(kLumpScale)}, {0.55f, Vec3(0.01f)}});
  for (const auto& [name, side] : kSides) {
    clip.Offset(name + "Arm", {{0.18f, kZero}, {0.34f, kRight * (0.06f * side)}})
        .Rotation(name + "Hand", {{0.18f, kZero}, {0.34f, {18, 0, 52 * side}}});
  }
  return clip;
}

}  // namespace

CuppedHands BuildCuppedHands(SceneObject& view) {
  SceneObject& hands = view.AddChild("CuppedHands", {0, -0.19f, 0.48f}, Euler(-14, 0, 0));
  hands.SetActive(false);
  SceneObject& both = hands.AddChild("Both");
  for (const auto& [name, side] : kSides) {
    const Vec3 mirror{side, 1, 1};
    SceneObject& arm = both.AddChild(name + "Arm", kCuppedWrist + kRight * (0.06f * side));
    arm.Add<MeshRenderer>(Forearm().Turned(-12, -24, 0).Scaled(mirror).ToModel());
    // Moving the wrist to the origin makes the hand turn about it in Drop. The mirror comes last,
    // so one set of angles serves both sides.
    arm.AddChild(name + "Hand")
        .Add<MeshRenderer>(CuppedHand().At(-kCuppedWrist).Turned(0, -10, 22).Scaled(mirror).ToModel());
  }
  Transform& lump = both.AddChild("Lump", {0, 0.01f, 0.03f}).transform;
  lump.SetLocalScale(kLumpScale);

  AnimatorGraph graph;
  graph.AddState("Hand_Rise", Rise());
  graph.AddState("Hand_Carry", Carry());
  graph.AddState("Hand_Drop", Drop());
  // Rise ends at zero offset, where Carry begins, so the change shows no jump.
  graph.AddExit("Hand_Rise", "Hand_Carry", 0);
  return {.object = hands, .animator = hands.Add<Animator>(std::move(graph)), .lumpPlace = lump};
}

}  // namespace quillory
