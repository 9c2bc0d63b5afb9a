#include "art/cards/PlayingCard.h"

#include <array>
#include <map>
#include <mutex>

#include "art/Palette.h"
#include "art/cards/CardFaces.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

constexpr float kCornerRadius = 0.0035f;
constexpr int kCornerSteps = 5;
constexpr float kGloss = 0.3f;

/// The rounded outline, anticlockwise seen from +z, with the way out from each point.
struct Outline {
  std::vector<Vec2> points;
  std::vector<Vec2> normals;
};

Outline RoundedOutline(Vec2 size) {
  Outline outline;
  const Vec2 inner = size / 2.f - kCornerRadius;
  const std::array<Vec2, 4> centres{Vec2(inner.x, -inner.y), inner, Vec2(-inner.x, inner.y), -inner};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      const float angle = Radians(-90 + 90 * (corner + float(step) / kCornerSteps));
      const Vec2 out(std::cos(angle), std::sin(angle));
      outline.points.push_back(centres[corner] + out * kCornerRadius);
      outline.normals.push_back(out);
    }
  }
  return outline;
}

/// Winds the triangle so that it faces along `normal`.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, Vec3 normal) {
  const Vec3 pa = mesh.vertices[a].position;
  const bool isRight = glm::dot(glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa), normal) > 0;
  mesh.indices.insert(mesh.indices.end(), {a, isRight ? b : c, isRight ? c : b});
}

/// A flat side `z` from the middle, seen from `normal`'s side. The back's picture is mirrored so that it reads
/// the right way round from behind.
Mesh Side(const Outline& outline, Vec2 size, float z, Vec3 normal) {
  Mesh mesh;
  const float across = normal.z < 0 ? 1 : -1;
  const auto add = [&](Vec2 at) {
    mesh.vertices.push_back({Vec3(at, z), normal, {0.5f + across * at.x / size.x, 0.5f + at.y / size.y}});
  };
  add({0, 0});
  for (const Vec2& point : outline.points) add(point);
  const auto count = uint32_t(outline.points.size());
  for (uint32_t i = 0; i < count; ++i) AddTriangle(mesh, 0, 1 + i, 1 + (i + 1) % count, normal);
  return mesh;
}

/// The thin white band round the card.
Mesh Rim(const Outline& outline, float thickness) {
  Mesh mesh;
  const auto count = uint32_t(outline.points.size());
  for (uint32_t i = 0; i < count; ++i) {
    for (const float z : {-thickness / 2, thickness / 2}) {
      mesh.vertices.push_back({Vec3(outline.points[i], z), Vec3(outline.normals[i], 0)});
    }
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t next = (i + 1) % count;
    const Vec3 out(glm::normalize(outline.normals[i] + outline.normals[next]), 0);
    AddTriangle(mesh, 2 * i, 2 * i + 1, 2 * next, out);
    AddTriangle(mesh, 2 * i + 1, 2 * next + 1, 2 * next, out);
  }
  return mesh;
}

MaterialPtr Printed(const TexturePtr& texture) { return std::make_shared<Material>(Material{.texture = texture}); }

const MaterialPtr& BackMaterial() {
  static const MaterialPtr back = Printed(CardBack());
  return back;
}

const MaterialPtr& FaceMaterial(int rank, CardSuit suit) {
  static std::map<TexturePtr, MaterialPtr> known;
  static std::mutex guard;
  const std::scoped_lock lock(guard);
  const TexturePtr face = CardFace(rank, suit);
  MaterialPtr& material = known[face];
  if (!material) material = Printed(face);
  return material;
}

/// A slab of `size`, with `face` towards -z and the back towards +z.
Shape Slab(Vec3 size, const MaterialPtr& face) {
  const Vec2 flat(size.x, size.y);
  const Outline outline = RoundedOutline(flat);
  const Shape front = Shape(Side(outline, flat, -size.z / 2, -kForward)).MadeOf(face);
  const Shape back = Shape(Side(outline, flat, size.z / 2, kForward)).MadeOf(BackMaterial());
  return (front + back + Shape(Rim(outline, size.z)).Painted(Lerp(Palette::kPorcelain, Palette::kCream, 0.3f)))
      .Glossy(kGloss);
}

}  // namespace

Shape PlayingCard(int rank, CardSuit suit) { return Slab(kCardSize, FaceMaterial(rank, suit)); }

Shape CardStack(int count) {
  // Layers of a few cards each keep a whole deck to a few hundred triangles; each lies a little askew.
  constexpr float kCardThickness = 0.0003f;
  constexpr int kLayers = 8;
  Shape stack;
  const int layers = std::min(count, kLayers);
  const float layerThickness = kCardThickness * float(count) / float(std::max(layers, 1));
  for (int layer = 0; layer < layers; ++layer) {
    const float yaw = (Scatter(layer, 7) - 0.5f) * 7;
    const Vec2 shift = (Vec2(Scatter(layer, 8), Scatter(layer, 9)) - 0.5f) * 0.003f;
    const Shape card = Slab({kCardSize.x, kCardSize.y, layerThickness}, BackMaterial()).Turned(-90, 0, 0);
    stack += card.Turned(0, yaw, 0).At(shift.x, layerThickness * (float(layer) + 0.5f), shift.y);
  }
  return stack;
}

}  // namespace quillory
