/*
 * Poses people of different builds in front of a camera and measures their bones while a clip
 * plays. The constructor builds the stage and the row, Play gives each person a graph with a
 * single clip, and a test samples the bones after a wait. Positions are mostly compared in a
 * person's own space, so that one expected value fits the whole row. Shoot takes a picture at the
 * end for the eye to judge.
 */
#include "art/furniture/Belongings.h"
#include "art/inmates/InmateClips.h"
#include "art/kit/Solids.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// The five sellers in a row along x, facing the camera, which looks along z.
class InmateLookTest : public PlayTest {
 protected:
  InmateLookTest() {
    Build([&](SceneObject& stage) {
      stage.Add<Environment>().day.sun = {0.4f, 0.36f, 0.3f};
      stage.Add<MeshRenderer>((Box({60, 0.2f, 30}).At(0, -0.1f, 0).Painted(Palette::kConcrete) +
                               Box({60, 12, 0.2f}).At(0, 6, 6).Painted(Palette::kTeal))
                                  .ToModel());
      camera = stage.AddChild("Camera").Add<Camera>();
      for (const Look& look : {Cast::ToolSeller(), Cast::EnergySeller(), Cast::MaxEnergySeller(),
                               Cast::BackpackSeller(), Cast::AgilitySeller()}) {
        // The count of people so far gives the place, so this must come before the push_back. The
        // five stand at x = -3.2, -1.6, 0, 1.6 and 3.2. The cast comes before the subtraction,
        // because an unsigned 0 - 2 would wrap round to a huge number.
        const Vec3 place = kRight * 1.6f * (static_cast<float>(people.size()) - 2);
        people.push_back(BuildPerson(stage.AddChild("Person", place, Euler(0, 180, 0)), look));
        physiques.push_back(look.physique);
      }
    });
    SetScreenSize({1600, 600});
  }

  /// Each plays the clip that `clipOf` makes for him.
  void Play(const std::function<AnimationClip(const Physique&)>& clipOf) {
    // The two lists run in parallel: physiques[i] is the build of people[i], and clips made from
    // the wrong one would miss their marks.
    for (size_t i = 0; i < people.size(); ++i) {
      AnimatorGraph graph;
      graph.AddState("Clip", clipOf(physiques[i]));
      for (const char* parameter : {"Gait", "WalkRate", "RunRate"}) graph.AddParameter(parameter);
      people[i].animator->SetGraph(graph);
    }
  }
  // The body's parent is the object that was placed in the row and turned round. Going through it
  // removes both the place and the turn.
  static Vec3 InOwnSpace(const Person& person, Vec3 point) {
    return person.body->Parent()->transform.PointToLocal(point);
  }
  void Shoot(const std::string& name, Vec3 offset, float fieldOfView) {
    camera->fieldOfView = fieldOfView;
    // The offset counts from a point 0.9 above the middle of the row, which the camera then looks
    // at. An offset of (0, 0.6, -9) puts it at (0, 1.5, -9).
    camera->transform.SetPosition(kUp * 0.9f + offset);
    camera->transform.LookAt(kUp * 0.9f);
    Screenshot("inmates-" + name);
  }

  Ref<Camera> camera;
  std::vector<Person> people;
  std::vector<Physique> physiques;
};

TEST_F(InmateLookTest, TheOfferBringsTheFistsTogetherBeforeTheChestWhateverTheShoulders) {
  Play(OfferClip);
  Wait(1);
  for (size_t i = 0; i < people.size(); ++i) {
    // Dividing by the person's scale lets tall and short people be held to the same distances.
    const float scale = physiques[i].Scale();
    const Vec3 right = InOwnSpace(people[i], people[i].Socket(Side::Right).transform.Position()) / scale;
    const Vec3 left = InOwnSpace(people[i], people[i].Socket(Side::Left).transform.Position()) / scale;
    EXPECT_NEAR(right.x - left.x, 0.28f, 0.03f) << i;
    EXPECT_GT(right.z, 0.4f) << i;
    // The fists lie as OfferFistsOf tells, which is what the wares are turned by.
    const Quat fist =
        Inverse(people[i].body->Parent()->transform.Rotation()) * people[i].Socket(Side::Right).transform.Rotation();
    // Compares where the forward axes point, so a roll of the fist about that axis is not noticed
    // here.
    EXPECT_LT(AngleBetween(fist * kForward, OfferFistsOf(physiques[i]).right * kForward), 4) << i;
  }
  Shoot("offering", {0, 0.6f, -9}, 22);
}

