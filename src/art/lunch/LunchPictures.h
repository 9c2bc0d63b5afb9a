#pragma once

#include "engine/ui/Sprite.h"

/// What the first lunch shows the player, drawn from the game's own models. Each call paints a new picture.
namespace quillory::LunchPictures {

/// A mess table laid for lunch, with its stools.
Sprite Hall();
/// A tray with the chef's meal on it.
Sprite Meal();
/// A find from the tunnel beside the bundle of cash that the boss pays for it.
Sprite BossJob();
/// A snack machine with cans and bars behind its glass.
Sprite VendingMachine();
/// Cups and cards on a game table's felt, with a basketball.
Sprite Games();

}  // namespace quillory::LunchPictures
