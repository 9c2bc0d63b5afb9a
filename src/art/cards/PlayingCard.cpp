#include "art/cards/PlayingCard.h"

#include <array>
#include <map>
#include <mutex>

#include "art/cards/CardFaces.h"
#include "art/textures/Patterns.h"
#include "engine/math/Rect.h"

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
Mesh Side(const Outline& outline, Vec2 size, float z, Vec3 normal, const Rect& picture) {
  Mesh mesh;
  const float across = normal.z < 0 ? 1 : -1;
  const auto add = [&](Vec2 at) {
    mesh.vertices.push_back({Vec3(at, z), normal, picture.At({0.5f + across * at.x / size.x, 0.5f + at.y / size.y})});
  };
  add({0, 0});
  for (const Vec2& point : outline.points) add(point);
  const auto count = uint32_t(outline.points.size());
  for (uint32_t i = 0; i < count; ++i) AddTriangle(mesh, 0, 1 + i, 1 + (i + 1) % count, normal);
  return mesh;
}

/// The thin white band round the card.
Mesh Rim(const Outline& outline, float thickness, Vec2 paper) {
  Mesh mesh;
  const auto count = uint32_t(outline.points.size());
  for (uint32_t i = 0; i < count; ++i) {
    for (const float z : {-thickness / 2, thickness / 2}) {
      mesh.vertices.push_back({Vec3(outline.points[i], z), Vec3(outline.normals[i], 0), paper});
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

/// Where a side's picture lies in its texture, and a spot of plain paper in its border for the rim.
struct Printing {
  MaterialPtr material;
  Rect face;
  Rect back;
  Vec2 paper;
};

const Printing& BackOnly() {
  static const Printing back{Printed(CardBack()), {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {0.02f, 0.5f}};
  return back;
}

const Printing& BothSides(int rank, CardSuit suit) {
  static std::map<TexturePtr, Printing> known;
  static std::mutex guard;
  const std::scoped_lock lock(guard);
  const TexturePtr sides = CardSides(rank, suit);
  Printing& printing = known[sides];
  if (!printing.material) printing = {Printed(sides), {{0, 0}, {0.5f, 1}}, {{0.5f, 0}, {1, 1}}, {0.51f, 0.5f}};
  return printing;
}

/// A slab of `size`, with the face towards -z and the back towards +z.
Shape Slab(Vec3 size, const Printing& printing) {
  const Vec2 flat(size.x, size.y);
  const Outline outline = RoundedOutline(flat);
  Mesh mesh = Side(outline, flat, -size.z / 2, -kForward, printing.face);
  mesh.Append(Side(outline, flat, size.z / 2, kForward, printing.back));
  mesh.Append(Rim(outline, size.z, printing.paper));
  return Shape(std::move(mesh)).MadeOf(printing.material).Glossy(kGloss);
}

}  // namespace

Shape PlayingCard(int rank, CardSuit suit) { return Slab(kCardSize, BothSides(rank, suit)); }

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
    const Shape card = Slab({kCardSize.x, kCardSize.y, layerThickness}, BackOnly()).Turned(-90, 0, 0);
    stack += card.Turned(0, yaw, 0).At(shift.x, layerThickness * (float(layer) + 0.5f), shift.y);
  }
  return stack;
}

}  // namespace quillory
