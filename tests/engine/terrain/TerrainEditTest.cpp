/*
 * Digs and fills a block of earth with brushes, then checks the ground by probing its distance
 * field and by examining the meshes made from it. The block is 6 wide and 9 deep with its top at y
 * = 0, and rock lies around and below it. Most tests apply edits, then walk along a ray to the
 * first solid point and compare that with the expected depth. The last one digs at random and
 * checks the mesh as a whole for cracks, loose pieces and wrong normals.
 */
#include <map>
#include <random>
#include <set>

#include "engine/terrain/Mesher.h"
#include "engine/terrain/TerrainEdit.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using Corner = std::array<float, 3>;

Corner AsCorner(Vec3 point) { return {point.x, point.y, point.z}; }

class TerrainEditTest : public testing::Test {
 protected:
  void Swing(Vec3 at, float size, float opacity = 0.5f) {
    ApplyEdit(grid, {.brush = {.position = at, .size = size}, .texture = 1, .opacity = opacity});
  }

  // The distance is negative inside the ground and positive in the air.
  bool IsSolid(Vec3 point) const { return grid.DistanceAt(point) < 0; }

  Vec3 SurfaceFrom(Vec3 point, Vec3 direction = kDown) const {
    // Walks at most 20 units in steps of 0.01, so the result lies up to one step inside the
    // ground. If nothing is hit it returns the last point, which is still in the air; `DigAbout`
    // checks for that.
    for (int step = 0; step < 2000 && !IsSolid(point); ++step) point += direction * 0.01f;
    return point;
  }

  /// Swings of every size, mostly downwards, at whatever lies that way.
  void DigAbout(int swings) {
    // With a fixed seed this generator gives the same numbers on every platform, and taking the
    // remainder directly avoids the standard distributions, whose results may differ.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return Lerp(low, high, (random() % 1000) / 1000.f); };
    Vec3 eye(0, 1, 0);
    for (int i = 0; i < swings; ++i) {
      const Vec3 aim = Normalized({between(-1, 1), between(-1, 0.4f), between(-1, 1)});
      const Vec3 hit = SurfaceFrom(eye, aim);
      if (!IsSolid(hit)) continue;
      Swing(hit, between(0.4f, 1.5f));
      // Half way to the hit is on the free stretch of the ray, so the eye stays in the air while
      // it follows the digging downwards.
      if (earth.Contains(hit + kDown * 0.1f)) eye = Lerp(eye, hit, 0.5f);
    }
  }

  std::vector<TerrainMesh> Meshes() const {
    std::vector<TerrainMesh> meshes;
    grid.Chunks().ForEach([&](Int3 chunk) { meshes.push_back(MeshChunk(grid, chunk)); });
    return meshes;
  }

  // Has to be declared before the grid, which is initialised from it.
  const Bounds earth{{-3, -9, -3}, {3, 0, 3}};
  VoxelGrid grid{{.earth = earth}};
};

TEST_F(TerrainEditTest, UntouchedGroundIsAFlatTopWithItsHollowsAndHoldsNoVoxels) {
  for (const TerrainMesh& mesh : Meshes()) {
    for (const Vec3& position : mesh.positions) ASSERT_NEAR(position.y, 0, 1e-4);
    for (const Vec3& normal : mesh.normals) ASSERT_EQ(normal, kUp);
  }
  // A size reaches from the middle to the edge. The first hollow, of size 1 around y = 0.5,
  // therefore ends at -0.5, and the second has its side at x = 1 but would end at -9.5, below the
  // earth.
  grid = VoxelGrid({.earth = earth,
                    .hollows = {{.position = {0, 0.5f, 0}, .size = 1},
                                {.shape = BrushShape::RoundedCube, .position = {0, -8.5f, 0}, .size = 1}}});
  EXPECT_NEAR(SurfaceFrom(kUp).y, -0.5f, 0.04f);
  EXPECT_NEAR(SurfaceFrom({0, -8, 0}, kRight).x, 1, 0.04f);
  EXPECT_NEAR(SurfaceFrom({0, -8, 0}).y, -9, 0.04f) << "a hollow stops at the rock";
  // Hollows belong to the untouched ground, so they take up no voxels either.
  EXPECT_TRUE(grid.HeldChunks().empty());
}

