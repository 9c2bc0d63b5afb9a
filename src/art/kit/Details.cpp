/*
 * Makes thin and flat pieces out of the builders in Solids, leaving off the surfaces that would be
 * hidden. Lathe spins a profile about y, so pieces made with it are pitched by -90 degrees to look
 * along -z, and Rod is turned to its own direction. Cutout starts from a whole extrusion and keeps
 * one side of it.
 */
#include "art/kit/Details.h"

#include "art/kit/Solids.h"

namespace quillory {

// The profile is a single upright edge that never reaches the axis, which is why there are no end
// caps. It is turned before it is moved, since turning is about the origin.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
  return Lathe({{radius, 0}, {radius, Distance(from, to)}}, sides).Turned(FromToRotation(kUp, to - from)).At(from);
}

Shape Rivet(float radius) { return Lathe({{radius, 0}, {0, radius * 0.7f}}, 6).Turned(-90, 0, 0); }

Shape Cutout(const std::vector<Vec2>& outline) {
  // At depth 0 the side walls have no area and were dropped, leaving two caps in the same plane.
  // The vertices of a cap share one normal, so the test below keeps or skips whole triangles.
  const Mesh solid = Extrusion(outline, 0).Parts().front().mesh;
  Mesh front;
  for (const uint32_t index : solid.indices) {
    if (solid.vertices[index].normal.z > -0.5f) continue;
    front.indices.push_back(static_cast<uint32_t>(front.vertices.size()));
    front.vertices.push_back(solid.vertices[index]);
  }
  return Shape(std::move(front));
}

// The profile runs from the rim inwards so that its right-hand side is up; run outwards, the disc
// would end up facing +z.
Shape Disc(float radius, int sides) { return Lathe({{radius, 0}, {0, 0}}, sides).Turned(-90, 0, 0); }

Shape Stroke(Vec2 from, Vec2 to, float width) {
  const float roll = Degrees(std::atan2(to.y - from.y, to.x - from.x));
  return Quad({Distance(from, to), width}).Turned(0, 0, roll).At(Vec3((from + to) / 2.f, 0));
}

Shape Frame(Vec2 inner, float width, float depth) {
  const float bevel = std::min(width, depth) / 4;
  const float face = depth / 2;
  const std::vector<Vec2> section{{width, -face}, {width, face - bevel}, {width - bevel, face},
                                  {bevel, face},  {0, face - bevel},     {0, -face},
                                  {width, -face}};
  // A four-sided ring whose corners are then pulled out to those of the opening.
  std::vector<Vec2> profile;
  profile.reserve(section.size());
  // A four-sided ring of radius r has its sides r / sqrt(2) from the middle, so the factor puts
  // them at exactly 1 + point.x.
  for (const Vec2& point : section) profile.emplace_back((1 + point.x) * std::sqrt(2.f), point.y);
  // Shifts corners rather than scaling them, so the sides keep their width. For an opening 2.4 by
  // 1.6, the inner edge moves from 1 to 1.2 in x and to 0.8 in y.
  const auto stretch = [&](Vertex& v) { v.position += glm::sign(v.position) * Vec3(inner / 2.f - 1.f, 0); };
  return Lathe(profile, 4).Turned(0, 45, 0).Turned(-90, 0, 0).Edited(stretch).Faceted();
}

}  // namespace quillory
