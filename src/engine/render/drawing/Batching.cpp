#include "engine/render/drawing/Batching.h"

#include <span>

namespace quillory {
namespace {

constexpr size_t kMostTriangles = 2500;
constexpr size_t kFewestWorthCutting = 600;
constexpr float kLongestBatch = 12;  ///< Metres.
/// Metres along any axis. A longer triangle, such as a rail the length of a corridor, would stretch the bounds of the
/// small things batched with it across the whole room, so that none of them is ever culled.
constexpr float kLongestTriangle = 4;
/// Of the other triangles. Only a group that fills several pieces has its long triangles batched apart: for a smaller
/// one, the draw that this costs buys little culling.
constexpr size_t kFewestToSetLongOnesApart = 2 * kMostTriangles;
constexpr float kSmallestOccluder = 0.4f;  ///< Square metres.

/// The triangles that share what `like` has besides its mesh.
struct Group {
  const Drawing* like;
  Mesh mesh;
};

struct Triangle {
  Vec3 center;
  uint32_t firstIndex;
};

template <class Matches>
Mesh& MeshOfGroup(std::vector<Group>& groups, const Drawing& drawing, Matches matches) {
  const auto found = std::ranges::find_if(groups, [&](const Group& group) { return matches(*group.like); });
  return found == groups.end() ? groups.emplace_back(Group{&drawing}).mesh : found->mesh;
}

Mesh InTheWorld(const Drawing& drawing) {
  Mesh mesh = *drawing.mesh;
  mesh.Apply(drawing.matrix);
  if (drawing.tint == kWhite) return mesh;
  for (Vertex& vertex : mesh.vertices) vertex.color = Rgba8::From(vertex.color.ToColor() * drawing.tint);
  return mesh;
}

Mesh Extract(const Mesh& whole, std::span<Triangle> triangles) {
  // In their first order, neighbours share the vertices that the GPU has just worked out.
  std::ranges::sort(triangles, {}, &Triangle::firstIndex);
  Mesh piece;
  std::unordered_map<uint32_t, uint32_t> newIndices;
  for (const Triangle& triangle : triangles) {
    for (const uint32_t index : std::span(whole.indices).subspan(triangle.firstIndex, 3)) {
      const auto [entry, isNew] = newIndices.try_emplace(index, piece.vertices.size());
      if (isNew) piece.vertices.push_back(whole.vertices[index]);
      piece.indices.push_back(entry->second);
    }
  }
  return piece;
}

void Cut(const Group& group, std::span<Triangle> triangles, Drawings& batches) {
  Bounds centers;
  for (const Triangle& triangle : triangles) centers.Include(triangle.center);
  const Vec3 size = centers.Size();
  const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;

  if (triangles.size() <= (size[axis] > kLongestBatch ? kFewestWorthCutting : kMostTriangles)) {
    batches.push_back(WorldDrawing(Extract(group.mesh, triangles), group.like->material, group.like->layer));
    batches.back().castsShadow = group.like->castsShadow;
    return;
  }
  const size_t half = triangles.size() / 2;
  std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                           [axis](const Triangle& triangle) { return triangle.center[axis]; });
  Cut(group, triangles.first(half), batches);
  Cut(group, triangles.subspan(half), batches);
}

}  // namespace

Drawings MergeIntoBatches(const Drawings& drawings) {
  std::vector<Group> groups;
  for (const Drawing& drawing : drawings) {
    MeshOfGroup(groups, drawing, [&](const Drawing& other) {
      return other.material == drawing.material && other.layer == drawing.layer &&
             other.castsShadow == drawing.castsShadow;
    }).Append(InTheWorld(drawing));
  }

  Drawings batches;
  for (const Group& group : groups) {
    std::vector<Triangle> triangles;
    std::vector<Triangle> longOnes;
    for (uint32_t first = 0; first < group.mesh.indices.size(); first += 3) {
      const auto [a, b, c] = group.mesh.Corners(first);
      const Vec3 size = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
      (std::max({size.x, size.y, size.z}) > kLongestTriangle ? longOnes : triangles)
          .push_back({(a + b + c) / 3.f, first});
    }
    if (triangles.size() < kFewestToSetLongOnesApart) {
      triangles.insert(triangles.end(), longOnes.begin(), longOnes.end());
      longOnes.clear();
    }
    Cut(group, triangles, batches);
    if (!longOnes.empty()) Cut(group, longOnes, batches);
  }
  return batches;
}

Drawings FindOccluders(const Drawings& batches) {
  std::vector<Group> groups;
  for (const Drawing& batch : batches) {
    if (batch.material->blend != Blend::Opaque) continue;
    std::vector<Triangle> large;
    for (uint32_t first = 0; first < batch.mesh->indices.size(); first += 3) {
      const auto [a, b, c] = batch.mesh->Corners(first);
      if (Length(Cross(b - a, c - a)) / 2 >= kSmallestOccluder) large.push_back({.firstIndex = first});
    }
    MeshOfGroup(groups, batch, [&](const Drawing& other) {
      return other.layer == batch.layer;
    }).Append(Extract(*batch.mesh, large));
  }

  Drawings occluders;
  for (Group& group : groups) {
    // A layer of small things only would cost a draw for nothing.
    if (!group.mesh.indices.empty()) {
      occluders.push_back(WorldDrawing(std::move(group.mesh), std::make_shared<Material>(), group.like->layer));
    }
  }
  return occluders;
}

}  // namespace quillory
