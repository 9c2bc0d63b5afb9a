/*
 * Builds the floor line as a child of the player and its end marker as a fixed object in the hall,
 * both inactive. The line's drawer and the player's transform go to a DirectiveLineManager, which
 * is entered in the registry, while the end point goes back to the caller. The player must already
 * be in the registry.
 */
#include "scenes/gameplay/wiring/LunchGuide.h"

#include "art/effects/EffectMaterials.h"
#include "art/lunch/GuideArrow.h"
#include "core/player/PlayerController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/effects/GroundLine.h"
#include "engine/render/MeshRenderer.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/lunch/DrawMapPath.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

constexpr float kArrowHeight = 1.6f;  ///< Metres over the floor to the arrow's tip.
constexpr float kBobSeconds = 1.6f;

/// Ahead of the counter, at the height of the player's middle, so that he has arrived when he stands beside it.
Transform& AddTarget(SceneObject& root, const LunchHall& hall) {
  SceneObject& target =
      root.AddChild("LunchGuideTarget", hall.servery.dinerSpot->Position() + kUp * kPlayerCenterHeight);
  // The target already floats at kPlayerCenterHeight, so that much is taken off again and the tip
  // ends up 1.6 above the diner's spot.
  SceneObject& arrow = target.AddChild("Arrow", kUp * (kArrowHeight - kPlayerCenterHeight));
  arrow.Add<MeshRenderer>(GuideArrow().Scaled(1.4f).ToModel());
  auto& bob = arrow.Add<ClipPlayer>();
  bob.playWhenShown = true;
  const Vec3 rest = arrow.transform.LocalPosition();
  // The keys are local positions, not offsets, so rest is in all of them. The turn stops at 180
  // degrees and the loop restarts at 0, which is seamless only while the arrow looks the same
  // after half a turn.
  bob.AddClip("Bob", AnimationClip(kBobSeconds, Wrap::Loop)
                         .Position("", {{0, rest}, {kBobSeconds / 2, rest + kUp * 0.2f}, {kBobSeconds, rest}})
                         .Rotation("", {{0, kZero}, {kBobSeconds / 2, {0, 90, 0}}, {kBobSeconds, {0, 180, 0}}}));
  target.SetActive(false);
  return target.transform;
}

}  // namespace

Transform& BuildLunchGuide(SceneObject& root, ReferenceManager& registry, const LunchHall& hall) {
  PlayerController& player = *registry.PlayerController;
  // Lowered by the height of the player's middle, which brings the line from his origin down to
  // his feet.
  SceneObject& line = player.object.AddChild("GuideLine", kDown * kPlayerCenterHeight);
  line.SetLayer(Layers::kDefault);
  auto& ribbon = line.Add<GroundLine>(GuideArrowMaterial());
  ribbon.width = 0.5f;
  ribbon.metresPerTile = 0.5f;
  auto& drawer = line.Add<DrawMapPath>();
  drawer.line = ribbon;
  drawer.scrollSpeed = 1.5f;
  line.SetActive(false);

  auto& guide = root.AddChild("DirectiveLine").Add<DirectiveLineManager>();
  guide.playerTransform = player.transform;
  guide.directiveLine = line;
  guide.drawMapPath = drawer;
  registry.DirectiveLineManager = guide;
  return AddTarget(root, hall);
}

}  // namespace quillory
