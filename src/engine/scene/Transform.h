#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace quillory {

class SceneObject;

/// Hears when a transform's place in the world changes: once, and not again until somebody has read the new place.
class TransformWatcher {
 public:
  /// Only takes a note; it must not read or change transforms.
  virtual void OnTransformMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// Where a scene object is. Names without "Local" mean the world.
class Transform final : public Object {
 public:
  SceneObject& object;

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return quillory::EulerAngles(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Onto the parent: position 0, no rotation, scale 1.
  void ResetLocal();

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return quillory::EulerAngles(Rotation()); }
  /// Exact unless a parent is stretched along an axis that this one is turned against.
  Vec3 Scale() const { return World().scale; }
  const Mat4& Matrix() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetScale(Vec3 scale);
  void SetPose(Vec3 position, Quat rotation);
  /// Takes the position and rotation of `other`.
  void SetPose(const Transform& other) { SetPose(other.Position(), other.Rotation()); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns about its own axes.
  void Rotate(Vec3 eulerAngles) { SetLocalRotation(localRotation * Euler(eulerAngles)); }
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 PointToLocal(Vec3 world) const;

  /// Differs from any earlier answer once the place in the world may have changed.
  uint32_t Revision() const { return World().revision; }
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

  std::string Describe() const override;

 private:
  friend class SceneObject;

  struct WorldPlace {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale = kOne;
    uint32_t revision = 0;
  };

  explicit Transform(SceneObject& owner) : object(owner) {}
  const Transform* Parent() const;
  const WorldPlace& World() const {
    if (isStale) Refresh();
    return world;
  }
  void Refresh() const;
  void Invalidate();

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = kOne;
  mutable WorldPlace world;
  mutable bool isStale = true;
  std::vector<TransformWatcher*> watchers;
};

}  // namespace quillory
