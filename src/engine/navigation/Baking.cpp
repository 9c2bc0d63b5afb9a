/*
 * Turns triangles into walkable polygons with Recast and packs them as one Detour tile. `Bake`
 * fixes the order: voxels become open space, obstacles and clearance shrink it, and regions and
 * outlines turn it into polygons for `Assemble`. The stages hand over through `space`, `polygons`
 * and `heights`, so each relies on the one before. A failed stage throws, while finding nothing to
 * walk on gives null.
 */
#include "engine/navigation/Baking.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace quillory {
namespace {

constexpr float kOutlineError = 1;      // Cells.
constexpr float kLongestEdge = 6;       // Metres; longer edges make slivers, and slivers make detours.
constexpr float kMergedRegionArea = 8;  // Square metres.
constexpr float kHeightSampleGap = 2;   // Metres.
constexpr float kHeightError = 0.1f;    // Metres.

// The library's own free function travels with each object, so a throw halfway still releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
  if (!succeeded) throw std::runtime_error(std::string("Baking the navigation mesh failed at: ") + stage);
}

class Baker {
 public:
  Baker(const NavigationGeometry& source, const BakeSettings& wanted) : geometry(source), settings(wanted) {}

  std::shared_ptr<const dtNavMesh> Bake() {
    FindOpenSpace();
    KeepClearOfObstacles();
    TracePolygons();
    // Tested first because dtCreateNavMeshData fails without polygons, which would turn an empty
    // result into an exception.
    return polygons->npolys > 0 ? Assemble() : nullptr;
  }

 private:
  int Cells(float metres) const { return CeilToInt(metres / settings.cellSize); }
  // Divides by the cell size twice, here and in `Cells`: 4 square metres at 0.125 are 32, then 256
  // cells.
  int CellsOfArea(float area) const { return Cells(area / settings.cellSize); }
  int Levels(float metres) const { return RoundToInt(metres / settings.cellHeight); }

  void FindOpenSpace() {
    const int headroom = Levels(settings.headroom);
    const int step = Levels(settings.highestStep);
    const Vec3 low = geometry.Extent().min - kUp;
    const Vec3 high = geometry.Extent().max + kUp;
    const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Require(rcCreateHeightfield(&context, *field, Cells(high.x - low.x) + 1, Cells(high.z - low.z) + 1, &low.x, &high.x,
                                settings.cellSize, settings.cellHeight),
            "grid");
    for (const auto& triangle : geometry.Triangles()) {
      const unsigned char area = IsWalkable(triangle, settings.steepestSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA;
      Require(rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, area, *field, step),
              "voxels");
    }
    // This makes low obstacles such as kerbs walkable again, so it runs before the headroom
    // filter, which can then still remove those under a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, step, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    Require(rcBuildCompactHeightfield(&context, headroom, step, *field, *space), "open space");
  }

  void KeepClearOfObstacles() {
    for (const auto& [base, top] : geometry.Solids()) {
      // Inside a solid at least as tall as the headroom, the floor could pass for open space, so
      // its inside is marked.
      if (top - base[0].y < settings.headroom) continue;
      // Lowered by one step so that the top stays walkable: a solid from 0 to 2 m is marked from
      // -0.3 to 1.7 m.
      rcMarkConvexPolyArea(&context, &base[0].x, 4, base[0].y - settings.highestStep, top - settings.highestStep,
                           RC_NULL_AREA, *space);
    }
    // Comes after the marking, so that the clearance is kept from those solids as well.
    Require(rcErodeWalkableArea(&context, Cells(settings.clearance), *space), "clearance");
  }

  void TracePolygons() {
    Require(rcBuildDistanceField(&context, *space), "distances");
    Require(rcBuildRegions(&context, *space, 0, CellsOfArea(settings.smallestIsland), CellsOfArea(kMergedRegionArea)),
            "regions");
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Require(rcBuildContours(&context, *space, kOutlineError, Cells(kLongestEdge), *outlines), "outlines");
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    Require(rcBuildPolyMeshDetail(&context, *polygons, *space, kHeightSampleGap, kHeightError, *heights), "heights");
  }

  std::shared_ptr<const dtNavMesh> Assemble() const {
    // Queries pass over polygons without a flag.
    const std::vector<unsigned short> flags(polygons->npolys, 1);
    // Members not named are zero, so the tile has no off-mesh links and no bounding tree.
    // dtCreateNavMeshData copies the arrays, so `flags` may end with this method.
    dtNavMeshCreateParams tile{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = flags.data(),
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .detailMeshes = heights->meshes,
                               .detailVerts = heights->verts,
                               .detailVertsCount = heights->nverts,
                               .detailTris = heights->tris,
                               .detailTriCount = heights->ntris,
                               .cs = settings.cellSize,
                               .ch = settings.cellHeight};
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "tile");
    const std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    const bool isTaken = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    // The mesh owns `data` only once `init` succeeds; until then it must be freed here, before
    // `Require` throws.
    if (!isTaken) dtFree(data);
    Require(isTaken, "mesh");
    return mesh;
  }

  // Only referred to, so both must outlive the Baker.
  const NavigationGeometry& geometry;
  const BakeSettings& settings;
  rcContext context{false};
  Owned<rcCompactHeightfield> space{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<const dtNavMesh> BakePolygons(const NavigationGeometry& geometry, const BakeSettings& settings) {
  // An empty box runs from infinity to minus infinity, and no grid can be sized from that.
  return geometry.Extent().IsEmpty() ? nullptr : Baker(geometry, settings).Bake();
}

}  // namespace quillory
