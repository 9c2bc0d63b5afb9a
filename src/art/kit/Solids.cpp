/*
 * Builds the basic solids as triangle meshes. A builder first pushes vertices with outward
 * normals, then joins them as a grid, a fan or a clipped cap. All triangles go through
 * AddTriangle, which takes the winding from those normals, so builders need not order corners for
 * it. AddGrid works on the newest vertices, so it must directly follow the rows it joins.
 * Cylinders, cones, spheres and capsules are profiles spun by Lathe.
 */
#include "art/kit/Solids.h"

#include <numeric>

namespace quillory {
namespace {

// Bends of less than about 41 degrees are shaded as smooth. A 45 degree bevel, with a cosine of
// 0.707, keeps its edges.
constexpr float kSmoothBendCosine = 0.75f;

float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

Vec2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }

uint32_t Count(const Mesh& mesh) { return static_cast<uint32_t>(mesh.vertices.size()); }

/// Wound to face the way its vertices' normals do; dropped when it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  // The cross product is twice the area long, so the limit on its square drops slivers below 5e-10
  // square units. Builders count on this where a ring shrinks to a point on the axis.
  const auto& v = mesh.vertices;
  const Vec3 face = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
  if (Dot(face, face) < 1e-18f) return;
  if (Dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the last `rows` x `columns` vertices into a sheet.
void AddGrid(Mesh& mesh, int rows, int columns) {
  // Vertices lie row after row. With 2 rows of 3, the first cell becomes triangles 0, 1, 4 and 0,
  // 4, 3.
  const uint32_t first = Count(mesh) - rows * columns;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const uint32_t corner = first + row * columns + column;
      AddTriangle(mesh, corner, corner + 1, corner + columns + 1);
      AddTriangle(mesh, corner, corner + columns + 1, corner + columns);
    }
  }
}

/// A flat convex face.
void AddFace(Mesh& mesh, const std::vector<Vec3>& corners, Vec3 normal) {
  const uint32_t first = Count(mesh);
  for (const Vec3& corner : corners) mesh.vertices.push_back({corner, Normalized(normal)});
  // A fan from the first corner, which covers the face properly only if it is convex.
  for (uint32_t i = first + 2; i < Count(mesh); ++i) AddTriangle(mesh, first, i - 1, i);
}

// The index wraps round, so callers can write axis + 1 and axis + 2 for the other two directions.
Vec3 Axis(int index, float length = 1) {
  Vec3 axis;
  axis[index % 3] = length;
  return axis;
}

/// Points on a circle's arc; angles are in turns from the +x axis.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, which makes steps + 1 points.
  for (int i = 0; i <= steps; ++i) profile.push_back(center + OnCircle(Lerp(from, to, Fraction(i, steps))) * radius);
}

/// To the right of the way from `a` to `b`.
Vec2 EdgeNormal(Vec2 a, Vec2 b) { return glm::normalize(Vec2(b.y - a.y, a.x - b.x)); }

Vec2 SmoothedWith(Vec2 normal, Vec2 neighbour) {
  return glm::dot(normal, neighbour) > kSmoothBendCosine ? glm::normalize(normal + neighbour) : normal;
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Only neighbours in the list are compared. A last point equal to the first survives, as a closed
// profile for Lathe needs; Extrusion removes it itself.
void DropRepeats(std::vector<Vec2>& points) {
  points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-6f; }),
               points.end());
}

