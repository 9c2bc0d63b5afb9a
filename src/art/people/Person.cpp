/*
 * Assembles a figure under an owner object: nested scene objects for the bones, a skinned mesh in
 * two levels of detail, and the animation that moves them. BuildPerson drives the rest, and its
 * order counts, because the grips and the rig look bones up in the Person that BuildSkeleton has
 * filled. Callers then use that Person to curl its hands and give it props.
 */
#include "art/people/Person.h"

#include "art/people/Gait.h"
#include "art/people/body/BodyParts.h"
#include "art/people/clips/Clips.h"

namespace quillory {
namespace {

using enum Bone;

/// Metres from the eye, by GraphicsQuality, beyond which a figure is drawn coarse. On the upper tiers its head is then
/// only some six pixels tall and what the coarse one leaves out is smaller than a pixel, so the switch is not seen.
constexpr std::array<float, 3> kCoarseDistances{0, 25, 38};

void BuildSkeleton(Person& person, const Skeleton& skeleton) {
  person.bones[Index(Hips)] = person.body->AddChild(NameOf(Hips), skeleton[Hips]).transform;
  // Starts past the hips, which are their own parent. Parents precede their children in the enum,
  // so `person[parent]` is already filled when it is read.
  for (int i = 1; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    const Bone parent = ParentOf(bone);
    // No bone is turned at rest, so the plain difference of two joint positions is the child's
    // local offset.
    person.bones[i] = person[parent].object.AddChild(NameOf(bone), skeleton[bone] - skeleton[parent]).transform;
  }
  for (const Side side : kSides) {
    const Bone hand = OnSide(side, RightHand);
    // The splay turns about z alone, so its inverse is its mirror image for the left hand.
    const Quat splay = side == Side::Right ? skeleton.ArmSplay() : Inverse(skeleton.ArmSplay());
    person.sockets[static_cast<size_t>(side)] = person[hand].object.AddChild(
        NameOf(hand) + "Socket", splay * (Frame::kGrip * Frame::kHandScale * Vec3(Sign(side), 1, 1)), splay);
  }
}

IkRig RigOf(const Person& person) {
  return {.leftArm = {person[LeftArm], person[LeftForearm], person[LeftHand]},
          .rightArm = {person[RightArm], person[RightForearm], person[RightHand]},
          .head = person[Head]};
}

}  // namespace

void Person::Grip(Side side, float closed) const {
  // Mirroring in x flips turns about y and z but not about x, so the thumb's first angle uses
  // `closed` itself. The fingertips hang from the fingers, so a full fist bends them by 52 + 62 =
  // 114 degrees.
  const float curl = -Sign(side) * closed;
  (*this)[OnSide(side, RightFingers)].SetLocalRotation(Euler(0, 0, 52 * curl));
  (*this)[OnSide(side, RightFingertips)].SetLocalRotation(Euler(0, 0, 62 * curl));
  (*this)[OnSide(side, RightThumb)].SetLocalRotation(Euler(18 * closed, 20 * curl, 26 * curl));
}

SceneObject& Person::Hold(Side side, std::string name, Model prop) const {
  Grip(side, 1);
  // As a child of the socket the prop follows the hand, and the caller places it relative to the
  // fist.
  SceneObject& held = Socket(side).AddChild(std::move(name));
  held.Add<MeshRenderer>(std::move(prop));
  return held;
}

Person BuildPerson(SceneObject& owner, const Look& look) {
  SceneObject& body = owner.AddChild("Body");
  body.transform.SetLocalScale(look.physique.Scale());
  Person person{.body = body};
  BuildSkeleton(person, Skeleton(look.physique));

  person.renderer = body.Add<MeshRenderer>(PersonModel(look));
  person.renderer->coarse = {.model = PersonModel(look, Detail::Coarse), .distances = kCoarseDistances};
  person.renderer->SetBones({person.bones.begin(), person.bones.end()});
  for (const Side side : kSides) person.Grip(side, Person::kRelaxedGrip);
  person.animator = body.Add<Animator>(Gait::Graph(look.physique));
  person.animator->SetRig(RigOf(person));
  body.Add<Gait>();

  person.face = person[Head].object.Add<ClipPlayer>();
  person.face->playWhenShown = true;
  person.face->AddClip("Awake", AwakeFaceClip(5 * look.physique.height * look.face.jaw)).Play();
  return person;
}

Model PersonModel(const Look& look, Detail detail) {
  return (HeadShape(look, detail) + TorsoShape(look, detail) + ArmsShape(look, detail) + LegsShape(look, detail))
      .ToModel();
}

}  // namespace quillory
