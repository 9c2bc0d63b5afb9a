/*
 * Fills wall triangles into a grid of 128 by 72 pixels that keeps the greatest nearness at each,
 * then calls a box hidden if every pixel it may cover holds a wall nearer than the box. Walls have
 * to be drawn before boxes are tested, but their order among themselves does not matter.
 */
#include "engine/render/drawing/OcclusionBuffer.h"

namespace quillory {
namespace {

constexpr float kMargin = 0.1f;  ///< Metres that a thing must lie behind a wall, so that no wall hides itself.

}  // namespace

OcclusionBuffer::OcclusionBuffer(const CameraView& view)
    : worldToClip(view.ProjectionMatrix() * view.ViewMatrix()),
      nearClip(view.nearClip),
      nearness(static_cast<size_t>(kSize.x) * kSize.y) {}

void OcclusionBuffer::Draw(const Mesh& walls) {
  std::vector<Vec4> points;
  points.reserve(walls.vertices.size());
  for (const Vertex& vertex : walls.vertices) points.push_back(worldToClip * Vec4(vertex.position, 1));
  for (size_t i = 0; i < walls.indices.size(); i += 3) {
    ClipAndFill({points[walls.indices[i]], points[walls.indices[i + 1]], points[walls.indices[i + 2]]});
  }
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
  Bounds seen;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
    const Vec4 point = worldToClip * Vec4(glm::mix(bounds.min - kMargin, bounds.max + kMargin, isHigh), 1);
    // A corner this close or behind the eye has no useful place on the screen, so the box counts
    // as visible.
    if (point.w < nearClip) return false;
    seen.Include(Project(point));
  }
  // A pixel more all round, since only the middle of each was looked at.
  const Int2 low = glm::clamp(Vec2(seen.min) - 0.5f, Vec2(0), Vec2(kSize - 1));
  // The conversion to whole pixels cuts off the fraction: an upper edge at 10.2 becomes 11.7 and
  // then 11, while a lower edge there becomes 9.
  const Int2 high = glm::clamp(Vec2(seen.max) + 1.5f, Vec2(0), Vec2(kSize - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      // The greatest nearness is that of the box's closest corner. An empty pixel holds 0, which
      // is below any box's value, so it never hides one.
      if (nearness[y * kSize.x + x] <= seen.max.z) return false;
    }
  }
  return true;
}

Vec3 OcclusionBuffer::Project(Vec4 point) {
  // The last half pixel puts pixel centres on whole numbers: x runs from -0.5 at the left edge of
  // the screen to 127.5 at the right.
  return {(Vec2(point) / point.w + 1.f) / 2.f * Vec2(kSize) - 0.5f, 1 / point.w};
}

void OcclusionBuffer::ClipAndFill(const std::array<Vec4, 3>& corners) {
  // Cutting a triangle at the near plane leaves three or four corners, or none if all of it is too
  // close, in which case nothing is filled.
  std::array<Vec3, 4> kept;
  size_t count = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Vec4& from = corners[i];
    const Vec4& to = corners[(i + 1) % 3];
    if (from.w >= nearClip) kept[count++] = Project(from);
    if ((from.w >= nearClip) != (to.w >= nearClip)) {
      // The cut is made before the division by w, while positions still change evenly along the
      // edge.
      kept[count++] = Project(Lerp(from, to, InverseLerp(from.w, to.w, nearClip)));
    }
  }
  for (size_t i = 2; i < count; ++i) Fill(kept[0], kept[i - 1], kept[i]);
}

void OcclusionBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  if (normal.z >= 0) return;  // Its back.
  // How much the nearness changes for one pixel to the right and one pixel up, taken from the
  // triangle's plane.
  const Vec2 slope = -Vec2(normal) / normal.z;
  const Vec2 low = glm::max(glm::ceil(Vec2(glm::min(a, glm::min(b, c)))), 0.f);
  const Vec2 high = glm::min(Vec2(glm::max(a, glm::max(b, c))), Vec2(kSize - 1));
  if (low.x > high.x || low.y > high.y) return;

  for (int row = static_cast<int>(low.y); row <= static_cast<int>(high.y); ++row) {
    const auto y = static_cast<float>(row);
    float left = low.x;
    float right = high.x;
    // The corners run clockwise, so an edge that rises is on the left.
    for (const auto& [from, to] : {std::tie(a, b), std::tie(b, c), std::tie(c, a)}) {
      if (from.y == to.y) continue;
      const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
      left = to.y > from.y ? std::max(left, x) : left;
      right = to.y < from.y ? std::min(right, x) : right;
    }
    if (left > right) continue;
    const float atColumn0 = a.z + slope.y * (y - a.y) - slope.x * a.x;
    for (int x = static_cast<int>(std::ceil(left)); x <= static_cast<int>(right); ++x) {
      float& pixel = nearness[row * kSize.x + x];
      pixel = std::max(pixel, atColumn0 + slope.x * static_cast<float>(x));
    }
  }
}

}  // namespace quillory
