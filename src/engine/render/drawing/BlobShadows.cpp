/*
 * Sorts the level, upward-facing triangles of the merged batches into a grid over x and z, then
 * lays a dark disc on the highest one found under each small thing. The constructor fills the grid
 * once, and adding a patch only reads it. Patches are appended to a mesh that the caller owns, so
 * that many of them can share one draw.
 */
#include "engine/render/drawing/BlobShadows.h"

#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

constexpr float kSquare = 4;             ///< Metres.
constexpr float kSmallestFloor = 0.05f;  ///< Square metres.
constexpr float kWidestCaster = 2.6f;    ///< Metres. Anything wider is part of the building.
constexpr float kLowestCaster = 0.05f;   ///< Metres. Anything lower is a mat.
constexpr float kHighestGap = 0.7f;      ///< Metres above the floor at which the patch has faded.
constexpr float kLift = 0.012f;          ///< Metres.
constexpr float kDarkness = 0.55f;
constexpr int kSides = 12;

int SquareOf(float metres) { return FloorToInt(metres / kSquare); }

/// A dark middle, and two rings that fade to nothing.
void AddPatch(Vec3 center, Vec3 right, Vec3 forward, float darkness, Mesh& mesh) {
  const auto middle = static_cast<uint32_t>(mesh.vertices.size());
  const auto add = [&](Vec3 offset, float alpha) {
    mesh.vertices.push_back({.position = center + offset, .color = Rgba8::From({0.05f, 0.05f, 0.14f, alpha})});
  };
  add(kZero, darkness);
  for (uint32_t side = 0; side < kSides; ++side) {
    const float angle = 2 * kPi * static_cast<float>(side) / kSides;
    const Vec3 spoke = right * std::sin(angle) + forward * std::cos(angle);
    add(spoke * 0.55f, darkness * 0.7f);
    add(spoke, 0);
    const uint32_t inner = middle + 1 + side * 2;
    // The remainder is taken before the doubling, so the last side closes the ring: (11 + 1) % 12
    // * 2 is 0, which leads back to the first spoke.
    const uint32_t next = middle + 1 + (side + 1) % kSides * 2;
    mesh.indices.insert(mesh.indices.end(), {middle, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
  }
}

}  // namespace

BlobShadows::BlobShadows(const Drawings& batches) {
  for (const Drawing& batch : batches) {
    if (batch.IsBlended()) continue;
    for (size_t first = 0; first < batch.mesh->indices.size(); first += 3) {
      const auto [a, b, c] = batch.mesh->Corners(first);
      const Vec3 area = Cross(b - a, c - a) / 2.f;
      // `area` is as long as the triangle is large, and its y is the part that faces up. Asking
      // for 0.999 of the length allows a tilt of about 2.5 degrees, and ceilings drop out because
      // their y is negative.
      if (area.y < kSmallestFloor || area.y < Length(area) * 0.999f) continue;
      const Vec3 low = glm::min(a, glm::min(b, c));
      const Vec3 high = glm::max(a, glm::max(b, c));
      for (int x = SquareOf(low.x); x <= SquareOf(high.x); ++x) {
        // Filed under each square that its bounds touch, so that a search reads one square only. A
        // triangle from x = 3 to x = 9 goes into columns 0, 1 and 2.
        for (int z = SquareOf(low.z); z <= SquareOf(high.z); ++z) floors[{x, z}].push_back({a, b, c});
      }
    }
  }
}

void BlobShadows::Add(const MeshRenderer& renderer, const Bounds& worldBounds, Mesh& patches) const {
  const Vec3 size = worldBounds.Size();
  if (!renderer.castsShadow || std::max(size.x, size.z) > kWidestCaster || size.y < kLowestCaster) return;
  Vec3 foot(worldBounds.Center().x, worldBounds.min.y, worldBounds.Center().z);
  // The search starts a little above the foot, so that a thing sunk slightly into its floor still
  // finds it.
  std::optional<float> floor = FloorBelow(foot + kUp * std::min(size.y / 2, 0.2f));
  if (!floor && renderer.IsSkinned()) floor = renderer.transform.Position().y;
  if (!floor || foot.y - *floor > kHighestGap) return;

  Vec3 right = kRight * size.x;
  Vec3 forward = kForward * size.z;
  if (renderer.IsSkinned()) {
    // Round, and 1.2 times the mean width, so it keeps its shape whichever way the model faces:
    // bounds of 0.5 by 0.3 give 0.48.
    const float width = (size.x + size.z) * 0.6f;
    right = kRight * width;
    forward = kForward * width;
  } else if (renderer.transform.Up().y > 0.9f) {
    // The model's own size is used because the world's bounds swell as a thing turns: a box of 2
    // by 0.5 turned by 45 degrees would measure 1.77 both ways.
    const Vec3 ownSize = renderer.GetModel().bounds.Size() * glm::abs(renderer.transform.Scale());
    right = Flat(renderer.transform.Right()) * ownSize.x;
    forward = Flat(renderer.transform.Forward()) * ownSize.z;
  }
  // More than half the width, so that the faded rim reaches out from under the thing: 1 m across
  // gives a radius of 0.74 m.
  const auto radius = [](Vec3 across) { return across * 0.68f + Normalized(across) * 0.06f; };
  const float darkness = kDarkness * InverseLerp(kHighestGap, 0, foot.y - *floor);
  AddPatch({foot.x, *floor + kLift, foot.z}, radius(right), radius(forward), darkness, patches);
}

const MaterialPtr& BlobShadows::PatchMaterial() {
  static const MaterialPtr material = std::make_shared<Material>(Material{.blend = Blend::Transparent, .isLit = false});
  return material;
}

std::optional<float> BlobShadows::FloorBelow(Vec3 point) const {
  const auto square = floors.find({SquareOf(point.x), SquareOf(point.z)});
  if (square == floors.end()) return std::nullopt;
  // Seen from above, the corners run anticlockwise, so y is negative outside an edge. The small
  // tolerance keeps a point on the seam of two triangles from missing both.
  const auto isInside = [point](Vec3 from, Vec3 to) { return Cross(to - from, point - from).y >= -1e-5f; };
  std::optional<float> highest;
  for (const auto& [a, b, c] : square->second) {
    // An empty optional is less than any number, so the first floor that fits is taken. One
    // corner's height will do for the whole triangle, since it is all but level.
    if (a.y <= point.y && highest < a.y && isInside(a, b) && isInside(b, c) && isInside(c, a)) highest = a.y;
  }
  return highest;
}

}  // namespace quillory
