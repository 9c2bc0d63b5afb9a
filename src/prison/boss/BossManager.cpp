/*
 * Keeps the current quest's item, price and digging interval in step with the saved quest number,
 * and carries out the hand-over. OnStart restores them from that number, and AssignNewRequest
 * moves it on and derives them again. Looks at the boss, lunch and pick-ups arrive as events.
 */
#include "prison/boss/BossManager.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "core/state/GameConstants.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/speech/BossDialogue.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

// The flag is set even when there are no cards to show, so the occasion counts as used up either
// way.
void ShowOnce(const Ref<SceneObject>& cards, std::string_view flag) {
  if (PrefsManager::GetTutorial(flag) != 0) return;
  if (cards) cards->SetActive(true);
  PrefsManager::SetTutorial(flag, 1);
}

}  // namespace

void BossManager::OnStart() {
  EventManager::OnNewRequest.Subscribe(*this, &BossManager::AssignNewRequest);
  EventManager::OnRaycastHit.Subscribe(*this, &BossManager::DoWhenRaycastHit);
  EventManager::OnGetBossItem.Subscribe(*this, &BossManager::ActivateBossItemTut);
  EventManager::OnLunchTime.Subscribe(*this, &BossManager::ActivateBoss);
  // The quest has to be looked up before the HUD is filled, because currentItem supplies its
  // picture.
  OnlyCheckRequest(PrefsManager::currentBossItem);
  Registry().UICanvases->bossQuestUICanvas->CheckAllTheBossItem(GameConstants::IsBossRequestAccepted(),
                                                                GameConstants::HaveBossItem(), currentItem.get());
  AssignCurrentMax();
}

int BossManager::GetCurrentMax() const { return GameConstants::currentMaxItemDig; }

void BossManager::OnlyCheckRequest(int quest) {
  currentItem = EntryAt(bossRespawn, quest);
  GameConstants::bossItemTotalPrice = PayOf(quest);
}

// The count of items dug starts again from 0, both for a new quest and when the game is loaded.
void BossManager::AssignCurrentMax() const {
  GameConstants::currentMaxItemDig = EntryAt(bossItemDig, PrefsManager::currentBossItem);
  GameConstants::currentBossItemDig = 0;
}

// The number moves on first, since item, price and digging interval are all looked up by it.
void BossManager::AssignNewRequest() {
  GameConstants::SetBossItem(0);
  GameConstants::SetBossRequestStatus(0);
  const int next = PrefsManager::currentBossItem + 1;
  // With three quests, number 2 is followed by 0, and the pay drops back to basePrice. A number of
  // -1, before the first quest, also leads to 0.
  PrefsManager::currentBossItem = next < std::ssize(bossRespawn) ? next : 0;
  OnlyCheckRequest(PrefsManager::currentBossItem);
  bossInteractable->bossDialog->InitiatedRequest();
  AssignCurrentMax();
}

void BossManager::DoWhenRaycastHit(BossDialogue& dialog) {
  if (PrefsManager::currentBossItem < 0) {
    dialog.ShowInitDialog();
  } else if (GameConstants::IsBossRequestAccepted()) {
    // An accepted quest must have an item here, as the pointer is dereferenced unchecked.
    dialog.ShowPrimaryDialog(*currentItem.get());
  } else {
    dialog.InitiatedRequest();
    EventManager::ShowRegularHint(acceptRequestStr, false, false);
  }
}

void BossManager::ActivateBossItemTut() { ShowOnce(getBossItemTutorial, GameConstants::strBossItemTut); }

void BossManager::ActivateBoss() { ShowOnce(getBossTutorial, GameConstants::strBossTut); }

// The copy is made at once, while currentItem is still the item handed over; by the landing it
// belongs to the next quest.
void BossManager::DoLerpPlayerToBoss(int pay) {
  SceneObject& copy =
      currentItem.get()->tableItemObjectPrefab.Instantiate(playerPoint->Position(), playerPoint->Rotation());
  Pos = bossPoint->Position();
  Rot = Euler(0, static_cast<float>(Random().Range(-180, 180)), 0);
  Sequence(*this)
      .Append(Tween::Jump(*this, copy.transform, Pos, itemJumpPower, 1, itemJumpDuration).Eased(SpawnEase))
      .Join(Tween::Rotate(*this, copy.transform, Rot, itemRotTime))
      .Then([this, pay, item = Ref<SceneObject>(copy)] {
        AwardPrize(pay);
        item->Destroy();
      });
}

void BossManager::AwardPrize(int pay) const {
  PrefsManager::playerCash += static_cast<float>(pay);
  ReportEarn(pay, Money::Cash, "BossQuest");
  Registry().SoundManager->PlayCoinGrabSound();
  EventManager::ShowRegularHint("Boss's Quest Completed!", false, true);
  bossInteractable->SetUpShowCashAddAnim();
}

}  // namespace quillory
