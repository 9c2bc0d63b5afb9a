#pragma once

#include "art/kit/Shape.h"
#include "art/tools/ToolModel.h"

// What the inmates sell, as they hold it up in both hands before their chests.
namespace quillory {

/// Upright, its front towards +z. Most are centred between the two fists.
struct Ware {
  Shape shape;
  Vec3 rightGrip;  ///< Where the middle of each fist closes on it.
  Vec3 leftGrip;
};

/// `scoops` from 1 to 3 make it bigger and show as stars on the label.
Ware ProteinTub(Color tub, Color lid, int scoops);
/// Held by its shoulder straps; `size` 1 is a small day pack.
Ware Backpack(Color body, Color trim, float size);
/// A pair tied together by the laces.
Ware RunningShoes(Color upper, Color trim);
Ware RopeCoil(Color rope, int turns);
/// Cans in a cardboard carrier.
Ware EnergyDrinks(Color can, int count);
/// A tray with a hot meal on it.
Ware MealTray(Color tray, bool isHeaped);
/// Stood up in the right fist, head up; the left hand takes the handle higher up.
Ware HeldTool(const ToolModel& tool);

}  // namespace quillory
