/*
 * Keeps geometry as one mesh for each material and derives new shapes from it. Most steps copy the
 * shape and then run through Transformed or Edited, while the ones that duplicate pieces gather
 * them with +=. That operator merges meshes whose material pointers are equal, which holds the
 * number of parts down. ToModel turns the result into what is drawn.
 */
#include "art/kit/Shape.h"

namespace quillory {
namespace {

// Parts merge by pointer, so plain shapes have to share this one object. A new material for each
// would leave a sum with a part for every solid in it.
const MaterialPtr& PlainMaterial() {
  static const MaterialPtr plain = std::make_shared<Material>();
  return plain;
}

// `firstIndex` must be the first of a triangle's three. A triangle without area gets straight up,
// since normalising a zero vector would give NaN.
Vec3 FaceNormal(const Mesh& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  const Vec3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
  return normal == kZero ? kUp : glm::normalize(normal);
}

/// The side of the axes' cube that a face is projected onto, 0 to 5.
int SideOf(Vec3 normal) {
  // The margins keep the two triangles of a 45 degree bevel on one side.
  const Vec3 lean = glm::abs(normal) * Vec3(1, 0.98f, 1.02f);
  // A bevel normal of (0.707, 0.707, 0) weighs 0.707 against 0.693 and goes to x; between x and z,
  // z wins. Without the margins rounding would decide, perhaps differently for two neighbours.
  const int axis = lean.y > lean.x && lean.y > lean.z ? 1 : lean.x > lean.z ? 0 : 2;
  return axis * 2 + (normal[axis] < 0 ? 1 : 0);
}

/// Upright and unmirrored, seen from outside.
Vec2 Project(Vec3 p, int side) {
  // The order must match SideOf: +x, -x, +y, -y, +z, -z.
  const Vec2 sides[] = {{p.z, p.y}, {-p.z, p.y}, {p.x, p.z}, {p.x, -p.z}, {-p.x, p.y}, {p.x, p.y}};
  return sides[side];
}

Mesh Projected(const Mesh& mesh, float metresPerTile) {
  Mesh result;
  // A vertex shared by faces on different sides needs different texture coordinates, so there is a
  // slot for each pair of vertex and side, -1 until that copy is made. Vertex 2 on side 3 uses
  // slot 15.
  std::vector<int> copies(mesh.vertices.size() * 6, -1);
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const int side = SideOf(FaceNormal(mesh, first));
    for (size_t i = first; i < first + 3; ++i) {
      int& copy = copies[mesh.indices[i] * 6 + side];
      if (copy < 0) {
        copy = static_cast<int>(result.vertices.size());
        Vertex& vertex = result.vertices.emplace_back(mesh.vertices[mesh.indices[i]]);
        // Coordinates count tiles: 1.25 m at 0.5 m per tile gives 2.5.
        vertex.uv = Project(vertex.position, side) / metresPerTile;
      }
      result.indices.push_back(copy);
    }
  }
  return result;
}

}  // namespace

Shape::Shape(Mesh mesh) { parts.push_back({std::move(mesh), PlainMaterial()}); }

Shape Shape::Transformed(const Mat4& matrix) const {
  Shape result = *this;
  for (Part& part : result.parts) part.mesh.Apply(matrix);
  return result;
}

// Mirrors about x = 0, so a piece is moved aside first: At(0.4f, 0, 0).Symmetric() gives pieces at
// 0.4 and -0.4, whereas the reverse order shifts both together.
Shape Shape::Symmetric() const { return *this + Mirrored(); }

Shape Shape::Repeated(int count, Vec3 step) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
  return result;
}

