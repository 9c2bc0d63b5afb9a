/*
 * Builds a body's compound shape in two passes: the first finds the centre of mass, the second
 * places the parts around it and sums their inertia. Each part weighs as much as its bounding box
 * has volume, so a sphere counts like its cube and overlaps count twice.
 */
#include "engine/physics/detail/BodyShape.h"

#include "engine/physics/detail/ColliderProxy.h"

namespace quillory {
namespace {

std::vector<ColliderProxy*> PartsOf(const RigidBody& body) {
  std::vector<ColliderProxy*> parts;
  for (const Collider* collider : body.object.FindAllInChildren<Collider>()) {
    ColliderProxy* part = ColliderProxy::Of(*collider);
    // Leaves out triggers, concave parts and colliders that belong to another body further down.
    if (part && part->IsPartOfBody() && part->body == &body) parts.push_back(part);
  }
  return parts;
}

float BoxVolume(const ColliderProxy& part) {
  const Vec3 size = BoundsOf(*part.getCollisionShape(), btTransform::getIdentity()).Size();
  return size.x * size.y * size.z;
}

/// Of one kilogram at `pose`, about the body's axes.
Vec3 Inertia(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 own;
  shape.calculateLocalInertia(1, own);
  const btMatrix3x3 turned = pose.getBasis().scaled(own).timesTranspose(pose.getBasis());
  const Vec3 offset = FromBullet(pose.getOrigin());
  // The parallel axis theorem: an offset of (2, 0, 0) adds (0, 4, 4).
  return Vec3(turned[0].x(), turned[1].y(), turned[2].z()) + Dot(offset, offset) - offset * offset;
}

}  // namespace

BodyShape MakeBodyShape(const RigidBody& body) {
  const std::vector<ColliderProxy*> parts = PartsOf(body);
  if (parts.empty()) return {std::make_unique<btEmptyShape>()};

  float volume = 0;
  Vec3 center;
  for (const ColliderProxy* part : parts) {
    volume += BoxVolume(*part);
    center += BoxVolume(*part) * FromBullet(part->PoseInBody().getOrigin());
  }
  center /= volume;

  auto compound = std::make_unique<btCompoundShape>(false);
  Vec3 inertia;
  for (ColliderProxy* part : parts) {
    // Volumes 1 and 3 at x = 0 and 4 put the centre at 3, so the parts land at -3 and 1.
    const btTransform pose = ToBullet(-center, {}) * part->PoseInBody();
    compound->addChildShape(pose, part->getCollisionShape());
    inertia += Inertia(*part->getCollisionShape(), pose) * BoxVolume(*part) / volume;
  }
  const Bounds bounds = BoundsOf(*compound, btTransform::getIdentity());
  // The nearest side counts: a body reaching from -0.1 to 0.3 on its thinnest axis gets 0.1.
  const Vec3 reach = glm::min(-bounds.min, bounds.max);
  return {std::move(compound), center, inertia, std::min({reach.x, reach.y, reach.z})};
}

}  // namespace quillory
