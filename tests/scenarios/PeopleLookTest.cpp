#include "art/kit/Solids.h"
#include "art/people/Baton.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// The cast in a row along x, facing the camera, which looks along z.
class PeopleLookTest : public PlayTest {
 protected:
  static constexpr float kSpacing = 0.95f;

  PeopleLookTest() {
    Build([&](SceneObject& stage) {
      stage.Add<Environment>();
      stage.Add<MeshRenderer>((Box({60, 0.2f, 30}).At(0, -0.1f, 0).Painted(Palette::kConcrete) + Box({60, 12, 0.2f}).At(0, 6, 4).Painted(Palette::kTeal)).ToModel());
      camera = stage.AddChild("Camera").Add<Camera>();
      for (const Look& look : Cast::Everybody()) {
        people.push_back(BuildPerson(stage.AddChild("Person", PlaceOf(people.size()), Euler(0, 180, 0)), look));
        if (look.hat == Hat::GuardCap) people.back().Hold(Side::Right, "Baton", BatonModel());
      }
    });
    Wait(0.3);
  }

  static Vec3 PlaceOf(size_t index) { return kRight * kSpacing * (static_cast<float>(index) - 4.5f); }
  static Transform& Feet(const Person& person) { return person.body->Parent()->transform; }

  void Face(float yaw) {
    for (const Person& person : people) Feet(person).SetRotation(Euler(0, yaw, 0));
  }

  Bitmap Shoot(const std::string& name, Vec3 target, Vec3 offset, float fieldOfView) {
    camera->fieldOfView = fieldOfView;
    camera->transform.SetPosition(target + offset);
    camera->transform.LookAt(target);
    return Screenshot("people-" + name);
  }

  Bitmap ShootRow(const std::string& name) {
    SetScreenSize({2000, 600});
    return Shoot(name, kUp, {0, 1.5f, -12}, 14);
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
  for (size_t i = 0; i < people.size(); ++i) Shoot("face-" + std::to_string(i), people[i][Bone::Head].Position() + kUp * 0.07f, {0, 0, -1.1f}, 44);
}

TEST_F(PeopleLookTest, TheCastWalksAndRuns) {
  Face(110);
  for (const auto& [name, speed] : {std::pair{"walking", 1.3f}, {"running", 3.5f}}) {
    // Each sets off at another time, so that the row shows a whole stride.
    for (size_t frame = 0; frame < 80; ++frame) {
      for (size_t i = 0; i < people.size(); ++i) {
        const auto framesLeft = static_cast<float>(79 - std::max(frame, 4 * i));
        Feet(people[i]).SetPosition(PlaceOf(i) - Feet(people[i]).Forward() * speed * framesLeft * static_cast<float>(kFrame));
      }
      Frames();
    }
    ShootRow(name);
    Wait(1);
  }
}

TEST_F(PeopleLookTest, TheCastSitsOnABench) {
  const Shape seat = Box({0.5f, kSeatHeight, 0.36f}).At(0, kSeatHeight / 2, 0).Painted(Palette::kOak);
  for (const Person& person : people) {
    Feet(person).object.Add<MeshRenderer>(seat.ToModel());
    person.animator->SetBool("Sitting", true);
  }
  Face(140);
  Wait(1);
  ShootRow("sitting");
}

}  // namespace
}  // namespace quillory
