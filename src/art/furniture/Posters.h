#pragma once

#include "art/kit/Shape.h"

// Flat things for a wall at z = 0, centred on the origin. They are coloured triangles, and so need no material.
namespace quillory {

/// 0.66 x 0.9 m.
Shape BeachPoster();
/// 0.54 x 0.74 m.
Shape RocketPoster();
/// A month with its first days crossed off.
Shape Calendar(int daysGone);
/// A snapshot of somebody at home.
Shape Photo(Color backdrop, Color shirt);
/// Days scratched in fives, four fives to a row, right and down from the origin.
Shape TallyMarks(int days, Color color);

}  // namespace quillory
