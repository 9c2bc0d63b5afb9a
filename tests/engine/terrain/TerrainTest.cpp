/*
 * Puts a small block of diggable earth through walking, ray casts, queued edits, meshing and
 * storage, and checks the live terrain, its meshes and its file against one another. The fixture
 * registers a scene that fills `terrain`; the tests then dig with Swing, find the surface with Aim
 * and collect the chunk meshes with Surface. Persist writes to the file that File() names, and
 * after Kill the terrain comes back from that file.
 */
#include <fstream>
#include <random>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Database.h"
#include "engine/terrain/Mesher.h"
#include "engine/terrain/Terrain.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

/// Is driven as the player is: its level velocity is set in every step.
class Walker : public Component {
 public:
  Vec3 velocity;

 private:
  void OnStep() override {
    auto& body = object.Get<RigidBody>();
    // Carries over the body's own vertical speed, because setting it to zero in each step would
    // cancel gravity and the walker would not follow the dug ground down.
    body.SetVelocity(velocity + kUp * body.Velocity().y);
  }
};

class TerrainTest : public AppTest {
 protected:
  TerrainTest() {
    // Must be in `setup` before TheApp() is called. The builder sets `terrain` whenever it runs,
    // so tests can use the same field after Kill.
    setup.scenes = {{"Ground", [this](SceneObject& root) {
                       SceneObject& object = root.AddChild("Terrain", {10, 0, 0});
                       object.tag = "Ground";
                       object.SetLayer(Layer("Ground"));
                       // These bounds are relative to the object at x = 10, so the earth covers
                       // world x from -2 to 12, with its floor at y = -10.
                       terrain = object.Add<Terrain>(Ground{.earth = {{-12, -10, -4}, {2, 0, 4}}});
                     }}};
    TheApp();
  }

  static TerrainEdit Swing(Vec3 at) { return {.brush = {.position = at, .size = 1.3f}, .texture = 1, .opacity = 0.5f}; }
  static std::optional<Hit> Aim(Vec3 from, Vec3 way = kDown) {
    return Physics::CastRay({from, way}, 20, Layer("Ground"));
  }

  /// Slopes down along x from the origin, through several chunks.
  void DigTunnel() {
    // Takes 40 swings, from y = 0.5 down to -4.375. The step of 0.25 is well under the brush size
    // of 1.3, so neighbouring holes overlap into one passage.
    for (float x = 0; x < 10; x += 0.25f) terrain->Edit(Swing({x, 0.5f - x / 2, 0}));
  }

  Walker& AddWalker(Vec3 position) {
    SceneObject& object = Root().AddChild("Walker", position);
    object.Add<CapsuleCollider>(0.3f, 1.7f).friction = 0;
    object.Add<RigidBody>().SetFrozen(FrozenAxes::Rotation());
    return object.Add<Walker>();
  }

  void PlayAboveGround(const Walker& walker, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Frames();
      // Probes 0.6 below the centre of a capsule whose foot is 0.85 below it, which allows it to
      // sink by up to 0.25. A failed ASSERT leaves only this helper, not the test that called it.
      ASSERT_FALSE(terrain->IsSolid(walker.transform.Position() + kDown * 0.6f)) << "sank in at frame " << frame;
    }
  }

  /// Also checks that no chunk object lags behind the voxels.
  std::vector<TerrainMesh> Surface() const {
    std::vector<TerrainMesh> meshes;
    terrain->Voxels().Chunks().ForEach([&](Int3 chunk) {
      const SceneObject* piece = terrain->object.FindChild(fmt::format("Chunk {} {} {}", chunk.x, chunk.y, chunk.z));
      // A chunk without an object counts as an empty mesh, so the check below fails if its voxels
      // do have a surface.
      meshes.push_back(piece ? piece->Get<TerrainChunk>().Mesh() : TerrainMesh{});
      EXPECT_TRUE(meshes.back() == MeshChunk(terrain->Voxels(), chunk));
    });
    return meshes;
  }

  std::filesystem::path File() const { return setup.dataFolder / "Terrain.db"; }
  void RunSql(const std::string& sql) const { Database(File(), 1, "").Execute(sql); }

  Ref<Terrain> terrain;
};

