#pragma once

#include "prison/warehouse/TreasureBoxInteractable.h"

namespace quillory {

/// The box's middle, in the earth under the far edge of the tunnel's mouth: a player who digs straight down meets its
/// front in the wall of his shaft, 7 m down. Its lock faces the shaft, and its back the earth.
inline constexpr Vec3 kTreasureBoxPlace{0.1f, -7.35f, 3.33f};

/// The chest with its key, buried, with a lid that lifts in a cut-scene too.
TreasureBoxInteractable& BuildTreasureBox(SceneObject& parent);

}  // namespace quillory
