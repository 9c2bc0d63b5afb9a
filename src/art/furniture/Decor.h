#pragma once

#include "art/kit/Shape.h"

// Decor that the player buys for his cell. Each stands on the floor (or a table), centred on the origin.
namespace quillory {

inline constexpr Vec3 kShadedLampSize{0.3f, 0.5f, 0.3f};
inline constexpr Vec3 kPottedPlantSize{0.5f, 0.75f, 0.5f};

/// A brass lamp with a cream shade and a lit bulb under it.
Shape ShadedLamp();
/// A round-leaved plant in a terracotta pot.
Shape PottedPlant();

}  // namespace quillory
