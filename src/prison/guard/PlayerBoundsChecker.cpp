/*
 * Tests the player's position against boxes and turns the answer into an arrest or into flags.
 * While checking is on, OnFrame gathers time and runs CheckPlayerBounds once per interval. An
 * arrest switches checking off, so StartChecking has to be called again before the next one.
 * UpdatePlayerStatus only refreshes the flags and arrests nobody.
 */
#include "prison/guard/PlayerBoundsChecker.h"

#include <algorithm>
#include <cmath>

#include "core/registry/ReferenceManager.h"
#include "core/state/GameConstants.h"
#include "engine/app/Log.h"
#include "engine/physics/BoxCollider.h"
#include "prison/guard/GuardManager.h"

namespace quillory {
namespace {

// The clamp keeps the result within 0 to 255, so it fits two hex digits; 0.5 becomes 127.5 and
// rounds to 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

}  // namespace

bool PlayerBoundsChecker::IsInsideBox(const Ref<BoxCollider>& box) const {
  if (!box || !playerTransform) return false;
  // The test is made in the box's own space, so a turned box needs no special case.
  return Bounds::Around(kZero, box->Size()).Contains(box->transform.PointToLocal(playerTransform->Position()));
}

void PlayerBoundsChecker::StartChecking(bool checkImmediately) {
  isChecking = true;
  timer = 0;
  if (checkImmediately) CheckPlayerBounds();
}

void PlayerBoundsChecker::OnFrame() {
  if (!isChecking) return;
  timer += Time::Delta();
  if (timer < checkInterval) return;
  // The excess is dropped: at an interval of 0.5, a frame of 2 seconds gives one check, not four.
  timer = 0;
  CheckPlayerBounds();
}

void PlayerBoundsChecker::CheckPlayerBounds() {
  GameConstants::isPlayerOutOfCell = !isPlayerInCell();
  if (!GameConstants::isPlayerOutOfCell || GameConstants::isInSafeZone) return;
  // Cleared before the arrest, so the following frames do not arrest him again.
  isChecking = false;
  GameConstants::caughtReason = CaughtReason::NotInCell;
  Registry().GuardManager->ArrestPlayer();
}

void PlayerBoundsChecker::UpdatePlayerStatus() {
  playerInCell = isPlayerInCell();
  playerInCellFront = isPlayerInCellFront();
  playerInWareHouse = isPlayerInWarehouse();
  // This area has no box of its own; it is whatever remains when the other three tests fail.
  playerInLunchArea = !playerInCell && !playerInCellFront && !playerInWareHouse;
  if (playerInCell) SendDebug("Player is Currently in Player's Cell.");
  if (playerInCellFront) SendDebug("Player is Currently in Cell's Front.");
  if (playerInWareHouse) SendDebug("Player is Currently in Warehouse.");
  if (playerInLunchArea) SendDebug("Player is Currently in Lunch Area.");
}

void PlayerBoundsChecker::SendDebug(std::string_view text) const {
  if (!isDebug) return;
  const Color& color = debugPrefixColor;
  Log::Error("<color=#{:02X}{:02X}{:02X}>Player Bounds Checker =></color> {}", Channel(color.r), Channel(color.g),
             Channel(color.b), text);
}

}  // namespace quillory
