/*
 * Builds the player as one PlayerController and fills it in three passes: the body, then the
 * cameras under a head, then the walking sway and the footstep sound. The start transform gives
 * the body its position but turns only the head, so the body itself is created without a rotation.
 * The finished controller goes into the registry, where the builders of the settings, the sale
 * table and the tools reach for its cameras, so it has to be there before they run.
 */
#include "scenes/gameplay/wiring/Player.h"

#include "art/sound/Footstep.h"
#include "core/player/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {
namespace {

using namespace Layers;

constexpr float kFieldOfView = 65;
constexpr float kStepSeconds = 0.42f;

void AddBody(PlayerController& player) {
  player.object.tag = "Player";
  player.object.SetLayer(kPlayer);
  player.object.Add<RigidBody>(70.f);
  // The object's position is the capsule's middle, so a height of 2 * 0.85 = 1.7 m puts its lower
  // end at the feet.
  player.capsuleCol = player.object.Add<CapsuleCollider>(kPlayerRadius, 2 * kPlayerCenterHeight);
  player.orientation = player.object.AddChild("Orientation").transform;
  Physics::IgnoreContacts(kPlayer, kLoot);
  Physics::IgnoreContacts(kPlayer, kTools);

  player.speed = 0.3f;
  player.groundLayer = LayerMask::All().Without({kPlayer, kTools, kLoot, kZones});
  player.castDistance = kPlayerRadius + 0.1f;
  player.groundRayCastLength = 0.05f;
  player.slopeMovePower = 1.1f;
  player.gravityMultiplier = 0.6f;
  player.canClimb = true;
  player.baseHeightFactor = kInTunnelHeight;
}

void AddEyes(PlayerController& player, Quat facing) {
  // The eye height counts from the feet but a child's offset from the object's position, so the
  // head goes 1.6 - 0.85 = 0.75 m up.
  SceneObject& head = player.object.AddChild("CameraRoot", kUp * (kPlayerEyeHeight - kPlayerCenterHeight), facing);
  player.playerCamRoot = head.transform;
  player.camerasParent = head.AddChild("Cameras");

  auto& view = player.camerasParent->AddChild("PlayerCamera").Add<Camera>();
  view.fieldOfView = kFieldOfView;
  view.order = -1;
  // The overlay camera below draws the tools and nothing else; with kTools left in here as well
  // they would show up twice.
  view.layers = LayerMask::All().Without(kTools);
  view.pressThroughLayers = {kPlayer, kZones};
  player.playerCam = view;

  auto& tools = view.object.AddChild("ToolsCamera").Add<Camera>();
  tools.fieldOfView = kFieldOfView;
  tools.isOverlay = true;
  tools.layers = kTools;
  player.toolsCam = tools;

  player.sensx = player.sensy = 180;
  player.lookClampUp = -80;
  player.lookClampDown = 85;
  player.smoothFactor = 35;
}

/// The head sways once and rises twice in a stride of two steps.
void AddGait(PlayerController& player) {
  // A stride is two steps of 0.42 s, so the bob runs at 1 / 0.84, about 1.19 cycles a second. The
  // curve's peaks at 0.25 and 0.75 then fall 0.42 s apart, the same as stepSoundDelay.
  player.headBob.bobSpeed = 1 / (2 * kStepSeconds);
  player.headBob.bobAmount = 0.022f;
  player.headBob.swayAmount = 0.006f;
  player.headBob.bobCurve = Curve({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}});

  auto& feet = player.object.Add<AudioSource>();
  feet.volume = 0.35f;
  feet.pitchSpread = 0.1f;
  player.footStepsSource = feet;
  player.footStepClip = MakeClip("Footstep", sounds::Footstep);
  player.stepSoundDelay = kStepSeconds;
}

}  // namespace

PlayerController& BuildPlayer(SceneObject& root, ReferenceManager& registry) {
  Transform& start = root.AddChild("PlayerStart", {0.5f, kPlayerCenterHeight, 0.7f}, Euler(8, -10, 0)).transform;
  auto& player = root.AddChild("Player", start.Position()).Add<PlayerController>();
  player.playerDefaultPos = start;
  player.eventSystem = root.AddChild("EventSystem").Add<EventSystem>();
  AddBody(player);
  AddEyes(player, start.Rotation());
  AddGait(player);
  registry.PlayerController = player;
  return player;
}

}  // namespace quillory
