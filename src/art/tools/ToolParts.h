#pragma once

#include "art/tools/ToolModel.h"

// What several tools are made of. Lengths run along z.
namespace quillory {

/// Something turned on a lathe; the profile's points are (radius, z).
Shape Spindle(const std::vector<Vec2>& profile, int sides = 12);
/// A bevelled cylinder.
Shape Barrel(float radius, float fromZ, float toZ, int sides = 12);
/// `count` rings round a handle, from `fromZ` on.
Shape Ribs(float radius, float fromZ, int count, float spacing);
/// A dished blade with a honed edge. The outline's points are (half width, z); the sides rise by `dish` metres.
Shape Blade(const std::vector<Vec2>& outline, float dish, Color face, Color edge);
/// A round bowl that hangs from its rim at y = 0.
Shape Bowl(float radius, float depth, Color outside, Color inside);

/// A small tool in the right hand, pointing up and inwards.
inline constexpr Stance kOneHanded{{0.115f, 0.005f, 0.65f}, {-52, -42, 22}};

}  // namespace quillory
