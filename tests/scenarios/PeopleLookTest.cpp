/*
 * Photographs the cast standing, walking, sitting and at close range, and measures what can be put
 * in numbers: where hands and gaze end up, and how many triangles the coarse figures save. The
 * first fixture sets everybody in a row on a bare stage, and its tests turn or move the figures by
 * their parent objects and then take the picture. The second starts in the gameplay scene, where
 * the tests bring in their own people. Figures walk because their position is moved frame by
 * frame, with no animator state set by hand.
 */
#include <fmt/format.h>

#include "art/kit/Solids.h"
#include "art/people/Baton.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "core/movers/HandsIKs.h"
#include "core/movers/LookAtIk.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Renderer.h"
#include "scenes/GameScenes.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// The cast in a row along x, facing the camera, which looks along z.
class PeopleLookTest : public PlayTest {
 protected:
  static constexpr float kSpacing = 0.95f;

  PeopleLookTest() {
    Build([&](SceneObject& stage) {
      stage.Add<Environment>().day.sun = {0.4f, 0.36f, 0.3f};
      // Box takes full sizes, so the 0.2 thick floor centred at -0.1 has its top at 0, where the
      // people stand. The wall at z = 4 is behind them as the camera sees it.
      stage.Add<MeshRenderer>((Box({60, 0.2f, 30}).At(0, -0.1f, 0).Painted(Palette::kConcrete) +
                               Box({60, 12, 0.2f}).At(0, 6, 4).Painted(Palette::kTeal))
                                  .ToModel());
      camera = stage.AddChild("Camera").Add<Camera>();
      for (const Look& look : Cast::Everybody()) {
        // The number of people so far is the index of the next place in the row.
        people.push_back(BuildPerson(stage.AddChild("Person", PlaceOf(people.size()), Euler(0, 180, 0)), look));
        if (look.hat == Hat::GuardCap) people.back().Hold(Side::Right, "Baton", BatonModel());
      }
    });
    Wait(0.3);
  }

  // Subtracting 4.5 centres a row of ten on x = 0: index 0 stands at -4.275 and index 9 at 4.275.
  static Vec3 PlaceOf(size_t index) { return kRight * kSpacing * (static_cast<float>(index) - 4.5f); }
  // Not a foot bone but the object the person was built on; moving or turning it takes the whole
  // figure along.
  static Transform& Feet(const Person& person) { return person.body->Parent()->transform; }

  // The camera looks along +z, so 180 faces it, 0 shows the backs and 90 a side.
  void Face(float yaw) {
    for (const Person& person : people) Feet(person).SetRotation(Euler(0, yaw, 0));
  }

  // The offset runs from the target to the camera.
  void Shoot(const std::string& name, Vec3 target, Vec3 offset, float fieldOfView) {
    camera->fieldOfView = fieldOfView;
    camera->transform.SetPosition(target + offset);
    camera->transform.LookAt(target);
    Screenshot("people-" + name);
  }

  void ShootRow(const std::string& name) {
    SetScreenSize({2000, 600});
    // Far off with a narrow field, so that perspective hardly changes the figures at the ends of
    // the row.
    Shoot(name, kUp, {0, 1.5f, -12}, 14);
  }

  Ref<Camera> camera;
  std::vector<Person> people;
};

TEST_F(PeopleLookTest, TheCastStandsInARow) {
  ShootRow("front");
  Face(90);
  ShootRow("side");
  Face(0);
  ShootRow("back");
}

TEST_F(PeopleLookTest, FacesHoldUpFromAMetreAway) {
  SetScreenSize({480, 600});
  Face(165);
  for (size_t i = 0; i < people.size(); ++i)
    Shoot("face-" + std::to_string(i), people[i][Bone::Head].Position() + kUp * 0.07f, {0, 0, -1.1f}, 44);
}

TEST_F(PeopleLookTest, TheCastWalksAndRuns) {
  Face(110);
  for (const auto& [name, speed] : {std::pair{"walking", 1.3f}, {"running", 3.5f}}) {
    // Each sets off at another time, so that the row shows a whole stride.
    for (size_t frame = 0; frame < 80; ++frame) {
      for (size_t i = 0; i < people.size(); ++i) {
        // Person i holds his start until frame 4 * i, then walks, and all reach their places on
        // frame 79. The tenth starts 43 frames away and sets off at frame 36, the first 79 frames
        // away at once.
        const auto framesLeft = static_cast<float>(79 - std::max(frame, 4 * i));
        Feet(people[i]).SetPosition(PlaceOf(i) -
                                    Feet(people[i]).Forward() * speed * framesLeft * static_cast<float>(kFrame));
      }
      // A frame has to pass at each position, or there would be no motion for the animation to
      // follow.
      Frames();
    }
    ShootRow(name);
    // Lets everybody come to rest before the next speed.
    Wait(1);
  }
}

