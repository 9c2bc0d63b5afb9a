/*
 * Builds people from their looks and checks their meshes, then their movement in a running scene.
 * Stand() comes first in the tests that move or pose somebody, since it fills both the walker,
 * which the tests push about, and the person, whose bones and animator they read. The animator is
 * never told a speed here: Step() only moves the transform, and the gait has to follow from that.
 */
#include <set>

#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class PersonTest : public AppTest {
 protected:
  void Stand(const Look& look) {
    walker = Build([&](SceneObject& object) { person = BuildPerson(object, look); }).transform;
  }

  // Moves by one frame's worth of the speed before the frame runs, so that the frame already sees
  // the new place.
  void Step(float speed) {
    walker->Translate(kForward * speed * static_cast<float>(kFrame));
    Frames();
  }

  /// The heel and the toe of the right foot.
  std::array<Vec3, 2> Sole() const {
    // The points lie an ankle's height below the foot bone and turn with it, so a tilted foot
    // gives the heel and the toe different heights.
    const auto at = [&](float z) { return person[Bone::RightFoot].PointToWorld({0, -Frame::kAnkleHeight, z}); };
    return {at(Frame::kHeel), at(Frame::kToe)};
  }

  Ref<Transform> walker;
  Person person;
};

TEST_F(PersonTest, EverybodyIsOneMeshWithinTheTriangleBudget) {
  for (const Look& look : Cast::Everybody()) {
    const Model model = PersonModel(look);
    ASSERT_EQ(model.parts.size(), 1);
    const Mesh& mesh = *model.parts.front().mesh;
    EXPECT_LT(mesh.indices.size() / 3, 4000);
    EXPECT_NEAR(model.bounds.min.y, 0, 0.005f);
    EXPECT_GE(model.bounds.max.y, kModelHeight);
    EXPECT_TRUE(std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
      return std::abs(Length(vertex.normal) - 1) < 0.01f && std::ranges::max(vertex.bones) < kBoneCount;
    }));
  }
}

TEST_F(PersonTest, EverybodyHasACoarseMeshOnTheSameBonesWithinTheFullOnesBoundsAndAFarSmallerBudget) {
  const auto bonesOf = [](const Mesh& mesh) {
    std::set<int> bones;
    for (const Vertex& vertex : mesh.vertices) {
      bones.insert(vertex.bones[0]);
      // The second slot counts only with a weight, as without one its index moves nothing.
      if (vertex.secondBoneWeight > 0) bones.insert(vertex.bones[1]);
    }
    return bones;
  };
  for (const Look& look : Cast::Everybody()) {
    Stand(look);
    const Model& full = person.renderer->GetModel();
    const Model& coarse = person.renderer->coarse.model;
    ASSERT_EQ(coarse.parts.size(), 1);
    // Multiplying comes first because 42 / 100 alone is 0 in whole numbers; 10000 indices allow
    // fewer than 4200.
    EXPECT_LT(coarse.parts[0].mesh->indices.size(), full.parts[0].mesh->indices.size() * 42 / 100);
    EXPECT_EQ(bonesOf(*coarse.parts[0].mesh), bonesOf(*full.parts[0].mesh));
    // The bones' bounds are measured on the full one, and the outline is kept.
    EXPECT_TRUE(glm::all(glm::greaterThan(coarse.bounds.min, full.bounds.min - 0.002f)));
    EXPECT_TRUE(glm::all(glm::lessThan(coarse.bounds.max, full.bounds.max + 0.002f)));
    // The checks above stop the coarse mesh from sticking out by 0.002 or more; these stop it from
    // shrinking much inside the full one.
    EXPECT_THAT(coarse.bounds.min, IsNear(full.bounds.min, 0.02f));
    EXPECT_THAT(coarse.bounds.max, IsNear(full.bounds.max, 0.02f));
  }
}

TEST_F(PersonTest, AFootOnTheGroundStaysWhereItIsAtAnySpeedAndHeight) {
  const struct {
    float height;
    float speed;
    const char* state;
  } cases[] = {{1.8f, 0.6f, "Walk"}, {1.6f, 1.2f, "Walk"}, {2, 2, "Walk"}, {1.8f, 2.5f, "Run"}, {1.65f, 4.5f, "Run"}};
  for (const auto& [height, speed, state] : cases) {
    SCOPED_TRACE(speed);
    Stand({.physique = {.height = height}});
    // The first 60 frames let the gait settle and are not measured.
    for (int frame = 0; frame < 60; ++frame) Step(speed);
    EXPECT_EQ(person.animator->StateName(), state);

    float slid = 0;
    int contacts = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const auto before = Sole();
      Step(speed);
      const auto after = Sole();
      // One point is picked after the step and compared with itself before it. Taking the lowest
      // anew each time would count the roll from heel to toe as a slide.
      const size_t lowest = after[0].y < after[1].y ? 0 : 1;
      EXPECT_GT(after[lowest].y, -0.01f);
      // Only frames that both begin and end with the point on the ground count as contact.
      if (std::max(before[lowest].y, after[lowest].y) > 0.004f) continue;
      slid += Length(Flat(after[lowest] - before[lowest]));
      ++contacts;
    }
    // Keeps the division below from dividing by zero, and the test from passing on a foot that
    // hardly ever lands.
    ASSERT_GT(contacts, 40);
    // The slide is measured against the distance walked during contact, so one limit of 5% suits
    // every speed.
    EXPECT_LT(slid / (static_cast<float>(contacts * kFrame) * speed), 0.05f);
  }
}

TEST_F(PersonTest, HeIdlesOnceHeStopsAndATeleportIsNoStep) {
  Stand({});
  for (int frame = 0; frame < 30; ++frame) Step(3);
  Wait(0.5);
  EXPECT_EQ(person.animator->StateName(), "Idle");
  // Five units within one frame would be an enormous speed if it were taken for walking.
  walker->Translate({5, 0, 0});
  Frames(3);
  EXPECT_EQ(person.animator->StateName(), "Idle");
}

TEST_F(PersonTest, ShortAndTallSitOnTheSameSeatWithTheirFeetOnTheFloor) {
  for (const Look& look : {Cast::BackpackSeller(), Cast::MaxEnergySeller()}) {
    Stand(look);
    person.animator->SetBool("Sitting", true);
    Wait(1);
    // The height expected of the hips is the same for both, whatever their build.
    EXPECT_NEAR(person[Bone::Hips].Position().y, kSeatHeight + 0.095f, 0.02f);
    for (const Vec3& point : Sole()) EXPECT_NEAR(point.y, 0, 0.005f);
  }
}

TEST_F(PersonTest, HeReachesForAPointAndLooksAtIt) {
  static constexpr Vec3 kPoint{0.4f, 1.3f, 0.35f};
  // A local class cannot read the function's ordinary variables, which is why kPoint is static.
  struct Reacher : Component, IkListener {
    void OnInverseKinematics(IkGoals& goals) override {
      goals = {.rightHand = {.position = kPoint, .positionWeight = 1}, .lookAtPosition = kPoint, .lookAtWeight = 1};
    }
  };
  Stand(Cast::BlockGuard());
  person.body->Add<Reacher>();
  Frames(2);
  EXPECT_THAT(person[Bone::RightHand].Position(), IsNear(kPoint, 0.01f));
  EXPECT_LT(AngleBetween(person[Bone::Head].Forward(), kPoint - person[Bone::Head].Position()), 2);
}

}  // namespace
}  // namespace quillory
