/*
 * Holds a proxy from enabling to disabling and passes changes of shape to it; without one they
 * need no action, as enabling makes a new proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/ColliderProxy.h"

namespace quillory {

Collider::Collider(Vec3 localCenter) : center(localCenter) {}

Collider::~Collider() = default;

RigidBody* Collider::Body() const {
  for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
    // A body that is not running is passed over for one further up.
    if (auto* body = holder->Find<RigidBody>(); body && body->IsRunning()) return body;
  }
  return nullptr;
}

void Collider::Reshape() {
  if (proxy) proxy->Reshape();
}

void Collider::OnEnable() { proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::OnDisable() { proxy.reset(); }

}  // namespace quillory
