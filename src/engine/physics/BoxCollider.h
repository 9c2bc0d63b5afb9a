/*
 * A box with full edge lengths in its object's own space, about the collider's centre. Only a size
 * that differs has the shape made anew.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace quillory {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 localSize = kOne, Vec3 localCenter = kZero) : Collider(localCenter), size(localSize) {}

  Vec3 Size() const { return size; }
  void SetSize(Vec3 newSize) { Change(size, newSize); }

  Bounds WorldBounds() const override;

 private:
  std::unique_ptr<btCollisionShape> MakeShape() const override;

  Vec3 size;
};

}  // namespace quillory
