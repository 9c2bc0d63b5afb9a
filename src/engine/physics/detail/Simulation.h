#pragma once

#include <functional>
#include <span>

#include "engine/math/Ray.h"
#include "engine/physics/detail/Bullet.h"

namespace quillory {

class ColliderProxy;

/// Bullet's world. Colliders are only in its broad phase, not in its list of objects, which it walks several times a
/// step: scenery costs nothing until a body comes near.
class Simulation {
 public:
  using Visitor = std::function<void(ColliderProxy&)>;

  /// `beforeSolving` runs in each step once the contacts are found, and may remove some.
  explicit Simulation(std::function<void()> beforeSolving);

  void AddScenery(ColliderProxy& collider, const Bounds& bounds);
  void AddForQueries(ColliderProxy& collider, const Bounds& bounds);
  void MoveCollider(ColliderProxy& collider, const Bounds& bounds);
  void RemoveCollider(ColliderProxy& collider);
  void AddBody(btRigidBody& body, bool isSolid);
  void RemoveBody(btRigidBody& body);
  void AddConstraint(btTypedConstraint& constraint) { world.addConstraint(&constraint, true); }
  void RemoveConstraint(btTypedConstraint& constraint) { world.removeConstraint(&constraint); }

  void Step();
  void WakeBodiesNear(const Bounds& bounds);
  std::span<btPersistentManifold*> Manifolds();

  /// These two go by bounding boxes, in no particular order.
  void VisitWithin(const Bounds& bounds, const Visitor& visit);
  void VisitAlong(const Ray& ray, float length, Vec3 halfExtents, const Visitor& visit);

 private:
  class World final : public btDiscreteDynamicsWorld {
   public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    std::function<void()> beforeSolving;

   private:
    void performDiscreteCollisionDetection() override;
  };

  void AddCollider(ColliderProxy& collider, const Bounds& bounds, int group, int mask);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadPhase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadPhase, &solver, &configuration};
};

}  // namespace quillory
