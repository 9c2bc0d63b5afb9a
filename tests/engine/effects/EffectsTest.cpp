/*
 * Plays particles, screen particles, ground lines and shattering walls, and judges them by the
 * geometry they produce. Built turns an effect into a mesh for a given eye rotation, and Corner,
 * Facing and Volume read triangles from such a mesh through its indices. Time passes through Wait
 * and Frames, so counts and positions belong to known moments of an effect's life.
 */
#include "art/kit/Solids.h"
#include "engine/effects/Fracture.h"
#include "engine/effects/GroundLine.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/ScreenParticles.h"
#include "engine/effects/Shatter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using EffectsTest = AppTest;

Mesh Built(const DynamicMesh& effect, Quat eye = {}) {
  Mesh mesh;
  effect.Build(mesh, kZero, eye);
  return mesh;
}

Vec3 Corner(const Mesh& mesh, size_t index) { return mesh.vertices[mesh.indices[index]].position; }

// The cross product of two edges gives the normal, so the order of the three corners decides which
// side is the front.
Vec3 Facing(const Mesh& mesh, size_t first) {
  return Normalized(
      Cross(Corner(mesh, first + 1) - Corner(mesh, first), Corner(mesh, first + 2) - Corner(mesh, first)));
}

// Sums the signed tetrahedra between the origin and each triangle. The sum is independent of the
// origin only for a closed mesh, and is positive when the triangles face outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += Dot(Corner(mesh, i), Cross(Corner(mesh, i + 1), Corner(mesh, i + 2))) / 6;
  }
  return volume;
}

