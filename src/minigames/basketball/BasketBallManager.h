#pragma once

#include "engine/ui/Sprite.h"
#include "minigames/MiniGames.h"

namespace quillory {

class Collider;
class Interactable;
class RigidBody;

/// The push of a throw, in newton seconds: `speed` along the level part of the way from the ball to `target`, and
/// `height` for each unit of the view's upward slope `pitch` (-1 straight down, 1 straight up). Looking down throws
/// downwards; a target straight over or under the ball gives no level part.
Vec3 ThrowImpulse(Vec3 ballPosition, Vec3 target, float pitch, float speed, float height);

/// Holds the lunch hall's basketball before the player's eyes and throws it along his view. It is played in the
/// normal view: nothing is started, and the clocks run on.
class BasketBallManager : public MiniGames {
 public:
  Link<SceneObject> ball;  ///< With a RigidBody and a Collider.
  Link<Interactable> ballInteractable;
  Sprite throwSprite;  ///< The action button's icon while the ball is held.
  Link<Transform> ballPoint;
  Link<SceneObject> parentAfterThrow;
  Link<Transform> cameraTransform;
  float targetForwardDistance = 10;  ///< Metres ahead of the eyes that a throw aims at.
  float speed = 5;                   ///< Newton seconds along the floor; the ball's mass makes it a speed.
  float height = 10;                 ///< Newton seconds upwards for each unit of the view's upward slope.

  // The last throw's.
  Vec3 target{0};
  Vec3 direction{0};
  Vec3 forwardVel{0};
  Vec3 _velocity{0};
  float pitch = 0;
  float arc = 0;

  /// Into the hold point; the action button throws it.
  void GrabBall();
  /// Does nothing unless the ball is held.
  void ThrowBallToCameraMidpoint();
  Vec3 GetCameraMidWorldPoint() const;
  /// Lets the ball fly, and lets it be taken again 2 s later.
  void UnsetBall();
  void DoNull() {}

  bool IsHeld() const;

 private:
  void OnStart() override;
  /// Lets go of a held ball whose throw the HUD has lost, as at an arrest, so that the ray comes back on.
  void OnFrame() override;
  Task ReArm();

  Ref<RigidBody> ballRb;
  Ref<Collider> col;
};

}  // namespace quillory
