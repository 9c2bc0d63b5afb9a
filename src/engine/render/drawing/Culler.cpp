/*
 * Tests a box by its layer, its distance, the six frustum planes and last the walls, which are
 * drawn once at construction and cost the most to ask.
 */
#include "engine/render/drawing/Culler.h"

#include "engine/render/Camera.h"

namespace quillory {

Culler::Culler(const Camera& viewer, const CameraView& from, const Drawings& occluders) : camera(viewer), view(from) {
  const Mat4 rows = glm::transpose(view.ProjectionMatrix() * view.ViewMatrix());
  // A point is in view while -w <= x <= w in clip space, so w + x and w - x must not be negative;
  // y and z go the same way.
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};

  for (const Drawing& occluder : occluders) {
    // Walls that may themselves be left out of the picture must not hide what stands behind them.
    if (view.isOrthographic || !SeesAllOf(occluder.layer)) continue;
    if (!walls) walls.emplace(view);
    walls->Draw(*occluder.mesh);
  }
}

bool Culler::Sees(const Bounds& bounds, Layer layer) const {
  if (bounds.IsEmpty() || !camera.layers.Has(layer)) return false;
  const float limit = camera.layerCullDistances[layer.Index()];
  if (limit > 0 && Distance(view.position, bounds) > limit) return false;

  const Vec3 center = bounds.Center();
  const Vec3 half = bounds.Size() / 2.f;
  const bool isInFrustum = std::ranges::all_of(
      planes, [&](Vec4 plane) { return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0; });
  return isInFrustum && !(walls && walls->Hides(bounds));
}

bool Culler::SeesAllOf(Layer layer) const {
  return camera.layers.Has(layer) && camera.layerCullDistances[layer.Index()] <= 0;
}

}  // namespace quillory