/// Fills an anticlockwise outline at depth `z` by clipping its ears.
void AddCap(Mesh& mesh, const std::vector<Vec2>& outline, float z, Vec3 normal) {
  const uint32_t first = Count(mesh);
  for (const Vec2& point : outline) mesh.vertices.push_back({Vec3(point, z), normal});
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  for (size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
    const uint32_t a = left[(i + left.size() - 1) % left.size()];
    const uint32_t b = left[i];
    const uint32_t c = left[(i + 1) % left.size()];
    // Points on the triangle's border count as inside, so no ear is cut across a corner that
    // touches it.
    const auto isInside = [&](uint32_t other) {
      const Vec2 p = outline[other];
      return other != a && other != b && other != c && Turn(outline[a], outline[b], p) >= 0 &&
             Turn(outline[b], outline[c], p) >= 0 && Turn(outline[c], outline[a], p) >= 0;
    };
    const bool isEar = Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, isInside);
    // `misses` counts corners refused in a row. After more than a full round without an ear, as
    // with an outline that crosses itself or has its last points in line, the corner is cut
    // regardless so that the loop ends.
    if (isEar || ++misses > left.size()) {
      AddTriangle(mesh, first + a, first + b, first + c);
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
      misses = 0;
    } else {
      ++i;
    }
  }
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  // Keeps at least a tenth of each half size flat, however thin the box.
  bevel = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
  // The corner `signs` of the face that looks along `axis`.
  const auto corner = [&](Vec3 signs, int axis) { return signs * (half - bevel + Axis(axis, bevel)); };
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = Axis(axis + 1);
    const Vec3 v = Axis(axis + 2);
    for (const Vec3& n : {Axis(axis), -Axis(axis)}) {
      AddFace(mesh,
              {corner(n - u - v, axis), corner(n + u - v, axis), corner(n + u + v, axis), corner(n - u + v, axis)}, n);
      if (bevel <= 0) continue;
      // Only the edges shared with the next axis are made here. Three axes, two directions and two
      // signs give all twelve edges once.
      for (const Vec3& edge : {n + u, n - u}) {
        AddFace(
            mesh,
            {corner(edge - v, axis), corner(edge + v, axis), corner(edge + v, axis + 1), corner(edge - v, axis + 1)},
            edge);
      }
    }
  }
  for (int i = 0; i < 8 && bevel > 0; ++i) {
    // The bits of i choose the corner: 5 gives (1, -1, 1).
    const Vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    AddFace(mesh, {corner(signs, 0), corner(signs, 1), corner(signs, 2)}, signs);
  }
  return Shape(std::move(mesh));
}

Shape BoxBetween(Vec3 min, Vec3 max, float bevel) { return Box(glm::abs(max - min), bevel).At((min + max) / 2.f); }

Shape RoundedBox(Vec3 size, float radius, int steps) {
  const Vec3 half = size / 2.f;
  // At the limit the flat middle shrinks to nothing and its triangles are dropped, leaving rounded
  // ends that meet.
  radius = std::min({radius, half.x, half.y, half.z});
  // Each face carries its half of the rounding: rows lean out by up to 45 degrees on either side of the flat middle.
  struct Row {
    float side;
    float lean;
  };
  std::vector<Row> rows;
  // Two rows have lean 0, one at either end of the flat part. For two steps the leans are -1,
  // -0.41, 0, 0, 0.41, 1, hence the 2 * steps + 2 rows below. `steps` must be at least 1, as
  // Fraction divides by it.
  for (int i = steps; i >= 0; --i) rows.push_back({-1, -std::tan(Fraction(i, steps) * kPi / 4)});
  for (int i = 0; i <= steps; ++i) rows.push_back({1, std::tan(Fraction(i, steps) * kPi / 4)});

  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec3& n : {Axis(axis), -Axis(axis)}) {
      for (const Row u : rows) {
        for (const Row v : rows) {
          const Vec3 normal = Normalized(n + Axis(axis + 1, u.lean) + Axis(axis + 2, v.lean));
          // A corner of the box shrunk by the radius; going out from it along the normal gives the
          // rounding. Neighbouring faces meet at 45 degrees with equal positions and normals, so
          // no seam shows.
          const Vec3 core = (n + Axis(axis + 1, u.side) + Axis(axis + 2, v.side)) * (half - radius);
          mesh.vertices.push_back({core + normal * radius, normal});
        }
      }
      AddGrid(mesh, 2 * steps + 2, 2 * steps + 2);
    }
  }
  return Shape(std::move(mesh));
}

Shape Quad(Vec2 size) {
  Mesh mesh;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.vertices.push_back({Vec3((uv - 0.5f) * size, 0), -kForward, uv});
  }
  AddGrid(mesh, 2, 2);
  return Shape(std::move(mesh));
}

