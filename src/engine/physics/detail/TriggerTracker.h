#pragma once

#include <map>

#include "engine/physics/detail/ColliderProxy.h"

namespace quillory {

/// Knows what is inside which trigger. A step looks only at the colliders that changed since the last.
class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsWorld& physicsWorld) : world(physicsWorld) {}

  void NoteChanged(ColliderProxy& collider);
  /// Tells the listeners what entered and what left.
  void Report();

 private:
  struct Pair {
    Ref<Collider> first;
    Ref<Collider> second;
  };
  struct Crossing {
    Pair pair;
    bool isEntering;
  };

  std::vector<ColliderProxy*> PartnersOf(const ColliderProxy& collider) const;
  void Recheck(ColliderId id, std::vector<Crossing>& crossings);

  PhysicsWorld& world;
  std::vector<ColliderId> changed;
  std::map<std::pair<ColliderId, ColliderId>, Pair> inside;  ///< Each pair both ways round.
};

}  // namespace quillory
