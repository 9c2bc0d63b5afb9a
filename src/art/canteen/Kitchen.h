#pragma once

#include "art/kit/Shape.h"

// Each has its back at z = 0 and faces -z; all but the hood, the rail and the board stand on the floor.
namespace quillory {

inline constexpr float kWorktopHeight = 0.92f;
inline constexpr float kWorktopDepth = 0.8f;

/// Tiled, with rails in front to slide a tray along.
Shape ServingCounter(float length);
/// Heat lamps on a gantry, to stand on the counter.
Shape HeatLamps(float length);
/// Steel cupboards, with a door to every 0.6 m.
Shape Worktop(float length);
/// Two ovens under a hob, 1.8 m wide.
Shape Stove();
/// Its lower edge is at y = 0.
Shape CookerHood(float flueTop);
Shape Fridge();
/// Pans hanging from a rail at the origin.
Shape PanRail();
/// 3.4 x 1.5 m, centred on the origin.
Shape MenuBoard();
/// A striped canopy that slopes down and out from y = 0.
Shape Awning(float length);

}  // namespace quillory
