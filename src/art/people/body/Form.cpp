/*
 * Builds triangle meshes from stacked cross-sections. A height becomes a fractional level between
 * two sections, a level and an angle become a point on the surface, and rings of such points are
 * joined into a tube. `Between` cuts out a plain piece, `Cover` lays a raised layer over the
 * surface, and `Sweep` sets its rings along a path instead. Sections have to rise in y and number
 * at least two, since a level is looked up between neighbours.
 */
#include "art/people/body/Form.h"

#include <map>
#include <span>

#include "art/kit/Solids.h"

namespace quillory {
namespace {

// Sinks a cover's rims, and the parts where its top edge isn't above its bottom edge, just beneath
// the surface, where the form hides them.
constexpr float kTuck = -0.003f;
constexpr float kThickestWithoutRims = 0.0065f;

using Rings = std::vector<std::vector<Vec3>>;

/// Gives the vertices in one place, as at a tip, the direction of their normals' sum.
void ShareNormals(Mesh& mesh) {
  // The key is the position in steps of 0.0001, so 0.12344 and 0.12341 both become 1234 and count
  // as one place. Sums have to be complete before the second loop reads them.
  std::map<std::array<int, 3>, Vec3> sums;
  const auto sumAt = [&](Vec3 position) -> Vec3& {
    const Int3 cell(glm::round(position * 1e4f));
    return sums[{cell.x, cell.y, cell.z}];
  };
  for (const Vertex& vertex : mesh.vertices) sumAt(vertex.position) += vertex.normal;
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 normal = Normalized(sumAt(vertex.position));
    vertex.normal = normal == kZero ? kUp : normal;
  }
}

/// Joins rings of equal length into a smoothly shaded tube.
Shape Joined(const Rings& rings) {
  Mesh mesh;
  for (const auto& ring : rings) {
    for (const Vec3& point : ring) mesh.vertices.push_back({point, kZero});
  }
  const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    auto& v = mesh.vertices;
    const Vec3 face = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Where a ring shrinks to a point or two rings touch, a triangle has no area and no normal to
    // give. Its vertices stay in the mesh, which keeps the index arithmetic below valid.
    if (Length(face) < 1e-8f) return;
    for (const uint32_t corner : {a, b, c}) {
      v[corner].normal += glm::normalize(face);
      mesh.indices.push_back(corner);
    }
  };
  const auto sides = static_cast<uint32_t>(rings.front().size());
  for (uint32_t a = 0; a + sides < mesh.vertices.size(); ++a) {
    // The neighbour wraps round within its ring: with 8 sides, vertex 15 gives 15 - 7 + 0 = 8. `a
    // + sides` is the point right above `a`.
    const uint32_t b = a - a % sides + (a + 1) % sides;
    // The diagonals of the two halves mirror each other, or a face would be lopsided.
    const bool isRightHalf = a % sides < sides / 2;
    addTriangle(a, b, isRightHalf ? b + sides : a + sides);
    addTriangle(isRightHalf ? a : b, b + sides, a + sides);
  }
  ShareNormals(mesh);
  return Shape(std::move(mesh));
}

float HeightOf(const Form::Edge& edge, float degrees) {
  // With 9 values, 100 degrees gives 100 / 180 * 8 = 4.44, so the height lies 0.44 of the way from
  // value 4 to value 5. A single value holds all the way round.
  const float place = std::abs(FoldAngle(degrees)) / 180 * static_cast<float>(edge.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(edge[before], edge[std::min(before + 1, edge.size() - 1)], place - std::floor(place));
}

}  // namespace

Form::Form(std::vector<Section> crossSections, int sideCount, float squareness)
    : sections(std::move(crossSections)), sides(sideCount), exponent(squareness) {}

Form Form::Simplified(int sideCount, float tolerance) const {
  const auto isNear = [&](const Section& from, const Section& to, const Section& between) {
    const float t = InverseLerp(from.y, to.y, between.y);
    return std::abs(Lerp(from.halfWidth, to.halfWidth, t) - between.halfWidth) <= tolerance &&
           std::abs(Lerp(from.front, to.front, t) - between.front) <= tolerance &&
           std::abs(Lerp(from.back, to.back, t) - between.back) <= tolerance;
  };
  std::vector<Section> kept{sections.front()};
  size_t last = 0;  // Of those kept.
  // Stretches a straight line from the last kept section until a skipped one strays from it.
  // Half-widths of 0.10, 0.12 and 0.13 at even spacing put the middle one 0.005 off, so a
  // tolerance of 0.01 drops it.
  for (size_t next = 2; next < sections.size(); ++next) {
    const auto skipped = std::span(sections).subspan(last + 1, next - last - 1);
    if (!std::ranges::all_of(skipped, [&](const Section& s) { return isNear(sections[last], sections[next], s); })) {
      last = next - 1;
      kept.push_back(sections[last]);
    }
  }
  kept.push_back(sections.back());
  return Form(std::move(kept), sideCount, exponent);
}

