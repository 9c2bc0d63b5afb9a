/*
 * Turns looks and taps on the boss into the steps of a quest. A look raises an event with his
 * dialogue, which BossManager answers by choosing the bubbles. A tap accepts the quest, reminds
 * the player of the missing item or hands it over, depending on the state in GameConstants.
 */
#include "prison/boss/BossInteractable.h"

#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/effects/ScreenParticles.h"
#include "prison/boss/BossManager.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/boss/LunchHallOpen.h"
#include "prison/speech/BossDialogue.h"

namespace quillory {
namespace {

BossQuestUICanvas& QuestIcon() { return *Registry().UICanvases->bossQuestUICanvas; }

}  // namespace

bool BossInteractable::IsAvailable() const { return IsLunchHallOpen(); }

void BossInteractable::OnLookAt() { EventManager::OnRaycastHit.Raise(*bossDialog); }

void BossInteractable::OnLookAway() { bossDialog->ResetDialog(); }

void BossInteractable::OnInteracted() {
  DoOnInteracted();
  Registry().UICanvases->hintCanvas->HideHint();
  // Acceptance is tested first, so an item already carried is not handed over by the tap that
  // accepts the quest.
  if (!GameConstants::IsBossRequestAccepted()) {
    Accept();
  } else if (!GameConstants::HaveBossItem()) {
    EventManager::ShowRegularHint(doesNotHaveItemStr, false, true);
  } else {
    HandOver();
  }
}

void BossInteractable::Accept() const {
  // The look then arrives anew, and he says what he wants.
  Registry().InteractionManager->ResetRaycast();
  GameConstants::SetBossRequestStatus(1);
  QuestIcon().CheckAllTheBossItem(true, false, BossManager::currentItem.get());
}

void BossInteractable::HandOver() const {
  bossDialog->HideItemDialog();
  QuestIcon().CheckAllTheBossItem(false, false, nullptr);
  EventManager::ShowRegularHint(giveItemStr, false, true);
  // Paid at the landing, by when the next quest is already on offer.
  Registry().BossManager->DoLerpPlayerToBoss(GameConstants::bossItemTotalPrice);
  EventManager::NewRequest();
}

void BossInteractable::SetUpShowCashAddAnim() const {
  // Switched off first, so that switching it on replays the effect even if an earlier payment is
  // still flying.
  cashAddAnim->SetActive(false);
  cashParticleImage->target = Registry().UICanvases->cashTarget;
  cashParticleImage->count = cashAddAmount;
  cashAddAnim->SetActive(true);
}

}  // namespace quillory
