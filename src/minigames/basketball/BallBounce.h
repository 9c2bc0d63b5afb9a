#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace quillory {

class RigidBody;

/// Beside the basketball's collider: the ball is heard when it bounces off the floor, a wall or the backboard.
class BallBounce : public Component, public CollisionListener {
 public:
  Link<RigidBody> body;
  float quietestSpeed = 0.8f;  ///< Metres a second; slower bumps, as of a ball that rolls, are not heard.

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace quillory