Shape Form::Between(float bottom, float top) const {
  Rings rings;
  const auto addRing = [&](float y) { rings.push_back(Ring([&](float degrees) { return At(y, degrees); })); };
  addRing(bottom);
  for (const Section& section : sections) {
    if (section.y > bottom && section.y < top) addRing(section.y);
  }
  addRing(top);
  return Joined(rings);
}

Shape Form::Cover(const Edge& bottom, const Edge& top, float thickness) const {
  Rings rings;
  // It bends at the form's own sections, so that the form never shows through.
  const auto addRing = [&](int section, float lift) {
    rings.push_back(Ring([&](float degrees) {
      const float from = LevelOf(HeightOf(bottom, degrees));
      const float to = LevelOf(HeightOf(top, degrees));
      // Rings beyond an edge collapse onto it: with edges at levels 2.4 and 4.3, rings 2 to 5 land
      // at 2.4, 3, 4 and 4.3. Each ring thus keeps its full count of points, as `Joined` needs.
      const float level = std::max(from, std::min(static_cast<float>(section), to));
      return Point(level, degrees) + Normal(level, degrees) * (to > from ? lift : kTuck);
    }));
  };
  const int first = FloorToInt(LevelOf(std::ranges::min(bottom)));
  const int last = CeilToInt(LevelOf(std::ranges::max(top)));
  const bool hasRims = thickness > kThickestWithoutRims;
  // A second ring at the same edge, but beneath the surface, closes the gap under a raised rim. An
  // edge at the form's own end needs none.
  if (hasRims && std::ranges::max(bottom) > sections.front().y) addRing(first, kTuck);
  for (int section = first; section <= last; ++section) addRing(section, thickness);
  if (hasRims && std::ranges::min(top) < sections.back().y) addRing(last, kTuck);
  return Joined(rings);
}

float Form::LevelOf(float y) const {
  // With sections at 0, 0.1 and 0.3, a y of 0.2 gives level 1.5. The search stops at the last
  // pair, so `below + 1` stays a valid index.
  size_t below = 0;
  while (below + 2 < sections.size() && sections[below + 1].y < y) ++below;
  return static_cast<float>(below) + InverseLerp(sections[below].y, sections[below + 1].y, y);
}

Vec3 Form::Point(float level, float degrees) const {
  const Vec2 way(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
  // Scales the direction onto a superellipse: at 45 degrees an exponent of 2 leaves 0.71 on both
  // axes, while 4 gives 0.84, out toward the corner of a box.
  const Vec2 out =
      way / std::pow(std::pow(std::abs(way.x), exponent) + std::pow(std::abs(way.y), exponent), 1 / exponent);
  const auto on = [&](const Section& s) {
    return Vec3(out.x * s.halfWidth, s.y, Lerp(s.back, s.front, (out.y + 1) / 2));
  };
  const int below = std::clamp(static_cast<int>(level), 0, static_cast<int>(sections.size()) - 2);
  return Lerp(on(sections[below]), on(sections[below + 1]), level - static_cast<float>(below));
}

Vec3 Form::Normal(float level, float degrees) const {
  const Vec3 round = Point(level, degrees + 10) - Point(level, degrees - 10);
  // At a tip the points on either side coincide and give no direction, so the nearer end decides.
  if (Length(round) < 1e-5f) return level < 1 ? kDown : kUp;
  return glm::normalize(Cross(round, Point(level + 0.5f, degrees) - Point(level - 0.5f, degrees)));
}

std::vector<Vec3> Form::Ring(const std::function<Vec3(float)>& point) const {
  std::vector<Vec3> ring;
  ring.reserve(static_cast<size_t>(sides));
  for (int side = 0; side < sides; ++side)
    ring.push_back(point(360.f * static_cast<float>(side) / static_cast<float>(sides)));
  return ring;
}

Shape Sweep(const std::vector<Vec4>& points, int sides) {
  Rings rings;
  Quat frame;
  const size_t last = points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 center = points[i];
    const float radius = points[i].w;
    const Vec3 heading = Normalized(Vec3(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]));
    // Turns the previous frame by no more than the bend, so that successive rings don't twist
    // against each other.
    frame = FromToRotation(frame * kUp, heading) * frame;
    if (i == 0) rings.emplace_back(sides, center - heading * radius * 0.7f);
    auto& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      ring.push_back(center + frame * Euler(0, 360.f * static_cast<float>(side) / static_cast<float>(sides), 0) *
                                  kForward * radius);
    }
    // A tip is a ring with all its points in one place. It comes after the loop above because
    // growing `rings` may invalidate `ring`.
    if (i == last) rings.emplace_back(sides, center + heading * radius * 0.7f);
  }
  return Joined(rings);
}

Shape Blob(Vec3 radii, int sides) { return Sphere(1, sides).Scaled(radii); }

}  // namespace quillory
