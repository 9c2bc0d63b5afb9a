#pragma once

#include "engine/terrain/Brush.h"
#include "scenes/gameplay/rooms/Furnishing.h"

namespace quillory {

/// The middle of the drain's floor, in the world.
inline constexpr Vec3 kDrain{0, -23.4f, 5.7f};

/// Room in the earth for the drain, and the cave that it has washed out. The cave lies under all the rest of the
/// earth, so that every shaft ends in it.
std::vector<Brush> DrainHollows();
/// Returns the spot on the floor at the foot of the wall that its shaft goes up, facing that wall.
Transform& BuildDrain(SceneObject& underground);

}  // namespace quillory
