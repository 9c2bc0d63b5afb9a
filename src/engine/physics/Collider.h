#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace quillory {

class ColliderProxy;
class RigidBody;

/// A shape that casts hit and bodies bump into. It follows its transform, scale included, is on its object's layer,
/// and belongs to the nearest RigidBody at or above its object; without one it is scenery.
class Collider : public Component {
 public:
  float friction = 0.6f;  ///< Two colliders rub with the geometric mean of theirs, so 0 slides on anything.
  float bounciness = 0;   ///< The share of speed that a bounce keeps; the bouncier of two colliders decides.

  ~Collider() override;

  /// In the object's own space.
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 newCenter) { Change(center, newCenter); }
  /// A trigger stops nothing and tells TriggerListeners what passes through it.
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger) { Change(isTrigger, trigger); }

  /// Also while it is disabled.
  virtual Bounds WorldBounds() const = 0;
  /// Null for scenery.
  RigidBody* Body() const;

 protected:
  explicit Collider(Vec3 localCenter = kZero);

  Vec3 WorldCenter() const { return transform.PointToWorld(center); }
  void Reshape();
  template <class T>
  void Change(T& property, T value) {
    if (std::exchange(property, value) != value) Reshape();
  }

 private:
  friend class ColliderProxy;
  friend class RigidBody;

  /// At the transform's scale, around the centre; null when there is nothing to touch.
  virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnRearranged() final { Reshape(); }

  Vec3 center;
  bool isTrigger = false;
  std::unique_ptr<ColliderProxy> proxy;  ///< Only while it runs.
};

}  // namespace quillory
