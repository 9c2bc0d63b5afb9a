/*
 * Builds small flat meshes, such as patches, lines, figures and stars, and drapes them over a
 * body. Lines become ribbons and digits become lines, while LaidOn moves each vertex of the
 * finished drawing onto the ground by searching the ground's triangles for the foremost one there.
 * Only vertices are moved, so a long edge would cut through a curved body, which is why strokes
 * are divided first.
 */
#include "art/people/body/Decals.h"

namespace quillory {
namespace {

/// Longer lines are divided, so that they can follow a curved body.
constexpr float kLongestLine = 0.045f;

// Twice the signed area: positive when a, b, c run counterclockwise with x to the right and y up,
// which is the winding that faces +z here.
float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> Divided(const std::vector<Vec2>& points) {
  std::vector<Vec2> result{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    // A line of 0.11 gives ceil(2.44) = 3 steps. A point that repeats the one before gives 0 steps
    // and is dropped, so Stroke gets no piece without a direction. `points` must not be empty.
    const float steps = std::ceil(Distance(points[i - 1], points[i]) / kLongestLine);
    for (int step = 1; step <= static_cast<int>(steps); ++step)
      result.push_back(Lerp(points[i - 1], points[i], static_cast<float>(step) / steps));
  }
  return result;
}

/// The foremost point of `mesh` at that x and y; beside the mesh, the nearest vertex.
Vertex FrontAt(const Mesh& mesh, Vec2 point) {
  Vertex front{{point, -kInfinity}};
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    // Each share is the area opposite its corner; divided by their sum they are the weights that
    // blend the corners' depths and normals.
    Vec3 shares(Area(point, b.position, c.position), Area(a.position, point, c.position),
                Area(a.position, b.position, point));
    const float area = shares.x + shares.y + shares.z;
    // Skips triangles that face away or are seen edge-on, and those that miss the point. The small
    // tolerance keeps a point on a shared edge from falling between both neighbours.
    if (area < 1e-8f || std::min({shares.x, shares.y, shares.z}) < -1e-4f * area) continue;
    shares /= area;
    const float z = Dot(shares, {a.position.z, b.position.z, c.position.z});
    if (z > front.position.z) front = {{point, z}, Normalized(glm::mat3(a.normal, b.normal, c.normal) * shares)};
  }
  if (front.position.z > -kInfinity) return front;
  // The vertex is returned with its own x and y, so a decal that overhangs the ground is pulled in
  // to it. The mesh needs at least one vertex.
  return std::ranges::min(mesh.vertices, {},
                          [&](const Vertex& vertex) { return Distance(Vec2(vertex.position), point); });
}

}  // namespace

Shape Plate(std::vector<Vec2> outline, float height) {
  Vec2 middle;
  for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());
  // One edge is enough to tell the winding, since every corner is in sight of the middle. At least
  // two corners are needed here.
  if (Area(middle, outline[0], outline[1]) < 0) std::ranges::reverse(outline);
  Mesh mesh;
  mesh.vertices.push_back({{middle, height}, kForward});
  const auto count = static_cast<uint32_t>(outline.size());
  for (uint32_t i = 0; i < count; ++i) {
    // Vertex 0 is the middle, and corner i has 1 + 2i on top and 2 + 2i at the foot. The foot goes
    // slightly below the plane, so that a raised patch leaves no gap on a curved ground. The top
    // normals lean outwards, which shades the edge as if rounded.
    const Vec3 out = Normalized(Vec3(outline[i] - middle, 0));
    mesh.vertices.push_back({{outline[i], height}, Normalized(kForward + out * 0.2f)});
    mesh.vertices.push_back({Vec3(outline[i], -0.002f) + out * 0.002f, out});
    const uint32_t here = 1 + 2 * i;
    const uint32_t next = 1 + 2 * ((i + 1) % count);
    mesh.indices.insert(mesh.indices.end(), {0, here, next});
    // Only patches higher than 0.006 get side walls.
    if (height > 0.006f) mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
  return Shape(std::move(mesh));
}