TEST_F(PeopleLookTest, TheCastSitsOnABench) {
  const Shape seat = Box({0.5f, kSeatHeight, 0.36f}).At(0, kSeatHeight / 2, 0).Painted(Palette::kOak);
  for (const Person& person : people) {
    // Hung on the same object as the person, the seat turns with him.
    Feet(person).object.Add<MeshRenderer>(seat.ToModel());
    person.animator->SetBool("Sitting", true);
  }
  Face(140);
  Wait(1);
  ShootRow("sitting");
}

TEST_F(PeopleLookTest, AnInmateTakesHoldOfTheBarsAndLooksAtAVisitor) {
  const Person& inmate = people[2];
  SceneObject& feet = Feet(inmate).object;
  // Stands a bar before the inmate and returns the target for his wrist. The turn of -90 degrees
  // sets the bar's long z side upright.
  const auto addBar = [&](Side side) -> Transform& {
    SceneObject& bar = feet.AddChild("Bar", {Sign(side) * 0.2f, 1.25f, 0.45f}, Euler(-90, 0, 0));
    bar.Add<MeshRenderer>(Box({0.03f, 0.03f, 2.4f}).Painted(Palette::kOak).ToModel());
    inmate.Grip(side, 1);
    // The hand is steered by its wrist, but the fist has to close on the bar. The target is
    // therefore set back by the distance from wrist to fist, scaled with the body.
    const Vec3 wristToFist = inmate.Socket(side).transform.LocalPosition() * inmate.body->transform.Scale();
    return bar.AddChild("Wrist", -wristToFist).transform;
  };
  auto& hands = inmate.body->Add<HandsIKs>();
  hands.leftHandIK = addBar(Side::Left);
  hands.rightHandIK = addBar(Side::Right);
  hands.ActivateIK();
  auto& gaze = inmate.body->Add<LookAtIk>();
  gaze.HEAD_IK = feet.AddChild("Visitor", {1.2f, 1.5f, 1.6f}).transform;
  gaze.IncreaseLookAtWeight();
  Wait(4.2);

  const Transform& head = inmate[Bone::Head];
  // Taken once the pose has settled, as the head moves with it.
  const Vec3 toVisitor = gaze.HEAD_IK->Position() - head.Position();
  EXPECT_THAT(inmate[Bone::LeftHand].Position(), IsNear(hands.leftHandIK->Position(), 0.01f));
  EXPECT_THAT(inmate[Bone::RightHand].Position(), IsNear(hands.rightHandIK->Position(), 0.01f));
  EXPECT_LT(AngleBetween(head.Forward(), toVisitor), 3);
  // The direction to the visitor serves as the camera's offset, so the inmate looks into the
  // picture.
  Shoot("at-the-bars", head.Position() + kDown * 0.2f, toVisitor, 40);

  gaze.DecreaseLookAtWeight();
  Wait(2.1);
  // With the gaze released the head must turn away again, which proves that the pose alone did not
  // point it at the visitor.
  EXPECT_GT(AngleBetween(head.Forward(), toVisitor), 15);
}

TEST_F(PeopleLookTest, EachCoarseFigureStandsBesideItsFullOneAndKeepsItsOutlineColoursAndFace) {
  // Places are doubled to 1.9 apart. Each pair stands 0.84 apart, leaving 1.06 to the next pair,
  // so it is clear who belongs together.
  constexpr float kApart = 0.42f;
  // Also the middle of each half of the doubled row: its first five places centre on -4.75, its
  // last five on 4.75.
  constexpr float kHalfRow = 5 * kSpacing;
  std::vector<Person> twins;
  for (size_t i = 0; i < people.size(); ++i) {
    const Vec3 place = PlaceOf(i) * 2.f;
    Feet(people[i]).SetPosition(place - kRight * kApart);
    twins.push_back(BuildPerson(Root().AddChild("Twin", place + kRight * kApart), Cast::Everybody()[i]));
    // Zero distances bring in the coarse model however near the camera is.
    twins.back().renderer->coarse.distances = {0, 0, 0};
  }
  const auto face = [&](float yaw) {
    Face(yaw);
    for (const Person& twin : twins) Feet(twin).SetRotation(Euler(0, yaw, 0));
    Wait(0.3);
  };
  SetScreenSize({2000, 600});
  for (const float yaw : {180.f, 90.f}) {
    face(yaw);
    for (const int half : {0, 1}) {
      const Vec3 middle = kUp + kRight * (kHalfRow * static_cast<float>(2 * half - 1));
      Shoot(fmt::format("coarse-beside-full-{}-{}", yaw == 180 ? "front" : "side", half + 1), middle, {0, 1.5f, -12},
            14);
    }
  }
  face(165);
  SetScreenSize({900, 500});
  for (const size_t i : {0, 2, 7, 9}) {
    const Vec3 heads = (people[i][Bone::Head].Position() + twins[i][Bone::Head].Position()) / 2.f;
    Shoot(fmt::format("coarse-beside-full-face-{}", i), heads + kUp * 0.05f, {0, 0, -1.6f}, 36);
  }
}

