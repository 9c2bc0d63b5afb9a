/*
 * Sets up Bullet's world and decides what may collide with what. Colliders go straight into the
 * broad phase, while bodies join the world proper, and a filter group tells the two apart in every
 * visit. A step finds contacts, lets the hook weed them, and then solves. Visits compare bounding
 * boxes only, so callers must test the shapes themselves.
 */
#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/ColliderProxy.h"

namespace quillory {
namespace {

// Separate bits, since they are combined into masks. Two objects pair only if each one's mask
// holds the other's group: scenery meets bodies, bodies meet both, and a mask of 0 meets nothing.
enum Group { kScenery = 1, kQueriesOnly = 2, kBody = 4 };

constexpr float kWakeDistance = 0.05f;

template <class Base, class Callback>
struct ProxyVisitor final : Base {
  explicit ProxyVisitor(Callback callback) : visit(callback) {}
  bool process(const btBroadphaseProxy* proxy) override {
    visit(*static_cast<btCollisionObject*>(proxy->m_clientObject), proxy->m_collisionFilterGroup == kBody);
    return true;
  }

  Callback visit;
};

template <class Base, class Callback>
auto MakeVisitor(Callback callback) {
  return ProxyVisitor<Base, Callback>(callback);
}

auto CollidersOnly(const Simulation::Visitor& visit) {
  return [&visit](btCollisionObject& object, bool isBody) {
    // The cast holds only because everything outside the body group was put in by AddCollider.
    if (!isBody) visit(static_cast<ColliderProxy&>(object));
  };
}

}  // namespace

void Simulation::World::performDiscreteCollisionDetection() {
  btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
  // Bullet builds islands and solves after this returns, so contacts removed here have no effect
  // on the bodies.
  beforeSolving();
}

Simulation::Simulation(std::function<void()> beforeSolving) {
  world.beforeSolving = std::move(beforeSolving);
  // Sleeping bodies keep their boxes instead of having them worked out again in each step.
  world.setForceUpdateAllAabbs(false);
  world.getDispatchInfo().m_useContinuous = false;
  // Pairs are handled in a fixed order, so equal input gives equal contacts.
  world.getDispatchInfo().m_deterministicOverlappingPairs = true;

  btContactSolverInfo& tuning = world.getSolverInfo();
  // Overlap is mended by moving a body, never by speeding it up, or the player would hop off every slope.
  tuning.m_splitImpulsePenetrationThreshold = 0;
  // Half of the depth beyond the slop goes in each step: of 11 millimetres, 10 count and about 5
  // are mended.
  tuning.m_erp2 = 0.5f;
  // A resting body stays a millimetre deep: at none it would lose and find its contact by turns.
  tuning.m_linearSlop = 0.001f;
  // Contacts that close more slowly than this do not bounce, which lets bodies come to rest.
  tuning.m_restitutionVelocityThreshold = 1;
}

void Simulation::AddScenery(ColliderProxy& collider, const Bounds& bounds) {
  AddCollider(collider, bounds, kScenery, kBody);
}

void Simulation::AddForQueries(ColliderProxy& collider, const Bounds& bounds) {
  AddCollider(collider, bounds, kQueriesOnly, 0);
}

void Simulation::AddCollider(ColliderProxy& collider, const Bounds& bounds, int group, int mask) {
  btCollisionObject& object = collider;
  // The world does not know this object and will not update its box; MoveCollider must be called
  // when it moves.
  object.setBroadphaseHandle(broadPhase.createProxy(ToBullet(bounds.min), ToBullet(bounds.max),
                                                    object.getCollisionShape()->getShapeType(), &object, group, mask,
                                                    &dispatcher));
}

void Simulation::MoveCollider(ColliderProxy& collider, const Bounds& bounds) {
  broadPhase.setAabb(collider.getBroadphaseHandle(), ToBullet(bounds.min), ToBullet(bounds.max), &dispatcher);
}

void Simulation::RemoveCollider(ColliderProxy& collider) {
  broadPhase.destroyProxy(collider.getBroadphaseHandle(), &dispatcher);
  collider.setBroadphaseHandle(nullptr);
}

void Simulation::AddBody(btRigidBody& body, bool isSolid) {
  world.addRigidBody(&body, kBody, isSolid ? kScenery | kBody : 0);
  body.activate();
}

void Simulation::RemoveBody(btRigidBody& body) {
  // Bodies asleep against this one would otherwise hang in the air once it is gone. It must still
  // be in place, for its bounds are what is searched.
  WakeBodiesNear(BoundsOf(body));
  world.removeRigidBody(&body);
  // Both numbers belong to the last step's islands and solver, and mean nothing once the body is
  // out of the world.
  body.setIslandTag(-1);
  body.setCompanionId(-1);
}

// With 0 substeps Bullet advances by exactly the given time, and neither saves up nor splits it.
void Simulation::Step() { world.stepSimulation(Time::kStep, 0); }

void Simulation::WakeBodiesNear(const Bounds& bounds) {
  auto waker = MakeVisitor<btBroadphaseAabbCallback>([](btCollisionObject& object, bool isBody) {
    if (isBody) object.activate();
  });
  broadPhase.aabbTest(ToBullet(bounds.min - kWakeDistance), ToBullet(bounds.max + kWakeDistance), waker);
}

std::span<btPersistentManifold*> Simulation::Manifolds() {
  // The span looks into the dispatcher's own array, so it must not be used after manifolds come or
  // go.
  return {dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())};
}

void Simulation::VisitWithin(const Bounds& bounds, const Visitor& visit) {
  auto visitor = MakeVisitor<btBroadphaseAabbCallback>(CollidersOnly(visit));
  broadPhase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
}

void Simulation::VisitAlong(const Ray& ray, float length, Vec3 halfExtents, const Visitor& visit) {
  auto visitor = MakeVisitor<btBroadphaseRayCallback>(CollidersOnly(visit));
  for (int i = 0; i < 3; ++i) {
    // Stands in for the infinite inverse of a zero component, avoiding a division by zero.
    visitor.m_rayDirectionInverse[i] = ray.direction[i] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[i];
    visitor.m_signs[i] = visitor.m_rayDirectionInverse[i] < 0;
  }
  visitor.m_lambda_max = length;
  // Growing every box by this reach lets a thin ray stand for a swept box.
  const Vec3 reach = halfExtents + kEdgeMargin;
  broadPhase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), visitor, ToBullet(-reach), ToBullet(reach));
}

}  // namespace quillory
