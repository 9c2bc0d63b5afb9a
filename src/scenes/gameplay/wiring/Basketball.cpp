#include "scenes/gameplay/wiring/Basketball.h"

#include "art/effects/Effects.h"
#include "art/gym/Basketball.h"
#include "art/ui/Portrait.h"
#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/MinigamesManager.h"
#include "minigames/basketball/BallBounce.h"
#include "minigames/basketball/BasketBallManager.h"
#include "minigames/basketball/BasketballInteractable.h"
#include "minigames/basketball/NetCollider.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

/// Where the ball lies at the start, in metres from the free-throw spot: in the blue key, where it stands out.
constexpr Vec3 kBesideTheSpot{0.6f, 0, -1};
/// From the eyes: low in the middle, as if in both hands, under the basket while the player aims. Off to one side,
/// it would fly wide of where he looks.
constexpr Vec3 kHoldPoint{0, -0.4f, 0.8f};

// With these, a throw from the free-throw spot that looks up 36 degrees, over the backboard, drops into the basket
// clear of the ring, and so does one from 34 to 38.5 degrees: 1.7 m/s along the floor, in a high arc that
// falls steeply. A faster, flatter throw meets the front of the ring unless it is aimed within half a degree.
constexpr float kBallMass = 0.6f;             ///< Kilograms; a throw's speed is its push over this.
constexpr float kLevelPush = 1;               ///< Newton seconds.
constexpr float kUpwardsPush = 8;             ///< Newton seconds for each unit of the view's upward slope.
constexpr float kBounciness = 0.72f;          ///< Of its speed, kept at a bounce on the floor or the backboard.
constexpr float kDrag = 0.05f;                ///< Per second.
constexpr float kRollingDrag = 3;             ///< Per second of spin, so that it rolls to rest within a few metres.
constexpr float kReach = 3;                   ///< Metres from the eyes at which it can be taken.
constexpr Vec3 kNetVolume{0.3f, 0.1f, 0.3f};  ///< Metres; within the net, under the ring.
constexpr float kNetDepth = 0.22f;            ///< Metres below the ring's middle.

SceneObject& BuildBall(SceneObject& parent, Vec3 place) {
  SceneObject& ball = parent.AddChild("Ball", place + kUp * kBallRadius);
  ball.tag = "Interactable";
  ball.SetLayer(Layers::kLoot);
  ball.Add<MeshRenderer>(Ball().ToModel());
  auto& body = ball.Add<RigidBody>(kBallMass);
  body.drag = kDrag;
  body.angularDrag = kRollingDrag;
  auto& solid = ball.Add<SphereCollider>(kBallRadius);
  solid.bounciness = kBounciness;
  ball.Add<BallBounce>().body = body;
  AddInteractionPoint<BasketballInteractable>(ball).raycastDetectionLength = kReach;
  return ball;
}

void BuildNet(SceneObject& basketball, const Transform& rim) {
  SceneObject& swish = basketball.AddChild("Swish", rim.Position());
  AddSwish(swish);
  swish.SetActive(false);

  SceneObject& net = basketball.AddChild("Net", rim.Position() + kDown * kNetDepth);
  net.SetLayer(Layers::kZones);
  net.Add<BoxCollider>(kNetVolume).SetTrigger(true);
  net.Add<NetCollider>().goodObject = swish;
}

MinigamesManager& FindOrAddMinigames(SceneObject& root) {
  if (auto* games = root.FindInChildren<MinigamesManager>()) return *games;
  return root.AddChild("Minigames").Add<MinigamesManager>();
}

}  // namespace

void BuildBasketball(SceneObject& root, ReferenceManager& registry, const LunchHall& hall) {
  SceneObject& basketball = root.AddChild("Basketball");
  SceneObject& ball = BuildBall(basketball, hall.court.freeThrowSpot->Position() + kBesideTheSpot);
  BuildNet(basketball, *hall.court.rim);

  Camera& view = *registry.PlayerController->playerCam;
  auto& manager = basketball.Add<BasketBallManager>();
  manager.ball = ball;
  manager.ballInteractable = *ball.FindInChildren<BasketballInteractable>();
  manager.throwSprite = Portrait(Ball().ToModel(), 20, 20);
  manager.ballPoint = view.object.AddChild("BallPoint", kHoldPoint).transform;
  manager.parentAfterThrow = basketball;
  manager.cameraTransform = view.transform;
  manager.speed = kLevelPush;
  manager.height = kUpwardsPush;
  FindOrAddMinigames(root).basketBallManager = manager;
}

}  // namespace quillory
