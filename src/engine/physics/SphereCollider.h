#pragma once

#include "engine/physics/Collider.h"

namespace quillory {

/// Stays round under any scale: the largest axis decides.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float localRadius = 0.5f, Vec3 localCenter = kZero)
      : Collider(localCenter), radius(localRadius) {}

  float Radius() const { return radius; }
  void SetRadius(float newRadius) { Change(radius, newRadius); }

  Bounds WorldBounds() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape() const override;
  float WorldRadius() const;

  float radius;
};

}  // namespace quillory
