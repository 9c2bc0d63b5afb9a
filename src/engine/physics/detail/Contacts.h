#pragma once

#include "engine/physics/detail/ColliderProxy.h"

namespace quillory {

/// The contacts that Bullet finds: gives them their friction and bounce, weeds them, and reports the new ones.
class Contacts {
 public:
  explicit Contacts(PhysicsWorld& physicsWorld);

  /// Removes contacts between layers that ignore each other, with back faces, and with seams.
  void DropFalseOnes();
  /// After solving, notes which colliders touch.
  void Collect();
  /// Tells the listeners of those that did not touch before.
  void Report();

 private:
  struct Touch {
    std::pair<ColliderId, ColliderId> ids;  ///< The lower first.
    Vec3 point;
    Vec3 normal;  ///< Towards the first.
  };
  /// A contact as one collider of a body feels it from scenery.
  struct Support {
    ColliderId part;
    btManifoldPoint* contact;
    Vec3 point;
    Vec3 normal;
  };

  void MarkSeams();

  PhysicsWorld& world;
  std::vector<Support> supports;
  std::vector<Touch> touches;
  std::vector<Touch> earlierTouches;
};

}  // namespace quillory
