#pragma once

#include <memory>

#include "engine/navigation/BakeSettings.h"
#include "engine/navigation/NavigationGeometry.h"

class dtNavMesh;

namespace quillory {

/// The walkable polygons of `geometry` as a mesh of one tile; null when there are none. Throws when baking fails.
std::shared_ptr<const dtNavMesh> BakePolygons(const NavigationGeometry& geometry, const BakeSettings& settings);

}  // namespace quillory