// In the profile, x is the distance from the axis and y the height. Its right-hand side becomes
// the outside, so an outer wall has to run upwards.
Shape Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Vec2> points = profile;
  DropRepeats(points);
  const int edges = static_cast<int>(points.size()) - 1;
  const auto normalOf = [&](int edge) {
    // The end edges have no neighbour beyond them; clamping compares them with themselves, which
    // leaves their normals unchanged.
    edge = std::clamp(edge, 0, edges - 1);
    return EdgeNormal(points[edge], points[edge + 1]);
  };
  Mesh mesh;
  const auto addRing = [&](int point, Vec2 normal) {
    for (int side = 0; side <= sides; ++side) {
      // The quarter turn puts the first corner at +z. The ring's last vertex repeats the first
      // position with u = 1, so a texture closes without running backwards; the modulo makes the
      // two positions exactly equal.
      const Vec2 out = OnCircle(Fraction(side % sides, sides) + 0.25f);
      const auto spun = [&](Vec2 flat) { return Vec3(out.x * flat.x, flat.y, out.y * flat.x); };
      mesh.vertices.push_back({spun(points[point]), spun(normal), {Fraction(side, sides), Fraction(point, edges)}});
    }
  };
  Vec2 lastNormal;
  for (int edge = 0; edge < edges; ++edge) {
    const Vec2 normal = SmoothedWith(normalOf(edge), normalOf(edge - 1));
    // At a smooth bend both edges arrive at the same averaged normal and share a ring. A sharp
    // bend needs a second ring at the same place with the other normal.
    if (normal != lastNormal) addRing(edge, normal);
    lastNormal = SmoothedWith(normalOf(edge), normalOf(edge + 1));
    addRing(edge + 1, lastNormal);
    AddGrid(mesh, 2, sides + 1);
  }
  return Shape(std::move(mesh));
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
  const float top = height / 2;
  // With no bevel, pairs of these points coincide and Lathe drops the repeats. The bevel must not
  // exceed the radius or half the height.
  return Lathe({{0, -top},
                {radius - bevel, -top},
                {radius, bevel - top},
                {radius, top - bevel},
                {radius - bevel, top},
                {0, top}},
               sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
  const float top = height / 2;
  return Lathe({{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}}, sides);
}

Shape Sphere(float radius, int sides) { return Capsule(radius, 2 * radius, sides); }

Shape Capsule(float radius, float height, int sides) {
  // Half the length of the straight part. A height of twice the radius or less makes it 0, which
  // leaves a sphere.
  const float reach = std::max(height / 2 - radius, 0.f);
  const int steps = std::max((sides + 2) / 4, 2);
  std::vector<Vec2> profile;
  AddArc(profile, {0, -reach}, radius, -0.25f, 0, steps);
  AddArc(profile, {0, reach}, radius, 0, 0.25f, steps);
  return Lathe(profile, sides).Edited([&](Vertex& vertex) {
    // Points away from the nearest place on the capsule's inner line. With eight sides the arcs
    // have two steps and bend by 45 degrees, which Lathe would leave as creases.
    vertex.normal = Normalized(vertex.position - kUp * std::clamp(vertex.position.y, -reach, reach));
  });
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  Mesh mesh;
  for (int side = 0; side <= sides; ++side) {
    const Vec2 out = OnCircle(Fraction(side, sides));
    for (int i = 0; i <= tubeSides; ++i) {
      const Vec2 round = OnCircle(Fraction(i, tubeSides));
      const Vec3 normal(out.x * round.x, round.y, out.y * round.x);
      mesh.vertices.push_back({Vec3(out.x, 0, out.y) * radius + normal * tubeRadius, normal});
    }
  }
  AddGrid(mesh, sides + 1, tubeSides + 1);
  return Shape(std::move(mesh));
}

