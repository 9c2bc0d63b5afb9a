#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/BakeSettings.h"
#include "engine/navigation/NavigationGeometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace quillory {

/// Where people can walk, and the ways across it.
class NavigationMesh {
 public:
  using PolygonId = uint32_t;

  /// A point on the mesh, at the height of the real floor.
  struct Place {
    PolygonId polygon = 0;
    Vec3 point;
  };

  /// A way across the mesh and the polygons that it crosses.
  struct Route {
    Place start;
    Place end;
    std::vector<PolygonId> polygons;
  };

  /// Null when nothing in `geometry` can be walked on.
  static std::shared_ptr<const NavigationMesh> Bake(const NavigationGeometry& geometry,
                                                    const BakeSettings& settings = {});

  /// The place nearest to `point`, however far; a floor below it is preferred to one above.
  Place Nearest(Vec3 point) const { return NearestOn(std::nullopt, point); }
  /// Ends at the place nearest to `destination` that can be reached from `start`.
  Route FindRoute(const Place& start, Vec3 destination) const;
  /// The start, every turn and the end, or the first `most` of them.
  std::vector<Vec3> Corners(const Route& route, int most = 256) const;
  /// Where a short move ends that slides along the mesh's edge instead of leaving it.
  Place Slide(const Place& from, Vec3 move) const;
  /// Slides the start of `route`, which keeps its end.
  void Advance(Route& route, Vec3 move) const;

 private:
  struct Polygon {
    PolygonId id = 0;
    int island = -1;  ///< The same for polygons that can be reached from each other.
    Bounds bounds;
    std::vector<NavigationGeometry::Triangle> floors;  ///< The real surfaces that it stands for.
  };

  NavigationMesh(std::shared_ptr<const dtNavMesh> baked, const std::vector<NavigationGeometry::Triangle>& floors);
  void MarkIsland(int first);
  const Polygon& PolygonOf(PolygonId id) const;
  Place NearestOn(std::optional<int> island, Vec3 point) const;
  Place Within(const Polygon& polygon, Vec3 point) const;

  std::shared_ptr<const dtNavMesh> mesh;
  std::shared_ptr<dtNavMeshQuery> query;
  std::vector<Polygon> polygons;
};

}  // namespace quillory