Shape Plate(Vec2 center, Vec2 size, float height) {
  const Vec2 half = size / 2.f;
  return Plate({center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)}, height);
}

Shape Stroke(const std::vector<Vec2>& points, float width, float height) {
  const std::vector<Vec2> line = Divided(points);
  std::vector<Vec2> right;
  std::vector<Vec2> left;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec3 in = Normalized(Vec3(line[i] - line[i == 0 ? 0 : i - 1], 0));
    const Vec3 out = Normalized(Vec3(line[std::min(i + 1, line.size() - 1)] - line[i], 0));
    const Vec3 way = Normalized(in + out);
    // Dividing by the cosine of half the turn keeps the line's width round a corner: a right angle
    // needs 1 / 0.707 = 1.41 half widths. The floor of 0.6 stops sharp corners from growing
    // spikes. At either end only one direction has a length, hence the larger of the two dots.
    const Vec2 aside = Vec2(-way.y, way.x) * width / 2.f / std::max({Dot(way, in), Dot(way, out), 0.6f});
    right.push_back(line[i] - aside);
    left.push_back(line[i] + aside);
  }
  return Ribbon(right, left, height);
}

// `upper` must have at least as many points as `lower`. Each pair after the first adds two
// triangles, which face +z only if `lower` lies to the right of the direction of travel.
Shape Ribbon(const std::vector<Vec2>& lower, const std::vector<Vec2>& upper, float height) {
  Mesh mesh;
  for (uint32_t i = 0; i < lower.size(); ++i) {
    mesh.vertices.push_back({{lower[i], height}, kForward});
    mesh.vertices.push_back({{upper[i], height}, kForward});
    if (i > 0) mesh.indices.insert(mesh.indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
  }
  return Shape(std::move(mesh));
}

Shape Digits(std::string_view digits, float size, float height) {
  // Each figure is one line over the keys of a number pad, 7 8 9 on top.
  constexpr std::string_view kFigures[] = {"871398", "82",     "796413", "795631",   "74693",
                                           "974631", "971364", "792",    "64139746", "647931"};
  Shape result;
  for (size_t i = 0; i < digits.size(); ++i) {
    const float middle = (static_cast<float>(i) - static_cast<float>(digits.size() - 1) / 2) * 0.82f;
    std::vector<Vec2> line;
    // Takes the characters 0 to 9 only, as each picks its row of the table.
    for (const char key : kFigures[digits[i] - '0']) {
      // Key 7 gives column 0 and row 2, which become -1 and 1: top left.
      const Vec2 place = Vec2((key - '1') % 3, (key - '1') / 3) - 1.f;
      // The figure faces +z with its right side at +x, so whoever reads it from the front sees +x
      // on the left. Hence x is negated.
      line.push_back(Vec2(-middle - place.x * 0.23f, place.y * 0.5f) * size);
    }
    result += Stroke(line, size * 0.2f, height);
  }
  return result;
}

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int corners) {
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    outline.push_back(center + radii * Vec2(std::sin(angle), std::cos(angle)));
  }
  return outline;
}

std::vector<Vec2> Star(Vec2 center, float radius) {
  std::vector<Vec2> outline = Oval(center, Vec2(radius), 10);
  // The outline starts at the top, so the even corners are the points, the first one upright, and
  // the odd ones are the notches.
  for (size_t i = 1; i < outline.size(); i += 2) outline[i] = Lerp(center, outline[i], 0.48f);
  return outline;
}

Shape LaidOn(const Shape& ground, const Shape& decal, float degrees) {
  // Turns the wanted side to the front, where FrontAt looks, and the result is turned back at the
  // end.
  const Shape facing = ground.Turned(0, -degrees, 0);
  const auto lay = [&](Vertex& vertex) {
    // Only the ground's first part is searched, so the surface to cover must be there.
    const Vertex under = FrontAt(facing.Parts().front().mesh, vertex.position);
    vertex.position = under.position + under.normal * vertex.position.z;
    vertex.normal = FromToRotation(kForward, under.normal) * vertex.normal;
  };
  return decal.Edited(lay).Turned(0, degrees, 0);
}

}  // namespace quillory