TEST_F(TerrainTest, ACapsuleWalksDownAFreshTunnelAndBackUp) {
  Walker& walker = AddWalker({-1.5f, 0.9f, 0});
  Wait(0.5);
  DigTunnel();
  walker.velocity = kRight * 3.f;
  PlayAboveGround(walker, 360);
  EXPECT_GT(walker.transform.Position().x, 9);
  EXPECT_NEAR(walker.transform.Position().y, -4.5f, 0.7f);

  walker.velocity = kRight * -3.f;
  EXPECT_TRUE(WaitUntil([&] { return walker.transform.Position().y > 0.8f; }, 15));
}

TEST_F(TerrainTest, ACapsuleFollowsGroundThatIsDugFromUnderItDownToTheRock) {
  const Walker& walker = AddWalker({1.4f, 0.9f, -0.6f});  // Over the edge where four chunks meet.
  Wait(3);
  for (int swing = 0; swing < 24; ++swing) {
    terrain->EditBuffered(Swing(Aim(walker.transform.Position()).value().point));
    PlayAboveGround(walker, 40);
  }
  // The floor at -10 stops the digging, and the capsule's centre rests half its height of 1.7
  // above it.
  EXPECT_NEAR(walker.transform.Position().y, -10 + 0.85f, 0.1f);
}

TEST_F(TerrainTest, CastsHitTheDugSurfaceWithTheTerrainsTagAndNothingWithinTheEarth) {
  terrain->Edit(Swing(kZero));
  const Hit hit = Aim(kUp).value();
  // The brush size is a full width: 1.3 / 2 = 0.65 below the swing's centre.
  EXPECT_NEAR(hit.point.y, -0.65f, 0.06f);
  EXPECT_EQ(hit.object->tag, "Ground");
  EXPECT_FALSE(Aim({0, -3, 0}, kUp));
  EXPECT_FALSE(Aim({0, -3, 0}, kForward));
}

TEST_F(TerrainTest, BufferedEditsLandOneAFrameAndOnlyNearbyChunksAreMeshedAgain) {
  std::vector<uint32_t> revisions;
  terrain->onChunkMeshed.Subscribe(Owner(), [&](TerrainChunk& chunk) { revisions.push_back(chunk.Revision()); });
  terrain->EditBuffered(Swing({3.5f, 0, 1.5f}));
  terrain->EditBuffered(Swing({8, 0, 0}));
  EXPECT_TRUE(terrain->IsSolid({3.5f, -0.3f, 1.5f}));
  Frames();
  EXPECT_FALSE(terrain->IsSolid({3.5f, -0.3f, 1.5f}));
  EXPECT_TRUE(terrain->IsSolid({8, -0.3f, 0}));
  EXPECT_THAT(revisions, testing::ElementsAre(2));

  // The swing at x = 8 is still queued here, so Persist has to apply it before writing for the
  // hole to outlast Kill.
  terrain->Persist();
  Kill();
  EXPECT_FALSE(terrain->IsSolid({8, -0.3f, 0}));
}

TEST_F(TerrainTest, AfterAnyMixOfDigsAndFillsEveryChunkShowsItsVoxels) {
  std::mt19937 random(11);
  const auto between = [&](float low, float high) {
    return Lerp(low, high, static_cast<float>(random() % 1000) / 1000);
  };
  for (int edit = 1; edit <= 160; ++edit) {
    terrain->Edit(
        {.brush = {.position = {between(-1, 11), between(-4, 0.5f), between(-3, 3)}, .size = between(0.3f, 2)},
         .action = random() % 4 == 0 ? EditAction::Fill : EditAction::Dig,
         .texture = static_cast<int>(random() % 4),
         .opacity = between(0.1f, 1)});
    // Called for the checks inside it. No frame passes after Edit, so the chunk meshes must
    // already be up to date.
    if (edit % 40 == 0) Surface();
  }
}

