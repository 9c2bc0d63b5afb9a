#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "prison/loot/ItemScriptables.h"

namespace quillory {

class BossDialogue;
class BossInteractable;

/// The boss's fetch quests, one after another: what he wants, what he pays, and the item's flight to his table.
class BossManager : public Component {
 public:
  /// What the quest on offer wants. The dig turns it up, and the pick-up knows it by it.
  static inline AppWide<ItemScriptablesPtr> currentItem;

  // By quest number; after the last quest comes the first again.
  std::vector<ItemScriptablesPtr> bossRespawn;
  /// While the quest is accepted, every n-th item that the dig turns up is the wanted one; 0 makes every drop it, even
  /// before it is accepted.
  std::vector<int> bossItemDig;

  int basePrice = 5;        ///< Cash for quest 0.
  int priceToIncrease = 3;  ///< Cash more for each quest after it.

  // The hand-over: a copy of the item jumps from the one point to the other.
  Link<Transform> playerPoint;
  Link<Transform> bossPoint;
  float itemJumpPower = 0.2f;  ///< Metres above the straight way.
  float itemJumpDuration = 5;  ///< Seconds; he pays when it lands.
  float itemRotTime = 0.2f;    ///< Seconds.
  Ease SpawnEase = Ease::OutQuad;
  Vec3 Pos;  ///< Where the hand-over in progress ends, and how the item then lies.
  Quat Rot;

  std::string acceptRequestStr = "Interact to Accept Request";
  Ref<SceneObject> getBossTutorial;      ///< Shown at the first lunch, by the lunch guard.
  Ref<SceneObject> getBossItemTutorial;  ///< Shown at the first pick-up of a wanted item.
  Link<BossInteractable> bossInteractable;

  /// Cash for quest `quest`.
  int PayOf(int quest) const { return basePrice + quest * priceToIncrease; }
  int GetCurrentMax() const;

  void OnlyCheckRequest(int quest);
  void AssignCurrentMax() const;
  /// The quest after the current one is offered.
  void AssignNewRequest();
  /// Chooses his bubbles for a player who has just looked at him.
  void DoWhenRaycastHit(BossDialogue& dialog);
  void ActivateBossItemTut();
  void ActivateBoss();
  /// The item flies from the player to the boss, who pays `pay` once it lands.
  void DoLerpPlayerToBoss(int pay);
  void AwardPrize(int pay) const;

 private:
  void OnStart() override;
};

}  // namespace quillory
