/*
 * Treats the local position, rotation and scale as the source and derives a cached world place
 * from them. Setters in world space convert into the parent's space and end in the local setters,
 * which ignore an equal value and otherwise call Invalidate. That marks this transform and its
 * descendants stale and tells watchers, while Refresh rebuilds the place from the parent's and
 * clears the mark.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace quillory {
namespace {

// An axis that is scaled to nothing has no way back.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) value[i] = scale[i] == 0 ? 0 : value[i] / scale[i];
  return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition) return;
  localPosition = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation) return;
  localRotation = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  Invalidate();
}

void Transform::ResetLocal() {
  SetLocalPosition(kZero);
  SetLocalRotation({});
  SetLocalScale(kOne);
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  // The world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  SetLocalRotation(Parent() ? Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetScale(Vec3 scale) { SetLocalScale(Parent() ? Unscaled(scale, Parent()->Scale()) : scale); }

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::PointToLocal(Vec3 point) const {
  const Vec3 inParent = Parent() ? Parent()->PointToLocal(point) : point;
  // Undoes position, rotation and scale in that order. Without a parent or rotation, at (1, 0, 0)
  // with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
  return Unscaled(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void Transform::Watch(TransformWatcher& watcher) {
  // Invalidate returns early on a stale transform, so without bringing the place up to date first
  // the new watcher would miss the next move.
  World();
  watchers.push_back(&watcher);
}

std::string Transform::Describe() const { return object.Describe(); }

const Transform* Transform::Parent() const { return object.Parent() ? &object.Parent()->transform : nullptr; }

void Transform::Refresh() const {
  world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.revision + 1};
  if (const Transform* parent = Parent()) {
    const WorldPlace& above = parent->World();
    world.matrix = above.matrix * world.matrix;
    world.rotation = above.rotation * world.rotation;
    // Scales multiply axis by axis without regard to rotation: 2 above and 3 here give 6.
    world.scale *= above.scale;
  }
  isStale = false;
}

// Everything below a stale transform is stale already.
void Transform::Invalidate() {
  if (isStale) return;
  isStale = true;
  // Watchers hear of the first change only, until a Refresh clears the mark.
  for (TransformWatcher* watcher : watchers) watcher->OnTransformMoved();
  for (SceneObject* child : object.Children()) child->transform.Invalidate();
}

}  // namespace quillory
