#pragma once

#include "core/registry/ReferenceManager.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"

namespace quillory {

/// The line on the floor that leads a newcomer to the hall's counter, and the arrow over its end; both hidden.
/// Returns the place where the line ends.
Transform& BuildLunchGuide(SceneObject& root, ReferenceManager& registry, const LunchHall& hall);

}  // namespace quillory