TEST_F(TerrainTest, TheTunnelIsTheSameAfterPersistAndGoneAfterDelete) {
  const auto untouched = Surface();
  terrain->Edit(Swing({0, 0, 3}));
  ASSERT_TRUE(terrain->Persist());
  DigTunnel();
  ASSERT_TRUE(terrain->Persist());
  const auto tunnel = Surface();
  ASSERT_FALSE(tunnel == untouched);

  terrain->Edit(Swing({8, 0, 2}));
  terrain->Reload();
  EXPECT_TRUE(Surface() == tunnel);
  Kill();
  EXPECT_TRUE(Surface() == tunnel);

  ASSERT_TRUE(terrain->DeletePersisted());
  // Deleting leaves the live voxels alone but must mark them all as unsaved, or this call would
  // write nothing.
  ASSERT_TRUE(terrain->Persist());
  Kill();
  EXPECT_TRUE(Surface() == tunnel) << "without a reload, all of it is stored again";

  ASSERT_TRUE(terrain->DeletePersisted());
  terrain->Reload();
  EXPECT_TRUE(Surface() == untouched);
  EXPECT_NEAR(Aim({1, 1, 0}).value().point.y, 0, 0.01f);
  Kill();
  EXPECT_TRUE(terrain->Voxels().HeldChunks().empty());
}

TEST_F(TerrainTest, DamagedDataIsSetAsideWithOneLogLine) {
  // Three of these alter row 2, so the swing in the loop has to store at least two chunks. One bad
  // row is enough to have the whole file set aside, not just that chunk.
  const std::function<void()> damages[] = {
      [&] { std::filesystem::resize_file(File(), std::filesystem::file_size(File()) / 2); },
      [&] { std::ofstream(File()) << "not a database, but long enough to be taken for one"; },
      [&] { RunSql("UPDATE chunks SET voxels = zeroblob(8192) WHERE rowid = 2"); },
      [&] { RunSql("UPDATE chunks SET voxels = x'00' WHERE rowid = 2"); },
      [&] { RunSql("UPDATE chunks SET x = 99 WHERE rowid = 2"); },
      [&] { RunSql("PRAGMA user_version = 2"); },
  };
  int count = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++count);
    terrain->Edit(Swing({1.5f, 0, 0}));
    ASSERT_TRUE(terrain->Persist());
    damage();
    logLines.clear();
    Kill();
    EXPECT_TRUE(terrain->Voxels().HeldChunks().empty());
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("Terrain.db")));
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.unreadable-{}", File().string(), count)));
  }
}

TEST_F(TerrainTest, AFailedWriteLeavesTheOldDataAndIsMadeUpForLater) {
  terrain->Edit(Swing(kZero));
  ASSERT_TRUE(terrain->Persist());
  const uint64_t before = terrain->Voxels().Hash();
  // In SQLite, RAISE(FAIL) stops the statement but keeps the rows written before it. The old data
  // therefore stays whole only if the store rolls its transaction back, which the separate grid
  // below checks by reading the file.
  RunSql("CREATE TRIGGER full BEFORE INSERT ON chunks WHEN new.x = 2 BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  DigTunnel();
  const uint64_t after = terrain->Voxels().Hash();
  EXPECT_FALSE(terrain->Persist());
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("disk full")));
  VoxelGrid stored({.earth = terrain->Voxels().EarthBounds()});
  TerrainStore(File()).Load(stored);
  EXPECT_EQ(stored.Hash(), before);

  RunSql("DROP TRIGGER full");
  // No edit happens in between, so the chunks must still have counted as unsaved after the failed
  // attempt.
  EXPECT_TRUE(terrain->Persist());
  Kill();
  EXPECT_EQ(terrain->Voxels().Hash(), after);
}

TEST_F(TerrainTest, AFileDamagedDuringPlayIsWrittenAgainWhole) {
  DigTunnel();
  ASSERT_TRUE(terrain->Persist());
  std::ofstream(File()) << "not a database, but long enough to be taken for one";
  // Changes only a few chunks. The tunnel was saved before the damage, so writing just what
  // changed since then would lose it.
  terrain->Edit(Swing({0, 0, 3}));
  const uint64_t dug = terrain->Voxels().Hash();
  ASSERT_TRUE(terrain->Persist());
  Kill();
  EXPECT_EQ(terrain->Voxels().Hash(), dug);
}

}  // namespace
}  // namespace quillory
