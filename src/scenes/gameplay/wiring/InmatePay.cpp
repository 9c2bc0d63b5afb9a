/*
 * Prepares the payment animation: a row of paper rolls under the player's camera parent, hidden
 * until needed, and a manager that holds their transforms and timings. The rolls hang from one
 * holder, so they rise and sink together but can jump singly. The registry must already have its
 * player.
 */
#include "scenes/gameplay/wiring/InmatePay.h"

#include "art/furniture/Clutter.h"
#include "core/player/PlayerController.h"
#include "engine/render/MeshRenderer.h"
#include "prison/trade/PayAnimManager.h"

namespace quillory {
namespace {

constexpr int kRolls = 4;
constexpr float kRollSpacing = 0.15f;  ///< Metres, side by side.
// Before the eyes, in the view's space: out of sight below it, and where the rolls are shown.
constexpr Vec3 kHidden{0, -0.5f, 0.6f};
constexpr Vec3 kShown{0, -0.19f, 0.6f};

}  // namespace

PayAnimManager& BuildPayAnim(SceneObject& root, const ReferenceManager& registry) {
  auto& pay = root.AddChild("PayAnim").Add<PayAnimManager>();
  SceneObject& holder = registry.PlayerController->camerasParent->AddChild("PaidRolls", kHidden);
  const Model roll = ToiletRoll().ToModel();
  for (int i = 0; i < kRolls; ++i) {
    // Centres the row on the holder: four rolls stand at -0.225, -0.075, 0.075 and 0.225.
    const float x = (static_cast<float>(i) - 0.5f * (kRolls - 1)) * kRollSpacing;
    // The yaw fans out evenly too, from -12 to 12 degrees in steps of 8.
    SceneObject& each = holder.AddChild("Roll", {x, 0, 0}, Euler(-12, 8 * static_cast<float>(i) - 12, 0));
    each.Add<MeshRenderer>(roll).castsShadow = false;
    pay.objectsToJump.emplace_back(each.transform);
  }
  holder.SetActive(false);
  pay.parentTransform = holder.transform;
  pay.parentTargetPosition = kShown;
  // Equals the number of transforms listed above.
  pay.maxAnimCostCount = kRolls;
  pay.parentMoveUpDuration = 0.25f;
  pay.parentMoveDownDuration = 0.2f;
  pay.jumpPower = 0.45f;
  pay.jumpDuration = 0.55f;
  pay.delayBetweenJumps = 0.12f;
  pay.moveEase = Ease::OutBack;
  pay.jumpEase = Ease::InOutSine;
  return pay;
}

}  // namespace quillory
