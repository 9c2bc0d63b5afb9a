#pragma once

#include "engine/physics/Collider.h"

namespace quillory {

/// Stands along its object's y axis. The height includes both round ends.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float localRadius = 0.5f, float localHeight = 2, Vec3 localCenter = kZero)
      : Collider(localCenter), radius(localRadius), height(localHeight) {}

  float Radius() const { return radius; }
  void SetRadius(float newRadius) { Change(radius, newRadius); }
  float Height() const { return height; }
  void SetHeight(float newHeight) { Change(height, newHeight); }

  Bounds WorldBounds() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape() const override;
  float WorldRadius() const;
  /// From the middle to the centre of a round end.
  float WorldReach() const;

  float radius;
  float height;
};

}  // namespace quillory
