#pragma once

namespace quillory {

/// Who a navigation mesh is made for, and how finely.
struct BakeSettings {
  float cellSize = 0.125f;   ///< Metres. Half of it bakes four times as long; above 0.15 narrow doors close.
  float cellHeight = 0.05f;  ///< Metres.
  float clearance = 0.25f;   ///< Metres kept from walls, rounded up to whole cells. Above 0.375 a 1.1 m door closes.
  float headroom = 1.8f;     ///< Metres.
  float highestStep = 0.3f;  ///< Metres. At the height of a bench, people walk over benches.
  float steepestSlope = 45;  ///< Degrees.
  float smallestIsland = 4;  ///< Square metres. Smaller patches that lead nowhere (tables, bunks) are left out.
};

}  // namespace quillory
