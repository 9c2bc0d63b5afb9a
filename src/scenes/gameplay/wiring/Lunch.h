#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/wiring/LunchFixtures.h"
#include "scenes/gameplay/wiring/LunchGuard.h"

namespace quillory {

class Button;

/// What lunch needs of the hall's other people and machines: they are shown while lunch is on.
struct LunchGuests {
  Ref<SceneObject> boss;
  Ref<SceneObject> chef;
  Ref<SceneObject> vendingMachine;
  /// The OK button of the boss's first-time cards, which close on it.
  Ref<Button> bossCardsOK;
  Inmates inmates;
};

/// Lunch once a day: its times, the countdown on the HUD, the lunch guard, the first-time cards and the guide line.
void BuildLunch(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms, const LunchHall& hall,
                const LunchFixtures& fixtures, const LunchGuests& guests);

}  // namespace quillory
