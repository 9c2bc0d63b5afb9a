#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "services/providers/InWorldAdsProvider.h"

namespace quillory {

/// The one format of the house billboards: a landscape poster of this many metres.
inline constexpr const char* kPosterFormat = "Poster";
inline constexpr Vec2 kPosterSize{2.2f, 1.1f};

/// Billboards that advertise the game's own things, offline. A poster counts as shown once the camera sees it, and as
/// an impression after it has been seen for a while; a tap tells the player where to find what it advertises. The
/// settings' "billboards" section says whether the posters come, fail or come late, and what a showing earns.
std::unique_ptr<InWorldAdsProvider> MakeHouseBillboards();

}  // namespace quillory
