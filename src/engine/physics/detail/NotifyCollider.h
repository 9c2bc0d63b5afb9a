#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/RigidBody.h"

namespace quillory {

/// Calls the listeners beside `collider`, and those beside its body.
template <class Listener, class Callback>
void NotifyCollider(const Collider& collider, Callback&& callback) {
  const RigidBody* body = collider.Body();
  Notify<Listener>(collider.object, callback);
  if (body && &body->object != &collider.object) Notify<Listener>(body->object, callback);
}

}  // namespace quillory
