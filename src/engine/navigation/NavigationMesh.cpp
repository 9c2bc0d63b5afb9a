/*
 * Turns baked polygons into places, routes and corners at the height of the real floor. The
 * constructor copies each Detour polygon into a list under the same index, with its island and the
 * floors that may lie under it. Searches pick a place by way of NearestOn, and Within corrects its
 * height. The query keeps search nodes of its own, so even const methods of one mesh must not run
 * on two threads at once.
 */
#include "engine/navigation/NavigationMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>
#include <stdexcept>

#include "engine/navigation/Baking.h"

namespace quillory {
namespace {

using Triangle = NavigationGeometry::Triangle;

constexpr int kSearchNodes = 16384;
constexpr int kLongestRoute = 1024;  // Polygons.
constexpr int kLongestSlide = 32;    // Polygons.
constexpr float kFloorReach = 0.3f;  // Metres between the voxels' height and a real floor that they may stand for.
constexpr float kOverheadPenalty = 4;

const dtQueryFilter kEveryPolygon;

/// Grows with the distance, and faster upwards: whoever lies on a top bunk belongs to the floor, not to the roof.
float Remoteness(Vec3 offset) {
  // The factor applies before squaring: a roof 0.5 m above counts as 2 * 2 = 4, a floor 1.5 m
  // below as 2.25, so the floor wins.
  if (offset.y > 0) offset.y *= kOverheadPenalty;
  return Dot(offset, offset);
}

// Looks straight down or up at the triangle, using the shares of b and c in the point. Empty
// beside the triangle; the small tolerance keeps points on a shared edge from falling between two
// floors. The triangle must not be vertical, or normal.y is 0.
std::optional<float> HeightAt(const Triangle& floor, Vec3 point) {
  const auto& [a, b, c] = floor;
  const Vec3 normal = Cross(b - a, c - a);
  const float towardB = Cross(point - a, c - a).y / normal.y;
  const float towardC = Cross(b - a, point - a).y / normal.y;
  if (std::min({towardB, towardC, 1 - towardB - towardC}) < -1e-5f) return std::nullopt;
  return a.y + (b.y - a.y) * towardB + (c.y - a.y) * towardC;
}

Bounds BoundsOf(const dtMeshTile& tile, int index) {
  Bounds bounds;
  const auto include = [&](const float* corner) {
    // The extra height lets the box also hold any real floor that Within may choose, which
    // NearestOn relies on when it skips polygons by their boxes.
    bounds.Include(Bounds::Around({corner[0], corner[1], corner[2]}, kUp * (2 * kFloorReach)));
  };
  const dtPoly& polygon = tile.polys[index];
  const dtPolyDetail& detail = tile.detailMeshes[index];
  for (int i = 0; i < polygon.vertCount; ++i) include(&tile.verts[3 * polygon.verts[i]]);
  for (int i = 0; i < detail.vertCount; ++i) include(&tile.detailVerts[3 * (detail.vertBase + i)]);
  return bounds;
}

}  // namespace

std::shared_ptr<const NavigationMesh> NavigationMesh::Bake(const NavigationGeometry& geometry,
                                                           const BakeSettings& settings) {
  std::shared_ptr<const dtNavMesh> baked = BakePolygons(geometry, settings);
  if (!baked) return nullptr;
  std::vector<Triangle> floors = geometry.Triangles();
  // Walls, undersides and steep slopes must not lend their height to feet.
  std::erase_if(floors, [&](const Triangle& triangle) { return !IsWalkable(triangle, settings.steepestSlope); });
  return std::shared_ptr<const NavigationMesh>(new NavigationMesh(std::move(baked), floors));
}

NavigationMesh::NavigationMesh(std::shared_ptr<const dtNavMesh> baked, const std::vector<Triangle>& floors)
    : mesh(std::move(baked)), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) throw std::bad_alloc();
  const dtMeshTile& tile = *mesh->getTile(0);
  for (int i = 0; i < tile.header->polyCount; ++i) {
    // The index is the lowest part of a Detour id, so adding i names polygon i, and PolygonOf gets
    // back from the id to this list.
    polygons.push_back({.id = mesh->getPolyRefBase(&tile) + i, .bounds = BoundsOf(tile, i)});
  }
  for (int i = 0; i < tile.header->polyCount; ++i) MarkIsland(i);
  for (const Triangle& floor : floors) {
    Bounds bounds;
    for (const Vec3& corner : floor) bounds.Include(corner);
    for (Polygon& polygon : polygons) {
      if (polygon.bounds.Intersects(bounds)) polygon.floors.push_back(floor);
    }
  }
}

