#pragma once

#include "art/kit/Shape.h"

namespace quillory {

// What tells one inmate's cell from the next. Each has its back at z = 0 and faces -z.

inline constexpr Vec3 kCotSize{2.05f, 0.5f, 0.85f};  ///< Up to the top of the mattress.

/// A single bed along x, with the pillow at +x.
Shape Cot(Color blanket);
/// A plain steel toilet.
Shape SteelToilet();
/// Lies on the floor, centred on the origin.
Shape RagRug(Vec2 size, Color color);
/// Hangs from the origin with its point down.
Shape Pennant(Color color);

/// With a vice, and a board of tools over it.
Shape ToolBench();
/// A cupboard with a hot plate and a pot, and pans on a rail over it.
Shape Kitchenette();
/// Dumbbells on a stand.
Shape DumbbellStand();
/// Hangs from a ceiling at the origin.
Shape HeavyBag();
/// With a sewing machine and bolts of cloth.
Shape SewingTable();
/// Stands centred on the origin.
Shape TailorsDummy(Color cloth);
/// Cups on a cabinet, and medals over it.
Shape TrophyCabinet();
/// Stands centred on the origin.
Shape Hurdle();

}  // namespace quillory
