#include "scenes/gameplay/wiring/BossFigure.h"

#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/ui/Icons.h"
#include "engine/physics/CapsuleCollider.h"
#include "prison/boss/BossInteractable.h"
#include "prison/speech/BossDialogue.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr float kSeatedHeight = 1.42f;  ///< Metres from the floor to the top of his head as he sits.

}  // namespace

BossInteractable& BuildBossFigure(SceneObject& root, const BossCorner& corner) {
  SceneObject& boss = root.AddChild("Boss", corner.seat->Position(), corner.seat->Rotation());
  const Look look = Cast::Boss();
  const Person person = BuildPerson(boss, look);
  person.animator->SetBool("Sitting", true);

  // A trigger, so that it does not stand in the way of the armchair's own collider.
  SceneObject& target = boss.AddChild("TapTarget");
  target.SetLayer(Layers::kPeople);
  target.Add<CapsuleCollider>(0.45f, kSeatedHeight, kUp * (kSeatedHeight / 2)).SetTrigger(true);
  auto& point = target.Add<BossInteractable>();
  point.outlineState = AddOutline(*person.body);
  point.actionSprite = Icons::Speech();
  point.raycastDetectionLength = 4.5f;
  point.bossDialog = BuildBossDialogue(boss, kSeatedHeight);
  return point;
}

}  // namespace quillory