TEST_F(TerrainEditTest, EverySwingBitesABowlAndTheNextGoesDeeper) {
  for (const float size : {0.4f, 0.7f, 1.f, 1.5f}) {
    for (const Vec3& above : {Vec3(0, 1, 0), Vec3(1.125f, 1, 0.125f), Vec3(-0.3f, 1, 0.57f)}) {
      SCOPED_TRACE(fmt::format("size {} at x {}", size, above.x));
      grid.Clear();
      Swing(SurfaceFrom(above), size);
      // At half opacity a swing of size 1 goes 0.5 deep in the middle and 0.25 at 0.7 to the side,
      // and leaves the ground beyond its size alone.
      EXPECT_NEAR(SurfaceFrom(above).y, -size / 2, 0.08f);
      EXPECT_NEAR(SurfaceFrom(above - kRight * size * 0.7f).y, -size / 4, 0.08f);
      EXPECT_NEAR(SurfaceFrom(above - kRight * (size + 0.3f)).y, 0, 0.02f);
      for (int swing = 0; swing < 7; ++swing) {
        const Vec3 floor = SurfaceFrom(above);
        Swing(floor, size);
        EXPECT_LT(SurfaceFrom(above).y, floor.y - size / 4);
      }
    }
  }
}

TEST_F(TerrainEditTest, AnEditOutsideTheEarthOrWithoutSizeDoesNothing) {
  // The first three points lie 1.1 from the earth, just out of reach of a brush of size 1. The
  // last two are huge and not a number, and must not turn into a chunk position.
  for (const Vec3& at : {Vec3(4.1f, -2, 0), Vec3(0, 1.1f, 0), Vec3(0, -10.1f, 0), Vec3(1e30f), Vec3(NAN)}) Swing(at, 1);
  Swing(kZero, 0);
  Swing(kZero, 1, 0);
  EXPECT_TRUE(grid.HeldChunks().empty());
}

TEST_F(TerrainEditTest, DiggingEverythingLeavesWallsAndAFloorOfRock) {
  Swing({0, -4, 0}, 30, 1);
  EXPECT_THAT(SurfaceFrom({0, -4, 0}), IsNear(Vec3(0, -9, 0), 0.02f));
  for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
    EXPECT_THAT(SurfaceFrom({0, -4, 0}, way), IsNear(Vec3(0, -4, 0) + way * 3.f, 0.02f));
  }
  // The fourth weight is the rock's. What is laid bare at the limits of the earth shows it and not
  // the texture of the edit.
  for (const TerrainMesh& mesh : Meshes()) EXPECT_THAT(mesh.textureWeights, testing::Each(Vec4(0, 0, 0, 1)));
}

TEST_F(TerrainEditTest, TheWallOfAHoleTakesTheEditsTexture) {
  Swing(kZero, 1);
  for (const TerrainMesh& mesh : Meshes()) {
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      const float fromMiddle = Length(mesh.positions[i]);
      // Only clear cases are checked: the hole within 1 and the plain ground from 1.8 to 2.7.
      // Between them the textures may blend, and further out the rock at 3 comes near.
      if (fromMiddle > 1 && (fromMiddle < 1.8f || fromMiddle > 2.7f)) continue;
      ASSERT_EQ(mesh.textureWeights[i], fromMiddle <= 1 ? Vec4(0, 1, 0, 0) : Vec4(1, 0, 0, 0));
    }
  }
}

TEST_F(TerrainEditTest, BrushesActionsAndOptionsShapeTheEdit) {
  ApplyEdit(grid, {.brush = {BrushShape::Spike, kZero, 1, 4, true}});
  // The spike narrows from 1 at the top to nothing 4 below, so half way down it reaches 0.5.
  EXPECT_NEAR(SurfaceFrom({0, -2, 0}, kRight).x, 0.5f, 0.05f);

  ApplyEdit(grid, {.brush = {.size = 5}, .action = EditAction::Fill});
  // The fill reaches far above the ground, yet the surface ends at the old top.
  EXPECT_NEAR(SurfaceFrom(kUp).y, 0, 0.02f);

  const TerrainEdit once{.brush = {.size = 2}, .opacity = 0.5f, .opacityIsTarget = true};
  ApplyEdit(grid, once);
  EXPECT_NEAR(SurfaceFrom(kUp).y, -1, 0.04f);
  // As a target, the opacity is already met, so the same edit again changes nothing. Without the
  // option it would dig deeper, as repeated swings do.
  EXPECT_TRUE(ApplyEdit(grid, once).changed.empty());
}

