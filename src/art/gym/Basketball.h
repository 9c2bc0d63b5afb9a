#pragma once

#include "art/kit/Shape.h"

// All of these are modelled about the foot of a wall at z = 0, and face -z.
namespace quillory {

inline constexpr Bounds kBackboard{{-0.9f, 2.65f, -0.66f}, {0.9f, 3.75f, -0.6f}};
inline constexpr float kRimRadius = 0.3f;  ///< Metres; wider than a real one, for a thumb's aim.
inline constexpr Vec3 kRimCenter{0, 2.85f, kBackboard.min.z - kRimRadius - 0.08f};
inline constexpr float kFreeThrowDistance = 4.2f;  ///< Metres from the wall.
inline constexpr float kBallRadius = 0.12f;        ///< Metres.

/// Backboard, brackets, rim and net.
Shape Hoop();
/// The key and its circle, painted on the floor.
Shape CourtKey();
/// An orange ball with dark seams, about its middle.
Shape Ball();

}  // namespace quillory