TEST_F(EffectsTest, AnEmitterStartsAfreshWhereItIsShownAndLeavesTheGamesRandomNumbersAlone) {
  ParticleStyle style;
  style.burst = 5;
  style.rate = 10;
  style.rateSeconds = 0.5f;
  auto& emitter = Root().AddChild("Dust").Add<ParticleEmitter>(style);
  // A copy, which does not advance with the game's stream; the last line compares the next value
  // of both.
  RandomStream untouched = Random();
  Wait(0.9);
  // The burst gives 5, and 10 per second over half a second gives 5 more.
  EXPECT_EQ(emitter.Count(), 10);

  emitter.object.SetActive(false);
  emitter.object.SetActive(true);
  // Moved after being shown again, yet the new burst has to appear here, and the ten old particles
  // have to be gone.
  emitter.transform.SetPosition({50, 0, 0});
  Frames();
  EXPECT_EQ(emitter.Count(), 5);
  const Mesh squares = Built(emitter, LookRotation(kRight));
  EXPECT_THAT(squares.Measure().Center(), IsNear(Vec3(50, 0, 0), 0.01f));
  // The eye looks right, so squares turned towards it face left.
  EXPECT_THAT(Facing(squares, 0), IsNear(-kRight, 0.01f));
  Wait(2);
  EXPECT_EQ(emitter.Count(), 0);
  EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(EffectsTest, ParticlesFlyWithinTheirConeAndSettleOnTheFloorUnlessBornBelowIt) {
  ParticleStyle style;
  style.burst = 50;
  style.life = 9;
  style.gravity = 10;
  // The pitch turns the emitter's up towards world forward, which is why its particles settle at
  // positive z.
  auto& above = Root().AddChild("Above", kUp, Euler(90, 0, 0)).Add<ParticleEmitter>(style);
  auto& below = Root().AddChild("Below", kDown).Add<ParticleEmitter>(style);
  above.floor = below.floor = 0;
  Wait(3);
  const Bounds settled = Built(above).Measure();
  EXPECT_NEAR(settled.Center().y, 0.035f, 0.01f);
  EXPECT_GT(settled.min.z, 0.3f);
  // Gravity alone carries a particle 10 * 3 * 3 / 2 = 45 m down in this time, so the floor above
  // it has not caught it.
  EXPECT_LT(Built(below).Measure().max.y, -10);
}

TEST_F(EffectsTest, ScreenParticlesEndOnTheirTargetEvenInAPause) {
  SceneObject& canvas = Root().AddChild("Canvas").Add<Canvas>().object;
  auto& coins = canvas.AddChild("Coins").Add<ScreenParticles>();
  coins.rect.Sized({0, 0});
  coins.target = UiRect::Of(canvas.AddChild("Purse")).At(Anchor::kCenter, {300, 200}, {80, 80});
  coins.emitSeconds = 0;
  // Life runs out between the sixtieth frame and the next, so the coins are seen at their target
  // and then gone.
  coins.lifeSeconds = 1.001f;
  const auto painted = [&coins] {
    std::vector<UiQuad> quads;
    coins.Paint({}, 1, quads);
    return quads;
  };
  Time::SetScale(0);
  // The second round needs more coins than the first, so nothing sized for the first may be reused
  // as it is.
  for (const int count : {3, 7}) {
    coins.object.SetActive(false);
    coins.count = count;
    coins.object.SetActive(true);
    Frames(60);
    EXPECT_EQ(painted().size(), count);
    for (const UiQuad& quad : painted()) {
      // The midpoint of two opposite corners is the quad's centre.
      EXPECT_THAT((quad.corners[0] + quad.corners[2]) / 2.f, IsNear(Vec2(300, 200), 5.f));
    }
    Frames();
    EXPECT_TRUE(painted().empty());
  }
}

TEST_F(EffectsTest, ALineFacesUpKeepsItsWidthRoundABendAndShrugsOffRepeatedPoints) {
  auto& line = Root().AddChild("Line").Add<GroundLine>();
  line.width = 1;
  line.lift = 0;
  line.points = {kZero, kZero};
  EXPECT_TRUE(Built(line).indices.empty());

  line.points = {kZero, {0, 0, 4}, {0, 0, 4}, {3, 0, 4}};
  const Mesh ribbon = Built(line);
  // The repeated point adds no segment: two segments of two triangles make 12 indices.
  ASSERT_EQ(ribbon.indices.size(), 12);
  for (size_t i = 0; i < ribbon.indices.size(); i += 3) EXPECT_THAT(Facing(ribbon, i), IsNear(kUp, 1e-4f));
  // Half the width sticks out at the outer side of the bend: x runs from -0.5 to 3 and z from 0 to
  // 4.5.
  EXPECT_THAT(ribbon.Measure().Size(), IsNear(Vec3(3.5f, 0, 4.5f), 1e-4f));
}

TEST(FractureTest, ThePiecesOfAWallAreClosedAndAddUpToIt) {
  const Mesh wall = Box({4, 3, 0.25f}, 0).At(1, 2, 3).Parts().front().mesh;
  RandomStream random;
  float volume = 0;
  for (const Mesh& piece : Fracture(wall, 1, 1000, random)) {
    EXPECT_GT(Volume(piece), 0);
    EXPECT_LE(piece.Measure().Size().x, 1);
    volume += Volume(piece);
  }
  // The wall holds 4 * 3 * 0.25 = 3. It stands away from the origin, so an open piece would upset
  // the sum.
  EXPECT_NEAR(volume, 3, 0.01f);
  // Pieces this small would run far past the limit of 20, so the limit decides.
  EXPECT_EQ(Fracture(wall, 0.01f, 20, random).size(), 20);
}

TEST_F(EffectsTest, ShardsOutliveTheirWallLandAndClearThemselvesAway) {
  auto& wall = Root().AddChild("Wall", {0, 11.5f, 0}).Add<MeshRenderer>(Box({4, 3, 0.25f}).ToModel());
  Shatter(wall);
  EXPECT_FALSE(wall.IsEnabled());
  wall.object.Destroy();
  Wait(1.7);
  ASSERT_EQ(DynamicMesh::Running().size(), 1);
  // Free fall at earthly gravity would cover some 14 m in 1.7 s, so a centre still near 10.2 means
  // the shards have landed, though this test adds no floor.
  EXPECT_NEAR(Built(*DynamicMesh::Running().front()).Measure().Center().y, 10.2f, 0.4f);
  Wait(1.5);
  EXPECT_EQ(Root().FindChild("Shards"), nullptr);
}

}  // namespace
}  // namespace quillory
