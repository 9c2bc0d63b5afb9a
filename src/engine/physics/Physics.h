#pragma once

#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

namespace quillory {

/// Where a cast met a collider.
struct Hit {
  Ref<Collider> collider;
  Ref<SceneObject> object;  ///< The collider's, which has the tag and the layer.
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< How far the ray or box travelled.
};

struct OrientedBox {
  Vec3 center;
  Vec3 halfExtents;
  Quat rotation;
};

enum class Triggers { Hit, Ignore };

/// Queries see every collider where its transform is now. Casts ignore back faces and whatever they start inside.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

std::optional<Hit> CastRay(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
                           Triggers triggers = Triggers::Hit);
std::optional<Hit> CastBox(const OrientedBox& box, Vec3 direction, float maxDistance = kInfinity,
                           LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// In the order in which the colliders were enabled.
std::vector<Collider*> OverlapBox(const OrientedBox& box, LayerMask mask = LayerMask::All(),
                                  Triggers triggers = Triggers::Hit);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                     Triggers triggers = Triggers::Hit);

/// Colliders on the two layers pass through each other, and set off no triggers, until the app stops.
void IgnoreContacts(Layer a, Layer b);

}  // namespace Physics
}  // namespace quillory