// Floods from one polygon across shared edges with a stack instead of recursion. An island is
// named after its lowest index, since the constructor starts from every polygon in rising order
// and marked ones are skipped.
void NavigationMesh::MarkIsland(int first) {
  for (std::vector<int> open{first}; !open.empty();) {
    const int index = open.back();
    open.pop_back();
    if (polygons[index].island >= 0) continue;
    polygons[index].island = first;
    const dtPoly& polygon = mesh->getTile(0)->polys[index];
    for (int edge = 0; edge < polygon.vertCount; ++edge) {
      // Detour stores a neighbour as its index plus one: 5 means polygon 4, and 0 an edge without
      // one.
      if (polygon.neis[edge] != 0) open.push_back(polygon.neis[edge] - 1);
    }
  }
}

const NavigationMesh::Polygon& NavigationMesh::PolygonOf(PolygonId id) const {
  return polygons[mesh->decodePolyIdPoly(id)];
}

NavigationMesh::Place NavigationMesh::Within(const Polygon& polygon, Vec3 point) const {
  Vec3 closest;
  query->closestPointOnPoly(polygon.id, &point.x, &closest.x, nullptr);
  // Voxels end a few centimetres above the floor, and feet must not.
  std::optional<float> highest;
  for (const Triangle& floor : polygon.floors) {
    const std::optional<float> height = HeightAt(floor, closest);
    // An empty optional is less than any height, so the first match always counts. With the mesh
    // at 0.1, floors at 0 and 0.02 give 0.02, while one at 3 is too far off. Without a match the
    // mesh's own height stays.
    if (height && std::abs(*height - closest.y) <= kFloorReach) highest = std::max(highest, height);
  }
  return {polygon.id, {closest.x, highest.value_or(closest.y), closest.z}};
}

NavigationMesh::Place NavigationMesh::NearestOn(std::optional<int> island, Vec3 point) const {
  Place nearest;
  float least = kInfinity;
  for (const Polygon& polygon : polygons) {
    if (island && polygon.island != island) continue;
    // No place on the polygon can be nearer than its box, so a box that is no better than the best
    // so far spares the exact test.
    if (Remoteness(glm::clamp(point, polygon.bounds.min, polygon.bounds.max) - point) >= least) continue;
    const Place place = Within(polygon, point);
    if (const float remoteness = Remoteness(place.point - point); remoteness < least) {
      least = remoteness;
      nearest = place;
    }
  }
  // Comparisons with NaN are false and an infinite remoteness is not below infinity, so such a
  // point never chooses a polygon.
  if (nearest.polygon == 0) throw std::invalid_argument("A point to navigate by is not finite");
  return nearest;
}

NavigationMesh::Route NavigationMesh::FindRoute(const Place& start, Vec3 destination) const {
  // Staying on the start's island gives the search an end that it can reach.
  const Place end = NearestOn(PolygonOf(start.polygon).island, destination);
  std::array<PolygonId, kLongestRoute> crossed;
  int count = 0;
  query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &kEveryPolygon, crossed.data(), &count,
                  kLongestRoute);
  return {start, end, {crossed.begin(), crossed.begin() + count}};
}

std::vector<Vec3> NavigationMesh::Corners(const Route& route, int most) const {
  // Detour writes into the first element, so `most` must be at least 1.
  std::vector<Vec3> corners(most);
  std::vector<PolygonId> entered(most);
  int count = 0;
  query->findStraightPath(&route.start.point.x, &route.end.point.x, route.polygons.data(),
                          static_cast<int>(route.polygons.size()), &corners[0].x, nullptr, entered.data(), &count,
                          most);
  corners.resize(count);
  for (int i = 0; i < count; ++i) {
    // Detour gives the end no polygon, and its height is already that of the real floor. The other
    // corners still have the mesh's height.
    if (entered[i] != 0) corners[i].y = Within(PolygonOf(entered[i]), corners[i]).point.y;
  }
  return corners;
}

NavigationMesh::Place NavigationMesh::Slide(const Place& from, Vec3 move) const {
  Route route{from, from, {from.polygon}};
  Advance(route, move);
  return route.start;
}

// The route's first polygon must be the one that its start lies on; this holds again afterwards.
void NavigationMesh::Advance(Route& route, Vec3 move) const {
  const Vec3 wanted = route.start.point + move;
  Vec3 reached;
  std::array<PolygonId, kLongestSlide> crossed;
  int count = 0;
  query->moveAlongSurface(route.start.polygon, &route.start.point.x, &wanted.x, &kEveryPolygon, &reached.x,
                          crossed.data(), &count, kLongestSlide);
  // A step off the route lengthens it. Searching anew could choose the other way round a table, again and again.
  for (const PolygonId id : std::span(crossed.data(), count)) {
    const auto known = std::ranges::find(route.polygons, id);
    if (known == route.polygons.end()) {
      // With the route A, B, C, a step from A to B drops A. A step from A aside to D makes it D,
      // A, B, C, and stepping back to A drops D again.
      route.polygons.insert(route.polygons.begin(), id);
    } else {
      route.polygons.erase(route.polygons.begin(), known);
    }
  }
  // Detour leaves the height of a slide's end uncorrected, so it is found here.
  route.start = Within(PolygonOf(route.polygons.front()), reached);
}

}  // namespace quillory
