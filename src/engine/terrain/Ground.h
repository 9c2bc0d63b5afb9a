#pragma once

#include <vector>

#include "engine/terrain/Brush.h"

namespace quillory {

/// The ground before anybody digs, in the terrain object's own space.
struct Ground {
  /// What can be dug. Its top lies open; beyond its sides and bottom is rock, whose top shows as a rim one cell
  /// wide. The size is rounded to whole cells, keeping the top and the lowest x and z.
  Bounds earth{{-4, -20, -4}, {4, 0, 4}};
  float cellSize = 0.25f;  ///< Metres. A brush under 1.5 cells in size bites unevenly; smaller cells cost more a swing.
  int earthTexture = 0;
  int rockTexture = 3;
  std::vector<Brush> hollows;  ///< Empty from the start. Like any edit they stop at the rock.
};

}  // namespace quillory
