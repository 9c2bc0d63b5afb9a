#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// The ad manager, its ad breaks with their countdown, the second network and the debug panels, on kept objects, over
/// the house ads when no other ads are in. Once for the run: it does nothing when the ad manager is there already.
void BuildAds(SceneObject& root);

}  // namespace quillory
