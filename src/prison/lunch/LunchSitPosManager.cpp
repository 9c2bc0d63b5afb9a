/*
 * Gives out seats by shuffling the list and taking the first free one.
 */
#include "prison/lunch/LunchSitPosManager.h"

#include <utility>

#include "engine/math/Random.h"
#include "prison/lunch/LunchSitPos.h"

namespace quillory {

Ref<Transform> LunchSitPosManager::GetRandomFreeSeat() {
  // Swaps place k - 1 with one of 0 to k - 1, itself included, for an even shuffle.
  for (int k = static_cast<int>(allLunchSitPositions.size()); k >= 2; --k) {
    std::swap(allLunchSitPositions[k - 1], allLunchSitPositions[Random().Range(0, k)]);
  }
  for (const Ref<LunchSitPos>& seat : allLunchSitPositions) {
    if (!seat || seat->isOccupied) continue;
    // Marked before it is returned, so the next call passes it over.
    seat->isOccupied = true;
    return seat->sitPos;
  }
  return {};
}

void LunchSitPosManager::ResetAllSeats() {
  for (const Ref<LunchSitPos>& seat : allLunchSitPositions) {
    if (seat) seat->isOccupied = false;
  }
}

}  // namespace quillory
