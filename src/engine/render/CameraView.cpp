/*
 * Holds the projection maths of a view. The projection matrix, the rays and the viewport points
 * all take their extent from HalfSizeAt, so they agree on where the picture's edges lie.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quillory {

// Moves the eye to the origin first and undoes its rotation second.
Mat4 CameraView::ViewMatrix() const { return glm::translate(glm::mat4_cast(Inverse(rotation)), -position); }

Mat4 CameraView::ProjectionMatrix() const {
  const Vec2 half = HalfSizeAt(nearClip);
  const auto project = isOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Ray CameraView::ViewportRay(Vec2 point) const {
  // Maps 0 to 1 onto -1 to 1, then scales to the view at one metre: with a field of view of 60
  // degrees, the top edge is at tan(30°), about 0.577.
  const Vec2 offset = (point * 2.f - 1.f) * HalfSizeAt(1);
  if (isOrthographic) return {position + rotation * Vec3(offset, 0), rotation * kForward};
  return {position, rotation * Normalized(Vec3(offset, 1))};
}

Vec3 CameraView::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(rotation) * (point - position);
  // A perspective view has no extent at depth 0, so the near clip stands in to avoid dividing by
  // zero.
  const Vec2 half = HalfSizeAt(local.z == 0 ? nearClip : local.z);
  return {(Vec2(local) / half + 1.f) / 2.f, local.z};
}

Vec2 CameraView::HalfSizeAt(float depth) const {
  return Vec2(aspect, 1) * (isOrthographic ? orthographicSize : std::tan(Radians(fieldOfView / 2)) * depth);
}

CameraView Mix(const CameraView& from, const CameraView& to, float t) {
  // The copy supplies what is not blended: isOrthographic and aspect are those of `to` from the
  // start.
  CameraView view = to;
  view.position = Lerp(from.position, to.position, t);
  view.rotation = Slerp(from.rotation, to.rotation, t);
  view.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, t);
  view.nearClip = Lerp(from.nearClip, to.nearClip, t);
  view.farClip = Lerp(from.farClip, to.farClip, t);
  view.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, t);
  return view;
}

}  // namespace quillory
