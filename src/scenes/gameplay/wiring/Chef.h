#pragma once

#include "scenes/gameplay/rooms/hall/Servery.h"

namespace quillory {

/// The cook behind the counter, who hands out a meal a day at lunch. Returns his object, which the hall shows and
/// hides with its other people.
Ref<SceneObject> BuildChef(SceneObject& root, const Servery& servery);

}  // namespace quillory
