/*
 * Breaks a mesh up by repeated halving. All its triangles start as one piece; Fracture picks the
 * piece with the longest side and calls Cut twice, with opposite normals, for the parts on either
 * side of a tilted plane. Cut clips face by face and gathers the crossing points, from which Cap
 * makes the closing face. Faces stay polygons until ToMesh fans them into triangles, and pieces
 * left without faces are dropped at the end.
 */
#include "engine/effects/Fracture.h"

namespace quillory {
namespace {

// Below 1, so the cut's normal cannot vanish; at 0.55 it leans at most about 33 degrees from the
// long axis.
constexpr float kCutTilt = 0.55f;    // 0 would cut bricks.
constexpr float kCutWander = 0.15f;  // From the middle, as a share of the piece's length.

using Polygon = std::vector<Vertex>;

struct Piece {
  std::vector<Polygon> faces;
  Bounds bounds;

  void Add(Polygon face) {
    if (face.size() < 3) return;
    for (const Vertex& vertex : face) bounds.Include(vertex.position);
    faces.push_back(std::move(face));
  }
  float LongestSide() const { return std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z}); }
};

Vertex Between(Vertex from, const Vertex& to, float t) {
  from.position = Lerp(from.position, to.position, t);
  from.normal = Normalized(Lerp(from.normal, to.normal, t));
  from.uv = Lerp(from.uv, to.uv, t);
  from.color = Rgba8::From(Lerp(from.color.ToColor(), to.color.ToColor(), t));
  return from;
}

// The face that closes a cut, from the points on its rim.
Polygon Cap(Polygon rim, Vec3 normal) {
  Vec3 center = kZero;
  for (const Vertex& vertex : rim) center += vertex.position / float(rim.size());
  const Quat toPlane = FromToRotation(normal, kForward);
  std::ranges::sort(rim, {}, [&](const Vertex& vertex) {
    const Vec3 inPlane = toPlane * (vertex.position - center);
    return std::atan2(inPlane.y, inPlane.x);
  });
  // Two faces that share an edge both report its crossing. Sorting has put such twins side by
  // side, where unique can find them.
  const auto isSame = [](const Vertex& a, const Vertex& b) { return Distance(a.position, b.position) < 1e-4f; };
  rim.erase(std::unique(rim.begin(), rim.end(), isSame), rim.end());
  if (rim.empty()) return rim;

  // One rim point lends its texture coordinates and colour to the whole cap.
  Vertex broken = rim.front();
  broken.normal = normal;
  broken.gloss = 0;
  for (Vertex& vertex : rim) {
    broken.position = vertex.position;
    vertex = broken;
  }
  return rim;
}

// What lies behind the plane.
Piece Cut(const Piece& piece, Vec3 point, Vec3 normal) {
  Piece kept;
  Polygon rim;
  for (const Polygon& face : piece.faces) {
    Polygon clipped;
    for (size_t i = 0; i < face.size(); ++i) {
      const Vertex& next = face[(i + 1) % face.size()];
      const float height = Dot(face[i].position - point, normal);
      const float nextHeight = Dot(next.position - point, normal);
      if (height <= 0) clipped.push_back(face[i]);
      if ((height <= 0) == (nextHeight <= 0)) continue;
      // Just one end is in front, so the divisor cannot be 0. Heights of 1 and -3 cross at 1/4 of
      // the edge.
      rim.push_back(clipped.emplace_back(Between(face[i], next, height / (height - nextHeight))));
    }
    kept.Add(std::move(clipped));
  }
  kept.Add(Cap(std::move(rim), normal));
  return kept;
}

Mesh ToMesh(const Piece& piece) {
  Mesh mesh;
  for (const Polygon& face : piece.faces) {
    const auto first = uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), face.begin(), face.end());
    for (uint32_t i = 2; i < face.size(); ++i)
      mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
  }
  return mesh;
}

}  // namespace

std::vector<Mesh> Fracture(const Mesh& mesh, float pieceSize, int mostPieces, RandomStream& random) {
  std::vector<Piece> pieces(1);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]]; };
    pieces.front().Add({corner(0), corner(1), corner(2)});
  }
  while (int(pieces.size()) < mostPieces) {
    Piece& largest = *std::ranges::max_element(pieces, {}, &Piece::LongestSide);
    const float length = largest.LongestSide();
    if (length <= pieceSize) break;
    // Equal longest sides share the axis: a size of (2, 1, 2) gives the diagonal between x and z.
    const Vec3 longAxis = Normalized(Vec3(glm::equal(largest.bounds.Size(), Vec3(length))));
    const Vec3 normal = Normalized(longAxis + random.InsideUnitSphere() * kCutTilt);
    const Vec3 point = largest.bounds.Center() + longAxis * length * random.Range(-kCutWander, kCutWander);
    // Both cuts need the uncut piece, so the first result waits in `other`. The push comes last
    // because it may reallocate the vector and leave `largest` dangling.
    Piece other = Cut(largest, point, -normal);
    largest = Cut(largest, point, normal);
    pieces.push_back(std::move(other));
  }
  std::vector<Mesh> meshes;
  for (const Piece& piece : pieces) {
    if (!piece.faces.empty()) meshes.push_back(ToMesh(piece));
  }
  return meshes;
}

}  // namespace quillory
