/*
 * Converts between flat canvas units and the world. ToScreen sends a point through Matrix and the
 * camera, while FromScreen crosses the pixel's ray with the canvas plane. Both rely on Facing, so
 * drawing and touches agree when the canvas turns with the camera.
 */
#include "engine/ui/WorldCanvas.h"

#include "engine/render/Camera.h"

namespace quillory {

WorldCanvas::WorldCanvas(Vec2 size, float unitsInAMetre) : unitsPerMetre(unitsInAMetre) {
  // Sized also sets the position, with a depth of 0, so the object's place in the world is kept
  // and put back.
  const Vec3 position = transform.LocalPosition();
  rect.Sized(size);
  transform.SetLocalPosition(position);
  hearsTouches = false;
}

Mat4 WorldCanvas::Matrix() const { return Compose(transform.Position(), Facing(), transform.Scale() / unitsPerMetre); }

std::optional<Vec2> WorldCanvas::ToScreen(Vec2 point) const {
  const Camera* camera = Camera::Live();
  if (!camera) return std::nullopt;
  const Vec3 pixel = camera->WorldToScreen(Matrix() * Vec4(point, 0, 1));
  return pixel.z > 0 ? std::optional<Vec2>(pixel) : std::nullopt;
}

std::optional<Vec2> WorldCanvas::FromScreen(Vec2 pixel) const {
  const Camera* camera = Camera::Live();
  const Vec2 scale = transform.Scale();
  if (!camera || scale.x == 0 || scale.y == 0) return std::nullopt;
  const Ray ray = camera->ScreenRay(pixel);
  const Quat toLocal = Inverse(Facing());
  const Ray local{toLocal * (ray.origin - transform.Position()), toLocal * ray.direction};
  // Here the canvas is the plane z = 0, read along +z. The ray must start in front and head
  // towards it, which also keeps the divisor below from being 0.
  if (local.origin.z >= 0 || local.direction.z <= 0) return std::nullopt;
  return Vec2(local.At(-local.origin.z / local.direction.z)) * unitsPerMetre / scale;
}

float WorldCanvas::Remoteness() const {
  const Camera* camera = Camera::Live();
  return camera ? Distance(camera->transform.Position(), transform.Position()) : 0;
}

Quat WorldCanvas::Facing() const {
  const Camera* camera = facesCamera ? Camera::Live() : nullptr;
  return (camera ? camera->transform : transform).Rotation();
}

}  // namespace quillory
