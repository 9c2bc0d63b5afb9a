#pragma once

#include "art/Palette.h"
#include "art/kit/Shape.h"

// Each has its back at z = 0 and faces -z.
namespace quillory {

/// Stands on the floor with its lid up.
Shape Toilet(Color body = Palette::kPorcelain, Color seat = Palette::kSky);
/// A basin at its height above the floor, with taps and a trap.
Shape Sink();
Shape Mirror();
/// A rail at the origin and the towel that hangs from it.
Shape TowelRail(Color towel);
/// A roll on a wall bracket.
Shape RollHolder();

}  // namespace quillory
