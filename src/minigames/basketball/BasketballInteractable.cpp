/*
 * Turns a tap on the basketball into a pickup: it refuses with a hint while a tool or dirt is
 * carried, and otherwise raises the in-hand flag and passes the ball to BasketBallManager.
 */
#include "minigames/basketball/BasketballInteractable.h"

#include "core/interaction/InteractionManager.h"
#include "core/registry/EventManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "minigames/MinigamesManager.h"
#include "minigames/basketball/BasketBallManager.h"
#include "prison/boss/LunchHallOpen.h"

namespace quillory {

bool BasketballInteractable::IsAvailable() const { return IsLunchHallOpen(); }

void BasketballInteractable::OnInteracted() {
  // Checked before anything changes, so a refusal leaves the ball and the in-hand flag as they
  // were.
  if (GameConstants::IsToolInHand() || GameConstants::isDirtInHand()) {
    EventManager::ShowRegularHint(strHandsFullHint, false, true);
    return;
  }
  GameConstants::isBasketBallInHand = true;
  Registry().InteractionManager->ResetRaycast();
  if (const Ref<MinigamesManager>& games = MinigamesManager::Instance; games && games->basketBallManager) {
    games->basketBallManager->GrabBall();
  }
  DoOnInteracted();
  EventManager::ShowRegularHint(strThrowBallHint, false, true);
}

}  // namespace quillory