Shape Tube(const std::vector<Vec3>& points, float radius, int sides) {
  const int last = static_cast<int>(points.size()) - 1;
  // The mean of the directions in and out. At either end one difference is zero, leaving the
  // direction of the only segment there.
  const auto headingAt = [&](int i) {
    return Normalized(Normalized(points[i] - points[std::max(i - 1, 0)]) +
                      Normalized(points[std::min(i + 1, last)] - points[i]));
  };
  Mesh mesh;
  Quat frame;
  float along = 0;
  for (int i = 0; i <= last; ++i) {
    // Carries the last ring's frame on by the smallest turn to the new heading, so the rings do
    // not twist against each other along the tube.
    frame = FromToRotation(frame * kForward, headingAt(i)) * frame;
    along += Distance(points[i], points[std::max(i - 1, 0)]);
    for (int side = 0; side <= sides; ++side) {
      const Vec3 normal = frame * Vec3(OnCircle(Fraction(side, sides)), 0);
      mesh.vertices.push_back({points[i] + normal * radius, normal, {Fraction(side, sides), along}});
    }
  }
  AddGrid(mesh, last + 1, sides + 1);
  for (const int end : {0, last}) {
    // Runs after AddGrid, which needs the rings to be the newest vertices. The rim leaves out the
    // ring's closing vertex, and is copied since AddFace grows the mesh.
    std::vector<Vec3> rim(sides);
    for (int side = 0; side < sides; ++side) rim[side] = mesh.vertices[end * (sides + 1) + side].position;
    AddFace(mesh, rim, end == 0 ? -headingAt(end) : headingAt(end));
  }
  return Shape(std::move(mesh));
}

std::vector<Vec3> Filleted(const std::vector<Vec3>& points, float radius, int steps) {
  std::vector<Vec3> result{points.front()};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const auto towards = [&](Vec3 other) {
      // Going at most 49% of the way keeps the curves at both ends of a segment from meeting.
      return MoveTowards(points[i], other, std::min(radius, Distance(points[i], other) * 0.49f));
    };
    for (int step = 0; step <= steps; ++step) {
      const float t = Fraction(step, steps);
      // A quadratic curve pulled towards the corner. For (0, 0), (1, 0), (1, 1) and radius 0.2 it
      // runs from (0.8, 0) through (0.95, 0.05) to (1, 0.2).
      result.push_back(Lerp(Lerp(towards(points[i - 1]), points[i], t), Lerp(points[i], towards(points[i + 1]), t), t));
    }
  }
  result.push_back(points.back());
  return result;
}

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  DropRepeats(outline);
  if (Distance(outline.front(), outline.back()) < 1e-6f) outline.pop_back();
  const size_t count = outline.size();
  float area = 0;
  for (size_t i = 0; i < count; ++i) area += Turn({}, outline[i], outline[(i + 1) % count]);
  // The outline must be anticlockwise from here on: EdgeNormal then points outwards, and AddCap
  // finds its ears by left turns.
  if (area < 0) std::ranges::reverse(outline);

  const auto normalOf = [&](size_t edge) { return EdgeNormal(outline[edge % count], outline[(edge + 1) % count]); };
  std::vector<Vec2> inset(count);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = normalOf(i + count - 1);
    // Moves the corner so that both its edges go in by `bevel`: at a right angle the divisor is 1
    // and the shift is the bevel along both normals. The floor of 0.3 stops sharp tips from
    // shooting far across the outline.
    inset[i] = outline[i] - (before + normalOf(i)) * bevel / std::max(1 + glm::dot(before, normalOf(i)), 0.3f);
  }

  Mesh mesh;
  const float face = depth / 2;
  for (size_t edge = 0; edge < count; ++edge) {
    const size_t ends[] = {edge, (edge + 1) % count};
    const Vec2 normals[] = {SmoothedWith(normalOf(edge), normalOf(edge + count - 1)),
                            SmoothedWith(normalOf(edge), normalOf(edge + 1))};
    const auto addRow = [&](const std::vector<Vec2>& ring, float z, float lean) {
      for (const int i : {0, 1}) mesh.vertices.push_back({Vec3(ring[ends[i]], z), Normalized(Vec3(normals[i], lean))});
    };
    // The wall lies between the two bevels, so `depth` should be at least twice `bevel`, or its
    // rows change places.
    addRow(outline, bevel - face, 0);
    addRow(outline, face - bevel, 0);
    AddGrid(mesh, 2, 2);
    if (bevel <= 0) continue;
    for (const float side : {-1.f, 1.f}) {
      addRow(outline, side * (face - bevel), side);
      addRow(inset, side * face, side);
      AddGrid(mesh, 2, 2);
    }
  }
  // Without a bevel the inset equals the outline, so the caps meet the walls directly.
  AddCap(mesh, inset, -face, -kForward);
  AddCap(mesh, inset, face, kForward);
  return Shape(std::move(mesh));
}

}  // namespace quillory
