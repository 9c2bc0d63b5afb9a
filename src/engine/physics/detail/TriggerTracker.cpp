/*
 * Finds which colliders began or ceased to overlap a trigger, and tells both sides. Changed
 * colliders are queued by id; a report compares the present partners of each with the remembered
 * pairs and collects the differences. Listeners are called only after all the comparisons are
 * done.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include "engine/physics/detail/NotifyCollider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeQueries.h"

namespace quillory {
namespace {

void Tell(const Collider& collider, Collider& other, bool isEntering) {
  NotifyCollider<TriggerListener>(collider, [&](TriggerListener& listener) {
    isEntering ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
  });
}

bool OverlapsConvex(const ColliderProxy& target, const ColliderProxy& convex) {
  return Overlaps(target, static_cast<const btConvexShape&>(*convex.getCollisionShape()), convex.getWorldTransform());
}

// Always asked the same way round, so that a pair gets one answer whichever of the two moved.
bool Overlap(const ColliderProxy& older, const ColliderProxy& newer) {
  // One side must be convex. If the newer is a mesh the roles are swapped, and two meshes never
  // overlap.
  if (newer.getCollisionShape()->isConvex()) return OverlapsConvex(older, newer);
  return older.getCollisionShape()->isConvex() && OverlapsConvex(newer, older);
}

}  // namespace

void TriggerTracker::NoteChanged(ColliderProxy& collider) {
  // The flag keeps a collider from being queued twice; Recheck clears it.
  if (!std::exchange(collider.awaitsTriggerCheck, true)) changed.push_back(collider.id);
}

void TriggerTracker::Report() {
  std::vector<Crossing> crossings;
  std::ranges::sort(changed);
  for (const ColliderId id : changed) Recheck(id, crossings);
  // Emptied before any listener runs, so changes they cause wait for the next report.
  changed.clear();

  for (const auto& [pair, isEntering] : crossings) {
    // Looked at anew for each crossing, because listeners have run in between.
    if (!pair.first || !pair.second) continue;
    Tell(*pair.first, *pair.second, isEntering);
    Tell(*pair.second, *pair.first, isEntering);
  }
}

std::vector<ColliderProxy*> TriggerTracker::PartnersOf(const ColliderProxy& collider) const {
  std::vector<ColliderProxy*> partners;
  if (!collider.HasShape()) return partners;
  world.simulation.VisitWithin(BoundsOf(collider), [&](ColliderProxy& other) {
    if (!collider.collider.IsTrigger() && !other.collider.IsTrigger()) return;
    // Also when neither has a body.
    if (collider.body == other.body) return;
    if (!world.layers.Meet(collider.collider.object.GetLayer(), other.collider.object.GetLayer())) return;
    if (collider.id < other.id ? Overlap(collider, other) : Overlap(other, collider)) partners.push_back(&other);
  });
  std::ranges::sort(partners, {}, &ColliderProxy::id);
  return partners;
}

void TriggerTracker::Recheck(ColliderId id, std::vector<Crossing>& crossings) {
  // A removed collider is not found and has no partners, so every pair it was in is reported as
  // left.
  ColliderProxy* collider = world.Find(id);
  std::vector<ColliderProxy*> partners;
  if (collider) {
    collider->awaitsTriggerCheck = false;
    partners = PartnersOf(*collider);
  }

  // Ids start at 1, so {id, 0} comes just before the first pair of this collider.
  for (auto known = inside.lower_bound({id, 0}); known != inside.end() && known->first.first == id;) {
    const ColliderId otherId = known->first.second;
    // Partners already known are struck off, so those left after the loop are newcomers.
    if (std::erase_if(partners, [&](const ColliderProxy* partner) { return partner->id == otherId; }) > 0) {
      ++known;
      continue;
    }
    crossings.push_back({known->second, false});
    // Erasing the mirrored entry leaves `known` valid, as a map's other iterators survive.
    inside.erase({otherId, id});
    known = inside.erase(known);
  }
  for (ColliderProxy* newcomer : partners) {
    const Pair pair{collider->collider, newcomer->collider};
    // If 3 and 8 both moved, the recheck of 3 stores the pair both ways; that of 8 then finds it
    // known and does not report it again.
    inside[{id, newcomer->id}] = inside[{newcomer->id, id}] = pair;
    crossings.push_back({pair, true});
  }
}

}  // namespace quillory
