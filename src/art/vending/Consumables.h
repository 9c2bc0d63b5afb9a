#pragma once

#include "art/kit/Shape.h"

// What the vending machines sell, at their true size, standing upright on the origin. Their fronts face -z. `sides` is
// the roundness of round parts: lower it for the many on a machine's shelves.
namespace quillory {

/// Three red sticks taped together, with a fuse.
Shape DynamiteBundle(int sides = 10);
/// Where the fuse of DynamiteBundle ends, for its sparks.
inline constexpr Vec3 kFuseTip{0.045f, 0.275f, 0};
/// A bright green tube on a cord loop, shining by itself.
Shape GlowStickShape(int sides = 8);
inline constexpr Color kGlowStickGreen = Color::Hex(0x7dff5a);
/// A tall blue can with a lightning bolt.
Shape EnergyCan(int sides = 14);

}  // namespace quillory
