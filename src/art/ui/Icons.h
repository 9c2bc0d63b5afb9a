#pragma once

#include "engine/ui/Sprite.h"

/// Square, outlined pictures in one style; each is plain to read at 48 pixels.
namespace quillory::Icons {

// Signs, white so that they suit a button of any colour.
Sprite Close();
Sprite Tick();
Sprite Plus();
Sprite Minus();
Sprite ArrowUp();
Sprite ArrowDown();
Sprite ArrowLeft();
Sprite ArrowRight();
Sprite RotateLeft();
Sprite RotateRight();

// Settings and menus.
Sprite Gear();
Sprite Music();
Sprite Speaker();
Sprite Vibration();
Sprite GraphicsLow();
Sprite GraphicsMedium();
Sprite GraphicsHigh();
Sprite Eye();
Sprite Globe();
Sprite Mail();
Sprite Shield();
Sprite Document();
Sprite Help();
Sprite VideoAd();
Sprite Store();

// What the player has, earns and is told.
Sprite Tissue();
Sprite Cash();
Sprite Energy();
Sprite Backpack();
Sprite GoldStar();
Sprite Lock();
Sprite DoorKey();
Sprite Warning();
Sprite Speech();

// The day.
Sprite Sun();
Sprite SunAndCloud();
Sprite Sunrise();
Sprite Sunset();
Sprite Moon();
Sprite AlarmClock();
/// An alarm clock with a plus: buys time before the guard comes.
Sprite MoreTime();

// Life in the prison.
Sprite Hand();
Sprite Shovel();
Sprite Rope();
Sprite Bed();
Sprite GuardCap();
Sprite LunchTray();
Sprite Carpet();
Sprite Toilet();
Sprite Dirt();
Sprite Depth();
Sprite Door();
/// The player's cell from above, bars at the bottom, at `size` from 1 (the first) to 5; what a size adds is gold.
Sprite CellPlan(int size);

}  // namespace quillory::Icons
