#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

class RateUsHandler;
class UpdateOnRemoteCode;

/// Hidden; its object is the panel that RateUsCaller shows.
RateUsHandler& BuildRateUsPanel(SceneObject& parent);
/// Hidden, with no way out but the store.
SceneObject& BuildUpdatePanel(SceneObject& parent);

}  // namespace quillory
