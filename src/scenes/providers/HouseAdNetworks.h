#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// Puts the house ads into Providers::Current() for both ad networks, unless ads are there already: the screen of
/// the full-screen ads and the banner, on kept objects under `root`. Whether each format fills, fails or answers late,
/// and what an impression pays, come from the "ads" section of the settings.
void InstallHouseAds(SceneObject& root);

}  // namespace quillory