TEST_F(TerrainEditTest, ALumpCrumblesOnlyOnceItIsCutOffAllAround) {
  const Vec3 lump(0, -1, 0);
  // Cuts a ring around the lump, about 1.3 to 2.7 from the middle and down to about 3.2. The lump
  // still stands on its foot.
  for (float degrees = 0; degrees < 360; degrees += 15) {
    for (float y = 0; y > -3; y -= 0.5f) Swing(Euler(0, degrees, 0) * Vec3(2, y, 0), 0.7f, 1);
  }
  EXPECT_TRUE(IsSolid(lump));
  // Reaches from y = -6.2 to -2.2, so it cuts the foot but never touches the lump at -1. That
  // point can become air only by crumbling, while the corner outside the ring is still joined to
  // the rest.
  ApplyEdit(grid, {.brush = {BrushShape::RoundedCube, {0, -4.2f, 0}, 2}});
  EXPECT_FALSE(IsSolid(lump));
  EXPECT_TRUE(IsSolid({2.8f, -1, 2.8f}));
}

TEST_F(TerrainEditTest, WildDiggingLeavesOneSeamlessSurfaceThatFacesTheAir) {
  DigAbout(150);
  // The first look seen at each position. Chunks that meet there must agree exactly on normal and
  // texture, or the seam would show.
  std::map<Corner, std::pair<Vec3, Vec4>> looks;
  std::map<Corner, std::multiset<Corner>> edges;
  Vec3 projectedArea;
  float area = 0;
  float areaAlongNormals = 0;
  for (const TerrainMesh& mesh : Meshes()) {
    const auto at = [&](size_t i) { return mesh.positions[mesh.indices[i]]; };
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      const size_t first = i - i % 3;
      const std::pair look(mesh.normals[mesh.indices[i]], mesh.textureWeights[mesh.indices[i]]);
      ASSERT_EQ(looks.try_emplace(AsCorner(at(i)), look).first->second, look);
      // Notes the directed edge to the next corner of the same triangle, going round: index 5
      // belongs to the triangle from 3, and its next is 3 again.
      edges[AsCorner(at(i))].insert(AsCorner(at(first + (i + 1) % 3)));
      // The cross product is twice the triangle's area and each triangle is visited three times,
      // once per corner, hence the 6.
      const Vec3 face = Cross(at(first + 1) - at(first), at(first + 2) - at(first)) / 6.f;
      projectedArea += face;
      area += Length(face);
      areaAlongNormals += Dot(face, look.first);
    }
  }
  EXPECT_GT(area, 120);
  EXPECT_GT(areaAlongNormals, 0.9f * area);
  // In a surface without gaps the directed areas add up to what its rim encloses, however wild the
  // digging. The mesh reaches 0.25 beyond the earth on each side, which makes the 6 a 6.5.
  EXPECT_THAT(projectedArea, IsNear(kUp * 6.5f * 6.5f, 0.05f));

  std::set<Corner> reached{edges.begin()->first};
  // Walks over the edges from one corner to all it can reach. A piece without a connection is
  // never reached and makes the counts differ.
  for (std::vector open{edges.begin()->first}; !open.empty();) {
    const Corner from = open.back();
    open.pop_back();
    for (const Corner& to : edges[from]) {
      const bool isOnRim = std::max(std::abs(to[0]), std::abs(to[2])) > 3.2f;
      // Neighbouring triangles run along a shared edge in opposite directions, so each edge must
      // occur as often one way as the other. Only the outer rim has edges with one side. Every
      // corner also starts an edge, so the lookup of `to` adds no entry.
      ASSERT_TRUE(isOnRim || edges[from].count(to) == edges[to].count(from)) << "a crack";
      if (reached.insert(to).second) open.push_back(to);
    }
  }
  EXPECT_EQ(reached.size(), edges.size()) << "something floats";
}

}  // namespace
}  // namespace quillory