/// In the gameplay scene.
class PeopleInTheBlockTest : public PlayTest {
 public:
  PeopleInTheBlockTest() {
    setup.scenes = GameScenes();
    // The first scene is an index into the list, so the list has to be set before it.
    setup.firstScene = std::ranges::find(setup.scenes, "GamePlay", &SceneDefinition::name) - setup.scenes.begin();
  }
};

TEST_F(PeopleInTheBlockTest, AGuardMarchesThreeInmatesDownTheCorridor) {
  const struct {
    Look look;
    Vec3 arrival;
    float speed;
  } walkers[] = {{Cast::BlockGuard(), {0.3f, 0, -1.15f}, 1.3f},
                 {Cast::ToolSeller(), {0.7f, 0, -2.25f}, 1.45f},
                 {Cast::MaxEnergySeller(), {-0.3f, 0, -2.6f}, 1.35f},
                 {Cast::AgilitySeller(), {0.1f, 0, -3.5f}, 1.25f}};
  constexpr int kFrames = 62;
  std::vector<Person> people;
  for (const auto& walker : walkers) {
    Build([&](SceneObject& object) {
      people.push_back(BuildPerson(object, walker.look));
    }).transform.SetRotation(Euler(0, 90, 0));
  }
  people.front().Hold(Side::Right, "Baton", BatonModel());
  // Counts down to 0, so each walker ends exactly on his arrival point. The faster ones start
  // further back, and all arrive together.
  for (int left = kFrames; left >= 0; --left) {
    for (size_t i = 0; i < people.size(); ++i) {
      people[i].body->Parent()->transform.SetPosition(walkers[i].arrival -
                                                      kRight * walkers[i].speed * static_cast<float>(left * kFrame));
    }
    Frames();
  }
  Camera& camera = *Camera::Live();
  camera.fieldOfView = 46;
  camera.transform.SetPose({3.4f, 1.45f, -3.4f}, Euler(8, -69, 0));
  Screenshot("people-in-the-corridor");
  for (const Person& person : people) {
    EXPECT_EQ(person.animator->StateName(), "Walk");
    EXPECT_TRUE(person.renderer->IsVisible());
  }
}

TEST_F(PeopleInTheBlockTest, AtTheLowestTierFiguresDownTheCorridorAreDrawnCoarse) {
  std::vector<Person> people;
  for (const auto& [look, place] :
       {std::pair{Cast::BlockGuard(), Vec3(-4, 0, -3.1f)}, {Cast::ToolSeller(), {5, 0, -2.6f}}}) {
    Build([&](SceneObject& object) {
      people.push_back(BuildPerson(object, look));
    }).transform.SetPose(place, Euler(0, 90, 0));
  }
  Frames(10);
  Camera& camera = *Camera::Live();
  camera.transform.SetPose({11, 1.6f, -2.8f}, Euler(4, -90, 0));
  graphicsQuality = GraphicsQuality::Medium;
  Screenshot("people-down-the-corridor-medium");
  graphicsQuality = GraphicsQuality::Low;
  // Without this the redrawn shadow map could add to the triangles counted for the next picture.
  TheRenderer().Capture();  // Draws the sun's whole shadow map anew, at this tier's size.
  Screenshot("people-down-the-corridor-low");
  const int coarse = TheRenderer().Stats().triangles;

  int saved = 0;
  for (const Person& person : people) {
    ASSERT_TRUE(person.renderer->IsVisible());
    // Three indices make a triangle: a full mesh of 3000 indices and a coarse one of 900 differ by
    // 700.
    saved += static_cast<int>(person.renderer->GetModel().parts[0].mesh->indices.size() -
                              person.renderer->coarse.model.parts[0].mesh->indices.size()) /
             3;
    // Now the same figure is drawn in full at any distance.
    person.renderer->coarse.distances.fill(CoarseModel::kNever);
  }
  TheRenderer().Capture();
  // Exact only because nothing else changes between the two counts. A figure that had already been
  // drawn in full would leave the sum short.
  EXPECT_EQ(TheRenderer().Stats().triangles, coarse + saved);
}

}  // namespace
}  // namespace quillory