TEST_F(InmateLookTest, PushUpsKeepTheHandsAndToesOnTheFloor) {
  Play([](const Physique&) { return PushUpsClip(); });
  // Nine samples 0.2 seconds apart follow the movement for 1.8 seconds, so a hand that lifts only
  // partway through is noticed too.
  for (int moment = 0; moment < 9; ++moment) {
    Wait(0.2);
    for (const Person& person : people) {
      for (const Side side : kSides) {
        EXPECT_LT(person.Socket(side).transform.Position().y, 0.12f) << moment;
        const Vec3 toe = person[OnSide(side, Bone::RightFoot)].PointToWorld(kForward * Frame::kToe);
        EXPECT_LT(toe.y, 0.06f) << moment;
      }
      // Hands and toes alone would also be low if the person had sunk into the floor; the chest
      // rules that out.
      EXPECT_GT(person[Bone::Chest].Position().y, 0.15f) << "above the floor";
    }
  }
  Shoot("push-ups", {9, 0.6f, -2}, 28);
}

TEST_F(InmateLookTest, TheStandingWorkoutsStayOnTheirSpot) {
  for (const AnimationClip* clip : {&ShadowBoxingClip(), &SquatsClip(), &RunningOnTheSpotClip()}) {
    Play([&](const Physique&) { return *clip; });
    for (int moment = 0; moment < 8; ++moment) {
      Wait(0.15);
      for (const Person& person : people) {
        const Vec3 hips = InOwnSpace(person, person[Bone::Hips].Position());
        // Flat drops the height, so this limits only the drift across the floor. The height has
        // its own check, which catches a collapse.
        EXPECT_LT(Length(Flat(hips)), 0.25f);
        EXPECT_GT(hips.y, 0.4f);
      }
    }
  }
  Shoot("shadow-boxing-squats-running", {0, 0.6f, -9}, 22);
}

TEST_F(InmateLookTest, HeLiesDownFromBesideHisBedOntoTheMattress) {
  // Given in the person's own space, like the cot added below, so one bed serves the whole row.
  const Bed bed{{-0.05f, kCotSize.y, -0.975f}, 90};
  for (const Person& person : people) {
    person.body->Parent()
        ->AddChild("Cot", {-0.05f, 0, -1.4f}, Euler(0, 180, 0))
        .Add<MeshRenderer>(Cot(Palette::kBlue).ToModel());
  }
  for (size_t i = 0; i < people.size(); ++i) {
    AnimatorGraph graph;
    graph.AddState("LieDown", LieDownClip(physiques[i], bed));
    graph.AddState("Asleep", AsleepClip(physiques[i], bed));
    // Lying down passes into sleep by itself, blended over 0.3, and the pose measured later is
    // that of the second clip.
    graph.AddExit("LieDown", "Asleep", 0.3f);
    for (const char* parameter : {"Gait", "WalkRate", "RunRate"}) graph.AddParameter(parameter);
    people[i].animator->SetGraph(graph);
  }
  Wait(0.9);
  Shoot("sitting-on-the-bed", {2, 2.4f, -9}, 30);
  // With the 0.9 above this comes to 3.4 seconds, by which time they are to lie still.
  Wait(2.5);
  for (const Person& person : people) {
    const Vec3 hips = InOwnSpace(person, person[Bone::Hips].Position());
    const Vec3 head = InOwnSpace(person, person[Bone::Head].Position());
    // The hips are measured from the top of the cot, and 0.13 above it leaves room for the body's
    // own thickness.
    EXPECT_NEAR(hips.y, bed.middle.y + 0.13f, 0.02f);
    EXPECT_NEAR(head.z, bed.middle.z, 0.1f) << "across the bed";
    // The head must lie well to the negative x side, which also fails anyone lying the wrong way
    // round.
    EXPECT_LT(head.x, -0.45f) << "towards the pillow";
  }
  Shoot("asleep-on-the-bed", {2, 3, -9}, 30);
}

}  // namespace
}  // namespace quillory
