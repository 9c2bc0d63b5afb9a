#pragma once

#include <unordered_map>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/Contacts.h"
#include "engine/physics/detail/LayerTable.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace quillory {

class Joint;

/// The app's running colliders, bodies and joints. Changes to them are only noted, and caught up with by the next
/// query or step.
class PhysicsWorld {
 public:
  using Filter = std::function<bool(const ColliderProxy&)>;

  Simulation simulation{[this] { contacts.DropFalseOnes(); }};
  LayerTable layers;

  ColliderId Add(ColliderProxy& collider);
  void Add(BodyProxy& body) { bodies.push_back(&body); }
  void Add(Joint& joint);
  void Remove(ColliderProxy& collider);
  void Remove(BodyProxy& body);
  void Remove(Joint& joint);
  /// Null once that collider has stopped running.
  ColliderProxy* Find(ColliderId id) const;

  void NoteStale(ColliderProxy& collider) { staleColliders.push_back(collider.id); }
  void NoteStale(BodyProxy& body) { staleBodies.push_back(&body); }
  void NoteRebuiltBody() { areBodiesRebuilt = true; }
  void CatchUp();

  void Step();
  void ShowBodies(float fraction);

  /// These three do not catch up.
  std::optional<Hit> CastRay(const Ray& ray, float length, const Filter& accepts);
  std::optional<Hit> CastShape(const btConvexShape& shape, const btTransform& pose, Vec3 direction, float length,
                               const Filter& accepts);
  std::vector<ColliderProxy*> Overlap(const btConvexShape& shape, const btTransform& pose, const Filter& accepts);

 private:
  void SortBodies();
  void ReconnectJoints();

  Contacts contacts{*this};
  TriggerTracker triggers{*this};
  std::unordered_map<ColliderId, ColliderProxy*> colliders;
  std::vector<BodyProxy*> bodies;  ///< Parents before children, for showing a parent moves its children.
  std::vector<Joint*> joints;
  std::vector<ColliderId> staleColliders;
  std::vector<BodyProxy*> staleBodies;
  ColliderId lastId = 0;
  bool areBodiesRebuilt = false;
};

}  // namespace quillory
