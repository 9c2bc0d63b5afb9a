#pragma once

#include "art/kit/Shape.h"

// What is cooked in and eaten from. Each stands on y = 0 about the origin.
namespace quillory {

/// 0.44 m along x and 0.3 m deep.
Shape Tray(Color color);
Shape TrayStack(int count);
/// A tray with mash, peas, a sausage and a carton of milk.
Shape Meal(Color tray);
/// Open, with a ladle standing in the soup.
Shape StockPot(float radius, Color soup);
/// A steel pan heaped with lumps of one colour, 0.56 m along x.
Shape FoodPan(Color food, int seed);
/// Ketchup, mustard and napkins.
Shape Condiments();
Shape FruitBowl();
Shape Tin(Color label);

}  // namespace quillory
