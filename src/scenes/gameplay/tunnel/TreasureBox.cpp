#include "scenes/gameplay/tunnel/TreasureBox.h"

#include "art/loot/TreasureBox.h"
#include "art/ui/Icons.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Furnishing.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

/// Metres behind its back within which a hollow frees it. The earth reaches about 3.3 m that way before the rock, which
/// would free it at once.
constexpr float kFreeingHollow = 2.5f;

/// The latch clacks first; the lid then swings up as the chest's sound creaks, and settles.
AnimatorGraph LidGraph() {
  constexpr Vec3 kOpen{kTreasureBoxOpenPitch, 0, 0};
  AnimatorGraph graph;
  graph.AddState("Shut", AnimationClip());
  graph.AddState("Open", AnimationClip(0.9f).Rotation(
                             "Lid", {{0, kZero}, {0.15f, kZero}, {0.72f, kOpen + Vec3(6, 0, 0)}, {0.9f, kOpen}}));
  graph.AddTransition("Shut", "Open", 0, {BoolIs("isOpen", true)});
  graph.AddTransition("Open", "Shut", 0, {BoolIs("isOpen", false)});
  return graph;
}

}  // namespace

TreasureBoxInteractable& BuildTreasureBox(SceneObject& parent) {
  const Vec3 bottom = kTreasureBoxPlace + kDown * (kTreasureBoxSize.y / 2);
  SceneObject& box = Place(parent, "TreasureBox", TreasureBoxBody(), {bottom});
  box.SetLayer(Layers::kInteractable);
  Place(box, "Lid", TreasureBoxLid(), {kTreasureBoxHinge});
  auto& lid = box.Add<Animator>(LidGraph());
  lid.useUnscaledTime = true;  // It opens as the game stops for the cut-scene.

  auto& chest = AddInteractionPoint<TreasureBoxInteractable>(box);
  chest.collider = box.Add<BoxCollider>(kTreasureBoxSize, kUp * (kTreasureBoxSize.y / 2));
  chest.anim = lid;
  chest.groundLayer = Layers::kGround;
  chest.localDirection = kForward;
  chest.maxDistance = kFreeingHollow;
  chest.unEarthStr = "Stuck fast! Dig away the earth around the chest.";
  chest.afterClearStr = "Interact to open the chest.";
  return chest;
}

}  // namespace quillory