Shape Shape::Around(int count) const {
  Shape result;
  // Dividing by `count` stops short of the full circle: four copies stand at 0, 90, 180 and 270
  // degrees, and none doubles the first.
  for (int i = 0; i < count; ++i) result += Turned(0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0);
  return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
  return Edited([&](Vertex& vertex) {
    constexpr float kProbe = 0.002f;
    const Quat surface = LookRotation(vertex.normal);
    const Vec3 moved = warp(vertex.position);
    // Probes the warp 2 mm away along two tangents of the old surface; the cross product of the
    // moved tangents is the new normal. The warp therefore runs three times for a vertex and must
    // give the same answer for the same point.
    const auto along = [&](Vec3 axis) { return (warp(vertex.position + surface * axis * kProbe) - moved) / kProbe; };
    const Vec3 normal = Normalized(Cross(along(kRight), along(kUp)));
    // Where the warp squashes the surface to a line or point there is no new normal, and the old
    // one stays.
    if (normal != kZero) vertex.normal = normal;
    vertex.position = moved;
  });
}

Shape Shape::Faceted() const {
  Shape result;
  for (const auto& [mesh, material] : parts) {
    Mesh flat;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      // Each index gets a vertex of its own, because a shared one could hold only one normal. `i -
      // i % 3` goes back to the triangle's start: 7 gives 6.
      flat.vertices.emplace_back(mesh.vertices[mesh.indices[i]]).normal = FaceNormal(mesh, i - i % 3);
      flat.indices.push_back(static_cast<uint32_t>(i));
    }
    result.parts.push_back({std::move(flat), material});
  }
  return result;
}

Shape Shape::Painted(Color color) const {
  return Edited([packed = Rgba8::From(color)](Vertex& vertex) { vertex.color = packed; });
}

Shape Shape::Tinted(Color color) const {
  // Works on the colours present at this moment, so a later Painted overwrites the tint.
  return Edited([&](Vertex& vertex) { vertex.color = Rgba8::From(vertex.color.ToColor() * color); });
}

Shape Shape::Glossy(float gloss) const {
  return Edited([&](Vertex& vertex) { vertex.gloss = Rgba8::Byte(gloss); });
}

Shape Shape::Glowing(float glow) const {
  return Edited([&](Vertex& vertex) { vertex.glow = Rgba8::Byte(glow); });
}

Shape Shape::MadeOf(const MaterialPtr& material) const {
  Shape result;
  // The part is added even when the shape is empty; Tiled depends on there being a first one.
  result.parts.push_back({{}, material});
  for (const Part& part : parts) result.parts.front().mesh.Append(part.mesh);
  return result;
}

Shape Shape::Tiled(const MaterialPtr& material, float metresPerTile) const {
  Shape result = MadeOf(material);
  Mesh& mesh = result.parts.front().mesh;
  mesh = Projected(mesh, metresPerTile);
  return result;
}

Shape Shape::OnBone(int bone) const {
  return Edited([&](Vertex& vertex) {
    vertex.bones.fill(static_cast<uint8_t>(bone));
    vertex.secondBoneWeight = 0;
  });
}

// The edit sees one vertex at a time, without its neighbours. It has finished by the time this
// returns, so callers may capture locals by reference.
Shape Shape::Edited(const std::function<void(Vertex&)>& edit) const {
  Shape result = *this;
  for (Part& part : result.parts) std::ranges::for_each(part.mesh.vertices, edit);
  return result;
}

Shape& Shape::operator+=(const Shape& other) {
  // Appending a mesh to itself would read from vectors that are growing, so the shape is copied
  // first. The copy has another address, which ends the recursion.
  if (&other == this) return *this += Shape(other);
  for (const Part& added : other.parts) {
    const auto same = std::ranges::find(parts, added.material, &Part::material);
    if (same == parts.end()) {
      parts.push_back(added);
    } else {
      same->mesh.Append(added.mesh);
    }
  }
  return *this;
}

Bounds Shape::Measure() const {
  Bounds bounds;
  for (const Part& part : parts) bounds.Include(part.mesh.Measure());
  return bounds;
}

Model Shape::ToModel() const {
  Model model{.bounds = Measure()};
  for (const auto& [mesh, material] : parts) {
    // Parts with no triangles, such as MadeOf leaves on an empty shape, are not passed on.
    if (!mesh.indices.empty()) model.parts.push_back({std::make_shared<Mesh>(mesh), material});
  }
  return model;
}

}  // namespace quillory
