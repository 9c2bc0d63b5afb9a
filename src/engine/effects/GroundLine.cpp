#include "engine/effects/GroundLine.h"

namespace quillory {
namespace {

constexpr float kShortestStretch = 0.01f;  // Metres.
constexpr float kLongestMitre = 2;         // Half widths.

Vec3 LeftOf(Vec3 from, Vec3 to) { return Normalized(Cross(to - from, kUp)); }

// From a point of the path to the ribbon's left edge, for a half width of 1.
Vec3 Mitre(const std::vector<Vec3>& path, size_t at) {
  if (at == 0) return LeftOf(path[0], path[1]);
  const Vec3 before = LeftOf(path[at - 1], path[at]);
  if (at + 1 == path.size()) return before;
  const Vec3 between = Normalized(before + LeftOf(path[at], path[at + 1]));
  return between / std::max(Dot(between, before), 1 / kLongestMitre);
}

}  // namespace

void GroundLine::Build(Mesh& mesh, Vec3 /*eyePosition*/, Quat /*eyeRotation*/) const {
  std::vector<Vec3> path;
  for (const Vec3& point : points) {
    if (path.empty() || Length(Flat(point - path.back())) > kShortestStretch) path.push_back(point);
  }
  if (path.size() < 2) return;

  float endU = Repeat(textureOffset, 1);
  for (size_t end = path.size() - 1; end > 0; --end) {
    const Vec3 forward = Normalized(path[end] - path[end - 1]);
    const auto first = uint32_t(mesh.vertices.size());
    // Each stretch has corners of its own, with the texture projected along it, or a bend would shear the pattern.
    for (const size_t at : {end - 1, end}) {
      for (const float v : {0.f, 1.f}) {
        const Vec3 corner = path[at] + Mitre(path, at) * width * (v - 0.5f);
        const float u = endU + Dot(corner - path[end], forward) / metresPerTile;
        mesh.vertices.push_back({.position = corner + kUp * lift, .uv = {u, v}, .color = {}});
      }
    }
    for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + corner);
    endU -= Distance(path[end], path[end - 1]) / metresPerTile;
  }
}

}  // namespace quillory
